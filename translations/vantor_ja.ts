<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AdapterDetailsWindow</name>
    <message>
        <source> Network Adapter </source>
        <translation> ネットワーク アダプター </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Vantor: Network Adapter Details</source>
        <translation>Vantor: ネットワーク アダプターの詳細</translation>
    </message>
</context>
<context>
    <name>CaptionedMessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfiguratorActions</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>DialogText</name>
    <message>
        <source>A Vantor file cannot store these characters: %1<byte value="xd"/>Replace them and try again.</source>
        <translation>Vantorファイルには次の文字を保存できません: %1<byte value="xd"/>これらの文字を置き換えてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Vantor Upgrade Reminder</source>
        <translation>Vantorのアップグレードのお知らせ</translation>
    </message>
    <message>
        <source>You are using OLD version of Vantor that has reached the End of Development and Support.<byte value="xd"/>
Please consider upgrading to the latest version.</source>
        <translation>お使いのVantorは、開発とサポートが終了した古いバージョンです。<byte value="xd"/>
最新バージョンへのアップグレードをご検討ください。</translation>
    </message>
    <message>
        <source> Tell me about new Vantor Editions and how to get them </source>
        <translation> Vantorの新しいエディションと入手方法を表示する </translation>
    </message>
    <message>
        <source> Close </source>
        <translation> 閉じる </translation>
    </message>
    <message>
        <source>Remind me again later</source>
        <translation>後でもう一度通知する</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find connection</source>
        <translation>接続の検索</translation>
    </message>
    <message>
        <source>Name or path of a connection</source>
        <translation>接続の名前またはパス</translation>
    </message>
    <message>
        <source>Connect to %1 with the login of %2</source>
        <translation>%2のログインで%1に接続</translation>
    </message>
    <message>
        <source>No connection found</source>
        <translation>接続が見つかりません</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No tree loaded</source>
        <translation>ツリーが読み込まれていません</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>ヘルプ ファイル「%1」が見つかりません。</translation>
    </message>
</context>
<context>
    <name>NodeRunner</name>
    <message>
        <source>The login &quot;%1&quot; holds characters a Tera Term macro cannot carry; change them in the login store.</source>
        <translation>ログイン「%1」には、Tera Termマクロで扱えない文字が含まれています。ログイン ストアで変更してください。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot read Tera Term&apos;s configuration file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Tera Termの設定ファイル「%1」を読み込めません。<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>ProxyCrypto</name>
    <message>
        <source>The key file %1 could be read by other users; it is now readable by you alone (chmod 600). Change the proxy password if others may have read it.</source>
        <translation>キー ファイル%1は他のユーザーが読み取れる状態でした。現在はあなただけが読み取れます (chmod 600)。他のユーザーに読まれた可能性がある場合は、プロキシのパスワードを変更してください。</translation>
    </message>
    <message>
        <source>The key file %1 is a symbolic link and is not used. Remove it; a new key is made when a password is stored.</source>
        <translation>キー ファイル%1はシンボリック リンクのため使用されません。削除してください。パスワードを保存すると新しいキーが作成されます。</translation>
    </message>
    <message>
        <source>The key file %1 had the wrong size and was renamed to %2. A new key was made: passwords stored with the old key are lost; enter them again.</source>
        <translation>キー ファイル%1のサイズが正しくないため、%2に名前を変更しました。新しいキーを作成しました。古いキーで保存したパスワードは失われたため、もう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
</context>
<context>
    <name>SystemTrayWait</name>
    <message>
        <source>Vantor lives in the system tray (notification area), but this desktop shows none.<byte value="xd"/><byte value="xd"/>Add a system tray to the panel (a tray applet, or an extension that shows tray icons), then start Vantor again.</source>
        <translation>Vantorはシステム トレイ (通知領域) で動作しますが、このデスクトップにはシステム トレイがありません。<byte value="xd"/><byte value="xd"/>パネルにシステム トレイ (トレイ アプレット、またはトレイ アイコンを表示する拡張機能) を追加してから、Vantorをもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Welcome to Vantor !<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Vantorへようこそ!<byte value="xd"/><byte value="xd"/>このアイコンを右クリックすると、Vantorのポップアップ メニューが開きます。</translation>
    </message>
    <message>
        <source>Vantor is already running.<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Vantorは既に実行中です。<byte value="xd"/><byte value="xd"/>このアイコンを右クリックすると、Vantorのポップアップ メニューが開きます。</translation>
    </message>
    <message>
        <source>the tray menu (no tree file is loaded)</source>
        <translation>トレイ メニュー (ツリー ファイルが読み込まれていません)</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>Computer Name: </source>
        <translation>コンピューター名: </translation>
    </message>
    <message>
        <source>Uptime: </source>
        <translation>稼働時間: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>IP Addresses:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Uptime:</source>
        <translation>稼働時間:</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Find connection ...</source>
        <translation>接続の検索 ...</translation>
    </message>
    <message>
        <source>Find a connection by its name or path</source>
        <translation>名前またはパスで接続を検索します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit Vantor</source>
        <translation>Vantorを終了します</translation>
    </message>
    <message>
        <source>Configure ...</source>
        <translation>設定 ...</translation>
    </message>
    <message>
        <source>Open Vantor Configuration Utility</source>
        <translation>Vantor設定ユーティリティを開きます</translation>
    </message>
    <message>
        <source>New Version Details ...</source>
        <translation>新しいバージョンの詳細 ...</translation>
    </message>
    <message>
        <source>Start Tera Term</source>
        <translation>Tera Termを起動します</translation>
    </message>
    <message>
        <source>Start CygWin in Tera Term</source>
        <translation>Tera TermでCygWinを起動します</translation>
    </message>
    <message>
        <source>IP Addresses</source>
        <translation>IP アドレス</translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
</context>
<context>
    <name>TreeEditor</name>
    <message>
        <source>Import connections</source>
        <translation>接続のインポート</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>ドロップ</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Checking for updates...</source>
        <translation>更新を確認しています...</translation>
    </message>
    <message>
        <source>Error retrieving version information from </source>
        <translation>バージョン情報の取得中にエラーが発生しました: </translation>
    </message>
    <message>
        <source>. <byte value="xd"/><byte value="xd"/>Please check Vantor proxy setting or try again later.</source>
        <translation><byte value="xd"/><byte value="xd"/>Vantorのプロキシ設定を確認するか、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>詳細を表示するには、ここをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>VersionDetailsWindow</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source> Installed Versions  </source>
        <translation> インストールされているバージョン  </translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source> WARNING </source>
        <translation> 警告 </translation>
    </message>
    <message>
        <source> Change Log </source>
        <translation> 変更履歴 </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> The Latest Versions on %1</source>
        <translation> %1の最新バージョン</translation>
    </message>
    <message>
        <source>Openning %1 in web browser...</source>
        <translation>%1をWebブラウザーで開いています...</translation>
    </message>
    <message>
        <source>%1 change log is not available. Please check again later.</source>
        <translation>%1の変更履歴はありません。後でもう一度確認してください。</translation>
    </message>
    <message>
        <source>Another user is running Tera Term on this computer. It needs to be stopped prior installing new version.</source>
        <translation>このコンピューターで別のユーザーがTera Termを実行しています。新しいバージョンをインストールする前に終了する必要があります。</translation>
    </message>
    <message>
        <source>Please close all TeraTerm windows then click OK to continue.</source>
        <translation>Tera Termのウィンドウをすべて閉じてから、[OK]をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Another user is running Penwright on this computer. It needs to be stopped prior installing new version.</source>
        <translation>このコンピューターで別のユーザーがPenwrightを実行しています。新しいバージョンをインストールする前に終了する必要があります。</translation>
    </message>
    <message>
        <source>Please close Penwright then click OK to continue.</source>
        <translation>Penwrightを閉じてから、[OK]をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Another user is running Vantor on this computer. It needs to be stopped prior installing new version.</source>
        <translation>このコンピューターで別のユーザーがVantorを実行しています。新しいバージョンをインストールする前に終了する必要があります。</translation>
    </message>
    <message>
        <source>Please close Vantor Configuration Utility then click OK to continue.</source>
        <translation>Vantor設定ユーティリティを閉じてから、[OK]をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Click OK to close Vantor and start installing new version.</source>
        <translation>[OK]をクリックするとVantorを終了し、新しいバージョンのインストールを開始します。</translation>
    </message>
    <message>
        <source>Vantor:  Version Details</source>
        <translation>Vantor:  バージョンの詳細</translation>
    </message>
    <message>
        <source>Click on &quot;Show details&quot; links to read about the latest changes.</source>
        <translation>最新の変更内容を読むには、「詳細を表示」リンクをクリックしてください。</translation>
    </message>
    <message>
        <source>You are using old version of Vantor that has reached the end of development and support.</source>
        <translation>お使いのVantorは、開発とサポートが終了した古いバージョンです。</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Vantorの最新エディションについては、ここをクリックしてください</translation>
    </message>
</context>
<context>
    <name>vantor::WizardWindow</name>
    <message>
        <source>Welcome to Tera Term Scriptsmith
for Vantor 2.xx</source>
        <translation>Tera Term Scriptsmith for Vantor 2.xx
へようこそ</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
</context>
</TS>
