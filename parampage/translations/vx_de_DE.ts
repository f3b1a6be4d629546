<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Dateien sind identisch</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Geräte zum Vergleich hinzufügen</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Units on file</source>
        <translation>Geräte aus Datei</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translatorcomment>same</translatorcomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Parameter vergleichen</translation>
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
        <translation>Zum Herunterladen nur eine CSV-Datei wählen.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Die Datei wurde bereits heruntergeladen. Überschreiben?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>Dateigröße stimmt nicht überein</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Datei erfolgreich heruntergeladen</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Fehler beim Herunterladen neuer Dateien. Bitte erneut herunterladen.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Vorgang erfolgreich. Alle Dateien sind aktuell, keine Datei wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Vorgang erfolgreich. Anzahl heruntergeladener Dateien: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Benutzername&gt;:&lt;Passwort&gt;@&lt;Hostname&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>FTP-&amp;Server:</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>same</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Netzwerksitzung wird geöffnet.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Alle neuen herunterladen</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>FTP-Linkdatei nicht gefunden</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>Die FTP-URL ist ungültig</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Verbindung zum FTP-Server %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Keine Verbindung zum FTP-Server %1 möglich. Bitte prüfen, ob der Hostname stimmt.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Bei %1 angemeldet.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Anmeldung am FTP-Server %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Ordnerinhalt kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Wechsel in den Ordner nicht möglich: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Die Datei ist größer, als eine Umrichter-Beschreibungsdatei sein kann.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Die Datei wurde nicht empfangen.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Die Datei %1 ist keine Umrichter-Beschreibungsdatei.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Herunterladen von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Fehler beim Herunterladen der Datei:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Herunterladen von %1 in den aktuellen Ordner fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 wurde in den aktuellen Ordner heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Parameter werden vom Umrichter geladen</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Parameter werden zum Umrichter übertragen</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Die Übertragung endete, bevor sie vollständig war.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Laden vom Umrichter %1 fehlgeschlagen; der angezeigte Parametersatz ist unvollständig.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Übertragung zum Umrichter %1 fehlgeschlagen; der Umrichter enthält nur einen Teil des Parametersatzes.</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Laden vom Umrichter %1 wurde abgebrochen; der angezeigte Parametersatz ist unvollständig.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Übertragung zum Umrichter %1 wurde abgebrochen; der Umrichter enthält nur einen Teil des Parametersatzes.</translation>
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
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Zum Umrichter übertragen</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Vom Umrichter laden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Änderungen direkt senden</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Parameterhilfe</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Bitte im Handbuch nachlesen.</translation>
    </message>
    <message>
        <source>Min </source>
        <translation>Min. </translation>
    </message>
    <message>
        <source>Max </source>
        <translation>Max. </translation>
    </message>
    <message>
        <source>Upgrade CSV</source>
        <translation>CSV aktualisieren</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Überträgt Daten aus der 
Anwendung zur Steuerkarte</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Liest Daten von der 
Steuerkarte in die Anwendung</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Öffnet eine neue CSV-Datei</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Öffnet bereits gespeicherte .dat-Dateien</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Speichert die Datei im .dat-Format</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Druckt die Parameteransicht</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Vergleicht zwei Dateien</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Überträgt geänderte Parameter sofort zur Steuerkarte, wenn aktiviert</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Untere Grenze des in der Ansicht gewählten Parameters</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Obere Grenze des in der Ansicht gewählten Parameters</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Klappt alle Parameter zu</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Klappt alle Parameter auf</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>DAT-Datei speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Die Parameterdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ungültige CSV-Datei</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Die gewählte DAT-Datei passt nicht zur aktuellen CSV-Version</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>CSV-Datei wählen</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Baugröße;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametertext</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Einheit</translation>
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
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>With ReadOnly</source>
        <translation>Mit schreibgeschützten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Geänderte Werte</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Parameter werden in das Parameterfenster übernommen.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Hinweis: Während &quot;Vom Umrichter laden&quot; oder &quot;Zum Umrichter übertragen&quot; 
   im Parameterfenster läuft, ist keine Bedienung möglich.
   Zum Abbrechen auf Abbrechen klicken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
</TS>
