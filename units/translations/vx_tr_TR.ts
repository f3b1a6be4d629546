<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Bulunan cihaz sayısı: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>Sürüyor: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Bitti: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Cihaz sayısı: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Sürücüden yükle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Sürücüden yükle</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Lütfen geçerli bir birim aralığı girin</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Lütfen geçerli bir TCP/IP aralığı girin</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Lütfen gerekli bilgileri girin</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Lütfen bir birim aralığı girin</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>RS232 arabiriminde geçersiz birim numarası: aralık 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>RS485 arabiriminde geçersiz birim numarası: aralık 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>RS232 ve RS485&apos;te yinelenen yapılandırma</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Otomatik tarama ayarları</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Taramayı başlat</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Bağlantı noktaları</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Eşlik</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Başlangıç IP:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>Bitiş IP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>RS485 birim ayrıntıları</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>TCP/IP birim ayrıntıları</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Dosya birimi ayrıntıları</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>RS232 birim ayrıntıları</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Eşlik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Sürücü yazılım sürümü</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Kullanılan CSV sürümü</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP adr.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Kontrol kaynağı</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>Haberleşme</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Uzaktan</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tuş takımı</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opsiyon</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Referans kaynağını seçin</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Çalıştır/durdur kaynağını seçin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Birim yok</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Kontrol paneli</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Referans değeri</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Referans kaynağı</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Çalıştır/durdur kaynağı</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Uzaktan</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tuş takımı</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>HABERLEŞME</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opsiyon</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Dosya dışa aktarma</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Osiloskop kaydı sürüyor.
Lütfen kaydı durdurun</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Bir birim ekleniyor.
Lütfen bekleyin</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>Tarama, bağlı tüm birimleri silecek.
 Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>CSV dosyasında hata 
 Lütfen doğru CSV dosyasını verin</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Bağlantı bilgisi</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>cihaz bağlantısı kuruldu</translation>
    </message>
    <message>
        <source>success</source>
        <translation>başarılı</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Sürücüden yükle</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Geçersiz CSV dosyası</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>CSV dosyası yok</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Belirtilen IP ile bağlantı yok</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Cihaz bağlantısı yok</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>hata bilgisi</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Birim zaten şuraya bağlı: </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>bağlantı noktası zaten kullanımda: </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Geçersiz birim numarası: aralık 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>CSV dosyası bilgisi yok</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Kanal bilgisi yok</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>cihaz adı yok</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>Birim zaten etkin</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>yinelenen IP adresi</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Bağlantı noktası açılmadı</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Bağlantı noktası zaten açık</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>bağlantı noktası açık değil</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Cihaz bağlantısı</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>Aralık 0 ile 100 arası</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>referans kaynağı geri yüklenmedi</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Birimleri tara</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Birim ekle</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osiloskop</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Arıza kaydı</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>İletişim kaydı</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Kayıt geçmişi</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Güncel arıza kaydı</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Arıza geçmişi</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Birimleri yapılandırma ayarlarına 
 göre otomatik olarak tarar</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Bağlantı kurmak için birim ayrıntılarını 
 girme penceresini açar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Uyarı mesajı</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>uyarı iletisi</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>cihaz bağlantısı kesildi</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>cihaz bağlantısı yeniden kurulamadı</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Yapılandırma hatası</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>CSV dosyası bulunamadı</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>cihaz bağlantısı yeniden kuruldu</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Osiloskop kaydı sürüyor. Kaldırmadan önce durdurun</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>cihaz bağlantısı kaldırıldı</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Birim yok</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Osiloskop kaydı sürüyor. Çıkmadan önce durdurun</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Önceki aktarım hâlâ bitiyor.
Lütfen bekleyin</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>%2 üzerinden %1 değer okunamadı ve atlandı.
Bunlar parametre ağacında işaretlendi.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>oscView kaydı sürüyor.
Daha hızlı çalışma için kaydı durdurabilirsiniz
Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Sürücü boyutları farklı
 Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Sürücü türleri farklı
 Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Sürücü sürümleri farklı
 Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Motor çalışıyor, bazı yapılandırma parametreleri doğru ayarlanmayabilir.
Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Parametreleri sürücüye kopyala</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Kontrol paneli</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Birim </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Referans değeri</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Referans kaynağı</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Çalıştır/durdur kaynağı</translation>
    </message>
</context>
<context>
    <name>Ui_TabWidget</name>
    <message>
        <source>TabWidget</source>
        <translatorcomment>same</translatorcomment>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Birimleri tara</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Birim ekle</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>İletişim kaydı</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Güncel arıza kaydı</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Kayıt geçmişi</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Arıza geçmişi</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Kayıtlar</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>RS232 üzerindeki birimler</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>RS485 üzerindeki birimler</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>TCP/IP üzerindeki birimler</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Dosyadaki birimler</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Lütfen geçerli bir TCP/IP aralığı girin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Lütfen gerekli yapılandırma ayrıntılarını girin</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Birim ekle</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Eşlik</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Veri dosyası seçimi</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Birim ekle</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Birim kimliği</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Birim adı</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
</context>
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
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Cihazları tara</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Cihazlar otomatik olarak taransın mı?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Cihazları tara</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Bulunan cihaz sayısı:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Bağlı birim yok</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Otomatik tarama</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Not: Birimler taranırken kullanıcı </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>hiçbir işlem yapamaz. Taramayı durdurmak için İptal&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Bulunan cihaz sayısı:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Tarama ilerlemesi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
