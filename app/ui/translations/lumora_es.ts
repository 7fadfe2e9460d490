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
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Esperando atribución</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Descomprimiendo paquete</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Extrayendo navegador</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Elija 1-%1 o la primera letra de un botón [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Responda con un número del 1 al %1 o pulse Intro para [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>respuesta [%1] %2: no hay terminal; use --yes para continuar sin preguntar</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- elegido</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Instalador completo: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Finalizado: se ha instalado el navegador</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Finalizado: se ha reemplazado el navegador instalado</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Finalizado: el navegador ya está instalado; no se ha reemplazado nada</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Finalizado: %1 Browser %2 ya está instalado; no se ha reemplazado nada</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (compilación %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Aún se espera al servidor de atribución (se vuelve a intentar al cabo de 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>La respuesta de actualización no está firmada: el paquete se comprueba solo mediante MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>El registro está en %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Detenido: no se ha cambiado nada.</translation>
    </message>
</context>
</TS>
