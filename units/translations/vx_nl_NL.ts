<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Aantal gevonden apparaten: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>Bezig: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Klaar: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Aantal apparaten: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Laden van omvormer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Laden van omvormer</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Geef een geldig eenhedenbereik op</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Geef een geldig TCP/IP-bereik op</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Geef de vereiste gegevens op</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Geef een eenhedenbereik op</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Ongeldig eenheidsnummer op RS232-interface: bereik is 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Ongeldig eenheidsnummer op RS485-interface: bereik is 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Dubbele configuratie in RS232 en RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Instellingen automatisch zoeken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Zoeken starten</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Poorten</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translatorcomment>same</translatorcomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Begin-IP:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>Eind-IP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Details van RS485-eenheid</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Details van TCP/IP-eenheid</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Details van bestandseenheid</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Details van RS232-eenheid</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translatorcomment>same</translatorcomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>SW-versie omvormer</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Gebruikte CSV-versie</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Besturingsbron</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Op afstand</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optie</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Kies de referentiebron</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Kies de start/stop-bron</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Geen eenheid</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Referentiewaarde</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Referentiebron</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Start/stop-bron</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Op afstand</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optie</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Bestandsexport</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Oscilloscoopopname loopt.
Stop de opname</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Er wordt een eenheid toegevoegd.
Even geduld</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>Zoeken verwijdert alle verbonden eenheden.
 Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Fout in CSV-bestand 
 Geef het juiste CSV-bestand op</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Verbindingsinformatie</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>apparaatverbinding tot stand gebracht</translation>
    </message>
    <message>
        <source>success</source>
        <translation>geslaagd</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Laden van omvormer</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ongeldig CSV-bestand</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Geen CSV-bestand</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Geen verbinding met het opgegeven IP-adres</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Geen apparaatverbinding</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>foutinformatie</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Eenheid al verbonden op </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>poort al in gebruik op </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Ongeldig eenheidsnummer: bereik is 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Geen informatie over CSV-bestand</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Geen kanaalinformatie</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>geen apparaatnaam</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>Eenheid is al geactiveerd</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>dubbel IP-adres</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Poort is niet geopend</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Poort al geopend</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>poort niet geopend</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Apparaatverbinding</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>Bereik is 0 tot 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>referentiebron niet hersteld</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Eenheden zoeken</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Eenheid toevoegen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translatorcomment>same</translatorcomment>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscoop</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>same</translatorcomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Foutenlogboek</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logboeken</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Communicatielogboek</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Logboekgeschiedenis</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Huidig foutenlogboek</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Foutgeschiedenis</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Zoekt de eenheden automatisch 
 volgens de configuratie-instellingen</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Opent een venster om eenheidsgegevens op te geven 
 om verbinding te maken</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Waarschuwingsbericht</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>alarmbericht</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>apparaatverbinding verbroken</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>apparaatverbinding niet hersteld</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Configuratiefout</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Geen CSV-bestand gevonden</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>apparaatverbinding hersteld</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Oscilloscoopopname loopt. Stop deze voordat u verwijdert</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>apparaatverbinding verwijderd</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Geen eenheid</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Oscilloscoopopname loopt. Stop deze voordat u afsluit</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>De vorige overdracht wordt nog afgerond.
Even geduld</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>%1 waarden konden niet van %2 worden gelezen en zijn overgeslagen.
Ze zijn gemarkeerd in de parameterboom.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>oscView-opname loopt.
U kunt de opname stoppen voor betere prestaties
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>De groottes van de omvormers verschillen
 Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>De typen omvormer verschillen
 Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>De versies van de omvormers verschillen
 Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>De motor draait, sommige configuratieparameters worden mogelijk niet goed ingesteld.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Parameters naar omvormer kopiëren</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Eenheid </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Referentiewaarde</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Referentiebron</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Start/stop-bron</translation>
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
        <translation>Eenheden zoeken</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Eenheid toevoegen</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Communicatielogboek</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Huidig foutenlogboek</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Logboekgeschiedenis</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Foutgeschiedenis</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logboeken</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Eenheden op RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Eenheden op RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Eenheden op TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Eenheden uit bestand</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Geef een geldig TCP/IP-bereik op</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Geef de vereiste configuratiegegevens op</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Eenheid toevoegen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translatorcomment>same</translatorcomment>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Selectie gegevensbestand</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Eenheden toevoegen</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Eenheid-ID</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Eenheidsnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Naar apparaten zoeken</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Automatisch naar apparaten zoeken?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Apparaten zoeken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Aantal gevonden apparaten:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Geen eenheden verbonden</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Automatisch zoeken</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Opmerking: de gebruiker kan geen handelingen uitvoeren tijdens het </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>zoeken naar eenheden. Klik op Annuleren om het zoeken te stoppen.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Aantal gevonden apparaten:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Zoekvoortgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
