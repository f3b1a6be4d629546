<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Nombre d&apos;appareils trouvés : </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>En cours : </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Terminé : </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Nombre d&apos;appareils : </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Charger depuis le variateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Charger depuis le variateur</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Veuillez indiquer une plage d&apos;unités valide</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Veuillez indiquer une plage TCP/IP valide</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Veuillez fournir les informations requises</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Veuillez indiquer une plage d&apos;unités</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Numéro d&apos;unité non valide sur l&apos;interface RS232 : plage 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Numéro d&apos;unité non valide sur l&apos;interface RS485 : plage 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Configuration en double dans RS232 et RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Paramètres de recherche automatique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Ports</source>
        <translatorcomment>same</translatorcomment>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>IP de début :</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>IP de fin :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Détails de l&apos;unité RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Détails de l&apos;unité TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Détails de l&apos;unité fichier</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Détails de l&apos;unité RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Version logicielle du variateur</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Version CSV utilisée</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>Adr. IP</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Source de commande</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>À distance</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Option</source>
        <translatorcomment>same</translatorcomment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Choisir la source de référence</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Choisir la source marche/arrêt</translation>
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
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Aucune unité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valeur de référence</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Source de référence</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Source marche/arrêt</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>À distance</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translatorcomment>same</translatorcomment>
        <translation>Option</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Exportation de fichier</translation>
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
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Enregistrement de l&apos;oscilloscope en cours.
Veuillez arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Une unité est en cours d&apos;ajout.
Veuillez patienter</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>La recherche supprimera toutes les unités connectées.
 Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Erreur dans le fichier CSV 
 Veuillez fournir le bon fichier CSV</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Information de liaison</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>liaison avec l&apos;appareil établie</translation>
    </message>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Charger depuis le variateur</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Fichier CSV non valide</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Pas de fichier CSV</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Pas de connexion avec l&apos;IP indiquée</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Pas de liaison avec l&apos;appareil</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>information d&apos;erreur</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Unité déjà connectée sur </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>port déjà utilisé sur </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Numéro d&apos;unité non valide : plage 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Aucune information sur le fichier CSV</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Aucune information sur le canal</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>aucun nom d&apos;appareil</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>L&apos;unité est déjà activée</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>adresse IP en double</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Le port n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Port déjà ouvert</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>port non ouvert</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Liaison avec l&apos;appareil</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>La plage va de 0 à 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>source de référence non rétablie</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Rechercher des unités</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Ajouter une unité</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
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
        <source>Comm Log</source>
        <translation>Journal de communication</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Historique du journal</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Journal des défauts actuel</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Historique des défauts</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Recherche automatiquement les unités 
 selon les paramètres de configuration</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Ouvre une fenêtre pour saisir les détails de l&apos;unité 
 afin d&apos;établir la connexion</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Message d&apos;avertissement</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>message d&apos;alerte</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>liaison avec l&apos;appareil interrompue</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>liaison avec l&apos;appareil non rétablie</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Erreur de configuration</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Aucun fichier CSV trouvé</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>liaison avec l&apos;appareil rétablie</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Enregistrement de l&apos;oscilloscope en cours. Arrêtez-le avant la suppression</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>liaison avec l&apos;appareil supprimée</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Aucune unité</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Enregistrement de l&apos;oscilloscope en cours. Arrêtez-le avant de quitter</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Le transfert précédent est encore en train de se terminer.
Veuillez patienter</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>%1 valeurs n&apos;ont pas pu être lues depuis %2 et ont été ignorées.
Elles sont marquées dans l&apos;arborescence des paramètres.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>Enregistrement oscView en cours.
Vous pouvez arrêter l&apos;enregistrement pour de meilleures performances
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Les tailles des variateurs diffèrent
 Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Les types de variateur diffèrent
 Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Les versions des variateurs diffèrent
 Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Le moteur tourne, certains paramètres de configuration risquent de ne pas être réglés correctement.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Copier les paramètres vers le variateur</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Unité </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valeur de référence</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Source de référence</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Source marche/arrêt</translation>
    </message>
</context>
<context>
    <name>Ui_TabWidget</name>
    <message>
        <source>TabWidget</source>
        <translatorcomment>same</translatorcomment>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Rechercher des unités</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Ajouter une unité</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Journal de communication</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Journal des défauts actuel</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Historique du journal</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Historique des défauts</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Unités sur RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Unités sur RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Unités sur TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unités sur fichier</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Veuillez indiquer une plage TCP/IP valide</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Veuillez fournir les détails de configuration requis</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Ajouter une unité</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Sélection du fichier de données</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Ajouter des unités</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID d&apos;unité</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <source>Description</source>
        <translatorcomment>same</translatorcomment>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connexion perdue</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Rechercher des appareils</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Rechercher automatiquement les appareils ?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Rechercher les appareils</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Nombre d&apos;appareils trouvés :</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Aucune unité connectée</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Recherche automatique</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Remarque : l&apos;utilisateur ne peut effectuer aucune opération pendant la </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>recherche d&apos;unités. Pour arrêter la recherche, cliquez sur Annuler.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Nombre d&apos;appareils trouvés :</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
