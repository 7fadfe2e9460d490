<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Espere, descargando el contenido</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Espere, optimizando el contenido</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Espere, instalando</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Progreso de la instalación</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importar la configuración de su navegador actual</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Añadir al Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Establecer como navegador predeterminado</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Al hacer clic en Instalar, acepta los Términos del servicio de %1 y reconoce la Política de privacidad</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>No se ha podido instalar %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Descargar el instalador completo</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser ya está instalado y abierto. ¿Cerrar %2 Browser para reinstalarlo?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Cancelar la reinstalación</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Cerrar %1 Browser y reinstalar</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>El instalador necesita su permiso para instalar %1 Browser para todos los usuarios</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>El instalador no pudo conectar con el servidor de descarga. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>La descarga se dañó por el camino. Vuelva a intentarlo para descargarla de nuevo.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>No hay suficiente espacio libre en el disco. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>La autorización del administrador se rechazó o se canceló. Vuelva a intentarlo e introduzca el nombre y la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Lo descargado no es el navegador del fabricante. Descargue el navegador solo desde su sitio oficial.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Algo salió mal. Vuelva a intentarlo más tarde; el registro contiene los detalles.</translation>
    </message>
</context>
</TS>
