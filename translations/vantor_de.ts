<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AdapterDetailsWindow</name>
    <message>
        <source> Network Adapter </source>
        <translation> Netzwerkadapter </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Vantor: Network Adapter Details</source>
        <translation>Vantor: Netzwerkadapter-Details</translation>
    </message>
</context>
<context>
    <name>CaptionedMessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>DialogText</name>
    <message>
        <source>A Vantor file cannot store these characters: %1<byte value="xd"/>Replace them and try again.</source>
        <translation>Eine Vantor-Datei kann diese Zeichen nicht speichern: %1<byte value="xd"/>Ersetzen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Vantor Upgrade Reminder</source>
        <translation>Vantor-Aktualisierungserinnerung</translation>
    </message>
    <message>
        <source>You are using OLD version of Vantor that has reached the End of Development and Support.<byte value="xd"/>
Please consider upgrading to the latest version.</source>
        <translation>Sie verwenden eine ALTE Version von Vantor, deren Entwicklung und Unterstützung eingestellt wurden.<byte value="xd"/>
Bitte ziehen Sie eine Aktualisierung auf die neueste Version in Betracht.</translation>
    </message>
    <message>
        <source> Tell me about new Vantor Editions and how to get them </source>
        <translation> Über neue Vantor-Editionen und ihren Bezug informieren </translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Schließen </translation>
    </message>
    <message>
        <source>Remind me again later</source>
        <translation>Später erneut erinnern</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find connection</source>
        <translation>Verbindung suchen</translation>
    </message>
    <message>
        <source>Name or path of a connection</source>
        <translation>Name oder Pfad einer Verbindung</translation>
    </message>
    <message>
        <source>Connect to %1 with the login of %2</source>
        <translation>Mit der Anmeldung von %2 zu %1 verbinden</translation>
    </message>
    <message>
        <source>No connection found</source>
        <translation>Keine Verbindung gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No tree loaded</source>
        <translation>Kein Baum geladen</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>Hilfedatei „%1“ nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>NodeRunner</name>
    <message>
        <source>The login &quot;%1&quot; holds characters a Tera Term macro cannot carry; change them in the login store.</source>
        <translation>Die Anmeldung „%1“ enthält Zeichen, die ein Tera-Term-Makro nicht übertragen kann; ändern Sie sie im Anmeldedatenspeicher.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot read Tera Term&apos;s configuration file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Die Konfigurationsdatei von Tera Term „%1“ kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>ProxyCrypto</name>
    <message>
        <source>The key file %1 could be read by other users; it is now readable by you alone (chmod 600). Change the proxy password if others may have read it.</source>
        <translation>Die Schlüsseldatei %1 war für andere Benutzer lesbar; jetzt können nur Sie sie lesen (chmod 600). Ändern Sie das Proxy-Passwort, falls andere es gelesen haben könnten.</translation>
    </message>
    <message>
        <source>The key file %1 is a symbolic link and is not used. Remove it; a new key is made when a password is stored.</source>
        <translation>Die Schlüsseldatei %1 ist eine symbolische Verknüpfung und wird nicht verwendet. Entfernen Sie sie; beim Speichern eines Passworts wird ein neuer Schlüssel erzeugt.</translation>
    </message>
    <message>
        <source>The key file %1 had the wrong size and was renamed to %2. A new key was made: passwords stored with the old key are lost; enter them again.</source>
        <translation>Die Schlüsseldatei %1 hatte die falsche Größe und wurde in %2 umbenannt. Ein neuer Schlüssel wurde erzeugt: Mit dem alten Schlüssel gespeicherte Passwörter sind verloren; geben Sie sie erneut ein.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
</context>
<context>
    <name>SystemTrayWait</name>
    <message>
        <source>Vantor lives in the system tray (notification area), but this desktop shows none.<byte value="xd"/><byte value="xd"/>Add a system tray to the panel (a tray applet, or an extension that shows tray icons), then start Vantor again.</source>
        <translation>Vantor läuft im Systemabschnitt der Kontrollleiste (Benachrichtigungsfeld), aber diese Arbeitsfläche zeigt keinen an.<byte value="xd"/><byte value="xd"/>Fügen Sie der Leiste einen Systemabschnitt hinzu (ein Miniprogramm oder eine Erweiterung, die Symbole im Systemabschnitt anzeigt) und starten Sie Vantor dann erneut.</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Welcome to Vantor !<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Willkommen bei Vantor!<byte value="xd"/><byte value="xd"/>Klicken Sie mit der rechten Maustaste auf dieses Symbol, um das Kontextmenü von Vantor zu öffnen.</translation>
    </message>
    <message>
        <source>Vantor is already running.<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Vantor läuft bereits.<byte value="xd"/><byte value="xd"/>Klicken Sie mit der rechten Maustaste auf dieses Symbol, um das Kontextmenü von Vantor zu öffnen.</translation>
    </message>
    <message>
        <source>the tray menu (no tree file is loaded)</source>
        <translation>dem Tray-Menü (keine Baumdatei geladen)</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>Computer Name: </source>
        <translation>Computername: </translation>
    </message>
    <message>
        <source>Uptime: </source>
        <translation>Laufzeit: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>IP Addresses:</source>
        <translation>IP-Adressen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Uptime:</source>
        <translation>Laufzeit:</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Find connection ...</source>
        <translation>Verbindung suchen ...</translation>
    </message>
    <message>
        <source>Find a connection by its name or path</source>
        <translation>Eine Verbindung nach Name oder Pfad suchen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit Vantor</source>
        <translation>Vantor beenden</translation>
    </message>
    <message>
        <source>Configure ...</source>
        <translation>Konfigurieren ...</translation>
    </message>
    <message>
        <source>Open Vantor Configuration Utility</source>
        <translation>Vantor-Konfigurationsprogramm öffnen</translation>
    </message>
    <message>
        <source>New Version Details ...</source>
        <translation>Details zur neuen Version ...</translation>
    </message>
    <message>
        <source>Start Tera Term</source>
        <translation>Tera Term starten</translation>
    </message>
    <message>
        <source>Start CygWin in Tera Term</source>
        <translation>CygWin in Tera Term starten</translation>
    </message>
    <message>
        <source>IP Addresses</source>
        <translation>IP-Adressen</translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>TreeEditor</name>
    <message>
        <source>Import connections</source>
        <translation>Verbindungen importieren</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen ...</translation>
    </message>
    <message>
        <source>Error retrieving version information from </source>
        <translation>Fehler beim Abrufen der Versionsinformationen von </translation>
    </message>
    <message>
        <source>. <byte value="xd"/><byte value="xd"/>Please check Vantor proxy setting or try again later.</source>
        <translation>.<byte value="xd"/><byte value="xd"/>Bitte prüfen Sie die Proxy-Einstellung von Vantor oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Klicken Sie hier für weitere Details.</translation>
    </message>
</context>
<context>
    <name>VersionDetailsWindow</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source> Installed Versions  </source>
        <translation> Installierte Versionen  </translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source> WARNING </source>
        <translation> WARNUNG </translation>
    </message>
    <message>
        <source> Change Log </source>
        <translation> Änderungsprotokoll </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> The Latest Versions on %1</source>
        <translation> Neueste Versionen auf %1</translation>
    </message>
    <message>
        <source>Openning %1 in web browser...</source>
        <translation>%1 wird im Webbrowser geöffnet ...</translation>
    </message>
    <message>
        <source>%1 change log is not available. Please check again later.</source>
        <translation>Das Änderungsprotokoll von %1 ist nicht verfügbar. Bitte sehen Sie später erneut nach.</translation>
    </message>
    <message>
        <source>Another user is running Tera Term on this computer. It needs to be stopped prior installing new version.</source>
        <translation>Ein anderer Benutzer führt Tera Term auf diesem Computer aus. Es muss vor der Installation der neuen Version beendet werden.</translation>
    </message>
    <message>
        <source>Please close all TeraTerm windows then click OK to continue.</source>
        <translation>Bitte schließen Sie alle Tera-Term-Fenster und klicken Sie dann auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Another user is running Penwright on this computer. It needs to be stopped prior installing new version.</source>
        <translation>Ein anderer Benutzer führt Penwright auf diesem Computer aus. Es muss vor der Installation der neuen Version beendet werden.</translation>
    </message>
    <message>
        <source>Please close Penwright then click OK to continue.</source>
        <translation>Bitte schließen Sie Penwright und klicken Sie dann auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Another user is running Vantor on this computer. It needs to be stopped prior installing new version.</source>
        <translation>Ein anderer Benutzer führt Vantor auf diesem Computer aus. Es muss vor der Installation der neuen Version beendet werden.</translation>
    </message>
    <message>
        <source>Please close Vantor Configuration Utility then click OK to continue.</source>
        <translation>Bitte schließen Sie das Vantor-Konfigurationsprogramm und klicken Sie dann auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Click OK to close Vantor and start installing new version.</source>
        <translation>Klicken Sie auf „OK“, um Vantor zu beenden und die Installation der neuen Version zu starten.</translation>
    </message>
    <message>
        <source>Vantor:  Version Details</source>
        <translation>Vantor:  Versionsdetails</translation>
    </message>
    <message>
        <source>Click on &quot;Show details&quot; links to read about the latest changes.</source>
        <translation>Klicken Sie auf die Verweise „Details anzeigen“, um die neuesten Änderungen zu lesen.</translation>
    </message>
    <message>
        <source>You are using old version of Vantor that has reached the end of development and support.</source>
        <translation>Sie verwenden eine alte Version von Vantor, deren Entwicklung und Unterstützung eingestellt wurden.</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Hier klicken, um mehr über die neuesten Editionen von Vantor zu erfahren</translation>
    </message>
</context>
<context>
    <name>vantor::WizardWindow</name>
    <message>
        <source>Welcome to Tera Term Scriptsmith
for Vantor 2.xx</source>
        <translation>Willkommen bei Tera Term Scriptsmith
für Vantor 2.xx</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
</context>
</TS>
