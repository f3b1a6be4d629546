<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Podmíněné spouštění</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Výběr jednotky</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Podmínka</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Skupina A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Skupina B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Počet vzorků</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Sada A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Sada B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Sada C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Sada D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Auto
měřítko</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Název
param.</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Akt.
hodn.</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Jedn.</translation>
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
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Vybrat sadu</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Název sady</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Úrovňové spouštění</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Výběr jednotky</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Počet vzorků</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Sestupná</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Vzestupná</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Název signálu</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Typ spouštění</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Dolní</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Název jednotky</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Doba záznamu</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Čas před</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Čas po</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jednorázově</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Opakovaně</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Max. celková velikost souborů</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Max. celková doba</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Zadejte platnou hodnotu</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>Dolní hodnota musí být menší než horní hodnota </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>Soubor CSV nebyl nalezen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Komentář nelze uložit do %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Není načten žádný záznam</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Pro načtení tohoto souboru není dost paměti</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Neplatný soubor REC</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>Soubor CSV nebyl nalezen</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Neplatný soubor CSV</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Chybí řetězec hodnot poruch</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Chybí řetězec hodnot záznamu</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Chyba počtu bloků</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Chyba počtu parametrů</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Chyba počtu sloupců</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Vyberte typ grafu analogový/digitální </translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Možnosti tisku</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogový</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitální</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>S PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Provozní</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>OscUnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Jednotky na RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Jednotky na RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Jednotky na TCP/IP</translation>
    </message>
    <message>
        <source>Unit on File</source>
        <translation>Jednotka ze souboru</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Zobrazit vybrané</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Šířka čáry</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Tenká</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Tlustá</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Changes plot area color to black </source>
        <translation>Změní barvu oblasti grafu na černou </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Změní barvu oblasti grafu na bílou </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Barevná lišta pro nastavení barvy grafu 
na odstíny mezi černou a bílou</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Nastaví tenkou čáru grafu</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Nastaví tlustou čáru grafu</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>ponechá mřížku v oblastech grafu</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>odstraní mřížku z oblastí grafu</translation>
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
        <translation>Auto
měřítko</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Název parametru</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Akt.
hodnota</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Jedn.</translation>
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
        <translation>Graf</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Zobrazí analogové průběhy</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogový</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Zobrazí digitální průběhy</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitální</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Zobrazí analogové/digitální průběhy</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Přiblížení</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Ukazatel přiblížení, kroky podle úrovně přiblížení</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Přiblíží graf</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Oddálí graf</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Nastavit periodu vzorkování</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Data z jednotky budou načítána v tomto intervalu.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Nejpomalejší zařízení</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Doba odezvy</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Načte již uložený soubor .rec</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Uloží grafy ve formátu .rec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Vytiskne tabulku/graf</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Spustí záznam a zobrazení vybraných grafů</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Pozastaví zobrazení vybraných grafů, 
záznam pokračuje na pozadí</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>Zobrazení PEBB</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>Seznam oblíbených je prázdný</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Jednotky ze souboru</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Parametr již existuje</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Obnoví zobrazení vybraných grafů</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Jednotka ze souboru</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB pro jednotku ze souboru</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>Obrázek grafu &quot;%1&quot; nelze uložit; nic se netiskne.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Uložit soubor PDF</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Neplatná cesta k souboru</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Záznam nelze uložit jako %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Zastaví záznam a zobrazení grafů</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>Předchozí záznam jednotky ještě neskončil. Zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>Konfigurace PEBB není provedena.
 Chcete pokračovat v záznamu?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Spouštění probíhá - chcete je zastavit?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Poznámka: Při pokračování se soubor spouštění neuloží</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Chcete uložit soubor rec?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Pro spouštění není vybrána žádná jednotka.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Pro spouštění není vybrán žádný signál.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>Jednotka spouštění %1 již není připojena.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Signál spouštění neodpovídá jednotce %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Nastaveno</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čekání...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Probíhá...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Otevřít soubor pebb nebo rec</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Otevřít soubor rec</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>Zobrazení PEBB</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Počet PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Název parametru</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrat barvu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Název souboru zadejte tlačítkem Procházet</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datový soubor</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Uložit soubor pebb</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Uložit soubor rec</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Uložit data</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Cesta k souboru</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas zahájení</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas ukončení</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentáře</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Sestavení PBuC :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>Typ PEBB :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Jedn.</translation>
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
        <translation>Možnosti spouštění</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Úrovňové spouštění</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Podmíněné spouštění</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Bez spouštění</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spouštění</translation>
    </message>
</context>
</TS>
