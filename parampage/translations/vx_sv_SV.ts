<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Spara som PDF</translation>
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
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>avbryt</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Filerna är identiska</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Spara PDF-fil</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Lägg till enheter att jämföra</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Välj enhet</translation>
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
        <source>Units on file</source>
        <translation>Enheter från fil</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translatorcomment>same</translatorcomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Jämför med</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Jämför parametrar</translation>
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
        <translation>Välj endast en CSV-fil att hämta.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Filen är redan hämtad. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Hämtar %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>Filstorleken stämmer inte</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Filen har hämtats</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Fel vid hämtning av nya filer. Hämta dem igen.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Åtgärden lyckades. Alla filer är aktuella och ingen fil har hämtats.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Åtgärden lyckades. Antal hämtade filer totalt: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Användarnamn&gt;:&lt;Lösenord&gt;@&lt;Värdnamn&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>FTP-&amp;server:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Öppnar nätverkssession.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Hämta alla nya</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>FTP-länkfilen hittades inte</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>FTP-adressen är ogiltig</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Ansluter till FTP-servern %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Det går inte att ansluta till FTP-servern på %1. Kontrollera att värdnamnet är rätt.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Inloggad på %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Det går inte att logga in på FTP-servern på %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Det går inte att lista mappen: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;tom&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Det går inte att byta till mappen: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Det går inte att spara filen %1: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Filen är större än en beskrivningsfil för frekvensomriktare kan vara.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Filen togs inte emot.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Filen %1 är ingen beskrivningsfil för frekvensomriktare.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Hämtningen av %1 avbröts.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Fel vid filhämtning:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Hämtningen av %1 till aktuell mapp misslyckades.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 har hämtats till aktuell mapp.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Parametrar läses från frekvensomriktaren</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Parametrar skrivs till frekvensomriktaren</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Överföringen avslutades innan den var klar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Läsning från frekvensomriktaren %1 misslyckades; den visade parameteruppsättningen är ofullständig.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Skrivning till frekvensomriktaren %1 misslyckades; frekvensomriktaren har bara en del av parameteruppsättningen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Läsning från frekvensomriktaren %1 avbröts; den visade parameteruppsättningen är ofullständig.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Skrivning till frekvensomriktaren %1 avbröts; frekvensomriktaren har bara en del av parameteruppsättningen.</translation>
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
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Ingen enhet</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Skriv till frekvensomriktare</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Läs från frekvensomriktare</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Skicka ändringar direkt</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Parameterhjälp</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Se hjälphandboken.</translation>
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
        <translation>Uppgradera CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Exporterar data från 
programmet till styrkortet</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Importerar data från 
styrkortet till programmet</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Öppnar en ny CSV-fil</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Öppnar redan sparade .dat-filer</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Sparar filen i .dat-format</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Skriver ut parametervyn</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Jämför två filer</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Exporterar ändrade parametrar direkt till styrkortet om markerad</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Nedre gräns för parametern som valts i vyn</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Övre gräns för parametern som valts i vyn</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Fäll ihop alla</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Fäller ihop alla parametrar</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Fäll ut alla</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Fäller ut alla parametrar</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Spara .dat-fil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Parameterfilen %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ogiltig CSV-fil</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Den valda DAT-filen är inte kompatibel med aktuell CSV-version</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Välj CSV-fil</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Storlek;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametertext</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Enhet</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Spara PDF-fil</translation>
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
        <source>With ReadOnly</source>
        <translation>Med skrivskyddade</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Ändrade värden</translation>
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
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Parametrar importeras till parameterfönstret.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Obs! Inga åtgärder kan utföras medan parametrarna 
   &quot;Läs från frekvensomriktare&quot; eller &quot;Skriv till frekvensomriktare&quot; pågår i parameterfönstret.
   Klicka på Avbryt för att avbryta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
</context>
</TS>
