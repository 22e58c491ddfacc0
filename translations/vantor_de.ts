<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AdapterDetails</name>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>CLSID:</source>
        <translation>CLSID:</translation>
    </message>
    <message>
        <source>MAC address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>DHCP enabled:</source>
        <translation>DHCP aktiv:</translation>
    </message>
    <message>
        <source>DHCP:</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>Have WINS:</source>
        <translation>WINS:</translation>
    </message>
    <message>
        <source>Primary WINS:</source>
        <translation>Primärer WINS:</translation>
    </message>
    <message>
        <source>Secondary WINS:</source>
        <translation>Sekundärer WINS:</translation>
    </message>
    <message>
        <source>Retrieving adapter details...</source>
        <translation>Adapterdetails werden abgerufen ...</translation>
    </message>
    <message>
        <source>ERROR retrieving network adapter info.</source>
        <translation>FEHLER beim Abrufen der Netzwerkadapter-Informationen.</translation>
    </message>
</context>
<context>
    <name>AdapterList</name>
    <message>
        <source>Releasing...</source>
        <translation>Wird freigegeben ...</translation>
    </message>
    <message>
        <source>Renewing...</source>
        <translation>Wird erneuert ...</translation>
    </message>
    <message>
        <source>Releasing All ...</source>
        <translation>Alle werden freigegeben ...</translation>
    </message>
    <message>
        <source>Renewing All ...</source>
        <translation>Alle werden erneuert ...</translation>
    </message>
    <message>
        <source>FAILED.</source>
        <translation>FEHLGESCHLAGEN.</translation>
    </message>
    <message>
        <source>Completed successfully.</source>
        <translation>Erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Completed Successfully.</source>
        <translation>Erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>IP Release Result: %1</source>
        <translation>Ergebnis der IP-Freigabe: %1</translation>
    </message>
    <message>
        <source>IP Renew Result: %1</source>
        <translation>Ergebnis der IP-Erneuerung: %1</translation>
    </message>
    <message>
        <source>Partially Successful.</source>
        <translation>Teilweise erfolgreich.</translation>
    </message>
    <message>
        <source>Release All IP-s Result: %1</source>
        <translation>Ergebnis „Alle IPs freigeben“: %1</translation>
    </message>
    <message>
        <source>Renew All IP-s Result: %1</source>
        <translation>Ergebnis „Alle IPs erneuern“: %1</translation>
    </message>
    <message>
        <source>Release IP</source>
        <translation>IP freigeben</translation>
    </message>
    <message>
        <source>Renew IP</source>
        <translation>IP erneuern</translation>
    </message>
    <message>
        <source>Release All IP-s</source>
        <translation>Alle IPs freigeben</translation>
    </message>
    <message>
        <source>Renew All IP-s</source>
        <translation>Alle IPs erneuern</translation>
    </message>
    <message>
        <source>Network adapters can not be detected.</source>
        <translation>Es wurden keine Netzwerkadapter erkannt.</translation>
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
        <translation>Schwarz auf hellem Grund</translation>
    </message>
    <message>
        <source>Black on Yellow</source>
        <translation>Schwarz auf Gelb</translation>
    </message>
    <message>
        <source>Black on White</source>
        <translation>Schwarz auf Weiß</translation>
    </message>
    <message>
        <source>Cyan on Blue</source>
        <translation>Cyan auf Blau</translation>
    </message>
    <message>
        <source>Green Tint</source>
        <translation>Grünstich</translation>
    </message>
    <message>
        <source>Green on Black</source>
        <translation>Grün auf Schwarz</translation>
    </message>
    <message>
        <source>Grey on Black</source>
        <translation>Grau auf Schwarz</translation>
    </message>
    <message>
        <source>White on Black</source>
        <translation>Weiß auf Schwarz</translation>
    </message>
    <message>
        <source>from TERATERM.INI file</source>
        <translation>aus der Datei TERATERM.INI</translation>
    </message>
</context>
<context>
    <name>ConnectionExport</name>
    <message>
        <source>its connect command takes a variable, not a literal text</source>
        <translation>sein connect-Befehl verwendet eine Variable statt eines festen Textes</translation>
    </message>
    <message>
        <source>its connect command names no host</source>
        <translation>sein connect-Befehl nennt keinen Host</translation>
    </message>
    <message>
        <source>its macro has no connect command</source>
        <translation>sein Makro enthält keinen connect-Befehl</translation>
    </message>
    <message>
        <source>an OpenSSH configuration cannot hold a serial connection</source>
        <translation>eine OpenSSH-Konfiguration kann keine serielle Verbindung enthalten</translation>
    </message>
    <message>
        <source>an OpenSSH configuration cannot hold a Telnet connection</source>
        <translation>eine OpenSSH-Konfiguration kann keine Telnet-Verbindung enthalten</translation>
    </message>
    <message>
        <source>%1 connection exported.</source>
        <translation>%1 Verbindung exportiert.</translation>
    </message>
    <message>
        <source>%1 connections exported.</source>
        <translation>%1 Verbindungen exportiert.</translation>
    </message>
    <message>
        <source>Not exported:</source>
        <translation>Nicht exportiert:</translation>
    </message>
</context>
<context>
    <name>ConnectionImport</name>
    <message>
        <source>The source holds more than %1 entries.</source>
        <translation>Die Quelle enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>protocol %1 is not supported</source>
        <translation>das Protokoll %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the serial line &quot;%1&quot; is no COM port</source>
        <translation>die serielle Leitung „%1“ ist kein COM-Anschluss</translation>
    </message>
    <message>
        <source>the port &quot;%1&quot; is not a number</source>
        <translation>der Port „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>no host name</source>
        <translation>kein Hostname</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>its folders nest deeper than %1 levels</source>
        <translation>seine Ordner sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>Include nests deeper than %1 files in %2.</source>
        <translation>Include ist in %2 tiefer als %1 Dateien verschachtelt.</translation>
    </message>
    <message>
        <source>Include names more than %1 files.</source>
        <translation>Include nennt mehr als %1 Dateien.</translation>
    </message>
    <message>
        <source>The configuration and its included files are larger than %1 MiB.</source>
        <translation>Die Konfiguration und die von ihr eingebundenen Dateien sind größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Match blocks are not imported</source>
        <translation>Match-Blöcke werden nicht importiert</translation>
    </message>
    <message>
        <source>a host pattern</source>
        <translation>ein Hostmuster</translation>
    </message>
    <message>
        <source>session %1</source>
        <translation>Sitzung %1</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>ein Kommentar ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a processing instruction is not closed</source>
        <translation>eine Verarbeitungsanweisung ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a CDATA section is not closed</source>
        <translation>ein CDATA-Abschnitt ist nicht geschlossen</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>Dokumenttyp-Deklarationen werden nicht angenommen</translation>
    </message>
    <message>
        <source>The file is not a connection file that can be read: %1.</source>
        <translation>Die Datei ist keine lesbare Verbindungsdatei: %1.</translation>
    </message>
    <message>
        <source>an entity is not closed</source>
        <translation>eine Entität ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a character reference is invalid</source>
        <translation>ein Zeichenverweis ist ungültig</translation>
    </message>
    <message>
        <source>the entity &amp;%1; is unknown</source>
        <translation>die Entität &amp;%1; ist unbekannt</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>ein Tag hat keinen Namen</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>ein Tag ist nicht geschlossen</translation>
    </message>
    <message>
        <source>an attribute has no name</source>
        <translation>ein Attribut hat keinen Namen</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>das Attribut %1 hat keinen Wert</translation>
    </message>
    <message>
        <source>the value of %1 is not quoted</source>
        <translation>der Wert von %1 steht nicht in Anführungszeichen</translation>
    </message>
    <message>
        <source>the value of %1 is not closed</source>
        <translation>der Wert von %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>The connection file is encrypted. Export it from mRemoteNG without full file encryption, then import it again.</source>
        <translation>Die Verbindungsdatei ist verschlüsselt. Exportieren Sie sie aus mRemoteNG ohne Verschlüsselung der ganzen Datei und importieren Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>connection %1</source>
        <translation>Verbindung %1</translation>
    </message>
    <message>
        <source>The connection file nests deeper than %1 levels.</source>
        <translation>Die Verbindungsdatei ist tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>The file is no mRemoteNG connection file (it has no Connections element).</source>
        <translation>Die Datei ist keine Verbindungsdatei von mRemoteNG (sie hat kein Connections-Element).</translation>
    </message>
    <message>
        <source>A quoted field of the CSV file is not closed.</source>
        <translation>Ein Feld in Anführungszeichen ist in der CSV-Datei nicht geschlossen.</translation>
    </message>
    <message>
        <source>The CSV file is empty: it needs a header row.</source>
        <translation>Die CSV-Datei ist leer: Sie braucht eine Kopfzeile.</translation>
    </message>
    <message>
        <source>The CSV file&apos;s header row has no column &quot;%1&quot;.</source>
        <translation>Die Kopfzeile der CSV-Datei hat keine Spalte „%1“.</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a number</source>
        <translation>die Geschwindigkeit „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>a name that begins with &quot;-&quot; makes a separator line</source>
        <translation>ein Name, der mit „-“ beginnt, wird zur Trennlinie</translation>
    </message>
    <message>
        <source>a tree file cannot hold the characters &quot;%1&quot;</source>
        <translation>eine Baumdatei kann die Zeichen „%1“ nicht aufnehmen</translation>
    </message>
    <message>
        <source>%1 connection</source>
        <translation>%1 Verbindung</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <translation>%1 Verbindungen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordnern</translation>
    </message>
    <message>
        <source>%1 imported</source>
        <translation>%1 importiert</translation>
    </message>
    <message>
        <source>%1 to import</source>
        <translation>%1 zu importieren</translation>
    </message>
    <message>
        <source>%1, %2 skipped:</source>
        <translation>%1, %2 übersprungen:</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>ConnectionSources</name>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot find %1.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Include %1: only the last part of a path may hold wildcards.</source>
        <translation>Include %1: Nur der letzte Teil eines Pfades darf Platzhalter enthalten.</translation>
    </message>
    <message>
        <source>Include %1 names more than %2 files.</source>
        <translation>Include %1 nennt mehr als %2 Dateien.</translation>
    </message>
    <message>
        <source>Cannot find the folder of saved sessions %1.</source>
        <translation>Der Ordner der gespeicherten Sitzungen %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder %1 holds more than %2 files.</source>
        <translation>Der Ordner %1 enthält mehr als %2 Dateien.</translation>
    </message>
    <message>
        <source>PuTTY has no saved sessions for this user (%1).</source>
        <translation>PuTTY hat für diesen Benutzer keine gespeicherten Sitzungen (%1).</translation>
    </message>
    <message>
        <source>Cannot read PuTTY&apos;s saved sessions in %1.</source>
        <translation>Die gespeicherten Sitzungen von PuTTY in %1 können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>PuTTY&apos;s saved sessions are more than %1.</source>
        <translation>PuTTY hat mehr als %1 gespeicherte Sitzungen.</translation>
    </message>
</context>
<context>
    <name>DoubleClickAction</name>
    <message>
        <source>open Configuration window</source>
        <translation>Konfigurationsfenster öffnen</translation>
    </message>
    <message>
        <source>start Tera Term</source>
        <translation>Tera Term starten</translation>
    </message>
    <message>
        <source>start last executed macro</source>
        <translation>Zuletzt ausgeführtes Makro starten</translation>
    </message>
    <message>
        <source>show desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>start screensaver</source>
        <translation>Bildschirmschoner starten</translation>
    </message>
    <message>
        <source>lock the screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>start CygWin</source>
        <translation>CygWin starten</translation>
    </message>
</context>
<context>
    <name>FileRegistryStore</name>
    <message>
        <source>The settings file %1 could be read by other users; it is now readable by you alone (chmod 600).</source>
        <translation>Die Einstellungsdatei %1 war für andere Benutzer lesbar; jetzt können nur noch Sie sie lesen (chmod 600).</translation>
    </message>
</context>
<context>
    <name>IniBackup</name>
    <message>
        <source>Tera Term configuration was backed up successfully.</source>
        <translation>Die Konfiguration von Tera Term wurde erfolgreich gesichert.</translation>
    </message>
    <message>
        <source>Backup time - %1</source>
        <translation>Zeitpunkt der Sicherung - %1</translation>
    </message>
    <message>
        <source>Do you want to restore Tera Term configuration backed up on %1 ?</source>
        <translation>Möchten Sie die am %1 gesicherte Konfiguration von Tera Term wiederherstellen?</translation>
    </message>
    <message>
        <source>Copy of current configuration file TeraTerm.ini will be created prior applying changes to it.</source>
        <translation>Vor der Änderung wird eine Kopie der aktuellen Konfigurationsdatei TeraTerm.ini angelegt.</translation>
    </message>
    <message>
        <source>Current teraterm.ini file was copied into file %1</source>
        <translation>Die aktuelle Datei teraterm.ini wurde in die Datei %1 kopiert</translation>
    </message>
    <message>
        <source>Tera Term configuration from %1 has been restored.</source>
        <translation>Die Konfiguration von Tera Term vom %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Failed to back up Tera Term configuration.<byte value="xd"/>Error writing registry.</source>
        <translation>Die Konfiguration von Tera Term konnte nicht gesichert werden.<byte value="xd"/>Fehler beim Schreiben in die Registrierung.</translation>
    </message>
    <message>
        <source>Failed to restore Tera Term configuration.<byte value="xd"/>Error reading registry.</source>
        <translation>Die Konfiguration von Tera Term konnte nicht wiederhergestellt werden.<byte value="xd"/>Fehler beim Lesen der Registrierung.</translation>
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
        <translation>Die Anmeldung „%1“ ist nicht im Anmeldedatenspeicher.</translation>
    </message>
    <message>
        <source>The login store did not give the login &quot;%1&quot;: it is locked, or access was denied.</source>
        <translation>Der Anmeldedatenspeicher hat die Anmeldung „%1“ nicht herausgegeben: Er ist gesperrt, oder der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; cannot be read: this desktop has no login store (a Secret Service such as GNOME Keyring, KWallet or KeePassXC).</source>
        <translation>Die Anmeldung „%1“ kann nicht gelesen werden: Diese Arbeitsumgebung hat keinen Anmeldedatenspeicher (einen Secret Service wie GNOME Keyring, KWallet oder KeePassXC).</translation>
    </message>
    <message>
        <source>The login store failed on the login &quot;%1&quot;: %2</source>
        <translation>Der Anmeldedatenspeicher ist bei der Anmeldung „%1“ gescheitert: %2</translation>
    </message>
</context>
<context>
    <name>MacroAssembly</name>
    <message>
        <source>Value of %1 required</source>
        <translation>Wert von %1 erforderlich</translation>
    </message>
    <message>
        <source>Enter the value of variable %1</source>
        <translation>Geben Sie den Wert der Variablen %1 ein</translation>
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
        <translation>Sitzung protokollieren</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Baustein</translation>
    </message>
    <message>
        <source>Orphan</source>
        <translation>Verwaister Knoten</translation>
    </message>
    <message>
        <source>Hide from Popup menu</source>
        <translation>Im Popup-Menü ausblenden</translation>
    </message>
    <message>
        <source>Scheduled execution</source>
        <translation>Zeitgesteuerte Ausführung</translation>
    </message>
</context>
<context>
    <name>NodeNames</name>
    <message>
        <source>Connection name cannot contain &apos;&amp;&apos; character.</source>
        <translation>Der Verbindungsname darf das Zeichen „&amp;“ nicht enthalten.</translation>
    </message>
    <message>
        <source>Connection name has to be unique among its sibling connections.</source>
        <translation>Der Verbindungsname muss unter den benachbarten Verbindungen eindeutig sein.</translation>
    </message>
    <message>
        <source>Connection name cannot be empty.</source>
        <translation>Der Verbindungsname darf nicht leer sein.</translation>
    </message>
</context>
<context>
    <name>NodeTree</name>
    <message>
        <source>This computer (%1)</source>
        <translation>Dieser Computer (%1)</translation>
    </message>
</context>
<context>
    <name>ProgramLauncher</name>
    <message>
        <source>Cannot open the web page %1</source>
        <translation>Die Webseite %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No web browser is installed. Install one, or name it in the BROWSER environment variable, then try again.</source>
        <translation>Es ist kein Webbrowser installiert. Installieren Sie einen, oder nennen Sie ihn in der Umgebungsvariablen BROWSER, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program that opens it is installed.</source>
        <translation>Es ist kein Programm installiert, das sie öffnet.</translation>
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
        <translation>Aufruf: vantor [-startup | -open FILE | -edit FILE | -run NODEPATH]
Der Tray-Starter der Vantor-Suite: Sein Tray-Menü führt die TTL-Makros der
Verbindungen einer Baumdatei in Tera Term aus.

  -startup     bei der Anmeldung starten, nach der eingestellten Startverzögerung
  -open FILE   die Baumdatei FILE zur aktuellen machen
  -edit FILE   ebenso, dann im Konfigurationsprogramm öffnen
  -run NODEPATH  diesen Knoten des aktuellen Baums wie sein Menüeintrag ausführen
               (\Servers\Web 1 oder /Servers/Web 1)
  --help       diese Hilfe anzeigen und beenden
  --version    die Version anzeigen und beenden

Ein zweiter Start ersetzt die laufende Kopie oder übergibt ihr die Datei, wenn
die Einstellung „Kill2ndInstance“ aus ist. „-run“ geht immer an die laufende
Kopie; ein Pfad, der dort keinen Knoten nennt, endet mit dem Rückgabewert 1.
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
        <translation>Aufruf: vantorc -open FILE | -new_file
Das Konfigurationsprogramm der Vantor-Suite: bearbeitet die Baumdatei, ihre
Makros und die Einstellungen. Es läuft nur neben dem Tray-Starter desselben
Benutzers, der es aus seinem Menü („Configure ...“) startet; es öffnet die
Baumdatei, die der Tray-Starter verwendet, was auch immer auf „-open“ folgt.

  --help       diese Hilfe anzeigen und beenden
  --version    die Version anzeigen und beenden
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
        <translation>Aufruf: vantori -show INDEX
Zeigt die Details des Netzwerkadapters mit diesem Index. Der Tray-Starter
startet es aus seinem IP-Menü; es läuft nur neben dem Tray-Starter desselben
Benutzers.

  --help       diese Hilfe anzeigen und beenden
  --version    die Version anzeigen und beenden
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
        <translation>Aufruf: vantorv -show
Zeigt installierte und verfügbare Versionen von Tera Term, Vantor und Penwright
mit ihren Änderungsprotokollen. Der Tray-Starter startet es; es läuft nur neben
dem Tray-Starter desselben Benutzers.

  --help       diese Hilfe anzeigen und beenden
  --version    die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>Usage: scriptsmith
A wizard that writes a TTL login macro for a Telnet, SSH or serial
connection and adds it to a tree file of the Vantor suite.

  --help       show this help and end
  --version    show the version and end
</source>
        <translation>Aufruf: scriptsmith
Ein Assistent, der ein TTL-Anmeldemakro für eine Telnet-, SSH- oder serielle
Verbindung schreibt und es einer Baumdatei der Vantor-Suite hinzufügt.

  --help       diese Hilfe anzeigen und beenden
  --version    die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>no display to show windows on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige für Fenster: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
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
        <translation>In %2 gibt es keinen Knoten %1.</translation>
    </message>
    <message>
        <source>%1 is not a node path: it starts with \ or /, as in \Servers\Web 1.</source>
        <translation>%1 ist kein Knotenpfad: Ein Knotenpfad beginnt mit \ oder /, wie in \Servers\Web 1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The folder %1 belongs to another user, who could change the macros, settings and passwords kept in it. Vantor does not use it.</source>
        <translation>Der Ordner %1 gehört einem anderen Benutzer, der die darin abgelegten Makros, Einstellungen und Passwörter ändern könnte. Vantor verwendet ihn nicht.</translation>
    </message>
    <message>
        <source>Remove or rename it, or make it yours (as root: chown %1 %2).</source>
        <translation>Entfernen Sie ihn, benennen Sie ihn um, oder machen Sie ihn zu Ihrem (als root: chown %1 %2).</translation>
    </message>
    <message>
        <source>The folder %1 can be changed by other users, who could change the macros, settings and passwords kept in it. Vantor does not use it.</source>
        <translation>Der Ordner %1 kann von anderen Benutzern geändert werden, die so die darin abgelegten Makros, Einstellungen und Passwörter ändern könnten. Vantor verwendet ihn nicht.</translation>
    </message>
    <message>
        <source>Make it private: chmod 700 %1</source>
        <translation>Machen Sie ihn privat: chmod 700 %1</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Minute (0..59)</source>
        <translation>Minute (0..59)</translation>
    </message>
    <message>
        <source>Hour (0..23)</source>
        <translation>Stunde (0..23)</translation>
    </message>
    <message>
        <source>Day of the month (1..31)</source>
        <translation>Tag des Monats (1..31)</translation>
    </message>
    <message>
        <source>Month (1..12)</source>
        <translation>Monat (1..12)</translation>
    </message>
    <message>
        <source>Day of the week (1..7)</source>
        <translation>Wochentag (1..7)</translation>
    </message>
    <message>
        <source>All fields are entered correctly.</source>
        <translation>Alle Felder sind korrekt ausgefüllt.</translation>
    </message>
    <message>
        <source>1 invalid entry corrected.</source>
        <translation>1 ungültiger Eintrag wurde korrigiert.</translation>
    </message>
    <message>
        <source>%1 invalid entries corrected.</source>
        <translation>%1 ungültige Einträge wurden korrigiert.</translation>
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
        <translation>Unbekannte Einstellung „%1“.</translation>
    </message>
    <message>
        <source>%1 is a boolean: 0, 1, false, true, no or yes, not %2.</source>
        <translation>%1 ist ein Wahrheitswert: 0, 1, false, true, no oder yes, nicht %2.</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not %2.</source>
        <translation>%1 nimmt eine ganze Zahl, nicht %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %3; %2 is not.</source>
        <translation>%1 muss einer dieser Werte sein: %3; %2 ist keiner davon.</translation>
    </message>
    <message>
        <source>%1 must be 0 (no hotkey) or a virtual-key code plus 0x2000 (Shift), 0x4000 (Ctrl), 0x8000 (Alt) or 0x10000 (Win); %2 is not.</source>
        <translation>%1 muss 0 (kein Tastenkürzel) sein oder ein virtueller Tastencode plus 0x2000 (Umschalt), 0x4000 (Strg), 0x8000 (Alt) oder 0x10000 (Win); %2 ist das nicht.</translation>
    </message>
    <message>
        <source>%1 must be from %3 to %4; %2 is not.</source>
        <translation>%1 muss zwischen %3 und %4 liegen; %2 liegt nicht darin.</translation>
    </message>
    <message>
        <source>%1 cannot hold a NUL byte.</source>
        <translation>%1 darf kein NUL-Byte enthalten.</translation>
    </message>
    <message>
        <source>%1 must name an existing file called %3; %2 does not.</source>
        <translation>%1 muss eine vorhandene Datei namens %3 angeben; %2 tut das nicht.</translation>
    </message>
    <message>
        <source>%1 must name an existing file; %2 does not.</source>
        <translation>%1 muss eine vorhandene Datei angeben; %2 tut das nicht.</translation>
    </message>
    <message>
        <source>%1 must be empty or name an existing file; %2 does not.</source>
        <translation>%1 muss leer sein oder eine vorhandene Datei angeben; %2 tut das nicht.</translation>
    </message>
    <message>
        <source>%1 must name an installed font; %2 is not one.</source>
        <translation>%1 muss eine installierte Schriftart angeben; %2 ist keine.</translation>
    </message>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 darf nicht leer sein.</translation>
    </message>
    <message>
        <source>%1 holds the encrypted password: empty, or 1024 characters 0-9 and A-F.</source>
        <translation>%1 enthält das verschlüsselte Passwort: leer oder 1024 Zeichen aus 0-9 und A-F.</translation>
    </message>
    <message>
        <source>%1 must be http:// or https:// followed by a host name and an optional :port, nothing else; %2 is not.</source>
        <translation>%1 muss aus http:// oder https:// bestehen, gefolgt von einem Hostnamen und optional :Port, sonst nichts; %2 ist das nicht.</translation>
    </message>
</context>
<context>
    <name>SuitePrograms</name>
    <message>
        <source>ERROR: Vantorc.exe is extension of Vantor.exe and cannot run as standalone program.</source>
        <translation>FEHLER: Vantorc.exe ist eine Erweiterung von Vantor.exe und kann nicht als eigenständiges Programm laufen.</translation>
    </message>
    <message>
        <source>ERROR: File Vantorc.exe not found.</source>
        <translation>FEHLER: Die Datei Vantorc.exe wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ERROR: Vantori.exe is extension of Vantor.exe and cannot run as standalone program.</source>
        <translation>FEHLER: Vantori.exe ist eine Erweiterung von Vantor.exe und kann nicht als eigenständiges Programm laufen.</translation>
    </message>
    <message>
        <source>ERROR: Vantor cannot find Vantori.exe</source>
        <translation>FEHLER: Vantor findet Vantori.exe nicht</translation>
    </message>
    <message>
        <source>ERROR: Vantorv.exe is extension of Vantor.exe and cannot run as standalone program.</source>
        <translation>FEHLER: Vantorv.exe ist eine Erweiterung von Vantor.exe und kann nicht als eigenständiges Programm laufen.</translation>
    </message>
    <message>
        <source>ERROR: Vantor cannot find Vantorv.exe</source>
        <translation>FEHLER: Vantor findet Vantorv.exe nicht</translation>
    </message>
    <message>
        <source>ERROR: No network adapter number was given after &quot;-show&quot;.</source>
        <translation>FEHLER: Nach „-show“ wurde keine Netzwerkadapter-Nummer angegeben.</translation>
    </message>
    <message>
        <source>ERROR: &quot;%1&quot; is not the number of a network adapter.</source>
        <translation>FEHLER: „%1“ ist nicht die Nummer eines Netzwerkadapters.</translation>
    </message>
    <message>
        <source>ERROR: Vantor installation on this computer is corrupted.<byte value="xd"/><byte value="xd"/>Click OK to open Vantor download page in web browser or choose Cancel to exit.</source>
        <translation>FEHLER: Die Installation von Vantor auf diesem Computer ist beschädigt.<byte value="xd"/><byte value="xd"/>Klicken Sie auf OK, um die Download-Seite von Vantor im Webbrowser zu öffnen, oder wählen Sie Abbrechen, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Please close Vantor Configuration window then click OK to continue.</source>
        <translation>Bitte schließen Sie das Konfigurationsfenster von Vantor und klicken Sie dann auf OK, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>TeraTermConfig</name>
    <message>
        <source>Cannot run macro &quot;%1&quot;</source>
        <translation>Das Makro „%1“ kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Updates page of Settings window contains invalid path to ttermpro.exe.</source>
        <translation>Die Seite „Aktualisierungen“ des Einstellungsfensters enthält einen ungültigen Pfad zu ttermpro.exe.</translation>
    </message>
    <message>
        <source>Enter the correct path for Macro execution functions to work and to have access to TeraTerm Help from Vantor.</source>
        <translation>Geben Sie den richtigen Pfad ein, damit Makros ausgeführt werden können und die Hilfe von Tera Term aus Vantor erreichbar ist.</translation>
    </message>
    <message>
        <source>TTERMPRO.EXE not found.</source>
        <translation>TTERMPRO.EXE wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Path to TeraTerm is not set in Configuration utility under Updates page of &quot;Settings&quot; window.</source>
        <translation>Der Pfad zu Tera Term ist im Konfigurationsprogramm auf der Seite „Aktualisierungen“ des Fensters „Einstellungen“ nicht festgelegt.</translation>
    </message>
    <message>
        <source>Cannot create directory%1</source>
        <translation>Der Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>ERROR: Vantor failed to create the file &quot;%1&quot;.</source>
        <translation>FEHLER: Vantor konnte die Datei „%1“ nicht erstellen.</translation>
    </message>
    <message>
        <source>The assembled macro would be larger than 16 MB. The names of this node or of its ancestors probably contain variables such as $connection$ that are replaced again at every level.</source>
        <translation>Das zusammengesetzte Makro wäre größer als 16 MB. Die Namen dieses Knotens oder seiner übergeordneten Knoten enthalten wahrscheinlich Variablen wie $connection$, die auf jeder Ebene erneut ersetzt werden.</translation>
    </message>
    <message>
        <source>There is not enough memory to assemble it.</source>
        <translation>Zum Zusammensetzen reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>Press Ok to continue.</source>
        <translation>Klicken Sie auf OK, um fortzufahren.</translation>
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
        <translation>Fehler beim Schreiben der Datei %1.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file has invalid format.</source>
        <translation>Die Datei hat ein ungültiges Format.</translation>
    </message>
    <message>
        <source>Error reading the file. It contains inconsistent data.</source>
        <translation>Fehler beim Lesen der Datei. Sie enthält widersprüchliche Daten.</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read the file %1.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error reading file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <source>Successfully loaded file %1</source>
        <translation>Die Datei %1 wurde geladen</translation>
    </message>
</context>
<context>
    <name>TtlKeywords</name>
    <message>
        <source>Error loading &apos;KeyFile.ini&apos; file.<byte value="xd"/>Syntax highlighting and context sensitive help functions will be disabled.</source>
        <translation>Fehler beim Laden der Datei „KeyFile.ini“.<byte value="xd"/>Syntaxhervorhebung und kontextbezogene Hilfe werden abgeschaltet.</translation>
    </message>
    <message>
        <source>SynComp.pro file not found. Completion Proposal is disabled.</source>
        <translation>Die Datei SynComp.pro wurde nicht gefunden. Die Vervollständigung ist abgeschaltet.</translation>
    </message>
</context>
<context>
    <name>UpdateProtocol</name>
    <message>
        <source>%1 %2 released on %3</source>
        <translation>%1 %2, veröffentlicht am %3</translation>
    </message>
    <message>
        <source>Upgrade available from %1</source>
        <translation>Aktualisierung bei %1 verfügbar</translation>
    </message>
    <message>
        <source>Upgrades available from %1</source>
        <translation>Aktualisierungen bei %1 verfügbar</translation>
    </message>
</context>
<context>
    <name>WizardFlow</name>
    <message>
        <source>Enter Serial port number in the range of 1..256</source>
        <translation>Geben Sie die Nummer des seriellen Anschlusses im Bereich 1..256 ein</translation>
    </message>
    <message>
        <source>Enter TCP port number in the range of 1..65535</source>
        <translation>Geben Sie die TCP-Portnummer im Bereich 1..65535 ein</translation>
    </message>
</context>
<context>
    <name>WizardScript</name>
    <message>
        <source>The Macro script has been created.</source>
        <translation>Das Makro wurde erstellt.</translation>
    </message>
    <message>
        <source>Connection was renamed to &quot;%1&quot; to avoid having duplicate names among sibling nodes.</source>
        <translation>Die Verbindung wurde in „%1“ umbenannt, damit benachbarte Knoten keine gleichen Namen tragen.</translation>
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
        <translation>Aufruf: vxf import FORMAT SOURCE OUT.vxf
  Fügt die Verbindungen aus SOURCE der Baumdatei OUT.vxf hinzu (eine neue Datei,
  wenn sie nicht existiert). FORMAT ist eines von:
    ssh-config  eine OpenSSH-Client-Konfiguration (~/.ssh/config), Include wird
                gefolgt; jeder konkrete Host, Muster und Match-Blöcke übersprungen
    putty       ein Ordner mit Sitzungsdateien von PuTTY oder KiTTY
                (~/.putty/sessions) oder &quot;registry&quot;: die gespeicherten Sitzungen
                in der Registrierung des Benutzers (Windows)
    mremoteng   die confCons.xml von mRemoteNG (nicht als Ganzes verschlüsselt)
    csv         eine Kopfzeile mit folder, name, protocol, host, port, user
                (und keyfile); protocol ssh, ssh2, ssh1, telnet oder serial
  Jede Verbindung erhält das Makro, das der Assistent für ihr Protokoll schreibt;
  kein Passwort wird übernommen (SSH fragt danach, Telnet fordert es an). Quellen
  werden Ordner im Baum.
  Gibt aus, was hinzugefügt wurde, und jeden übersprungenen Eintrag mit Grund.
</translation>
    </message>
    <message>
        <source>usage: vxf export FORMAT TREE OUT
  Writes every node of TREE whose macro (with its ancestors&apos; macros) holds a
  connect command with a literal target to OUT. FORMAT is csv (the columns vxf
  import reads) or ssh-config (a Host block per SSH connection). OUT &quot;-&quot; writes to
  standard output. Prints a report of the nodes left out, and why.
</source>
        <translation>Aufruf: vxf export FORMAT TREE OUT
  Schreibt jeden Knoten von TREE, dessen Makro (mit den Makros seiner
  übergeordneten Knoten) einen connect-Befehl mit festem Ziel enthält, nach OUT.
  FORMAT ist csv (die Spalten, die vxf import liest) oder ssh-config (ein
  Host-Block je SSH-Verbindung). OUT &quot;-&quot; schreibt auf die Standardausgabe. Gibt
  einen Bericht über die ausgelassenen Knoten und den Grund aus.
</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 at offset %3; nothing imported</source>
        <translation>%1: %2 bei Position %3; nichts importiert</translation>
    </message>
    <message>
        <source>1 imported item was renamed to avoid duplicate names among siblings.</source>
        <translation>1 importierter Eintrag wurde umbenannt, damit benachbarte Knoten keine gleichen Namen tragen.</translation>
    </message>
    <message>
        <source>%1 imported items were renamed to avoid duplicate names among siblings.</source>
        <translation>%1 importierte Einträge wurden umbenannt, damit benachbarte Knoten keine gleichen Namen tragen.</translation>
    </message>
    <message>
        <source>%1: %2 at offset %3; nothing exported</source>
        <translation>%1: %2 bei Position %3; nichts exportiert</translation>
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
        <translation>Aufruf: vxf login list
        vxf login set NAME [--key-file PATH]
        vxf login delete NAME
  Die Anmeldungen im Geheimnisspeicher der Arbeitsumgebung (GNOME Keyring, KWallet,
  KeePassXC), die Makros als $user:NAME$ und $password:NAME$ nennen. set liest den
  Benutzernamen und das Passwort von der Standardeingabe, je eine Zeile (auf einem
  Terminal wird ohne Echo danach gefragt); eine Anmeldung dieses Namens wird ersetzt.
  Ein gespeichertes Passwort wird nie angezeigt.
  NAME: 1 bis 64 Zeichen aus A-Z a-z 0-9 Leerzeichen . _ @ -
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no login name: 1 to 64 of A-Z a-z 0-9 blank . _ @ -</source>
        <translation>„%1“ ist kein Anmeldename: 1 bis 64 Zeichen aus A-Z a-z 0-9 Leerzeichen . _ @ -</translation>
    </message>
    <message>
        <source>Deleted the login &quot;%1&quot;.</source>
        <translation>Die Anmeldung „%1“ wurde gelöscht.</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>login set reads the user name and the password from standard input, a line each</source>
        <translation>login set liest den Benutzernamen und das Passwort von der Standardeingabe, je eine Zeile</translation>
    </message>
    <message>
        <source>Stored the login &quot;%1&quot;.</source>
        <translation>Die Anmeldung „%1“ wurde gespeichert.</translation>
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
        <translation>Aufruf: vxf macro FILE NODEPATH [--branch] [--annotate]
  Gibt das Makro des Knotens so aus, wie der Tray-Starter es ausführen würde:
  Variablen aus den Einstellungen und diesem System gefüllt, keine Abfragen ($[1]$
  ... bleiben). Ohne --branch nur das eigene Makro des Knotens (&quot;Run&quot; im
  Konfigurationsprogramm); mit --branch zuerst die Makros der übergeordneten
  Knoten, wie bei jedem Start aus dem Tray-Menü.
  NODEPATH ist der Knotenpfad: \Servers\Web 1 (für die Shell in Anführungszeichen;
  ein \ in einem Namen wird %5C geschrieben, &apos; und &quot; dürfen %27 und %22 sein).
  /Servers/Web 1 wird ebenso gelesen, wenn der Pfad mit / beginnt; ein Name mit /
  braucht dann die Form mit \. Ausgeblendete Knoten und ihre Teilbäume werden wie
  im Tray-Menü nicht gefunden.
  Zeilen enden mit LF, Texte erscheinen als UTF-8; die Makrodatei selbst erhält
  CR LF und Windows-1252.
  --annotate: vor jeder Zeile der Pfad des Knotens, aus dem sie stammt, und ein
  Tabulator; Passwörter als ******** verdeckt (der Wert von /passwd= und
  /password=, Zuweisungen an Variablen mit Namen wie pass, pwd oder secret, und was
  ein send-Befehl direkt nach dem Warten auf eine Passwortabfrage sendet).
</translation>
    </message>
    <message>
        <source>usage: vxf due FILE [--at &quot;YYYY-MM-DD HH:MM&quot;]
  Prints the node paths of the nodes the tray launcher&apos;s scheduler starts in that
  local minute (default: the current one), one a line, in file order.
</source>
        <translation>Aufruf: vxf due FILE [--at &quot;YYYY-MM-DD HH:MM&quot;]
  Gibt die Knotenpfade der Knoten aus, die der Zeitplaner des Tray-Starters in
  dieser Minute Ortszeit startet (Vorgabe: die aktuelle), einen je Zeile, in der
  Reihenfolge der Datei.
</translation>
    </message>
    <message>
        <source>%1: the assembled macro would be larger than 16 MB</source>
        <translation>%1: Das zusammengesetzte Makro wäre größer als 16 MB</translation>
    </message>
    <message>
        <source>%1: %2 at offset %3; the tray launcher loads no node from this file</source>
        <translation>%1: %2 bei Position %3; der Tray-Starter lädt aus dieser Datei keinen Knoten</translation>
    </message>
    <message>
        <source>the node path must start with \ or /, as in \Servers\Web 1</source>
        <translation>der Knotenpfad muss mit \ oder / beginnen, wie in \Servers\Web 1</translation>
    </message>
    <message>
        <source>%1: no node %2 (hidden nodes and their subtrees are not in the tray launcher&apos;s view)</source>
        <translation>%1: kein Knoten %2 (ausgeblendete Knoten und ihre Teilbäume sieht der Tray-Starter nicht)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of the form &quot;YYYY-MM-DD HH:MM&quot;</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit der Form &quot;YYYY-MM-DD HH:MM&quot;</translation>
    </message>
    <message>
        <source>show levels, flags and names of a tree file; --json: every field</source>
        <translation>Ebenen, Kennzeichen und Namen einer Baumdatei anzeigen; --json: alle Felder</translation>
    </message>
    <message>
        <source>exit 0 only when the tree file reads completely, else show status and offset</source>
        <translation>nur mit 0 beenden, wenn die Baumdatei vollständig lesbar ist, sonst Status und Position anzeigen</translation>
    </message>
    <message>
        <source>write a tree file from the JSON that dump --json writes</source>
        <translation>eine Baumdatei aus dem JSON schreiben, das dump --json ausgibt</translation>
    </message>
    <message>
        <source>the node&apos;s macro as the tray launcher runs it, variables filled in; --branch: with its
      ancestors&apos; macros; --annotate: each line after its node&apos;s path and a tab, passwords
      masked. NODEPATH \Servers\Web 1 or /Servers/Web 1; LF line ends (see --help)</source>
        <translation>das Makro des Knotens, wie der Tray-Starter es ausführt, Variablen gefüllt; --branch: mit
      den Makros der übergeordneten Knoten; --annotate: jede Zeile nach dem Pfad ihres
      Knotens und einem Tabulator, Passwörter verdeckt. NODEPATH \Servers\Web 1 oder
      /Servers/Web 1; Zeilenenden LF (siehe --help)</translation>
    </message>
    <message>
        <source>paths of the nodes the scheduler starts in that minute (default: now)</source>
        <translation>Pfade der Knoten, die der Zeitplaner in dieser Minute startet (Vorgabe: jetzt)</translation>
    </message>
    <message>
        <source>the suite&apos;s settings in $XDG_CONFIG_HOME/vantor/HKCU.reg; set ProxyPwd reads standard input</source>
        <translation>die Einstellungen der Suite in $XDG_CONFIG_HOME/vantor/HKCU.reg; set ProxyPwd liest die Standardeingabe</translation>
    </message>
    <message>
        <source>the tray launcher&apos;s network adapter list and its DHCP lease commands, with its texts</source>
        <translation>die Netzwerkadapterliste des Tray-Starters und seine DHCP-Lease-Befehle, mit seinen Texten</translation>
    </message>
    <message>
        <source>the logins of $user:NAME$ and $password:NAME$ in the desktop&apos;s secret store; set reads
      the user name and the password from standard input</source>
        <translation>die Anmeldungen zu $user:NAME$ und $password:NAME$ im Geheimnisspeicher der Arbeitsumgebung;
      set liest den Benutzernamen und das Passwort von der Standardeingabe</translation>
    </message>
    <message>
        <source>ask the running tray launcher to run the node; exit 2 when none runs</source>
        <translation>den laufenden Tray-Starter bitten, den Knoten auszuführen; Rückgabewert 2, wenn keiner läuft</translation>
    </message>
    <message>
        <source>paths of the nodes the tray launcher can run (default: the current tree file)</source>
        <translation>Pfade der Knoten, die der Tray-Starter ausführen kann (Vorgabe: die aktuelle Baumdatei)</translation>
    </message>
    <message>
        <source>the suite&apos;s settings in HKEY_CURRENT_USER\Software\Vantor; set ProxyPwd reads standard input</source>
        <translation>die Einstellungen der Suite in HKEY_CURRENT_USER\Software\Vantor; set ProxyPwd liest die Standardeingabe</translation>
    </message>
    <message>
        <source>add the connections of an OpenSSH configuration (ssh-config), PuTTY or KiTTY sessions
      (putty), mRemoteNG (mremoteng) or a CSV file (csv) to a tree file</source>
        <translation>die Verbindungen einer OpenSSH-Konfiguration (ssh-config), von PuTTY- oder KiTTY-Sitzungen
      (putty), von mRemoteNG (mremoteng) oder einer CSV-Datei (csv) einer Baumdatei hinzufügen</translation>
    </message>
    <message>
        <source>the tree&apos;s connections as CSV (csv) or an OpenSSH configuration (ssh-config)</source>
        <translation>die Verbindungen des Baums als CSV (csv) oder OpenSSH-Konfiguration (ssh-config)</translation>
    </message>
    <message>
        <source>usage: vxf COMMAND [ARGS]
       vxf --help | --version

</source>
        <translation>Aufruf: vxf COMMAND [ARGS]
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
JSON einer Baumdatei: {&quot;signature&quot;: &quot;VXF21&quot;, &quot;nodes&quot;: [{&quot;Level&quot;, &quot;ImageIndex&quot;, &quot;Flags&quot;,
&quot;Name&quot;, &quot;Macro&quot;, &quot;Popup&quot;, &quot;Schedule&quot;, &quot;Updated&quot;, &quot;Colors&quot;}, ...]} mit den Texten wie
gespeichert (Name maskiert, Macro und Popup kodiert). Texte sind in der Datei
Windows-1252 und im JSON die Zeichen, für die sie stehen (&quot;€&quot; wird als es selbst
geschrieben); die fünf Bytes, die die Codepage nicht belegt, sind U+0081, U+008D,
U+008F, U+0090, U+009D. build nimmt auch PlainName, PlainMacro, PlainPopup (Klartext,
beim Einlesen maskiert oder kodiert). FILE oder JSON &quot;-&quot; liest die Standardeingabe.
Jeder Befehl beantwortet --help.

Rückgabewert: 0 in Ordnung, 1 fehlerhafte Datei oder gescheiterter Vorgang,
2 falsche Argumente.
</translation>
    </message>
    <message>
        <source>no command given; see &quot;vxf --help&quot;</source>
        <translation>kein Befehl angegeben; siehe &quot;vxf --help&quot;</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: nicht genügend Speicher</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see &quot;vxf --help&quot;</source>
        <translation>unbekannter Befehl „%1“; siehe &quot;vxf --help&quot;</translation>
    </message>
    <message>
        <source>usage: vxf net list
       vxf net release INDEX | renew INDEX
       vxf net release-all | renew-all
INDEX is the adapter&apos;s interface index (the second column of list).
</source>
        <translation>Aufruf: vxf net list
        vxf net release INDEX | renew INDEX
        vxf net release-all | renew-all
INDEX ist der Schnittstellenindex des Adapters (die zweite Spalte von list).
</translation>
    </message>
    <message>
        <source>no listed adapter has the index %1 (see vxf net list)</source>
        <translation>kein aufgeführter Adapter hat den Index %1 (siehe vxf net list)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no adapter index</source>
        <translation>„%1“ ist kein Adapterindex</translation>
    </message>
    <message>
        <source>usage: vxf run TREE NODEPATH
  Asks the tray launcher that runs for this user to run the node, as a click on
  its menu item does (popup question, counters). NODEPATH \Servers\Web 1 or
  /Servers/Web 1. TREE need not be the launcher&apos;s current tree file.
  Exit status: 0 handed over, 1 no such file or node, 2 no tray launcher runs
  (or wrong arguments).
</source>
        <translation>Aufruf: vxf run TREE NODEPATH
  Bittet den Tray-Starter, der für diesen Benutzer läuft, den Knoten auszuführen,
  wie ein Klick auf seinen Menüeintrag (Popup-Frage, Zähler). NODEPATH
  \Servers\Web 1 oder /Servers/Web 1. TREE muss nicht die aktuelle Baumdatei des
  Tray-Starters sein.
  Rückgabewert: 0 übergeben, 1 keine solche Datei oder kein solcher Knoten,
  2 kein Tray-Starter läuft (oder falsche Argumente).
</translation>
    </message>
    <message>
        <source>usage: vxf paths [TREE]
  Prints the paths of the nodes the tray launcher can run, one a line, in menu
  order. TREE defaults to the current tree file (&quot;LastVXFFile&quot;).
</source>
        <translation>Aufruf: vxf paths [TREE]
  Gibt die Pfade der Knoten, die der Tray-Starter ausführen kann, einen je Zeile in
  der Reihenfolge des Menüs aus. TREE ist ohne Angabe die aktuelle Baumdatei
  (&quot;LastVXFFile&quot;).
</translation>
    </message>
    <message>
        <source>no tray launcher runs for %1; &quot;vantor -run NODEPATH&quot; starts one</source>
        <translation>für %1 läuft kein Tray-Starter; &quot;vantor -run NODEPATH&quot; startet einen</translation>
    </message>
    <message>
        <source>run needs a tree file, not standard input</source>
        <translation>run braucht eine Baumdatei, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>(hidden nodes and their subtrees are not in the tray launcher&apos;s view; separators, snippets and nodes without macro cannot run)</source>
        <translation>(ausgeblendete Knoten und ihre Teilbäume sieht der Tray-Starter nicht; Trennlinien, Bausteine und Knoten ohne Makro können nicht ausgeführt werden)</translation>
    </message>
    <message>
        <source>cannot write the settings file %1</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no current tree file (&quot;LastVXFFile&quot; is empty)</source>
        <translation>keine aktuelle Baumdatei (&quot;LastVXFFile&quot; ist leer)</translation>
    </message>
    <message>
        <source>usage: vxf settings list
       vxf settings get NAME
       vxf settings set NAME VALUE
       vxf settings set ProxyPwd    (the password is read from standard input)
</source>
        <translation>Aufruf: vxf settings list
        vxf settings get NAME
        vxf settings set NAME VALUE
        vxf settings set ProxyPwd    (das Passwort wird von der Standardeingabe gelesen)
</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot; to %2</source>
        <translation>„%1“ kann nicht nach %2 geschrieben werden</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;; see &quot;vxf settings list&quot;</source>
        <translation>unbekannte Einstellung „%1“; siehe &quot;vxf settings list&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not set; the programs use its default: %2</source>
        <translation>„%1“ ist nicht gesetzt; die Programme verwenden die Vorgabe: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored with another type than %2; the programs use its default: %3</source>
        <translation>„%1“ ist mit einem anderen Typ als %2 gespeichert; die Programme verwenden die Vorgabe: %3</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy-Passwort: </translation>
    </message>
    <message>
        <source>no password on standard input; nothing was changed</source>
        <translation>kein Passwort auf der Standardeingabe; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the password holds a character that Windows-1252 cannot store; nothing was changed</source>
        <translation>das Passwort enthält ein Zeichen, das Windows-1252 nicht speichern kann; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the password cannot hold a NUL byte; nothing was changed</source>
        <translation>das Passwort darf kein NUL-Byte enthalten; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the password must be shorter than 512 characters; nothing was changed</source>
        <translation>das Passwort muss kürzer als 512 Zeichen sein; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the key file %1 cannot be made or read; nothing was changed</source>
        <translation>die Schlüsseldatei %1 kann weder angelegt noch gelesen werden; nichts wurde geändert</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;; nothing was changed; see &quot;vxf settings list&quot;</source>
        <translation>unbekannte Einstellung „%1“; nichts wurde geändert; siehe &quot;vxf settings list&quot;</translation>
    </message>
    <message>
        <source>&quot;ProxyPwd&quot; is read from standard input, never from the command line; nothing was changed</source>
        <translation>&quot;ProxyPwd&quot; wird von der Standardeingabe gelesen, nie von der Befehlszeile; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a character that Windows-1252 cannot store; nothing was changed</source>
        <translation>der Wert von „%1“ enthält ein Zeichen, das Windows-1252 nicht speichern kann; nichts wurde geändert</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>usage: vxf dump [--json] FILE
  Shows level, flags and name of every record of a tree file; --json: every field
  as JSON (the form build reads). FILE - reads standard input.
</source>
        <translation>Aufruf: vxf dump [--json] FILE
  Zeigt Ebene, Kennzeichen und Namen jedes Datensatzes einer Baumdatei; --json: alle
  Felder als JSON (in der Form, die build liest). FILE - liest die Standardeingabe.
</translation>
    </message>
    <message>
        <source>usage: vxf check FILE
  Exit status 0 only when the tree file reads completely; otherwise the reader&apos;s
  status and the byte offset where it stopped go to standard error.
</source>
        <translation>Aufruf: vxf check FILE
  Rückgabewert 0 nur, wenn die Baumdatei vollständig lesbar ist; sonst gehen der
  Status des Lesers und die Byteposition, an der er anhielt, auf die
  Standardfehlerausgabe.
</translation>
    </message>
    <message>
        <source>usage: vxf build JSON OUT
  Writes the tree file OUT from the JSON that dump --json writes (JSON - reads
  standard input). Texts are the characters of Windows-1252.
</source>
        <translation>Aufruf: vxf build JSON OUT
  Schreibt die Baumdatei OUT aus dem JSON, das dump --json ausgibt (JSON - liest die
  Standardeingabe). Texte sind die Zeichen von Windows-1252.
</translation>
    </message>
    <message>
        <source>%1: a text is too long for a tree file</source>
        <translation>%1: ein Text ist für eine Baumdatei zu lang</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard input: cannot read</source>
        <translation>Standardeingabe: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: keine solche Datei</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1: kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
</context>
</TS>
