<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Pakihintay</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Pakihintay, dina-download ang nilalaman</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Pakihintay, ino-optimize ang nilalaman</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Pakihintay, ini-install</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Progreso ng pag-install</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>I-install</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Higit pa</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>I-import ang mga setting mula sa kasalukuyan mong browser</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Buksan sa pag-log in</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Idagdag sa Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Gawing default na browser</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Sa pag-click sa I-install, sumasang-ayon ka sa Mga Tuntunin ng Serbisyo ng %1 at kinikilala mo ang Patakaran sa Privacy</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Mga Tuntunin ng Serbisyo</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Patakaran sa Privacy</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>Hindi ma-install ang %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>I-download ang buong installer</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>Naka-install na at tumatakbo ang %1 Browser. Isara ang %2 Browser para i-install itong muli?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Kanselahin ang Muling Pag-install</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Isara ang %1 Browser at Ituloy ang Muling Pag-install</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Kailangan ng installer ang iyong pahintulot para i-install ang %1 Browser para sa lahat ng gumagamit</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Hindi maabot ng installer ang server ng pag-download. Suriin ang koneksyon sa internet at subukang muli.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Nasira ang na-download habang inililipat. Subukang muli para ma-download ito ulit.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Kulang ang libreng espasyo sa disk. Magbakante ng kaunting espasyo at subukang muli.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Tinanggihan o kinansela ang awtorisasyon ng administrator. Subukang muli at ilagay ang pangalan at password ng isang administrator.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Ang na-download ay hindi ang browser ng tagagawa. I-download lang ang browser mula sa opisyal na site nito.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>May nangyaring mali. Subukang muli mamaya; nasa talaan ang mga detalye.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Nagda-download</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Naghihintay ng atribusyon</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Binubuksan ang pakete</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Ine-extract ang browser</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Nag-i-install</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Hindi pa nagsisimula</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Handa nang i-install</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Tapos na</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>%1 ang natitira</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Pumili ng 1-%1 o ng unang titik ng isang pindutan [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Sumagot ng numero mula 1 hanggang %1, o pindutin ang Enter para sa [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>sinagot ng [%1] %2: walang terminal; gamitin ang --yes para magpatuloy nang hindi nagtatanong</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- napili</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Dahilan: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Sanhi: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Buong installer: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Tapos na: na-install na ang browser</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Tapos na: napalitan ang naka-install na browser</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Tapos na: naka-install na ang browser; walang pinalitan</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Tapos na: naka-install na ang %1 Browser %2; walang pinalitan</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (build blg. %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Naghihintay pa rin sa server ng atribusyon (susubukan ulit pagkalipas ng 30 segundo)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Hindi nilagdaan ang sagot ng update: MD5 lang ang ginagamit sa pagsuri ng pakete</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Nasa %1 ang talaan</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Itinigil: walang binago.</translation>
    </message>
</context>
</TS>
