<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>File CSV generale non trovato</translation>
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
        <translation>errore di lettura</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Informazione di errore</translation>
    </message>
    <message>
        <source>success</source>
        <translation>successo</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>funzione non consentita</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>indirizzo dati non consentito</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>dispositivo occupato</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>messaggio di avviso sconosciuto</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>messaggio di avviso</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>informazione di errore</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>reinvio dello stesso messaggio</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>errore di comunicazione</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>nessuna connessione al server</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>errore di comunicazione per timeout</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>errore di comunicazione nei dati ricevuti</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>ID transazione non valido</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>nessun dato entro il timeout</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>ID unità non valido</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>codice funzione non valido</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>nessuna interfaccia di comunicazione</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>tipo di funzione non valido</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>errore di timeout della comunicazione</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>errore CRC</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>porta non aperta</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>porta già aperta</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>messaggio di avviso ricevuto</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>lunghezza del messaggio ricevuto non valida</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>il dispositivo si è disconnesso</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Il nome contiene un a capo o un carattere nullo.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Già connesso.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Il server ha inviato una riga di risposta troppo lunga.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Il server ha inviato una risposta che non è FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Il server ha inviato una risposta troppo lunga.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Connessione dati non riuscita: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>L&apos;elenco è troppo grande.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>La connessione dati si è chiusa prima del trasferimento.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Connessione chiusa.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Interrotto.</translation>
    </message>
</context>
</TS>
