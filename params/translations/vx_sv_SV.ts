<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SV">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Parametertext</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Enhet</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Filen %1 innehåller inga parameterrader.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Filen %1 är ingen parameterfil för denna enhet: ingen av dess rader hör till en parameter i denna enhet.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n rad i parameterfilen passar inte till någon parameter i denna enhet och hoppades över: %1</numerusform>
            <numerusform>%n rader i parameterfilen passar inte till någon parameter i denna enhet och hoppades över: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>Parameterfilen saknar rad för %n parameter, som behåller sitt värde: %1</numerusform>
            <numerusform>Parameterfilen saknar rader för %n parametrar, som behåller sina värden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ogiltig CSV-fil</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Beskrivningsfilen %1 anger nummer som detta program inte kan använda. Dessa parametrar utelämnas vid varje överföring med frekvensomriktaren: %2</translation>
    </message>
</context>
</TS>
