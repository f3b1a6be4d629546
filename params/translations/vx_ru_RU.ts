<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TreeModel</name>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The file %1 holds no parameter rows.</source>
        <translation>Файл %1 не содержит строк параметров.</translation>
    </message>
    <message>
        <source>The file %1 is no parameter file of this unit: none of its rows belongs to a parameter of this unit.</source>
        <translation>Файл %1 не является файлом параметров этого устройства: ни одна его строка не относится к параметру этого устройства.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the parameter file fit no parameter of this unit and were skipped: %1</source>
        <translation>
            <numerusform>%n строка файла параметров не соответствует ни одному параметру этого устройства и пропущена: %1</numerusform>
            <numerusform>%n строки файла параметров не соответствуют ни одному параметру этого устройства и пропущены: %1</numerusform>
            <numerusform>%n строк файла параметров не соответствуют ни одному параметру этого устройства и пропущены: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The parameter file has no row for %n parameter(s), which keep their values: %1</source>
        <translation>
            <numerusform>В файле параметров нет строки для %n параметра, который сохраняет свое значение: %1</numerusform>
            <numerusform>В файле параметров нет строк для %n параметров, которые сохраняют свои значения: %1</numerusform>
            <numerusform>В файле параметров нет строк для %n параметров, которые сохраняют свои значения: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>invalid CSV file</source>
        <translation>недопустимый CSV-файл</translation>
    </message>
    <message>
        <source>The description file %1 gives numbers this program cannot use. These parameters are left out of every transfer with the drive: %2</source>
        <translation>Файл описания %1 содержит номера, которые эта программа не может использовать. Эти параметры исключаются из любого обмена с приводом: %2</translation>
    </message>
</context>
</TS>
