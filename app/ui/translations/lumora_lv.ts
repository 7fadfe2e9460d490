<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Lūdzu, uzgaidiet</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Lūdzu, uzgaidiet, notiek satura lejupielāde</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Lūdzu, uzgaidiet, notiek satura optimizēšana</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Lūdzu, uzgaidiet, notiek instalēšana</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Instalēšanas gaita</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalēt</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Vairāk</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importēt iestatījumus no pašreizējās pārlūkprogrammas</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Atvērt pēc pieteikšanās</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Pievienot Dock joslai</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Iestatīt kā noklusējuma pārlūkprogrammu</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Noklikšķinot uz „Instalēt“, jūs piekrītat %1 lietošanas noteikumiem un apliecināt iepazīšanos ar privātuma politiku</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>lietošanas noteikumiem</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>privātuma politiku</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>%1 Browser neizdevās instalēt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Labi</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Lejupielādēt pilno instalētāju</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>Lietotne %1 Browser jau ir instalēta un darbojas. Vai aizvērt %2 Browser, lai to instalētu atkārtoti?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Pārtraukt atkārtotu instalēšanu</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Aizvērt %1 Browser un turpināt atkārtotu instalēšanu</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Instalētājam ir nepieciešama jūsu atļauja, lai instalētu %1 Browser visiem lietotājiem</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Instalētājs nevarēja sazināties ar lejupielādes serveri. Pārbaudiet interneta savienojumu un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Lejupielādētais fails pārsūtīšanas laikā tika bojāts. Mēģiniet vēlreiz, lai to lejupielādētu no jauna.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Diskā nav pietiekami daudz brīvas vietas. Atbrīvojiet vietu un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Administratora autorizācija tika noraidīta vai atcelta. Mēģiniet vēlreiz un ievadiet administratora vārdu un paroli.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Lejupielādētais fails nav izstrādātāja pārlūkprogramma. Lejupielādējiet pārlūkprogrammu tikai no tās oficiālās vietnes.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Radās kļūda. Mēģiniet vēlreiz vēlāk; sīkāka informācija ir žurnālā.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Lejupielāde</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Gaida atribūciju</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Pakotnes izpakošana</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Pārlūkprogrammas izgūšana</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Instalēšana</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Nav sākts</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Gatavs instalēšanai</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Pabeigts</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>Atlicis %1</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Izvēlieties 1-%1 vai pogas pirmo burtu [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Atbildiet ar skaitli no 1 līdz %1 vai nospiediet Enter, lai izvēlētos [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>atbilde [%1] %2: nav termināļa; izmantojiet --yes, lai turpinātu bez jautājumiem</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- izvēlēts</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Iemesls: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Cēlonis: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Pilnais instalētājs: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Pabeigts: pārlūkprogramma ir instalēta</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Pabeigts: instalētā pārlūkprogramma ir aizstāta</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Pabeigts: pārlūkprogramma jau ir instalēta; nekas netika aizstāts</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Pabeigts: lietotne %1 Browser %2 jau ir instalēta; nekas netika aizstāts</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (būvējums %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Joprojām gaida atribūcijas serveri (atkārtots mēģinājums pēc 30 s)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Atjauninājumu servera atbilde nav parakstīta: pakotne tiek pārbaudīta tikai ar MD5</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Žurnāla fails: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Apturēts: nekas netika mainīts.</translation>
    </message>
</context>
</TS>
