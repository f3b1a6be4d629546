<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>O programu</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Verze </translation>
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
      <translation>Vývojáři Velkoru.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Všechna práva vyhrazena.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Licenční poděkování.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>O programu Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Chyba</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Zpoždění musí být větší než 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Nastavení komunikace</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Pokračovat i přes chybu komunikace</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Zpoždění mezi zprávami  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Zrušit</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Opakovat</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Počet opakování</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Nastavení</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Připojit</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parametry</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translation>Osciloskop</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Stav</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Záznam poruch</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Záznamy</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Tato verze Velkoru nemá správu jednotek.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Údaje zákazníka</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Společnost</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Projekt</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Uvedl do provozu</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Jednotka</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Název</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Ulice 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Ulice 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Místo</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Město</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Země</translation>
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
      <translation>Aplikace</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>Výrobní č.</translation>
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
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Rámec</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>PŘIHLÁŠENÍ</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Úroveň uživatele</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normální</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servis</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Heslo</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Přihlásit</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Obnovit</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Předvolby</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>„Načíst z měniče“ při automatickém hledání (hledání jednotek)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>„Načíst z měniče“ při automatickém hledání (hledání jednotek)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>„Načíst z měniče“ při ručním přidání jednotky, při připojení</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Automatické hledání při spuštění programu</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Automaticky uložit nastavení při ukončení</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>„Zapsat do měniče“ jen parametry změněné offline</translation>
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
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Změna role uživatele – potvrzení</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Změna role uživatele obnoví komunikaci s
připojenými jednotkami pro podporu všech doplňkových funkcí. Chcete
pokračovat?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Změnit uživatele</translation>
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
      <translation>Nastavit jazyk</translation>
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
      <source>Language</source>
      <translation>Jazyk</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Varování</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Nastavení nelze uložit do „%1“: %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Poděkování</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Poděkování za licence open source</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Chyba</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Soubor nenalezen: general.csv. Program ukončen!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Zvolte jazyk</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Výstrahy/oznámení:</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Přihlášen jako:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>selhání</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>SELHÁNÍ</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Probíhá záznam osciloskopu. Před změnou role jej zastavte</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Soubor s heslem chybí</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Soubor s heslem je neplatný</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Neplatné heslo</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Zobrazení výstrah/oznámení</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Jazykový soubor %1 nenalezen</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normální</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servis</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Přihlásit</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Heslo</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Úroveň uživatele</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>PŘIHLÁŠENÍ</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Obnovit</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Varování</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Chcete ukončit program?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Nový</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Vytvořit novou sadu parametrů</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Otevřít...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Otevřít nastavení parametrů</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Uložit...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Uložit nastavení parametrů</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Tisk...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Vytisknout nastavení parametrů</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>Po&amp;rovnat...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Porovná dva soubory</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Načíst z měniče</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Načíst nastavení parametrů z měniče</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Zapsa&amp;t do měniče</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Zapsat nastavení parametrů do měniče</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Informace o souboru &amp;dat...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Údaje zákazníka ze souboru dat</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Konec</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Ukončit program</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Jazyk...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Změnit jazyk</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Předvolby...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Změnit předvolby</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Údaje zákazníka...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Údaje zákazníka</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Komunikace...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Nastavení komunikace</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>O programu Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Uživatelská příručka...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Uživatelská příručka</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Soubor</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Nastavení</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Nápověda</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>O programu Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Informace</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>Uživatelská příručka %1 nebyla nalezena.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Uživatelskou příručku %1 nelze otevřít.</translation>
    </message>
  </context>
</TS>
