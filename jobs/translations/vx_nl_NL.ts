<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>PNOM-waarde niet gevonden in CSV-bestand</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>INOM-waarde niet gevonden in CSV-bestand</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Omvormergrootte niet gevonden in CSV-bestand</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Geen ondersteuning voor dit apparaat</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Geen CSV-bestand gevonden</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ongeldig CSV-bestand</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Geen apparaatverbinding</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Communicatiefout</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Communicatiefout
 zie details in het logboek</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Fout bij exporteren</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Ongeldig Modbus-adres %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Communicatiefout
 register %1 niet geschreven</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Niet geschreven registers:
%1</translation>
    </message>
</context>
</TS>
