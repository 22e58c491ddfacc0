<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version %1.%2</source>
        <translation>バージョン %1.%2</translation>
    </message>
    <message>
        <source>  (Release %1)</source>
        <translation>  (リリース %1)</translation>
    </message>
    <message>
        <source>  (Beta)</source>
        <translation>  (ベータ版)</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>ビルド: %1</translation>
    </message>
</context>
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
    <name>AdapterDetailsWindow</name>
    <message>
        <source>Vantor: Network Adapter Details</source>
        <translation>Vantor: ネットワーク アダプターの詳細</translation>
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
    <name>ColorSet</name>
    <message>
        <source>Black on Light color</source>
        <translation>淡色の背景に黒</translation>
    </message>
    <message>
        <source>Black on Yellow</source>
        <translation>黄色の背景に黒</translation>
    </message>
    <message>
        <source>Black on White</source>
        <translation>白の背景に黒</translation>
    </message>
    <message>
        <source>Cyan on Blue</source>
        <translation>青の背景にシアン</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <translation>緑がかった色</translation>
    </message>
    <message>
        <source>Green on Black</source>
        <translation>黒の背景に緑</translation>
    </message>
    <message>
        <source>Grey on Black</source>
        <translation>黒の背景に灰色</translation>
    </message>
    <message>
        <source>White on Black</source>
        <translation>黒の背景に白</translation>
    </message>
    <message>
        <source>from TERATERM.INI file</source>
        <translation>TERATERM.INI ファイルから</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Black on Light color</source>
        <translation>淡色の背景に黒</translation>
    </message>
    <message>
        <source>Black on Yellow</source>
        <translation>黄色の背景に黒</translation>
    </message>
    <message>
        <source>Black on White</source>
        <translation>白の背景に黒</translation>
    </message>
    <message>
        <source>Cyan on Blue</source>
        <translation>青の背景にシアン</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <translation>緑がかった色</translation>
    </message>
    <message>
        <source>Green on Black</source>
        <translation>黒の背景に緑</translation>
    </message>
    <message>
        <source>Grey on Black</source>
        <translation>黒の背景に灰色</translation>
    </message>
    <message>
        <source>White on Black</source>
        <translation>黒の背景に白</translation>
    </message>
    <message>
        <source>from TERATERM.INI file</source>
        <translation>TERATERM.INI ファイルから</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>CommandStates</name>
    <message>
        <source>Ln. %1, Col. %2</source>
        <translation>%1 行、%2 列</translation>
    </message>
    <message>
        <source>Hide special characters</source>
        <translation>特殊文字を隠す</translation>
    </message>
    <message>
        <source>Show special characters</source>
        <translation>特殊文字を表示</translation>
    </message>
    <message>
        <source>Turn wordwrap off</source>
        <translation>折り返しをオフにする</translation>
    </message>
    <message>
        <source>Turn wordwrap on</source>
        <translation>折り返しをオンにする</translation>
    </message>
</context>
<context>
    <name>ConfiguratorActions</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>New (Ctrl+N)</source>
        <translation>新規作成 (Ctrl+N)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Open (Ctrl+O)</source>
        <translation>開く (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Import connection ...</source>
        <translation>接続のインポート...</translation>
    </message>
    <message>
        <source>Export connection ...</source>
        <translation>接続のエクスポート...</translation>
    </message>
    <message>
        <source>Import from other programs</source>
        <translation>他のプログラムからインポート</translation>
    </message>
    <message>
        <source>OpenSSH configuration ...</source>
        <translation>OpenSSH の設定...</translation>
    </message>
    <message>
        <source>PuTTY or KiTTY sessions ...</source>
        <translation>PuTTY または KiTTY のセッション...</translation>
    </message>
    <message>
        <source>mRemoteNG connections ...</source>
        <translation>mRemoteNG の接続...</translation>
    </message>
    <message>
        <source>CSV file ...</source>
        <translation>CSV ファイル...</translation>
    </message>
    <message>
        <source>Export to other programs</source>
        <translation>他のプログラムへエクスポート</translation>
    </message>
    <message>
        <source>Import macro Template</source>
        <translation>マクロ テンプレートのインポート</translation>
    </message>
    <message>
        <source>Import macro ...</source>
        <translation>マクロのインポート...</translation>
    </message>
    <message>
        <source>Export macro ...</source>
        <translation>マクロのエクスポート...</translation>
    </message>
    <message>
        <source>Tera Term configuration</source>
        <translation>Tera Term の設定</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation>情報...</translation>
    </message>
    <message>
        <source>Printer setup ...</source>
        <translation>プリンターの設定...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>切り取り (Ctrl+X)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Copy node path</source>
        <translation>ノードのパスをコピー</translation>
    </message>
    <message>
        <source>Settings ...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Connection Tree</source>
        <translation>接続ツリー</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Assembled macro</source>
        <translation>結合されたマクロ</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>File commands</source>
        <translation>ファイル コマンド</translation>
    </message>
    <message>
        <source>Tree commands</source>
        <translation>ツリー コマンド</translation>
    </message>
    <message>
        <source>Editor commands</source>
        <translation>エディター コマンド</translation>
    </message>
    <message>
        <source>Action commands</source>
        <translation>アクション コマンド</translation>
    </message>
    <message>
        <source>Node Address</source>
        <translation>ノードのアドレス</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>Add child</source>
        <translation>子ノードを追加</translation>
    </message>
    <message>
        <source>Add child (Ctrl-I)</source>
        <translation>子ノードを追加 (Ctrl-I)</translation>
    </message>
    <message>
        <source>Add sibling</source>
        <translation>兄弟ノードを追加</translation>
    </message>
    <message>
        <source>Add sibling (Ctrl-Alt-I)</source>
        <translation>兄弟ノードを追加 (Ctrl-Alt-I)</translation>
    </message>
    <message>
        <source>Duplicate selected</source>
        <translation>選択したノードを複製</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>選択したノードを削除</translation>
    </message>
    <message>
        <source>Delete selected (Ctrl+Delete)</source>
        <translation>選択したノードを削除 (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Add separator line</source>
        <translation>区切り線を追加</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move node up (Ctrl+U)</source>
        <translation>ノードを上へ移動 (Ctrl+U)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move node down (Ctrl+D)</source>
        <translation>ノードを下へ移動 (Ctrl+D)</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <source>Select from root</source>
        <translation>ルートから選択</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Apply changes (F12)</source>
        <translation>変更を適用 (F12)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>アクション(&amp;A)</translation>
    </message>
    <message>
        <source>Run to cursor</source>
        <translation>カーソルまで実行</translation>
    </message>
    <message>
        <source>Run to cursor (F8)</source>
        <translation>カーソルまで実行 (F8)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Run (F9)</source>
        <translation>実行 (F9)</translation>
    </message>
    <message>
        <source>Run branch to cursor</source>
        <translation>ブランチをカーソルまで実行</translation>
    </message>
    <message>
        <source>Run branch to cursor (Ctrl-F8)</source>
        <translation>ブランチをカーソルまで実行 (Ctrl-F8)</translation>
    </message>
    <message>
        <source>Run branch</source>
        <translation>ブランチを実行</translation>
    </message>
    <message>
        <source>Run branch (Ctrl-F9)</source>
        <translation>ブランチを実行 (Ctrl-F9)</translation>
    </message>
    <message>
        <source>Run all selected</source>
        <translation>選択したノードをすべて実行</translation>
    </message>
    <message>
        <source>Run all selected (F11)</source>
        <translation>選択したノードをすべて実行 (F11)</translation>
    </message>
    <message>
        <source>Show popup</source>
        <translation>ポップアップを表示</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Vantor Help</source>
        <translation>Vantor ヘルプ</translation>
    </message>
    <message>
        <source>Tera Term Macro Help</source>
        <translation>Tera Term マクロ ヘルプ</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>サポート フォーラム</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>About Vantor</source>
        <translation>Vantor のバージョン情報</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Turn wordwrap on</source>
        <translation>折り返しをオンにする</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>特殊文字</translation>
    </message>
    <message>
        <source>Show special characters</source>
        <translation>特殊文字を表示</translation>
    </message>
    <message>
        <source>Rename selected</source>
        <translation>選択したノードの名前を変更</translation>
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
        <translation>%2に %1</translation>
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
    <name>DialogText</name>
    <message>
        <source>A Vantor file cannot store these characters: %1<byte value="xd"/>Replace them and try again.</source>
        <translation>Vantor ファイルには次の文字を保存できません: %1<byte value="xd"/>これらの文字を置き換えてから、もう一度お試しください。</translation>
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
        <translation>Vantor のアップグレードのお知らせ</translation>
    </message>
    <message>
        <source>You are using OLD version of Vantor that has reached the End of Development and Support.<byte value="xd"/>
Please consider upgrading to the latest version.</source>
        <translation>お使いの Vantor は、開発とサポートが終了した古いバージョンです。<byte value="xd"/>
最新バージョンへのアップグレードをご検討ください。</translation>
    </message>
    <message>
        <source> Tell me about new Vantor Editions and how to get them </source>
        <translation> Vantor の新しいエディションと入手方法を表示する </translation>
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
    <name>FileDialogs</name>
    <message>
        <source>Vantor file (*.VXF)</source>
        <translation>Vantor ファイル (*.VXF)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Tera Term Macro files (*.TTL *.ttl)</source>
        <translation>Tera Term マクロ ファイル (*.TTL *.ttl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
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
    <name>Help</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>ヘルプ ファイル「%1」が見つかりません。</translation>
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
    <name>MacroPrinter</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ファイルへ印刷 (PDF)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Macro: %1</source>
        <translation>マクロ: %1</translation>
    </message>
</context>
<context>
    <name>MacroSearch</name>
    <message>
        <source>Replace this occurence of &quot;%1&quot;?</source>
        <translation>この「%1」を置換しますか?</translation>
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
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes to &amp;all</source>
        <translation>すべてに「はい」(&amp;A)</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>検索文字列が見つかりません</translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation>置換の確認</translation>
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
    <name>NodePages</name>
    <message>
        <source>Do you want to apply the changes made to  &apos;%1&apos; ?</source>
        <translation>「%1」に加えた変更を適用しますか?</translation>
    </message>
</context>
<context>
    <name>NodeRunner</name>
    <message>
        <source>The login &quot;%1&quot; holds characters a Tera Term macro cannot carry; change them in the login store.</source>
        <translation>ログイン「%1」には、Tera Term マクロで扱えない文字が含まれています。ログイン ストアで変更してください。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot read Tera Term&apos;s configuration file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Tera Term の設定ファイル「%1」を読み込めません。<byte value="xd"/>%2</translation>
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
メニュー (「設定 ...」) から起動されます。「-open」の後に何を指定しても、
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
    <name>ProxyCrypto</name>
    <message>
        <source>The key file %1 could be read by other users; it is now readable by you alone (chmod 600). Change the proxy password if others may have read it.</source>
        <translation>キー ファイル%1は他のユーザーが読める状態でした。あなただけが読めるように変更しました (chmod 600)。他のユーザーに読まれた可能性がある場合は、プロキシのパスワードを変更してください。</translation>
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
    <name>RunActions</name>
    <message>
        <source>You can not run more than %1 macros at the same time.</source>
        <translation>同時に実行できるマクロは %1 個までです。</translation>
    </message>
    <message>
        <source>Export macro to file</source>
        <translation>マクロをファイルへエクスポート</translation>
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
    <name>SettingsLists</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>0 sec</source>
        <translation>0 秒</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>15 sec</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 秒</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>45 sec</source>
        <translation>45 秒</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>1.5 min</source>
        <translation>1.5 分</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 分</translation>
    </message>
    <message>
        <source>2.5 min</source>
        <translation>2.5 分</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3 分</translation>
    </message>
    <message>
        <source>4 min</source>
        <translation>4 分</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>No Proxy (direct Internet connection)</source>
        <translation>プロキシなし (インターネットに直接接続)</translation>
    </message>
    <message>
        <source>Default Proxy (use web browser settings) </source>
        <translation>既定のプロキシ (Web ブラウザーの設定を使用) </translation>
    </message>
    <message>
        <source>Named Proxy (use values provided below)</source>
        <translation>指定したプロキシ (下の値を使用)</translation>
    </message>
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
    <message>
        <source>Reserved word</source>
        <translation>予約語</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>WhiteSpace</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>System variable</source>
        <translation>システム変数</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>演算子</translation>
    </message>
    <message>
        <source>Vantor key word</source>
        <translation>Vantor キーワード</translation>
    </message>
    <message>
        <source>Selected color foreground</source>
        <translation>選択範囲の文字色</translation>
    </message>
    <message>
        <source>Selected color background</source>
        <translation>選択範囲の背景色</translation>
    </message>
    <message>
        <source>Active line color</source>
        <translation>カーソル行の色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>欧文</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Hangeul</source>
        <translation>ハングル</translation>
    </message>
    <message>
        <source>Chinese_GB2312</source>
        <translation>中国語 (GB2312)</translation>
    </message>
    <message>
        <source>Chinese_BIG5</source>
        <translation>中国語 (BIG5)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>中欧</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>キリル</translation>
    </message>
    <message>
        <source>Macintosh</source>
        <translation>Macintosh</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>バルト</translation>
    </message>
    <message>
        <source>Unknown charset %1</source>
        <translation>不明な文字セット %1</translation>
    </message>
    <message>
        <source>Port number &apos;%1&apos; is invalid.<byte value="xd"/><byte value="xd"/>Enter the number within the range 1-65535</source>
        <translation>ポート番号「%1」は無効です。<byte value="xd"/><byte value="xd"/>1～65535 の範囲の数値を入力してください。</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source> %1 nodes selected</source>
        <translation> %1 個のノードを選択</translation>
    </message>
    <message>
        <source> Node last updated on %1</source>
        <translation> ノードの最終更新日時: %1</translation>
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
    <name>SystemTrayWait</name>
    <message>
        <source>Vantor lives in the system tray (notification area), but this desktop shows none.<byte value="xd"/><byte value="xd"/>Add a system tray to the panel (a tray applet, or an extension that shows tray icons), then start Vantor again.</source>
        <translation>Vantor はシステム トレイ (通知領域) で動作しますが、このデスクトップにはシステム トレイがありません。<byte value="xd"/><byte value="xd"/>パネルにシステム トレイ (トレイ アプレット、またはトレイ アイコンを表示する拡張機能) を追加してから、Vantor をもう一度起動してください。</translation>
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
        <translation>設定ウィンドウの「更新」ページにある ttermpro.exe のパスが無効です。</translation>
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
        <translation>設定ユーティリティの「設定」ウィンドウの「更新」ページで Tera Term のパスが設定されていません。</translation>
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
        <translation>続けるには [OK] を押してください。</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>the tray menu (no tree file is loaded)</source>
        <translation>トレイ メニュー (ツリー ファイルが読み込まれていません)</translation>
    </message>
    <message>
        <source>Welcome to Vantor !<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Vantor へようこそ!<byte value="xd"/><byte value="xd"/>このアイコンを右クリックすると、Vantor のポップアップ メニューが開きます。</translation>
    </message>
    <message>
        <source>Vantor is already running.<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Vantor は既に実行中です。<byte value="xd"/><byte value="xd"/>このアイコンを右クリックすると、Vantor のポップアップ メニューが開きます。</translation>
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
        <source>Click here for more details.</source>
        <translation>詳細を表示するには、ここをクリックしてください。</translation>
    </message>
    <message>
        <source>. <byte value="xd"/><byte value="xd"/>Please check Vantor proxy setting or try again later.</source>
        <translation><byte value="xd"/><byte value="xd"/>Vantor のプロキシ設定を確認するか、後でもう一度お試しください。</translation>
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
    <name>VersionDetailsWindow</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>お使いの Vantor は、開発とサポートが終了した古いバージョンです。</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Vantor の最新エディションについては、ここをクリックしてください</translation>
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
    <name>vantor::AboutWindow</name>
    <message>
        <source>Vantor - organise, edit and launch Tera Term macros
Copyright (C) the Vantor developers

Vantor is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).

Vantor is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

You should have received a copy of the GNU General Public License along with Vantor. If not, see &lt;https://www.gnu.org/licenses/&gt;.

What this means for you, in short:

1. You may run the programs of the suite for any purpose, at home, at work and on as many computers as you like, free of charge.

2. You may study how the suite works and change it. Its source code is available to everyone who receives the programs.

3. You may give copies to others, changed or unchanged, free of charge or for a fee, provided that you pass on the same freedoms: the recipients get the source code and the same licence.

4. The suite starts Tera Term, a separate program with its own licence. The macros, tree files and settings you create with Vantor are your own work; the licence of the suite does not extend to them.

5. The suite comes with no warranty. Keep copies of your tree files: they hold the macros of your connections, and a backup costs less than rebuilding them.
</source>
        <translation>Vantor - Tera Term マクロを整理、編集、起動するためのソフトウェア
Copyright (C) the Vantor developers

Vantor はフリーソフトウェアです。フリーソフトウェア財団が公表した GNU 一般公衆利用許諾書のバージョン 3、または (あなたの選択により) それ以降のバージョンが定める条件の下で、再頒布または改変できます (GPL-3.0-or-later)。

Vantor は有用であることを願って頒布されますが、「全くの無保証」です。商品性や特定の目的への適合性についての暗黙の保証もありません。詳しくは GNU 一般公衆利用許諾書をご覧ください。

Vantor と共に GNU 一般公衆利用許諾書の写しを受け取っているはずです。受け取っていない場合は &lt;https://www.gnu.org/licenses/&gt; をご覧ください。

要点をまとめると次のとおりです。

1. このスイートのプログラムは、自宅でも職場でも、何台のコンピューターでも、どのような目的にも無料で実行できます。

2. このスイートの仕組みを調べ、変更できます。ソース コードは、プログラムを受け取ったすべての人が入手できます。

3. 変更したものもしないものも、無料でも有料でも、他の人に写しを渡せます。ただし、同じ自由を引き継ぐことが条件です。受け取った人はソース コードと同じライセンスを受け取ります。

4. このスイートは、独自のライセンスを持つ別のプログラムである Tera Term を起動します。Vantor で作成したマクロ、ツリー ファイル、設定はあなた自身の著作物であり、このスイートのライセンスはそれらには及びません。

5. このスイートは無保証です。ツリー ファイルの写しを保管してください。ツリー ファイルには接続のマクロが入っており、作り直すよりバックアップを取るほうがはるかに簡単です。
</translation>
    </message>
    <message>
        <source>Development history (most recent first)

Version 2.0
- Printing of macros with file and node headers, optionally with the macros of the parent nodes; a print preview with page buttons and zoom.
- Search and replace in the macro editor, with history, options and a confirmation beside each occurrence.
- Information about the open tree file: sizes, counts of macros, snippets, orphans, schedules, separators and popups.
- HTML help pages for every window of the suite.

Preview releases
- The configuration utility: connection tree with multi-selection, drag and drop, undo, import and export of connections and macros, macro templates, backup and restore of Tera Term&apos;s configuration, the settings window.
- The macro editor: TTL syntax colouring, completion, keyword help and the value of Vantor key words on Ctrl+click.
- The tray launcher: a menu that mirrors the tree, scheduled runs, a global hotkey, the hint window with computer name, addresses and uptime, IP lease commands and update checks.
- The connection wizard for Telnet, SSH and serial connections.
- The adapter details and version details windows.

First steps
- The tree file format with inherited macros, orphans, snippets, popups, colours and schedules, and macro assembly with variables.
</source>
        <translation>開発の履歴 (新しい順)

バージョン 2.0
- ファイルとノードの見出し付きのマクロの印刷。親ノードのマクロも含めて印刷できます。ページ ボタンとズーム付きの印刷プレビュー。
- マクロ エディターでの検索と置換。履歴、オプション、見つかった箇所ごとの確認付き。
- 開いているツリー ファイルの情報: サイズ、マクロ・スニペット・孤立ノード・スケジュール・区切り線・ポップアップの数。
- スイートのすべてのウィンドウの HTML ヘルプ ページ。

プレビュー リリース
- 設定ユーティリティ: 複数選択、ドラッグ アンド ドロップ、元に戻す、接続とマクロのインポートとエクスポートに対応した接続ツリー、マクロ テンプレート、Tera Term の設定のバックアップと復元、設定ウィンドウ。
- マクロ エディター: TTL の構文の色分け、入力補完、キーワードのヘルプ、Ctrl+クリックによる Vantor キーワードの値の表示。
- トレイ ランチャー: ツリーを映したメニュー、スケジュール実行、グローバル ホットキー、コンピューター名・アドレス・稼働時間を表示するヒント ウィンドウ、IP リースのコマンド、更新の確認。
- Telnet、SSH、シリアル接続のための接続ウィザード。
- アダプターの詳細とバージョン情報のウィンドウ。

最初の一歩
- 継承されるマクロ、孤立ノード、スニペット、ポップアップ、色、スケジュールを持つツリー ファイル形式と、変数を使ったマクロの結合。
</translation>
    </message>
    <message>
        <source>Vantor is built with Qt, QScintilla and OpenSSL. Thanks to the authors of Tera Term and of its macro language, and to everyone who reported problems and suggested improvements.</source>
        <translation>Vantor は Qt、QScintilla、OpenSSL を使用して作られています。Tera Term とそのマクロ言語の作者の皆さん、そして問題を報告し改善を提案してくださったすべての方々に感謝します。</translation>
    </message>
    <message>
        <source>About Vantor</source>
        <translation>Vantor のバージョン情報</translation>
    </message>
    <message>
        <source>Vantor web page:</source>
        <translation>Vantor の Web ページ:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>サポート フォーラム:</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>利用条件:</translation>
    </message>
    <message>
        <source>Freeware License Agreement</source>
        <translation>フリーウェア使用許諾契約</translation>
    </message>
    <message>
        <source>The help pages are part of the suite (GPL-3.0-or-later). The pictures are the icons of the desktop theme in use.</source>
        <translation>ヘルプ ページはこのスイートの一部です (GPL-3.0-or-later)。画像には使用中のデスクトップ テーマのアイコンを使用しています。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>フリーウェア ライセンス</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vantor::AdapterDetailsWindow</name>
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
</context>
<context>
    <name>vantor::AssembledMacroView</name>
    <message>
        <source>The assembled macro would be larger than 16 MB; it cannot run.</source>
        <translation>結合されたマクロが 16 MB を超えるため、実行できません。</translation>
    </message>
</context>
<context>
    <name>vantor::CaptionedMessageDialog</name>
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
    <name>vantor::ColorsPage</name>
    <message>
        <source>Color schema</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Current background for Normal, Bold, Blink &amp;&amp; URL</source>
        <translation>現在の背景を標準・太字・点滅・URL に適用</translation>
    </message>
    <message>
        <source>Reverse colors</source>
        <translation>色を反転</translation>
    </message>
    <message>
        <source>Set parent&apos;s colors</source>
        <translation>親ノードの色を設定</translation>
    </message>
</context>
<context>
    <name>vantor::ConfigUtilityPage</name>
    <message>
        <source>Auto select last macro executed from Popup menu</source>
        <translation>ポップアップ メニューから最後に実行したマクロを自動的に選択する</translation>
    </message>
    <message>
        <source>Save changes on Close without prompting</source>
        <translation>閉じるときに確認せずに変更を保存する</translation>
    </message>
    <message>
        <source>Show full path in the most recently used files menus</source>
        <translation>最近使ったファイルのメニューにフル パスを表示する</translation>
    </message>
    <message>
        <source>Switch to Macro editor tab when node selection changes</source>
        <translation>ノードの選択が変わったらマクロ エディターのタブに切り替える</translation>
    </message>
    <message>
        <source>Include parent node Macros when printing</source>
        <translation>印刷時に親ノードのマクロを含める</translation>
    </message>
    <message>
        <source> &apos;Run all selected&apos; options </source>
        <translation> 「選択したノードをすべて実行」のオプション </translation>
    </message>
    <message>
        <source>Don&apos;t tile</source>
        <translation>並べて表示しない</translation>
    </message>
    <message>
        <source>Smart tile</source>
        <translation>スマートに並べて表示</translation>
    </message>
    <message>
        <source>Don&apos;t prompt on disconnect</source>
        <translation>切断時に確認しない</translation>
    </message>
    <message>
        <source>Time delay</source>
        <translation>待ち時間</translation>
    </message>
</context>
<context>
    <name>vantor::ConfigurationShell</name>
    <message>
        <source>Vantor Configuration - [%1]</source>
        <translation>Vantor 設定 - [%1]</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program since it was opened here.<byte value="xd"/>Reload it and lose the changes made here, or save over the other program&apos;s changes?</source>
        <translation>ファイル「%1」は、ここで開いた後に別のプログラムによって変更されました。<byte value="xd"/>再読み込みしてここでの変更を破棄しますか? それとも別のプログラムの変更を上書きして保存しますか?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save over it</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program.<byte value="xd"/>Do you want to reload it?</source>
        <translation>ファイル「%1」は別のプログラムによって変更されました。<byte value="xd"/>再読み込みしますか?</translation>
    </message>
    <message>
        <source>Open Vantor file</source>
        <translation>Vantor ファイルを開く</translation>
    </message>
    <message>
        <source>Save Vantor file as</source>
        <translation>名前を付けて Vantor ファイルを保存</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
</context>
<context>
    <name>vantor::ConfiguratorCommands</name>
    <message>
        <source>Information for %1 ...</source>
        <translation>%1 の情報...</translation>
    </message>
</context>
<context>
    <name>vantor::DocumentCommands</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>vantor::EditContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>vantor::FindWindow</name>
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
        <translation>%2 のログインで %1 に接続</translation>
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
    <name>vantor::GeneralPage</name>
    <message>
        <source>Associate extention VXF with %1</source>
        <translation>拡張子 VXF を %1 に関連付ける</translation>
    </message>
    <message>
        <source>Hide node icons</source>
        <translation>ノードのアイコンを隠す</translation>
    </message>
    <message>
        <source> Font settings </source>
        <translation> フォントの設定 </translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation>フォントを元に戻す</translation>
    </message>
    <message>
        <source>NOTE: This font is used in Vantor Popup menu, Configuration utility menus and in Connection tree</source>
        <translation>注意: このフォントは Vantor のポップアップ メニュー、設定ユーティリティのメニュー、接続ツリーで使われます。</translation>
    </message>
</context>
<context>
    <name>vantor::HighlighterPage</name>
    <message>
        <source> Syntax Highlighter color settings </source>
        <translation> 構文の強調表示の色の設定 </translation>
    </message>
    <message>
        <source> Text attribute </source>
        <translation> 文字の属性 </translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>太字(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Change Color...</source>
        <translation>色の変更(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>既定値に戻す(&amp;R)</translation>
    </message>
    <message>
        <source> Elements </source>
        <translation> 要素 </translation>
    </message>
    <message>
        <source>Highlighting is disabled from Macro Editor properties</source>
        <translation>強調表示はマクロ エディターのプロパティで無効になっています</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all colors and styles to their default values?</source>
        <translation>すべての色とスタイルを既定値に戻しますか?</translation>
    </message>
</context>
<context>
    <name>vantor::ImportExportCommands</name>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>Import connections from an OpenSSH configuration</source>
        <translation>OpenSSH の設定から接続をインポート</translation>
    </message>
    <message>
        <source>Import PuTTY or KiTTY sessions from folder</source>
        <translation>フォルダーから PuTTY または KiTTY のセッションをインポート</translation>
    </message>
    <message>
        <source>Import connections from an mRemoteNG file</source>
        <translation>mRemoteNG ファイルから接続をインポート</translation>
    </message>
    <message>
        <source>Import connections from a CSV file</source>
        <translation>CSV ファイルから接続をインポート</translation>
    </message>
    <message>
        <source>1 imported item was renamed to avoid duplicate names among siblings.</source>
        <translation>兄弟ノードとの名前の重複を避けるため、インポートした 1 個の項目の名前を変更しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n imported items were renamed to avoid duplicate names among siblings.</source>
        <translation>
            <numerusform>兄弟ノードとの名前の重複を避けるため、インポートした %n 個の項目の名前を変更しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Import connections from file</source>
        <translation>ファイルから接続をインポート</translation>
    </message>
    <message>
        <source>Export selected connections to file</source>
        <translation>選択した接続をファイルへエクスポート</translation>
    </message>
    <message>
        <source>Import macro from file</source>
        <translation>ファイルからマクロをインポート</translation>
    </message>
    <message>
        <source>mRemoteNG connections (*.xml)</source>
        <translation>mRemoteNG の接続 (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Add them to the tree?</source>
        <translation><byte value="xd"/><byte value="xd"/>ツリーに追加しますか?</translation>
    </message>
    <message>
        <source>Export connections as CSV</source>
        <translation>接続を CSV としてエクスポート</translation>
    </message>
    <message>
        <source>Export connections as an OpenSSH configuration</source>
        <translation>接続を OpenSSH の設定としてエクスポート</translation>
    </message>
    <message>
        <source>Cannot import the file. Unsupported file format.</source>
        <translation>ファイルをインポートできません。サポートされていないファイル形式です。</translation>
    </message>
</context>
<context>
    <name>vantor::InfoWindow</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>ファイルの場所:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイル サイズ:</translation>
    </message>
    <message>
        <source>File Last Updated:</source>
        <translation>ファイルの最終更新日時:</translation>
    </message>
    <message>
        <source>Number of Tree Nodes:</source>
        <translation>ツリーのノード数:</translation>
    </message>
    <message>
        <source>Number of Macro Scripts:</source>
        <translation>マクロ スクリプトの数:</translation>
    </message>
    <message>
        <source>Average Macro Length:</source>
        <translation>マクロの平均の長さ:</translation>
    </message>
    <message>
        <source>The Longest Macro Lengh:</source>
        <translation>最長のマクロの長さ:</translation>
    </message>
    <message>
        <source>The Shortest Macro Length:</source>
        <translation>最短のマクロの長さ:</translation>
    </message>
    <message>
        <source>Number of Scheduled Macros:</source>
        <translation>スケジュールされたマクロの数:</translation>
    </message>
    <message>
        <source>Number of Snippets:</source>
        <translation>スニペットの数:</translation>
    </message>
    <message>
        <source>Number of Orphans:</source>
        <translation>孤立ノードの数:</translation>
    </message>
    <message>
        <source>Number of Separator Lines:</source>
        <translation>区切り線の数:</translation>
    </message>
    <message>
        <source>Number of Popup Messages:</source>
        <translation>ポップアップテキストの数:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source> File Info </source>
        <translation> ファイル情報 </translation>
    </message>
    <message>
        <source> Tree Info </source>
        <translation> ツリー情報 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vantor::LoginsPage</name>
    <message>
        <source>Logins are kept in the desktop&apos;s login store. Macros name them by the markers $user:NAME$ and $password:NAME$, which a run replaces. Changes here take effect at once.</source>
        <translation>ログインはデスクトップのログイン ストアに保存されます。マクロでは $user:NAME$ と $password:NAME$ のマーカーでログインを指定し、実行時に置き換えられます。ここでの変更はすぐに反映されます。</translation>
    </message>
    <message>
        <source>This program has no login store.</source>
        <translation>このプログラムにはログイン ストアがありません。</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>SSH &amp;key file:</source>
        <translation>SSH 鍵ファイル(&amp;K):</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>新規作成(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>(stored; leave empty to keep it)</source>
        <translation>(保存済み。空のままにすると変更しません)</translation>
    </message>
    <message>
        <source>Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -.</source>
        <translation>ログイン名が無効です。1～64 文字の英字、数字、空白と、. _ @ - の各文字を使用してください。</translation>
    </message>
    <message>
        <source>The login store already holds a login named &quot;%1&quot;. Replace it?</source>
        <translation>ログイン ストアには「%1」という名前のログインが既にあります。置き換えますか？</translation>
    </message>
    <message numerus="yes">
        <source>The macros of %n node(s) of the open tree name the login &quot;%1&quot;. They keep that name and cannot log in until you change them. Rename the login anyway?</source>
        <translation>
            <numerusform>開いているツリーの %n 個のノードのマクロがログイン「%1」を指定しています。これらのノードは古い名前のままになり、変更するまでログインできません。それでも名前を変更しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The login &quot;%1&quot; is used by %n node(s) of the open tree. Delete it anyway?</source>
        <translation>
            <numerusform>ログイン「%1」は、開いているツリーの %n 個のノードで使用されています。それでも削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the login &quot;%1&quot;?</source>
        <translation>ログイン「%1」を削除しますか？</translation>
    </message>
</context>
<context>
    <name>vantor::MacroEditorPage</name>
    <message>
        <source> Macro editor properties </source>
        <translation> マクロ エディターのプロパティ </translation>
    </message>
    <message>
        <source>Disable color support </source>
        <translation>色のサポートを無効にする </translation>
    </message>
    <message>
        <source>Same background for Nomal, Bold, Blink and URL</source>
        <translation>標準・太字・点滅・URL の背景を同じにする</translation>
    </message>
    <message>
        <source>Syntax highlighting</source>
        <translation>構文の強調表示</translation>
    </message>
    <message>
        <source>Connection colors</source>
        <translation>接続の色</translation>
    </message>
    <message>
        <source>Show line numbers in Macro editor</source>
        <translation>マクロ エディターに行番号を表示する</translation>
    </message>
    <message>
        <source>Enable TABs</source>
        <translation>タブを有効にする</translation>
    </message>
    <message>
        <source>Replace with spaces</source>
        <translation>空白に置き換える</translation>
    </message>
    <message>
        <source>Smart TABs</source>
        <translation>スマート タブ</translation>
    </message>
    <message>
        <source>TAB width</source>
        <translation>タブの幅</translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation>フォントを元に戻す</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>文字セット</translation>
    </message>
    <message>
        <source>NOTE: This font is also used in Popup message editor</source>
        <translation>注意: このフォントはポップアップテキストのエディターでも使われます。</translation>
    </message>
    <message>
        <source>Use this font in Tera Term </source>
        <translation>このフォントを Tera Term で使用する </translation>
    </message>
</context>
<context>
    <name>vantor::MainWindow</name>
    <message>
        <source>Vantor configuration</source>
        <translation>Vantor の設定</translation>
    </message>
    <message>
        <source>File Commands</source>
        <translation>ファイル コマンド</translation>
    </message>
    <message>
        <source>Tree Commands</source>
        <translation>ツリー コマンド</translation>
    </message>
    <message>
        <source>Editor Commands</source>
        <translation>エディター コマンド</translation>
    </message>
    <message>
        <source>Action Commands</source>
        <translation>アクション コマンド</translation>
    </message>
    <message>
        <source>WARNING: You are using old version of Vantor that has reached the end of development and support.</source>
        <translation>警告: お使いの Vantor は、開発とサポートが終了した古いバージョンです。</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Vantor の最新エディションについては、ここをクリックしてください</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>上書</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>SCROLL</source>
        <translation>SCROLL</translation>
    </message>
</context>
<context>
    <name>vantor::NodeEditorPanel</name>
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
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Node not selected</source>
        <translation>ノードが選択されていません</translation>
    </message>
    <message>
        <source>Root node has no data</source>
        <translation>ルート ノードにはデータがありません</translation>
    </message>
    <message>
        <source>Separator line has no data</source>
        <translation>区切り線にはデータがありません</translation>
    </message>
    <message>
        <source>Multiple nodes selected</source>
        <translation>複数のノードが選択されています</translation>
    </message>
    <message>
        <source>Color support is disabled</source>
        <translation>色のサポートは無効になっています</translation>
    </message>
    <message>
        <source>Popups are disabled</source>
        <translation>ポップアップは無効になっています</translation>
    </message>
</context>
<context>
    <name>vantor::PathPage</name>
    <message>
        <source> Macro templates file </source>
        <translation> マクロ テンプレート ファイル </translation>
    </message>
    <message>
        <source>Full path and name of macro templates file</source>
        <translation>マクロ テンプレート ファイルのフル パスと名前</translation>
    </message>
    <message>
        <source>Locate and select Macro Template files</source>
        <translation>マクロ テンプレート ファイルを選択</translation>
    </message>
    <message>
        <source>Macro Template files (*.tpl)</source>
        <translation>マクロ テンプレート ファイル (*.tpl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source> Tera Term installation Path  </source>
        <translation> Tera Term のインストール先  </translation>
    </message>
    <message>
        <source>Full path to ttermpro.exe</source>
        <translation>ttermpro.exe のフル パス</translation>
    </message>
    <message>
        <source>Locate and select ttermpro.exe file</source>
        <translation>ttermpro.exe ファイルを選択</translation>
    </message>
    <message>
        <source>Tera Term executable (ttermpro.exe)</source>
        <translation>Tera Term の実行ファイル (ttermpro.exe)</translation>
    </message>
    <message>
        <source>Executable files (*.exe)</source>
        <translation>実行ファイル (*.exe)</translation>
    </message>
    <message>
        <source> Penwright installation Path  </source>
        <translation> Penwright のインストール先  </translation>
    </message>
    <message>
        <source>Full path to Penwright.exe</source>
        <translation>Penwright.exe のフル パス</translation>
    </message>
    <message>
        <source>Locate and select Penwright.exe file</source>
        <translation>Penwright.exe ファイルを選択</translation>
    </message>
    <message>
        <source>Penwright executable (Penwright.exe)</source>
        <translation>Penwright の実行ファイル (Penwright.exe)</translation>
    </message>
    <message>
        <source>Penwright is not installed on this PC</source>
        <translation>Penwright はこの PC にインストールされていない</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(無効)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Cannot load templates. Template file not found.</source>
        <translation>テンプレートを読み込めません。テンプレート ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Updates page of Settings window contains invalid path to ttermpro.exe.<byte value="xd"/><byte value="xd"/>Enter the correct path for Macro execution functions to work and to have access to TeraTerm Help from Vantor.</source>
        <translation>設定ウィンドウの「更新」ページにある ttermpro.exe のパスが無効です。<byte value="xd"/><byte value="xd"/>マクロを実行し、Vantor から Tera Term のヘルプを開けるように、正しいパスを入力してください。</translation>
    </message>
    <message>
        <source>Updates page of Settings window contains invalid path to penwright.exe.<byte value="xd"/><byte value="xd"/>Correct the path to be notified about the new releases on Penwright, or select the option &quot;Penwright is not installed on this PC&quot; to switch off this warning.</source>
        <translation>設定ウィンドウの「更新」ページにある penwright.exe のパスが無効です。<byte value="xd"/><byte value="xd"/>Penwright の新しいリリースの通知を受け取るにはパスを修正してください。この警告を止めるには「Penwright はこの PC にインストールされていない」を選択してください。</translation>
    </message>
</context>
<context>
    <name>vantor::PrintCommands</name>
    <message>
        <source>Print Macro</source>
        <translation>マクロの印刷</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>ERROR: Default printer not set. Failed to open Printer setup window.</source>
        <translation>エラー: 既定のプリンターが設定されていません。プリンターの設定ウィンドウを開けませんでした。</translation>
    </message>
    <message>
        <source>No default printer.</source>
        <translation>既定のプリンターがありません。</translation>
    </message>
</context>
<context>
    <name>vantor::PrintPreviewWindow</name>
    <message>
        <source>Whole Page</source>
        <translation>ページ全体</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>ページ幅</translation>
    </message>
    <message>
        <source> Page %1 of %2</source>
        <translation> %1 / %2 ページ</translation>
    </message>
    <message>
        <source>Vantor Macro Print Preview</source>
        <translation>Vantor マクロの印刷プレビュー</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> 閉じる </translation>
    </message>
    <message>
        <source>Close print preview</source>
        <translation>印刷プレビューを閉じる</translation>
    </message>
    <message>
        <source>Print [%1]</source>
        <translation>印刷 [%1]</translation>
    </message>
    <message>
        <source>No default printer</source>
        <translation>既定のプリンターがありません</translation>
    </message>
</context>
<context>
    <name>vantor::SchedulePage</name>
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
        <source>Verify values</source>
        <translation>値を検証</translation>
    </message>
    <message>
        <source>Enter numeric values separated by commas or asterisk (*) to represent all possible values. No spaces are allowed. <byte value="xd"/>
For week days 1=Monday ... 7=Sunday</source>
        <translation>数値をカンマで区切って入力するか、すべての値を表すアスタリスク (*) を入力してください。空白は使えません。<byte value="xd"/>
曜日は 1=月曜日 ... 7=日曜日 です。</translation>
    </message>
    <message>
        <source>NOTE: To be able running macros according to the schedule make sure Vantor application is executed and appears iconized in Windows system tray.</source>
        <translation>注意: スケジュールどおりにマクロを実行するには、Vantor アプリケーションが起動していて、システム トレイにアイコンとして表示されている必要があります。</translation>
    </message>
    <message>
        <source>Scheduled execution is disabled</source>
        <translation>スケジュール実行は無効になっています</translation>
    </message>
</context>
<context>
    <name>vantor::SearchDialog</name>
    <message>
        <source>Replace text</source>
        <translation>文字列の置換</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>文字列の検索</translation>
    </message>
    <message>
        <source>&amp;Search for</source>
        <translation>検索する文字列(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Replace with</source>
        <translation>置換後の文字列(&amp;R)</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> オプション </translation>
    </message>
    <message>
        <source>C&amp;ase sensitivity</source>
        <translation>大文字と小文字を区別する(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>単語単位で探す(&amp;W)</translation>
    </message>
    <message>
        <source>Search from &amp;caret</source>
        <translation>カーソル位置から検索する(&amp;C)</translation>
    </message>
    <message>
        <source>Selected &amp;text only</source>
        <translation>選択範囲のみ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>正規表現(&amp;R)</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> 方向 </translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>下へ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Backward</source>
        <translation>上へ(&amp;B)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsWindow</name>
    <message>
        <source> Vantor Settings</source>
        <translation> Vantor の設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Configuration Utility</source>
        <translation>設定ユーティリティ</translation>
    </message>
    <message>
        <source>Tray Application</source>
        <translation>トレイ ランチャー</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>マクロ エディター</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>強調表示</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Tera Term</source>
        <translation>Tera Term</translation>
    </message>
    <message>
        <source>Penwright</source>
        <translation>Penwright</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>ユーザー データ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>vantor::StartupSplash</name>
    <message>
        <source>Starting Configuration Utility...</source>
        <translation>設定ユーティリティを起動しています...</translation>
    </message>
</context>
<context>
    <name>vantor::TrayMenu</name>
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
    <name>vantor::TrayPage</name>
    <message>
        <source>Run at log on to Windows</source>
        <translation>ログオン時に起動する</translation>
    </message>
    <message>
        <source>Show menu &apos;IP Addresses&apos;</source>
        <translation>「IP アドレス」メニューを表示する</translation>
    </message>
    <message>
        <source>Show Virtual and Loopback Network Adapters</source>
        <translation>仮想アダプターとループバック アダプターを表示する</translation>
    </message>
    <message>
        <source>Disable all popups </source>
        <translation>すべてのポップアップを無効にする </translation>
    </message>
    <message>
        <source> When 2nd instance starts </source>
        <translation> 2 つ目のインスタンスが起動したとき </translation>
    </message>
    <message>
        <source>Kill running instance and start the new one</source>
        <translation>実行中のインスタンスを終了して新しいインスタンスを起動する</translation>
    </message>
    <message>
        <source>Switch to already running instance</source>
        <translation>実行中のインスタンスに切り替える</translation>
    </message>
    <message>
        <source>Startup delay </source>
        <translation>起動の遅延 </translation>
    </message>
    <message>
        <source>Tray icon double click action</source>
        <translation>トレイ アイコンをダブルクリックしたときの動作</translation>
    </message>
    <message>
        <source> Hot Key for Popup Menu </source>
        <translation> ポップアップ メニューのホットキー </translation>
    </message>
</context>
<context>
    <name>vantor::TreeEditor</name>
    <message>
        <source>Connection nodes have to be exported together with their parent nodes.<byte value="xd"/>Press Ok to automatically expand your selection.</source>
        <translation>接続ノードは親ノードと一緒にエクスポートする必要があります。<byte value="xd"/>[OK] を押すと選択範囲が自動的に広がります。</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>接続のインポート</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; cannot be replaced with separator line when it has at least one child.</source>
        <translation>接続「%1」には子ノードがあるため、区切り線に置き換えられません。</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; will be converted into separator line. All associated data will be deleted.<byte value="xd"/><byte value="xd"/>Do you want to continue?</source>
        <translation>接続「%1」を区切り線に変換します。関連付けられたデータはすべて削除されます。<byte value="xd"/><byte value="xd"/>続行しますか?</translation>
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
        <source>Do you want to discard all data assosiated with &apos;%1&apos; ?</source>
        <translation>「%1」に関連付けられたデータをすべて破棄しますか?</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; with all descendants and associated data will be deleted.<byte value="xd"/>Do you want to continue?</source>
        <translation>接続「%1」を、すべての子孫ノードと関連付けられたデータと共に削除します。<byte value="xd"/>続行しますか?</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; with associated data will be deleted.<byte value="xd"/>Do you want to continue?</source>
        <translation>接続「%1」を、関連付けられたデータと共に削除します。<byte value="xd"/>続行しますか?</translation>
    </message>
    <message>
        <source>Deleting %1 connections. All descendant connections will be also deleted.<byte value="xd"/>Do you want to continue?</source>
        <translation>%1 個の接続を削除します。子孫の接続もすべて削除されます。<byte value="xd"/>続行しますか?</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>vantor::TtlLexer</name>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>Reserved word</source>
        <translation>予約語</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Vantor key word</source>
        <translation>Vantor キーワード</translation>
    </message>
    <message>
        <source>WhiteSpace</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>演算子</translation>
    </message>
    <message>
        <source>System variable</source>
        <translation>システム変数</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>TeraTerm Macro files (*.ttl)</source>
        <translation>Tera Term マクロ ファイル (*.ttl)</translation>
    </message>
</context>
<context>
    <name>vantor::UpdatesPage</name>
    <message>
        <source>Notify about new releases (Internet connection required) </source>
        <translation>新しいリリースを通知する (インターネット接続が必要) </translation>
    </message>
    <message>
        <source>Yes (recommended)</source>
        <translation>はい (推奨)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source> Proxy Settings </source>
        <translation> プロキシの設定 </translation>
    </message>
    <message>
        <source>Proxy host name</source>
        <translation>プロキシのホスト名</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>プロキシの種類</translation>
    </message>
    <message>
        <source>Test Connection to %1</source>
        <translation>%1 への接続をテスト</translation>
    </message>
    <message>
        <source>The proxy password could not be stored.</source>
        <translation>プロキシのパスワードを保存できませんでした。</translation>
    </message>
    <message>
        <source>Connection to %1 was established SUCCESSFULLY.</source>
        <translation>%1 への接続に成功しました。</translation>
    </message>
    <message>
        <source>Connection to %1 FAILED.</source>
        <translation>%1 への接続に失敗しました。</translation>
    </message>
    <message>
        <source>Keep the proxy password in the login store</source>
        <translation>プロキシのパスワードをログイン ストアに保存する</translation>
    </message>
    <message>
        <source>(in the login store)</source>
        <translation>(ログイン ストアに保存済み)</translation>
    </message>
    <message>
        <source>The proxy password stays where it was.</source>
        <translation>プロキシのパスワードは元の場所に残ります。</translation>
    </message>
</context>
<context>
    <name>vantor::UserDataPage</name>
    <message>
        <source>Name ($name$)</source>
        <translation>名前 ($name$)</translation>
    </message>
    <message>
        <source>E-mail ($email$)</source>
        <translation>メール アドレス ($email$)</translation>
    </message>
    <message>
        <source>Phone ($phone$)</source>
        <translation>電話 ($phone$)</translation>
    </message>
    <message>
        <source>Mobile ($mobile$)</source>
        <translation>携帯電話 ($mobile$)</translation>
    </message>
    <message>
        <source>Pager ($pager$)</source>
        <translation>ポケットベル ($pager$)</translation>
    </message>
    <message>
        <source> User specific key words </source>
        <translation> ユーザー固有のキーワード </translation>
    </message>
    <message>
        <source>Logged user ($User$)</source>
        <translation>ログオン中のユーザー ($User$)</translation>
    </message>
</context>
<context>
    <name>vantor::VersionDetailsWindow</name>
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
        <translation>%1 を Web ブラウザーで開いています...</translation>
    </message>
    <message>
        <source>%1 change log is not available. Please check again later.</source>
        <translation>%1 の変更履歴はありません。後でもう一度確認してください。</translation>
    </message>
    <message>
        <source>Another user is running Tera Term on this computer. It needs to be stopped prior installing new version.</source>
        <translation>このコンピューターで別のユーザーが Tera Term を実行しています。新しいバージョンをインストールする前に終了する必要があります。</translation>
    </message>
    <message>
        <source>Please close all TeraTerm windows then click OK to continue.</source>
        <translation>Tera Term のウィンドウをすべて閉じてから、[OK] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Another user is running Penwright on this computer. It needs to be stopped prior installing new version.</source>
        <translation>このコンピューターで別のユーザーが Penwright を実行しています。新しいバージョンをインストールする前に終了する必要があります。</translation>
    </message>
    <message>
        <source>Please close Penwright then click OK to continue.</source>
        <translation>Penwright を閉じてから、[OK] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Another user is running Vantor on this computer. It needs to be stopped prior installing new version.</source>
        <translation>このコンピューターで別のユーザーが Vantor を実行しています。新しいバージョンをインストールする前に終了する必要があります。</translation>
    </message>
    <message>
        <source>Please close Vantor Configuration Utility then click OK to continue.</source>
        <translation>Vantor の設定ユーティリティを閉じてから、[OK] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Click OK to close Vantor and start installing new version.</source>
        <translation>[OK] をクリックすると Vantor を終了し、新しいバージョンのインストールを開始します。</translation>
    </message>
</context>
<context>
    <name>vantor::WizardWindow</name>
    <message>
        <source>This wizard helps to create simple Tera Term Macro scripts that establish connections to remote servers or other types of devices via Telnet, SSH or Serial port. No knowledge of Tera Term scripting language is required to use this tool.<byte value="xd"/><byte value="xd"/>Upon completion the wizard will save the Macro in new or existing Vantor file (.VXF).<byte value="xd"/><byte value="xd"/>Click Next button to start.</source>
        <translation>このウィザードでは、Telnet、SSH またはシリアルポートでリモート サーバーやその他の機器に接続する簡単な Tera Term マクロ スクリプトを作成できます。Tera Term のスクリプト言語の知識は必要ありません。<byte value="xd"/><byte value="xd"/>完了すると、ウィザードはマクロを新規または既存の Vantor ファイル (.VXF) に保存します。<byte value="xd"/><byte value="xd"/>［次へ］ボタンをクリックして開始してください。</translation>
    </message>
    <message>
        <source>Thank you for using Tera Term Scriptsmith. Vantor and Scriptsmith are free; if they save you time, please consider a donation through the download section of the Vantor web site.<byte value="xd"/><byte value="xd"/>Click Exit button to close the wizard.</source>
        <translation>Tera Term Scriptsmith をご利用いただきありがとうございます。Vantor と Scriptsmith は無料です。お役に立ちましたら、Vantor の Web サイトのダウンロード ページからの寄付をご検討ください。<byte value="xd"/><byte value="xd"/>［終了］ボタンをクリックしてウィザードを閉じてください。</translation>
    </message>
    <message>
        <source>The user name and password go to the login store; the .VXF file holds only the login&apos;s name.</source>
        <translation>ユーザー名とパスワードはログイン ストアに保存され、.VXF ファイルにはログインの名前だけが記録されます。</translation>
    </message>
    <message>
        <source>ATTENTION: The password entered here can be seen unencrypted inside .VXF file. Using this option is not recommended.</source>
        <translation>注意：ここで入力したパスワードは、.VXF ファイルの中で暗号化されずに読み取れます。このオプションの使用はお勧めしません。</translation>
    </message>
    <message>
        <source>Welcome to Tera Term Scriptsmith
for Vantor 2.xx</source>
        <translation>Tera Term Scriptsmith for Vantor 2.xx
へようこそ</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>接続の種類</translation>
    </message>
    <message>
        <source>Remote Host Name</source>
        <translation>リモート ホスト名</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Serial Port Settings</source>
        <translation>シリアルポートの設定</translation>
    </message>
    <message>
        <source>SSH Authentication Type</source>
        <translation>SSH 認証方式</translation>
    </message>
    <message>
        <source>Key File</source>
        <translation>鍵ファイル</translation>
    </message>
    <message>
        <source>User Name Entry Method</source>
        <translation>ユーザー名の入力方法</translation>
    </message>
    <message>
        <source>Hardcoded User Name</source>
        <translation>埋め込むユーザー名</translation>
    </message>
    <message>
        <source>User Name Prompt</source>
        <translation>ユーザー名のプロンプト</translation>
    </message>
    <message>
        <source>Password Entry Method</source>
        <translation>パスワードの入力方法</translation>
    </message>
    <message>
        <source>Password File</source>
        <translation>パスワード ファイル</translation>
    </message>
    <message>
        <source>Hardcoded Password</source>
        <translation>埋め込むパスワード</translation>
    </message>
    <message>
        <source>Password Prompt</source>
        <translation>パスワードのプロンプト</translation>
    </message>
    <message>
        <source>Vantor File Name</source>
        <translation>Vantor ファイル名</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>接続名</translation>
    </message>
    <message>
        <source>Macro has been created</source>
        <translation>マクロを作成しました</translation>
    </message>
    <message>
        <source>Scriptsmith Completed</source>
        <translation>Scriptsmith の完了</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>作成：</translation>
    </message>
    <message>
        <source>the Vantor developers</source>
        <translation>Vantor の開発者</translation>
    </message>
    <message>
        <source>Create another &amp;Macro</source>
        <translation>別のマクロを作成(&amp;M)</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完了(&amp;F)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Select connection type</source>
        <translation>接続の種類を選択してください</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>Enter hostname or IP address of the remote server</source>
        <translation>リモート サーバーのホスト名または IP アドレスを入力してください</translation>
    </message>
    <message>
        <source>Choose Serial port settings</source>
        <translation>シリアルポートの設定を選択してください</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>ボー レート</translation>
    </message>
    <message>
        <source>NOTE: Baud Rate is currently the only setting that can be changed from Tera Term Macro script. Other settings are defined in teraterm.ini file.</source>
        <translation>注：Tera Term のマクロ スクリプトから変更できる設定は、現在ボー レートだけです。その他の設定は teraterm.ini ファイルで指定します。</translation>
    </message>
    <message>
        <source>Select remote system authentication requirements</source>
        <translation>リモート システムの認証方式を選択してください</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>チャレンジ レスポンス</translation>
    </message>
    <message>
        <source>Pageant</source>
        <translation>Pageant</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>公開鍵</translation>
    </message>
    <message>
        <source>Macro should not send user credentials to the host</source>
        <translation>マクロからホストに資格情報を送信しない</translation>
    </message>
    <message>
        <source>Enter key file name with the full path</source>
        <translation>鍵ファイルの名前をフル パスで入力してください</translation>
    </message>
    <message>
        <source>Select user name entry method</source>
        <translation>ユーザー名の入力方法を選択してください</translation>
    </message>
    <message>
        <source>Hardcoded in Macro script</source>
        <translation>マクロ スクリプトに埋め込む</translation>
    </message>
    <message>
        <source>Interactive (Macro prompts for user name every time it runs)</source>
        <translation>対話型 (実行のたびにマクロがユーザー名を尋ねる)</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>NOTE:  Tera Term Macro does not support Unicode, thus user name should contain only ASCII text. Consider also that in certain Operating Systems user names are case sensitive.</source>
        <translation>注：Tera Term のマクロは Unicode に対応していないため、ユーザー名には ASCII 文字だけを使用してください。また、オペレーティング システムによってはユーザー名の大文字と小文字が区別されます。</translation>
    </message>
    <message>
        <source>Enter user name promt that appears on the remote host during authentication</source>
        <translation>認証中にリモート ホストが表示するユーザー名のプロンプトを入力してください</translation>
    </message>
    <message>
        <source>(case sensitive)</source>
        <translation>(大文字と小文字を区別)</translation>
    </message>
    <message>
        <source>Select password entry method</source>
        <translation>パスワードの入力方法を選択してください</translation>
    </message>
    <message>
        <source>Hardcoded in Macro script (NOT RECOMMENDED)</source>
        <translation>マクロ スクリプトに埋め込む (非推奨)</translation>
    </message>
    <message>
        <source>Interactive (Macro prompts for password every time it runs)</source>
        <translation>対話型 (実行のたびにマクロがパスワードを尋ねる)</translation>
    </message>
    <message>
        <source>Stored in encrypted file (Macro prompts for password only once)</source>
        <translation>暗号化ファイルに保存 (マクロがパスワードを尋ねるのは最初の一度だけ)</translation>
    </message>
    <message>
        <source>Not required or Macro should not send password to the host</source>
        <translation>不要、またはマクロからホストにパスワードを送信しない</translation>
    </message>
    <message>
        <source>Enter the name and full path to the encrypted file containing the password</source>
        <translation>パスワードを格納した暗号化ファイルの名前をフル パスで入力してください</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示する</translation>
    </message>
    <message>
        <source>Keep the password in the login store</source>
        <translation>パスワードをログイン ストアに保存する</translation>
    </message>
    <message>
        <source>Enter password promt that appears on the remote host during authentication</source>
        <translation>認証中にリモート ホストが表示するパスワードのプロンプトを入力してください</translation>
    </message>
    <message>
        <source>Enter the name and full path to an existing or new .VXF file</source>
        <translation>既存または新規の .VXF ファイルの名前をフル パスで入力してください</translation>
    </message>
    <message>
        <source>Open this file in Vantor</source>
        <translation>このファイルを Vantor で開く</translation>
    </message>
    <message>
        <source>Enter connection name, it will appear in Vantor Popup menu</source>
        <translation>接続名を入力してください。Vantor のポップアップ メニューに表示されます</translation>
    </message>
    <message>
        <source>NOTE:  Vantor does not support Unicode yet, thus connection name can contain only ASCII characters.</source>
        <translation>注：Vantor はまだ Unicode に対応していないため、接続名には ASCII 文字だけを使用できます。</translation>
    </message>
    <message>
        <source>Name of the login in the login store</source>
        <translation>ログイン ストアでのログインの名前</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Select Key File</source>
        <translation>鍵ファイルの選択</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Tera Term Password Files (*.DAT)</source>
        <translation>Tera Term パスワード ファイル (*.DAT)</translation>
    </message>
    <message>
        <source>Select Vantor File</source>
        <translation>Vantor ファイルの選択</translation>
    </message>
    <message>
        <source>Vantor Files (*.VXF)</source>
        <translation>Vantor ファイル (*.VXF)</translation>
    </message>
    <message>
        <source>Invalid host name or IP address. Please try again.</source>
        <translation>ホスト名または IP アドレスが無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid port number. Please try again.</source>
        <translation>ポート番号が無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid file name. Please try again.</source>
        <translation>ファイル名が無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>File does not exist. Do you still want to continue?</source>
        <translation>ファイルが存在しません。このまま続行しますか？</translation>
    </message>
    <message>
        <source>Invalid user name. Please try again.</source>
        <translation>ユーザー名が無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid user name prompt. Please try again.</source>
        <translation>ユーザー名のプロンプトが無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>パスワードが無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid password prompt. Please try again.</source>
        <translation>パスワードのプロンプトが無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid connection name. Please try again.</source>
        <translation>接続名が無効です。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Backslash characters are not supported in this version of Wizard. Please try again.</source>
        <translation>このバージョンのウィザードではバックスラッシュ (\) を使用できません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Destination file is either not created by Vantor 2.xx or is corrupted. Please choose another file.</source>
        <translation>保存先のファイルは Vantor 2.xx で作成されたものではないか、壊れています。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Error writing destination file. Either file name or path are invalid or you do not have write permission to the destination directory. Try another path or file name.</source>
        <translation>保存先のファイルに書き込めません。ファイル名またはパスが無効か、保存先のフォルダーへの書き込み権限がありません。別のパスまたはファイル名を指定してください。</translation>
    </message>
    <message>
        <source>Do you really want to quit this wizard without creating a Macro?</source>
        <translation>マクロを作成せずにウィザードを終了しますか？</translation>
    </message>
    <message>
        <source>Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -. Please try again.</source>
        <translation>ログイン名が無効です。1～64 文字の英字、数字、空白と、. _ @ - の各文字を使用してください。もう一度入力してください。</translation>
    </message>
    <message>
        <source>The login store already holds a login named &quot;%1&quot;. Replace its user name and password?</source>
        <translation>ログイン ストアには「%1」という名前のログインが既にあります。そのユーザー名とパスワードを置き換えますか？</translation>
    </message>
    <message>
        <source>The macro was not created. Try again, or go back and clear &quot;Keep the password in the login store&quot;.</source>
        <translation>マクロは作成されませんでした。もう一度実行するか、前のページに戻って「パスワードをログイン ストアに保存する」をオフにしてください。</translation>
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
                (~/.putty/sessions)、または「registry」: ユーザーのレジストリに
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
  が読む列) または ssh-config (SSH 接続ごとに Host ブロック) です。OUT が「-」の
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
        <translation>兄弟ノードとの名前の重複を避けるため、インポートした 1 個の項目の名前を変更しました。</translation>
    </message>
    <message>
        <source>%1 imported items were renamed to avoid duplicate names among siblings.</source>
        <translation>兄弟ノードとの名前の重複を避けるため、インポートした %1 個の項目の名前を変更しました。</translation>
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
  入力を求めます)。同じ名前のログインは置き換えます。
  保存したパスワードは表示しません。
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
  --branch なしではノード自身のマクロだけ (設定ユーティリティの「実行」)、--branch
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
        <translation>「%1」は「YYYY-MM-DD HH:MM」形式の日時ではありません</translation>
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
ファイルでは Windows-1252、JSON ではそれが表す文字です (「€」はそのまま書きます)。
このコード ページで未定義の 5 バイトは U+0081、U+008D、U+008F、U+0090、U+009D
です。build は PlainName、PlainMacro、PlainPopup (プレーン テキスト。取り込むときに
エスケープまたはエンコードします) も受け付けます。FILE または JSON が「-」のときは
標準入力から読み込みます。
どのコマンドも --help に答えます。

終了ステータス: 0 正常、1 ファイルの不備または操作の失敗、2 引数の誤り。
</translation>
    </message>
    <message>
        <source>no command given; see &quot;vxf --help&quot;</source>
        <translation>コマンドが指定されていません。「vxf --help」を参照してください</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: メモリが足りません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see &quot;vxf --help&quot;</source>
        <translation>不明なコマンド「%1」です。「vxf --help」を参照してください</translation>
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
  表示します。TREE の既定は現在のツリー ファイル (「LastVXFFile」) です。
</translation>
    </message>
    <message>
        <source>no tray launcher runs for %1; &quot;vantor -run NODEPATH&quot; starts one</source>
        <translation>%1 のトレイ ランチャーは実行されていません。「vantor -run NODEPATH」で起動できます</translation>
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
        <translation>現在のツリー ファイルがありません (「LastVXFFile」が空です)</translation>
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
        <translation>不明な設定「%1」です。「vxf settings list」を参照してください</translation>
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
        <translation>不明な設定「%1」です。何も変更していません。「vxf settings list」を参照してください</translation>
    </message>
    <message>
        <source>&quot;ProxyPwd&quot; is read from standard input, never from the command line; nothing was changed</source>
        <translation>「ProxyPwd」はコマンド ラインからではなく、必ず標準入力から読み込みます。何も変更していません</translation>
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
    <message>
        <source>usage: vxf login list
       vxf login set NAME [--key-file PATH]
       vxf login delete NAME
  The logins kept in the Windows Credential Manager (service &quot;Vantor&quot;), which
  macros name as $user:NAME$ and $password:NAME$. set reads the user name and
  the password from standard input, one line each (asked for, without echo, on a
  terminal); a login of that name is replaced. A stored password is never shown.
  NAME: 1 to 64 of A-Z a-z 0-9 blank . _ @ -
</source>
        <translation>使い方: vxf login list
        vxf login set NAME [--key-file PATH]
        vxf login delete NAME
  Windows 資格情報マネージャー (サービス「Vantor」) に保存されたログインです。
  マクロでは $user:NAME$ と $password:NAME$ で指定します。set は
  ユーザー名とパスワードを標準入力から 1 行ずつ読み込みます (端末では、エコーなしで
  入力を求めます)。同じ名前のログインは置き換えます。
  保存したパスワードは表示しません。
  NAME: A-Z a-z 0-9 空白 . _ @ - の 1 から 64 文字
</translation>
    </message>
</context>
</TS>
