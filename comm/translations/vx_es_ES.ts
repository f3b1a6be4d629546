<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translatorcomment>same</translatorcomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>No se encontró el archivo CSV general</translation>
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
        <translation>fallo de lectura</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>fallo de escritura</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Información de error</translation>
    </message>
    <message>
        <source>success</source>
        <translation>éxito</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>función no permitida</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>dirección de datos no permitida</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>dispositivo ocupado</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>mensaje de advertencia desconocido</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>mensaje de advertencia</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>información de error</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>reenviando el mismo mensaje</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>fallo de comunicación</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>sin conexión con el servidor</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>fallo de comunicación por tiempo de espera</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>error de comunicación en los datos recibidos</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>ID de transacción no válido</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>sin datos dentro del tiempo de espera</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>ID de unidad no válido</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>código de función no válido</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>sin interfaz de comunicación</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>tipo de función no válido</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>error de tiempo de espera de comunicación</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>error de CRC</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>puerto no abierto</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>puerto ya abierto</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>mensaje de advertencia recibido</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>longitud de mensaje recibido no válida</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>el dispositivo se ha desconectado</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>El nombre contiene un salto de línea o un carácter nulo.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Ya conectado.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>No conectado.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>El servidor envió una línea de respuesta demasiado larga.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>El servidor envió una respuesta que no es FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>El servidor envió una respuesta demasiado larga.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Falló la conexión de datos: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>El listado es demasiado grande.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>La conexión de datos se cerró antes de la transferencia.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Conexión cerrada.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Cancelado.</translation>
    </message>
</context>
</TS>
