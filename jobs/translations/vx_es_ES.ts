<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>No se encontró el valor PNOM en el archivo CSV</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>No se encontró el valor INOM en el archivo CSV</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>No se encontró el tamaño del variador en el archivo CSV</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Este dispositivo no es compatible</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>No se encontró ningún archivo CSV</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Archivo CSV no válido</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Sin enlace con el dispositivo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Error de comunicación</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Error de comunicación
 consulte los detalles en el registro</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Error en la exportación</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Dirección Modbus no válida %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Error de comunicación
 registro %1 no escrito</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Registros no escritos:
%1</translation>
    </message>
</context>
</TS>
