<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Proszę czekać, trwa pobieranie zawartości</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Proszę czekać, trwa optymalizacja zawartości</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Proszę czekać, trwa instalacja</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Postęp instalacji</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importuj ustawienia z obecnej przeglądarki</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dodaj do Docka</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Ustaw jako domyślną przeglądarkę</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Klikając „Zainstaluj”, akceptujesz Warunki korzystania z usługi %1 i potwierdzasz zapoznanie się z Polityką prywatności</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Polityką prywatności</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>Nie udało się zainstalować %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Pobierz pełny instalator</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser jest już zainstalowany i uruchomiony. Zamknąć %2 Browser, aby zainstalować go ponownie?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Przerwij ponowną instalację</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Zamknij %1 Browser i kontynuuj ponowną instalację</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Instalator potrzebuje zgody na zainstalowanie %1 Browser dla wszystkich użytkowników</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Instalator nie może połączyć się z serwerem pobierania. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Pobrany plik został uszkodzony podczas przesyłania. Spróbuj ponownie, aby pobrać go od nowa.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Za mało wolnego miejsca na dysku. Zwolnij trochę miejsca i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Autoryzacja administratora została odrzucona lub anulowana. Spróbuj ponownie i podaj nazwę oraz hasło administratora.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Pobrany plik nie jest przeglądarką od jej producenta. Pobieraj przeglądarkę tylko z jej oficjalnej strony.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Coś poszło nie tak. Spróbuj ponownie później; szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Oczekiwanie na atrybucję</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Rozpakowywanie pakietu</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Wyodrębnianie przeglądarki</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Nie rozpoczęto</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Gotowe do instalacji</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>Pozostało %1</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Wybierz 1-%1 lub pierwszą literę przycisku [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Odpowiedz liczbą od 1 do %1 lub naciśnij Enter, aby wybrać [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>odpowiedź [%1] %2: brak terminala; użyj --yes, aby kontynuować bez pytania</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- wybrano</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Powód: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Przyczyna: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Pełny instalator: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Zakończono: przeglądarka została zainstalowana</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Zakończono: zainstalowana przeglądarka została zastąpiona</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Zakończono: przeglądarka jest już zainstalowana; niczego nie zastąpiono</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Zakończono: %1 Browser %2 jest już zainstalowany; niczego nie zastąpiono</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (kompilacja %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Wciąż trwa oczekiwanie na serwer atrybucji (ponowna próba za 30 s)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Odpowiedź serwera aktualizacji nie jest podpisana: pakiet jest sprawdzany tylko za pomocą MD5</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Plik dziennika: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Zatrzymano: niczego nie zmieniono.</translation>
    </message>
</context>
</TS>
