<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OscilloscopeWidget</name>
    <message><source>Zoom</source><translation>Vergrößern</translation></message>
    <message><source>Displays analaog output</source><translation>Zeigt die analogen Signale</translation></message>
    <message><source>Start</source><translation>Starten</translation></message>
    <message><source>Stop</source><translation>Anhalten</translation></message>
    <message><source>Pause</source><translation>Pausieren</translation></message>
    <message><source>Resume</source><translation>Fortsetzen</translation></message>
    <message><source>PEBB</source><translation>Leistungsteile</translation></message>
    <message><source>Not Active</source><translation>Nicht aktiv</translation></message>
    <message><source>Completed</source><translation>Abgeschlossen</translation></message>
    <message><source>Settings</source><translation>Einstellungen</translation></message>
    <message><source>Favorites</source><translation>Favoriten</translation></message>
    <message><source>Y-Axis</source><translation>Y-Achse</translation></message>
    <message><source>Trigger</source><translation>Auslöser</translation></message>
    <message><source>Auto
Scale</source><translation>Auto-
skala</translation></message>
    <message><source>Param Name</source><translation>Parametername</translation></message>
    <message><source>Max</source><translation>Maximum</translation></message>
    <message><source>msec</source><translation>ms</translation></message>
    <message><source>Pebb View</source><translation>Leistungsteilansicht</translation></message>
</context>
</TS>
