<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Anslutningen förlorad</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>PNOM-värdet hittades inte i CSV-filen</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>INOM-värdet hittades inte i CSV-filen</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Frekvensomriktarens storlek hittades inte i CSV-filen</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Ingen support för denna enhet</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Ingen CSV-fil hittades</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ogiltig CSV-fil</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Ingen enhetslänk</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Kommunikationsfel</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Kommunikationsfel
 se detaljer i loggen</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Fel vid export</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Ogiltig Modbus-adress %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Kommunikationsfel
 register %1 skrevs inte</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Register som inte skrevs:
%1</translation>
    </message>
</context>
</TS>
