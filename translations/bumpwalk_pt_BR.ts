<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+39"/>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>RoadWheelExample</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+40"/>
        <source>Polygon of n sides on catenaries</source>
        <translation>Polígono de n lados sobre catenárias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Estrada cosseno rebaixada de d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse about a focus, eccentricity k</source>
        <translation>Elipse em torno de um foco, excentricidade k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+195"/>
        <source>Parameters of the formulas</source>
        <translation>Parâmetros das fórmulas</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>o disco está cheio ou não aceita gravação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>o arquivo existente não pode ser substituído</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>não há permissão para gravar ali</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
</context>
</TS>
