<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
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
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Déclenchement conditionnel</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Sélection de l&apos;unité</translation>
    </message>
    <message>
        <source>Condition</source>
        <translatorcomment>same</translatorcomment>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Groupe A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Groupe B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Nombre d&apos;échantillons</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Jeu A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Jeu B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Jeu C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Jeu D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Échelle
auto</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Nom
param.</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Val.
act.</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unité</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translatorcomment>same</translatorcomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Choisir le jeu</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Nom du jeu</translation>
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
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Déclenchement sur niveau</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Sélection de l&apos;unité</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Nombre d&apos;échantillons</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Nom du signal</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Type de déclenchement</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Mode</source>
        <translatorcomment>same</translatorcomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Durée de capture</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Durée avant</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Durée après</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translatorcomment>same</translatorcomment>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Taille totale maximale des fichiers</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Durée totale maximale</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Saisissez une valeur valide</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>La valeur basse doit être inférieure à la valeur haute </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>Fichier CSV introuvable</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Le commentaire n&apos;a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Aucun enregistrement n&apos;est chargé</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Mémoire insuffisante pour charger ce fichier</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Fichier REC non valide</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>Fichier CSV introuvable</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Fichier CSV non valide</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Chaîne des valeurs de défaut manquante</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Chaîne des valeurs d&apos;enregistrement manquante</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Erreur du nombre de blocs</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Erreur du nombre de paramètres</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Erreur du nombre de colonnes</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Veuillez choisir le type de graphique analogique/numérique </translation>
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
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>Avec PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Unité du fichier</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de trait</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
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
        <source>Changes plot area color to black </source>
        <translation>Passe la zone de tracé en noir </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Passe la zone de tracé en blanc </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Barre de couleur pour régler la couleur du tracé 
sur des nuances entre noir et blanc</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Rend le tracé du graphique fin</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Rend le tracé du graphique épais</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>conserve la grille des zones de tracé</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>supprime la grille des zones de tracé</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OscilloscopeWidget</name>
    <message>
        <source>Auto
Scale</source>
        <translation>Échelle
auto</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Cl</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Nom du paramètre</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Valeur
actuelle</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unité</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translatorcomment>same</translatorcomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Affiche la sortie analogique</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Affiche la sortie numérique</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Affiche la sortie analogique/numérique</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Barre de zoom, pas selon le niveau de zoom</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Agrandit le graphique</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Réduit le graphique</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Régler la période d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Les données de l&apos;unité seront lues à cet intervalle.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Appareil le plus lent</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Mode</source>
        <translatorcomment>same</translatorcomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Charge un fichier .rec déjà enregistré</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Enregistre les graphiques au format .rec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Imprime le tableau/graphique</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Démarre l&apos;enregistrement et l&apos;affichage des graphiques sélectionnés</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Met en pause l&apos;affichage des graphiques sélectionnés 
pendant que l&apos;enregistrement continue en arrière-plan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translatorcomment>same</translatorcomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>Vue PEBB</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>La liste des favoris est vide</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unités du fichier</translation>
    </message>
    <message>
        <source>Information</source>
        <translatorcomment>same</translatorcomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Le paramètre existe déjà</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Reprend l&apos;affichage des graphiques sélectionnés</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Unité du fichier</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB pour l&apos;unité du fichier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>L&apos;image du graphique &quot;%1&quot; n&apos;a pas pu être enregistrée ; rien n&apos;est imprimé.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Chemin de fichier non valide</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être sauvegardé sous %1 :
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Arrête l&apos;enregistrement et l&apos;affichage des graphiques</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>L&apos;enregistrement précédent d&apos;une unité n&apos;est pas encore terminé. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>La configuration PEBB n&apos;est pas faite.
 Voulez-vous poursuivre l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Déclenchement en cours - voulez-vous l&apos;arrêter ?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Remarque : si vous continuez, le fichier de déclenchement ne sera pas enregistré</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Voulez-vous enregistrer le fichier rec ?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Aucune unité n&apos;est choisie pour le déclenchement.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Aucun signal n&apos;est choisi pour le déclenchement.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>L&apos;unité de déclenchement %1 n&apos;est plus connectée.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Le signal de déclenchement ne correspond pas à l&apos;unité %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configuré</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Ouvrir un fichier pebb ou rec</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Ouvrir un fichier rec</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>Vue PEBB</translation>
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
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Nombre de PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Nom du paramètre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Cliquez sur Parcourir pour saisir le nom du fichier</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>same</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Enregistrer le fichier pebb</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Enregistrer le fichier rec</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>Date</source>
        <translatorcomment>same</translatorcomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>Version PBuC :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>Type de PEBB :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Cl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unité</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translatorcomment>same</translatorcomment>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>TriggerSettings</name>
    <message>
        <source>Trigger Options</source>
        <translation>Options de déclenchement</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Déclenchement sur niveau</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Déclenchement conditionnel</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Sans déclenchement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
</context>
</TS>
