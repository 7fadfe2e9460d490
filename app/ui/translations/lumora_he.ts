<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>נא להמתין</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>נא להמתין, מתבצעת הורדת תוכן</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>נא להמתין, מתבצע מיטוב תוכן</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>נא להמתין, מתבצעת התקנה</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>התקדמות ההתקנה</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>עוד</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>ייבוא הגדרות מהדפדפן הנוכחי</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>פתיחה בעת הכניסה למערכת</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>הוספה ל-Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>הגדרה כדפדפן ברירת המחדל</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>לחיצה על "התקנה" מהווה הסכמה לתנאי השירות של %1 והכרה במדיניות הפרטיות</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>תנאי השירות</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>מדיניות הפרטיות</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>לא ניתן היה להתקין את %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>הורדת תוכנית ההתקנה המלאה</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser כבר מותקן ופועל. לסגור את %2 Browser כדי להתקין אותו מחדש?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>ביטול ההתקנה מחדש</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>סגירת %1 Browser והמשך ההתקנה מחדש</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>תוכנית ההתקנה זקוקה להרשאתך כדי להתקין את %1 Browser עבור כל המשתמשים</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>תוכנית ההתקנה לא הצליחה להתחבר לשרת ההורדות. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>ההורדה נפגמה במהלך ההעברה. יש לנסות שוב כדי להוריד אותה מחדש.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>אין מספיק שטח פנוי בדיסק. יש לפנות מקום ולנסות שוב.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>ההרשאה של מנהל המערכת נדחתה או בוטלה. יש לנסות שוב ולהזין את השם והסיסמה של מנהל מערכת.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>הקובץ שהורד אינו הדפדפן של היצרן. יש להוריד את הדפדפן מהאתר הרשמי שלו בלבד.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>משהו השתבש. יש לנסות שוב מאוחר יותר; הפרטים מופיעים ביומן.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>המתנה לנתוני שיוך</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>פריסת החבילה</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>חילוץ הדפדפן</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>לא התחיל</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>מוכן להתקנה</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>הסתיים</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>נותרו %1</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>יש לבחור 1-%1 או את האות הראשונה של כפתור [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>יש להשיב במספר בין 1 ל-%1, או להקיש Enter עבור [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>נענה [%1] %2: אין מסוף; כדי להמשיך בלי שאלות יש להשתמש באפשרות --yes</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- נבחר</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>סיבה: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>גורם: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>תוכנית התקנה מלאה: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>הסתיים: הדפדפן הותקן</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>הסתיים: הדפדפן המותקן הוחלף</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>הסתיים: הדפדפן כבר מותקן; דבר לא הוחלף</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>הסתיים: %1 Browser %2 כבר מותקן; דבר לא הוחלף</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (גרסת בנייה %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>עדיין בהמתנה לשרת השיוך (ניסיון נוסף בעוד 30 שניות)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>תשובת העדכון אינה חתומה: החבילה נבדקת באמצעות MD5 בלבד</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>היומן נמצא בנתיב %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>הופסק: לא בוצע שום שינוי.</translation>
    </message>
</context>
</TS>
