<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Čakajte, prosím</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Čakajte, prosím, sťahuje sa obsah</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Čakajte, prosím, optimalizuje sa obsah</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Čakajte, prosím, prebieha inštalácia</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Priebeh inštalácie</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Inštalovať</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Viac</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importovať nastavenia z aktuálneho prehliadača</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otvoriť pri prihlásení</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Pridať do Docku</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Nastaviť ako predvolený prehliadač</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Kliknutím na tlačidlo Inštalovať prijímate Podmienky používania %1 a beriete na vedomie Zásady ochrany osobných údajov</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Podmienky používania</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Zásady ochrany osobných údajov</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>%1 Browser sa nepodarilo nainštalovať</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Stiahnuť úplný inštalátor</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser je už nainštalovaný a spustený. Ukončiť %2 Browser a nainštalovať ho znova?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Zrušiť preinštalovanie</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Ukončiť %1 Browser a pokračovať v preinštalovaní</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Inštalátor potrebuje vaše povolenie na inštaláciu %1 Browser pre všetkých používateľov</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Inštalátor sa nemohol spojiť so serverom na sťahovanie. Skontrolujte pripojenie na internet a skúste to znova.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Stiahnutý súbor sa počas prenosu poškodil. Skúste to znova a stiahnite ho nanovo.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Na disku nie je dostatok voľného miesta. Uvoľnite miesto a skúste to znova.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Autorizácia správcu bola zamietnutá alebo zrušená. Skúste to znova a zadajte meno a heslo správcu.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Stiahnutý súbor nie je prehliadač od jeho výrobcu. Prehliadač sťahujte len z jeho oficiálnej stránky.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Niečo sa pokazilo. Skúste to znova neskôr; podrobnosti nájdete v protokole.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Čakanie na atribúciu</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Rozbaľovanie balíka</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Extrahovanie prehliadača</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Inštalácia</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Nezačaté</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Pripravené na inštaláciu</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Dokončené</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>Zostáva %1</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Vyberte 1-%1 alebo prvé písmeno tlačidla [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Odpovedzte číslom od 1 do %1 alebo stlačte Enter a zvoľte [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>odpoveď [%1] %2: žiadny terminál; ak chcete pokračovať bez otázok, použite --yes</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- vybraté</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Dôvod: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Príčina: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Úplný inštalátor: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Dokončené: prehliadač bol nainštalovaný</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Dokončené: nainštalovaný prehliadač bol nahradený</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Dokončené: prehliadač je už nainštalovaný; nič nebolo nahradené</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Dokončené: %1 Browser %2 je už nainštalovaný; nič nebolo nahradené</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (zostava %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Stále sa čaká na odpoveď servera atribúcie (ďalší pokus o 30 s)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Odpoveď servera aktualizácií nie je podpísaná: balík sa kontroluje iba pomocou MD5</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Súbor protokolu: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Zastavené: nič sa nezmenilo.</translation>
    </message>
</context>
</TS>
