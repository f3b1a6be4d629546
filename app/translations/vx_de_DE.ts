<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Info</translation>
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
      <translation>Die Velkor-Entwickler.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Lizenzhinweise.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Über Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Die Verzögerung muss größer als 35 ms sein.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Kommunikationseinstellungen</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Trotz Kommunikationsfehler fortfahren</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Verzögerung zwischen Nachrichten  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Wiederholen</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Einstellungen</translation>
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
      <translation>Parameter</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translation>Oszilloskop</translation>
    </message>
    <message>
      <source>Status</source>
      <translatorcomment>same</translatorcomment>
      <translation>Status</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Fehlerspeicher</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Protokolle</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Diese Version von Velkor hat keine Gerätesteuerung.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Kundendaten</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Firma</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Projekt</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>In Betrieb genommen von</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Gerät</translation>
    </message>
    <message>
      <source>Name</source>
      <translatorcomment>same</translatorcomment>
      <translation>Name</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Straße 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Straße 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Standort</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Stadt</translation>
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
      <translation>Anwendung</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>Seriennr.</translation>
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
  </context>
  <context>
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Rahmen</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>ANMELDUNG</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Benutzerebene</translation>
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
      <translation>Passwort</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Anmelden</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Zurücksetzen</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Voreinstellungen</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>"Vom Umrichter laden" bei automatischer Suche (Geräte suchen)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>"Vom Umrichter laden" bei automatischer Suche (Geräte suchen)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>"Vom Umrichter laden" beim manuellen Hinzufügen eines Geräts, beim Verbinden</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Automatische Suche beim Programmstart</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Einstellungen beim Beenden automatisch speichern</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Zum Umrichter laden" nur offline geänderte Parameter</translation>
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
  </context>
  <context>
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Benutzerrolle wechseln – Bestätigung</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Ein Wechsel der Benutzerrolle stellt die Kommunikation mit den
verbundenen Geräten neu her, um alle Zusatzfunktionen zu unterstützen.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Benutzer wechseln</translation>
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
      <translation>Sprache einstellen</translation>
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
      <source>Language</source>
      <translation>Sprache</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Warnung</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Die Einstellungen konnten nicht in "%1" gespeichert werden: %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Danksagungen</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Hinweise zu Open-Source-Lizenzen</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Datei nicht gefunden: general.csv. Programm abgebrochen!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Sprache wählen</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Alarm(e)/Meldung(en):</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Angemeldet als:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>fehler</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>FEHLER</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Oszilloskopaufzeichnung läuft. Bitte vor dem Rollenwechsel anhalten</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Passwortdatei fehlt</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Passwortdatei ist ungültig</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Ungültiges Passwort</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Anzeige für Alarme/Meldungen</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Sprachdatei %1 nicht gefunden</translation>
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
      <translation>Anmelden</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Passwort</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Benutzerebene</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>ANMELDUNG</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Zurücksetzen</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Warnung</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Neu</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Einen neuen Parametersatz anlegen</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Parametereinstellung öffnen</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Speichern...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Parametereinstellung speichern</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Drucken...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Parametereinstellung drucken</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>&amp;Vergleichen...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Vergleicht zwei Dateien</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>Vom Umrichter &amp;laden</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Parametereinstellung vom Umrichter laden</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Zum Umrichter über&amp;tragen</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Parametereinstellung zum Umrichter übertragen</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Informationen zur &amp;Dat-Datei...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Kundendaten der Dat-Datei</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Programm beenden</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Sprache...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Sprache ändern</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Voreinstellungen...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Voreinstellungen ändern</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Kundendaten...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Kundendaten</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Kommunikation...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Kommunikationseinstellungen</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Über Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Benutzerhandbuch...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Benutzerhandbuch</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Datei</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Einstellungen</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Über Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translatorcomment>same</translatorcomment>
      <translation>Information</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>Das Benutzerhandbuch %1 wurde nicht gefunden.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Das Benutzerhandbuch %1 konnte nicht geöffnet werden.</translation>
    </message>
  </context>
</TS>
