<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Reinicie el cliente para cambiar el idioma.</translation>
    </message>
</context>
</TS>
