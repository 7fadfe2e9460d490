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
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Das Installationsprogramm konnte den Download-Server nicht erreichen. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Der Download wurde unterwegs beschädigt. Versuchen Sie es erneut, damit er neu geladen wird.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Es ist nicht genug freier Speicherplatz vorhanden. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Die Autorisierung durch einen Administrator wurde verweigert oder abgebrochen. Versuchen Sie es erneut und geben Sie Name und Passwort eines Administrators ein.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Was heruntergeladen wurde, ist nicht der Browser des Herstellers. Laden Sie den Browser nur von seiner offiziellen Website.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Etwas ist schiefgegangen. Versuchen Sie es später erneut; das Protokoll enthält die Einzelheiten.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Warten auf Zuordnung</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Paket entpacken</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Browser extrahieren</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Wählen Sie 1-%1 oder den Anfangsbuchstaben einer Schaltfläche [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Bitte antworten Sie mit einer Zahl von 1 bis %1 oder drücken Sie die Eingabetaste für [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>Beantwortet mit [%1] %2: kein Terminal; verwenden Sie --yes, um ohne Rückfrage fortzufahren</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- ausgewählt</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Ursache: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Vollständiges Installationsprogramm: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Fertig: Der Browser wurde installiert</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Fertig: Der installierte Browser wurde ersetzt</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Fertig: Der Browser ist bereits installiert; es wurde nichts ersetzt</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Fertig: %1 Browser %2 ist bereits installiert; es wurde nichts ersetzt</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (Build %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Es wird weiterhin auf den Zuordnungsserver gewartet (neuer Versuch nach 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Die Update-Antwort ist nicht signiert: Das Paket wird nur anhand von MD5 geprüft</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Das Protokoll befindet sich unter %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Abgebrochen: Es wurde nichts geändert.</translation>
    </message>
</context>
</TS>
