<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Enregistrer en PDF</translation>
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
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Les fichiers sont identiques</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Ajouter des unités à comparer</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Choisir l&apos;unité</translation>
    </message>
    <message>
        <source>Mode</source>
        <translatorcomment>same</translatorcomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Units on file</source>
        <translation>Unités du fichier</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Comparer les paramètres</translation>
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
        <translation>Sélectionnez uniquement un fichier CSV à télécharger.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Le fichier est déjà téléchargé. Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>La taille du fichier ne correspond pas</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Fichier téléchargé avec succès</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Erreur lors du téléchargement des nouveaux fichiers. Veuillez les télécharger à nouveau.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Opération réussie. Tous les fichiers sont à jour et aucun fichier n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Opération réussie. Nombre total de fichiers téléchargés : %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Utilisateur&gt;:&lt;MotDePasse&gt;@&lt;Hôte&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>&amp;Serveur FTP :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Ouverture de la session réseau.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Télécharger tous les nouveaux</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>Fichier de lien FTP introuvable</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>L&apos;URL FTP n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Connexion au serveur FTP %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Impossible de se connecter au serveur FTP %1. Vérifiez que le nom d&apos;hôte est correct.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Impossible de se connecter au serveur FTP %1 : %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Impossible de lister le dossier : %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Impossible d&apos;accéder au dossier : %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Le fichier est plus grand que ne peut l&apos;être un fichier de description de variateur.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Le fichier n&apos;a pas été reçu.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de description de variateur.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Téléchargement de %1 annulé.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Erreur de téléchargement du fichier :</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Échec du téléchargement de %1 dans le dossier courant.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 a été téléchargé dans le dossier courant.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Chargement des paramètres depuis le variateur</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Chargement des paramètres vers le variateur</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Le transfert s&apos;est terminé avant d&apos;être complet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Échec du chargement depuis le variateur %1 ; le jeu de paramètres affiché est incomplet.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Échec du chargement vers le variateur %1 ; le variateur ne contient qu&apos;une partie du jeu de paramètres.</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Le chargement depuis le variateur %1 a été annulé ; le jeu de paramètres affiché est incomplet.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Le chargement vers le variateur %1 a été annulé ; le variateur ne contient qu&apos;une partie du jeu de paramètres.</translation>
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
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Aucune unité</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Charger vers le variateur</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Charger depuis le variateur</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Envoyer les modifications directement</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Aide sur le paramètre</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Veuillez consulter le manuel d&apos;aide.</translation>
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
        <translation>Mettre à jour le CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Exporte les données de 
l&apos;application vers la carte de commande</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Importe les données de 
la carte de commande vers l&apos;application</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Ouvre un nouveau fichier CSV</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Ouvre des fichiers .dat déjà enregistrés</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Enregistre le fichier au format .dat</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Imprime la vue des paramètres</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Compare deux fichiers</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Si coché, exporte immédiatement les paramètres modifiés vers la carte de commande</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Limite minimale du paramètre sélectionné dans la vue</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Limite maximale du paramètre sélectionné dans la vue</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Réduit tous les paramètres</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Développe tous les paramètres</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Enregistrer le fichier .dat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>fichier CSV non valide</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Le fichier DAT sélectionné n&apos;est pas compatible avec la version CSV actuelle</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Choisir le fichier CSV</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Calibre;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Texte du paramètre</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unité</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>With ReadOnly</source>
        <translation>Avec lecture seule</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Valeurs modifiées</translation>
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
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Les paramètres sont en cours d&apos;importation dans la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Remarque : aucune opération n&apos;est possible pendant que les paramètres 
   sont en « Charger depuis le variateur » ou « Charger vers le variateur » dans la fenêtre des paramètres.
   Pour annuler l&apos;opération, cliquez sur Annuler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
</TS>
