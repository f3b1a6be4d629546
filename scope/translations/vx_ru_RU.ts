<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddFavParam</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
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
    <name>ConditionalTrigger</name>
    <message>
        <source>Conditional Trigger</source>
        <translation>Условный запуск</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Группа A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Группа B</translation>
    </message>
    <message>
        <source>Number Of Sample</source>
        <translation>Количество выборок</translation>
    </message>
</context>
<context>
    <name>EditFavorites</name>
    <message>
        <source>Set A</source>
        <translation>Набор A</translation>
    </message>
    <message>
        <source>Set B</source>
        <translation>Набор B</translation>
    </message>
    <message>
        <source>Set C</source>
        <translation>Набор C</translation>
    </message>
    <message>
        <source>Set D</source>
        <translation>Набор D</translation>
    </message>
    <message>
        <source>Auto
Scale</source>
        <translation>Авто-
масштаб</translation>
    </message>
    <message>
        <source>Param
Name</source>
        <translation>Имя
парам.</translation>
    </message>
    <message>
        <source>Curr
Val</source>
        <translation>Тек.
знач.</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Ед. изм.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Select Set</source>
        <translation>Выбор набора</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Имя набора</translation>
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
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>LevelTrigger</name>
    <message>
        <source>Level Trigger</source>
        <translation>Запуск по уровню</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Number Of Samples</source>
        <translation>Количество выборок</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Спадающий</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Нарастающий</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>Имя сигнала</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Тип запуска</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Верхний</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Нижний</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Время захвата</translation>
    </message>
    <message>
        <source>Before Time</source>
        <translation>Время до</translation>
    </message>
    <message>
        <source>After Time</source>
        <translation>Время после</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Многократно</translation>
    </message>
    <message>
        <source>Maximum Total File Size</source>
        <translation>Макс. общий размер файлов</translation>
    </message>
    <message>
        <source>Maximum Total Duration</source>
        <translation>Макс. общая длительность</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Enter Valid Value</source>
        <translation>Введите допустимое значение</translation>
    </message>
    <message>
        <source>Low Value Should be Less than High Value </source>
        <translation>Нижнее значение должно быть меньше верхнего </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Loadparameters</name>
    <message>
        <source>CSV file not found</source>
        <translation>Файл CSV не найден</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The comment could not be saved in %1:
%2</source>
        <translation>Не удалось сохранить комментарий в %1:
%2</translation>
    </message>
    <message>
        <source>No recording is loaded</source>
        <translation>Запись не загружена</translation>
    </message>
</context>
<context>
    <name>LoadparametersCore</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Not enough memory to load this file</source>
        <translation>Недостаточно памяти для загрузки этого файла</translation>
    </message>
    <message>
        <source>Invalid Rec file</source>
        <translation>Недопустимый файл REC</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>CSV file not found</source>
        <translation>Файл CSV не найден</translation>
    </message>
    <message>
        <source>Invalid CSV file</source>
        <translation>Недопустимый файл CSV</translation>
    </message>
    <message>
        <source>Trip value string is missing</source>
        <translation>Отсутствует строка значений аварий</translation>
    </message>
    <message>
        <source>Record value string is missing</source>
        <translation>Отсутствует строка значений записи</translation>
    </message>
    <message>
        <source>Block count error</source>
        <translation>Ошибка количества блоков</translation>
    </message>
    <message>
        <source>Parameter count error</source>
        <translation>Ошибка количества параметров</translation>
    </message>
    <message>
        <source>Column count error</source>
        <translation>Ошибка количества столбцов</translation>
    </message>
</context>
<context>
    <name>OscPrintGui</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please Select Graph Type Analog/Digital </source>
        <translation>Выберите тип графика: аналоговый/цифровой </translation>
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
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналоговый</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровой</translation>
    </message>
    <message>
        <source>WithPebb</source>
        <translation>С PEBB</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Рабочий</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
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
    <name>OscUnitTreeFrame</name>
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
        <source>Unit on File</source>
        <translation>Устройство из файла</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Показать выбранные</translation>
    </message>
</context>
<context>
    <name>OsciSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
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
        <source>Changes plot area color to black </source>
        <translation>Делает область графика черной </translation>
    </message>
    <message>
        <source>Changes plot area color to white </source>
        <translation>Делает область графика белой </translation>
    </message>
    <message>
        <source>Colorbar for setting plot color to 
different shades between black and white</source>
        <translation>Шкала для выбора цвета графика 
в оттенках от черного до белого</translation>
    </message>
    <message>
        <source>Changes the width of graph to thin</source>
        <translation>Делает линии графика тонкими</translation>
    </message>
    <message>
        <source>Changes the width of graph to fat</source>
        <translation>Делает линии графика толстыми</translation>
    </message>
    <message>
        <source>keeps the grid for plot areas</source>
        <translation>оставляет сетку в областях графика</translation>
    </message>
    <message>
        <source>removes the grid for plot areas</source>
        <translation>убирает сетку из областей графика</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>OscilloscopeWidget</name>
    <message>
        <source>Auto
Scale</source>
        <translation>Авто-
масштаб</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Цв</translation>
    </message>
    <message>
        <source>Param Name</source>
        <translation>Имя параметра</translation>
    </message>
    <message>
        <source>Curr
Value</source>
        <translation>Текущее
значение</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Ед. изм.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Displays analaog output</source>
        <translation>Отображает аналоговые сигналы</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналоговый</translation>
    </message>
    <message>
        <source>Displays digital output</source>
        <translation>Отображает цифровые сигналы</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровой</translation>
    </message>
    <message>
        <source>Displays Analog/Digital output</source>
        <translation>Отображает аналоговые/цифровые сигналы</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom progressbar,steps according to zoom level</source>
        <translation>Индикатор масштаба, шаги по уровню масштаба</translation>
    </message>
    <message>
        <source>Zooms In the Graph</source>
        <translation>Увеличивает масштаб графика</translation>
    </message>
    <message>
        <source>Zooms Out the Graph</source>
        <translation>Уменьшает масштаб графика</translation>
    </message>
    <message>
        <source>Set Sampling Time</source>
        <translation>Период опроса</translation>
    </message>
    <message>
        <source>Data from unit will be retrieved at this interval.</source>
        <translation>Данные устройства будут считываться с этим интервалом.</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Slowest Device</source>
        <translation>Самое медленное устройство</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Время отклика</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Loads already saved .rec file</source>
        <translation>Загружает ранее сохраненный файл .rec</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Saves the graphs in .rec format</source>
        <translation>Сохраняет графики в формате .rec</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Prints table/graph</source>
        <translation>Печатает таблицу/график</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Starts the recording and displaying the selected graphs</source>
        <translation>Запускает запись и отображение выбранных графиков</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Pauses the displaying of selected graphs 
while recording continues in background</source>
        <translation>Приостанавливает отображение выбранных графиков, 
запись продолжается в фоне</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Pebb View</source>
        <translation>Вид PEBB</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>PEBB</source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Favourite list is empty</source>
        <translation>Список избранного пуст</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Устройства из файла</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Param already exists</source>
        <translation>Параметр уже существует</translation>
    </message>
    <message>
        <source>Resumes the displaying of selected graphs</source>
        <translation>Возобновляет отображение выбранных графиков</translation>
    </message>
    <message>
        <source>Unit On File</source>
        <translation>Устройство из файла</translation>
    </message>
    <message>
        <source>PEBB For Unit On File</source>
        <translation>PEBB для устройства из файла</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The plot image &quot;%1&quot; could not be saved; nothing is printed.</source>
        <translation>Не удалось сохранить изображение графика &quot;%1&quot;; печать не выполняется.</translation>
    </message>
    <message>
        <source>Save pdf file</source>
        <translation>Сохранить файл PDF</translation>
    </message>
    <message>
        <source>Invalid Filepath</source>
        <translation>Недопустимый путь к файлу</translation>
    </message>
    <message>
        <source>The recording could not be saved as %1:
%2</source>
        <translation>Не удалось сохранить запись как %1:
%2</translation>
    </message>
    <message>
        <source>Stops the recording and displaying the graphs</source>
        <translation>Останавливает запись и отображение графиков</translation>
    </message>
    <message>
        <source>The previous recording of a unit has not ended yet. Please try again in a moment.</source>
        <translation>Предыдущая запись устройства еще не завершена. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>PEBB configuration not done.
 Do you want to continue recording?</source>
        <translation>Конфигурация PEBB не выполнена.
 Продолжить запись?</translation>
    </message>
    <message>
        <source>Trigger in Progress- Do you want to Stop?</source>
        <translation>Выполняется запуск - остановить?</translation>
    </message>
    <message>
        <source>Note:Trigger file shall not be saved, if Continue</source>
        <translation>Примечание: при продолжении файл запуска не будет сохранен</translation>
    </message>
    <message>
        <source>Do you want to save rec file?</source>
        <translation>Сохранить файл rec?</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>No unit is chosen for the trigger.</source>
        <translation>Для запуска не выбрано устройство.</translation>
    </message>
    <message>
        <source>No signal is chosen for the trigger.</source>
        <translation>Для запуска не выбран сигнал.</translation>
    </message>
    <message>
        <source>The trigger unit %1 is no longer connected.</source>
        <translation>Устройство запуска %1 больше не подключено.</translation>
    </message>
    <message>
        <source>The trigger signal does not fit the unit %1.</source>
        <translation>Сигнал запуска не подходит для устройства %1.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Настроен</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Не активен</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Ожидание...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершен</translation>
    </message>
    <message>
        <source>Open pebb or rec file</source>
        <translation>Открыть файл pebb или rec</translation>
    </message>
    <message>
        <source>Open rec file</source>
        <translation>Открыть файл rec</translation>
    </message>
</context>
<context>
    <name>PebbView</name>
    <message>
        <source>Pebb View</source>
        <translation>Вид PEBB</translation>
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
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Number Of PEBB&apos;s</source>
        <translation>Количество PEBB</translation>
    </message>
    <message>
        <source>Parameter Name</source>
        <translation>Имя параметра</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>Press Browse to enter file name</source>
        <translation>Нажмите «Обзор», чтобы ввести имя файла</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Файл данных</translation>
    </message>
    <message>
        <source>Save pebb file</source>
        <translation>Сохранить файл pebb</translation>
    </message>
    <message>
        <source>Save rec file</source>
        <translation>Сохранить файл rec</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Сохранение данных</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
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
    <name>TreeView</name>
    <message>
        <source>PEBB </source>
        <translatorcomment>same</translatorcomment>
        <translation>PEBB </translation>
    </message>
    <message>
        <source>PBuC Build :</source>
        <translation>Сборка PBuC :</translation>
    </message>
    <message>
        <source>PEBB Type :</source>
        <translation>Тип PEBB :</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>Цв</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Ед. изм.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
</context>
<context>
    <name>TriggerSettings</name>
    <message>
        <source>Trigger Options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Level Trigger</source>
        <translation>Запуск по уровню</translation>
    </message>
    <message>
        <source>Conditional Trigger</source>
        <translation>Условный запуск</translation>
    </message>
    <message>
        <source>No Trigger</source>
        <translation>Без запуска</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Запуск</translation>
    </message>
</context>
</TS>
