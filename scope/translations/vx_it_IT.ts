<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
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
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Trigger condizionale</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Selezione unità</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Gruppo A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Gruppo B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Numero di campioni</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translatorcomment>same</translatorcomment>
        <translation>Set A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translatorcomment>same</translatorcomment>
        <translation>Set B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translatorcomment>same</translatorcomment>
        <translation>Set C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translatorcomment>same</translatorcomment>
        <translation>Set D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Scala
auto</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Nome
param.</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Val.
att.</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unità</translation>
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
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Seleziona set</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Nome set</translation>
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
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Trigger di livello</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Selezione unità</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Numero di campioni</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Discendente</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Nome segnale</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tipo di trigger</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome unità</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Tempo di acquisizione</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Tempo prima</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Tempo dopo</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiplo</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Dimensione totale massima dei file</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Durata totale massima</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Immettere un valore valido</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>Il valore basso deve essere minore del valore alto </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>File CSV non trovato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Impossibile salvare il commento in %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Nessuna registrazione caricata</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Memoria insufficiente per caricare questo file</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>File REC non valido</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>File CSV non trovato</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>File CSV non valido</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Stringa dei valori di guasto mancante</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Stringa dei valori di registrazione mancante</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Errore nel numero di blocchi</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Errore nel numero di parametri</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Errore nel numero di colonne</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Selezionare il tipo di grafico analogico/digitale </translation>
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
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>Con PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operativo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Unità da file</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Mostra selezionati</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Spessa</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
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
        <source>Changes plot area color to black </source>
        <translation>Imposta il colore dell&apos;area del grafico su nero </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Imposta il colore dell&apos;area del grafico su bianco </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Barra dei colori per impostare il colore del grafico 
su tonalità tra nero e bianco</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Imposta lo spessore del grafico su sottile</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Imposta lo spessore del grafico su spesso</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>mantiene la griglia nelle aree del grafico</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>rimuove la griglia dalle aree del grafico</translation>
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
        <translation>Scala
auto</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Nome parametro</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Valore
attuale</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unità</translation>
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
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Visualizza l&apos;uscita analogica</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Visualizza l&apos;uscita digitale</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Visualizza l&apos;uscita analogica/digitale</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Barra dello zoom, passi secondo il livello di zoom</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Ingrandisce il grafico</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Rimpicciolisce il grafico</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Imposta tempo di campionamento</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>I dati dell&apos;unità verranno letti a questo intervallo.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Dispositivo più lento</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tempo di risposta</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>File</source>
        <translatorcomment>same</translatorcomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Carica un file .rec già salvato</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Salva i grafici in formato .rec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Stampa tabella/grafico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Avvia la registrazione e la visualizzazione dei grafici selezionati</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Sospende la visualizzazione dei grafici selezionati 
mentre la registrazione continua in background</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>Vista PEBB</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Asse Y</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>L&apos;elenco dei preferiti è vuoto</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unità da file</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Il parametro esiste già</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Riprende la visualizzazione dei grafici selezionati</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Unità da file</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB per unità da file</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>Impossibile salvare l&apos;immagine del grafico &quot;%1&quot;; non viene stampato nulla.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Salva file PDF</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Percorso del file non valido</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Impossibile salvare la registrazione come %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Arresta la registrazione e la visualizzazione dei grafici</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>La registrazione precedente di un&apos;unità non è ancora terminata. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>Configurazione PEBB non eseguita.
 Continuare la registrazione?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Trigger in corso - arrestarlo?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Nota: se si continua, il file del trigger non verrà salvato</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Salvare il file rec?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Nessuna unità scelta per il trigger.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Nessun segnale scelto per il trigger.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>L&apos;unità del trigger %1 non è più connessa.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Il segnale del trigger non corrisponde all&apos;unità %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurato</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Non attivo</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>In corso...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Apri file pebb o rec</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Apri file rec</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>Vista PEBB</translation>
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
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Numero di PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Nome parametro</translation>
    </message>
    <message>
        <source>File</source>
        <translatorcomment>same</translatorcomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Premere Sfoglia per immettere il nome del file</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Salva file pebb</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Salva file rec</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salva dati</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>Build PBuC :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>Tipo PEBB :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unità</translation>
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
        <translation>Opzioni trigger</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Trigger di livello</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Trigger condizionale</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Nessun trigger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translatorcomment>same</translatorcomment>
        <translation>Trigger</translation>
    </message>
</context>
</TS>
