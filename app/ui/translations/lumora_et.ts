<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Palun oodake</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Palun oodake, sisu laaditakse alla</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Palun oodake, sisu optimeeritakse</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Palun oodake, toimub installimine</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Installimise edenemine</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Rohkem</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Impordi sätted praegusest brauserist</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ava sisselogimisel</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Lisa Docki</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Määra vaikebrauseriks</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Klõpsates nupul Installi, nõustute %1 teenusetingimustega ja võtate teadmiseks privaatsuspoliitika</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>teenusetingimustega</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>privaatsuspoliitika</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>Rakenduse %1 Browser installimine nurjus</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Laadi alla täielik installiprogramm</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser on juba installitud ja töötab. Kas sulgeda %2 Browser ja installida see uuesti?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Katkesta uuesti installimine</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Sulge %1 Browser ja jätka uuesti installimist</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Installiprogramm vajab teie luba, et installida %1 Browser kõigile kasutajatele</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Installiprogramm ei saanud allalaadimisserveriga ühendust. Kontrollige internetiühendust ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Allalaaditud fail sai edastamisel kahjustada. Proovige see uuesti alla laadida.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Kettal pole piisavalt vaba ruumi. Vabastage ruumi ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Administraatori volitusest keelduti või see tühistati. Proovige uuesti ja sisestage administraatori nimi ja parool.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Allalaaditu ei ole väljaandja brauser. Laadige brauser alla ainult selle ametlikult saidilt.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Midagi läks valesti. Proovige hiljem uuesti; üksikasjad leiate logist.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Allalaadimine</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Päritoluteabe ootamine</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Paketi lahtipakkimine</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Brauseri ekstraktimine</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installimine</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Pole alustatud</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Valmis installimiseks</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Lõpetatud</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 jäänud</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Valige 1-%1 või nupu esitäht [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Palun vastake arvuga vahemikus 1 kuni %1 või vajutage sisestusklahvi, et valida [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>vastus [%1] %2: terminali pole; et jätkata küsimata, kasutage võtit --yes</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- valitud</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Põhjus: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Algpõhjus: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Täielik installiprogramm: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Lõpetatud: brauser installiti</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Lõpetatud: installitud brauser asendati</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Lõpetatud: brauser on juba installitud; midagi ei asendatud</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Lõpetatud: %1 Browser %2 on juba installitud; midagi ei asendatud</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (järk %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Oodatakse endiselt päritoluteabe serverit (uus katse 30 s pärast)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Värskendusserveri vastus pole allkirjastatud: paketti kontrollitakse ainult MD5 abil</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Logi asub siin: %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Peatatud: midagi ei muudetud.</translation>
    </message>
</context>
</TS>
