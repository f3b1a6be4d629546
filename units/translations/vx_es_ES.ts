<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>N.º de dispositivos encontrados: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>En curso: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Terminado: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>N.º de dispositivos: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Cargar desde el variador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Cargar desde el variador</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Indique un rango de unidades válido</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Indique un rango TCP/IP válido</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Indique la información necesaria</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Indique un rango de unidades</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Número de unidad no válido en la interfaz RS232: el rango es 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Número de unidad no válido en la interfaz RS485: el rango es 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Configuración duplicada en RS232 y RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Ajustes de búsqueda automática</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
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
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Detalles de la unidad RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Detalles de la unidad TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Detalles de la unidad de archivo</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Detalles de la unidad RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Versión de SW del variador</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Versión de CSV usada</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>Dir. IP</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Fuente de control</translation>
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
        <translation>Opción</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Seleccione la fuente de referencia</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Seleccione la fuente de marcha/paro</translation>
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
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Ninguna unidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valor de referencia</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Fuente de referencia</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Fuente de marcha/paro</translation>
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
        <translation>Opción</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Exportación de archivo</translation>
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
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Grabación del osciloscopio en curso.
Detenga la grabación</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Se está añadiendo una unidad.
Espere, por favor</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>La búsqueda eliminará todas las unidades conectadas.
 ¿Desea continuar?</translation>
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
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Error en el archivo CSV 
 Indique el archivo CSV correcto</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Información de enlace</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>enlace con el dispositivo establecido</translation>
    </message>
    <message>
        <source>success</source>
        <translation>éxito</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Cargar desde el variador</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Archivo CSV no válido</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Sin archivo CSV</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Sin conexión con la IP indicada</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Sin enlace con el dispositivo</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>información de error</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Unidad ya conectada en </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>puerto ya en uso en </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Número de unidad no válido: el rango es 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Sin información del archivo CSV</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Sin información del canal</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>sin nombre de dispositivo</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>La unidad ya está activada</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>dirección IP duplicada</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>El puerto no está abierto</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Puerto ya abierto</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>puerto no abierto</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Enlace con el dispositivo</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>El rango es de 0 a 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>fuente de referencia no restablecida</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Buscar unidades</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Añadir unidad</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Registro de fallos</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Registro de comunicación</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Historial del registro</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Registro de fallos actual</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Historial de fallos</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Busca las unidades automáticamente 
 según los ajustes de configuración</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Abre una ventana para indicar los datos de la unidad 
 y establecer la conexión</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Mensaje de advertencia</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>mensaje de alerta</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>enlace con el dispositivo desconectado</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>enlace con el dispositivo no restablecido</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>No se encontró ningún archivo CSV</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>enlace con el dispositivo restablecido</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Grabación del osciloscopio en curso. Deténgala antes de quitar</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>enlace con el dispositivo quitado</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Ninguna unidad</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Grabación del osciloscopio en curso. Deténgala antes de salir</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>La transferencia anterior aún está terminando.
Espere, por favor</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>No se pudieron leer %1 valores de %2 y se omitieron.
Están marcados en el árbol de parámetros.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>Grabación de oscView en curso.
Puede detener la grabación para un mayor rendimiento
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Los tamaños de los variadores difieren
 ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Los tipos de variador difieren
 ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Las versiones de los variadores difieren
 ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>El motor está en marcha; algunos parámetros de configuración podrían no ajustarse correctamente.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Copiar parámetros al variador</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Unidad </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Valor de referencia</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Fuente de referencia</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Fuente de marcha/paro</translation>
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
        <translation>Buscar unidades</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Añadir unidad</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Registro de comunicación</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Registro de fallos actual</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Historial del registro</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Historial de fallos</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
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
        <source>Units on File</source>
        <translation>Unidades de archivo</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Indique un rango TCP/IP válido</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Indique los datos de configuración necesarios</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Añadir unidad</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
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
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Selección del archivo de datos</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Añadir unidades</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID de unidad</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Conexión perdida</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Buscar dispositivos</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>¿Buscar dispositivos automáticamente?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Buscar dispositivos</translation>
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
        <translation>Ninguna unidad conectada</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Búsqueda automática</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Nota: el usuario no puede realizar ninguna operación durante la </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>búsqueda de unidades. Para detener la búsqueda, pulse Cancelar.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>N.º de dispositivos encontrados:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
