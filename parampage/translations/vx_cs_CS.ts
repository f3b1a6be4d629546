<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Uložit jako PDF</translation>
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
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>zrušit</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Soubory jsou shodné</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Uložit soubor PDF</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Přidat jednotky k porovnání</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Vybrat jednotku</translation>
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
        <source>Units on file</source>
        <translation>Jednotky ze souboru</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Porovnat s</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Porovnání parametrů</translation>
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
        <translation>Ke stažení vyberte pouze soubor CSV.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Soubor je již stažen, chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Stahování %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>Velikost souboru nesouhlasí</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Soubor byl úspěšně stažen</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Chyba při stahování nových souborů. Stáhněte je prosím znovu.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Operace proběhla úspěšně. Všechny soubory jsou aktuální, nebyl stažen žádný soubor.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Operace proběhla úspěšně. Celkový počet stažených souborů: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Uživatel&gt;:&lt;Heslo&gt;@&lt;Hostitel&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>&amp;Server FTP:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Otevírá se síťová relace.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Stáhnout vše nové</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>Soubor s odkazem FTP nebyl nalezen</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>Adresa URL FTP je neplatná</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Připojování k serveru FTP %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Nelze se připojit k serveru FTP %1. Zkontrolujte, zda je název hostitele správný.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Přihlášeno k %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Nelze se přihlásit k serveru FTP %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Nelze vypsat složku: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;prázdné&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Nelze přejít do složky: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Soubor %1 nelze uložit: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Soubor je větší, než může být soubor popisu měniče.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Soubor nebyl přijat.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Soubor %1 není souborem popisu měniče.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Stahování %1 bylo zrušeno.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Chyba stahování souboru:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Stažení %1 do aktuální složky se nezdařilo.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 bylo staženo do aktuální složky.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Načítání parametrů z měniče</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Zápis parametrů do měniče</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Přenos skončil před dokončením.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Načtení z měniče %1 se nezdařilo; zobrazená sada parametrů je neúplná.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Zápis do měniče %1 se nezdařil; měnič obsahuje jen část sady parametrů.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Načtení z měniče %1 bylo zrušeno; zobrazená sada parametrů je neúplná.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Zápis do měniče %1 byl zrušen; měnič obsahuje jen část sady parametrů.</translation>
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
        <translation>ZRUŠIT</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Žádná jednotka</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Zapsat do měniče</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Načíst z měniče</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Odesílat změny přímo</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Nápověda k parametru</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Viz příručka nápovědy.</translation>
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
        <translation>Aktualizovat CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Přenese data z 
aplikace do řídicí karty</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Načte data z 
řídicí karty do aplikace</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Otevře nový soubor CSV</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Otevře již uložené soubory .dat</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Uloží soubor ve formátu .dat</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Vytiskne zobrazení parametrů</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Porovná dva soubory</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Je-li zaškrtnuto, přenese upravené parametry ihned do řídicí karty</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Dolní mez parametru vybraného v zobrazení</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Horní mez parametru vybraného v zobrazení</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Sbalí všechny parametry</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Rozbalí všechny parametry</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Uložit soubor .dat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Soubor parametrů %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>neplatný soubor CSV</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Vybraný soubor DAT není kompatibilní s aktuální verzí CSV</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Vybrat soubor CSV</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Velikost;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Text parametru</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Jedn.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Uložit soubor PDF</translation>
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
        <source>With ReadOnly</source>
        <translation>Včetně jen pro čtení</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Změněné hodnoty</translation>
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
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Parametry se načítají do okna parametrů.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Poznámka: Během operace &quot;Načíst z měniče&quot; nebo &quot;Zapsat do měniče&quot; 
   v okně parametrů nelze provádět žádné jiné akce.
   Operaci zrušíte tlačítkem Zrušit.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
</context>
</TS>
