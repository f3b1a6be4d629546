<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OscilloscopeWidget</name>
    <message><source>Not Active</source><translation>Nicht aktiv</translation></message>
    <message><source>Configured</source><translation>Eingerichtet</translation></message>
    <message><source>Waiting...</source><translation>Wartet...</translation></message>
    <message><source>Running...</source><translation>Läuft...</translation></message>
    <message><source>Completed</source><translation>Abgeschlossen</translation></message>
</context>
<context>
    <name>LevelTrigger</name>
    <message><source>Level Trigger</source><translation>Pegelauslöser</translation></message>
    <message><source>Mode</source><translation>Modus</translation></message>
    <message><source>Signal Name</source><translation>Signalname</translation></message>
    <message><source>Trigger Type</source><translation>Auslöserart</translation></message>
    <message><source>Falling</source><translation>Fallend</translation></message>
    <message><source>Rising</source><translation>Steigend</translation></message>
    <message><source>Value</source><translation>Wert</translation></message>
    <message><source>Low</source><translation>Unten</translation></message>
    <message><source>Single</source><translation>Einzeln</translation></message>
</context>
<context>
    <name>ConditionalTrigger</name>
    <message><source>Signal Name</source><translation>Signalname</translation></message>
    <message><source>Group B</source><translation>Gruppe B</translation></message>
</context>
</TS>
