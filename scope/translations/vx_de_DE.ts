<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translatorcomment>same</translatorcomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Bedingter Trigger</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Geräteauswahl</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Gruppe A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Gruppe B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Anzahl Abtastwerte</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Satz A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Satz B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Satz C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Satz D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Auto-
skala</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Param.-
name</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Akt.
Wert</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Einheit</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translatorcomment>same</translatorcomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Satz wählen</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Satzname</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Pegeltrigger</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Geräteauswahl</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Anzahl Abtastwerte</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Signalname</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Triggerart</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Zeit davor</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Zeit danach</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Maximale Gesamtdateigröße</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Maximale Gesamtdauer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Gültigen Wert eingeben</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>Der untere Wert muss kleiner als der obere Wert sein </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>CSV-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Der Kommentar konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Keine Aufzeichnung geladen</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Nicht genügend Speicher zum Laden dieser Datei</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Ungültige REC-Datei</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>CSV-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Ungültige CSV-Datei</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Zeichenkette der Störungswerte fehlt</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Zeichenkette der Aufzeichnungswerte fehlt</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Fehler in der Blockanzahl</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Fehler in der Parameteranzahl</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Fehler in der Spaltenanzahl</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Bitte Diagrammart Analog/Digital wählen </translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Analog</source>
        <translatorcomment>same</translatorcomment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translatorcomment>same</translatorcomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>Mit PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OscUnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Geräte an RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Geräte an RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Geräte an TCP/IP</translation>
    </message>
    <message>
        <source>Unit on File</source>
        <translation>Gerät aus Datei</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Auswahl anzeigen</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Changes plot area color to black </source>
        <translation>Setzt die Farbe der Diagrammfläche auf Schwarz </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Setzt die Farbe der Diagrammfläche auf Weiß </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Farbleiste zum Einstellen der Diagrammfarbe 
auf Grautöne zwischen Schwarz und Weiß</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Setzt die Linienbreite des Diagramms auf dünn</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Setzt die Linienbreite des Diagramms auf dick</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>zeigt das Raster in den Diagrammflächen</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>blendet das Raster in den Diagrammflächen aus</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OscilloscopeWidget</name>
    <message>
        <source>Auto
Scale</source>
        <translation>Auto-
skala</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Fb</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Parametername</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Akt.
Wert</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Einheit</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translatorcomment>same</translatorcomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Zeigt die analogen Signale</translation>
    </message>
    <message>
        <source>Analog</source>
        <translatorcomment>same</translatorcomment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Zeigt die digitalen Signale</translation>
    </message>
    <message>
        <source>Digital</source>
        <translatorcomment>same</translatorcomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Zeigt die analogen/digitalen Signale</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Zoomanzeige, Schritte entsprechend der Zoomstufe</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Vergrößert das Diagramm</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Verkleinert das Diagramm</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Abtastzeit einstellen</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Die Daten des Geräts werden in diesem Abstand abgefragt.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Langsamstes Gerät</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Lädt eine bereits gespeicherte .rec-Datei</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Speichert die Diagramme im .rec-Format</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Druckt Tabelle/Diagramm</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Startet die Aufzeichnung und Anzeige der gewählten Diagramme</translation>
    </message>
    <message>
        <source>Start</source>
        <translatorcomment>same</translatorcomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Hält die Anzeige der gewählten Diagramme an, 
während die Aufzeichnung im Hintergrund weiterläuft</translation>
    </message>
    <message>
        <source>Pause</source>
        <translatorcomment>same</translatorcomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>PEBB-Ansicht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translatorcomment>same</translatorcomment>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>Die Favoritenliste ist leer</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Geräte aus Datei</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Parameter ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Setzt die Anzeige der gewählten Diagramme fort</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Gerät aus Datei</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB für Gerät aus Datei</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>Das Diagrammbild &quot;%1&quot; konnte nicht gespeichert werden; es wird nichts gedruckt.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Ungültiger Dateipfad</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Die Aufzeichnung konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Beendet die Aufzeichnung und Anzeige der Diagramme</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>Die vorherige Aufzeichnung eines Geräts ist noch nicht beendet. Bitte gleich noch einmal versuchen.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>PEBB-Konfiguration nicht durchgeführt.
 Aufzeichnung trotzdem fortsetzen?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Trigger aktiv - anhalten?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Hinweis: Bei Fortsetzen wird die Triggerdatei nicht gespeichert</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Möchten Sie die REC-Datei speichern?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Für den Trigger ist kein Gerät gewählt.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Für den Trigger ist kein Signal gewählt.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>Das Triggergerät %1 ist nicht mehr verbunden.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Das Triggersignal passt nicht zum Gerät %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Wartet...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>PEBB- oder REC-Datei öffnen</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>REC-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>PEBB-Ansicht</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Anzahl PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Parametername</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Zum Eingeben des Dateinamens auf Durchsuchen klicken</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>same</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>PEBB-Datei speichern</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>REC-Datei speichern</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>PBuC-Build :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>PEBB-Typ :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Fb</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Einheit</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translatorcomment>same</translatorcomment>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>TriggerSettings</name>
    <message>
        <source>Trigger Options</source>
        <translation>Triggeroptionen</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Pegeltrigger</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Bedingter Trigger</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Kein Trigger</translation>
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
        <source>Trigger</source>
        <translatorcomment>same</translatorcomment>
        <translation>Trigger</translation>
    </message>
</context>
</TS>
