<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OscUnitTreeFrame</name>
    <message><source>Units on RS232</source><translation>Einheiten an RS232</translation></message>
    <message><source>Units on RS485</source><translation>Einheiten an RS485</translation></message>
    <message><source>Show Selected</source><translation>Nur Auswahl</translation></message>
</context>
</TS>
