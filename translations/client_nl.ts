<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Start de client opnieuw om de taal te wijzigen.</translation>
    </message>
</context>
</TS>
