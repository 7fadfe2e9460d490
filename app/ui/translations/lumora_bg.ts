<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Моля, изчакайте</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Моля, изчакайте – изтегля се съдържание</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Моля, изчакайте – съдържанието се оптимизира</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Моля, изчакайте – извършва се инсталиране</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Напредък на инсталирането</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Още</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Импортиране на настройките от текущия ви браузър</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Отваряне при влизане</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Добавяне в дока</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Задаване като браузър по подразбиране</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Като щракнете върху „Инсталиране“, приемате Условията за ползване на %1 и потвърждавате, че сте се запознали с Политиката за поверителност</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Условията за ползване</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Политиката за поверителност</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser не можа да бъде инсталиран</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Изтегляне на пълния инсталатор</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser вече е инсталиран и работи. Да се затвори ли %2 Browser, за да бъде инсталиран отново?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Отказ от преинсталирането</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Затваряне на %1 Browser и продължаване на преинсталирането</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Инсталаторът се нуждае от разрешението ви, за да инсталира %1 Browser за всички потребители</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Инсталаторът не успя да се свърже със сървъра за изтегляне. Проверете връзката с интернет и опитайте отново.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Изтегленият файл беше повреден при преноса. Опитайте отново, за да го изтеглите наново.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Няма достатъчно свободно място на диска. Освободете място и опитайте отново.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Разрешението от администратор беше отказано или отменено. Опитайте отново и въведете името и паролата на администратор.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Изтегленото не е браузърът на издателя. Изтегляйте браузъра само от официалния му сайт.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Нещо се обърка. Опитайте отново по-късно; подробностите са в регистрационния файл.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Изтегляне</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Изчакване на атрибуция</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Разархивиране на пакета</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Извличане на браузъра</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Не е започнато</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Готово за инсталиране</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завършено</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>остава %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Изберете 1-%1 или първата буква на бутон [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Отговорете с число от 1 до %1 или натиснете клавиша за въвеждане, за да изберете [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>отговорено [%1] %2: няма терминал; използвайте --yes, за да продължите без въпроси</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- избрано</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Първопричина: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Пълен инсталатор: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Завършено: браузърът беше инсталиран</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Завършено: инсталираният браузър беше заменен</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Завършено: браузърът вече е инсталиран; нищо не беше заменено</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Завършено: %1 Browser %2 вече е инсталиран; нищо не беше заменено</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (компилация %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Все още се изчаква сървърът за атрибуция (нов опит след 30 с)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Отговорът от сървъра за актуализации не е подписан: пакетът се проверява само чрез MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Регистрационният файл е в %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Спряно: нищо не е променено.</translation>
    </message>
</context>
</TS>
