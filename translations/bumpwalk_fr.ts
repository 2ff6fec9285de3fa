<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+39"/>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>RoadWheelExample</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+40"/>
        <source>Polygon of n sides on catenaries</source>
        <translation>Polygone à n côtés sur chaînettes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Route cosinus abaissée de d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse about a focus, eccentricity k</source>
        <translation>Ellipse autour d’un foyer, excentricité k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+195"/>
        <source>Parameters of the formulas</source>
        <translation>Paramètres des formules</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>le disque est plein ou n'accepte pas l'écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>le fichier existant ne peut pas être remplacé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>le dossier n'existe pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>l'écriture n'y est pas autorisée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d'enregistrer %1 : %2</translation>
    </message>
</context>
</TS>
