<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>N.º de dispositivos encontrados: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>Em curso: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Concluído: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>N.º de dispositivos: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Carregar do variador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Carregar do variador</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Indique um intervalo de unidades válido</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Indique um intervalo TCP/IP válido</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Indique as informações necessárias</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Indique um intervalo de unidades</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Número de unidade inválido na interface RS232: o intervalo é 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Número de unidade inválido na interface RS485: o intervalo é 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Configuração duplicada em RS232 e RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Definições de pesquisa automática</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar pesquisa</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portas</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidade de transmissão</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>IP inicial:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>IP final:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Detalhes da unidade RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Detalhes da unidade TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Detalhes da unidade de ficheiro</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Detalhes da unidade RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidade de transmissão</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Versão de SW do variador</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Versão de CSV usada</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>End. IP</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Fonte de comando</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opção</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Selecione a fonte de referência</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Selecione a fonte de marcha/paragem</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Nenhuma unidade</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de comando</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valor de referência</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Fonte de referência</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Fonte de marcha/paragem</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opção</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Exportação de ficheiro</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Gravação do osciloscópio em curso.
Pare a gravação</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Está a ser adicionada uma unidade.
Aguarde</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>A pesquisa vai eliminar todas as unidades ligadas.
 Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Erro no ficheiro CSV 
 Indique o ficheiro CSV correto</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Informação de ligação</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>ligação ao dispositivo estabelecida</translation>
    </message>
    <message>
        <source>success</source>
        <translation>sucesso</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Carregar do variador</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Ficheiro CSV inválido</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Sem ficheiro CSV</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Sem ligação com o IP indicado</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Sem ligação ao dispositivo</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>informação de erro</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>falha</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Unidade já ligada em </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>porta já em uso em </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Número de unidade inválido: o intervalo é 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Sem informação do ficheiro CSV</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Sem informação do canal</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>sem nome de dispositivo</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>A unidade já está ativada</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>endereço IP duplicado</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>A porta não está aberta</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Porta já aberta</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>porta não aberta</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Ligação ao dispositivo</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>O intervalo é de 0 a 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Ligação perdida</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>fonte de referência não reposta</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Pesquisar unidades</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Adicionar unidade</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscópio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Registo de falhas</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registos</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Registo de comunicação</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Histórico do registo</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Registo de falhas atual</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Histórico de falhas</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Pesquisa as unidades automaticamente 
 conforme as definições de configuração</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Abre uma janela para indicar os dados da unidade 
 e estabelecer a ligação</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Mensagem de aviso</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>mensagem de alerta</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>ligação ao dispositivo desligada</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>ligação ao dispositivo não restabelecida</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Erro de configuração</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Nenhum ficheiro CSV encontrado</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>ligação ao dispositivo restabelecida</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Gravação do osciloscópio em curso. Pare-a antes de remover</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>ligação ao dispositivo removida</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Nenhuma unidade</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Gravação do osciloscópio em curso. Pare-a antes de sair</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>A transferência anterior ainda está a terminar.
Aguarde</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>Não foi possível ler %1 valores de %2, que foram ignorados.
Estão assinalados na árvore de parâmetros.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>Gravação oscView em curso.
Pode parar a gravação para um melhor desempenho
Deseja continuar?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Os tamanhos dos variadores diferem
 Deseja continuar?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Os tipos de variador diferem
 Deseja continuar?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>As versões dos variadores diferem
 Deseja continuar?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>O motor está em marcha; alguns parâmetros de configuração podem não ficar corretamente definidos.
Deseja continuar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Copiar parâmetros para o variador</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Painel de comando</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Unidade </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valor de referência</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Fonte de referência</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Fonte de marcha/paragem</translation>
    </message>
</context>
<context>
    <name>Ui_TabWidget</name>
    <message>
        <source>TabWidget</source>
        <translatorcomment>same</translatorcomment>
        <translation>TabWidget</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Pesquisar unidades</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Adicionar unidade</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Registo de comunicação</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Registo de falhas atual</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Histórico do registo</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Histórico de falhas</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registos</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Unidades em RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Unidades em RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Unidades em TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unidades de ficheiro</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Indique um intervalo TCP/IP válido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Indique os dados de configuração necessários</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Adicionar unidade</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translatorcomment>same</translatorcomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidade de transmissão</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Seleção do ficheiro de dados</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Adicionar unidades</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID da unidade</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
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
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Pesquisar dispositivos</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Pesquisar dispositivos automaticamente?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Pesquisar dispositivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>N.º de dispositivos encontrados:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Nenhuma unidade ligada</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Pesquisa automática</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Nota: o utilizador não pode efetuar nenhuma operação durante a </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>pesquisa de unidades. Para parar a pesquisa, clique em Cancelar.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>N.º de dispositivos encontrados:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Progresso da pesquisa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
