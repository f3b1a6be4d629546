<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>Hodnota PNOM nebyla v souboru CSV nalezena</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>Hodnota INOM nebyla v souboru CSV nalezena</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Velikost měniče nebyla v souboru CSV nalezena</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Toto zařízení není podporováno</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Soubor CSV nenalezen</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Neplatný soubor CSV</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Žádné spojení se zařízením</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Chyba komunikace</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Chyba komunikace
 podrobnosti viz záznam</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Chyba při exportu</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Neplatná adresa Modbus %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Chyba komunikace
 registr %1 nebyl zapsán</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Nezapsané registry:
%1</translation>
    </message>
</context>
</TS>
