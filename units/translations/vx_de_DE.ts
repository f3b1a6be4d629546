<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Anzahl gefundener Geräte: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>In Arbeit: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Fertig: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Anzahl Geräte: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Vom Umrichter laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Vom Umrichter laden</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Bitte einen gültigen Gerätebereich angeben</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Bitte einen gültigen TCP/IP-Bereich angeben</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Bitte die erforderlichen Angaben machen</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Bitte einen Gerätebereich angeben</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Ungültige Gerätenummer an der RS232-Schnittstelle: Bereich 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Ungültige Gerätenummer an der RS485-Schnittstelle: Bereich 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Doppelte Konfiguration in RS232 und RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Einstellungen der automatischen Suche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translatorcomment>same</translatorcomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Start-IP:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>End-IP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Gerätedetails RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Gerätedetails TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Gerätedetails aus Datei</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Gerätedetails RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translatorcomment>same</translatorcomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Baugröße</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>SW-Version Umrichter</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Verwendete CSV-Version</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP-Adr.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Steuerquelle</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Option</source>
        <translatorcomment>same</translatorcomment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Sollwertquelle wählen</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Start/Stopp-Quelle wählen</translation>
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
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Sollwertquelle</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Start/Stopp-Quelle</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translatorcomment>same</translatorcomment>
        <translation>Option</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Dateiexport</translation>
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
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Oszilloskopaufzeichnung läuft.
Bitte die Aufzeichnung anhalten</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Ein Gerät wird hinzugefügt.
Bitte warten</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>Die Suche entfernt alle verbundenen Geräte.
 Möchten Sie fortfahren?</translation>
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
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Fehler in der CSV-Datei 
 Bitte die richtige CSV-Datei angeben</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Verbindungsinformation</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>Geräteverbindung hergestellt</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Vom Umrichter laden</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ungültige CSV-Datei</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Keine CSV-Datei</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Keine Verbindung mit der angegebenen IP</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Keine Geräteverbindung</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>Fehlerinformation</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Gerät bereits verbunden an </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>Schnittstelle bereits belegt an </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Ungültige Gerätenummer: Bereich 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Keine Angaben zur CSV-Datei</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Keine Kanalangaben</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>kein Gerätename</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>Gerät ist bereits aktiviert</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>doppelte IP-Adresse</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Schnittstelle ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Schnittstelle bereits geöffnet</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>Schnittstelle nicht geöffnet</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>Bereich ist 0 bis 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>Sollwertquelle nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>same</translatorcomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Fehlerspeicher</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Kommunikationsprotokoll</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Protokollverlauf</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Aktueller Fehlerspeicher</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Fehlerhistorie</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Sucht die Geräte automatisch 
 gemäß den Konfigurationseinstellungen</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Öffnet ein Fenster zur Eingabe der Gerätedaten 
 für den Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Warnmeldung</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>Alarmmeldung</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>Geräteverbindung getrennt</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>Geräteverbindung nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Konfigurationsfehler</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Keine CSV-Datei gefunden</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>Geräteverbindung wiederhergestellt</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Oszilloskopaufzeichnung läuft. Bitte vor dem Entfernen anhalten</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>Geräteverbindung entfernt</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Oszilloskopaufzeichnung läuft. Bitte vor dem Beenden anhalten</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Die vorige Übertragung wird noch beendet.
Bitte warten</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>%1 Werte konnten nicht von %2 gelesen werden und wurden übersprungen.
Sie sind im Parameterbaum markiert.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>oscView-Aufzeichnung läuft.
Für eine schnellere Ausführung können Sie die Aufzeichnung anhalten
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Die Baugrößen der Umrichter unterscheiden sich
 Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Die Umrichtertypen unterscheiden sich
 Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Die Umrichterversionen unterscheiden sich
 Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Der Motor läuft, einige Konfigurationsparameter werden möglicherweise nicht richtig gesetzt.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Parameter zum Umrichter kopieren</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Gerät </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Sollwertquelle</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Start/Stopp-Quelle</translation>
    </message>
</context>
<context>
    <name>Ui_TabWidget</name>
    <message>
        <source>TabWidget</source>
        <translatorcomment>same</translatorcomment>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Kommunikationsprotokoll</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Aktueller Fehlerspeicher</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Protokollverlauf</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Fehlerhistorie</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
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
        <source>Units on File</source>
        <translation>Geräte aus Datei</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Bitte einen gültigen TCP/IP-Bereich angeben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Bitte die erforderlichen Konfigurationsangaben machen</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translatorcomment>same</translatorcomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Auswahl der Datendatei</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Geräte hinzufügen</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbindung verloren</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Nach Geräten suchen</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Automatisch nach Geräten suchen?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Anzahl gefundener Geräte:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Keine Geräte verbunden</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Automatische Suche</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Hinweis: Während der </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>Gerätesuche sind keine Bedienungen möglich. Zum Abbrechen der Suche auf Abbrechen klicken.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Anzahl gefundener Geräte:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
