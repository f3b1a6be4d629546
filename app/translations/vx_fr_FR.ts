<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>About</source>
      <translation>À propos</translation>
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
      <translation>ID : </translation>
    </message>
    <message>
      <source> @ </source>
      <translatorcomment>same</translatorcomment>
      <translation> @ </translation>
    </message>
    <message>
      <source>Velkor developers.</source>
      <translation>Les développeurs de Velkor.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Tous droits réservés.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Mentions de licence.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>À propos de Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Le délai doit être supérieur à 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Paramètres de communication</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Continuer malgré un défaut de communication</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Délai entre les messages  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Réessayer</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Nombre de tentatives</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Paramètres</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Connexion</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Paramètres</translation>
    </message>
    <message>
      <source>Oscilloscope</source>
      <translatorcomment>same</translatorcomment>
      <translation>Oscilloscope</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>État</translation>
    </message>
    <message>
      <source>Fault Logger</source>
      <translation>Journal des défauts</translation>
    </message>
    <message>
      <source>Logs</source>
      <translation>Journaux</translation>
    </message>
    <message>
      <source>This build of Velkor has no unit controller.</source>
      <translation>Cette version de Velkor n'a pas de gestion des unités.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Données client</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Société</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Projet</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Mis en service par</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Unité</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nom</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Rue 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Rue 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Site</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Ville</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Pays</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Téléphone</translation>
    </message>
    <message>
      <source>Contact</source>
      <translatorcomment>same</translatorcomment>
      <translation>Contact</translation>
    </message>
    <message>
      <source>Application</source>
      <translatorcomment>same</translatorcomment>
      <translation>Application</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>N° de série</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
  </context>
  <context>
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Cadre</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>CONNEXION</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Niveau utilisateur</translation>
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
      <translation>Mot de passe</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Connexion</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Réinitialiser</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Préférences</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>« Charger depuis le variateur » lors de la recherche automatique (recherche d'unités)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>« Charger depuis le variateur » lors de la recherche automatique (recherche d'unités)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>« Charger depuis le variateur » lors de l'ajout manuel d'une unité, à la connexion</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Recherche automatique au démarrage du programme</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Enregistrer automatiquement les paramètres à la sortie</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>« Charger vers le variateur » uniquement les paramètres modifiés hors ligne</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
  </context>
  <context>
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Changer de rôle utilisateur - confirmation</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Le changement de rôle rétablit la communication avec les
unités connectées pour prendre en charge toutes les fonctions. Voulez-vous
continuer ?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Changer d'utilisateur</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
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
      <translation>Choisir la langue</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Langue</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Avertissement</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Les paramètres n'ont pas pu être enregistrés dans « %1 » : %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Remerciements</translation>
    </message>
    <message>
      <source>OK</source>
      <translatorcomment>same</translatorcomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Mentions des licences libres</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Fichier introuvable : general.csv. Programme interrompu !</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Choisir une langue</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Alerte(s)/notification(s) :</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Connecté en tant que :</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>échec</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>ÉCHEC</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Enregistrement de l'oscilloscope en cours. Arrêtez-le avant de changer de rôle</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Le fichier de mot de passe est absent</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Le fichier de mot de passe n'est pas valide</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Mot de passe incorrect</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Affichage des alertes/notifications</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Fichier de langue %1 introuvable</translation>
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
      <translation>Connexion</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Mot de passe</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Niveau utilisateur</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>CONNEXION</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Réinitialiser</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Avertissement</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Voulez-vous quitter le programme ?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Nouveau</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Créer un nouveau jeu de paramètres</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Ouvrir un réglage de paramètres</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Enregistrer le réglage de paramètres</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Imprimer...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Imprimer le réglage de paramètres</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>Co&amp;mparer...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Compare deux fichiers</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Charger depuis le variateur</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Charger le réglage de paramètres depuis le variateur</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Charger ver&amp;s le variateur</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Charger le réglage de paramètres vers le variateur</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Informations du fichier &amp;dat...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Données client du fichier dat</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Quitter le programme</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Langue...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Changer de langue</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Préférences...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Modifier les préférences</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Données client...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Données client</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translatorcomment>same</translatorcomment>
      <translation>Communication...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Paramètres de communication</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>À propos de Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Guide de l'utilisateur...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Guide de l'utilisateur</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Fichier</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Paramètres</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Aide</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>À propos de Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translatorcomment>same</translatorcomment>
      <translation>Information</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>Le guide de l'utilisateur %1 est introuvable.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Le guide de l'utilisateur %1 n'a pas pu être ouvert.</translation>
    </message>
  </context>
</TS>
