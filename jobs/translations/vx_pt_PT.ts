<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Ligação perdida</translation>
    </message>
    <message>
        <source>PNOM Value not found in CSV file</source>
        <translation>Valor PNOM não encontrado no ficheiro CSV</translation>
    </message>
    <message>
        <source>INOM Value not found in CSV file</source>
        <translation>Valor INOM não encontrado no ficheiro CSV</translation>
    </message>
    <message>
        <source>Drive Size not found in CSV file</source>
        <translation>Tamanho do variador não encontrado no ficheiro CSV</translation>
    </message>
    <message>
        <source>No Support for this Device</source>
        <translation>Este dispositivo não é suportado</translation>
    </message>
    <message>
        <source>No CSV File Found</source>
        <translation>Nenhum ficheiro CSV encontrado</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ficheiro CSV inválido</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Sem ligação ao dispositivo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source> Comm Error</source>
        <translation> Erro de comunicação</translation>
    </message>
    <message>
        <source>Comm Error
 refer log details</source>
        <translation>Erro de comunicação
 consulte os detalhes no registo</translation>
    </message>
    <message>
        <source>Error in export</source>
        <translation>Erro na exportação</translation>
    </message>
    <message>
        <source>Invalid Modbus address %1</source>
        <translation>Endereço Modbus inválido %1</translation>
    </message>
    <message>
        <source>Comm Error
 register %1 not written</source>
        <translation>Erro de comunicação
 registo %1 não escrito</translation>
    </message>
    <message>
        <source>Registers not written:
%1</source>
        <translation>Registos não escritos:
%1</translation>
    </message>
</context>
</TS>
