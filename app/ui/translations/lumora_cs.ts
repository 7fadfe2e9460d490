<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Čekejte prosím</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Čekejte prosím, stahuje se obsah</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Čekejte prosím, optimalizuje se obsah</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Čekejte prosím, probíhá instalace</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Průběh instalace</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importovat nastavení ze stávajícího prohlížeče</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otevřít po přihlášení</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Přidat do Docku</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Nastavit jako výchozí prohlížeč</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Kliknutím na Instalovat přijímáte Podmínky služby %1 a berete na vědomí Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Podmínky služby</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser se nepodařilo nainstalovat</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Stáhnout úplný instalační program</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser je již nainstalován a spuštěn. Chcete %2 Browser ukončit a znovu jej nainstalovat?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Zrušit přeinstalaci</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Ukončit %1 Browser a pokračovat v přeinstalaci</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Instalační program potřebuje vaše oprávnění k instalaci aplikace %1 Browser pro všechny uživatele</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Instalační program se nemohl spojit se serverem pro stahování. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Stažená data se během přenosu poškodila. Zkuste je stáhnout znovu.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Na disku není dostatek volného místa. Uvolněte část místa a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Ověření správcem bylo odmítnuto nebo zrušeno. Zkuste to znovu a zadejte jméno a heslo správce.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Stažený soubor není prohlížeč od jeho vydavatele. Stahujte prohlížeč pouze z jeho oficiálních stránek.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Něco se pokazilo. Zkuste to později znovu; podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Čekání na atribuci</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Rozbalování balíčku</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Extrahování prohlížeče</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nezahájeno</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Připraveno k instalaci</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zbývá %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Zvolte 1-%1 nebo první písmeno tlačítka [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Odpovězte prosím číslem od 1 do %1, nebo pro volbu [%2] odešlete prázdnou odpověď</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>zvolena odpověď [%1] %2: chybí terminál; chcete-li pokračovat bez dotazů, použijte --yes</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- zvoleno</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Důvod: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Příčina: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Úplný instalační program: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Dokončeno: prohlížeč byl nainstalován</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Dokončeno: nainstalovaný prohlížeč byl nahrazen</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Dokončeno: prohlížeč je již nainstalován; nic nebylo nahrazeno</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Dokončeno: %1 Browser %2 je již nainstalován; nic nebylo nahrazeno</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (sestavení %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Stále se čeká na server atribuce (další pokus za 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Odpověď serveru aktualizací není podepsána: balíček je ověřen pouze pomocí MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Protokol je uložen v %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Zastaveno: nic nebylo změněno.</translation>
    </message>
</context>
</TS>
