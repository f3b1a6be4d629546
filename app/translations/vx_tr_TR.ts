<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Hakkında</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Sürüm </translation>
    </message>
    <message>
      <source>3.11</source>
      <translatorcomment>same</translatorcomment>
      <translation>3.11</translation>
    </message>
    <message>
      <source>)</source>
      <translatorcomment>same</translatorcomment>
      <translation>)</translation>
    </message>
    <message>
      <source>ID: </source>
      <translation>Kimlik: </translation>
    </message>
    <message>
      <source> @ </source>
      <translatorcomment>same</translatorcomment>
      <translation> @ </translation>
    </message>
    <message>
      <source>Velkor developers.</source>
      <translation>Velkor geliştiricileri.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Tüm hakları saklıdır.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Lisans bildirimleri.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Velkor hakkında</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Gecikme 35 ms'den büyük olmalıdır.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>İletişim ayarları</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>İletişim hatasına rağmen devam et</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Mesajlar arası gecikme  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>İptal</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Yeniden dene</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Yeniden deneme sayısı</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Ayarlar</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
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
      <source>This build of Velkor has no unit controller.</source>
      <translation>Velkor'un bu sürümünde birim denetimi yok.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Müşteri verileri</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Şirket</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Proje</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Devreye alan</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Birim</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Ad</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Sokak 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Sokak 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Konum</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Şehir</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Ülke</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Telefon</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>İlgili kişi</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Uygulama</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>Seri no</translation>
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
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Çerçeve</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>GİRİŞ</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Kullanıcı düzeyi</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servis</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Parola</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Giriş</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Sıfırla</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Tercihler</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>Otomatik taramada "Sürücüden yükle" (birim tarama)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>Otomatik taramada "Sürücüden yükle" (birim tarama)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>Elle birim eklemede, bağlanırken "Sürücüden yükle"</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Program başlarken otomatik tarama</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Çıkışta ayarları otomatik kaydet</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Sürücüye yükle" yalnızca çevrimdışı değişen parametreler</translation>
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
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Kullanıcı rolünü değiştir - onay</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Kullanıcı rolünün değiştirilmesi, tüm ek işlevler için bağlı
birimlerle iletişimi yeniden kurar. Devam etmek
istiyor musunuz?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Kullanıcı değiştir</translation>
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
    <name>SetLanguage</name>
    <message>
      <source>English</source>
      <translatorcomment>same</translatorcomment>
      <translation>English</translation>
    </message>
    <message>
      <source>Svenska</source>
      <translatorcomment>same</translatorcomment>
      <translation>Svenska</translation>
    </message>
    <message>
      <source>Nederlands</source>
      <translatorcomment>same</translatorcomment>
      <translation>Nederlands</translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translatorcomment>same</translatorcomment>
      <translation>Deutsch</translation>
    </message>
    <message>
      <source>Français</source>
      <translatorcomment>same</translatorcomment>
      <translation>Français</translation>
    </message>
    <message>
      <source>Español</source>
      <translatorcomment>same</translatorcomment>
      <translation>Español</translation>
    </message>
    <message>
      <source>Russian</source>
      <translatorcomment>same</translatorcomment>
      <translation>Russian</translation>
    </message>
    <message>
      <source>Italiano</source>
      <translatorcomment>same</translatorcomment>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Cesky</source>
      <translatorcomment>same</translatorcomment>
      <translation>Cesky</translation>
    </message>
    <message>
      <source>Türkçe</source>
      <translatorcomment>same</translatorcomment>
      <translation>Türkçe</translation>
    </message>
    <message>
      <source>Português</source>
      <translatorcomment>same</translatorcomment>
      <translation>Português</translation>
    </message>
    <message>
      <source>Set Language</source>
      <translation>Dil seç</translation>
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
      <source>Language</source>
      <translation>Dil</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Uyarı</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Ayarlar "%1" dosyasına kaydedilemedi: %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Teşekkürler</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Tamam</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Açık kaynak lisans bildirimleri</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Hata</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Dosya bulunamadı: general.csv. Program durduruldu!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Bir dil seçin</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Uyarı(lar)/bildirim(ler):</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Oturum açan:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>hata</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>HATA</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Osiloskop kaydı sürüyor. Rol değiştirmeden önce durdurun</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Parola dosyası eksik</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Parola dosyası geçersiz</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Geçersiz parola</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Uyarı/bildirim görünümü</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>%1 dil dosyası bulunamadı</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servis</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Giriş</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Parola</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Kullanıcı düzeyi</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>GİRİŞ</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Sıfırla</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Uyarı</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Programdan çıkmak istiyor musunuz?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Yeni</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Yeni bir parametre takımı oluştur</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Aç...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Parametre ayarını aç</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Kaydet...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Parametre ayarını kaydet</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Yazdır...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Parametre ayarını yazdır</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>Ka&amp;rşılaştır...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>İki dosyayı karşılaştırır</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>Sürücüden &amp;yükle</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Parametre ayarını sürücüden yükle</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Sürücüye &amp;gönder</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Parametre ayarını sürücüye gönder</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>&amp;Dat dosyası bilgileri...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Dat dosyasının müşteri bilgileri</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>Çı&amp;kış</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Programdan çık</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Dil...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Dili değiştir</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Tercihler...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Tercihleri değiştir</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Müşteri verileri...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Müşteri verileri</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>İletişim...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>İletişim ayarları</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Velkor hakkında</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Kullanım kılavuzu...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Dosya</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Ayarlar</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Yardım</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Velkor hakkında...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Bilgi</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>%1 kullanım kılavuzu bulunamadı.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>%1 kullanım kılavuzu açılamadı.</translation>
    </message>
  </context>
</TS>
