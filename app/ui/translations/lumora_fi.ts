<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Odota, sisältöä ladataan</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Odota, sisältöä optimoidaan</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Odota, asennus on käynnissä</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Asennuksen edistyminen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Asenna</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Lisävalinnat</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Tuo asetukset nykyisestä selaimesta</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Avaa kirjauduttaessa</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Lisää Dockiin</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Aseta oletusselaimeksi</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Napsauttamalla Asenna-painiketta hyväksyt tuotteen %1 käyttöehdot ja vahvistat lukeneesi tietosuojakäytännön</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>käyttöehdot</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>tietosuojakäytännön</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>Sovellusta %1 Browser ei voitu asentaa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Lataa täysi asennusohjelma</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser on jo asennettu ja käynnissä. Haluatko sulkea sovelluksen %2 Browser ja asentaa sen uudelleen?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Keskeytä uudelleenasennus</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Sulje %1 Browser ja jatka uudelleenasennusta</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Asennusohjelma tarvitsee lupasi asentaakseen sovelluksen %1 Browser kaikille käyttäjille</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Asennusohjelma ei saanut yhteyttä latauspalvelimeen. Tarkista internetyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Lataus vioittui siirron aikana. Yritä uudelleen, niin tiedosto ladataan alusta.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Levytilaa ei ole riittävästi. Vapauta tilaa ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Järjestelmänvalvojan valtuutus hylättiin tai peruutettiin. Yritä uudelleen ja anna järjestelmänvalvojan käyttäjänimi ja salasana.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Ladattu tiedosto ei ole julkaisijan selain. Lataa selain vain sen viralliselta sivustolta.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Jokin meni vikaan. Yritä myöhemmin uudelleen; lokissa on lisätietoja.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Odotetaan lähdetietoja</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Puretaan pakettia</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Puretaan selainta</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Asennetaan</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Ei aloitettu</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Valmis asennettavaksi</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>%1 jäljellä</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Valitse 1-%1 tai painikkeen ensimmäinen kirjain [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Vastaa numerolla väliltä 1–%1 tai valitse [%2] painamalla Enteriä</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>vastaus [%1] %2: ei päätettä; valitsimella --yes voit jatkaa ilman kysymyksiä</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- valittu</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Syy: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Taustasyy: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Täysi asennusohjelma: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Valmis: selain asennettiin</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Valmis: asennettu selain korvattiin</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Valmis: selain on jo asennettu; mitään ei korvattu</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Valmis: %1 Browser %2 on jo asennettu; mitään ei korvattu</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (koontiversio %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Odotetaan yhä lähdetietopalvelinta (uusi yritys 30 sekunnin kuluttua)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Päivitysvastausta ei ole allekirjoitettu: paketti tarkistetaan pelkän MD5-tarkisteen avulla</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Loki on tiedostossa %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Keskeytetty: mitään ei muutettu.</translation>
    </message>
</context>
</TS>
