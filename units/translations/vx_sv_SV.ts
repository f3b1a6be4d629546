<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Antal hittade enheter: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>Pågår: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Klart: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Antal enheter: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Läs från frekvensomriktare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Läs från frekvensomriktare</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Ange ett giltigt enhetsintervall</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Ange ett giltigt TCP/IP-intervall</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Ange nödvändig information</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Ange ett enhetsintervall</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Ogiltigt enhetsnummer på RS232-gränssnittet: intervallet är 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Ogiltigt enhetsnummer på RS485-gränssnittet: intervallet är 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Dubblerad konfiguration i RS232 och RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Inställningar för automatisk sökning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Starta sökning</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portar</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Start-IP:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>Slut-IP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Enhetsdetaljer RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Enhetsdetaljer TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Enhetsdetaljer från fil</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Enhetsdetaljer RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Frekvensomriktarens SW-version</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Använd CSV-version</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP-adr</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Styrkälla</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fjärr</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Knappsats</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Tillval</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Välj referenskälla</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Välj start/stopp-källa</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Ingen enhet</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Manöverpanel</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Referensvärde</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Referenskälla</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Start/stopp-källa</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fjärr</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Knappsats</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Tillval</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Filexport</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Oscilloskopinspelning pågår.
Stoppa inspelningen</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>En enhet läggs till.
Vänta</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>Sökningen tar bort alla anslutna enheter.
 Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Fel i CSV-filen 
 Ange rätt CSV-fil</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Länkinformation</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>enhetslänk upprättad</translation>
    </message>
    <message>
        <source>success</source>
        <translation>lyckades</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Läs från frekvensomriktare</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ogiltig CSV-fil</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Ingen CSV-fil</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Ingen anslutning med angiven IP</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Ingen enhetslänk</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>felinformation</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Enheten är redan ansluten på </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>porten används redan på </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Ogiltigt enhetsnummer: intervallet är 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Ingen information om CSV-fil</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Ingen kanalinformation</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>inget enhetsnamn</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>Enheten är redan aktiverad</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>dubblerad IP-adress</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Porten är inte öppnad</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Porten är redan öppen</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>porten är inte öppen</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Enhetslänk</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>Intervallet är 0 till 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Anslutningen förlorad</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>referenskällan återställdes inte</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Fäll ihop</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Fäll ut</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Sök enheter</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Lägg till enhet</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloskop</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>same</translatorcomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Fellogg</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Kommunikationslogg</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Logghistorik</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Aktuell fellogg</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Felhistorik</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Söker enheterna automatiskt 
 enligt konfigurationsinställningarna</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Öppnar ett fönster för enhetsdetaljer 
 för att upprätta anslutning</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Varningsmeddelande</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>larmmeddelande</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>enhetslänken bruten</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>enhetslänken återupprättades inte</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Konfigurationsfel</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Ingen CSV-fil hittades</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>enhetslänken återupprättad</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Oscilloskopinspelning pågår. Stoppa den innan du tar bort</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>enhetslänken borttagen</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Ingen enhet</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Oscilloskopinspelning pågår. Stoppa den innan du avslutar</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Den föregående överföringen avslutas fortfarande.
Vänta</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>%1 värden kunde inte läsas från %2 och hoppades över.
De är markerade i parameterträdet.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>oscView-inspelning pågår.
Du kan stoppa inspelningen för snabbare prestanda
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Frekvensomriktarnas storlekar skiljer sig
 Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Frekvensomriktarnas typer skiljer sig
 Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Frekvensomriktarnas versioner skiljer sig
 Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Motorn går, vissa konfigurationsparametrar kanske inte ställs in korrekt.
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Kopiera parametrar till frekvensomriktaren</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Manöverpanel</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Enhet </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Referensvärde</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Referenskälla</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Start/stopp-källa</translation>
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
        <translation>Sök enheter</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Lägg till enhet</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Kommunikationslogg</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Aktuell fellogg</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Logghistorik</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Felhistorik</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Enheter på RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Enheter på RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Enheter på TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Enheter från fil</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Ange ett giltigt TCP/IP-intervall</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Ange nödvändiga konfigurationsuppgifter</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Lägg till enhet</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Val av datafil</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Lägg till enheter</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Anslutningen förlorad</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Sök efter enheter</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Söka efter enheter automatiskt?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Sök enheter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Antal hittade enheter:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Inga enheter anslutna</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Automatisk sökning</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Obs! Användaren kan inte utföra några åtgärder under </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>sökningen efter enheter. Klicka på Avbryt för att stoppa sökningen.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Antal hittade enheter:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Sökförlopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
