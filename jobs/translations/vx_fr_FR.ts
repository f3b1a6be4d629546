<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>Valeur PNOM introuvable dans le fichier CSV</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>Valeur INOM introuvable dans le fichier CSV</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Taille du variateur introuvable dans le fichier CSV</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Cet appareil n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Aucun fichier CSV trouvé</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Fichier CSV non valide</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Pas de liaison avec l&apos;appareil</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Erreur de communication</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Erreur de communication
 voir les détails dans le journal</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Erreur lors de l&apos;exportation</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Adresse Modbus non valide %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Erreur de communication
 registre %1 non écrit</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Registres non écrits :
%1</translation>
    </message>
</context>
</TS>
