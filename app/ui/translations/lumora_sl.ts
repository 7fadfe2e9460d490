<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Počakajte</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Počakajte, vsebina se prenaša</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Počakajte, vsebina se optimizira</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Počakajte, namestitev poteka</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Potek namestitve</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Namesti</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Uvozi nastavitve iz trenutnega brskalnika</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Odpri ob prijavi</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dodaj v Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Nastavi kot privzeti brskalnik</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>S klikom na Namesti se strinjate s pogoji uporabe za %1 in potrjujete, da ste prebrali pravilnik o zasebnosti</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>pogoji uporabe</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>pravilnik o zasebnosti</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>Namestitev programa %1 Browser ni uspela</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Prenesi celoten namestitveni program</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser je že nameščen in se izvaja. Ali želite zapreti %2 Browser in ga znova namestiti?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Prekliči vnovično namestitev</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Zapri %1 Browser in nadaljuj z vnovično namestitvijo</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Namestitveni program potrebuje vaše dovoljenje, da namesti %1 Browser za vse uporabnike</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Namestitveni program ni mogel vzpostaviti povezave s strežnikom za prenos. Preverite internetno povezavo in poskusite znova.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Prenos se je med potjo poškodoval. Poskusite znova, da se prenese na novo.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Na disku ni dovolj prostora. Sprostite nekaj prostora in poskusite znova.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Skrbnik ni odobril dostopa ali pa je bila odobritev preklicana. Poskusite znova in vnesite ime in geslo skrbnika.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Preneseno ni brskalnik ponudnika. Brskalnik prenašajte samo z njegovega uradnega spletnega mesta.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Prišlo je do napake. Poskusite znova pozneje; podrobnosti so v dnevniku.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Prenašanje</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Čakanje na atribucijo</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Razširjanje paketa</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Razpakiranje brskalnika</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Nameščanje</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Ni začeto</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Namestitev pripravljena</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Končano</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>še %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Izberite 1-%1 ali začetno črko gumba [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Odgovorite s številom od 1 do %1 ali pritisnite vnašalko za [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>odgovorjeno [%1] %2: ni terminala; za nadaljevanje brez vprašanj uporabite --yes</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- izbrano</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Razlog: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Vzrok: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Celoten namestitveni program: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Končano: brskalnik je nameščen</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Končano: nameščeni brskalnik je bil zamenjan</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Končano: brskalnik je že nameščen; nič ni bilo zamenjano</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Končano: %1 Browser %2 je že nameščen; nič ni bilo zamenjano</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (graditev %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Čakanje na strežnik za atribucijo se nadaljuje (nov poskus čez 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Odgovor o posodobitvi ni podpisan: paket je preverjen samo z MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Dnevnik je shranjen v %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Ustavljeno: nič ni bilo spremenjeno.</translation>
    </message>
</context>
</TS>
