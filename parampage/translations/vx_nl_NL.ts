<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Opslaan als PDF</translation>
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
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuleren</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Bestanden zijn identiek</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Eenheden toevoegen om te vergelijken</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Eenheid kiezen</translation>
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
        <source>Units on file</source>
        <translation>Eenheden uit bestand</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translatorcomment>same</translatorcomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Parameters vergelijken</translation>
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
        <translation>Selecteer alleen een CSV-bestand om te downloaden.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Het bestand is al gedownload. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 downloaden...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>Bestandsgrootte komt niet overeen</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Bestand is gedownload</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Fout bij het downloaden van nieuwe bestanden. Download ze opnieuw.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Bewerking geslaagd. Alle bestanden zijn actueel en er is geen bestand gedownload.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Bewerking geslaagd. Totaal aantal gedownloade bestanden: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Gebruikersnaam&gt;:&lt;Wachtwoord&gt;@&lt;Hostnaam&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>FTP-&amp;server:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Netwerksessie wordt geopend.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Alle nieuwe downloaden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>FTP-koppelingsbestand niet gevonden</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>De FTP-URL is ongeldig</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Verbinden met FTP-server %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Kan geen verbinding maken met de FTP-server op %1. Controleer of de hostnaam juist is.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Aangemeld bij %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Kan niet aanmelden bij de FTP-server op %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Kan de map niet weergeven: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leeg&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Kan niet naar de map gaan: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Het bestand is groter dan een omvormerbeschrijvingsbestand kan zijn.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Het bestand is niet ontvangen.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Het bestand %1 is geen omvormerbeschrijvingsbestand.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Downloaden van %1 geannuleerd.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Fout bij downloaden van bestand:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Downloaden van %1 naar de huidige map mislukt.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 is gedownload naar de huidige map.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Parameters laden van omvormer</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Parameters laden naar omvormer</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>De overdracht is beëindigd voordat deze voltooid was.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Laden van omvormer %1 mislukt; de getoonde parameterset is onvolledig.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Laden naar omvormer %1 mislukt; de omvormer bevat slechts een deel van de parameterset.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Laden van omvormer %1 is geannuleerd; de getoonde parameterset is onvolledig.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Laden naar omvormer %1 is geannuleerd; de omvormer bevat slechts een deel van de parameterset.</translation>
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
        <translation>ANNULEREN</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Geen eenheid</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Laden naar omvormer</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Laden van omvormer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Wijzigingen direct verzenden</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Parameterhulp</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Raadpleeg de handleiding.</translation>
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
        <translation>CSV bijwerken</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Exporteert gegevens van de 
toepassing naar de besturingskaart</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Importeert gegevens van de 
besturingskaart naar de toepassing</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Opent een nieuw CSV-bestand</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Opent eerder opgeslagen .dat-bestanden</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Slaat het bestand op in .dat-indeling</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Drukt de parameterweergave af</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Vergelijkt twee bestanden</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Exporteert bewerkte parameters direct naar de besturingskaart indien aangevinkt</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Ondergrens van de in de weergave geselecteerde parameter</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Bovengrens van de in de weergave geselecteerde parameter</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Vouwt alle parameters samen</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Vouwt alle parameters uit</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>DAT-bestand opslaan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Het parameterbestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ongeldig CSV-bestand</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Het geselecteerde DAT-bestand is niet compatibel met de huidige CSV-versie</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>CSV-bestand kiezen</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Bouwgrootte;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametertekst</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Eenheid</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>PDF-bestand opslaan</translation>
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
        <source>With ReadOnly</source>
        <translation>Met alleen-lezen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Gewijzigde waarden</translation>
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
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Parameters worden in het parametervenster geïmporteerd.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Opmerking: er is geen bediening mogelijk terwijl de parameters 
   in het parametervenster &quot;Laden van omvormer&quot; of &quot;Laden naar omvormer&quot; uitvoeren.
   Klik op Annuleren om de bewerking te annuleren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
</TS>
