<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Acerca de</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Versión </translation>
    </message>
    <message>
      <source>3.11</source>
      <translatorcomment>same</translatorcomment>
      <translation>3.11</translation>
    </message>
    <message>
      <source>)</source>
      <translatorcomment>same</translatorcomment>
      <translation>)</translation>
    </message>
    <message>
      <source>ID: </source>
      <translatorcomment>same</translatorcomment>
      <translation>ID: </translation>
    </message>
    <message>
      <source> @ </source>
      <translatorcomment>same</translatorcomment>
      <translation> @ </translation>
    </message>
    <message>
      <source>Velkor developers.</source>
      <translation>Los desarrolladores de Velkor.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Reconocimientos de licencia.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Acerca de Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translatorcomment>same</translatorcomment>
      <translation>Error</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>El retardo debe ser mayor que 35 ms.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Ajustes de comunicación</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Continuar pese a un fallo de comunicación</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Retardo entre mensajes  (ms) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Reintentar</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Número de reintentos</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Ajustes</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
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
      <source>This build of Velkor has no unit controller.</source>
      <translation>Esta versión de Velkor no tiene control de unidades.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Datos del cliente</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Empresa</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Proyecto</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Puesto en marcha por</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Unidad</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nombre</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Calle 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Calle 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Ubicación</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Ciudad</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>País</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Teléfono</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>Contacto</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Aplicación</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>N.º de serie</translation>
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
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Marco</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>INICIO DE SESIÓN</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Nivel de usuario</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servicio</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Contraseña</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Iniciar sesión</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Restablecer</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Preferencias</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>"Cargar desde el variador" en la búsqueda automática (buscar unidades)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>"Cargar desde el variador" en la búsqueda automática (buscar unidades)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>"Cargar desde el variador" al añadir una unidad manualmente, al conectar</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Búsqueda automática al iniciar el programa</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Guardar ajustes automáticamente al salir</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>"Cargar al variador" solo parámetros cambiados sin conexión</translation>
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
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Cambiar rol de usuario - confirmación</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Cambiar el rol de usuario restablece la comunicación con las
unidades conectadas para admitir todas las funciones. ¿Desea
continuar?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Cambiar usuario</translation>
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
    <name>SetLanguage</name>
    <message>
      <source>English</source>
      <translatorcomment>same</translatorcomment>
      <translation>English</translation>
    </message>
    <message>
      <source>Svenska</source>
      <translatorcomment>same</translatorcomment>
      <translation>Svenska</translation>
    </message>
    <message>
      <source>Nederlands</source>
      <translatorcomment>same</translatorcomment>
      <translation>Nederlands</translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translatorcomment>same</translatorcomment>
      <translation>Deutsch</translation>
    </message>
    <message>
      <source>Français</source>
      <translatorcomment>same</translatorcomment>
      <translation>Français</translation>
    </message>
    <message>
      <source>Español</source>
      <translatorcomment>same</translatorcomment>
      <translation>Español</translation>
    </message>
    <message>
      <source>Russian</source>
      <translatorcomment>same</translatorcomment>
      <translation>Russian</translation>
    </message>
    <message>
      <source>Italiano</source>
      <translatorcomment>same</translatorcomment>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Cesky</source>
      <translatorcomment>same</translatorcomment>
      <translation>Cesky</translation>
    </message>
    <message>
      <source>Türkçe</source>
      <translatorcomment>same</translatorcomment>
      <translation>Türkçe</translation>
    </message>
    <message>
      <source>Português</source>
      <translatorcomment>same</translatorcomment>
      <translation>Português</translation>
    </message>
    <message>
      <source>Set Language</source>
      <translation>Elegir idioma</translation>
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
      <source>Language</source>
      <translation>Idioma</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Advertencia</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>No se pudieron guardar los ajustes en "%1": %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Reconocimientos</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Reconocimientos de licencias de código abierto</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translatorcomment>same</translatorcomment>
      <translation>Error</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Archivo no encontrado: general.csv. ¡Programa cancelado!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Elija un idioma</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Alerta(s)/notificación(es):</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Sesión iniciada como:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>fallo</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>FALLO</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Grabación del osciloscopio en curso. Deténgala antes de cambiar de rol</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Falta el archivo de contraseña</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>El archivo de contraseña no es válido</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Contraseña no válida</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Vista de alertas/notificaciones</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>No se encontró el archivo de idioma %1</translation>
    </message>
    <message>
      <source>Normal</source>
      <translatorcomment>same</translatorcomment>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Servicio</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Iniciar sesión</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Contraseña</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Nivel de usuario</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>INICIO DE SESIÓN</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Restablecer</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Advertencia</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>¿Desea salir del programa?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Nuevo</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Crear un nuevo juego de parámetros</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Abrir...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Abrir ajuste de parámetros</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Guardar...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Guardar ajuste de parámetros</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Imprimir...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Imprimir ajuste de parámetros</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>Co&amp;mparar...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Compara dos archivos</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Cargar desde el variador</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Cargar ajuste de parámetros desde el variador</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Cargar &amp;al variador</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Cargar ajuste de parámetros al variador</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Información del archivo &amp;dat...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Datos del cliente del archivo dat</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Salir del programa</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Idioma...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Cambiar idioma</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Preferencias...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Cambiar preferencias</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Datos del cliente...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Datos del cliente</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Comunicación...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Ajustes de comunicación</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>Acerca de Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Guía del usuario...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Guía del usuario</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Archivo</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Ajustes</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ayuda</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>Acerca de Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Información</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>No se encontró la guía del usuario %1.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>No se pudo abrir la guía del usuario %1.</translation>
    </message>
  </context>
</TS>
