<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>iptal</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Dosyalar aynı</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>PDF dosyasını kaydet</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Karşılaştırılacak birimleri ekle</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Birim seç</translation>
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
        <source>Units on file</source>
        <translation>Dosyadaki birimler</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Şununla karşılaştır</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Parametreleri karşılaştır</translation>
    </message>
</context>
<context>
    <name>FtpWindow</name>
    <message>
        <source>FTP</source>
        <translatorcomment>same</translatorcomment>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Select only CSV file to download.</source>
        <translation>İndirmek için yalnızca CSV dosyası seçin.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Dosya zaten indirildi. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 indiriliyor...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>Dosya boyutu uyuşmuyor</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Dosya başarıyla indirildi</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Yeni dosyalar indirilirken hata oluştu. Lütfen yeniden indirin.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>İşlem başarılı. Tüm dosyalar güncel, hiçbir dosya indirilmedi.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>İşlem başarılı. İndirilen toplam dosya sayısı: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;KullanıcıAdı&gt;:&lt;Parola&gt;@&lt;SunucuAdı&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>FTP &amp;sunucusu:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Ağ oturumu açılıyor.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Tüm yenileri indir</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>FTP bağlantı dosyası bulunamadı</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>FTP URL&apos;si geçersiz</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>%1 FTP sunucusuna bağlanılıyor...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>%1 adresindeki FTP sunucusuna bağlanılamıyor. Lütfen sunucu adının doğru olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>%1 oturumu açıldı.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>%1 adresindeki FTP sunucusunda oturum açılamıyor: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Klasör listelenemiyor: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;boş&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Klasöre geçilemiyor: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 dosyası kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Dosya, bir sürücü tanım dosyasının olabileceğinden daha büyük.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Dosya alınamadı.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>%1 dosyası bir sürücü tanım dosyası değil.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>%1 indirmesi iptal edildi.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Dosya indirme hatası:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>%1 geçerli klasöre indirilemedi.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 geçerli klasöre indirildi.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Parametreler sürücüden yükleniyor</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Parametreler sürücüye gönderiliyor</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Aktarım tamamlanmadan sona erdi.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>%1 sürücüsünden yükleme başarısız; gösterilen parametre seti eksik.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>%1 sürücüsüne gönderme başarısız; sürücü parametre setinin yalnızca bir kısmını içeriyor.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>%1 sürücüsünden yükleme iptal edildi; gösterilen parametre seti eksik.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>%1 sürücüsüne gönderme iptal edildi; sürücü parametre setinin yalnızca bir kısmını içeriyor.</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Birim yok</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Sürücüye gönder</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Sürücüden yükle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Değişiklikleri doğrudan gönder</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Parametre yardımı</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Lütfen yardım kılavuzuna bakın.</translation>
    </message>
    <message>
        <source>Min </source>
        <translation>En az </translation>
    </message>
    <message>
        <source>Max </source>
        <translation>En çok </translation>
    </message>
    <message>
        <source>Upgrade CSV</source>
        <translation>CSV&apos;yi güncelle</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Verileri 
uygulamadan kontrol kartına aktarır</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Verileri 
kontrol kartından uygulamaya aktarır</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Yeni CSV dosyası açar</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Önceden kaydedilmiş .dat dosyalarını açar</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Dosyayı .dat biçiminde kaydeder</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Parametre görünümünü yazdırır</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>İki dosyayı karşılaştırır</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>İşaretliyse düzenlenen parametreleri hemen kontrol kartına aktarır</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Görünümde seçili parametrenin alt sınırı</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Görünümde seçili parametrenin üst sınırı</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tümünü daralt</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Tüm parametreleri daraltır</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tümünü genişlet</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Tüm parametreleri genişletir</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>.dat dosyasını kaydet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>%1 parametre dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>geçersiz CSV dosyası</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Seçilen DAT dosyası geçerli CSV sürümüyle uyumlu değil</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>CSV dosyası seç</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Boyut;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametre metni</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Birim</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>PDF dosyasını kaydet</translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Yazdırma seçenekleri</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>With ReadOnly</source>
        <translation>Salt okunurlar dahil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Değişen değerler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Parametreler parametre penceresine aktarılıyor.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Not: Parametre penceresinde &quot;Sürücüden yükle&quot; veya &quot;Sürücüye gönder&quot; 
   sürerken hiçbir işlem yapılamaz.
   İşlemi iptal etmek için İptal&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
</context>
</TS>
