<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+175"/>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+106"/>
        <source>SVG pictures are not available in this build</source>
        <translation>as imagens SVG não estão disponíveis nesta versão do programa</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+51"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configurações do Bumpwalk (*.bumpwalk)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Abrir um arquivo de configuração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Salvar a configuração em um arquivo</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Open setup</source>
        <translation>Abrir configuração</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save setup</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation>suas fórmulas usam parâmetros, que esta página não pode mostrar.</translation>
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
