<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui::ClientController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Please restart the client to change the language.</source>
        <translation>Veuillez redémarrer le client pour changer de langue.</translation>
    </message>
</context>
</TS>
