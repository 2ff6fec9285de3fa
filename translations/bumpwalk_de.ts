<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+175"/>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+106"/>
        <source>SVG pictures are not available in this build</source>
        <translation>SVG-Bilder sind in dieser Version des Programms nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+51"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Bumpwalk-Aufbauten (*.bumpwalk)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Eine Aufbau-Datei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Den Aufbau in einer Datei speichern</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Open setup</source>
        <translation>Aufbau öffnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save setup</source>
        <translation>Aufbau speichern</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation>seine Formeln verwenden Parameter, die diese Seite nicht zeigen kann.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>der Datenträger ist voll oder nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>die vorhandene Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>dort fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
</TS>
