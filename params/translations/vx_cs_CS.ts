<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Text parametru</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Jednotka</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Soubor %1 neobsahuje žádné řádky parametrů.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Soubor %1 není souborem parametrů této jednotky: žádný z jeho řádků nepatří k parametru této jednotky.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n řádek souboru parametrů neodpovídá žádnému parametru této jednotky a byl přeskočen: %1</numerusform>
            <numerusform>%n řádky souboru parametrů neodpovídají žádnému parametru této jednotky a byly přeskočeny: %1</numerusform>
            <numerusform>%n řádků souboru parametrů neodpovídá žádnému parametru této jednotky a bylo přeskočeno: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Soubor parametrů nemá řádek pro %n parametr, který si ponechává svou hodnotu: %1</numerusform>
            <numerusform>Soubor parametrů nemá řádky pro %n parametry, které si ponechávají své hodnoty: %1</numerusform>
            <numerusform>Soubor parametrů nemá řádky pro %n parametrů, které si ponechávají své hodnoty: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>neplatný soubor CSV</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Soubor popisu %1 uvádí čísla, která tento program nemůže použít. Tyto parametry jsou vynechány z každého přenosu s měničem: %2</translation>
    </message>
</context>
</TS>
