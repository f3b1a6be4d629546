<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CS">
<context>
    <name>AutoProgressBar</name>
    <message>
        <source>No. of Devices Found: </source>
        <translation>Počet nalezených zařízení: </translation>
    </message>
    <message>
        <source>In progress: </source>
        <translation>Probíhá: </translation>
    </message>
    <message>
        <source>Done: </source>
        <translation>Hotovo: </translation>
    </message>
    <message>
        <source>No. of devices: </source>
        <translation>Počet zařízení: </translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Načíst z měniče</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Load from Drive</source>
        <translation>Načíst z měniče</translation>
    </message>
</context>
<context>
    <name>AutoScanSettings</name>
    <message>
        <source>Please provide valid unit range</source>
        <translation>Zadejte platný rozsah jednotek</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Zadejte platný rozsah TCP/IP</translation>
    </message>
    <message>
        <source>Please provide required information</source>
        <translation>Zadejte požadované údaje</translation>
    </message>
    <message>
        <source>Please provide unit range</source>
        <translation>Zadejte rozsah jednotek</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS232 interface: Unit range is 1-255</source>
        <translation>Neplatné číslo jednotky na rozhraní RS232: rozsah jednotek je 1-255</translation>
    </message>
    <message>
        <source>Invalid Unit Number on RS485 interface: Unit range is 1-255</source>
        <translation>Neplatné číslo jednotky na rozhraní RS485: rozsah jednotek je 1-255</translation>
    </message>
    <message>
        <source>Duplicate configuration in RS232 and RS485</source>
        <translation>Duplicitní konfigurace v RS232 a RS485</translation>
    </message>
    <message>
        <source>Auto Scan Settings</source>
        <translation>Nastavení automatického hledání</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porty</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Počáteční IP:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>Koncová IP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>RS485 Unit Details</source>
        <translation>Podrobnosti jednotky RS485</translation>
    </message>
    <message>
        <source>TCP/IP Unit Details</source>
        <translation>Podrobnosti jednotky TCP/IP</translation>
    </message>
    <message>
        <source>File Unit Details</source>
        <translation>Podrobnosti jednotky ze souboru</translation>
    </message>
    <message>
        <source>RS232 Unit Details</source>
        <translation>Podrobnosti jednotky RS232</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Drive SW Version</source>
        <translation>Verze SW měniče</translation>
    </message>
    <message>
        <source>CSV Version Used</source>
        <translation>Použitá verze CSV</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>Adresa IP</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>ControlBox</name>
    <message>
        <source>Control Source</source>
        <translation>Zdroj řízení</translation>
    </message>
    <message>
        <source>Com</source>
        <translatorcomment>same</translatorcomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Dálkově</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Doplněk</translation>
    </message>
    <message>
        <source>Select Reference Source</source>
        <translation>Zvolte zdroj žádané hodnoty</translation>
    </message>
    <message>
        <source>Select Run/Stop Source</source>
        <translation>Zvolte zdroj chodu/zastavení</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CtrlPanelFrame</name>
    <message>
        <source>No Unit</source>
        <translation>Žádná jednotka</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Žádaná hodnota</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Zdroj žádané hodnoty</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Zdroj chodu/zastavení</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Dálkově</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>COM</source>
        <translatorcomment>same</translatorcomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Doplněk</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>File Export</source>
        <translation>Export souboru</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Oscilloscope record in progress.
Please stop recording</source>
        <translation>Probíhá záznam osciloskopu.
Zastavte prosím záznam</translation>
    </message>
    <message>
        <source>A unit is being added.
Please wait</source>
        <translation>Přidává se jednotka.
Čekejte prosím</translation>
    </message>
    <message>
        <source>Scanning will delete all connected units.
 Do you want to proceed?</source>
        <translation>Hledání odstraní všechny připojené jednotky.
 Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Error in CSV file 
 Please provide correct CSV file</source>
        <translation>Chyba v souboru CSV 
 Zadejte správný soubor CSV</translation>
    </message>
    <message>
        <source>Link Information</source>
        <translation>Informace o spojení</translation>
    </message>
    <message>
        <source>device link established</source>
        <translation>spojení se zařízením navázáno</translation>
    </message>
    <message>
        <source>success</source>
        <translation>úspěch</translation>
    </message>
    <message>
        <source>Load from drive</source>
        <translation>Načíst z měniče</translation>
    </message>
    <message>
        <source>Invalid CSV File</source>
        <translation>Neplatný soubor CSV</translation>
    </message>
    <message>
        <source>No CSV File</source>
        <translation>Žádný soubor CSV</translation>
    </message>
    <message>
        <source>No Connection with given IP</source>
        <translation>Žádné spojení se zadanou IP</translation>
    </message>
    <message>
        <source>No Device Link</source>
        <translation>Žádné spojení se zařízením</translation>
    </message>
    <message>
        <source>error information</source>
        <translation>informace o chybě</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>selhání</translation>
    </message>
    <message>
        <source>Unit already connected on </source>
        <translation>Jednotka je již připojena na </translation>
    </message>
    <message>
        <source>port already in use on </source>
        <translation>port je již používán na </translation>
    </message>
    <message>
        <source>Invalid Unit Number: Unit range is 1-255</source>
        <translation>Neplatné číslo jednotky: rozsah jednotek je 1-255</translation>
    </message>
    <message>
        <source>No csv file information</source>
        <translation>Žádné informace o souboru CSV</translation>
    </message>
    <message>
        <source>No channel information</source>
        <translation>Žádné informace o kanálu</translation>
    </message>
    <message>
        <source>no device name</source>
        <translation>žádný název zařízení</translation>
    </message>
    <message>
        <source>Unit is already activated</source>
        <translation>Jednotka je již aktivována</translation>
    </message>
    <message>
        <source>duplicate ip address</source>
        <translation>duplicitní adresa IP</translation>
    </message>
    <message>
        <source>Port is not Opened</source>
        <translation>Port není otevřen</translation>
    </message>
    <message>
        <source>Port already open</source>
        <translation>Port je již otevřen</translation>
    </message>
    <message>
        <source>port not open</source>
        <translation>port není otevřen</translation>
    </message>
    <message>
        <source>Device Link</source>
        <translation>Spojení se zařízením</translation>
    </message>
    <message>
        <source>Range is 0 to 100</source>
        <translation>Rozsah je 0 až 100</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
    <message>
        <source>reference source not restored</source>
        <translation>zdroj žádané hodnoty nebyl obnoven</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Scan Units</source>
        <translation>Hledat jednotky</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Přidat jednotku</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloskop</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Fault Logger</source>
        <translation>Záznam poruch</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Záznam komunikace</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Historie záznamů</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Aktuální záznam poruch</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Historie poruch</translation>
    </message>
    <message>
        <source>Scans the units automatically 
 depending on configuration settings</source>
        <translation>Automaticky vyhledá jednotky 
 podle nastavení konfigurace</translation>
    </message>
    <message>
        <source>Opens window to provide unit details 
 inorder to establish connection</source>
        <translation>Otevře okno pro zadání údajů jednotky 
 k navázání spojení</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Warning Msg</source>
        <translation>Varovné hlášení</translation>
    </message>
    <message>
        <source>alert message</source>
        <translation>výstražné hlášení</translation>
    </message>
    <message>
        <source>device link disconnected</source>
        <translation>spojení se zařízením přerušeno</translation>
    </message>
    <message>
        <source>device link not reconnected</source>
        <translation>spojení se zařízením nebylo obnoveno</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Chyba konfigurace</translation>
    </message>
    <message>
        <source>No CSV File found</source>
        <translation>Soubor CSV nenalezen</translation>
    </message>
    <message>
        <source>device link reconnected</source>
        <translation>spojení se zařízením obnoveno</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Removing</source>
        <translation>Probíhá záznam osciloskopu. Před odebráním jej zastavte</translation>
    </message>
    <message>
        <source>device link removed</source>
        <translation>spojení se zařízením odebráno</translation>
    </message>
    <message>
        <source>No Unit</source>
        <translation>Žádná jednotka</translation>
    </message>
    <message>
        <source>Oscilloscope Record in Progress.Please stop before Exit</source>
        <translation>Probíhá záznam osciloskopu. Před ukončením jej zastavte</translation>
    </message>
    <message>
        <source>The previous transfer is still ending.
Please wait</source>
        <translation>Předchozí přenos se ještě ukončuje.
Čekejte prosím</translation>
    </message>
    <message>
        <source>%1 values could not be read from %2 and were skipped.
They are marked in the parameter tree.</source>
        <translation>%1 hodnot nelze načíst z %2 a byly přeskočeny.
Jsou označeny ve stromu parametrů.</translation>
    </message>
    <message>
        <source>oscView Record in Progress.
You can stop recording for faster performance
Do you want to Continue?</source>
        <translation>Probíhá záznam oscView.
Pro rychlejší běh můžete záznam zastavit
Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Sizes of drives are differ
 Do you want to continue?</source>
        <translation>Velikosti měničů se liší
 Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Type of drives are differ
 Do you want to continue?</source>
        <translation>Typy měničů se liší
 Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Version of drives are differ
 Do you want to continue?</source>
        <translation>Verze měničů se liší
 Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Motor is running, some of configuration parameter may not set properly.
Do you want to Continue?</source>
        <translation>Motor běží, některé konfigurační parametry se nemusí nastavit správně.
Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Copy parameters to Drive</source>
        <translation>Kopírovat parametry do měniče</translation>
    </message>
</context>
<context>
    <name>Ui_CtrlPanelFrame</name>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Jednotka </translation>
    </message>
    <message>
        <source>Ref value</source>
        <translation>Žádaná hodnota</translation>
    </message>
    <message>
        <source>%</source>
        <translatorcomment>same</translatorcomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Ref source</source>
        <translation>Zdroj žádané hodnoty</translation>
    </message>
    <message>
        <source>Run/Stop source</source>
        <translation>Zdroj chodu/zastavení</translation>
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
        <translation>Hledat jednotky</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Přidat jednotku</translation>
    </message>
    <message>
        <source>Comm Log</source>
        <translation>Záznam komunikace</translation>
    </message>
    <message>
        <source>Current Fault Log</source>
        <translation>Aktuální záznam poruch</translation>
    </message>
    <message>
        <source>Log History</source>
        <translation>Historie záznamů</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Historie poruch</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Záznamy</translation>
    </message>
</context>
<context>
    <name>UnitTreeFrame</name>
    <message>
        <source>Units on RS232</source>
        <translation>Jednotky na RS232</translation>
    </message>
    <message>
        <source>Units on RS485</source>
        <translation>Jednotky na RS485</translation>
    </message>
    <message>
        <source>Units on TCP/IP</source>
        <translation>Jednotky na TCP/IP</translation>
    </message>
    <message>
        <source>Units on File</source>
        <translation>Jednotky ze souboru</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rámec</translation>
    </message>
</context>
<context>
    <name>addunit</name>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Please provide valid TCP/IP range</source>
        <translation>Zadejte platný rozsah TCP/IP</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please provide required configuration details</source>
        <translation>Zadejte požadované údaje konfigurace</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Přidat jednotku</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresa IP</translation>
    </message>
    <message>
        <source>Data File Selection</source>
        <translation>Výběr datového souboru</translation>
    </message>
    <message>
        <source>Add Units</source>
        <translation>Přidat jednotky</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Date and Time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID jednotky</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Název jednotky</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>importfileThread</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
</context>
<context>
    <name>scanDialog</name>
    <message>
        <source>Scan for devices</source>
        <translation>Hledat zařízení</translation>
    </message>
    <message>
        <source>Automatically scan for devices ?</source>
        <translation>Automaticky hledat zařízení?</translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation>Hledat zařízení</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>scanning</name>
    <message>
        <source>No of devices found:</source>
        <translation>Počet nalezených zařízení:</translation>
    </message>
    <message>
        <source>No units connected</source>
        <translation>Nejsou připojeny žádné jednotky</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Automatické hledání</translation>
    </message>
    <message>
        <source>Note: User cannot perform any operation while </source>
        <translation>Poznámka: Uživatel nemůže provádět žádnou operaci během </translation>
    </message>
    <message>
        <source>scanning for units. To stop scanning click cancel.</source>
        <translation>hledání jednotek. Hledání zastavíte tlačítkem Zrušit.</translation>
    </message>
    <message>
        <source>No.of devices found:</source>
        <translation>Počet nalezených zařízení:</translation>
    </message>
    <message>
        <source>Scan Progress</source>
        <translation>Průběh hledání</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
</TS>
