<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TreeModel</name>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Le fichier %1 ne contient aucune ligne de paramètre.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de paramètres de cette unité : aucune de ses lignes n&apos;appartient à un paramètre de cette unité.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n ligne du fichier de paramètres ne correspond à aucun paramètre de cette unité et a été ignorée : %1</numerusform>
            <numerusform>%n lignes du fichier de paramètres ne correspondent à aucun paramètre de cette unité et ont été ignorées : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Le fichier de paramètres n&apos;a pas de ligne pour %n paramètre, qui garde sa valeur : %1</numerusform>
            <numerusform>Le fichier de paramètres n&apos;a pas de ligne pour %n paramètres, qui gardent leurs valeurs : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>fichier CSV non valide</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Le fichier de description %1 donne des numéros que ce programme ne peut pas utiliser. Ces paramètres sont exclus de tout transfert avec le variateur : %2</translation>
    </message>
</context>
</TS>
