<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>  (Release %1)</source>
        <translation>  (Release %1)</translation>
    </message>
    <message>
        <source>  (Beta)</source>
        <translation>  (Beta)</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Build: %1</translation>
    </message>
</context>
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
        <translation>WINS vorhanden:</translation>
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
    <name>AdapterDetailsWindow</name>
    <message>
        <source>Vantor: Network Adapter Details</source>
        <translation>Vantor: Netzwerkadapter-Details</translation>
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
        <translation>Grünton</translation>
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
    <name>ColorsPage</name>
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
        <translation>Grünton</translation>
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
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invers</translation>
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
        <translation>Z. %1, Sp. %2</translation>
    </message>
    <message>
        <source>Hide special characters</source>
        <translation>Sonderzeichen ausblenden</translation>
    </message>
    <message>
        <source>Show special characters</source>
        <translation>Sonderzeichen anzeigen</translation>
    </message>
    <message>
        <source>Turn wordwrap off</source>
        <translation>Zeilenumbruch ausschalten</translation>
    </message>
    <message>
        <source>Turn wordwrap on</source>
        <translation>Zeilenumbruch einschalten</translation>
    </message>
</context>
<context>
    <name>ConfiguratorActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New (Ctrl+N)</source>
        <translation>Neu (Strg+N)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>Open (Ctrl+O)</source>
        <translation>Öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Import connection ...</source>
        <translation>Verbindung importieren ...</translation>
    </message>
    <message>
        <source>Export connection ...</source>
        <translation>Verbindung exportieren ...</translation>
    </message>
    <message>
        <source>Import from other programs</source>
        <translation>Aus anderen Programmen importieren</translation>
    </message>
    <message>
        <source>OpenSSH configuration ...</source>
        <translation>OpenSSH-Konfiguration ...</translation>
    </message>
    <message>
        <source>PuTTY or KiTTY sessions ...</source>
        <translation>PuTTY- oder KiTTY-Sitzungen ...</translation>
    </message>
    <message>
        <source>mRemoteNG connections ...</source>
        <translation>mRemoteNG-Verbindungen ...</translation>
    </message>
    <message>
        <source>CSV file ...</source>
        <translation>CSV-Datei ...</translation>
    </message>
    <message>
        <source>Export to other programs</source>
        <translation>In andere Programme exportieren</translation>
    </message>
    <message>
        <source>Import macro Template</source>
        <translation>Makrovorlage importieren</translation>
    </message>
    <message>
        <source>Import macro ...</source>
        <translation>Makro importieren ...</translation>
    </message>
    <message>
        <source>Export macro ...</source>
        <translation>Makro exportieren ...</translation>
    </message>
    <message>
        <source>Tera Term configuration</source>
        <translation>Tera-Term-Konfiguration</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation>Informationen ...</translation>
    </message>
    <message>
        <source>Printer setup ...</source>
        <translation>Druckereinrichtung ...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Ausschneiden (Strg+X)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy node path</source>
        <translation>Knotenpfad kopieren</translation>
    </message>
    <message>
        <source>Settings ...</source>
        <translation>Einstellungen ...</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Connection Tree</source>
        <translation>Verbindungsbaum</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Assembled macro</source>
        <translation>Zusammengesetztes Makro</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>File commands</source>
        <translation>Dateibefehle</translation>
    </message>
    <message>
        <source>Tree commands</source>
        <translation>Baumbefehle</translation>
    </message>
    <message>
        <source>Editor commands</source>
        <translation>Editorbefehle</translation>
    </message>
    <message>
        <source>Action commands</source>
        <translation>Aktionsbefehle</translation>
    </message>
    <message>
        <source>Node Address</source>
        <translation>Knotenadresse</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Verbindung</translation>
    </message>
    <message>
        <source>Add child</source>
        <translation>Unterknoten hinzufügen</translation>
    </message>
    <message>
        <source>Add child (Ctrl-I)</source>
        <translation>Unterknoten hinzufügen (Strg-I)</translation>
    </message>
    <message>
        <source>Add sibling</source>
        <translation>Nachbarknoten hinzufügen</translation>
    </message>
    <message>
        <source>Add sibling (Ctrl-Alt-I)</source>
        <translation>Nachbarknoten hinzufügen (Strg-Alt-I)</translation>
    </message>
    <message>
        <source>Duplicate selected</source>
        <translation>Auswahl duplizieren</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete selected (Ctrl+Delete)</source>
        <translation>Auswahl löschen (Strg+Entf)</translation>
    </message>
    <message>
        <source>Add separator line</source>
        <translation>Trennlinie hinzufügen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move node up (Ctrl+U)</source>
        <translation>Knoten nach oben verschieben (Strg+U)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move node down (Ctrl+D)</source>
        <translation>Knoten nach unten verschieben (Strg+D)</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Select from root</source>
        <translation>Ab der Wurzel auswählen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Apply changes (F12)</source>
        <translation>Änderungen übernehmen (F12)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>Run to cursor</source>
        <translation>Bis zum Cursor ausführen</translation>
    </message>
    <message>
        <source>Run to cursor (F8)</source>
        <translation>Bis zum Cursor ausführen (F8)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Run (F9)</source>
        <translation>Ausführen (F9)</translation>
    </message>
    <message>
        <source>Run branch to cursor</source>
        <translation>Zweig bis zum Cursor ausführen</translation>
    </message>
    <message>
        <source>Run branch to cursor (Ctrl-F8)</source>
        <translation>Zweig bis zum Cursor ausführen (Strg-F8)</translation>
    </message>
    <message>
        <source>Run branch</source>
        <translation>Zweig ausführen</translation>
    </message>
    <message>
        <source>Run branch (Ctrl-F9)</source>
        <translation>Zweig ausführen (Strg-F9)</translation>
    </message>
    <message>
        <source>Run all selected</source>
        <translation>Alle ausgewählten ausführen</translation>
    </message>
    <message>
        <source>Run all selected (F11)</source>
        <translation>Alle ausgewählten ausführen (F11)</translation>
    </message>
    <message>
        <source>Show popup</source>
        <translation>Popup anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Vantor Help</source>
        <translation>Vantor-Hilfe</translation>
    </message>
    <message>
        <source>Tera Term Macro Help</source>
        <translation>Tera-Term-Makrohilfe</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Supportforum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>About Vantor</source>
        <translation>Über Vantor</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Turn wordwrap on</source>
        <translation>Zeilenumbruch einschalten</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Show special characters</source>
        <translation>Sonderzeichen anzeigen</translation>
    </message>
    <message>
        <source>Rename selected</source>
        <translation>Auswahl umbenennen</translation>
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
        <translation>Die CSV-Datei ist leer: Es fehlt die Kopfzeile.</translation>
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
    <name>FileDialogs</name>
    <message>
        <source>Vantor file (*.VXF)</source>
        <translation>Vantor-Datei (*.VXF)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Tera Term Macro files (*.TTL *.ttl)</source>
        <translation>Tera-Term-Makrodateien (*.TTL *.ttl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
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
    <name>Help</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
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
    <name>MacroPrinter</name>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Macro: %1</source>
        <translation>Makro: %1</translation>
    </message>
</context>
<context>
    <name>MacroSearch</name>
    <message>
        <source>Replace this occurence of &quot;%1&quot;?</source>
        <translation>Dieses Vorkommen von „%1“ ersetzen?</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes to &amp;all</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Der Suchtext wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation>Ersetzen bestätigen</translation>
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
        <translation>Geplante Ausführung</translation>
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
    <name>NodePages</name>
    <message>
        <source>Do you want to apply the changes made to  &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Änderungen an „%1“ übernehmen?</translation>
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
Benutzers, der es aus seinem Menü („Konfigurieren ...“) startet; es öffnet die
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
    <name>ProxyCrypto</name>
    <message>
        <source>The key file %1 could be read by other users; it is now readable by you alone (chmod 600). Change the proxy password if others may have read it.</source>
        <translation>Die Schlüsseldatei %1 war für andere Benutzer lesbar; jetzt können nur noch Sie sie lesen (chmod 600). Ändern Sie das Proxy-Passwort, falls andere es gelesen haben könnten.</translation>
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
    <name>RunActions</name>
    <message>
        <source>You can not run more than %1 macros at the same time.</source>
        <translation>Es können nicht mehr als %1 Makros gleichzeitig ausgeführt werden.</translation>
    </message>
    <message>
        <source>Export macro to file</source>
        <translation>Makro in Datei exportieren</translation>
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
        <translation>Entfernen Sie ihn, benennen Sie ihn um, oder machen Sie sich zu seinem Eigentümer (als root: chown %1 %2).</translation>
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
        <translation>%1 erwartet eine ganze Zahl, nicht %2.</translation>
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
    <name>SettingsLists</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>0 sec</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15 sec</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>45 sec</source>
        <translation>45 s</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>1.5 min</source>
        <translation>1,5 min</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>2.5 min</source>
        <translation>2,5 min</translation>
    </message>
    <message>
        <source>3 min</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>4 min</source>
        <translation>4 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>No Proxy (direct Internet connection)</source>
        <translation>Kein Proxy (direkte Internetverbindung)</translation>
    </message>
    <message>
        <source>Default Proxy (use web browser settings) </source>
        <translation>Standard-Proxy (Einstellungen des Webbrowsers verwenden) </translation>
    </message>
    <message>
        <source>Named Proxy (use values provided below)</source>
        <translation>Benannter Proxy (die unten angegebenen Werte verwenden)</translation>
    </message>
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
    <message>
        <source>Reserved word</source>
        <translation>Reserviertes Wort</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Bezeichner</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>WhiteSpace</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sprungmarke</translation>
    </message>
    <message>
        <source>System variable</source>
        <translation>Systemvariable</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Vantor key word</source>
        <translation>Vantor-Schlüsselwort</translation>
    </message>
    <message>
        <source>Selected color foreground</source>
        <translation>Vordergrundfarbe der Auswahl</translation>
    </message>
    <message>
        <source>Selected color background</source>
        <translation>Hintergrundfarbe der Auswahl</translation>
    </message>
    <message>
        <source>Active line color</source>
        <translation>Farbe der aktuellen Zeile</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Hangeul</source>
        <translation>Hangeul</translation>
    </message>
    <message>
        <source>Chinese_GB2312</source>
        <translation>Chinesisch (GB2312)</translation>
    </message>
    <message>
        <source>Chinese_BIG5</source>
        <translation>Chinesisch (BIG5)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Macintosh</source>
        <translation>Macintosh</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Unknown charset %1</source>
        <translation>Unbekannter Zeichensatz %1</translation>
    </message>
    <message>
        <source>Port number &apos;%1&apos; is invalid.<byte value="xd"/><byte value="xd"/>Enter the number within the range 1-65535</source>
        <translation>Die Portnummer „%1“ ist ungültig.<byte value="xd"/><byte value="xd"/>Geben Sie eine Zahl im Bereich 1–65535 ein.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source> %1 nodes selected</source>
        <translation> %1 Knoten ausgewählt</translation>
    </message>
    <message>
        <source> Node last updated on %1</source>
        <translation> Knoten zuletzt geändert am %1</translation>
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
        <translation>FEHLER: Die Installation von Vantor auf diesem Computer ist beschädigt.<byte value="xd"/><byte value="xd"/>Klicken Sie auf „OK“, um die Download-Seite von Vantor im Webbrowser zu öffnen, oder wählen Sie „Abbrechen“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Please close Vantor Configuration window then click OK to continue.</source>
        <translation>Bitte schließen Sie das Konfigurationsfenster von Vantor und klicken Sie dann auf „OK“, um fortzufahren.</translation>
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
        <translation>Klicken Sie auf „OK“, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>the tray menu (no tree file is loaded)</source>
        <translation>dem Tray-Menü (keine Baumdatei geladen)</translation>
    </message>
    <message>
        <source>Welcome to Vantor !<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Willkommen bei Vantor!<byte value="xd"/><byte value="xd"/>Klicken Sie mit der rechten Maustaste auf dieses Symbol, um das Popup-Menü von Vantor zu öffnen.</translation>
    </message>
    <message>
        <source>Vantor is already running.<byte value="xd"/><byte value="xd"/>Right-click this icon to access Vantor Popup menu.</source>
        <translation>Vantor läuft bereits.<byte value="xd"/><byte value="xd"/>Klicken Sie mit der rechten Maustaste auf dieses Symbol, um das Popup-Menü von Vantor zu öffnen.</translation>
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
        <translation>Fehler beim Laden der Datei „KeyFile.ini“.<byte value="xd"/>Syntaxhervorhebung und kontextbezogene Hilfe werden ausgeschaltet.</translation>
    </message>
    <message>
        <source>SynComp.pro file not found. Completion Proposal is disabled.</source>
        <translation>Die Datei SynComp.pro wurde nicht gefunden. Die Vervollständigung ist ausgeschaltet.</translation>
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
        <source>Click here for more details.</source>
        <translation>Klicken Sie hier für weitere Details.</translation>
    </message>
    <message>
        <source>. <byte value="xd"/><byte value="xd"/>Please check Vantor proxy setting or try again later.</source>
        <translation>.<byte value="xd"/><byte value="xd"/>Bitte prüfen Sie die Proxy-Einstellung von Vantor oder versuchen Sie es später erneut.</translation>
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
    <name>VersionDetailsWindow</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Vantor – Tera-Term-Makros verwalten, bearbeiten und starten
Copyright (C) the Vantor developers

Vantor ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later).

Vantor wird in der Hoffnung verbreitet, dass es nützlich sein wird, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTFÄHIGKEIT oder EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Weitere Einzelheiten finden Sie in der GNU General Public License.

Sie sollten eine Kopie der GNU General Public License zusammen mit Vantor erhalten haben. Wenn nicht, siehe &lt;https://www.gnu.org/licenses/&gt;.

Was das für Sie bedeutet, kurz gefasst:

1. Sie dürfen die Programme der Suite für jeden Zweck ausführen, zu Hause, bei der Arbeit und auf beliebig vielen Computern, kostenlos.

2. Sie dürfen untersuchen, wie die Suite funktioniert, und sie verändern. Ihr Quellcode steht allen zur Verfügung, die die Programme erhalten.

3. Sie dürfen Kopien an andere weitergeben, verändert oder unverändert, kostenlos oder gegen Gebühr, sofern Sie dieselben Freiheiten weitergeben: Die Empfänger erhalten den Quellcode und dieselbe Lizenz.

4. Die Suite startet Tera Term, ein eigenständiges Programm mit eigener Lizenz. Die Makros, Baumdateien und Einstellungen, die Sie mit Vantor erstellen, sind Ihr eigenes Werk; die Lizenz der Suite erstreckt sich nicht auf sie.

5. Die Suite wird ohne jede Gewährleistung geliefert. Bewahren Sie Kopien Ihrer Baumdateien auf: Sie enthalten die Makros Ihrer Verbindungen, und eine Sicherung kostet weniger Mühe als ihr Neuaufbau.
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
        <translation>Entwicklungsgeschichte (neueste zuerst)

Version 2.0
- Drucken von Makros mit Datei- und Knotenkopfzeilen, wahlweise mit den Makros der übergeordneten Knoten; eine Druckvorschau mit Seitenschaltflächen und Zoom.
- Suchen und Ersetzen im Makro-Editor, mit Verlauf, Optionen und einer Rückfrage neben jedem Vorkommen.
- Informationen über die geöffnete Baumdatei: Größen, Anzahl der Makros, Bausteine, verwaisten Knoten, Zeitpläne, Trennlinien und Popups.
- HTML-Hilfeseiten für jedes Fenster der Suite.

Vorabversionen
- Das Konfigurationsprogramm: Verbindungsbaum mit Mehrfachauswahl, Ziehen und Ablegen, Rückgängig, Import und Export von Verbindungen und Makros, Makrovorlagen, Sicherung und Wiederherstellung der Konfiguration von Tera Term, das Einstellungsfenster.
- Der Makro-Editor: TTL-Syntaxfärbung, Vervollständigung, Schlüsselwort-Hilfe und der Wert von Vantor-Schlüsselwörtern per Strg+Klick.
- Der Tray-Starter: ein Menü, das den Baum widerspiegelt, geplante Ausführungen, ein globales Tastenkürzel, das Hinweisfenster mit Computername, Adressen und Laufzeit, Befehle für IP-Leases und die Suche nach Aktualisierungen.
- Der Verbindungsassistent für Telnet-, SSH- und serielle Verbindungen.
- Die Fenster Adapterdetails und Versionen.

Erste Schritte
- Das Baumdateiformat mit vererbten Makros, verwaisten Knoten, Bausteinen, Popups, Farben und Zeitplänen sowie das Zusammensetzen von Makros mit Variablen.
</translation>
    </message>
    <message>
        <source>Vantor is built with Qt, QScintilla and OpenSSL. Thanks to the authors of Tera Term and of its macro language, and to everyone who reported problems and suggested improvements.</source>
        <translation>Vantor ist mit Qt, QScintilla und OpenSSL gebaut. Dank an die Autoren von Tera Term und seiner Makrosprache sowie an alle, die Probleme gemeldet und Verbesserungen vorgeschlagen haben.</translation>
    </message>
    <message>
        <source>About Vantor</source>
        <translation>Über Vantor</translation>
    </message>
    <message>
        <source>Vantor web page:</source>
        <translation>Vantor-Webseite:</translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation>Supportforum:</translation>
    </message>
    <message>
        <source>Terms of use:</source>
        <translation>Nutzungsbedingungen:</translation>
    </message>
    <message>
        <source>Freeware License Agreement</source>
        <translation>Freeware-Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>The help pages are part of the suite (GPL-3.0-or-later). The pictures are the icons of the desktop theme in use.</source>
        <translation>Die Hilfeseiten sind Teil der Suite (GPL-3.0-or-later). Die Bilder sind die Symbole des verwendeten Desktop-Designs.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>Freeware-Lizenz</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>vantor::AdapterDetailsWindow</name>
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
</context>
<context>
    <name>vantor::AssembledMacroView</name>
    <message>
        <source>The assembled macro would be larger than 16 MB; it cannot run.</source>
        <translation>Das zusammengesetzte Makro wäre größer als 16 MB; es kann nicht ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>vantor::CaptionedMessageDialog</name>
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
    <name>vantor::ColorsPage</name>
    <message>
        <source>Color schema</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Current background for Normal, Bold, Blink &amp;&amp; URL</source>
        <translation>Aktuellen Hintergrund für Normal, Fett, Blinken &amp;&amp; URL übernehmen</translation>
    </message>
    <message>
        <source>Reverse colors</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>Set parent&apos;s colors</source>
        <translation>Farben des übergeordneten Knotens übernehmen</translation>
    </message>
</context>
<context>
    <name>vantor::ConfigUtilityPage</name>
    <message>
        <source>Auto select last macro executed from Popup menu</source>
        <translation>Zuletzt aus dem Popup-Menü ausgeführtes Makro automatisch auswählen</translation>
    </message>
    <message>
        <source>Save changes on Close without prompting</source>
        <translation>Änderungen beim Schließen ohne Nachfrage speichern</translation>
    </message>
    <message>
        <source>Show full path in the most recently used files menus</source>
        <translation>Vollständigen Pfad in den Menüs der zuletzt verwendeten Dateien anzeigen</translation>
    </message>
    <message>
        <source>Switch to Macro editor tab when node selection changes</source>
        <translation>Bei Wechsel der Knotenauswahl zur Registerkarte des Makro-Editors wechseln</translation>
    </message>
    <message>
        <source>Include parent node Macros when printing</source>
        <translation>Beim Drucken die Makros der übergeordneten Knoten einschließen</translation>
    </message>
    <message>
        <source> &apos;Run all selected&apos; options </source>
        <translation> Optionen für „Alle ausgewählten ausführen“ </translation>
    </message>
    <message>
        <source>Don&apos;t tile</source>
        <translation>Nicht nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Smart tile</source>
        <translation>Intelligent anordnen</translation>
    </message>
    <message>
        <source>Don&apos;t prompt on disconnect</source>
        <translation>Beim Trennen nicht nachfragen</translation>
    </message>
    <message>
        <source>Time delay</source>
        <translation>Verzögerung</translation>
    </message>
</context>
<context>
    <name>vantor::ConfigurationShell</name>
    <message>
        <source>Vantor Configuration - [%1]</source>
        <translation>Vantor-Konfiguration - [%1]</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program since it was opened here.<byte value="xd"/>Reload it and lose the changes made here, or save over the other program&apos;s changes?</source>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert, seit sie hier geöffnet wurde.<byte value="xd"/>Möchten Sie sie neu laden und die hier vorgenommenen Änderungen verwerfen oder die Änderungen des anderen Programms überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Save over it</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program.<byte value="xd"/>Do you want to reload it?</source>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert.<byte value="xd"/>Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>Open Vantor file</source>
        <translation>Vantor-Datei öffnen</translation>
    </message>
    <message>
        <source>Save Vantor file as</source>
        <translation>Vantor-Datei speichern unter</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>vantor::ConfiguratorCommands</name>
    <message>
        <source>Information for %1 ...</source>
        <translation>Informationen zu %1 ...</translation>
    </message>
</context>
<context>
    <name>vantor::DocumentCommands</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>vantor::EditContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>vantor::FindWindow</name>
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
    <name>vantor::GeneralPage</name>
    <message>
        <source>Associate extention VXF with %1</source>
        <translation>Dateiendung VXF mit %1 verknüpfen</translation>
    </message>
    <message>
        <source>Hide node icons</source>
        <translation>Knotensymbole ausblenden</translation>
    </message>
    <message>
        <source> Font settings </source>
        <translation> Schrifteinstellungen </translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation>Schriftart zurücksetzen</translation>
    </message>
    <message>
        <source>NOTE: This font is used in Vantor Popup menu, Configuration utility menus and in Connection tree</source>
        <translation>HINWEIS: Diese Schriftart wird im Vantor-Popup-Menü, in den Menüs des Konfigurationsprogramms und im Verbindungsbaum verwendet</translation>
    </message>
</context>
<context>
    <name>vantor::HighlighterPage</name>
    <message>
        <source> Syntax Highlighter color settings </source>
        <translation> Farbeinstellungen der Syntaxhervorhebung </translation>
    </message>
    <message>
        <source> Text attribute </source>
        <translation> Textattribut </translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Change Color...</source>
        <translation>Farbe ä&amp;ndern ...</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>Auf Standard&amp;werte zurücksetzen</translation>
    </message>
    <message>
        <source> Elements </source>
        <translation> Elemente </translation>
    </message>
    <message>
        <source>Highlighting is disabled from Macro Editor properties</source>
        <translation>Die Hervorhebung ist in den Eigenschaften des Makro-Editors ausgeschaltet</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all colors and styles to their default values?</source>
        <translation>Möchten Sie wirklich alle Farben und Stile auf ihre Standardwerte zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>vantor::ImportExportCommands</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Import connections from an OpenSSH configuration</source>
        <translation>Verbindungen aus einer OpenSSH-Konfiguration importieren</translation>
    </message>
    <message>
        <source>Import PuTTY or KiTTY sessions from folder</source>
        <translation>PuTTY- oder KiTTY-Sitzungen aus einem Ordner importieren</translation>
    </message>
    <message>
        <source>Import connections from an mRemoteNG file</source>
        <translation>Verbindungen aus einer mRemoteNG-Datei importieren</translation>
    </message>
    <message>
        <source>Import connections from a CSV file</source>
        <translation>Verbindungen aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>1 imported item was renamed to avoid duplicate names among siblings.</source>
        <translation>Ein importiertes Element wurde umbenannt, um doppelte Namen unter Nachbarknoten zu vermeiden.</translation>
    </message>
    <message numerus="yes">
        <source>%n imported items were renamed to avoid duplicate names among siblings.</source>
        <translation>
            <numerusform>%n importiertes Element wurde umbenannt, um doppelte Namen unter Nachbarknoten zu vermeiden.</numerusform>
            <numerusform>%n importierte Elemente wurden umbenannt, um doppelte Namen unter Nachbarknoten zu vermeiden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import connections from file</source>
        <translation>Verbindungen aus Datei importieren</translation>
    </message>
    <message>
        <source>Export selected connections to file</source>
        <translation>Ausgewählte Verbindungen in Datei exportieren</translation>
    </message>
    <message>
        <source>Import macro from file</source>
        <translation>Makro aus Datei importieren</translation>
    </message>
    <message>
        <source>mRemoteNG connections (*.xml)</source>
        <translation>mRemoteNG-Verbindungen (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Add them to the tree?</source>
        <translation><byte value="xd"/><byte value="xd"/>Zum Baum hinzufügen?</translation>
    </message>
    <message>
        <source>Export connections as CSV</source>
        <translation>Verbindungen als CSV exportieren</translation>
    </message>
    <message>
        <source>Export connections as an OpenSSH configuration</source>
        <translation>Verbindungen als OpenSSH-Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Cannot import the file. Unsupported file format.</source>
        <translation>Die Datei kann nicht importiert werden. Das Dateiformat wird nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>vantor::InfoWindow</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>File Last Updated:</source>
        <translation>Zuletzt geändert:</translation>
    </message>
    <message>
        <source>Number of Tree Nodes:</source>
        <translation>Anzahl der Knoten:</translation>
    </message>
    <message>
        <source>Number of Macro Scripts:</source>
        <translation>Anzahl der Makros:</translation>
    </message>
    <message>
        <source>Average Macro Length:</source>
        <translation>Durchschnittliche Makrolänge:</translation>
    </message>
    <message>
        <source>The Longest Macro Lengh:</source>
        <translation>Längstes Makro:</translation>
    </message>
    <message>
        <source>The Shortest Macro Length:</source>
        <translation>Kürzestes Makro:</translation>
    </message>
    <message>
        <source>Number of Scheduled Macros:</source>
        <translation>Anzahl der geplanten Makros:</translation>
    </message>
    <message>
        <source>Number of Snippets:</source>
        <translation>Anzahl der Bausteine:</translation>
    </message>
    <message>
        <source>Number of Orphans:</source>
        <translation>Anzahl der verwaisten Knoten:</translation>
    </message>
    <message>
        <source>Number of Separator Lines:</source>
        <translation>Anzahl der Trennlinien:</translation>
    </message>
    <message>
        <source>Number of Popup Messages:</source>
        <translation>Anzahl der Popup-Texte:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> File Info </source>
        <translation> Dateiinformationen </translation>
    </message>
    <message>
        <source> Tree Info </source>
        <translation> Bauminformationen </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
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
    <name>vantor::MacroEditorPage</name>
    <message>
        <source> Macro editor properties </source>
        <translation> Eigenschaften des Makro-Editors </translation>
    </message>
    <message>
        <source>Disable color support </source>
        <translation>Farbunterstützung ausschalten </translation>
    </message>
    <message>
        <source>Same background for Nomal, Bold, Blink and URL</source>
        <translation>Gleicher Hintergrund für Normal, Fett, Blinken und URL</translation>
    </message>
    <message>
        <source>Syntax highlighting</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Connection colors</source>
        <translation>Farben der Verbindung</translation>
    </message>
    <message>
        <source>Show line numbers in Macro editor</source>
        <translation>Zeilennummern im Makro-Editor anzeigen</translation>
    </message>
    <message>
        <source>Enable TABs</source>
        <translation>Tabulatoren zulassen</translation>
    </message>
    <message>
        <source>Replace with spaces</source>
        <translation>Durch Leerzeichen ersetzen</translation>
    </message>
    <message>
        <source>Smart TABs</source>
        <translation>Intelligente Tabulatoren</translation>
    </message>
    <message>
        <source>TAB width</source>
        <translation>Tabulatorbreite</translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation>Schriftart zurücksetzen</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Schriftsystem</translation>
    </message>
    <message>
        <source>NOTE: This font is also used in Popup message editor</source>
        <translation>HINWEIS: Diese Schriftart wird auch im Editor der Popup-Texte verwendet</translation>
    </message>
    <message>
        <source>Use this font in Tera Term </source>
        <translation>Diese Schriftart in Tera Term verwenden </translation>
    </message>
</context>
<context>
    <name>vantor::MainWindow</name>
    <message>
        <source>Vantor configuration</source>
        <translation>Vantor-Konfiguration</translation>
    </message>
    <message>
        <source>File Commands</source>
        <translation>Dateibefehle</translation>
    </message>
    <message>
        <source>Tree Commands</source>
        <translation>Baumbefehle</translation>
    </message>
    <message>
        <source>Editor Commands</source>
        <translation>Editorbefehle</translation>
    </message>
    <message>
        <source>Action Commands</source>
        <translation>Aktionsbefehle</translation>
    </message>
    <message>
        <source>WARNING: You are using old version of Vantor that has reached the end of development and support.</source>
        <translation>WARNUNG: Sie verwenden eine alte Version von Vantor, deren Entwicklung und Unterstützung eingestellt wurden.</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Hier klicken, um mehr über die neuesten Editionen von Vantor zu erfahren</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>EINF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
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
        <translation>ROLLEN</translation>
    </message>
</context>
<context>
    <name>vantor::NodeEditorPanel</name>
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
        <translation>Geplante Ausführung</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Node not selected</source>
        <translation>Kein Knoten ausgewählt</translation>
    </message>
    <message>
        <source>Root node has no data</source>
        <translation>Der Wurzelknoten hat keine Daten</translation>
    </message>
    <message>
        <source>Separator line has no data</source>
        <translation>Eine Trennlinie hat keine Daten</translation>
    </message>
    <message>
        <source>Multiple nodes selected</source>
        <translation>Mehrere Knoten ausgewählt</translation>
    </message>
    <message>
        <source>Color support is disabled</source>
        <translation>Die Farbunterstützung ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Popups are disabled</source>
        <translation>Popups sind ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>vantor::PathPage</name>
    <message>
        <source> Macro templates file </source>
        <translation> Datei der Makrovorlagen </translation>
    </message>
    <message>
        <source>Full path and name of macro templates file</source>
        <translation>Vollständiger Pfad und Name der Datei der Makrovorlagen</translation>
    </message>
    <message>
        <source>Locate and select Macro Template files</source>
        <translation>Datei der Makrovorlagen suchen und auswählen</translation>
    </message>
    <message>
        <source>Macro Template files (*.tpl)</source>
        <translation>Makrovorlagen (*.tpl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source> Tera Term installation Path  </source>
        <translation> Installationspfad von Tera Term  </translation>
    </message>
    <message>
        <source>Full path to ttermpro.exe</source>
        <translation>Vollständiger Pfad zu ttermpro.exe</translation>
    </message>
    <message>
        <source>Locate and select ttermpro.exe file</source>
        <translation>Datei ttermpro.exe suchen und auswählen</translation>
    </message>
    <message>
        <source>Tera Term executable (ttermpro.exe)</source>
        <translation>Tera-Term-Programmdatei (ttermpro.exe)</translation>
    </message>
    <message>
        <source>Executable files (*.exe)</source>
        <translation>Programmdateien (*.exe)</translation>
    </message>
    <message>
        <source> Penwright installation Path  </source>
        <translation> Installationspfad von Penwright  </translation>
    </message>
    <message>
        <source>Full path to Penwright.exe</source>
        <translation>Vollständiger Pfad zu Penwright.exe</translation>
    </message>
    <message>
        <source>Locate and select Penwright.exe file</source>
        <translation>Datei Penwright.exe suchen und auswählen</translation>
    </message>
    <message>
        <source>Penwright executable (Penwright.exe)</source>
        <translation>Penwright-Programmdatei (Penwright.exe)</translation>
    </message>
    <message>
        <source>Penwright is not installed on this PC</source>
        <translation>Penwright ist auf diesem PC nicht installiert</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(ungültig)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Cannot load templates. Template file not found.</source>
        <translation>Die Vorlagen können nicht geladen werden. Die Vorlagendatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Updates page of Settings window contains invalid path to ttermpro.exe.<byte value="xd"/><byte value="xd"/>Enter the correct path for Macro execution functions to work and to have access to TeraTerm Help from Vantor.</source>
        <translation>Die Seite „Aktualisierungen“ des Einstellungsfensters enthält einen ungültigen Pfad zu ttermpro.exe.<byte value="xd"/><byte value="xd"/>Geben Sie den richtigen Pfad ein, damit Makros ausgeführt werden können und die Hilfe von Tera Term aus Vantor erreichbar ist.</translation>
    </message>
    <message>
        <source>Updates page of Settings window contains invalid path to penwright.exe.<byte value="xd"/><byte value="xd"/>Correct the path to be notified about the new releases on Penwright, or select the option &quot;Penwright is not installed on this PC&quot; to switch off this warning.</source>
        <translation>Die Seite „Aktualisierungen“ des Einstellungsfensters enthält einen ungültigen Pfad zu penwright.exe.<byte value="xd"/><byte value="xd"/>Korrigieren Sie den Pfad, um über neue Versionen von Penwright benachrichtigt zu werden, oder wählen Sie die Option „Penwright ist auf diesem PC nicht installiert“, um diese Warnung auszuschalten.</translation>
    </message>
</context>
<context>
    <name>vantor::PrintCommands</name>
    <message>
        <source>Print Macro</source>
        <translation>Makro drucken</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>ERROR: Default printer not set. Failed to open Printer setup window.</source>
        <translation>FEHLER: Kein Standarddrucker festgelegt. Das Fenster der Druckereinrichtung konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No default printer.</source>
        <translation>Kein Standarddrucker.</translation>
    </message>
</context>
<context>
    <name>vantor::PrintPreviewWindow</name>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source> Page %1 of %2</source>
        <translation> Seite %1 von %2</translation>
    </message>
    <message>
        <source>Vantor Macro Print Preview</source>
        <translation>Vantor-Makro – Druckvorschau</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Schließen </translation>
    </message>
    <message>
        <source>Close print preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Print [%1]</source>
        <translation>Drucken [%1]</translation>
    </message>
    <message>
        <source>No default printer</source>
        <translation>Kein Standarddrucker</translation>
    </message>
</context>
<context>
    <name>vantor::SchedulePage</name>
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
        <source>Verify values</source>
        <translation>Werte prüfen</translation>
    </message>
    <message>
        <source>Enter numeric values separated by commas or asterisk (*) to represent all possible values. No spaces are allowed. <byte value="xd"/>
For week days 1=Monday ... 7=Sunday</source>
        <translation>Geben Sie Zahlen durch Kommas getrennt ein oder einen Stern (*) für alle möglichen Werte. Leerzeichen sind nicht erlaubt.<byte value="xd"/>
Wochentage: 1=Montag ... 7=Sonntag</translation>
    </message>
    <message>
        <source>NOTE: To be able running macros according to the schedule make sure Vantor application is executed and appears iconized in Windows system tray.</source>
        <translation>HINWEIS: Damit Makros nach dem Zeitplan ausgeführt werden, muss die Vantor-Anwendung laufen und als Symbol im Systemabschnitt der Kontrollleiste erscheinen.</translation>
    </message>
    <message>
        <source>Scheduled execution is disabled</source>
        <translation>Die geplante Ausführung ist ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>vantor::SearchDialog</name>
    <message>
        <source>Replace text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>&amp;Search for</source>
        <translation>&amp;Suchen nach</translation>
    </message>
    <message>
        <source>&amp;Replace with</source>
        <translation>&amp;Ersetzen durch</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>C&amp;ase sensitivity</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Search from &amp;caret</source>
        <translation>Ab &amp;Cursor suchen</translation>
    </message>
    <message>
        <source>Selected &amp;text only</source>
        <translation>Nur &amp;markierter Text</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Richtung </translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Backward</source>
        <translation>Rüc&amp;kwärts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsWindow</name>
    <message>
        <source> Vantor Settings</source>
        <translation> Vantor-Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Configuration Utility</source>
        <translation>Konfigurationsprogramm</translation>
    </message>
    <message>
        <source>Tray Application</source>
        <translation>Tray-Starter</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Makro-Editor</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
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
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Anmeldungen</translation>
    </message>
</context>
<context>
    <name>vantor::StartupSplash</name>
    <message>
        <source>Starting Configuration Utility...</source>
        <translation>Konfigurationsprogramm wird gestartet ...</translation>
    </message>
</context>
<context>
    <name>vantor::TrayMenu</name>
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
    <name>vantor::TrayPage</name>
    <message>
        <source>Run at log on to Windows</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Show menu &apos;IP Addresses&apos;</source>
        <translation>Menü „IP-Adressen“ anzeigen</translation>
    </message>
    <message>
        <source>Show Virtual and Loopback Network Adapters</source>
        <translation>Virtuelle und Loopback-Netzwerkadapter anzeigen</translation>
    </message>
    <message>
        <source>Disable all popups </source>
        <translation>Alle Popups ausschalten </translation>
    </message>
    <message>
        <source> When 2nd instance starts </source>
        <translation> Wenn eine zweite Instanz startet </translation>
    </message>
    <message>
        <source>Kill running instance and start the new one</source>
        <translation>Laufende Instanz beenden und die neue starten</translation>
    </message>
    <message>
        <source>Switch to already running instance</source>
        <translation>Zur bereits laufenden Instanz wechseln</translation>
    </message>
    <message>
        <source>Startup delay </source>
        <translation>Startverzögerung </translation>
    </message>
    <message>
        <source>Tray icon double click action</source>
        <translation>Aktion beim Doppelklick auf das Tray-Symbol</translation>
    </message>
    <message>
        <source> Hot Key for Popup Menu </source>
        <translation> Tastenkürzel für das Popup-Menü </translation>
    </message>
</context>
<context>
    <name>vantor::TreeEditor</name>
    <message>
        <source>Connection nodes have to be exported together with their parent nodes.<byte value="xd"/>Press Ok to automatically expand your selection.</source>
        <translation>Verbindungsknoten müssen zusammen mit ihren übergeordneten Knoten exportiert werden.<byte value="xd"/>Klicken Sie auf „OK“, um die Auswahl automatisch zu erweitern.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Verbindungen importieren</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; cannot be replaced with separator line when it has at least one child.</source>
        <translation>Die Verbindung „%1“ kann nicht durch eine Trennlinie ersetzt werden, solange sie mindestens einen Unterknoten hat.</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; will be converted into separator line. All associated data will be deleted.<byte value="xd"/><byte value="xd"/>Do you want to continue?</source>
        <translation>Die Verbindung „%1“ wird in eine Trennlinie umgewandelt. Alle zugehörigen Daten werden gelöscht.<byte value="xd"/><byte value="xd"/>Möchten Sie fortfahren?</translation>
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
        <source>Do you want to discard all data assosiated with &apos;%1&apos; ?</source>
        <translation>Möchten Sie alle zu „%1“ gehörenden Daten verwerfen?</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; with all descendants and associated data will be deleted.<byte value="xd"/>Do you want to continue?</source>
        <translation>Die Verbindung „%1“ wird mit allen untergeordneten Knoten und zugehörigen Daten gelöscht.<byte value="xd"/>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Connection &apos;%1&apos; with associated data will be deleted.<byte value="xd"/>Do you want to continue?</source>
        <translation>Die Verbindung „%1“ wird mit den zugehörigen Daten gelöscht.<byte value="xd"/>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Deleting %1 connections. All descendant connections will be also deleted.<byte value="xd"/>Do you want to continue?</source>
        <translation>%1 Verbindungen werden gelöscht. Alle untergeordneten Verbindungen werden ebenfalls gelöscht.<byte value="xd"/>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>vantor::TtlLexer</name>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Bezeichner</translation>
    </message>
    <message>
        <source>Reserved word</source>
        <translation>Reserviertes Wort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Sprungmarke</translation>
    </message>
    <message>
        <source>Vantor key word</source>
        <translation>Vantor-Schlüsselwort</translation>
    </message>
    <message>
        <source>WhiteSpace</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>System variable</source>
        <translation>Systemvariable</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>TeraTerm Macro files (*.ttl)</source>
        <translation>Tera-Term-Makrodateien (*.ttl)</translation>
    </message>
</context>
<context>
    <name>vantor::UpdatesPage</name>
    <message>
        <source>Notify about new releases (Internet connection required) </source>
        <translation>Über neue Versionen benachrichtigen (Internetverbindung erforderlich) </translation>
    </message>
    <message>
        <source>Yes (recommended)</source>
        <translation>Ja (empfohlen)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source> Proxy Settings </source>
        <translation> Proxy-Einstellungen </translation>
    </message>
    <message>
        <source>Proxy host name</source>
        <translation>Hostname des Proxys</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy-Art</translation>
    </message>
    <message>
        <source>Test Connection to %1</source>
        <translation>Verbindung zu %1 testen</translation>
    </message>
    <message>
        <source>The proxy password could not be stored.</source>
        <translation>Das Proxy-Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Connection to %1 was established SUCCESSFULLY.</source>
        <translation>Die Verbindung zu %1 wurde ERFOLGREICH hergestellt.</translation>
    </message>
    <message>
        <source>Connection to %1 FAILED.</source>
        <translation>Die Verbindung zu %1 ist FEHLGESCHLAGEN.</translation>
    </message>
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
    <name>vantor::UserDataPage</name>
    <message>
        <source>Name ($name$)</source>
        <translation>Name ($name$)</translation>
    </message>
    <message>
        <source>E-mail ($email$)</source>
        <translation>E-Mail ($email$)</translation>
    </message>
    <message>
        <source>Phone ($phone$)</source>
        <translation>Telefon ($phone$)</translation>
    </message>
    <message>
        <source>Mobile ($mobile$)</source>
        <translation>Mobiltelefon ($mobile$)</translation>
    </message>
    <message>
        <source>Pager ($pager$)</source>
        <translation>Pager ($pager$)</translation>
    </message>
    <message>
        <source> User specific key words </source>
        <translation> Benutzerbezogene Schlüsselwörter </translation>
    </message>
    <message>
        <source>Logged user ($User$)</source>
        <translation>Angemeldeter Benutzer ($User$)</translation>
    </message>
</context>
<context>
    <name>vantor::VersionDetailsWindow</name>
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
        <translation>In verschlüsselter Datei (Passwortabfrage nur beim ersten Mal)</translation>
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
    ssh-config  eine OpenSSH-Client-Konfiguration (~/.ssh/config) samt Include;
                jeder konkrete Host wird übernommen, Muster und Match-Blöcke nicht
    putty       ein Ordner mit Sitzungsdateien von PuTTY oder KiTTY
                (~/.putty/sessions) oder „registry“: die gespeicherten Sitzungen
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
  Host-Block je SSH-Verbindung). OUT „-“ schreibt auf die Standardausgabe. Gibt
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
        <translation>Ein importiertes Element wurde umbenannt, um doppelte Namen unter Nachbarknoten zu vermeiden.</translation>
    </message>
    <message>
        <source>%1 imported items were renamed to avoid duplicate names among siblings.</source>
        <translation>%1 importierte Elemente wurden umbenannt, um doppelte Namen unter Nachbarknoten zu vermeiden.</translation>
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
  ... bleiben). Ohne --branch nur das eigene Makro des Knotens („Ausführen“ im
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
        <translation>„%1“ ist kein Datum mit Uhrzeit der Form „YYYY-MM-DD HH:MM“</translation>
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
Windows-1252 und im JSON die Zeichen, für die sie stehen („€“ wird als es selbst
geschrieben); die fünf Bytes, die die Codepage nicht belegt, sind U+0081, U+008D,
U+008F, U+0090, U+009D. build nimmt auch PlainName, PlainMacro, PlainPopup (Klartext,
beim Einlesen maskiert oder kodiert). FILE oder JSON „-“ liest die Standardeingabe.
Jeder Befehl beantwortet --help.

Rückgabewert: 0 in Ordnung, 1 fehlerhafte Datei oder gescheiterter Vorgang,
2 falsche Argumente.
</translation>
    </message>
    <message>
        <source>no command given; see &quot;vxf --help&quot;</source>
        <translation>kein Befehl angegeben; siehe „vxf --help“</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: nicht genügend Speicher</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see &quot;vxf --help&quot;</source>
        <translation>unbekannter Befehl „%1“; siehe „vxf --help“</translation>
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
  („LastVXFFile“).
</translation>
    </message>
    <message>
        <source>no tray launcher runs for %1; &quot;vantor -run NODEPATH&quot; starts one</source>
        <translation>für %1 läuft kein Tray-Starter; „vantor -run NODEPATH“ startet einen</translation>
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
        <translation>keine aktuelle Baumdatei („LastVXFFile“ ist leer)</translation>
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
        <translation>unbekannte Einstellung „%1“; siehe „vxf settings list“</translation>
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
        <translation>unbekannte Einstellung „%1“; nichts wurde geändert; siehe „vxf settings list“</translation>
    </message>
    <message>
        <source>&quot;ProxyPwd&quot; is read from standard input, never from the command line; nothing was changed</source>
        <translation>„ProxyPwd“ wird von der Standardeingabe gelesen, nie von der Befehlszeile; nichts wurde geändert</translation>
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
        <translation>Aufruf: vxf login list
        vxf login set NAME [--key-file PATH]
        vxf login delete NAME
  Die Anmeldungen in der Windows-Anmeldeinformationsverwaltung (Dienst „Vantor“),
  die Makros als $user:NAME$ und $password:NAME$ nennen. set liest den
  Benutzernamen und das Passwort von der Standardeingabe, je eine Zeile (auf einem
  Terminal wird ohne Echo danach gefragt); eine Anmeldung dieses Namens wird ersetzt.
  Ein gespeichertes Passwort wird nie angezeigt.
  NAME: 1 bis 64 Zeichen aus A-Z a-z 0-9 Leerzeichen . _ @ -
</translation>
    </message>
</context>
</TS>
