<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Informazioni</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Versione </translation>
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
      <translation>Gli sviluppatori di Velkor.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Riconoscimenti di licenza.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Informazioni su Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Il ritardo deve essere maggiore di 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Impostazioni di comunicazione</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Continua nonostante l'errore di comunicazione</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Ritardo tra i messaggi  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Riprova</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Numero di tentativi</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Impostazioni</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Connetti</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parametri</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translation>Oscilloscopio</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Stato</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Registro guasti</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Registri</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Questa versione di Velkor non ha la gestione delle unità.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Dati cliente</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Azienda</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Progetto</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Messo in servizio da</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Unità</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Via 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Via 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Luogo</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Città</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Paese</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Telefono</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>Contatto</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Applicazione</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>N. di serie</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
  </context>
  <context>
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Cornice</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>ACCESSO</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Livello utente</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normale</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Assistenza</translation>
    </message>
    <message>
      <source>Password</source>
      <translatorcomment>same</translatorcomment>
      <translation>Password</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Accedi</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Ripristina</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Preferenze</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>"Carica dall'azionamento" nella ricerca automatica (cerca unità)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>"Carica dall'azionamento" nella ricerca automatica (cerca unità)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>"Carica dall'azionamento" nell'aggiunta manuale di un'unità, alla connessione</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Ricerca automatica all'avvio del programma</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Salva automaticamente le impostazioni all'uscita</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Carica nell'azionamento" solo i parametri modificati offline</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
  </context>
  <context>
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Cambio ruolo utente - conferma</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Il cambio del ruolo utente ristabilisce la comunicazione con le
unità collegate per supportare tutte le funzioni aggiuntive. Si desidera
continuare?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Cambia utente</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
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
      <translation>Imposta lingua</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Lingua</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Avviso</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Impossibile salvare le impostazioni in "%1": %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Riconoscimenti</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Riconoscimenti delle licenze open source</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Errore</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>File non trovato: general.csv. Programma interrotto!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Seleziona una lingua</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Allarme/i / notifica/he:</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Accesso come:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>errore</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>ERRORE</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Registrazione dell'oscilloscopio in corso. Arrestarla prima del cambio di ruolo</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Manca il file della password</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Il file della password non è valido</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Password non valida</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Visualizzazione allarmi/notifiche</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>File della lingua %1 non trovato</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normale</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Assistenza</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Accedi</translation>
    </message>
    <message>
      <source>Password</source>
      <translatorcomment>same</translatorcomment>
      <translation>Password</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Livello utente</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>ACCESSO</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Ripristina</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Avviso</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Uscire dal programma?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Nuovo</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Crea un nuovo set di parametri</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Apri...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Apri impostazione parametri</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Salva...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Salva impostazione parametri</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>S&amp;tampa...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Stampa impostazione parametri</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>Co&amp;nfronta...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Confronta due file</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Carica dall'azionamento</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Carica impostazione parametri dall'azionamento</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Carica &amp;nell'azionamento</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Carica impostazione parametri nell'azionamento</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Informazioni file &amp;dat...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Dati cliente del file dat</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Esci</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Esci dal programma</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Lingua...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Cambia lingua</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Preferenze...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Modifica preferenze</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Dati cliente...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Dati cliente</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Comunicazione...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Impostazioni di comunicazione</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Informazioni su Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Guida utente...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Guida utente</translation>
    </message>
    <message>
      <source>File</source>
      <translatorcomment>same</translatorcomment>
      <translation>File</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Impostazioni</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Guida</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Informazioni su Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Informazione</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>Guida utente %1 non trovata.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Impossibile aprire la guida utente %1.</translation>
    </message>
  </context>
</TS>
