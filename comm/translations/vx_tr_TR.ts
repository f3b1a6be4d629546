<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Genel CSV dosyası bulunamadı</translation>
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
        <translation>okuma hatası</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>yazma hatası</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Hata bilgisi</translation>
    </message>
    <message>
        <source>success</source>
        <translation>başarılı</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>geçersiz işlev</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>geçersiz veri adresi</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>cihaz meşgul</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>bilinmeyen uyarı mesajı</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>uyarı mesajı</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>hata bilgisi</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>aynı mesaj yeniden gönderiliyor</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>iletişim hatası</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>sunucu bağlantısı yok</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>iletişim hatası: zaman aşımı</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>alınan verilerde iletişim hatası</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>geçersiz işlem kimliği</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>zaman aşımı içinde veri yok</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>geçersiz birim kimliği</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>geçersiz işlev kodu</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>iletişim arabirimi yok</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>geçersiz işlev türü</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>iletişim zaman aşımı hatası</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>CRC hatası</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>bağlantı noktası açık değil</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>bağlantı noktası zaten açık</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>uyarı mesajı alındı</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>alınan mesaj uzunluğu geçersiz</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>cihazın bağlantısı kesildi</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Ad bir satır sonu veya sıfır karakteri içeriyor.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Zaten bağlı.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Bağlı değil.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Sunucu çok uzun bir yanıt satırı gönderdi.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Sunucu FTP olmayan bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Sunucu çok uzun bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Veri bağlantısı başarısız: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Liste çok büyük.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>Veri bağlantısı aktarımdan önce kapandı.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Bağlantı kapandı.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>İptal edildi.</translation>
    </message>
</context>
</TS>
