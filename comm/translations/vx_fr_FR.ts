<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Fichier CSV général introuvable</translation>
    </message>
</context>
<context>
    <name>VxCommManageSerialPort</name>
    <message>
        <source>N</source>
        <translatorcomment>same</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translatorcomment>same</translatorcomment>
        <translation>O</translation>
    </message>
    <message>
        <source>E</source>
        <translatorcomment>same</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>M</source>
        <translatorcomment>same</translatorcomment>
        <translation>M</translation>
    </message>
    <message>
        <source>S</source>
        <translatorcomment>same</translatorcomment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>VxCommModbusMaster</name>
    <message>
        <source>read failure</source>
        <translation>échec de lecture</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>échec d&apos;écriture</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Information d&apos;erreur</translation>
    </message>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>fonction non autorisée</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>adresse de données non autorisée</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>appareil occupé</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>message d&apos;avertissement inconnu</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>message d&apos;avertissement</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>information d&apos;erreur</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>renvoi du même message</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>échec de communication</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>pas de connexion au serveur</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>échec de communication : délai dépassé</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>erreur de communication dans les données reçues</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>identifiant de transaction non valide</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>aucune donnée dans le délai imparti</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>identifiant d&apos;unité non valide</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>code de fonction non valide</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>aucune interface de communication</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>type de fonction non valide</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>erreur de délai de communication</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>erreur CRC</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>port non ouvert</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>port déjà ouvert</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>message d&apos;avertissement reçu</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>longueur du message reçu non valide</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>l&apos;appareil s&apos;est déconnecté</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Le nom contient un saut de ligne ou un caractère nul.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Déjà connecté.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Le serveur a envoyé une ligne de réponse trop longue.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Le serveur a envoyé une réponse qui n&apos;est pas du FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Le serveur a envoyé une réponse trop longue.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Échec de la connexion de données : %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>La liste est trop volumineuse.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>La connexion de données s&apos;est fermée avant le transfert.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Connexion fermée.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Interrompu.</translation>
    </message>
</context>
</TS>
