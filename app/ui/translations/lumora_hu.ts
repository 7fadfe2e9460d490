<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Kérjük, várjon</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Kérjük, várjon, a tartalom letöltése folyamatban</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Kérjük, várjon, a tartalom optimalizálása folyamatban</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Kérjük, várjon, a telepítés folyamatban</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>A telepítés előrehaladása</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Telepítés</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Beállítások importálása a jelenlegi böngészőből</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Megnyitás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Hozzáadás a Dockhoz</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Beállítás alapértelmezett böngészőként</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>A Telepítés gombra kattintva Ön elfogadja a %1 felhasználási feltételeit, és tudomásul veszi az adatvédelmi irányelveket</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>felhasználási feltételeit</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>adatvédelmi irányelveket</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>A %1 Browser telepítése nem sikerült</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>A teljes telepítő letöltése</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>A %1 Browser már telepítve van, és fut. Bezárja a %2 Browser alkalmazást az újratelepítéshez?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Újratelepítés megszakítása</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>A %1 Browser bezárása és az újratelepítés folytatása</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>A telepítőnek az Ön engedélyére van szüksége ahhoz, hogy a %1 Browser alkalmazást minden felhasználó számára telepítse</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>A telepítő nem tudta elérni a letöltési kiszolgálót. Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>A letöltött fájl útközben megsérült. Próbálja újra, hogy a fájl ismét letöltődjön.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Nincs elég szabad lemezterület. Szabadítson fel helyet, és próbálja újra.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>A rendszergazdai engedélyezést elutasították vagy megszakították. Próbálja újra, és adja meg egy rendszergazda nevét és jelszavát.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>A letöltött fájl nem a gyártó böngészője. A böngészőt csak a hivatalos webhelyéről töltse le.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Hiba történt. Próbálja újra később; a részletek a naplóban találhatók.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Várakozás a forrásadatokra</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Csomag kibontása</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Böngésző kicsomagolása</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Telepítés</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Nincs elindítva</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Telepítésre kész</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Kész</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>%1 van hátra</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Válasszon 1 és %1 között, vagy adja meg egy gomb kezdőbetűjét [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Válaszoljon egy 1 és %1 közötti számmal, vagy nyomja meg az Enter billentyűt az alapértelmezett [%2] választásához</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>válasz [%1] %2: nincs terminál; a --yes kapcsolóval kérdés nélkül folytathatja</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- kiválasztva</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Indok: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Kiváltó ok: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Teljes telepítő: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Kész: a böngésző telepítve</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Kész: a telepített böngésző lecserélve</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Kész: a böngésző már telepítve van; nem történt csere</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Kész: a %1 Browser %2 már telepítve van; nem történt csere</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (összeállítás: %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Várakozás a forrásadat-kiszolgálóra (30 másodperc múlva újra próbálkozik)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>A frissítési válasz nincs aláírva: a csomag ellenőrzése csak MD5 alapján történik</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>A napló helye: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Leállítva: semmi sem változott.</translation>
    </message>
</context>
</TS>
