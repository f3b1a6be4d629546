<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>PNOM değeri CSV dosyasında bulunamadı</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>INOM değeri CSV dosyasında bulunamadı</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Sürücü boyutu CSV dosyasında bulunamadı</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Bu cihaz desteklenmiyor</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>CSV dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Geçersiz CSV dosyası</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Cihaz bağlantısı yok</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> İletişim hatası</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>İletişim hatası
 ayrıntılar için kayda bakın</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Dışa aktarmada hata</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Geçersiz Modbus adresi %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>İletişim hatası
 %1 yazmacı yazılmadı</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Yazılmayan yazmaçlar:
%1</translation>
    </message>
</context>
</TS>
