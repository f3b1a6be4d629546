<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Связь потеряна</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>Значение PNOM не найдено в CSV-файле</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>Значение INOM не найдено в CSV-файле</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Типоразмер привода не найден в CSV-файле</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Это устройство не поддерживается</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>CSV-файл не найден</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Недопустимый CSV-файл</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Нет связи с устройством</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Ошибка связи</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Ошибка связи
 подробности см. в журнале</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Недопустимый адрес Modbus %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Ошибка связи
 регистр %1 не записан</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Не записанные регистры:
%1</translation>
    </message>
</context>
</TS>
