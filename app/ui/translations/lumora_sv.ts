<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Vänta, hämtar innehåll</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Vänta, optimerar innehåll</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Vänta, installerar</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Installationsförlopp</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importera inställningar från din nuvarande webbläsare</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Öppna vid inloggning</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Lägg till i Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Använd som standardwebbläsare</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Genom att klicka på Installera godkänner du användarvillkoren för %1 och bekräftar att du har tagit del av integritetspolicyn</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>användarvillkoren</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>integritetspolicyn</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser kunde inte installeras</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Hämta det fullständiga installationsprogrammet</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser är redan installerat och körs. Vill du avsluta %2 Browser och installera om det?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Avbryt ominstallationen</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Avsluta %1 Browser och fortsätt ominstallationen</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Installationsprogrammet behöver din tillåtelse för att installera %1 Browser för alla användare</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Installationsprogrammet kunde inte nå hämtningsservern. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Hämtningen skadades på vägen. Försök igen för att hämta den på nytt.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Det finns inte tillräckligt med ledigt diskutrymme. Frigör utrymme och försök igen.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Administratörens auktorisering nekades eller avbröts. Försök igen och ange namn och lösenord för en administratör.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Det som hämtades är inte leverantörens webbläsare. Hämta webbläsaren endast från dess officiella webbplats.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Något gick fel. Försök igen senare; loggen innehåller mer information.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Väntar på attribuering</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Packar upp paket</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Extraherar webbläsare</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installerar</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Inte startad</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Klar att installera</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kvar</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Välj 1-%1 eller första bokstaven i en knapp [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Svara med ett tal från 1 till %1 eller tryck på Retur för [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>svarade [%1] %2: ingen terminal; använd --yes för att fortsätta utan att fråga</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- vald</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Anledning: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Orsak: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Fullständigt installationsprogram: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Klart: webbläsaren har installerats</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Klart: den installerade webbläsaren har ersatts</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Klart: webbläsaren är redan installerad; inget har ersatts</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Klart: %1 Browser %2 är redan installerat; inget har ersatts</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (bygge %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Väntar fortfarande på attribueringsservern (nytt försök efter 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Uppdateringssvaret är inte signerat: paketet kontrolleras endast med MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Loggen finns i %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Avbrutet: inget har ändrats.</translation>
    </message>
</context>
</TS>
