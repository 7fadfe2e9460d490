<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Please wait, downloading content</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Please wait, optimizing content</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Please wait, installing</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Installation progress</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Import settings from your current browser</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Open at login</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Add to Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Set as default browser</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>By clicking Install you agree to the %1 Terms of Service and acknowledge the Privacy Policy</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser could not be installed</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Download the full installer</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser is already installed and running. Quit %2 Browser to reinstall it?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Abort Reinstall</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Quit %1 Browser &amp; Continue Reinstall</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>The installer needs your permission to install %1 Browser for all users</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>The installer could not reach the download server. Check the internet connection and try again.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>The download was damaged on its way. Try again to download it anew.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>There is not enough free disk space. Free some space and try again.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>What was downloaded is not the vendor's browser. Download the browser only from its official site.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Something went wrong. Try again later; the log has the details.</translation>
    </message>
</context>
</TS>
