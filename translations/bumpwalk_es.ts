<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+175"/>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+106"/>
        <source>SVG pictures are not available in this build</source>
        <translation>las imágenes SVG no están disponibles en esta versión del programa</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+51"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configuraciones de Bumpwalk (*.bumpwalk)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Abrir un archivo de configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Guardar la configuración en un archivo</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Open setup</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save setup</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation>sus fórmulas usan parámetros, que esta página no puede mostrar.</translation>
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
