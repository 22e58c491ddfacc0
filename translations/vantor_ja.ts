<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AdapterDetails</name>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>CLSID:</source>
        <translation>CLSID:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC アドレス:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>ゲートウェイ:</translation>
    </message>
    <message>
        <source>DHCP enabled:</source>
        <translation>DHCP 有効:</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>Have WINS:</source>
        <translation>WINS あり:</translation>
    </message>
    <message>
        <source>Primary WINS:</source>
        <translation>プライマリ WINS:</translation>
    </message>
    <message>
        <source>Secondary WINS:</source>
        <translation>セカンダリ WINS:</translation>
    </message>
    <message>
        <source>Retrieving adapter details...</source>
        <translation>アダプターの詳細を取得しています...</translation>
    </message>
    <message>
        <source>ERROR retrieving network adapter info.</source>
        <translation>エラー: ネットワーク アダプターの情報を取得できません。</translation>
    </message>
</context>
<context>
    <name>AdapterList</name>
    <message>
        <source>Releasing...</source>
        <translation>解放しています...</translation>
    </message>
    <message>
        <source>Renewing...</source>
        <translation>更新しています...</translation>
    </message>
    <message>
        <source>Releasing All ...</source>
        <translation>すべて解放しています...</translation>
    </message>
    <message>
        <source>Renewing All ...</source>
        <translation>すべて更新しています...</translation>
    </message>
    <message>
        <source>FAILED.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>Completed successfully.</source>
        <translation>正常に完了しました。</translation>
    </message>
    <message>
        <source>Completed Successfully.</source>
        <translation>正常に完了しました。</translation>
    </message>
    <message>
        <source>IP Release Result: %1</source>
        <translation>IP 解放の結果: %1</translation>
    </message>
    <message>
        <source>IP Renew Result: %1</source>
        <translation>IP 更新の結果: %1</translation>
    </message>
    <message>
        <source>Partially Successful.</source>
        <translation>一部だけ成功しました。</translation>
    </message>
    <message>
        <source>Release All IP-s Result: %1</source>
        <translation>すべての IP 解放の結果: %1</translation>
    </message>
    <message>
        <source>Renew All IP-s Result: %1</source>
        <translation>すべての IP 更新の結果: %1</translation>
    </message>
    <message>
        <source>Release IP</source>
        <translation>IP を解放</translation>
    </message>
    <message>
        <source>Renew IP</source>
        <translation>IP を更新</translation>
    </message>
    <message>
        <source>Release All IP-s</source>
        <translation>すべての IP を解放</translation>
    </message>
    <message>
        <source>Renew All IP-s</source>
        <translation>すべての IP を更新</translation>
    </message>
    <message>
        <source>Network adapters can not be detected.</source>
        <translation>ネットワーク アダプターを検出できません。</translation>
    </message>
</context>
<context>
    <name>CaptionedMessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSet</name>
    <message>
        <source>Black on Light color</source>
        <translation>淡い色に黒</translation>
    </message>
    <message>
        <source>Black on Yellow</source>
        <translation>黄に黒</translation>
    </message>
    <message>
        <source>Black on White</source>
        <translation>白に黒</translation>
    </message>
    <message>
        <source>Cyan on Blue</source>
        <translation>青にシアン</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <translation>緑がかった色</translation>
    </message>
    <message>
        <source>Green on Black</source>
        <translation>黒に緑</translation>
    </message>
    <message>
        <source>Grey on Black</source>
        <translation>黒に灰色</translation>
    </message>
    <message>
        <source>White on Black</source>
        <translation>黒に白</translation>
    </message>
    <message>
        <source>from TERATERM.INI file</source>
        <translation>TERATERM.INI ファイルから</translation>
    </message>
</context>
<context>
    <name>ConnectionExport</name>
    <message>
        <source>its connect command takes a variable, not a literal text</source>
        <translation>connect コマンドがリテラル文字列ではなく変数を使っています</translation>
    </message>
    <message>
        <source>its connect command names no host</source>
        <translation>connect コマンドにホストがありません</translation>
    </message>
    <message>
        <source>its macro has no connect command</source>
        <translation>マクロに connect コマンドがありません</translation>
    </message>
    <message>
        <source>an OpenSSH configuration cannot hold a serial connection</source>
        <translation>OpenSSH の設定にはシリアル接続を書けません</translation>
    </message>
    <message>
        <source>an OpenSSH configuration cannot hold a Telnet connection</source>
        <translation>OpenSSH の設定には Telnet 接続を書けません</translation>
    </message>
    <message>
        <source>%1 connection exported.</source>
        <translation>%1 件の接続をエクスポートしました。</translation>
    </message>
    <message>
        <source>%1 connections exported.</source>
        <translation>%1 件の接続をエクスポートしました。</translation>
    </message>
    <message>
        <source>Not exported:</source>
        <translation>エクスポートされなかったもの:</translation>
    </message>
</context>
<context>
    <name>ConnectionImport</name>
    <message>
        <source>The source holds more than %1 entries.</source>
        <translation>ソースに %1 件を超える項目があります。</translation>
    </message>
    <message>
        <source>protocol %1 is not supported</source>
        <translation>プロトコル %1 には対応していません</translation>
    </message>
    <message>
        <source>the serial line &quot;%1&quot; is no COM port</source>
        <translation>シリアル回線「%1」は COM ポートではありません</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number</source>
        <translation>ポート「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>no host name</source>
        <translation>ホスト名がありません</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>ファイルが %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>its folders nest deeper than %1 levels</source>
        <translation>フォルダーの階層が %1 段を超えています</translation>
    </message>
    <message>
        <source>Include nests deeper than %1 files in %2.</source>
        <translation>%2 で Include の入れ子が %1 ファイルを超えています。</translation>
    </message>
    <message>
        <source>Include names more than %1 files.</source>
        <translation>Include が %1 を超えるファイルを指定しています。</translation>
    </message>
    <message>
        <source>The configuration and its included files are larger than %1 MiB.</source>
        <translation>設定ファイルとその Include ファイルの合計が %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Match blocks are not imported</source>
        <translation>Match ブロックはインポートしません</translation>
    </message>
    <message>
        <source>a host pattern</source>
        <translation>ホストのパターンです</translation>
    </message>
    <message>
        <source>session %1</source>
        <translation>セッション %1</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>コメントが閉じられていません</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>処理命令が閉じられていません</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>CDATA セクションが閉じられていません</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>文書型宣言は受け付けません</translation>
    </message>
    <message>
        <source>The file is not a connection file that can be read: %1.</source>
        <translation>読み込める接続ファイルではありません: %1。</translation>
    </message>
    <message>
        <source>an entity is not closed</source>
        <translation>実体参照が閉じられていません</translation>
    </message>
    <message>
        <source>a character reference is invalid</source>
        <translation>文字参照が正しくありません</translation>
    </message>
    <message>
        <source>the entity &amp;%1; is unknown</source>
        <translation>実体参照 &amp;%1; は不明です</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>名前のないタグがあります</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>タグが閉じられていません</translation>
    </message>
    <message>
        <source>an attribute has no name</source>
        <translation>名前のない属性があります</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>属性 %1 に値がありません</translation>
    </message>
    <message>
        <source>the value of %1 is not quoted</source>
        <translation>%1 の値が引用符で囲まれていません</translation>
    </message>
    <message>
        <source>the value of %1 is not closed</source>
        <translation>%1 の値が閉じられていません</translation>
    </message>
    <message>
        <source>The connection file is encrypted. Export it from mRemoteNG without full file encryption, then import it again.</source>
        <translation>接続ファイルが暗号化されています。mRemoteNG でファイル全体の暗号化をせずにエクスポートしてから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>connection %1</source>
        <translation>接続 %1</translation>
    </message>
    <message>
        <source>The connection file nests deeper than %1 levels.</source>
        <translation>接続ファイルの入れ子が %1 段を超えています。</translation>
    </message>
    <message>
        <source>The file is no mRemoteNG connection file (it has no Connections element).</source>
        <translation>mRemoteNG の接続ファイルではありません (Connections 要素がありません)。</translation>
    </message>
    <message>
        <source>A quoted field of the CSV file is not closed.</source>
        <translation>CSV ファイルの引用符で囲まれたフィールドが閉じられていません。</translation>
    </message>
    <message>
        <source>The CSV file is empty: it needs a header row.</source>
        <translation>CSV ファイルが空です。見出し行が必要です。</translation>
    </message>
    <message>
        <source>The CSV file&apos;s header row has no column &quot;%1&quot;.</source>
        <translation>CSV ファイルの見出し行に列「%1」がありません。</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>%1 行目 (%2)</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>名前がありません</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a number</source>
        <translation>速度「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>a name that begins with &quot;-&quot; makes a separator line</source>
        <translation>「-」で始まる名前は区切り線になります</translation>
    </message>
    <message>
        <source>a tree file cannot hold the characters &quot;%1&quot;</source>
        <translation>ツリー ファイルには文字「%1」を保存できません</translation>
    </message>
    <message>
        <source>%1 connection</source>
        <translation>%1 件の接続</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <translation>%1 件の接続</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2に%1</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 個のフォルダー</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 個のフォルダー</translation>
    </message>
    <message>
        <source>%1 imported</source>
        <translation>%1をインポートしました</translation>
    </message>
    <message>
        <source>%1 to import</source>
        <translation>%1をインポートします</translation>
    </message>
    <message>
        <source>%1, %2 skipped:</source>
        <translation>%1。%2をスキップしました:</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 件の項目</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 件の項目</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>ConnectionSources</name>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 は %2 MiB を超えています。</translation>
    </message>
    <message>
        <source>Cannot find %1.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 はファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>Include %1: only the last part of a path may hold wildcards.</source>
        <translation>Include %1: ワイルドカードを使えるのはパスの最後の部分だけです。</translation>
    </message>
    <message>
        <source>Include %1 names more than %2 files.</source>
        <translation>Include %1 が %2 を超えるファイルを指定しています。</translation>
    </message>
    <message>
        <source>Cannot find the folder of saved sessions %1.</source>
        <translation>保存されたセッションのフォルダー %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The folder %1 holds more than %2 files.</source>
        <translation>フォルダー %1 に %2 を超えるファイルがあります。</translation>
    </message>
    <message>
        <source>PuTTY has no saved sessions for this user (%1).</source>
        <translation>このユーザーには PuTTY の保存されたセッションがありません (%1)。</translation>
    </message>
    <message>
        <source>Cannot read PuTTY&apos;s saved sessions in %1.</source>
        <translation>%1 にある PuTTY の保存されたセッションを読み込めません。</translation>
    </message>
    <message>
        <source>PuTTY&apos;s saved sessions are more than %1.</source>
        <translation>PuTTY の保存されたセッションが %1 件を超えています。</translation>
    </message>
</context>
<context>
    <name>DoubleClickAction</name>
    <message>
        <source>open Configuration window</source>
        <translation>設定ウィンドウを開く</translation>
    </message>
    <message>
        <source>start Tera Term</source>
        <translation>Tera Term を起動</translation>
    </message>
    <message>
        <source>start last executed macro</source>
        <translation>最後に実行したマクロを実行</translation>
    </message>
    <message>
        <source>show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>start screensaver</source>
        <translation>スクリーン セーバーを起動</translation>
    </message>
    <message>
        <source>lock the screen</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>start CygWin</source>
        <translation>CygWin を起動</translation>
    </message>
</context>
<context>
    <name>FileRegistryStore</name>
    <message>
        <source>The settings file %1 could be read by other users; it is now readable by you alone (chmod 600).</source>
        <translation>設定ファイル %1 は他のユーザーが読める状態でした。あなただけが読めるように変更しました (chmod 600)。</translation>
    </message>
</context>
<context>
    <name>IniBackup</name>
    <message>
        <source>Tera Term configuration was backed up successfully.</source>
        <translation>Tera Term の設定をバックアップしました。</translation>
    </message>
    <message>
        <source>Backup time - %1</source>
        <translation>バックアップ日時 - %1</translation>
    </message>
    <message>
        <source>Do you want to restore Tera Term configuration backed up on %1 ?</source>
        <translation>%1 にバックアップした Tera Term の設定を復元しますか?</translation>
    </message>
    <message>
        <source>Copy of current configuration file TeraTerm.ini will be created prior applying changes to it.</source>
        <translation>変更する前に、現在の設定ファイル TeraTerm.ini のコピーを作成します。</translation>
    </message>
    <message>
        <source>Current teraterm.ini file was copied into file %1</source>
        <translation>現在の teraterm.ini をファイル %1 にコピーしました</translation>
    </message>
    <message>
        <source>Tera Term configuration from %1 has been restored.</source>
        <translation>%1 の Tera Term の設定を復元しました。</translation>
    </message>
    <message>
        <source>Failed to back up Tera Term configuration.<byte value="xd"/>Error writing registry.</source>
        <translation>Tera Term の設定をバックアップできませんでした。<byte value="xd"/>レジストリへの書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Failed to restore Tera Term configuration.<byte value="xd"/>Error reading registry.</source>
        <translation>Tera Term の設定を復元できませんでした。<byte value="xd"/>レジストリの読み込み中にエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>InsertNodesCommand</name>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginStore</name>
    <message>
        <source>The login &quot;%1&quot; is not in the login store.</source>
        <translation>ログイン「%1」はログイン ストアにありません。</translation>
    </message>
    <message>
        <source>The login store did not give the login &quot;%1&quot;: it is locked, or access was denied.</source>
        <translation>ログイン ストアからログイン「%1」を取得できませんでした。ストアがロックされているか、アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; cannot be read: this desktop has no login store (a Secret Service such as GNOME Keyring, KWallet or KeePassXC).</source>
        <translation>ログイン「%1」を読み込めません。このデスクトップにはログイン ストア (GNOME Keyring、KWallet、KeePassXC などの Secret Service) がありません。</translation>
    </message>
    <message>
        <source>The login store failed on the login &quot;%1&quot;: %2</source>
        <translation>ログイン ストアでログイン「%1」の処理に失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>MacroAssembly</name>
    <message>
        <source>Value of %1 required</source>
        <translation>%1 の値が必要です</translation>
    </message>
    <message>
        <source>Enter the value of variable %1</source>
        <translation>変数 %1 の値を入力してください</translation>
    </message>
</context>
<context>
    <name>MoveNodeCommand</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeApply</name>
    <message>
        <source>Log session</source>
        <translation>セッションのログを取る</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Orphan</source>
        <translation>孤立ノード</translation>
    </message>
    <message>
        <source>Hide from Popup menu</source>
        <translation>ポップアップ メニューに表示しない</translation>
    </message>
    <message>
        <source>Scheduled execution</source>
        <translation>スケジュール実行</translation>
    </message>
</context>
<context>
    <name>NodeNames</name>
    <message>
        <source>Connection name cannot contain &apos;&amp;&apos; character.</source>
        <translation>接続名に「&amp;」は使えません。</translation>
    </message>
    <message>
        <source>Connection name has to be unique among its sibling connections.</source>
        <translation>接続名は兄弟ノードの接続の間で一意でなければなりません。</translation>
    </message>
    <message>
        <source>Connection name cannot be empty.</source>
        <translation>接続名を空にはできません。</translation>
    </message>
</context>
<context>
    <name>NodeTree</name>
    <message>
        <source>This computer (%1)</source>
        <translation>このコンピューター (%1)</translation>
    </message>
</context>
<context>
    <name>ProgramLauncher</name>
    <message>
        <source>Cannot open the web page %1</source>
        <translation>Web ページ %1 を開けません</translation>
    </message>
    <message>
        <source>No web browser is installed. Install one, or name it in the BROWSER environment variable, then try again.</source>
        <translation>Web ブラウザーがインストールされていません。ブラウザーをインストールするか、環境変数 BROWSER で指定してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>No program that opens it is installed.</source>
        <translation>これを開くプログラムがインストールされていません。</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Usage: vantor [-startup | -open FILE | -edit FILE | -run NODEPATH]
The tray launcher of the Vantor suite: its tray menu runs the TTL macros of
a tree file&apos;s connections in Tera Term.

  -startup     start at logon, after the configured start-up delay
  -open FILE   make the tree file FILE the current one
  -edit FILE   the same, then open it in the configuration utility
  -run NODEPATH  run that node of the current tree (\Servers\Web 1 or
               /Servers/Web 1) as its menu item does
  --help       show this help and end
  --version    show the version and end

A second start replaces the running copy, or hands the file to it when the
setting &quot;Kill2ndInstance&quot; is off. &quot;-run&quot; always goes to the running copy;
a path that names no node there ends with exit status 1.
</source>
        <translation>使い方: vantor [-startup | -open FILE | -edit FILE | -run NODEPATH]
Vantor スイートのトレイ ランチャーです。トレイ メニューから、ツリー ファイルの
接続の TTL マクロを Tera Term で実行します。

  -startup     ログオン時に、設定された起動遅延の後で起動します
  -open FILE   ツリー ファイル FILE を現在のファイルにします
  -edit FILE   同じく現在のファイルにし、設定ユーティリティで開きます
  -run NODEPATH  現在のツリーのそのノードを、メニュー項目と同じように実行します
               (\Servers\Web 1 または /Servers/Web 1)
  --help       このヘルプを表示して終了します
  --version    バージョンを表示して終了します

2 回目の起動は実行中のコピーを置き換えます。設定「Kill2ndInstance」がオフの
ときは、ファイルを実行中のコピーに渡します。「-run」は常に実行中のコピーに渡り、
そこでノードが見つからないパスは終了ステータス 1 で終わります。
</translation>
    </message>
    <message>
        <source>Usage: vantorc -open FILE | -new_file
The configuration utility of the Vantor suite: edits the tree file, its
macros and the settings. It runs only beside the tray launcher of the same
user, which starts it from its menu (&quot;Configure ...&quot;); it opens the tree
file the tray launcher uses, whatever follows &quot;-open&quot;.

  --help       show this help and end
  --version    show the version and end
</source>
        <translation>使い方: vantorc -open FILE | -new_file
Vantor スイートの設定ユーティリティです。ツリー ファイル、そのマクロ、設定を
編集します。同じユーザーのトレイ ランチャーと一緒にだけ動作し、トレイ ランチャーの
メニュー (&quot;Configure ...&quot;) から起動されます。「-open」の後に何を指定しても、
トレイ ランチャーが使っているツリー ファイルを開きます。

  --help       このヘルプを表示して終了します
  --version    バージョンを表示して終了します
</translation>
    </message>
    <message>
        <source>Usage: vantori -show INDEX
Shows the details of the network adapter with that index. The tray
launcher starts it from its IP menu; it runs only beside the tray launcher
of the same user.

  --help       show this help and end
  --version    show the version and end
</source>
        <translation>使い方: vantori -show INDEX
そのインデックスのネットワーク アダプターの詳細を表示します。トレイ ランチャーが
IP メニューから起動します。同じユーザーのトレイ ランチャーと一緒にだけ動作します。

  --help       このヘルプを表示して終了します
  --version    バージョンを表示して終了します
</translation>
    </message>
    <message>
        <source>Usage: vantorv -show
Shows installed and available versions of Tera Term, Vantor and Penwright
with their change logs. The tray launcher starts it; it runs only beside the
tray launcher of the same user.

  --help       show this help and end
  --version    show the version and end
</source>
        <translation>使い方: vantorv -show
Tera Term、Vantor、Penwright のインストール済みのバージョンと入手できる
バージョンを、変更履歴とともに表示します。トレイ ランチャーが起動します。
同じユーザーのトレイ ランチャーと一緒にだけ動作します。

  --help       このヘルプを表示して終了します
  --version    バージョンを表示して終了します
</translation>
    </message>
    <message>
        <source>Usage: scriptsmith
A wizard that writes a TTL login macro for a Telnet, SSH or serial
connection and adds it to a tree file of the Vantor suite.

  --help       show this help and end
  --version    show the version and end
</source>
        <translation>使い方: scriptsmith
Telnet、SSH、シリアル接続用の TTL ログイン マクロを作成し、Vantor スイートの
ツリー ファイルに追加するウィザードです。

  --help       このヘルプを表示して終了します
  --version    バージョンを表示して終了します
</translation>
    </message>
    <message>
        <source>no display to show windows on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ウィンドウを表示するディスプレイがありません。DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveNodesCommand</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameNodeCommand</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunRequests</name>
    <message>
        <source>There is no node %1 in %2.</source>
        <translation>%2 にノード %1 はありません。</translation>
    </message>
    <message>
        <source>%1 is not a node path: it starts with \ or /, as in \Servers\Web 1.</source>
        <translation>%1 はノードのパスではありません。パスは \Servers\Web 1 のように \ または / で始まります。</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The folder %1 belongs to another user, who could change the macros, settings and passwords kept in it. Vantor does not use it.</source>
        <translation>フォルダー %1 は他のユーザーの所有です。そのユーザーは中のマクロ、設定、パスワードを変更できます。Vantor はこのフォルダーを使いません。</translation>
    </message>
    <message>
        <source>Remove or rename it, or make it yours (as root: chown %1 %2).</source>
        <translation>削除するか名前を変更するか、あなたの所有にしてください (root で: chown %1 %2)。</translation>
    </message>
    <message>
        <source>The folder %1 can be changed by other users, who could change the macros, settings and passwords kept in it. Vantor does not use it.</source>
        <translation>フォルダー %1 は他のユーザーが変更できます。他のユーザーが中のマクロ、設定、パスワードを変更できてしまいます。Vantor はこのフォルダーを使いません。</translation>
    </message>
    <message>
        <source>Make it private: chmod 700 %1</source>
        <translation>自分だけが使えるようにしてください: chmod 700 %1</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Minute (0..59)</source>
        <translation>分 (0..59)</translation>
    </message>
    <message>
        <source>Hour (0..23)</source>
        <translation>時 (0..23)</translation>
    </message>
    <message>
        <source>Day of the month (1..31)</source>
        <translation>日 (1..31)</translation>
    </message>
    <message>
        <source>Month (1..12)</source>
        <translation>月 (1..12)</translation>
    </message>
    <message>
        <source>Day of the week (1..7)</source>
        <translation>曜日 (1..7)</translation>
    </message>
    <message>
        <source>All fields are entered correctly.</source>
        <translation>すべてのフィールドが正しく入力されています。</translation>
    </message>
    <message>
        <source>1 invalid entry corrected.</source>
        <translation>正しくない入力を 1 件修正しました。</translation>
    </message>
    <message>
        <source>%1 invalid entries corrected.</source>
        <translation>正しくない入力を %1 件修正しました。</translation>
    </message>
</context>
<context>
    <name>SetRecordCommand</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsChecks</name>
    <message>
        <source>Unknown setting &quot;%1&quot;.</source>
        <translation>設定「%1」は不明です。</translation>
    </message>
    <message>
        <source>%1 is a boolean: 0, 1, false, true, no or yes, not %2.</source>
        <translation>%1 は真偽値です。0、1、false、true、no、yes のいずれかで、%2 は使えません。</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not %2.</source>
        <translation>%1 には整数を指定します。%2 は使えません。</translation>
    </message>
    <message>
        <source>%1 must be one of %3; %2 is not.</source>
        <translation>%1 は %3 のいずれかでなければなりません。%2 は該当しません。</translation>
    </message>
    <message>
        <source>%1 must be 0 (no hotkey) or a virtual-key code plus 0x2000 (Shift), 0x4000 (Ctrl), 0x8000 (Alt) or 0x10000 (Win); %2 is not.</source>
        <translation>%1 は 0 (ホットキーなし) か、仮想キー コードに 0x2000 (Shift)、0x4000 (Ctrl)、0x8000 (Alt)、0x10000 (Win) を加えた値でなければなりません。%2 は該当しません。</translation>
    </message>
    <message>
        <source>%1 must be from %3 to %4; %2 is not.</source>
        <translation>%1 は %3 から %4 まででなければなりません。%2 は範囲外です。</translation>
    </message>
    <message>
        <source>%1 cannot hold a NUL byte.</source>
        <translation>%1 に NUL バイトは使えません。</translation>
    </message>
    <message>
        <source>%1 must name an existing file called %3; %2 does not.</source>
        <translation>%1 には %3 という名前の既存のファイルを指定しなければなりません。%2 は該当しません。</translation>
    </message>
    <message>
        <source>%1 must name an existing file; %2 does not.</source>
        <translation>%1 には既存のファイルを指定しなければなりません。%2 は該当しません。</translation>
    </message>
    <message>
        <source>%1 must be empty or name an existing file; %2 does not.</source>
        <translation>%1 は空にするか、既存のファイルを指定しなければなりません。%2 は該当しません。</translation>
    </message>
    <message>
        <source>%1 must name an installed font; %2 is not one.</source>
        <translation>%1 にはインストールされているフォントを指定しなければなりません。%2 は該当しません。</translation>
    </message>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 は空にできません。</translation>
    </message>
    <message>
        <source>%1 holds the encrypted password: empty, or 1024 characters 0-9 and A-F.</source>
        <translation>%1 は暗号化されたパスワードを保持します。空か、0-9 と A-F からなる 1024 文字です。</translation>
    </message>
    <message>
        <source>%1 must be http:// or https:// followed by a host name and an optional :port, nothing else; %2 is not.</source>
        <translation>%1 は http:// または https:// の後にホスト名と省略可能な :ポート を続けたもので、それ以外は含められません。%2 は該当しません。</translation>
    </message>
</context>
<context>
    <name>SuitePrograms</name>
    <message>
        <source>ERROR: Vantorc.exe is extension of Vantor.exe and cannot run as standalone program.</source>
        <translation>エラー: Vantorc.exe は Vantor.exe の拡張機能で、単独のプログラムとしては実行できません。</translation>
    </message>
    <message>
        <source>ERROR: File Vantorc.exe not found.</source>
        <translation>エラー: ファイル Vantorc.exe が見つかりません。</translation>
    </message>
    <message>
        <source>ERROR: Vantori.exe is extension of Vantor.exe and cannot run as standalone program.</source>
        <translation>エラー: Vantori.exe は Vantor.exe の拡張機能で、単独のプログラムとしては実行できません。</translation>
    </message>
    <message>
        <source>ERROR: Vantor cannot find Vantori.exe</source>
        <translation>エラー: Vantor が Vantori.exe を見つけられません</translation>
    </message>
    <message>
        <source>ERROR: Vantorv.exe is extension of Vantor.exe and cannot run as standalone program.</source>
        <translation>エラー: Vantorv.exe は Vantor.exe の拡張機能で、単独のプログラムとしては実行できません。</translation>
    </message>
    <message>
        <source>ERROR: Vantor cannot find Vantorv.exe</source>
        <translation>エラー: Vantor が Vantorv.exe を見つけられません</translation>
    </message>
    <message>
        <source>ERROR: No network adapter number was given after &quot;-show&quot;.</source>
        <translation>エラー: 「-show」の後にネットワーク アダプターの番号がありません。</translation>
    </message>
    <message>
        <source>ERROR: &quot;%1&quot; is not the number of a network adapter.</source>
        <translation>エラー: 「%1」はネットワーク アダプターの番号ではありません。</translation>
    </message>
    <message>
        <source>ERROR: Vantor installation on this computer is corrupted.<byte value="xd"/><byte value="xd"/>Click OK to open Vantor download page in web browser or choose Cancel to exit.</source>
        <translation>エラー: このコンピューターの Vantor のインストールが壊れています。<byte value="xd"/><byte value="xd"/>[OK] をクリックすると Web ブラウザーで Vantor のダウンロード ページを開きます。終了するには [キャンセル] を選んでください。</translation>
    </message>
    <message>
        <source>Please close Vantor Configuration window then click OK to continue.</source>
        <translation>Vantor の設定ウィンドウを閉じてから、[OK] をクリックして続けてください。</translation>
    </message>
</context>
<context>
    <name>TeraTermConfig</name>
    <message>
        <source>Cannot run macro &quot;%1&quot;</source>
        <translation>マクロ「%1」を実行できません</translation>
    </message>
    <message>
        <source>Updates page of Settings window contains invalid path to ttermpro.exe.</source>
        <translation>設定ウィンドウの更新ページにある ttermpro.exe のパスが正しくありません。</translation>
    </message>
    <message>
        <source>Enter the correct path for Macro execution functions to work and to have access to TeraTerm Help from Vantor.</source>
        <translation>マクロを実行し、Vantor から Tera Term のヘルプを開けるように、正しいパスを入力してください。</translation>
    </message>
    <message>
        <source>TTERMPRO.EXE not found.</source>
        <translation>TTERMPRO.EXE が見つかりません。</translation>
    </message>
    <message>
        <source>Path to TeraTerm is not set in Configuration utility under Updates page of &quot;Settings&quot; window.</source>
        <translation>設定ユーティリティの「設定」ウィンドウの更新ページで Tera Term のパスが設定されていません。</translation>
    </message>
    <message>
        <source>Cannot create directory%1</source>
        <translation>フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>ERROR: Vantor failed to create the file &quot;%1&quot;.</source>
        <translation>エラー: Vantor はファイル「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>The assembled macro would be larger than 16 MB. The names of this node or of its ancestors probably contain variables such as $connection$ that are replaced again at every level.</source>
        <translation>結合されたマクロが 16 MB を超えてしまいます。このノードまたはその上位ノードの名前に、階層ごとに置き換えられる $connection$ などの変数が含まれていると思われます。</translation>
    </message>
    <message>
        <source>There is not enough memory to assemble it.</source>
        <translation>結合するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Press Ok to continue.</source>
        <translation>続けるには OK を押してください。</translation>
    </message>
</context>
<context>
    <name>TreeEditor</name>
    <message>
        <source>Import connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeFile</name>
    <message>
        <source>Error writing file %1.</source>
        <translation>ファイル %1 の書き込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>ファイル %1 を読み込めません</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>The file has invalid format.</source>
        <translation>ファイルの形式が正しくありません。</translation>
    </message>
    <message>
        <source>Error reading the file. It contains inconsistent data.</source>
        <translation>ファイルの読み込み中にエラーが発生しました。ファイルに矛盾したデータが含まれています。</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>ファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>Cannot read the file %1.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>Error reading file %1</source>
        <translation>ファイル %1 の読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Successfully loaded file %1</source>
        <translation>ファイル %1 を読み込みました</translation>
    </message>
</context>
<context>
    <name>TtlKeywords</name>
    <message>
        <source>Error loading &apos;KeyFile.ini&apos; file.<byte value="xd"/>Syntax highlighting and context sensitive help functions will be disabled.</source>
        <translation>ファイル「KeyFile.ini」の読み込み中にエラーが発生しました。<byte value="xd"/>構文の強調表示と状況に応じたヘルプは使えません。</translation>
    </message>
    <message>
        <source>SynComp.pro file not found. Completion Proposal is disabled.</source>
        <translation>ファイル SynComp.pro が見つかりません。入力候補は使えません。</translation>
    </message>
</context>
<context>
    <name>UpdateProtocol</name>
    <message>
        <source>%1 %2 released on %3</source>
        <translation>%1 %2 (%3 リリース)</translation>
    </message>
    <message>
        <source>Upgrade available from %1</source>
        <translation>%1 から更新版を入手できます</translation>
    </message>
    <message>
        <source>Upgrades available from %1</source>
        <translation>%1 から更新版を入手できます</translation>
    </message>
</context>
<context>
    <name>WizardFlow</name>
    <message>
        <source>Enter Serial port number in the range of 1..256</source>
        <translation>シリアル ポートの番号を 1..256 の範囲で入力してください</translation>
    </message>
    <message>
        <source>Enter TCP port number in the range of 1..65535</source>
        <translation>TCP ポートの番号を 1..65535 の範囲で入力してください</translation>
    </message>
</context>
<context>
    <name>WizardScript</name>
    <message>
        <source>The Macro script has been created.</source>
        <translation>マクロを作成しました。</translation>
    </message>
    <message>
        <source>Connection was renamed to &quot;%1&quot; to avoid having duplicate names among sibling nodes.</source>
        <translation>兄弟ノードの名前と重複しないように、接続の名前を「%1」に変更しました。</translation>
    </message>
</context>
<context>
    <name>vxf</name>
    <message>
        <source>usage: vxf import FORMAT SOURCE OUT.vxf
  Adds the connections of SOURCE to the tree file OUT.vxf (a new file when it does
  not exist). FORMAT is one of:
    ssh-config  an OpenSSH client configuration (~/.ssh/config), Include followed;
                every concrete Host, patterns and Match blocks skipped
    putty       a folder of PuTTY or KiTTY session files (~/.putty/sessions), or
                &quot;registry&quot;: the saved sessions in the user&apos;s registry (Windows)
    mremoteng   mRemoteNG&apos;s confCons.xml (not encrypted as a whole)
    csv         a header row naming folder, name, protocol, host, port, user
                (and keyfile); protocol ssh, ssh2, ssh1, telnet or serial
  Each connection gets the macro the wizard writes for its protocol; no password
  is taken over (SSH asks for it, Telnet prompts). Sources are folders in the tree.
  Prints what was added and every entry skipped, with the reason.
</source>
        <translation>使い方: vxf import FORMAT SOURCE OUT.vxf
  SOURCE の接続をツリー ファイル OUT.vxf に追加します (存在しなければ新しいファイル
  になります)。FORMAT は次のいずれかです:
    ssh-config  OpenSSH クライアントの設定 (~/.ssh/config)。Include もたどります。
                具体的な Host をすべて取り込み、パターンと Match ブロックは除きます
    putty       PuTTY または KiTTY のセッション ファイルのフォルダー
                (~/.putty/sessions)、または &quot;registry&quot;: ユーザーのレジストリに
                保存されたセッション (Windows)
    mremoteng   mRemoteNG の confCons.xml (ファイル全体が暗号化されていないもの)
    csv         folder、name、protocol、host、port、user (と keyfile) を列名とする
                見出し行。protocol は ssh、ssh2、ssh1、telnet、serial のいずれか
  各接続には、ウィザードがそのプロトコル用に作成するマクロが付きます。パスワードは
  引き継ぎません (SSH は入力を求め、Telnet はプロンプトを出します)。ソースは
  ツリーのフォルダーになります。
  追加したものと、スキップした各項目をその理由とともに表示します。
</translation>
    </message>
    <message>
        <source>usage: vxf export FORMAT TREE OUT
  Writes every node of TREE whose macro (with its ancestors&apos; macros) holds a
  connect command with a literal target to OUT. FORMAT is csv (the columns vxf
  import reads) or ssh-config (a Host block per SSH connection). OUT &quot;-&quot; writes to
  standard output. Prints a report of the nodes left out, and why.
</source>
        <translation>使い方: vxf export FORMAT TREE OUT
  TREE のノードのうち、マクロ (上位ノードのマクロを含む) にリテラルの接続先を持つ
  connect コマンドがあるものをすべて OUT に書き出します。FORMAT は csv (vxf import
  が読む列) または ssh-config (SSH 接続ごとに Host ブロック) です。OUT が &quot;-&quot; の
  ときは標準出力に書き出します。書き出さなかったノードとその理由を表示します。
</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: %2 at offset %3; nothing imported</source>
        <translation>%1: オフセット %3 で %2。何もインポートしませんでした</translation>
    </message>
    <message>
        <source>1 imported item was renamed to avoid duplicate names among siblings.</source>
        <translation>兄弟ノードの名前と重複しないように、インポートした 1 項目の名前を変更しました。</translation>
    </message>
    <message>
        <source>%1 imported items were renamed to avoid duplicate names among siblings.</source>
        <translation>兄弟ノードの名前と重複しないように、インポートした %1 項目の名前を変更しました。</translation>
    </message>
    <message>
        <source>%1: %2 at offset %3; nothing exported</source>
        <translation>%1: オフセット %3 で %2。何もエクスポートしませんでした</translation>
    </message>
    <message>
        <source>usage: vxf login list
       vxf login set NAME [--key-file PATH]
       vxf login delete NAME
  The logins kept in the desktop&apos;s secret store (GNOME Keyring, KWallet, KeePassXC),
  which macros name as $user:NAME$ and $password:NAME$. set reads the user name and
  the password from standard input, one line each (asked for, without echo, on a
  terminal); a login of that name is replaced. A stored password is never shown.
  NAME: 1 to 64 of A-Z a-z 0-9 blank . _ @ -
</source>
        <translation>使い方: vxf login list
        vxf login set NAME [--key-file PATH]
        vxf login delete NAME
  デスクトップのシークレット ストア (GNOME Keyring、KWallet、KeePassXC) に保存された
  ログインです。マクロでは $user:NAME$ と $password:NAME$ で指定します。set は
  ユーザー名とパスワードを標準入力から 1 行ずつ読み込みます (端末では、エコーなしで
  入力を求めます)。同じ名前のログインは置き換えます。保存したパスワードは表示しません。
  NAME: A-Z a-z 0-9 空白 . _ @ - の 1 から 64 文字
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no login name: 1 to 64 of A-Z a-z 0-9 blank . _ @ -</source>
        <translation>「%1」はログイン名ではありません。ログイン名は A-Z a-z 0-9 空白 . _ @ - の 1 から 64 文字です</translation>
    </message>
    <message>
        <source>Deleted the login &quot;%1&quot;.</source>
        <translation>ログイン「%1」を削除しました。</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>ユーザー名: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>パスワード: </translation>
    </message>
    <message>
        <source>login set reads the user name and the password from standard input, a line each</source>
        <translation>login set はユーザー名とパスワードを標準入力から 1 行ずつ読み込みます</translation>
    </message>
    <message>
        <source>Stored the login &quot;%1&quot;.</source>
        <translation>ログイン「%1」を保存しました。</translation>
    </message>
    <message>
        <source>usage: vxf macro FILE NODEPATH [--branch] [--annotate]
  Prints the node&apos;s macro as the tray launcher would run it: variables filled in
  from the settings and this system, no prompts ($[1]$ ... stay). Without --branch
  the node&apos;s own macro alone (&quot;Run&quot; in the configuration utility); with --branch
  its ancestors&apos; macros first, as every run from the tray menu.
  NODEPATH is the node path: \Servers\Web 1 (quote it for the shell; a \ in a
  name is written %5C, &apos; and &quot; may be %27 and %22). /Servers/Web 1 is read the same
  way when the path starts with /; a name holding / then needs the \ form. Hidden
  nodes and their subtrees are not found, as in the tray menu.
  Lines end with LF and texts are shown as UTF-8; the macro file itself gets
  CR LF and Windows-1252.
  --annotate: each line preceded by the path of the node it came from and a tab,
  passwords masked as ******** (the value of /passwd= and /password=, assignments
  to variables named like pass, pwd or secret, and what a send command types
  right after a wait for a password prompt).
</source>
        <translation>使い方: vxf macro FILE NODEPATH [--branch] [--annotate]
  トレイ ランチャーが実行するとおりにノードのマクロを表示します。変数は設定と
  このシステムの値で埋め、入力は求めません ($[1]$ ... はそのまま残ります)。
  --branch なしではノード自身のマクロだけ (設定ユーティリティの &quot;Run&quot;)、--branch
  ありではトレイ メニューからの実行と同じく上位ノードのマクロを先に置きます。
  NODEPATH はノードのパスです: \Servers\Web 1 (シェルでは引用符で囲みます。名前の
  中の \ は %5C と書き、&apos; と &quot; は %27 と %22 と書けます)。パスが / で始まるときは
  /Servers/Web 1 も同じように読みます。その場合、/ を含む名前には \ の形が必要です。
  非表示のノードとそのサブツリーは、トレイ メニューと同じく見つかりません。
  行末は LF、テキストは UTF-8 で表示します。マクロ ファイル自体は CR LF と
  Windows-1252 になります。
  --annotate: 各行の前に、その行の元のノードのパスとタブを付け、パスワードを
  ******** で隠します (/passwd= と /password= の値、pass、pwd、secret のような名前の
  変数への代入、パスワード プロンプトを待った直後に send コマンドが送る内容)。
</translation>
    </message>
    <message>
        <source>usage: vxf due FILE [--at &quot;YYYY-MM-DD HH:MM&quot;]
  Prints the node paths of the nodes the tray launcher&apos;s scheduler starts in that
  local minute (default: the current one), one a line, in file order.
</source>
        <translation>使い方: vxf due FILE [--at &quot;YYYY-MM-DD HH:MM&quot;]
  トレイ ランチャーのスケジューラーがその現地時刻の 1 分間 (既定: 現在の分) に
  起動するノードのパスを、ファイルの順に 1 行に 1 つずつ表示します。
</translation>
    </message>
    <message>
        <source>%1: the assembled macro would be larger than 16 MB</source>
        <translation>%1: 結合されたマクロが 16 MB を超えてしまいます</translation>
    </message>
    <message>
        <source>%1: %2 at offset %3; the tray launcher loads no node from this file</source>
        <translation>%1: オフセット %3 で %2。トレイ ランチャーはこのファイルからノードを読み込みません</translation>
    </message>
    <message>
        <source>the node path must start with \ or /, as in \Servers\Web 1</source>
        <translation>ノードのパスは \Servers\Web 1 のように \ または / で始めてください</translation>
    </message>
    <message>
        <source>%1: no node %2 (hidden nodes and their subtrees are not in the tray launcher&apos;s view)</source>
        <translation>%1: ノード %2 がありません (非表示のノードとそのサブツリーはトレイ ランチャーからは見えません)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of the form &quot;YYYY-MM-DD HH:MM&quot;</source>
        <translation>「%1」は &quot;YYYY-MM-DD HH:MM&quot; 形式の日時ではありません</translation>
    </message>
    <message>
        <source>show levels, flags and names of a tree file; --json: every field</source>
        <translation>ツリー ファイルの階層、フラグ、名前を表示します。--json: すべてのフィールド</translation>
    </message>
    <message>
        <source>exit 0 only when the tree file reads completely, else show status and offset</source>
        <translation>ツリー ファイルを最後まで読めたときだけ 0 で終了し、そうでなければ状態とオフセットを表示します</translation>
    </message>
    <message>
        <source>write a tree file from the JSON that dump --json writes</source>
        <translation>dump --json が書き出す JSON からツリー ファイルを書き出します</translation>
    </message>
    <message>
        <source>the node&apos;s macro as the tray launcher runs it, variables filled in; --branch: with its
      ancestors&apos; macros; --annotate: each line after its node&apos;s path and a tab, passwords
      masked. NODEPATH \Servers\Web 1 or /Servers/Web 1; LF line ends (see --help)</source>
        <translation>トレイ ランチャーが実行するとおりのノードのマクロ (変数を埋めたもの)。--branch: 上位
      ノードのマクロも含めます。--annotate: 各行の前にノードのパスとタブを付け、
      パスワードを隠します。NODEPATH は \Servers\Web 1 または /Servers/Web 1。行末は LF
      (--help を参照)</translation>
    </message>
    <message>
        <source>paths of the nodes the scheduler starts in that minute (default: now)</source>
        <translation>スケジューラーがその 1 分間に起動するノードのパス (既定: 現在)</translation>
    </message>
    <message>
        <source>the suite&apos;s settings in $XDG_CONFIG_HOME/vantor/HKCU.reg; set ProxyPwd reads standard input</source>
        <translation>$XDG_CONFIG_HOME/vantor/HKCU.reg にあるスイートの設定。set ProxyPwd は標準入力から読み込みます</translation>
    </message>
    <message>
        <source>the tray launcher&apos;s network adapter list and its DHCP lease commands, with its texts</source>
        <translation>トレイ ランチャーのネットワーク アダプターの一覧と DHCP リースのコマンド (トレイ ランチャーと同じテキスト)</translation>
    </message>
    <message>
        <source>the logins of $user:NAME$ and $password:NAME$ in the desktop&apos;s secret store; set reads
      the user name and the password from standard input</source>
        <translation>デスクトップのシークレット ストアにある $user:NAME$ と $password:NAME$ のログイン。set は
      ユーザー名とパスワードを標準入力から読み込みます</translation>
    </message>
    <message>
        <source>ask the running tray launcher to run the node; exit 2 when none runs</source>
        <translation>実行中のトレイ ランチャーにノードの実行を依頼します。実行中のものがなければ 2 で終了します</translation>
    </message>
    <message>
        <source>paths of the nodes the tray launcher can run (default: the current tree file)</source>
        <translation>トレイ ランチャーが実行できるノードのパス (既定: 現在のツリー ファイル)</translation>
    </message>
    <message>
        <source>the suite&apos;s settings in HKEY_CURRENT_USER\Software\Vantor; set ProxyPwd reads standard input</source>
        <translation>HKEY_CURRENT_USER\Software\Vantor にあるスイートの設定。set ProxyPwd は標準入力から読み込みます</translation>
    </message>
    <message>
        <source>add the connections of an OpenSSH configuration (ssh-config), PuTTY or KiTTY sessions
      (putty), mRemoteNG (mremoteng) or a CSV file (csv) to a tree file</source>
        <translation>OpenSSH の設定 (ssh-config)、PuTTY または KiTTY のセッション (putty)、mRemoteNG
      (mremoteng)、CSV ファイル (csv) の接続をツリー ファイルに追加します</translation>
    </message>
    <message>
        <source>the tree&apos;s connections as CSV (csv) or an OpenSSH configuration (ssh-config)</source>
        <translation>ツリーの接続を CSV (csv) または OpenSSH の設定 (ssh-config) として書き出します</translation>
    </message>
    <message>
        <source>usage: vxf COMMAND [ARGS]
       vxf --help | --version

</source>
        <translation>使い方: vxf COMMAND [ARGS]
        vxf --help | --version

</translation>
    </message>
    <message>
        <source>
Tree file JSON: {&quot;signature&quot;: &quot;VXF21&quot;, &quot;nodes&quot;: [{&quot;Level&quot;, &quot;ImageIndex&quot;, &quot;Flags&quot;,
&quot;Name&quot;, &quot;Macro&quot;, &quot;Popup&quot;, &quot;Schedule&quot;, &quot;Updated&quot;, &quot;Colors&quot;}, ...]} with the texts as
stored (Name escaped, Macro and Popup encoded). Texts are Windows-1252 in the file
and the characters they stand for in JSON (&quot;€&quot; is written as itself); the
five bytes the code page leaves undefined are U+0081, U+008D, U+008F, U+0090,
U+009D. build also takes PlainName, PlainMacro, PlainPopup (plain text, escaped
or encoded on the way in). FILE or JSON &quot;-&quot; reads standard input.
Every command answers --help.

Exit status: 0 ok, 1 bad file or failed operation, 2 wrong arguments.
</source>
        <translation>
ツリー ファイルの JSON: {&quot;signature&quot;: &quot;VXF21&quot;, &quot;nodes&quot;: [{&quot;Level&quot;, &quot;ImageIndex&quot;, &quot;Flags&quot;,
&quot;Name&quot;, &quot;Macro&quot;, &quot;Popup&quot;, &quot;Schedule&quot;, &quot;Updated&quot;, &quot;Colors&quot;}, ...]}。テキストは保存された
とおりです (Name はエスケープ、Macro と Popup はエンコードされた形)。テキストは
ファイルでは Windows-1252、JSON ではそれが表す文字です (&quot;€&quot; はそのまま書きます)。
このコード ページで未定義の 5 バイトは U+0081、U+008D、U+008F、U+0090、U+009D
です。build は PlainName、PlainMacro、PlainPopup (プレーン テキスト。取り込むときに
エスケープまたはエンコードします) も受け付けます。FILE または JSON が &quot;-&quot; のときは
標準入力から読み込みます。
どのコマンドも --help に答えます。

終了ステータス: 0 正常、1 ファイルの不備または操作の失敗、2 引数の誤り。
</translation>
    </message>
    <message>
        <source>no command given; see &quot;vxf --help&quot;</source>
        <translation>コマンドが指定されていません。&quot;vxf --help&quot; を参照してください</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: メモリが足りません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see &quot;vxf --help&quot;</source>
        <translation>不明なコマンド「%1」です。&quot;vxf --help&quot; を参照してください</translation>
    </message>
    <message>
        <source>usage: vxf net list
       vxf net release INDEX | renew INDEX
       vxf net release-all | renew-all
INDEX is the adapter&apos;s interface index (the second column of list).
</source>
        <translation>使い方: vxf net list
        vxf net release INDEX | renew INDEX
        vxf net release-all | renew-all
INDEX はアダプターのインターフェイス インデックス (list の 2 列目) です。
</translation>
    </message>
    <message>
        <source>no listed adapter has the index %1 (see vxf net list)</source>
        <translation>インデックス %1 のアダプターは一覧にありません (vxf net list を参照してください)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no adapter index</source>
        <translation>「%1」はアダプターのインデックスではありません</translation>
    </message>
    <message>
        <source>usage: vxf run TREE NODEPATH
  Asks the tray launcher that runs for this user to run the node, as a click on
  its menu item does (popup question, counters). NODEPATH \Servers\Web 1 or
  /Servers/Web 1. TREE need not be the launcher&apos;s current tree file.
  Exit status: 0 handed over, 1 no such file or node, 2 no tray launcher runs
  (or wrong arguments).
</source>
        <translation>使い方: vxf run TREE NODEPATH
  このユーザーで実行中のトレイ ランチャーに、メニュー項目をクリックしたときと同じ
  ようにノードの実行を依頼します (ポップアップの確認、カウンター)。NODEPATH は
  \Servers\Web 1 または /Servers/Web 1 です。TREE はトレイ ランチャーの現在の
  ツリー ファイルでなくてもかまいません。
  終了ステータス: 0 引き渡し済み、1 ファイルまたはノードがない、2 トレイ ランチャー
  が実行されていない (または引数の誤り)。
</translation>
    </message>
    <message>
        <source>usage: vxf paths [TREE]
  Prints the paths of the nodes the tray launcher can run, one a line, in menu
  order. TREE defaults to the current tree file (&quot;LastVXFFile&quot;).
</source>
        <translation>使い方: vxf paths [TREE]
  トレイ ランチャーが実行できるノードのパスを、メニューの順に 1 行に 1 つずつ
  表示します。TREE の既定は現在のツリー ファイル (&quot;LastVXFFile&quot;) です。
</translation>
    </message>
    <message>
        <source>no tray launcher runs for %1; &quot;vantor -run NODEPATH&quot; starts one</source>
        <translation>%1 のトレイ ランチャーは実行されていません。&quot;vantor -run NODEPATH&quot; で起動できます</translation>
    </message>
    <message>
        <source>run needs a tree file, not standard input</source>
        <translation>run には標準入力ではなくツリー ファイルが必要です</translation>
    </message>
    <message>
        <source>(hidden nodes and their subtrees are not in the tray launcher&apos;s view; separators, snippets and nodes without macro cannot run)</source>
        <translation>(非表示のノードとそのサブツリーはトレイ ランチャーからは見えません。区切り線、スニペット、マクロのないノードは実行できません)</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <translation>設定ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>no current tree file (&quot;LastVXFFile&quot; is empty)</source>
        <translation>現在のツリー ファイルがありません (&quot;LastVXFFile&quot; が空です)</translation>
    </message>
    <message>
        <source>usage: vxf settings list
       vxf settings get NAME
       vxf settings set NAME VALUE
       vxf settings set ProxyPwd    (the password is read from standard input)
</source>
        <translation>使い方: vxf settings list
        vxf settings get NAME
        vxf settings set NAME VALUE
        vxf settings set ProxyPwd    (パスワードは標準入力から読み込みます)
</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot; to %2</source>
        <translation>「%1」を %2 に書き込めません</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;; see &quot;vxf settings list&quot;</source>
        <translation>不明な設定「%1」です。&quot;vxf settings list&quot; を参照してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not set; the programs use its default: %2</source>
        <translation>「%1」は設定されていません。プログラムは既定値を使います: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored with another type than %2; the programs use its default: %3</source>
        <translation>「%1」は %2 以外の型で保存されています。プログラムは既定値を使います: %3</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>プロキシのパスワード: </translation>
    </message>
    <message>
        <source>no password on standard input; nothing was changed</source>
        <translation>標準入力にパスワードがありません。何も変更していません</translation>
    </message>
    <message>
        <source>the password holds a character that Windows-1252 cannot store; nothing was changed</source>
        <translation>パスワードに Windows-1252 で保存できない文字が含まれています。何も変更していません</translation>
    </message>
    <message>
        <source>the password cannot hold a NUL byte; nothing was changed</source>
        <translation>パスワードに NUL バイトは使えません。何も変更していません</translation>
    </message>
    <message>
        <source>the password must be shorter than 512 characters; nothing was changed</source>
        <translation>パスワードは 512 文字未満にしてください。何も変更していません</translation>
    </message>
    <message>
        <source>the key file %1 cannot be made or read; nothing was changed</source>
        <translation>キー ファイル %1 を作成することも読み込むこともできません。何も変更していません</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;; nothing was changed; see &quot;vxf settings list&quot;</source>
        <translation>不明な設定「%1」です。何も変更していません。&quot;vxf settings list&quot; を参照してください</translation>
    </message>
    <message>
        <source>&quot;ProxyPwd&quot; is read from standard input, never from the command line; nothing was changed</source>
        <translation>&quot;ProxyPwd&quot; はコマンド ラインからではなく、必ず標準入力から読み込みます。何も変更していません</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a character that Windows-1252 cannot store; nothing was changed</source>
        <translation>「%1」の値に Windows-1252 で保存できない文字が含まれています。何も変更していません</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更していません。</translation>
    </message>
    <message>
        <source>usage: vxf dump [--json] FILE
  Shows level, flags and name of every record of a tree file; --json: every field
  as JSON (the form build reads). FILE - reads standard input.
</source>
        <translation>使い方: vxf dump [--json] FILE
  ツリー ファイルの各レコードの階層、フラグ、名前を表示します。--json: すべての
  フィールドを JSON (build が読む形) で表示します。FILE が - のときは標準入力から
  読み込みます。
</translation>
    </message>
    <message>
        <source>usage: vxf check FILE
  Exit status 0 only when the tree file reads completely; otherwise the reader&apos;s
  status and the byte offset where it stopped go to standard error.
</source>
        <translation>使い方: vxf check FILE
  ツリー ファイルを最後まで読めたときだけ終了ステータスは 0 です。そうでなければ、
  読み込みの状態と止まった位置のバイト オフセットを標準エラー出力に書きます。
</translation>
    </message>
    <message>
        <source>usage: vxf build JSON OUT
  Writes the tree file OUT from the JSON that dump --json writes (JSON - reads
  standard input). Texts are the characters of Windows-1252.
</source>
        <translation>使い方: vxf build JSON OUT
  dump --json が書き出す JSON からツリー ファイル OUT を書き出します (JSON が - の
  ときは標準入力から読み込みます)。テキストは Windows-1252 の文字です。
</translation>
    </message>
    <message>
        <source>%1: a text is too long for a tree file</source>
        <translation>%1: ツリー ファイルには長すぎるテキストがあります</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>standard input: cannot read</source>
        <translation>標準入力: 読み込めません</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: ファイルがありません</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1: 開けません: %2</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: 読み込めません: %2</translation>
    </message>
</context>
</TS>
