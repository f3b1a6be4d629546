<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>TreeModel</name>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Texto do parâmetro</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidade</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>O ficheiro %1 não contém linhas de parâmetros.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>O ficheiro %1 não é um ficheiro de parâmetros desta unidade: nenhuma das suas linhas pertence a um parâmetro desta unidade.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n linha do ficheiro de parâmetros não corresponde a nenhum parâmetro desta unidade e foi ignorada: %1</numerusform>
            <numerusform>%n linhas do ficheiro de parâmetros não correspondem a nenhum parâmetro desta unidade e foram ignoradas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>O ficheiro de parâmetros não tem linha para %n parâmetro, que mantém o seu valor: %1</numerusform>
            <numerusform>O ficheiro de parâmetros não tem linhas para %n parâmetros, que mantêm os seus valores: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ficheiro CSV inválido</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>O ficheiro de descrição %1 indica números que este programa não pode usar. Estes parâmetros ficam fora de todas as transferências com o variador: %2</translation>
    </message>
</context>
</TS>
