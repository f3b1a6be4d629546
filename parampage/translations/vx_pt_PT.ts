<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Guardar como PDF</translation>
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
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Os ficheiros são idênticos</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Guardar ficheiro PDF</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Adicionar unidades para comparar</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Selecionar unidade</translation>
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
        <source>Units on file</source>
        <translation>Unidades do ficheiro</translation>
    </message>
    <message>
        <source>Menu</source>
        <translatorcomment>same</translatorcomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Comparar parâmetros</translation>
    </message>
</context>
<context>
    <name>FtpWindow</name>
    <message>
        <source>FTP</source>
        <translatorcomment>same</translatorcomment>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Select only CSV file to download.</source>
        <translation>Selecione apenas um ficheiro CSV para transferir.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>O ficheiro já foi transferido. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>A transferir %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>O tamanho do ficheiro não corresponde</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Ficheiro transferido com êxito</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Erro ao transferir os ficheiros novos. Transfira-os novamente.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Operação concluída com êxito. Todos os ficheiros estão atualizados e nenhum ficheiro foi transferido.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Operação concluída com êxito. Número total de ficheiros transferidos: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Utilizador&gt;:&lt;PalavraPasse&gt;@&lt;Anfitrião&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>&amp;Servidor FTP:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietário</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>A abrir a sessão de rede.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Transferir todos os novos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>Ficheiro de ligação FTP não encontrado</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>O URL de FTP não é válido</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>A ligar ao servidor FTP %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Não é possível ligar ao servidor FTP em %1. Verifique se o nome do anfitrião está correto.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Sessão iniciada em %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Não é possível iniciar sessão no servidor FTP em %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Não é possível listar a pasta: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Não é possível mudar para a pasta: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>O ficheiro é maior do que um ficheiro de descrição do variador pode ser.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>O ficheiro não foi recebido.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>O ficheiro %1 não é um ficheiro de descrição do variador.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Transferência de %1 cancelada.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Erro na transferência do ficheiro:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Falha na transferência de %1 para a pasta atual.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 foi transferido para a pasta atual.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>A carregar parâmetros do variador</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>A carregar parâmetros para o variador</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>A transferência terminou antes de estar concluída.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Falha ao carregar do variador %1; o conjunto de parâmetros apresentado está incompleto.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Falha ao carregar para o variador %1; o variador contém apenas parte do conjunto de parâmetros.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>O carregamento do variador %1 foi cancelado; o conjunto de parâmetros apresentado está incompleto.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>O carregamento para o variador %1 foi cancelado; o variador contém apenas parte do conjunto de parâmetros.</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Nenhuma unidade</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Carregar para o variador</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Carregar do variador</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Enviar alterações diretamente</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Ajuda do parâmetro</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Consulte o manual de ajuda.</translation>
    </message>
    <message>
        <source>Min </source>
        <translation>Mín. </translation>
    </message>
    <message>
        <source>Max </source>
        <translation>Máx. </translation>
    </message>
    <message>
        <source>Upgrade CSV</source>
        <translation>Atualizar CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Exporta dados da 
aplicação para a placa de controlo</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Importa dados da 
placa de controlo para a aplicação</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Abre um novo ficheiro CSV</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Abre ficheiros .dat já guardados</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Guarda o ficheiro no formato .dat</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Imprime a vista de parâmetros</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Compara dois ficheiros</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Se assinalado, exporta de imediato os parâmetros editados para a placa de controlo</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Limite mínimo do parâmetro selecionado na vista</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Limite máximo do parâmetro selecionado na vista</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Fechar tudo</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Fecha todos os parâmetros</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Abrir tudo</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Abre todos os parâmetros</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Guardar ficheiro .dat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de parâmetros %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>ficheiro CSV inválido</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>O ficheiro DAT selecionado não é compatível com a versão atual do CSV</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Selecionar ficheiro CSV</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Tamanho;Inom(A);Pnom(W)</translation>
    </message>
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
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Guardar ficheiro PDF</translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Opções de impressão</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>With ReadOnly</source>
        <translation>Com só de leitura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Valores alterados</translation>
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
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Os parâmetros estão a ser importados para a janela de parâmetros.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Nota: não é possível efetuar qualquer operação enquanto os parâmetros 
   estão em &quot;Carregar do variador&quot; ou &quot;Carregar para o variador&quot; na janela de parâmetros.
   Para cancelar a operação, clique em Cancelar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
</context>
</TS>
