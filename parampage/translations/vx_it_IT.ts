<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Salva come PDF</translation>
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
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annulla</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>I file sono identici</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Aggiungi unità da confrontare</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Seleziona unità</translation>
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
        <source>Units on file</source>
        <translation>Unità da file</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Confronta parametri</translation>
    </message>
</context>
<context>
    <name>FtpWindow</name>
    <message>
        <source>FTP</source>
        <translatorcomment>same</translatorcomment>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Select only CSV file to download.</source>
        <translation>Selezionare solo un file CSV da scaricare.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Il file è già stato scaricato. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Download di %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>La dimensione del file non corrisponde</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>File scaricato correttamente</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Errore durante il download dei nuovi file. Scaricarli di nuovo.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Operazione riuscita. Tutti i file sono aggiornati e non è stato scaricato alcun file.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Operazione riuscita. Numero totale di file scaricati: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;NomeUtente&gt;:&lt;Password&gt;@&lt;NomeHost&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>&amp;Server FTP:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Apertura della sessione di rete.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Scarica tutti i nuovi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>File di collegamento FTP non trovato</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>L&apos;URL FTP non è valido</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Connessione al server FTP %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Impossibile connettersi al server FTP %1. Verificare che il nome host sia corretto.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Accesso effettuato a %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Impossibile accedere al server FTP %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Impossibile elencare la cartella: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Impossibile passare alla cartella: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Il file è più grande di quanto possa essere un file di descrizione dell&apos;azionamento.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Il file non è stato ricevuto.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Il file %1 non è un file di descrizione dell&apos;azionamento.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Download di %1 annullato.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Errore di download del file:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Download di %1 nella cartella corrente non riuscito.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 scaricato nella cartella corrente.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Caricamento parametri dall&apos;azionamento</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Caricamento parametri nell&apos;azionamento</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Il trasferimento è terminato prima di essere completato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Caricamento dall&apos;azionamento %1 non riuscito; il set di parametri visualizzato è incompleto.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Caricamento nell&apos;azionamento %1 non riuscito; l&apos;azionamento contiene solo parte del set di parametri.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Il caricamento dall&apos;azionamento %1 è stato annullato; il set di parametri visualizzato è incompleto.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Il caricamento nell&apos;azionamento %1 è stato annullato; l&apos;azionamento contiene solo parte del set di parametri.</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Nessuna unità</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Carica nell&apos;azionamento</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Carica dall&apos;azionamento</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Invia modifiche direttamente</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Guida al parametro</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Consultare il manuale della guida.</translation>
    </message>
    <message>
        <source>Min </source>
        <translatorcomment>same</translatorcomment>
        <translation>Min </translation>
    </message>
    <message>
        <source>Max </source>
        <translatorcomment>same</translatorcomment>
        <translation>Max </translation>
    </message>
    <message>
        <source>Upgrade CSV</source>
        <translation>Aggiorna CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Esporta i dati dall&apos;
applicazione alla scheda di controllo</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Importa i dati dalla 
scheda di controllo nell&apos;applicazione</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Apre un nuovo file CSV</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Apre file .dat già salvati</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Salva il file in formato .dat</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Stampa la vista dei parametri</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Confronta due file</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Se selezionato, esporta subito i parametri modificati nella scheda di controllo</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Limite minimo del parametro selezionato nella vista</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Limite massimo del parametro selezionato nella vista</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Comprime tutti i parametri</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Espande tutti i parametri</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Salva file .dat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Impossibile scrivere il file dei parametri %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>file CSV non valido</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Il file DAT selezionato non è compatibile con la versione CSV corrente</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Seleziona file CSV</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Taglia;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Testo parametro</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unità</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>With ReadOnly</source>
        <translation>Con sola lettura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Valori modificati</translation>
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
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Importazione dei parametri nella finestra dei parametri in corso.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Nota: non è possibile eseguire operazioni mentre i parametri 
   sono in &quot;Carica dall&apos;azionamento&quot; o &quot;Carica nell&apos;azionamento&quot; nella finestra dei parametri.
   Per annullare l&apos;operazione fare clic su Annulla.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
</TS>
