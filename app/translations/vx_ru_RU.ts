<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
  <context>
    <name>AboutScreen</name>
    <message>
      <source>OK</source>
      <translation>ОК</translation>
    </message>
    <message>
      <source>About</source>
      <translation>О программе</translation>
    </message>
    <message>
      <source>Velkor</source>
      <translatorcomment>same</translatorcomment>
      <translation>Velkor</translation>
    </message>
    <message>
      <source>(Version </source>
      <translation>(Версия </translation>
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
      <translation>ИД: </translation>
    </message>
    <message>
      <source> @ </source>
      <translatorcomment>same</translatorcomment>
      <translation> @ </translation>
    </message>
    <message>
      <source>Velkor developers.</source>
      <translation>Разработчики Velkor.</translation>
    </message>
    <message>
      <source>All rights reserved.</source>
      <translation>Все права защищены.</translation>
    </message>
    <message>
      <source>License Acknowledgements.</source>
      <translation>Сведения о лицензиях.</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>О программе Velkor</translation>
    </message>
  </context>
  <context>
    <name>CommSettings</name>
    <message>
      <source>Error</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>Delay should be greater than 35ms.</source>
      <translation>Задержка должна быть больше 35 мс.</translation>
    </message>
    <message>
      <source>Communication Settings</source>
      <translation>Настройки связи</translation>
    </message>
    <message>
      <source>Continue despite communication fault</source>
      <translation>Продолжать при ошибке связи</translation>
    </message>
    <message>
      <source>Delay between messages  (ms) :</source>
      <translation>Задержка между сообщениями  (мс) :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Отмена</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>ОК</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Повтор</translation>
    </message>
    <message>
      <source>Number of retries</source>
      <translation>Число повторов</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Настройки</translation>
    </message>
  </context>
  <context>
    <name>ControllerPlaceholder</name>
    <message>
      <source>Connect</source>
      <translation>Подключение</translation>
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
      <source>This build of Velkor has no unit controller.</source>
      <translation>В этой сборке Velkor нет управления устройствами.</translation>
    </message>
  </context>
  <context>
    <name>CustomerData</name>
    <message>
      <source>Customer Data</source>
      <translation>Данные заказчика</translation>
    </message>
    <message>
      <source>Company</source>
      <translation>Компания</translation>
    </message>
    <message>
      <source>Project</source>
      <translation>Проект</translation>
    </message>
    <message>
      <source>Commissioned By</source>
      <translation>Ввод в эксплуатацию</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>Устройство</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Имя</translation>
    </message>
    <message>
      <source>Street 1</source>
      <translation>Улица 1</translation>
    </message>
    <message>
      <source>Street 2</source>
      <translation>Улица 2</translation>
    </message>
    <message>
      <source>Location</source>
      <translation>Местоположение</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Город</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Страна</translation>
    </message>
    <message>
      <source>Telephone</source>
      <translation>Телефон</translation>
    </message>
    <message>
      <source>Contact</source>
      <translation>Контакт</translation>
    </message>
    <message>
      <source>Application</source>
      <translation>Применение</translation>
    </message>
    <message>
      <source>Serial No</source>
      <translation>Серийный №</translation>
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
    <name>LoginFrame</name>
    <message>
      <source>Frame</source>
      <translation>Рамка</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>ВХОД</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Уровень пользователя</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Обычный</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Сервис</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Пароль</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Войти</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Сброс</translation>
    </message>
  </context>
  <context>
    <name>Preferences</name>
    <message>
      <source>Preferences</source>
      <translation>Параметры работы</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic Scan (scan unit)</source>
      <translation>«Загрузить из привода» при автоматическом поиске (поиск устройств)</translation>
    </message>
    <message>
      <source>"Load from Drive" on Automatic scan (scan unit)</source>
      <translation>«Загрузить из привода» при автоматическом поиске (поиск устройств)</translation>
    </message>
    <message>
      <source>"Load from Drive" in Manual Add unit, on Connect</source>
      <translation>«Загрузить из привода» при ручном добавлении устройства, при подключении</translation>
    </message>
    <message>
      <source>Automatic scan on application startup</source>
      <translation>Автоматический поиск при запуске программы</translation>
    </message>
    <message>
      <source>Automatic save Setting on Exit</source>
      <translation>Автоматически сохранять настройки при выходе</translation>
    </message>
    <message>
      <source>"Load to Drive" only offline Changed Parameters</source>
      <translation>«Загрузить в привод» только параметры, измененные офлайн</translation>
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
    <name>RoleChange</name>
    <message>
      <source>Change User Role - Confirmation</source>
      <translation>Смена роли пользователя — подтверждение</translation>
    </message>
    <message>
      <source>Changing the User role will  re-establish the communication  with
connected units to support all extra functions. Do you want to
continue ?</source>
      <translation>Смена роли пользователя восстановит связь с
подключенными устройствами для всех дополнительных функций.
Продолжить?</translation>
    </message>
    <message>
      <source>Change User</source>
      <translation>Смена пользователя</translation>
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
      <translation>Выбор языка</translation>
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
      <source>Language</source>
      <translation>Язык</translation>
    </message>
  </context>
  <context>
    <name>SettingsRecord</name>
    <message>
      <source>Warning</source>
      <translation>Предупреждение</translation>
    </message>
    <message>
      <source>The settings could not be saved to "%1": %2</source>
      <translation>Не удалось сохранить настройки в «%1»: %2</translation>
    </message>
  </context>
  <context>
    <name>VXLicenseAck</name>
    <message>
      <source>Acknowledgements</source>
      <translation>Благодарности</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>ОК</translation>
    </message>
    <message>
      <source>Open Source License Acknowledgements</source>
      <translation>Лицензии открытого программного обеспечения</translation>
    </message>
  </context>
  <context>
    <name>VXMainWindow</name>
    <message>
      <source>Error</source>
      <translation>Ошибка</translation>
    </message>
    <message>
      <source>File not found : general.csv. Program aborted!</source>
      <translation>Файл не найден: general.csv. Работа программы прервана!</translation>
    </message>
    <message>
      <source>Select a Language</source>
      <translation>Выберите язык</translation>
    </message>
    <message>
      <source>Alert(s)/Notification(s):</source>
      <translation>Сигналы/уведомления:</translation>
    </message>
    <message>
      <source>Logged on as:</source>
      <translation>Вход выполнен как:</translation>
    </message>
    <message>
      <source>failure</source>
      <translation>сбой</translation>
    </message>
    <message>
      <source>FAILURE</source>
      <translation>СБОЙ</translation>
    </message>
    <message>
      <source>Oscilloscope Record in Progress.Please stop before Role Change</source>
      <translation>Идет запись осциллографа. Остановите ее перед сменой роли</translation>
    </message>
    <message>
      <source>Password File is missing</source>
      <translation>Файл пароля отсутствует</translation>
    </message>
    <message>
      <source>Password File is invalid</source>
      <translation>Файл пароля недействителен</translation>
    </message>
    <message>
      <source>Invalid password</source>
      <translation>Неверный пароль</translation>
    </message>
    <message>
      <source>View for alert(s) / notification(s)</source>
      <translation>Просмотр сигналов/уведомлений</translation>
    </message>
    <message>
      <source>Language file %1 not found</source>
      <translation>Языковой файл %1 не найден</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Обычный</translation>
    </message>
    <message>
      <source>Service</source>
      <translation>Сервис</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Войти</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Пароль</translation>
    </message>
    <message>
      <source>User Level</source>
      <translation>Уровень пользователя</translation>
    </message>
    <message>
      <source>LOGIN</source>
      <translation>ВХОД</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Сброс</translation>
    </message>
    <message>
      <source>Warning</source>
      <translation>Предупреждение</translation>
    </message>
    <message>
      <source>Do you want to quit the Application?</source>
      <translation>Выйти из программы?</translation>
    </message>
    <message>
      <source>&amp;New</source>
      <translation>&amp;Создать</translation>
    </message>
    <message>
      <source>Create a new parameter</source>
      <translation>Создать новый набор параметров</translation>
    </message>
    <message>
      <source>&amp;Open...</source>
      <translation>&amp;Открыть...</translation>
    </message>
    <message>
      <source>Open parameter setting</source>
      <translation>Открыть настройку параметров</translation>
    </message>
    <message>
      <source>&amp;Save...</source>
      <translation>&amp;Сохранить...</translation>
    </message>
    <message>
      <source>Save parameter setting</source>
      <translation>Сохранить настройку параметров</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Печать...</translation>
    </message>
    <message>
      <source>Print parameter setting</source>
      <translation>Печать настройки параметров</translation>
    </message>
    <message>
      <source>Co&amp;mpare...</source>
      <translation>С&amp;равнить...</translation>
    </message>
    <message>
      <source>Compares two files</source>
      <translation>Сравнивает два файла</translation>
    </message>
    <message>
      <source>&amp;Load from drive</source>
      <translation>&amp;Загрузить из привода</translation>
    </message>
    <message>
      <source>Load parameter setting from drive</source>
      <translation>Загрузить настройку параметров из привода</translation>
    </message>
    <message>
      <source>Load &amp;to drive</source>
      <translation>Загрузить в &amp;привод</translation>
    </message>
    <message>
      <source>Load parameter setting to drive</source>
      <translation>Загрузить настройку параметров в привод</translation>
    </message>
    <message>
      <source>&amp;Dat File Information...</source>
      <translation>Сведения о &amp;dat-файле...</translation>
    </message>
    <message>
      <source>Customer information of dat file</source>
      <translation>Данные заказчика из dat-файла</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>В&amp;ыход</translation>
    </message>
    <message>
      <source>Quit application</source>
      <translation>Выйти из программы</translation>
    </message>
    <message>
      <source>Language...</source>
      <translation>Язык...</translation>
    </message>
    <message>
      <source>Change language</source>
      <translation>Сменить язык</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Параметры работы...</translation>
    </message>
    <message>
      <source>Change preferences</source>
      <translation>Изменить параметры работы</translation>
    </message>
    <message>
      <source>Customer data...</source>
      <translation>Данные заказчика...</translation>
    </message>
    <message>
      <source>Customer data</source>
      <translation>Данные заказчика</translation>
    </message>
    <message>
      <source>Communication...</source>
      <translation>Связь...</translation>
    </message>
    <message>
      <source>Communication settings</source>
      <translation>Настройки связи</translation>
    </message>
    <message>
      <source>About Velkor</source>
      <translation>О программе Velkor</translation>
    </message>
    <message>
      <source>User guide...</source>
      <translation>Руководство пользователя...</translation>
    </message>
    <message>
      <source>User guide</source>
      <translation>Руководство пользователя</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Файл</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Настройки</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Справка</translation>
    </message>
    <message>
      <source>About Velkor...</source>
      <translation>О программе Velkor...</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Информация</translation>
    </message>
    <message>
      <source>The user guide %1 was not found.</source>
      <translation>Руководство пользователя %1 не найдено.</translation>
    </message>
    <message>
      <source>The user guide %1 could not be opened.</source>
      <translation>Не удалось открыть руководство пользователя %1.</translation>
    </message>
  </context>
</TS>
