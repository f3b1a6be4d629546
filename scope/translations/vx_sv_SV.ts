<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Villkorad trigg</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Val av enhet</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Grupp A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Grupp B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Antal sampel</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Uppsättning A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Uppsättning B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Uppsättning C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Uppsättning D</translation>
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
namn</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Akt.
värde</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Enhet</translation>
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
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Välj uppsättning</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Namn på uppsättning</translation>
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
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Nivåtrigg</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Val av enhet</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Antal sampel</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Fallande</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Stigande</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Båda</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Signalnamn</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Triggtyp</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Inspelningstid</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Tid före</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Tid efter</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Största totala filstorlek</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Längsta totala varaktighet</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Ange ett giltigt värde</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>Det låga värdet måste vara mindre än det höga värdet </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>CSV-filen hittades inte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Kommentaren kunde inte sparas i %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Ingen inspelning är inläst</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Det finns inte tillräckligt med minne för att läsa in filen</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Ogiltig REC-fil</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>CSV-filen hittades inte</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Ogiltig CSV-fil</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Strängen med felvärden saknas</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Strängen med inspelningsvärden saknas</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Fel i antal block</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Fel i antal parametrar</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Fel i antal kolumner</translation>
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
        <translation>Välj diagramtyp analog/digital </translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Utskriftsalternativ</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagram</translation>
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
        <translation>Med PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Enhet från fil</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Visa valda</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linjebredd</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Tunn</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Tjock</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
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
        <source>Changes plot area color to black </source>
        <translation>Gör diagramytan svart </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Gör diagramytan vit </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Färgskala för att ställa in diagramfärgen 
i nyanser mellan svart och vitt</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Gör diagrammets linjer tunna</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Gör diagrammets linjer tjocka</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>behåller rutnätet i diagramytorna</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>tar bort rutnätet från diagramytorna</translation>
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
        <translation>Fg</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Parameternamn</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Aktuellt
värde</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Enhet</translation>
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
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Visar analoga signaler</translation>
    </message>
    <message>
        <source>Analog</source>
        <translatorcomment>same</translatorcomment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Visar digitala signaler</translation>
    </message>
    <message>
        <source>Digital</source>
        <translatorcomment>same</translatorcomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Visar analoga/digitala signaler</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Zoomindikator, steg enligt zoomnivå</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Zoomar in diagrammet</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Zoomar ut diagrammet</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Ställ in samplingstid</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Data från enheten hämtas med detta intervall.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Långsammaste enhet</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Svarstid</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Läser in en redan sparad .rec-fil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Sparar diagrammen i .rec-format</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Skriver ut tabell/diagram</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Startar inspelning och visning av valda diagram</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Pausar visningen av valda diagram 
medan inspelningen fortsätter i bakgrunden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>PEBB-vy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Fäll ut</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-axel</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigg</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>Favoritlistan är tom</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Enheter från fil</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Parametern finns redan</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Återupptar visningen av valda diagram</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Enhet från fil</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB för enhet från fil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>Diagrambilden &quot;%1&quot; kunde inte sparas; inget skrivs ut.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Spara PDF-fil</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Ogiltig filsökväg</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Inspelningen kunde inte sparas som %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Stoppar inspelning och visning av diagrammen</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>Den föregående inspelningen av en enhet har inte avslutats än. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>PEBB-konfigurationen är inte gjord.
 Vill du fortsätta inspelningen?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Trigg pågår - vill du stoppa?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Obs! Om du fortsätter sparas inte triggfilen</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Vill du spara rec-filen?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Ingen enhet är vald för triggen.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Ingen signal är vald för triggen.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>Triggenheten %1 är inte längre ansluten.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Triggsignalen passar inte enheten %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Konfigurerad</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inte aktiv</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Väntar...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Pågår...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Öppna pebb- eller rec-fil</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Öppna rec-fil</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>PEBB-vy</translation>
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
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Antal PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Parameternamn</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Välj färg</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Klicka på Bläddra för att ange filnamn</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>same</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datafil</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Spara pebb-fil</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Spara rec-fil</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Spara data</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stopptid</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>PBuC-version :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>PEBB-typ :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Fg</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Enhet</translation>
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
        <translation>Triggalternativ</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Nivåtrigg</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Villkorad trigg</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Ingen trigg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigg</translation>
    </message>
</context>
</TS>
