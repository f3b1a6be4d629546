<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Algemeen CSV-bestand niet gevonden</translation>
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
        <translation>leesfout</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>schrijffout</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Foutinformatie</translation>
    </message>
    <message>
        <source>success</source>
        <translation>geslaagd</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>ongeldige functie</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>ongeldig data-adres</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>apparaat bezet</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>onbekend waarschuwingsbericht</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>waarschuwingsbericht</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>foutinformatie</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>hetzelfde bericht wordt opnieuw verzonden</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>communicatiefout</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>geen verbinding met de server</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>communicatiefout door time-out</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>communicatiefout in ontvangen gegevens</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>ongeldige transactie-ID</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>geen gegevens binnen de time-out</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>ongeldige eenheid-ID</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>ongeldige functiecode</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>geen communicatie-interface</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>ongeldig functietype</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>time-outfout in de communicatie</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>CRC-fout</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>poort niet geopend</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>poort al geopend</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>waarschuwingsbericht ontvangen</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>ongeldige lengte van ontvangen bericht</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>apparaat heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>De naam bevat een regeleinde of een nulteken.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Al verbonden.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Niet verbonden.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>De server stuurde een te lange antwoordregel.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>De server stuurde een antwoord dat geen FTP is.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>De server stuurde een te lang antwoord.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Gegevensverbinding mislukt: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>De lijst is te groot.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>De gegevensverbinding werd vóór de overdracht gesloten.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Verbinding gesloten.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Afgebroken.</translation>
    </message>
</context>
</TS>
