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
        <translation>グリーン系</translation>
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
    <name>Help</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>ヘルプ ファイル「%1」が見つかりません。</translation>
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
        <translation>すべてはい(&amp;A)</translation>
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
    <name>NodePages</name>
    <message>
        <source>Do you want to apply the changes made to  &apos;%1&apos; ?</source>
        <translation>「%1」に加えた変更を適用しますか?</translation>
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
        <translation>最後に実行したマクロを起動</translation>
    </message>
    <message>
        <source>show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>start screensaver</source>
        <translation>スクリーンセーバーを起動</translation>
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
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished">はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished">いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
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
        <translation> 「選択したものをすべて実行」のオプション </translation>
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
    <name>vantor::InsertNodesCommand</name>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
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
    <name>vantor::MoveNodeCommand</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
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
        <translation>設定ウィンドウの「更新」ページにある ttermpro.exe のパスが無効です。<byte value="xd"/><byte value="xd"/>マクロの実行機能を使い、Vantor から Tera Term のヘルプを開けるように、正しいパスを入力してください。</translation>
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
    <name>vantor::RemoveNodesCommand</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantor::RenameNodeCommand</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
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
    <name>vantor::SetRecordCommand</name>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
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
        <translation>接続ノードは親ノードと一緒にエクスポートする必要があります。<byte value="xd"/>「OK」を押すと選択範囲が自動的に広がります。</translation>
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
        <source>Enter Serial port number in the range of 1..256</source>
        <translation>シリアルポートの番号を 1..256 の範囲で入力してください</translation>
    </message>
    <message>
        <source>Enter TCP port number in the range of 1..65535</source>
        <translation>TCP ポート番号を 1..65535 の範囲で入力してください</translation>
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
        <source>The Macro script has been created.</source>
        <translation>マクロ スクリプトを作成しました。</translation>
    </message>
    <message>
        <source>Connection was renamed to &quot;%1&quot; to avoid having duplicate names among sibling nodes.</source>
        <translation>兄弟ノードの名前が重複しないように、接続の名前を「%1」に変更しました。</translation>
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
</TS>
