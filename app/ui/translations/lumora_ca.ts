<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Espereu</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Espereu, s'està baixant el contingut</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Espereu, s'està optimitzant el contingut</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Espereu, s'està instal·lant</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Progrés de la instal·lació</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instal·la</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Més</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importa la configuració del navegador actual</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Obre en iniciar la sessió</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Afegeix al Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Estableix com a navegador per defecte</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>En fer clic a Instal·la, accepteu les Condicions del servei de %1 i reconeixeu la Política de privadesa</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Condicions del servei</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Política de privadesa</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>No s'ha pogut instal·lar %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>D'acord</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Baixa l'instal·lador complet</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser ja està instal·lat i en execució. Voleu sortir de %2 Browser per tornar-lo a instal·lar?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Cancel·la la reinstal·lació</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Surt de %1 Browser i continua la reinstal·lació</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>L'instal·lador necessita el vostre permís per instal·lar %1 Browser per a tots els usuaris</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>L'instal·lador no ha pogut connectar amb el servidor de baixades. Comproveu la connexió a Internet i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>La baixada s'ha malmès durant la transferència. Torneu-ho a provar per baixar-la de nou.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>No hi ha prou espai lliure al disc. Allibereu una mica d'espai i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>L'autorització de l'administrador s'ha denegat o cancel·lat. Torneu-ho a provar i introduïu el nom i la contrasenya d'un administrador.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>El que s'ha baixat no és el navegador de l'editor. Baixeu el navegador només del seu lloc web oficial.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Alguna cosa ha anat malament. Torneu-ho a provar més tard; el registre conté els detalls.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>S'està baixant</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>S'espera l'atribució</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>S'està descomprimint el paquet</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>S'està extraient el navegador</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>S'està instal·lant</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>No iniciat</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>A punt per instal·lar</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Acabat</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>queden %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Trieu 1-%1 o la primera lletra d'un botó [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Responeu amb un número entre 1 i %1, o premeu Retorn per a [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>s'ha respost [%1] %2: no hi ha cap terminal; useu --yes per continuar sense preguntes</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- triat</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motiu: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Instal·lador complet: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Acabat: s'ha instal·lat el navegador</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Acabat: s'ha substituït el navegador instal·lat</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Acabat: el navegador ja està instal·lat; no s'ha substituït res</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Acabat: %1 Browser %2 ja està instal·lat; no s'ha substituït res</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (compilació %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Encara s'espera el servidor d'atribució (es tornarà a provar d'aquí a 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>La resposta d'actualització no està signada: el paquet només es comprova amb MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>El registre és a %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>S'ha aturat: no s'ha canviat res.</translation>
    </message>
</context>
</TS>
