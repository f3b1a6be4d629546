<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Selección de unidad</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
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
        <translation>Número de muestras</translation>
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
        <translation>Nombre
parám.</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Valor
act.</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidad</translation>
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
        <translation>Seleccionar conjunto</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Nombre del conjunto</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Disparo por nivel</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Selección de unidad</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Número de muestras</translation>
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
        <translation>Nombre de la señal</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Tiempo de captura</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Tiempo previo</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Tiempo posterior</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Tamaño total máximo de archivos</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Duración total máxima</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Introduzca un valor válido</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>El valor bajo debe ser menor que el valor alto </translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>No se encuentra el archivo CSV</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>No se ha podido guardar el comentario en %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>No hay ninguna grabación cargada</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>No hay memoria suficiente para cargar este archivo</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Archivo REC no válido</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>No se encuentra el archivo CSV</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Archivo CSV no válido</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Falta la cadena de valores de fallo</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Falta la cadena de valores de registro</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Error en el número de bloques</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Error en el número de parámetros</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Error en el número de columnas</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Seleccione el tipo de gráfico analógico/digital </translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Opciones de impresión</translation>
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
        <translation>Con PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operativo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Unidades en RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Unidades en RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Unidades en TCP/IP</translation>
    </message>
    <message>
        <source>Unit on File</source>
        <translation>Unidad de archivo</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Mostrar seleccionados</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Gruesa</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>same</translatorcomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Changes plot area color to black </source>
        <translation>Cambia el color del área de trazado a negro </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Cambia el color del área de trazado a blanco </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Barra de color para ajustar el color del trazado 
a tonos entre negro y blanco</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Cambia el grosor del gráfico a fino</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Cambia el grosor del gráfico a grueso</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>mantiene la cuadrícula en las áreas de trazado</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>quita la cuadrícula de las áreas de trazado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Col</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Nombre del parámetro</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Valor
actual</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidad</translation>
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
        <translation>Muestra la salida analógica</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Muestra la salida digital</translation>
    </message>
    <message>
        <source>Digital</source>
        <translatorcomment>same</translatorcomment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Muestra la salida analógica/digital</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translatorcomment>same</translatorcomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Barra de zoom, pasos según el nivel de zoom</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Amplía el gráfico</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Reduce el gráfico</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Ajustar tiempo de muestreo</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Los datos de la unidad se leerán con este intervalo.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Dispositivo más lento</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tiempo de respuesta</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Carga un archivo .rec ya guardado</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Guarda los gráficos en formato .rec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Imprime la tabla/el gráfico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Inicia la grabación y la visualización de los gráficos seleccionados</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Pausa la visualización de los gráficos seleccionados 
mientras la grabación continúa en segundo plano</translation>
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
        <translation>Ajustes</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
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
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>La lista de favoritos está vacía</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Unidades de archivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>El parámetro ya existe</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Reanuda la visualización de los gráficos seleccionados</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Unidad de archivo</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB para unidad de archivo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>No se ha podido guardar la imagen del gráfico &quot;%1&quot;; no se imprime nada.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Guardar archivo PDF</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Ruta de archivo no válida</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>No se ha podido guardar la grabación como %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Detiene la grabación y la visualización de los gráficos</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>La grabación anterior de una unidad aún no ha terminado. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>La configuración PEBB no se ha realizado.
 ¿Desea continuar la grabación?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Disparo en curso: ¿desea detenerlo?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Nota: si continúa, el archivo de disparo no se guardará</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>¿Desea guardar el archivo rec?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>No se ha elegido ninguna unidad para el disparo.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>No se ha elegido ninguna señal para el disparo.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>La unidad de disparo %1 ya no está conectada.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>La señal de disparo no corresponde a la unidad %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Abrir archivo pebb o rec</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Abrir archivo rec</translation>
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
        <translation>Unidad</translation>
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
        <translation>Nombre del parámetro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Pulse Examinar para introducir el nombre del archivo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Guardar archivo pebb</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Guardar archivo rec</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Compilación PBuC :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>Tipo de PEBB :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidad</translation>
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
        <translation>Opciones de disparo</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Disparo por nivel</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Disparo condicional</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Sin disparo</translation>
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
