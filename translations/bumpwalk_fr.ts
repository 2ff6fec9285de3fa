<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+175"/>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+106"/>
        <source>SVG pictures are not available in this build</source>
        <translation>les images SVG ne sont pas disponibles dans cette version du programme</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+51"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configurations Bumpwalk (*.bumpwalk)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Sauver…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <location line="+324"/>
        <source>Open setup</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save setup</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation>ses formules utilisent des paramètres, que cette page ne peut pas afficher.</translation>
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
        <translation>le disque est plein ou n&apos;accepte pas l&apos;écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>le fichier existant ne peut pas être remplacé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>l&apos;écriture n&apos;y est pas autorisée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
