<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Riavviare il client per cambiare la lingua.</translation>
    </message>
</context>
</TS>
