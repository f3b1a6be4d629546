<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Over</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Versie </translation>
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
      <translation>De ontwikkelaars van Velkor.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Alle rechten voorbehouden.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Licentievermeldingen.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Over Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Fout</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>De vertraging moet groter zijn dan 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Communicatie-instellingen</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Doorgaan ondanks communicatiefout</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Vertraging tussen berichten  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuleren</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Opnieuw proberen</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Aantal herhalingen</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Instellingen</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Verbinden</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translatorcomment>same</translatorcomment>
      <translation>Parameters</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translation>Oscilloscoop</translation>
    </message>
    <message>
      <source>Status</source>
      <translatorcomment>same</translatorcomment>
      <translation>Status</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Foutenlogboek</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Logboeken</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Deze versie van Velkor heeft geen eenhedenbeheer.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Klantgegevens</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Bedrijf</translation>
    </message>
    <message>
      <source>Project</source>
      <translatorcomment>same</translatorcomment>
      <translation>Project</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>In bedrijf gesteld door</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Eenheid</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Naam</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Straat 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Straat 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Locatie</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Plaats</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Land</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Telefoon</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>Contactpersoon</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Toepassing</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>Serienr.</translation>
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
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Kader</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>AANMELDEN</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Gebruikersniveau</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normaal</translation>
    </message>
    <message>
      <source>Service</source>
      <translatorcomment>same</translatorcomment>
      <translation>Service</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Wachtwoord</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Aanmelden</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Herstellen</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Voorkeuren</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>"Laden van omvormer" bij automatisch zoeken (eenheden zoeken)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>"Laden van omvormer" bij automatisch zoeken (eenheden zoeken)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>"Laden van omvormer" bij handmatig toevoegen van een eenheid, bij verbinden</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Automatisch zoeken bij het starten van het programma</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Instellingen automatisch opslaan bij afsluiten</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Laden naar omvormer" alleen offline gewijzigde parameters</translation>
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
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Gebruikersrol wijzigen - bevestiging</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Het wijzigen van de gebruikersrol herstelt de communicatie met
verbonden eenheden om alle extra functies te ondersteunen. Wilt u
doorgaan?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Gebruiker wijzigen</translation>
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
      <translation>Taal instellen</translation>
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
      <source>Language</source>
      <translation>Taal</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Waarschuwing</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>De instellingen konden niet worden opgeslagen in "%1": %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Vermeldingen</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Vermeldingen van opensourcelicenties</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Fout</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Bestand niet gevonden: general.csv. Programma afgebroken!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Kies een taal</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Alarm(en)/melding(en):</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Aangemeld als:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>fout</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>FOUT</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Oscilloscoopopname loopt. Stop deze voordat u de rol wijzigt</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Wachtwoordbestand ontbreekt</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Wachtwoordbestand is ongeldig</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Ongeldig wachtwoord</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Weergave van alarmen/meldingen</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Taalbestand %1 niet gevonden</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normaal</translation>
    </message>
    <message>
      <source>Service</source>
      <translatorcomment>same</translatorcomment>
      <translation>Service</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Aanmelden</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Wachtwoord</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Gebruikersniveau</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>AANMELDEN</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Herstellen</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Waarschuwing</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Wilt u het programma afsluiten?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Nieuw</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Een nieuwe parameterset maken</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Openen...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Parameterinstelling openen</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>Op&amp;slaan...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Parameterinstelling opslaan</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Parameterinstelling afdrukken</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>&amp;Vergelijken...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Vergelijkt twee bestanden</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Laden van omvormer</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Parameterinstelling van omvormer laden</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Laden naar omvormer (&amp;t)</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Parameterinstelling naar omvormer laden</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Informatie over &amp;dat-bestand...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Klantgegevens van het dat-bestand</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>A&amp;fsluiten</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Programma afsluiten</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Taal...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Taal wijzigen</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Voorkeuren...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Voorkeuren wijzigen</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Klantgegevens...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Klantgegevens</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Communicatie...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Communicatie-instellingen</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Over Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Gebruikershandleiding...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Gebruikershandleiding</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Bestand</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Instellingen</translation>
    </message>
    <message>
      <source>Help</source>
      <translatorcomment>same</translatorcomment>
      <translation>Help</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Over Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Informatie</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>De gebruikershandleiding %1 is niet gevonden.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>De gebruikershandleiding %1 kon niet worden geopend.</translation>
    </message>
  </context>
</TS>
