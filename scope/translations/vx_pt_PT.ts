<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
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
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Disparo condicional</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Seleção da unidade</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Grupo A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Grupo B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Número de amostras</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Conjunto A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Conjunto B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Conjunto C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Conjunto D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Escala
auto</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Nome
parâm.</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Valor
atual</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidade</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Selecionar conjunto</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Nome do conjunto</translation>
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
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Disparo por nível</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Seleção da unidade</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Número de amostras</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Nome do sinal</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tipo de disparo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Tempo de captura</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Tempo antes</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Tempo depois</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplo</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Tamanho total máximo dos ficheiros</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Duração total máxima</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Introduza um valor válido</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>O valor baixo deve ser menor do que o valor alto </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>Ficheiro CSV não encontrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Não foi possível guardar o comentário em %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Nenhuma gravação carregada</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Memória insuficiente para carregar este ficheiro</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Ficheiro REC inválido</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>Ficheiro CSV não encontrado</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Ficheiro CSV inválido</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Falta a cadeia de valores de falha</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Falta a cadeia de valores de registo</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Erro no número de blocos</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Erro no número de parâmetros</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Erro no número de colunas</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Selecione o tipo de gráfico analógico/digital </translation>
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
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Digital</source>
        <translatorcomment>same</translatorcomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>Com PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operacional</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Unidade do ficheiro</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Mostrar selecionados</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Grossa</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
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
        <source>Changes plot area color to black </source>
        <translation>Altera a cor da área do gráfico para preto </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Altera a cor da área do gráfico para branco </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Barra de cores para definir a cor do gráfico 
em tons entre preto e branco</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Altera a espessura do gráfico para fina</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Altera a espessura do gráfico para grossa</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>mantém a grelha nas áreas do gráfico</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>remove a grelha das áreas do gráfico</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OscilloscopeWidget</name>
    <message>
        <source>Auto
Scale</source>
        <translation>Escala
auto</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Nome do parâmetro</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Valor
atual</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidade</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Mostra a saída analógica</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Mostra a saída digital</translation>
    </message>
    <message>
        <source>Digital</source>
        <translatorcomment>same</translatorcomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Mostra a saída analógica/digital</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Barra de zoom, passos de acordo com o nível de zoom</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Amplia o gráfico</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Reduz o gráfico</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Definir tempo de amostragem</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Os dados da unidade serão lidos com este intervalo.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Dispositivo mais lento</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tempo de resposta</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Carrega um ficheiro .rec já guardado</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Guarda os gráficos no formato .rec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Imprime a tabela/o gráfico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Inicia a gravação e a apresentação dos gráficos selecionados</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Pausa a apresentação dos gráficos selecionados 
enquanto a gravação continua em segundo plano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>Vista PEBB</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>A lista de favoritos está vazia</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unidades do ficheiro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>O parâmetro já existe</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Retoma a apresentação dos gráficos selecionados</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Unidade do ficheiro</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB para unidade do ficheiro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>Não foi possível guardar a imagem do gráfico &quot;%1&quot;; nada é impresso.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Guardar ficheiro PDF</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Caminho de ficheiro inválido</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Não foi possível guardar a gravação como %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Para a gravação e a apresentação dos gráficos</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>A gravação anterior de uma unidade ainda não terminou. Tente novamente dentro de momentos.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>A configuração PEBB não foi efetuada.
 Pretende continuar a gravação?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Disparo em curso - pretende parar?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Nota: se continuar, o ficheiro de disparo não será guardado</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Pretende guardar o ficheiro rec?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Não foi escolhida nenhuma unidade para o disparo.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Não foi escolhido nenhum sinal para o disparo.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>A unidade de disparo %1 já não está ligada.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>O sinal de disparo não corresponde à unidade %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>A aguardar...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Em curso...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Abrir ficheiro pebb ou rec</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Abrir ficheiro rec</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>Vista PEBB</translation>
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
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Número de PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Nome do parâmetro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Prima Procurar para introduzir o nome do ficheiro</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Ficheiro de dados</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Guardar ficheiro pebb</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Guardar ficheiro rec</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar dados</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Caminho do ficheiro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Hora de fim</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>Compilação PBuC :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>Tipo de PEBB :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidade</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
</context>
<context>
    <name>TriggerSettings</name>
    <message>
        <source>Trigger Options</source>
        <translation>Opções de disparo</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Disparo por nível</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Disparo condicional</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Sem disparo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
</context>
</TS>
