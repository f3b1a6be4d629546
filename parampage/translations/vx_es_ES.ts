<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Los archivos son idénticos</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Guardar archivo PDF</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Añadir unidades para comparar</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Seleccionar unidad</translation>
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
        <source>Units on file</source>
        <translation>Unidades de archivo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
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
        <translation>Comparar parámetros</translation>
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
        <translation>Seleccione solo un archivo CSV para descargar.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>El archivo ya se ha descargado. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>El tamaño del archivo no coincide</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Archivo descargado correctamente</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Error al descargar los archivos nuevos. Vuelva a descargarlos.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Operación correcta. Todos los archivos están actualizados y no se ha descargado ninguno.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Operación correcta. Número total de archivos descargados: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Usuario&gt;:&lt;Contraseña&gt;@&lt;Host&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>&amp;Servidor FTP:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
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
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Abriendo la sesión de red.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Descargar todos los nuevos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>No se encuentra el archivo de enlace FTP</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>La URL de FTP no es válida</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Conectando con el servidor FTP %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>No se puede conectar con el servidor FTP en %1. Compruebe que el nombre de host sea correcto.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Sesión iniciada en %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>No se puede iniciar sesión en el servidor FTP en %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>No se puede mostrar el contenido de la carpeta: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>No se puede cambiar a la carpeta: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>El archivo es mayor de lo que puede ser un archivo de descripción del variador.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>No se ha recibido el archivo.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>El archivo %1 no es un archivo de descripción del variador.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Se ha cancelado la descarga de %1.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Error de descarga del archivo:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Error al descargar %1 en la carpeta actual.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 se ha descargado en la carpeta actual.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Cargando parámetros desde el variador</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Cargando parámetros al variador</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>La transferencia terminó antes de completarse.</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Error al cargar desde el variador %1; el juego de parámetros mostrado está incompleto.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Error al cargar al variador %1; el variador contiene solo parte del juego de parámetros.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Se ha cancelado la carga desde el variador %1; el juego de parámetros mostrado está incompleto.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Se ha cancelado la carga al variador %1; el variador contiene solo parte del juego de parámetros.</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Ninguna unidad</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Cargar al variador</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Cargar desde el variador</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Enviar cambios directamente</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Ayuda del parámetro</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>Consulte el manual de ayuda.</translation>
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
        <translation>Actualizar CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Exporta datos de la 
aplicación a la tarjeta de control</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Importa datos de la 
tarjeta de control a la aplicación</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Abre un archivo CSV nuevo</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Abre archivos .dat ya guardados</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Guarda el archivo en formato .dat</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Imprime la vista de parámetros</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Compara dos archivos</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Si está marcado, exporta los parámetros editados de inmediato a la tarjeta de control</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Límite mínimo del parámetro seleccionado en la vista</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Límite máximo del parámetro seleccionado en la vista</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Contrae todos los parámetros</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Expande todos los parámetros</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Guardar archivo .dat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo de parámetros %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>archivo CSV no válido</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>El archivo DAT seleccionado no es compatible con la versión actual del CSV</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Seleccionar archivo CSV</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Tamaño;Inom(A);Pnom(W)</translation>
    </message>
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
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Guardar archivo PDF</translation>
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
        <source>With ReadOnly</source>
        <translation>Con solo lectura</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Valores modificados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Los parámetros se están importando a la ventana de parámetros.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Nota: No se puede realizar ninguna operación mientras los parámetros 
   están en &quot;Cargar desde el variador&quot; o &quot;Cargar al variador&quot; en la ventana de parámetros.
   Para cancelar la operación, pulse Cancelar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
