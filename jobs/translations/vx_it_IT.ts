<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>Valore PNOM non trovato nel file CSV</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>Valore INOM non trovato nel file CSV</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Taglia dell&apos;azionamento non trovata nel file CSV</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Dispositivo non supportato</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Nessun file CSV trovato</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>File CSV non valido</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Nessun collegamento al dispositivo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non connesso</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Errore di comunicazione</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Errore di comunicazione
 vedere i dettagli nel registro</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Errore nell&apos;esportazione</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Indirizzo Modbus non valido %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Errore di comunicazione
 registro %1 non scritto</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Registri non scritti:
%1</translation>
    </message>
</context>
</TS>
