<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Allgemeine CSV-Datei nicht gefunden</translation>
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
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Fehlerinformation</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>unzulässige Funktion</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>unzulässige Datenadresse</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>Gerät belegt</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>unbekannte Warnmeldung</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>Warnmeldung</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>Fehlerinformation</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>dieselbe Nachricht wird erneut gesendet</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>Kommunikationsfehler – Zeitüberschreitung</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>Kommunikationsfehler in den Empfangsdaten</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>ungültige Transaktions-ID</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>keine Daten innerhalb der Zeitüberwachung</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>ungültige Geräte-ID</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>ungültiger Funktionscode</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>keine Kommunikationsschnittstelle</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>ungültiger Funktionstyp</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>Kommunikationsfehler durch Zeitüberschreitung</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>Schnittstelle nicht geöffnet</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>Schnittstelle bereits geöffnet</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>Warnmeldung empfangen</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>ungültige Länge der empfangenen Nachricht</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>Gerät hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Der Name enthält einen Zeilenumbruch oder ein Nullzeichen.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Bereits verbunden.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Der Server hat eine zu lange Antwortzeile gesendet.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Der Server hat eine Antwort gesendet, die kein FTP ist.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Der Server hat eine zu lange Antwort gesendet.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Datenverbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Die Auflistung ist zu groß.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>Die Datenverbindung wurde vor der Übertragung geschlossen.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
</TS>
