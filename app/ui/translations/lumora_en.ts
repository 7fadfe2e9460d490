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
</context>
</TS>
