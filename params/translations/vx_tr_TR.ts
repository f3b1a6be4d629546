<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>TreeModel</name>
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
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>%1 dosyası hiç parametre satırı içermiyor.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>%1 dosyası bu birimin parametre dosyası değil: satırlarının hiçbiri bu birimin bir parametresine ait değil.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>Parametre dosyasının %n satırı bu birimin hiçbir parametresine uymuyor ve atlandı: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Parametre dosyasında %n parametre için satır yok; bu parametreler değerlerini koruyor: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>geçersiz CSV dosyası</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>%1 açıklama dosyası bu programın kullanamadığı numaralar veriyor. Bu parametreler sürücüyle yapılan her aktarımın dışında bırakılır: %2</translation>
    </message>
</context>
</TS>
