<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Obecný soubor CSV nenalezen</translation>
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
        <translation>selhání čtení</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>selhání zápisu</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Informace o chybě</translation>
    </message>
    <message>
        <source>success</source>
        <translation>úspěch</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>nepovolená funkce</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>nepovolená datová adresa</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>zařízení je zaneprázdněno</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>neznámé varovné hlášení</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>varovné hlášení</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>informace o chybě</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>opakované odeslání téže zprávy</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>selhání komunikace</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>žádné spojení se serverem</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>selhání komunikace – vypršel časový limit</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>chyba komunikace v přijatých datech</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>neplatné ID transakce</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>žádná data v časovém limitu</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>neplatné ID jednotky</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>neplatný kód funkce</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>žádné komunikační rozhraní</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>neplatný typ funkce</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>chyba komunikace – vypršel časový limit</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>chyba CRC</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>port není otevřen</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>port je již otevřen</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>přijato varovné hlášení</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>neplatná délka přijaté zprávy</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>zařízení se odpojilo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznámá chyba</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Název obsahuje zalomení řádku nebo nulový znak.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Již připojeno.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nepřipojeno.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Server poslal příliš dlouhý řádek odpovědi.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Server poslal odpověď, která není FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Server poslal příliš dlouhou odpověď.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Datové spojení selhalo: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Výpis je příliš velký.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>Datové spojení bylo ukončeno před přenosem.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Spojení ukončeno.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Přerušeno.</translation>
    </message>
</context>
</TS>
