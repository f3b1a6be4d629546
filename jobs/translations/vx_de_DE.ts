<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>PNOM-Wert nicht in der CSV-Datei gefunden</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>INOM-Wert nicht in der CSV-Datei gefunden</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Umrichtergröße nicht in der CSV-Datei gefunden</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Keine Unterstützung für dieses Gerät</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Keine CSV-Datei gefunden</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ungültige CSV-Datei</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Keine Geräteverbindung</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Kommunikationsfehler
 Details siehe Protokoll</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Fehler beim Export</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Ungültige Modbus-Adresse %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Kommunikationsfehler
 Register %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Nicht geschriebene Register:
%1</translation>
    </message>
</context>
</TS>
