<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>N. di dispositivi trovati: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>In corso: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Completato: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>N. di dispositivi: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Carica dall&apos;azionamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Carica dall&apos;azionamento</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Indicare un intervallo di unità valido</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Indicare un intervallo TCP/IP valido</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Fornire le informazioni richieste</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Indicare un intervallo di unità</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Numero di unità non valido sull&apos;interfaccia RS232: intervallo 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Numero di unità non valido sull&apos;interfaccia RS485: intervallo 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Configurazione duplicata in RS232 e RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Impostazioni ricerca automatica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Avvia ricerca</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocità baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>IP iniziale:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>IP finale:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Dettagli unità RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Dettagli unità TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Dettagli unità da file</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Dettagli unità RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocità baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Versione SW azionamento</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Versione CSV usata</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>Ind. IP</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Sorgente di comando</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzione</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Selezionare la sorgente di riferimento</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Selezionare la sorgente marcia/arresto</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Nessuna unità</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di comando</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valore di riferimento</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Sorgente riferimento</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Sorgente marcia/arresto</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzione</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Esportazione file</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Registrazione dell&apos;oscilloscopio in corso.
Arrestare la registrazione</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>È in corso l&apos;aggiunta di un&apos;unità.
Attendere</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>La ricerca eliminerà tutte le unità collegate.
 Continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>same</translatorcomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Errore nel file CSV 
 Fornire il file CSV corretto</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Informazioni sul collegamento</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>collegamento al dispositivo stabilito</translation>
    </message>
    <message>
        <source>success</source>
        <translation>successo</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Carica dall&apos;azionamento</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>File CSV non valido</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Nessun file CSV</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Nessuna connessione con l&apos;IP indicato</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Nessun collegamento al dispositivo</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>informazione di errore</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Unità già collegata su </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>porta già in uso su </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Numero di unità non valido: intervallo 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Nessuna informazione sul file CSV</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Nessuna informazione sul canale</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>nessun nome di dispositivo</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>L&apos;unità è già attivata</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>indirizzo IP duplicato</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>La porta non è aperta</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Porta già aperta</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>porta non aperta</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Collegamento al dispositivo</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>L&apos;intervallo è da 0 a 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>sorgente di riferimento non ripristinata</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Cerca unità</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Aggiungi unità</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscopio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Registro guasti</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Registro comunicazioni</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Cronologia registro</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Registro guasti attuale</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Cronologia guasti</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Cerca automaticamente le unità 
 in base alle impostazioni di configurazione</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Apre una finestra per inserire i dati dell&apos;unità 
 e stabilire la connessione</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Messaggio di avviso</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>messaggio di allarme</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>collegamento al dispositivo interrotto</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>collegamento al dispositivo non ristabilito</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Errore di configurazione</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Nessun file CSV trovato</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>collegamento al dispositivo ristabilito</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Registrazione dell&apos;oscilloscopio in corso. Arrestarla prima della rimozione</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>collegamento al dispositivo rimosso</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Nessuna unità</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Registrazione dell&apos;oscilloscopio in corso. Arrestarla prima di uscire</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Il trasferimento precedente è ancora in chiusura.
Attendere</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>Non è stato possibile leggere %1 valori da %2, che sono stati saltati.
Sono contrassegnati nell&apos;albero dei parametri.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>Registrazione oscView in corso.
È possibile arrestare la registrazione per prestazioni migliori
Continuare?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Le taglie degli azionamenti sono diverse
 Continuare?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>I tipi di azionamento sono diversi
 Continuare?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Le versioni degli azionamenti sono diverse
 Continuare?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Il motore è in marcia, alcuni parametri di configurazione potrebbero non essere impostati correttamente.
Continuare?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Copia parametri nell&apos;azionamento</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di comando</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Unità </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valore di riferimento</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Sorgente riferimento</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Sorgente marcia/arresto</translation>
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
        <translation>Cerca unità</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Aggiungi unità</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Registro comunicazioni</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Registro guasti attuale</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Cronologia registro</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Cronologia guasti</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Unità su RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Unità su RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Unità su TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unità da file</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Indicare un intervallo TCP/IP valido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Fornire i dati di configurazione richiesti</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Aggiungi unità</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocità baud</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Selezione file dati</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Aggiungi unità</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID unità</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome unità</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connessione persa</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Cerca dispositivi</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Cercare automaticamente i dispositivi?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Cerca dispositivi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>N. di dispositivi trovati:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Nessuna unità collegata</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Ricerca automatica</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Nota: l&apos;utente non può eseguire alcuna operazione durante la </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>ricerca delle unità. Per arrestare la ricerca, fare clic su Annulla.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>N. di dispositivi trovati:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Avanzamento ricerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
