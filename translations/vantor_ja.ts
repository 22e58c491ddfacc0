<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
    <name>vantor::SettingsWindow</name>
    <message>
        <source>Logins</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>vantor::UpdatesPage</name>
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
