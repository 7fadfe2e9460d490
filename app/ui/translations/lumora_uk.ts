<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Зачекайте</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Зачекайте, завантаження вмісту</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Зачекайте, оптимізація вмісту</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Зачекайте, триває встановлення</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Хід встановлення</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Імпортувати налаштування з вашого поточного браузера</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Відкривати під час входу</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Додати на док-панель</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Зробити браузером за замовчуванням</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Натискаючи «Встановити», ви приймаєте Умови використання %1 і підтверджуєте, що вам відома Політика конфіденційності</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>Не вдалося встановити %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Завантажити повний інсталятор</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser уже встановлено й запущено. Закрити %2 Browser, щоб перевстановити його?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Скасувати перевстановлення</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Закрити %1 Browser і продовжити перевстановлення</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Інсталятору потрібен ваш дозвіл, щоб установити %1 Browser для всіх користувачів</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Інсталятор не зміг з’єднатися із сервером завантаження. Перевірте підключення до інтернету й повторіть спробу.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Завантажені дані пошкоджено під час передавання. Повторіть спробу, щоб завантажити їх заново.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Недостатньо вільного місця на диску. Звільніть трохи місця й повторіть спробу.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Авторизацію адміністратора відхилено або скасовано. Повторіть спробу та введіть ім’я і пароль адміністратора.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Завантажений файл не є браузером від постачальника. Завантажуйте браузер лише з його офіційного сайту.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Щось пішло не так. Повторіть спробу пізніше; подробиці наведено в журналі.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Очікування атрибуції</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Розпакування пакета</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Видобування браузера</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Встановлення</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Не розпочато</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Готово до встановлення</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Виберіть 1-%1 або першу літеру кнопки [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Дайте відповідь числом від 1 до %1 або натисніть клавішу введення для [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>відповідь [%1] %2: немає термінала; щоб продовжувати без запитань, використовуйте --yes</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- вибрано</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Першопричина: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Повний інсталятор: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Завершено: браузер встановлено</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Завершено: встановлений браузер замінено</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Завершено: браузер уже встановлено; нічого не замінено</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Завершено: %1 Browser %2 уже встановлено; нічого не замінено</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (збірка %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Досі очікується відповідь сервера атрибуції (повторна спроба через 30 с)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Відповідь про оновлення не підписано: пакет перевіряється лише за MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Журнал збережено в %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Зупинено: нічого не змінено.</translation>
    </message>
</context>
</TS>
