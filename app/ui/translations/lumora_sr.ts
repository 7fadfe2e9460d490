<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Сачекајте</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Сачекајте, преузимање садржаја</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Сачекајте, оптимизација садржаја</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Сачекајте, инсталирање је у току</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Напредак инсталације</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Инсталирај</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Још</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Увези подешавања из тренутног прегледача</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Отвори при пријављивању</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Додај на Док</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Постави као подразумевани прегледач</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Кликом на „Инсталирај“ прихватате Услове коришћења за %1 и потврђујете да сте прочитали Политику приватности</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Услове коришћења</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Политику приватности</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>Није могуће инсталирати %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Преузми комплетан инсталациони програм</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser је већ инсталиран и покренут. Желите ли да затворите %2 Browser и поново га инсталирате?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Откажи поновну инсталацију</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Затвори %1 Browser и настави поновну инсталацију</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Инсталационом програму је потребна ваша дозвола да инсталира %1 Browser за све кориснике</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Инсталациони програм није могао да се повеже са сервером за преузимање. Проверите интернет везу и покушајте поново.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Преузета датотека је оштећена током преноса. Покушајте поново да бисте је преузели изнова.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Нема довољно слободног простора на диску. Ослободите мало простора и покушајте поново.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Администраторско овлашћење је одбијено или отказано. Покушајте поново и унесите име и лозинку администратора.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Преузети садржај није прегледач овог произвођача. Преузимајте прегледач само са његовог званичног сајта.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Дошло је до грешке. Покушајте поново касније; детаљи су у дневнику.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Преузимање</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Чекање на атрибуцију</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Распакивање пакета</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Издвајање прегледача</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Инсталирање</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Није започето</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Спремно за инсталацију</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завршено</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>још %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Изаберите 1-%1 или почетно слово дугмета [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Одговорите бројем од 1 до %1 или притисните тастер Ентер за [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>одговорено [%1] %2: нема терминала; користите --yes да бисте наставили без питања</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- изабрано</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Разлог: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Узрок: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Комплетан инсталациони програм: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Завршено: прегледач је инсталиран</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Завршено: инсталирани прегледач је замењен</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Завршено: прегледач је већ инсталиран; ништа није замењено</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Завршено: %1 Browser %2 је већ инсталиран; ништа није замењено</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (изградња %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>И даље се чека на сервер за атрибуцију (нови покушај за 30 с)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Одговор о ажурирању није потписан: пакет се проверава само помоћу MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Дневник се налази у %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Заустављено: ништа није промењено.</translation>
    </message>
</context>
</TS>
