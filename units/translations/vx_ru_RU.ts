<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Найдено устройств: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>Выполняется: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Готово: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Число устройств: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Загрузить из привода</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Загрузить из привода</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Укажите допустимый диапазон устройств</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Укажите допустимый диапазон TCP/IP</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Укажите необходимые данные</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Укажите диапазон устройств</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Недопустимый номер устройства на интерфейсе RS232: диапазон 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Недопустимый номер устройства на интерфейсе RS485: диапазон 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Повторяющаяся конфигурация в RS232 и RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Настройки автопоиска</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Четность</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Начальный IP:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>Конечный IP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Сведения об устройстве RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Сведения об устройстве TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Сведения об устройстве из файла</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Сведения об устройстве RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Четность</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Типоразмер</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Версия ПО привода</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Используемая версия CSV</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Источник управления</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Дистанционно</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Опция</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Выберите источник задания</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Выберите источник пуска/останова</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Нет устройства</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Источник задания</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Источник пуска/останова</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Дистанционно</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>СВЯЗЬ</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Опция</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Экспорт файла</translation>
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
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Идет запись осциллографа.
Остановите запись</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Добавляется устройство.
Подождите</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>Поиск удалит все подключенные устройства.
 Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Ошибка в CSV-файле 
 Укажите правильный CSV-файл</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Информация о связи</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>связь с устройством установлена</translation>
    </message>
    <message>
        <source>success</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Загрузить из привода</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Недопустимый CSV-файл</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Нет CSV-файла</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Нет соединения с указанным IP</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Нет связи с устройством</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>информация об ошибке</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>сбой</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Устройство уже подключено к </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>порт уже используется на </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Недопустимый номер устройства: диапазон 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Нет сведений о CSV-файле</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Нет сведений о канале</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>нет имени устройства</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>Устройство уже активировано</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>повторяющийся IP-адрес</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Порт не открыт</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Порт уже открыт</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>порт не открыт</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Связь с устройством</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>Диапазон от 0 до 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Связь потеряна</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>источник задания не восстановлен</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Осциллограф</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Журнал отказов</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Журнал связи</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>История журнала</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Текущий журнал отказов</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>История отказов</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Автоматически ищет устройства 
 согласно настройкам конфигурации</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Открывает окно для ввода данных устройства 
 для установления связи</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>сигнальное сообщение</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>связь с устройством разорвана</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>связь с устройством не восстановлена</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Ошибка конфигурации</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>CSV-файл не найден</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>связь с устройством восстановлена</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Идет запись осциллографа. Остановите ее перед удалением</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>связь с устройством удалена</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Нет устройства</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Идет запись осциллографа. Остановите ее перед выходом</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Предыдущая передача еще завершается.
Подождите</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>Не удалось прочитать значения (%1) из %2, они пропущены.
Они отмечены в дереве параметров.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>Идет запись oscView.
Для ускорения работы можно остановить запись
Продолжить?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Типоразмеры приводов различаются
 Продолжить?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Типы приводов различаются
 Продолжить?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Версии приводов различаются
 Продолжить?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Двигатель работает, некоторые параметры конфигурации могут быть установлены неправильно.
Продолжить?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Копировать параметры в привод</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Устройство </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Источник задания</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Источник пуска/останова</translation>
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
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Журнал связи</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Текущий журнал отказов</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>История журнала</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>История отказов</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Устройства на RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Устройства на RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Устройства на TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Устройства из файла</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Укажите допустимый диапазон TCP/IP</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Укажите необходимые данные конфигурации</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Четность</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Выбор файла данных</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Добавить устройства</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Связь потеряна</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Автоматически искать устройства?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Найти устройства</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Найдено устройств:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Нет подключенных устройств</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Автопоиск</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Примечание: во время </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>поиска устройств пользователь не может выполнять операции. Чтобы остановить поиск, нажмите «Отмена».</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Найдено устройств:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Ход поиска</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
