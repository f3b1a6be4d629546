<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Texto del parámetro</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>El archivo %1 no contiene filas de parámetros.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>El archivo %1 no es un archivo de parámetros de esta unidad: ninguna de sus filas corresponde a un parámetro de esta unidad.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n fila del archivo de parámetros no corresponde a ningún parámetro de esta unidad y se ha omitido: %1</numerusform>
            <numerusform>%n filas del archivo de parámetros no corresponden a ningún parámetro de esta unidad y se han omitido: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>El archivo de parámetros no tiene fila para %n parámetro, que conserva su valor: %1</numerusform>
            <numerusform>El archivo de parámetros no tiene filas para %n parámetros, que conservan sus valores: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>archivo CSV no válido</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>El archivo de descripción %1 indica números que este programa no puede usar. Estos parámetros se omiten en toda transferencia con el variador: %2</translation>
    </message>
</context>
</TS>
