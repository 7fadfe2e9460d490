<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Palaukite</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Palaukite, atsisiunčiamas turinys</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Palaukite, optimizuojamas turinys</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Palaukite, diegiama</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Diegimo eiga</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Įdiegti</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Daugiau</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importuoti nustatymus iš dabartinės naršyklės</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Atidaryti prisijungus</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Pridėti prie Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Nustatyti kaip numatytąją naršyklę</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Spustelėdami „Įdiegti“ sutinkate su „%1“ paslaugų teikimo sąlygomis ir patvirtinate, kad susipažinote su privatumo politika</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>paslaugų teikimo sąlygomis</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>privatumo politika</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>Nepavyko įdiegti „%1 Browser“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Atsisiųsti visą diegimo programą</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>„%1 Browser“ jau įdiegta ir veikia. Uždaryti „%2 Browser“ ir įdiegti iš naujo?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Nutraukti pakartotinį diegimą</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Uždaryti „%1 Browser“ ir tęsti pakartotinį diegimą</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Diegimo programai reikia jūsų leidimo įdiegti „%1 Browser“ visiems naudotojams</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Diegimo programai nepavyko pasiekti atsisiuntimo serverio. Patikrinkite interneto ryšį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Siunčiant failas buvo sugadintas. Bandykite dar kartą, kad jis būtų atsisiųstas iš naujo.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Diske nepakanka laisvos vietos. Atlaisvinkite vietos ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Administratoriaus įgaliojimas buvo atmestas arba atšauktas. Bandykite dar kartą ir įveskite administratoriaus vardą ir slaptažodį.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Atsisiųstas failas nėra leidėjo naršyklė. Naršyklę atsisiųskite tik iš oficialios jos svetainės.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Įvyko klaida. Vėliau bandykite dar kartą; išsami informacija pateikta žurnale.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Atsisiunčiama</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Laukiama šaltinio duomenų</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Išskleidžiamas paketas</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Išskleidžiama naršyklė</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Diegiama</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Nepradėta</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Paruošta diegti</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Baigta</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>Liko %1</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Pasirinkite 1-%1 arba mygtuko pirmąją raidę [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Atsakykite skaičiumi nuo 1 iki %1 arba paspauskite klavišą „Enter“, kad būtų pasirinkta [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>atsakyta [%1] %2: nėra terminalo; naudokite --yes, kad būtų tęsiama neklausiant</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- pasirinkta</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Priežastis: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Pirminė priežastis: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Visa diegimo programa: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Baigta: naršyklė įdiegta</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Baigta: įdiegta naršyklė pakeista</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Baigta: naršyklė jau įdiegta; niekas nepakeista</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Baigta: „%1 Browser“ %2 jau įdiegta; niekas nepakeista</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (darinys %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Vis dar laukiama šaltinio duomenų serverio (bandoma iš naujo po 30 s)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Atnaujinimo atsakymas nepasirašytas: paketas tikrinamas tik pagal MD5</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Žurnalo vieta: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Sustabdyta: niekas nepakeista.</translation>
    </message>
</context>
</TS>
