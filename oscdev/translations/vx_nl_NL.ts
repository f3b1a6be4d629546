<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>OscUnitDev</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
</TS>
