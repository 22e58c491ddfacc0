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
    <name>ColorsPage</name>
    <message>
        <source>Black on Light color</source>
        <translation>Schwarz auf Hell</translation>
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
    <name>Help</name>
    <message>
        <source>Help file &apos;%1&apos; not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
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
    <name>NodePages</name>
    <message>
        <source>Do you want to apply the changes made to  &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Änderungen an „%1“ übernehmen?</translation>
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
        <translation>Es können nicht mehr als %1 Makros gleichzeitig ausgeführt werden.</translation>
    </message>
    <message>
        <source>Export macro to file</source>
        <translation>Makro in Datei exportieren</translation>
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
        <translation>Support-Forum:</translation>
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
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished">&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished">&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Schließen</translation>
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
        <translation> Schriftart </translation>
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
        <translation> Farben der Syntaxhervorhebung </translation>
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
        <translation>Farbe ä&amp;ndern...</translation>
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
        <translation> Datei </translation>
    </message>
    <message>
        <source> Tree Info </source>
        <translation> Baum </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Sitzung protokollieren</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Baustein</translation>
    </message>
    <message>
        <source>Orphan</source>
        <translation>Verwaist</translation>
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
        <translation>Durchsuchen...</translation>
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
        <translation>HINWEIS: Damit Makros nach dem Zeitplan ausgeführt werden, muss die Vantor-Anwendung laufen und als Symbol im Infobereich der Taskleiste erscheinen.</translation>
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
        <translation>Konfigurationsprogramm wird gestartet...</translation>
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
        <translation>Die Verbindung „%1“ wird mit allen Unterknoten und zugehörigen Daten gelöscht.<byte value="xd"/>Möchten Sie fortfahren?</translation>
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
