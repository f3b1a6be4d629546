<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Voorwaardelijke trigger</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Eenheidselectie</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Groep A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Groep B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Aantal samples</translation>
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
        <translation>Auto-
schaal</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Param.-
naam</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Huid.
waarde</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Eenheid</translation>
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
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Set kiezen</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Setnaam</translation>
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
        <source>Parameters</source>
        <translatorcomment>same</translatorcomment>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Niveautrigger</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Eenheidselectie</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Aantal samples</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Dalend</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Stijgend</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Signaalnaam</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Triggertype</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Naam eenheid</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Opnametijd</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Tijd ervoor</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Tijd erna</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meervoudig</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Maximale totale bestandsgrootte</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Maximale totale duur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Voer een geldige waarde in</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>De lage waarde moet kleiner zijn dan de hoge waarde </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>CSV-bestand niet gevonden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>De opmerking kon niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Er is geen opname geladen</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Onvoldoende geheugen om dit bestand te laden</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Ongeldig REC-bestand</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>CSV-bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Ongeldig CSV-bestand</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Tekenreeks met storingswaarden ontbreekt</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Tekenreeks met opnamewaarden ontbreekt</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Fout in aantal blokken</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Fout in aantal parameters</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Fout in aantal kolommen</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Kies het grafiektype analoog/digitaal </translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Afdrukopties</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analoog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaal</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>Met PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Eenheid uit bestand</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Selectie tonen</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dun</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Dik</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Changes plot area color to black </source>
        <translation>Zet de kleur van het grafiekgebied op zwart </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Zet de kleur van het grafiekgebied op wit </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Kleurbalk om de grafiekkleur in te stellen 
op tinten tussen zwart en wit</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Zet de lijndikte van de grafiek op dun</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Zet de lijndikte van de grafiek op dik</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>toont het raster in de grafiekgebieden</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>verwijdert het raster uit de grafiekgebieden</translation>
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
schaal</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Kl</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Parameternaam</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Huidige
waarde</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Eenheid</translation>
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
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Toont de analoge uitvoer</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analoog</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Toont de digitale uitvoer</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaal</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Toont de analoge/digitale uitvoer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Zoombalk, stappen volgens het zoomniveau</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Zoomt in op de grafiek</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Zoomt uit op de grafiek</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Bemonsteringstijd instellen</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>De gegevens van de eenheid worden met dit interval opgehaald.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Traagste apparaat</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Responstijd</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Laadt een eerder opgeslagen .rec-bestand</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Slaat de grafieken op in .rec-indeling</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Drukt tabel/grafiek af</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Start de opname en weergave van de geselecteerde grafieken</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Pauzeert de weergave van de geselecteerde grafieken 
terwijl de opname op de achtergrond doorgaat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>PEBB-weergave</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-as</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>De favorietenlijst is leeg</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Eenheden uit bestand</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Parameter bestaat al</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Hervat de weergave van de geselecteerde grafieken</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Eenheid uit bestand</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB voor eenheid uit bestand</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>De grafiekafbeelding &quot;%1&quot; kon niet worden opgeslagen; er wordt niets afgedrukt.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Ongeldig bestandspad</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>De opname kon niet worden opgeslagen als %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Stopt de opname en weergave van de grafieken</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>De vorige opname van een eenheid is nog niet beëindigd. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>PEBB-configuratie niet uitgevoerd.
 Wilt u doorgaan met opnemen?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Trigger actief - wilt u stoppen?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Opmerking: bij doorgaan wordt het triggerbestand niet opgeslagen</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Wilt u het rec-bestand opslaan?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Er is geen eenheid gekozen voor de trigger.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Er is geen signaal gekozen voor de trigger.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>De triggereenheid %1 is niet meer verbonden.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Het triggersignaal past niet bij de eenheid %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Ingesteld</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Niet actief</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Wachten...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Actief...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Pebb- of rec-bestand openen</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Rec-bestand openen</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>PEBB-weergave</translation>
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
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Aantal PEBB&apos;s</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Parameternaam</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Klik op Bladeren om een bestandsnaam in te voeren</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Pebb-bestand opslaan</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Rec-bestand opslaan</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Bestandspad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>PBuC-build :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>PEBB-type :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Kl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Eenheid</translation>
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
        <translation>Triggeropties</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Niveautrigger</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Voorwaardelijke trigger</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Geen trigger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translatorcomment>same</translatorcomment>
        <translation>Trigger</translation>
    </message>
</context>
</TS>
