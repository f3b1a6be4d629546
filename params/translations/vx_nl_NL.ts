<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametertekst</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Eenheid</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Het bestand %1 bevat geen parameterregels.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Het bestand %1 is geen parameterbestand van deze eenheid: geen van de regels hoort bij een parameter van deze eenheid.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n regel van het parameterbestand past bij geen enkele parameter van deze eenheid en is overgeslagen: %1</numerusform>
            <numerusform>%n regels van het parameterbestand passen bij geen enkele parameter van deze eenheid en zijn overgeslagen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Het parameterbestand heeft geen regel voor %n parameter, die zijn waarde behoudt: %1</numerusform>
            <numerusform>Het parameterbestand heeft geen regels voor %n parameters, die hun waarden behouden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ongeldig CSV-bestand</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Het beschrijvingsbestand %1 geeft nummers die dit programma niet kan gebruiken. Deze parameters worden bij elke overdracht met de omvormer overgeslagen: %2</translation>
    </message>
</context>
</TS>
