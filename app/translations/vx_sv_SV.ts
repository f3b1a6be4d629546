<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Om</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translatorcomment>same</translatorcomment>
      <translation>(Version </translation>
    </message>
    <message>
      <source>3.11</source>
      <translatorcomment>same</translatorcomment>
      <translation>3.11</translation>
    </message>
    <message>
      <source>)</source>
      <translatorcomment>same</translatorcomment>
      <translation>)</translation>
    </message>
    <message>
      <source>ID: </source>
      <translatorcomment>same</translatorcomment>
      <translation>ID: </translation>
    </message>
    <message>
      <source> @ </source>
      <translatorcomment>same</translatorcomment>
      <translation> @ </translation>
    </message>
    <message>
      <source>Velkor developers.</source>
      <translation>Velkors utvecklare.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Alla rättigheter förbehållna.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Licenserkännanden.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Om Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Fel</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Fördröjningen ska vara större än 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Kommunikationsinställningar</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Fortsätt trots kommunikationsfel</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Fördröjning mellan meddelanden  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Försök igen</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Antal försök</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Inställningar</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Anslut</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parametrar</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translation>Oscilloskop</translation>
    </message>
    <message>
      <source>Status</source>
      <translatorcomment>same</translatorcomment>
      <translation>Status</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Fellogg</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Loggar</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Denna version av Velkor saknar enhetsstyrning.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Kunddata</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Företag</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Projekt</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Driftsatt av</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Enhet</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Namn</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Gata 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Gata 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Plats</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Stad</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Land</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Telefon</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>Kontakt</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Tillämpning</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>Serienr</translation>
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
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Ram</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>INLOGGNING</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Användarnivå</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translatorcomment>same</translatorcomment>
      <translation>Service</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Lösenord</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Logga in</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Återställ</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Inställningar</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>"Läs från frekvensomriktare" vid automatisk sökning (sök enheter)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>"Läs från frekvensomriktare" vid automatisk sökning (sök enheter)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>"Läs från frekvensomriktare" vid manuellt tillägg av enhet, vid anslutning</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Automatisk sökning när programmet startar</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Spara inställningar automatiskt vid avslut</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Skriv till frekvensomriktare" endast offline ändrade parametrar</translation>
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
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Byt användarroll – bekräftelse</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Byte av användarroll återupprättar kommunikationen med
anslutna enheter för att stödja alla extra funktioner. Vill du
fortsätta?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Byt användare</translation>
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
    <name>SetLanguage</name>
    <message>
      <source>English</source>
      <translatorcomment>same</translatorcomment>
      <translation>English</translation>
    </message>
    <message>
      <source>Svenska</source>
      <translatorcomment>same</translatorcomment>
      <translation>Svenska</translation>
    </message>
    <message>
      <source>Nederlands</source>
      <translatorcomment>same</translatorcomment>
      <translation>Nederlands</translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translatorcomment>same</translatorcomment>
      <translation>Deutsch</translation>
    </message>
    <message>
      <source>Français</source>
      <translatorcomment>same</translatorcomment>
      <translation>Français</translation>
    </message>
    <message>
      <source>Español</source>
      <translatorcomment>same</translatorcomment>
      <translation>Español</translation>
    </message>
    <message>
      <source>Russian</source>
      <translatorcomment>same</translatorcomment>
      <translation>Russian</translation>
    </message>
    <message>
      <source>Italiano</source>
      <translatorcomment>same</translatorcomment>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Cesky</source>
      <translatorcomment>same</translatorcomment>
      <translation>Cesky</translation>
    </message>
    <message>
      <source>Türkçe</source>
      <translatorcomment>same</translatorcomment>
      <translation>Türkçe</translation>
    </message>
    <message>
      <source>Português</source>
      <translatorcomment>same</translatorcomment>
      <translation>Português</translation>
    </message>
    <message>
      <source>Set Language</source>
      <translation>Välj språk</translation>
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
      <source>Language</source>
      <translation>Språk</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Varning</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Inställningarna kunde inte sparas i "%1": %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Erkännanden</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Erkännanden för öppen källkod</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Fel</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Filen hittades inte: general.csv. Programmet avbryts!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Välj ett språk</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Larm/meddelanden:</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Inloggad som:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>fel</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>FEL</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Oscilloskopinspelning pågår. Stoppa den före byte av roll</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Lösenordsfilen saknas</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Lösenordsfilen är ogiltig</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Ogiltigt lösenord</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Visning av larm/meddelanden</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Språkfilen %1 hittades inte</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translatorcomment>same</translatorcomment>
      <translation>Service</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Logga in</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Lösenord</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Användarnivå</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>INLOGGNING</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Återställ</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Varning</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Vill du avsluta programmet?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Ny</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Skapa en ny parameteruppsättning</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Öppna...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Öppna parameterinställning</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Spara...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Spara parameterinställning</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>Skriv &amp;ut...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Skriv ut parameterinställning</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>&amp;Jämför...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Jämför två filer</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Läs från frekvensomriktare</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Läs parameterinställning från frekvensomriktaren</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Skriv &amp;till frekvensomriktare</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Skriv parameterinställning till frekvensomriktaren</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Information om &amp;dat-fil...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Kundinformation i dat-filen</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>A&amp;vsluta</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Avsluta programmet</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Språk...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Byt språk</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Inställningar...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Ändra inställningar</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Kunddata...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Kunddata</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Kommunikation...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Kommunikationsinställningar</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Om Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Användarhandbok...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Användarhandbok</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Arkiv</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Inställningar</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hjälp</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Om Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translatorcomment>same</translatorcomment>
      <translation>Information</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>Användarhandboken %1 hittades inte.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Användarhandboken %1 kunde inte öppnas.</translation>
    </message>
  </context>
</TS>
