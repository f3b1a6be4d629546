<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Den allmänna CSV-filen hittades inte</translation>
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
        <translation>läsfel</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>skrivfel</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Felinformation</translation>
    </message>
    <message>
        <source>success</source>
        <translation>lyckades</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>otillåten funktion</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>otillåten dataadress</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>enheten är upptagen</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>okänt varningsmeddelande</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>varningsmeddelande</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>felinformation</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>samma meddelande skickas igen</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>kommunikationsfel</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>ingen anslutning till servern</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>kommunikationsfel: tidsgränsen överskreds</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>kommunikationsfel i mottagna data</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>ogiltigt transaktions-ID</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>inga data inom tidsgränsen</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>ogiltigt enhets-ID</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>ogiltig funktionskod</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>inget kommunikationsgränssnitt</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>ogiltig funktionstyp</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>tidsgränsfel i kommunikationen</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>CRC-fel</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>porten är inte öppen</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>porten är redan öppen</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>varningsmeddelande mottaget</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>ogiltig längd på mottaget meddelande</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>enheten har kopplats från</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>okänt fel</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Namnet innehåller en radbrytning eller ett nolltecken.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Redan ansluten.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Inte ansluten.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Servern skickade en för lång svarsrad.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Servern skickade ett svar som inte är FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Servern skickade ett för långt svar.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Dataanslutningen misslyckades: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Listningen är för stor.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>Dataanslutningen stängdes före överföringen.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Anslutningen stängd.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Avbruten.</translation>
    </message>
</context>
</TS>
