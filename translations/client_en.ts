<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Please restart the client to change the language.</translation>
    </message>
</context>
</TS>
