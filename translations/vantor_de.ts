<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>vantor::LoginsPage</name>
    <message>
        <source>Logins are kept in the desktop&apos;s login store. Macros name them by the markers $user:NAME$ and $password:NAME$, which a run replaces. Changes here take effect at once.</source>
        <translation>Anmeldungen liegen im Anmeldedatenspeicher der Arbeitsumgebung. Makros nennen sie mit den Markierungen $user:NAME$ und $password:NAME$, die beim Ausführen ersetzt werden. Änderungen hier gelten sofort.</translation>
    </message>
    <message>
        <source>This program has no login store.</source>
        <translation>Dieses Programm hat keinen Anmeldedatenspeicher.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>SSH &amp;key file:</source>
        <translation>SSH-&amp;Schlüsseldatei:</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>Ne&amp;u</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Spei&amp;chern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>(stored; leave empty to keep it)</source>
        <translation>(gespeichert; leer lassen, um es zu behalten)</translation>
    </message>
    <message>
        <source>Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -.</source>
        <translation>Ungültiger Name der Anmeldung: Verwenden Sie 1 bis 64 Buchstaben, Ziffern, Leerzeichen und die Zeichen . _ @ -.</translation>
    </message>
    <message>
        <source>The login store already holds a login named &quot;%1&quot;. Replace it?</source>
        <translation>Der Anmeldedatenspeicher enthält bereits eine Anmeldung namens „%1“. Möchten Sie sie ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>The macros of %n node(s) of the open tree name the login &quot;%1&quot;. They keep that name and cannot log in until you change them. Rename the login anyway?</source>
        <translation>
            <numerusform>Das Makro von %n Knoten des geöffneten Baums nennt die Anmeldung „%1“. Es behält diesen Namen und kann sich erst wieder anmelden, wenn Sie es ändern. Anmeldung trotzdem umbenennen?</numerusform>
            <numerusform>Die Makros von %n Knoten des geöffneten Baums nennen die Anmeldung „%1“. Sie behalten diesen Namen und können sich erst wieder anmelden, wenn Sie sie ändern. Anmeldung trotzdem umbenennen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The login &quot;%1&quot; is used by %n node(s) of the open tree. Delete it anyway?</source>
        <translation>
            <numerusform>Die Anmeldung „%1“ wird von %n Knoten des geöffneten Baums verwendet. Trotzdem löschen?</numerusform>
            <numerusform>Die Anmeldung „%1“ wird von %n Knoten des geöffneten Baums verwendet. Trotzdem löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the login &quot;%1&quot;?</source>
        <translation>Anmeldung „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsWindow</name>
    <message>
        <source>Logins</source>
        <translation>Anmeldungen</translation>
    </message>
</context>
<context>
    <name>vantor::UpdatesPage</name>
    <message>
        <source>Keep the proxy password in the login store</source>
        <translation>Proxy-Passwort im Anmeldedatenspeicher aufbewahren</translation>
    </message>
    <message>
        <source>(in the login store)</source>
        <translation>(im Anmeldedatenspeicher)</translation>
    </message>
    <message>
        <source>The proxy password stays where it was.</source>
        <translation>Das Proxy-Passwort bleibt, wo es war.</translation>
    </message>
</context>
<context>
    <name>vantor::WizardWindow</name>
    <message>
        <source>This wizard helps to create simple Tera Term Macro scripts that establish connections to remote servers or other types of devices via Telnet, SSH or Serial port. No knowledge of Tera Term scripting language is required to use this tool.<byte value="xd"/><byte value="xd"/>Upon completion the wizard will save the Macro in new or existing Vantor file (.VXF).<byte value="xd"/><byte value="xd"/>Click Next button to start.</source>
        <translation>Dieser Assistent erstellt einfache Makroskripte für Tera Term, die Verbindungen zu entfernten Servern oder anderen Geräten über Telnet, SSH oder die serielle Schnittstelle herstellen. Kenntnisse der Skriptsprache von Tera Term sind dafür nicht nötig.<byte value="xd"/><byte value="xd"/>Am Ende speichert der Assistent das Makro in einer neuen oder vorhandenen Vantor-Datei (.VXF).<byte value="xd"/><byte value="xd"/>Klicken Sie auf „Weiter“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Thank you for using Tera Term Scriptsmith. Vantor and Scriptsmith are free; if they save you time, please consider a donation through the download section of the Vantor web site.<byte value="xd"/><byte value="xd"/>Click Exit button to close the wizard.</source>
        <translation>Vielen Dank, dass Sie Tera Term Scriptsmith verwenden. Vantor und Scriptsmith sind kostenlos; wenn sie Ihnen Zeit sparen, denken Sie bitte über eine Spende im Download-Bereich der Vantor-Website nach.<byte value="xd"/><byte value="xd"/>Klicken Sie auf „Beenden“, um den Assistenten zu schließen.</translation>
    </message>
    <message>
        <source>The user name and password go to the login store; the .VXF file holds only the login&apos;s name.</source>
        <translation>Benutzername und Passwort kommen in den Anmeldedatenspeicher; die .VXF-Datei enthält nur den Namen der Anmeldung.</translation>
    </message>
    <message>
        <source>ATTENTION: The password entered here can be seen unencrypted inside .VXF file. Using this option is not recommended.</source>
        <translation>ACHTUNG: Das hier eingegebene Passwort ist in der .VXF-Datei unverschlüsselt lesbar. Von dieser Option wird abgeraten.</translation>
    </message>
    <message>
        <source>Enter Serial port number in the range of 1..256</source>
        <translation>Geben Sie die Nummer der seriellen Schnittstelle ein (1..256)</translation>
    </message>
    <message>
        <source>Enter TCP port number in the range of 1..65535</source>
        <translation>Geben Sie die TCP-Portnummer ein (1..65535)</translation>
    </message>
    <message>
        <source>Welcome to Tera Term Scriptsmith
for Vantor 2.xx</source>
        <translation>Willkommen bei Tera Term Scriptsmith
für Vantor 2.xx</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Remote Host Name</source>
        <translation>Name des entfernten Hosts</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Serial Port Settings</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>SSH Authentication Type</source>
        <translation>SSH-Authentifizierung</translation>
    </message>
    <message>
        <source>Key File</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <source>User Name Entry Method</source>
        <translation>Eingabe des Benutzernamens</translation>
    </message>
    <message>
        <source>Hardcoded User Name</source>
        <translation>Fest eingetragener Benutzername</translation>
    </message>
    <message>
        <source>User Name Prompt</source>
        <translation>Aufforderung zum Benutzernamen</translation>
    </message>
    <message>
        <source>Password Entry Method</source>
        <translation>Eingabe des Passworts</translation>
    </message>
    <message>
        <source>Password File</source>
        <translation>Passwortdatei</translation>
    </message>
    <message>
        <source>Hardcoded Password</source>
        <translation>Fest eingetragenes Passwort</translation>
    </message>
    <message>
        <source>Password Prompt</source>
        <translation>Aufforderung zum Passwort</translation>
    </message>
    <message>
        <source>Vantor File Name</source>
        <translation>Name der Vantor-Datei</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Name der Verbindung</translation>
    </message>
    <message>
        <source>Macro has been created</source>
        <translation>Das Makro wurde erstellt</translation>
    </message>
    <message>
        <source>Scriptsmith Completed</source>
        <translation>Scriptsmith abgeschlossen</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Geschrieben von</translation>
    </message>
    <message>
        <source>the Vantor developers</source>
        <translation>den Vantor-Entwicklern</translation>
    </message>
    <message>
        <source>Create another &amp;Macro</source>
        <translation>Noch ein &amp;Makro</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Select connection type</source>
        <translation>Wählen Sie die Verbindungsart</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Enter hostname or IP address of the remote server</source>
        <translation>Geben Sie den Hostnamen oder die IP-Adresse des entfernten Servers ein</translation>
    </message>
    <message>
        <source>Choose Serial port settings</source>
        <translation>Wählen Sie die Einstellungen der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>NOTE: Baud Rate is currently the only setting that can be changed from Tera Term Macro script. Other settings are defined in teraterm.ini file.</source>
        <translation>HINWEIS: Die Baudrate ist derzeit die einzige Einstellung, die ein Makroskript von Tera Term ändern kann. Die übrigen Einstellungen stehen in der Datei teraterm.ini.</translation>
    </message>
    <message>
        <source>Select remote system authentication requirements</source>
        <translation>Wählen Sie die Authentifizierung des entfernten Systems</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Challenge-Response</translation>
    </message>
    <message>
        <source>Pageant</source>
        <translation>Pageant</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Öffentlicher Schlüssel</translation>
    </message>
    <message>
        <source>Macro should not send user credentials to the host</source>
        <translation>Das Makro sendet keine Anmeldedaten an den Host</translation>
    </message>
    <message>
        <source>Enter key file name with the full path</source>
        <translation>Geben Sie den Namen der Schlüsseldatei mit vollständigem Pfad ein</translation>
    </message>
    <message>
        <source>Select user name entry method</source>
        <translation>Wählen Sie, wie der Benutzername eingegeben wird</translation>
    </message>
    <message>
        <source>Hardcoded in Macro script</source>
        <translation>Fest im Makroskript eingetragen</translation>
    </message>
    <message>
        <source>Interactive (Macro prompts for user name every time it runs)</source>
        <translation>Interaktiv (das Makro fragt bei jedem Start nach dem Benutzernamen)</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Geben Sie den Benutzernamen ein</translation>
    </message>
    <message>
        <source>NOTE:  Tera Term Macro does not support Unicode, thus user name should contain only ASCII text. Consider also that in certain Operating Systems user names are case sensitive.</source>
        <translation>HINWEIS: Makros von Tera Term unterstützen kein Unicode; der Benutzername sollte daher nur ASCII-Zeichen enthalten. Beachten Sie auch, dass manche Betriebssysteme bei Benutzernamen zwischen Groß- und Kleinschreibung unterscheiden.</translation>
    </message>
    <message>
        <source>Enter user name promt that appears on the remote host during authentication</source>
        <translation>Geben Sie die Aufforderung ein, mit der der entfernte Host bei der Anmeldung nach dem Benutzernamen fragt</translation>
    </message>
    <message>
        <source>(case sensitive)</source>
        <translation>(Groß-/Kleinschreibung beachten)</translation>
    </message>
    <message>
        <source>Select password entry method</source>
        <translation>Wählen Sie, wie das Passwort eingegeben wird</translation>
    </message>
    <message>
        <source>Hardcoded in Macro script (NOT RECOMMENDED)</source>
        <translation>Fest im Makroskript eingetragen (NICHT EMPFOHLEN)</translation>
    </message>
    <message>
        <source>Interactive (Macro prompts for password every time it runs)</source>
        <translation>Interaktiv (das Makro fragt bei jedem Start nach dem Passwort)</translation>
    </message>
    <message>
        <source>Stored in encrypted file (Macro prompts for password only once)</source>
        <translation>In verschlüsselter Datei (das Makro fragt nur einmal nach dem Passwort)</translation>
    </message>
    <message>
        <source>Not required or Macro should not send password to the host</source>
        <translation>Nicht nötig, oder das Makro sendet kein Passwort an den Host</translation>
    </message>
    <message>
        <source>Enter the name and full path to the encrypted file containing the password</source>
        <translation>Geben Sie Namen und vollständigen Pfad der verschlüsselten Datei mit dem Passwort ein</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Keep the password in the login store</source>
        <translation>Passwort im Anmeldedatenspeicher aufbewahren</translation>
    </message>
    <message>
        <source>Enter password promt that appears on the remote host during authentication</source>
        <translation>Geben Sie die Aufforderung ein, mit der der entfernte Host bei der Anmeldung nach dem Passwort fragt</translation>
    </message>
    <message>
        <source>Enter the name and full path to an existing or new .VXF file</source>
        <translation>Geben Sie Namen und vollständigen Pfad einer vorhandenen oder neuen .VXF-Datei ein</translation>
    </message>
    <message>
        <source>Open this file in Vantor</source>
        <translation>Diese Datei in Vantor öffnen</translation>
    </message>
    <message>
        <source>Enter connection name, it will appear in Vantor Popup menu</source>
        <translation>Geben Sie den Namen der Verbindung ein; er erscheint im Popup-Menü von Vantor</translation>
    </message>
    <message>
        <source>NOTE:  Vantor does not support Unicode yet, thus connection name can contain only ASCII characters.</source>
        <translation>HINWEIS: Vantor unterstützt noch kein Unicode; der Name der Verbindung darf daher nur ASCII-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Name of the login in the login store</source>
        <translation>Name der Anmeldung im Anmeldedatenspeicher</translation>
    </message>
    <message>
        <source>The Macro script has been created.</source>
        <translation>Das Makroskript wurde erstellt.</translation>
    </message>
    <message>
        <source>Connection was renamed to &quot;%1&quot; to avoid having duplicate names among sibling nodes.</source>
        <translation>Die Verbindung wurde in „%1“ umbenannt, damit unter Nachbarknoten kein Name doppelt vorkommt.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Select Key File</source>
        <translation>Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Tera Term Password Files (*.DAT)</source>
        <translation>Passwortdateien von Tera Term (*.DAT)</translation>
    </message>
    <message>
        <source>Select Vantor File</source>
        <translation>Vantor-Datei auswählen</translation>
    </message>
    <message>
        <source>Vantor Files (*.VXF)</source>
        <translation>Vantor-Dateien (*.VXF)</translation>
    </message>
    <message>
        <source>Invalid host name or IP address. Please try again.</source>
        <translation>Ungültiger Hostname oder ungültige IP-Adresse. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid port number. Please try again.</source>
        <translation>Ungültige Portnummer. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid file name. Please try again.</source>
        <translation>Ungültiger Dateiname. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>File does not exist. Do you still want to continue?</source>
        <translation>Die Datei existiert nicht. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Invalid user name. Please try again.</source>
        <translation>Ungültiger Benutzername. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid user name prompt. Please try again.</source>
        <translation>Ungültige Aufforderung zum Benutzernamen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid password prompt. Please try again.</source>
        <translation>Ungültige Aufforderung zum Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid connection name. Please try again.</source>
        <translation>Ungültiger Name der Verbindung. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Backslash characters are not supported in this version of Wizard. Please try again.</source>
        <translation>Diese Version des Assistenten unterstützt keine umgekehrten Schrägstriche (\). Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Destination file is either not created by Vantor 2.xx or is corrupted. Please choose another file.</source>
        <translation>Die Zieldatei wurde nicht mit Vantor 2.xx erstellt oder ist beschädigt. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Error writing destination file. Either file name or path are invalid or you do not have write permission to the destination directory. Try another path or file name.</source>
        <translation>Fehler beim Schreiben der Zieldatei. Entweder sind Dateiname oder Pfad ungültig, oder Sie haben keine Schreibrechte für den Zielordner. Versuchen Sie einen anderen Pfad oder Dateinamen.</translation>
    </message>
    <message>
        <source>Do you really want to quit this wizard without creating a Macro?</source>
        <translation>Möchten Sie den Assistenten wirklich beenden, ohne ein Makro zu erstellen?</translation>
    </message>
    <message>
        <source>Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -. Please try again.</source>
        <translation>Ungültiger Name der Anmeldung: Verwenden Sie 1 bis 64 Buchstaben, Ziffern, Leerzeichen und die Zeichen . _ @ -. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The login store already holds a login named &quot;%1&quot;. Replace its user name and password?</source>
        <translation>Der Anmeldedatenspeicher enthält bereits eine Anmeldung namens „%1“. Sollen Benutzername und Passwort ersetzt werden?</translation>
    </message>
    <message>
        <source>The macro was not created. Try again, or go back and clear &quot;Keep the password in the login store&quot;.</source>
        <translation>Das Makro wurde nicht erstellt. Versuchen Sie es erneut, oder gehen Sie zurück und schalten Sie „Passwort im Anmeldedatenspeicher aufbewahren“ aus.</translation>
    </message>
</context>
</TS>
