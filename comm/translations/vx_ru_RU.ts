<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>VxCommCsvReader</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>General CSV File Not Found</source>
        <translation>Общий CSV-файл не найден</translation>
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
        <translation>сбой чтения</translation>
    </message>
    <message>
        <source>write failure</source>
        <translation>сбой записи</translation>
    </message>
    <message>
        <source>error Information</source>
        <translation>Информация об ошибке</translation>
    </message>
    <message>
        <source>success</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>недопустимая функция</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>недопустимый адрес данных</translation>
    </message>
    <message>
        <source>device busy</source>
        <translation>устройство занято</translation>
    </message>
    <message>
        <source>unknown warning message</source>
        <translation>неизвестное предупреждение</translation>
    </message>
    <message>
        <source>warning message</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>информация об ошибке</translation>
    </message>
    <message>
        <source>resending the same message</source>
        <translation>повторная отправка того же сообщения</translation>
    </message>
    <message>
        <source>communication failure</source>
        <translation>сбой связи</translation>
    </message>
    <message>
        <source>no server connection</source>
        <translation>нет соединения с сервером</translation>
    </message>
    <message>
        <source>communication failure timeout</source>
        <translation>сбой связи: истекло время ожидания</translation>
    </message>
    <message>
        <source>communication error in receive data</source>
        <translation>ошибка связи в принятых данных</translation>
    </message>
    <message>
        <source>invalid transaction id</source>
        <translation>неверный идентификатор транзакции</translation>
    </message>
    <message>
        <source>no data within timeout</source>
        <translation>нет данных за время ожидания</translation>
    </message>
    <message>
        <source>invalid unit id</source>
        <translation>неверный идентификатор устройства</translation>
    </message>
    <message>
        <source>invalid function code</source>
        <translation>неверный код функции</translation>
    </message>
    <message>
        <source>no communication interface</source>
        <translation>нет интерфейса связи</translation>
    </message>
    <message>
        <source>invalid function type</source>
        <translation>неверный тип функции</translation>
    </message>
    <message>
        <source>communication timeout error</source>
        <translation>ошибка времени ожидания связи</translation>
    </message>
    <message>
        <source>crc error</source>
        <translation>ошибка CRC</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>порт не открыт</translation>
    </message>
    <message>
        <source>port already open</source>
        <translation>порт уже открыт</translation>
    </message>
    <message>
        <source>warning message received</source>
        <translation>получено предупреждение</translation>
    </message>
    <message>
        <source>invalid received message length</source>
        <translation>неверная длина принятого сообщения</translation>
    </message>
    <message>
        <source>device has disconnected</source>
        <translation>устройство отключилось</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>VxFtpClient</name>
    <message>
        <source>The name holds a line break or a zero character.</source>
        <translation>Имя содержит перевод строки или нулевой символ.</translation>
    </message>
    <message>
        <source>Already connected.</source>
        <translation>Уже подключено.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Нет подключения.</translation>
    </message>
    <message>
        <source>The server sent a reply line that is too long.</source>
        <translation>Сервер прислал слишком длинную строку ответа.</translation>
    </message>
    <message>
        <source>The server sent a reply that is not FTP.</source>
        <translation>Сервер прислал ответ не по протоколу FTP.</translation>
    </message>
    <message>
        <source>The server sent a reply that is too long.</source>
        <translation>Сервер прислал слишком длинный ответ.</translation>
    </message>
    <message>
        <source>Data connection failed: %1</source>
        <translation>Сбой соединения для данных: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Список слишком велик.</translation>
    </message>
    <message>
        <source>The data connection closed before the transfer.</source>
        <translation>Соединение для данных закрылось до передачи.</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Соединение закрыто.</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Прервано.</translation>
    </message>
</context>
</TS>
