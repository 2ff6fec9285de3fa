<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+39"/>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>RoadWheelExample</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+40"/>
        <source>Polygon of n sides on catenaries</source>
        <translation>Polígono de n lados sobre catenarias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Camino coseno bajado en d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse about a focus, eccentricity k</source>
        <translation>Elipse alrededor de un foco, excentricidad k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+195"/>
        <source>Parameters of the formulas</source>
        <translation>Parámetros de las fórmulas</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>el disco está lleno o no admite escritura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>el archivo existente no se puede reemplazar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>no hay permiso para escribir allí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
</TS>
