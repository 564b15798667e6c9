<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_AT">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>No updates found</source>
        <translation>Keine Aktualisierungen gefunden (Österreich)</translation>
    </message>
</context>
</TS>
