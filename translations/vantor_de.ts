<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Bis zur Einfügemarke ausführen</translation>
    </message>
    <message>
        <source>Run to cursor (F8)</source>
        <translation>Bis zur Einfügemarke ausführen (F8)</translation>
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
        <translation>Zweig bis zur Einfügemarke ausführen</translation>
    </message>
    <message>
        <source>Run branch to cursor (Ctrl-F8)</source>
        <translation>Zweig bis zur Einfügemarke ausführen (Strg-F8)</translation>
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
    <name>ConfiguratorCommands</name>
    <message>
        <source>Information for %1 ...</source>
        <translation>Informationen zu %1 ...</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <translation>WARNUNG: Sie verwenden eine alte Version von Vantor, deren Entwicklung und Unterstützung eingestellt wurde.</translation>
    </message>
    <message>
        <source>Click here to learn about the latest editions of Vantor</source>
        <translation>Hier klicken, um mehr über die neuesten Ausgaben von Vantor zu erfahren</translation>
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
    <name>PrintCommands</name>
    <message>
        <source>No default printer.</source>
        <translation>Kein Standarddrucker.</translation>
    </message>
</context>
</TS>
