<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Sık kullanılanlar</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametre</translation>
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
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Koşullu tetikleme</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Birim seçimi</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Koşul</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Grup A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Grup B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Örnek sayısı</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Küme A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Küme B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Küme C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Küme D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Otomatik
ölçek</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Param.
adı</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Anlık
değer</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Birim</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Sık kullanılanlar</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Küme seç</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Küme adı</translation>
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
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Seviye tetikleme</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Birim seçimi</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Örnek sayısı</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Düşen</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Yükselen</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Sinyal adı</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tetikleme türü</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Birim adı</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Yakalama süresi</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Önceki süre</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Sonraki süre</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Çoklu</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>En büyük toplam dosya boyutu</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>En uzun toplam süre</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Geçerli bir değer girin</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>Düşük değer yüksek değerden küçük olmalıdır </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>CSV dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Açıklama %1 içine kaydedilemedi:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Yüklü kayıt yok</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Bu dosyayı yüklemek için yeterli bellek yok</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Geçersiz REC dosyası</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>CSV dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Geçersiz CSV dosyası</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Arıza değeri dizesi eksik</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Kayıt değeri dizesi eksik</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Blok sayısı hatası</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Parametre sayısı hatası</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Sütun sayısı hatası</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Lütfen grafik türünü seçin: analog/dijital </translation>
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
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Analog</source>
        <translatorcomment>same</translatorcomment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Dijital</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>PEBB ile</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Dosyadaki birim</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Seçilenleri göster</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Çizgi kalınlığı</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>İnce</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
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
        <source>Changes plot area color to black </source>
        <translation>Çizim alanının rengini siyah yapar </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Çizim alanının rengini beyaz yapar </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Çizim rengini siyah ile beyaz arasındaki 
tonlara ayarlamak için renk çubuğu</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Grafik çizgisini ince yapar</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Grafik çizgisini kalın yapar</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>çizim alanlarında ızgarayı korur</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>çizim alanlarından ızgarayı kaldırır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>OscilloscopeWidget</name>
    <message>
        <source>Auto
Scale</source>
        <translation>Otomatik
ölçek</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Rk</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Parametre adı</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Anlık
değer</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Birim</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Analog çıkışı gösterir</translation>
    </message>
    <message>
        <source>Analog</source>
        <translatorcomment>same</translatorcomment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Dijital çıkışı gösterir</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Dijital</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Analog/dijital çıkışı gösterir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Yakınlaştırma çubuğu, adımlar yakınlaştırma düzeyine göre</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Grafiği yakınlaştırır</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Grafiği uzaklaştırır</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Örnekleme süresini ayarla</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Birimden veriler bu aralıkla alınır.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>En yavaş cihaz</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Yanıt süresi</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Önceden kaydedilmiş .rec dosyasını yükler</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Grafikleri .rec biçiminde kaydeder</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Tabloyu/grafiği yazdırır</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Seçili grafiklerin kaydını ve gösterimini başlatır</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Kayıt arka planda sürerken 
seçili grafiklerin gösterimini duraklatır</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>PEBB görünümü</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Sık kullanılanlar</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y ekseni</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleme</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>Sık kullanılanlar listesi boş</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Dosyadaki birimler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Parametre zaten var</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Seçili grafiklerin gösterimini sürdürür</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Dosyadaki birim</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>Dosyadaki birim için PEBB</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>&quot;%1&quot; grafik görüntüsü kaydedilemedi; hiçbir şey yazdırılmadı.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>PDF dosyasını kaydet</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Geçersiz dosya yolu</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Kayıt %1 olarak kaydedilemedi:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Kaydı ve grafiklerin gösterimini durdurur</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>Bir birimin önceki kaydı henüz bitmedi. Lütfen biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>PEBB yapılandırması yapılmadı.
 Kayda devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Tetikleme sürüyor - durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Not: Devam edilirse tetikleme dosyası kaydedilmez</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>rec dosyasını kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Renk seç</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Tetikleme için birim seçilmedi.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Tetikleme için sinyal seçilmedi.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>Tetikleme birimi %1 artık bağlı değil.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Tetikleme sinyali %1 birimine uymuyor.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Yapılandırıldı</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Etkin değil</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bekleniyor...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Çalışıyor...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>pebb veya rec dosyası aç</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>rec dosyası aç</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>PEBB görünümü</translation>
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
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>PEBB sayısı</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Parametre adı</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Renk seç</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Dosya adını girmek için Gözat&apos;a basın</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Veri dosyası</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>pebb dosyasını kaydet</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>rec dosyasını kaydet</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Verileri kaydet</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Dosya yolu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Bitiş saati</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Açıklamalar</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>PBuC sürümü :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>PEBB türü :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Rk</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Birim</translation>
    </message>
    <message>
        <source>Min</source>
        <translatorcomment>same</translatorcomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
</context>
<context>
    <name>TriggerSettings</name>
    <message>
        <source>Trigger Options</source>
        <translation>Tetikleme seçenekleri</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Seviye tetikleme</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Koşullu tetikleme</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Tetikleme yok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikleme</translation>
    </message>
</context>
</TS>
