<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CompPrintGui</name>
    <message>
        <source>Save As Pdf</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>отмена</translation>
    </message>
</context>
<context>
    <name>CompareParameters</name>
    <message>
        <source>Files are Identical</source>
        <translation>Файлы идентичны</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Сохранить файл PDF</translation>
    </message>
    <message>
        <source>Add Units to Compare</source>
        <translation>Добавить устройства для сравнения</translation>
    </message>
    <message>
        <source>Select Unit</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Units on file</source>
        <translation>Устройства из файла</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Compare Parameters</source>
        <translation>Сравнение параметров</translation>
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
        <translation>Для загрузки выберите только файл CSV.</translation>
    </message>
    <message>
        <source>File already downloaded, do you want to overwrite?</source>
        <translation>Файл уже загружен. Перезаписать его?</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Загрузка %1...</translation>
    </message>
    <message>
        <source>File Size mismatched</source>
        <translation>Размер файла не совпадает</translation>
    </message>
    <message>
        <source>File Downloaded Successfully</source>
        <translation>Файл успешно загружен</translation>
    </message>
    <message>
        <source>Error in downloading new files. Please download again.</source>
        <translation>Ошибка при загрузке новых файлов. Загрузите их повторно.</translation>
    </message>
    <message>
        <source>Operation is successful. All files are updated and no file is downloaded.</source>
        <translation>Операция выполнена успешно. Все файлы актуальны, ни один файл не загружен.</translation>
    </message>
    <message>
        <source>Operation is successful. The total number of files downloaded is %1.</source>
        <translation>Операция выполнена успешно. Всего загружено файлов: %1.</translation>
    </message>
    <message>
        <source>ftp://&lt;UserName&gt;:&lt;Password&gt;@&lt;Hostname&gt;</source>
        <translation>ftp://&lt;Пользователь&gt;:&lt;Пароль&gt;@&lt;Узел&gt;</translation>
    </message>
    <message>
        <source>Ftp &amp;server:</source>
        <translation>FTP-&amp;сервер:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Opening network session.</source>
        <translation>Открытие сетевого сеанса.</translation>
    </message>
    <message>
        <source>Download All New</source>
        <translation>Загрузить все новые</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>FTP Link file is not found</source>
        <translation>Файл FTP-ссылки не найден</translation>
    </message>
    <message>
        <source>The FTP URL is not valid</source>
        <translation>Недопустимый URL FTP</translation>
    </message>
    <message>
        <source>Connecting to FTP server %1...</source>
        <translation>Подключение к FTP-серверу %1...</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server at %1. Please check that the host name is correct.</source>
        <translation>Не удается подключиться к FTP-серверу %1. Проверьте правильность имени узла.</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Выполнен вход на %1.</translation>
    </message>
    <message>
        <source>Unable to log in to the FTP server at %1: %2</source>
        <translation>Не удается войти на FTP-сервер %1: %2</translation>
    </message>
    <message>
        <source>Unable to list the folder: %1</source>
        <translation>Не удается получить список папки: %1</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;пусто&gt;</translation>
    </message>
    <message>
        <source>Unable to change to the folder: %1</source>
        <translation>Не удается перейти в папку: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Не удается сохранить файл %1: %2.</translation>
    </message>
    <message>
        <source>The file is larger than a drive description file can be.</source>
        <translation>Файл больше, чем может быть файл описания привода.</translation>
    </message>
    <message>
        <source>The file was not received.</source>
        <translation>Файл не получен.</translation>
    </message>
    <message>
        <source>The file %1 is not a drive description file.</source>
        <translation>Файл %1 не является файлом описания привода.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Загрузка %1 отменена.</translation>
    </message>
    <message>
        <source>File Download Error:</source>
        <translation>Ошибка загрузки файла:</translation>
    </message>
    <message>
        <source>Download Failed %1 to current directory.</source>
        <translation>Не удалось загрузить %1 в текущую папку.</translation>
    </message>
    <message>
        <source>Downloaded %1 to current directory.</source>
        <translation>%1 загружен в текущую папку.</translation>
    </message>
</context>
<context>
    <name>ParameterTransfer</name>
    <message>
        <source>Parameters Loading from Drive</source>
        <translation>Загрузка параметров из привода</translation>
    </message>
    <message>
        <source>Parameters Loading To Drive</source>
        <translation>Загрузка параметров в привод</translation>
    </message>
    <message>
        <source>The transfer ended before it was complete.</source>
        <translation>Передача завершилась, не будучи выполненной полностью.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Load from Drive of %1 failed; the shown parameter set is incomplete.</source>
        <translation>Загрузка из привода %1 не удалась; показанный набор параметров неполон.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 failed; the drive holds part of the parameter set.</source>
        <translation>Загрузка в привод %1 не удалась; привод содержит только часть набора параметров.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Load from Drive of %1 was cancelled; the shown parameter set is incomplete.</source>
        <translation>Загрузка из привода %1 отменена; показанный набор параметров неполон.</translation>
    </message>
    <message>
        <source>Load to Drive of %1 was cancelled; the drive holds part of the parameter set.</source>
        <translation>Загрузка в привод %1 отменена; привод содержит только часть набора параметров.</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Нет устройства</translation>
    </message>
    <message>
        <source>Load to Drive</source>
        <translation>Загрузить в привод</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Загрузить из привода</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Send changes directly</source>
        <translation>Отправлять изменения сразу</translation>
    </message>
    <message>
        <source>Parameter Help</source>
        <translation>Справка по параметру</translation>
    </message>
    <message>
        <source>Please refer help manual.</source>
        <translation>См. руководство пользователя.</translation>
    </message>
    <message>
        <source>Min </source>
        <translation>Мин. </translation>
    </message>
    <message>
        <source>Max </source>
        <translation>Макс. </translation>
    </message>
    <message>
        <source>Upgrade CSV</source>
        <translation>Обновить CSV</translation>
    </message>
    <message>
        <source>Exports data from 
application to controlcard</source>
        <translation>Передает данные из 
приложения в плату управления</translation>
    </message>
    <message>
        <source>Imports data from 
controlcard to application</source>
        <translation>Передает данные из 
платы управления в приложение</translation>
    </message>
    <message>
        <source>Opens new csv file</source>
        <translation>Открывает новый файл CSV</translation>
    </message>
    <message>
        <source>Opens already saved .dat files</source>
        <translation>Открывает ранее сохраненные файлы .dat</translation>
    </message>
    <message>
        <source>Saves the file in .dat format</source>
        <translation>Сохраняет файл в формате .dat</translation>
    </message>
    <message>
        <source>Prints the parameter view</source>
        <translation>Печатает окно параметров</translation>
    </message>
    <message>
        <source>Compares two files</source>
        <translation>Сравнивает два файла</translation>
    </message>
    <message>
        <source>Exports the edited parameters immediately to controlcard if checked</source>
        <translation>Если отмечено, измененные параметры сразу передаются в плату управления</translation>
    </message>
    <message>
        <source>Minimum limit of the parameter selected in the view</source>
        <translation>Нижний предел параметра, выбранного в окне</translation>
    </message>
    <message>
        <source>Maximum limit of the parameter selected in the view</source>
        <translation>Верхний предел параметра, выбранного в окне</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Collapses All Parameters</source>
        <translation>Сворачивает все параметры</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Expands All Parameters</source>
        <translation>Разворачивает все параметры</translation>
    </message>
    <message>
        <source>Save dat file</source>
        <translation>Сохранить файл .dat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The parameter file %1 could not be written.</source>
        <translation>Не удалось записать файл параметров %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>недопустимый файл CSV</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Selected DAT file is not compatible with current CSV version</source>
        <translation>Выбранный файл DAT несовместим с текущей версией CSV</translation>
    </message>
    <message>
        <source>Select Csv File</source>
        <translation>Выбор файла CSV</translation>
    </message>
    <message>
        <source>Size;Inom(A);Pnom(W)</source>
        <translation>Типоразмер;Inom(A);Pnom(W)</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Parameter Text</source>
        <translation>Текст параметра</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Ед. изм.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолч.</translation>
    </message>
</context>
<context>
    <name>PrintGui</name>
    <message>
        <source>Save pdf file</source>
        <translation>Сохранить файл PDF</translation>
    </message>
    <message>
        <source>Printer Option</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Save As Pdf</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>With ReadOnly</source>
        <translation>Включая только для чтения</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Changed Values</source>
        <translation>Измененные значения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Please Wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Parameters are importing in to the parameter window.</source>
        <translation>Параметры импортируются в окно параметров.</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while the parameters 
   are &quot;Load From Drive&quot; or &quot;Load To Drive&quot; in the parameter window.
   To cancel operation click cancel.</source>
        <translation>Примечание: во время операций «Загрузить из привода» или «Загрузить в привод» 
   в окне параметров другие действия недоступны.
   Для отмены операции нажмите «Отмена».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
</TS>
