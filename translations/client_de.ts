<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Bitte starten Sie den Client neu, um die Sprache zu wechseln.</translation>
    </message>
</context>
</TS>
