<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
    <name>ConfiguratorCommands</name>
    <message>
        <source>Information for %1 ...</source>
        <translation>%1 の情報...</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <translation>警告: お使いの Vantor は開発とサポートが終了した古いバージョンです。</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Vantor の最新エディションについてはここをクリックしてください</translation>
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
    <name>PrintCommands</name>
    <message>
        <source>No default printer.</source>
        <translation>既定のプリンターがありません。</translation>
    </message>
</context>
</TS>
