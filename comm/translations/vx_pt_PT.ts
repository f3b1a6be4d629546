<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Ficheiro CSV geral não encontrado</translation>
    </message>
</context>
<context>
    <name>VxCommManageSerialPort</name>
    <message>
        <source>N</source>
        <translatorcomment>same</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translatorcomment>same</translatorcomment>
        <translation>O</translation>
    </message>
    <message>
        <source>E</source>
        <translatorcomment>same</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>M</source>
        <translatorcomment>same</translatorcomment>
        <translation>M</translation>
    </message>
    <message>
        <source>S</source>
        <translatorcomment>same</translatorcomment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>VxCommModbusMaster</name>
    <message>
        <source>read failure</source>
        <translation>falha de leitura</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>falha de escrita</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Informação de erro</translation>
    </message>
    <message>
        <source>success</source>
        <translation>sucesso</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>função ilegal</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>endereço de dados ilegal</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>dispositivo ocupado</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>mensagem de aviso desconhecida</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>mensagem de aviso</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>informação de erro</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>a reenviar a mesma mensagem</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>falha de comunicação</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>sem ligação ao servidor</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>falha de comunicação por tempo limite</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>erro de comunicação nos dados recebidos</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>ID de transação inválido</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>sem dados dentro do tempo limite</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>ID de unidade inválido</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>código de função inválido</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>sem interface de comunicação</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>tipo de função inválido</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>erro de tempo limite de comunicação</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>erro de CRC</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>porta não aberta</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>porta já aberta</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>mensagem de aviso recebida</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>comprimento de mensagem recebida inválido</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>o dispositivo desligou-se</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>O nome contém uma quebra de linha ou um carácter nulo.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Já ligado.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Não ligado.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>O servidor enviou uma linha de resposta demasiado longa.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>O servidor enviou uma resposta que não é FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>O servidor enviou uma resposta demasiado longa.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>A ligação de dados falhou: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>A listagem é demasiado grande.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>A ligação de dados fechou antes da transferência.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Ligação fechada.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Interrompido.</translation>
    </message>
</context>
</TS>
