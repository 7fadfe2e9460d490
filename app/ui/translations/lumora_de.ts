<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Bitte warten, Inhalte werden heruntergeladen</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Bitte warten, Inhalte werden optimiert</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Bitte warten, Installation läuft</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Installationsfortschritt</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Einstellungen aus dem bisherigen Browser übernehmen</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Zum Dock hinzufügen</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Als Standardbrowser festlegen</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Mit einem Klick auf Installieren stimmen Sie den %1 Nutzungsbedingungen zu und bestätigen die Datenschutzerklärung</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser konnte nicht installiert werden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Vollständiges Installationsprogramm laden</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser ist bereits installiert und geöffnet. %2 Browser beenden und neu installieren?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Neuinstallation abbrechen</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>%1 Browser beenden &amp; fortfahren</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Das Installationsprogramm benötigt Ihre Erlaubnis, um %1 Browser für alle Benutzer zu installieren</translation>
    </message>
</context>
</TS>
