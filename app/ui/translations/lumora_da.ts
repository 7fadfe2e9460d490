<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Vent venligst, henter indhold</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Vent venligst, optimerer indhold</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Vent venligst, installerer</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Installationsforløb</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importér indstillinger fra din nuværende webbrowser</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Åbn, når du logger ind</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Føj til Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Angiv som standardbrowser</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Ved at klikke på Installer accepterer du servicevilkårene for %1 og tager privatlivspolitikken til efterretning</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>servicevilkårene</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>privatlivspolitikken</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser kunne ikke installeres</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Hent det fulde installationsprogram</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser er allerede installeret og kører. Vil du afslutte %2 Browser og installere den igen?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Annuller geninstallation</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Afslut %1 Browser, og fortsæt geninstallationen</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Installationsprogrammet skal have din tilladelse til at installere %1 Browser for alle brugere</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Installationsprogrammet kunne ikke få forbindelse til downloadserveren. Kontrollér internetforbindelsen, og prøv igen.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Filen blev beskadiget under overførslen. Prøv igen for at hente den på ny.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Der er ikke nok ledig diskplads. Frigør noget plads, og prøv igen.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Administratorens godkendelse blev afvist eller annulleret. Prøv igen, og angiv navn og adgangskode for en administrator.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Det, der blev hentet, er ikke browseren fra udgiveren. Hent kun browseren fra dens officielle websted.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Noget gik galt. Prøv igen senere; loggen indeholder detaljerne.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Henter</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Venter på tilskrivning</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Udpakker pakken</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Udtrækker browseren</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installerer</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Ikke startet</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Klar til installation</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 tilbage</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Vælg 1-%1 eller det første bogstav i en knap [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Svar med et tal fra 1 til %1, eller tryk på Retur for at vælge [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>valgte [%1] %2: ingen konsol; brug --yes for at fortsætte uden spørgsmål</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- valgt</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Årsag: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Fuldt installationsprogram: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Færdig: browseren blev installeret</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Færdig: browseren, der var installeret, blev erstattet</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Færdig: browseren er allerede installeret; intet blev erstattet</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Færdig: %1 Browser %2 er allerede installeret; intet blev erstattet</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (byggenummer %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Venter stadig på tilskrivningsserveren (der prøves igen efter 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Opdateringssvaret er ikke signeret: pakken kontrolleres kun med MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Loggen ligger i %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Stoppet: intet blev ændret.</translation>
    </message>
</context>
</TS>
