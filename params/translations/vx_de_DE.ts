<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametertext</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Einheit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Die Datei %1 enthält keine Parameterzeilen.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Die Datei %1 ist keine Parameterdatei dieses Geräts: keine ihrer Zeilen gehört zu einem Parameter dieses Geräts.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n Zeile der Parameterdatei passt zu keinem Parameter dieses Geräts und wurde übersprungen: %1</numerusform>
            <numerusform>%n Zeilen der Parameterdatei passen zu keinem Parameter dieses Geräts und wurden übersprungen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Die Parameterdatei hat keine Zeile für %n Parameter, der seinen Wert behält: %1</numerusform>
            <numerusform>Die Parameterdatei hat keine Zeilen für %n Parameter, die ihre Werte behalten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ungültige CSV-Datei</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Die Beschreibungsdatei %1 enthält Nummern, die dieses Programm nicht verwenden kann. Diese Parameter werden bei jeder Übertragung mit dem Umrichter ausgelassen: %2</translation>
    </message>
</context>
</TS>
