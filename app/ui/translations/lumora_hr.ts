<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Pričekajte</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Pričekajte, preuzimanje sadržaja</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Pričekajte, optimiziranje sadržaja</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Pričekajte, instalacija je u tijeku</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Napredak instalacije</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instaliraj</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Uvezi postavke iz trenutačnog preglednika</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otvori pri prijavi</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dodaj u Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Postavi kao zadani preglednik</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Klikom na Instaliraj prihvaćate uvjete korištenja proizvoda %1 i potvrđujete da ste pročitali pravila o privatnosti</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>uvjete korištenja</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>pravila o privatnosti</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>%1 Browser nije moguće instalirati</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Preuzmi potpuni instalacijski program</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser već je instaliran i pokrenut. Želite li zatvoriti %2 Browser i ponovno ga instalirati?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Prekini ponovnu instalaciju</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Zatvori %1 Browser i nastavi ponovnu instalaciju</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Instalacijski program treba vaše dopuštenje da bi instalirao %1 Browser za sve korisnike</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Instalacijski program nije mogao pristupiti poslužitelju za preuzimanje. Provjerite internetsku vezu i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Preuzeta datoteka oštećena je tijekom prijenosa. Pokušajte ponovno kako biste je preuzeli iznova.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Nema dovoljno slobodnog prostora na disku. Oslobodite malo prostora i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Autorizacija administratora odbijena je ili otkazana. Pokušajte ponovno i unesite ime i lozinku administratora.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Preuzeta datoteka nije preglednik izdavača. Preglednik preuzimajte samo s njegove službene web-stranice.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Nešto nije u redu. Pokušajte ponovno kasnije; pojedinosti se nalaze u zapisniku.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Preuzimanje</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Čekanje podataka o izvoru</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Raspakiravanje paketa</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Izdvajanje preglednika</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Instaliranje</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Nije pokrenuto</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Spremno za instalaciju</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Završeno</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>Preostalo: %1</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Odaberite 1-%1 ili prvo slovo gumba [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Odgovorite brojem od 1 do %1 ili pritisnite tipku Enter za [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>odgovoreno [%1] %2: nema terminala; upotrijebite --yes za nastavak bez pitanja</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- odabrano</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Razlog: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Uzrok: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Potpuni instalacijski program: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Završeno: preglednik je instaliran</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Završeno: instalirani preglednik je zamijenjen</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Završeno: preglednik je već instaliran; ništa nije zamijenjeno</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Završeno: %1 Browser %2 već je instaliran; ništa nije zamijenjeno</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (međuverzija %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>I dalje se čeka poslužitelj podataka o izvoru (ponovni pokušaj za 30 s)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Odgovor o ažuriranju nije potpisan: paket se provjerava samo pomoću MD5</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Zapisnik se nalazi u %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Zaustavljeno: ništa nije promijenjeno.</translation>
    </message>
</context>
</TS>
