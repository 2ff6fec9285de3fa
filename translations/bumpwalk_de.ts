<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+39"/>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>RoadWheelExample</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+40"/>
        <source>Polygon of n sides on catenaries</source>
        <translation>n-Eck auf Kettenlinien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Kosinus-Straße, um d abgesenkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse about a focus, eccentricity k</source>
        <translation>Ellipse um einen Brennpunkt, Exzentrizität k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+195"/>
        <source>Parameters of the formulas</source>
        <translation>Parameter der Formeln</translation>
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
