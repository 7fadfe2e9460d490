<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>يُرجى الانتظار، جارٍ تنزيل المحتوى</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>يُرجى الانتظار، جارٍ تحسين المحتوى</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>يُرجى الانتظار، جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>تقدّم التثبيت</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>استيراد الإعدادات من متصفحك الحالي</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>الفتح عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>إضافة إلى شريط التطبيقات</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>التعيين كمتصفح افتراضي</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>بالنقر على «تثبيت»، فإنك توافق على شروط الخدمة الخاصة بـ%1 وتُقرّ بأنك اطّلعت على سياسة الخصوصية</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>تعذّر تثبيت %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>تنزيل المثبّت الكامل</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>إن %1 Browser مثبّت بالفعل وقيد التشغيل. هل تريد إنهاء %2 Browser لإعادة تثبيته؟</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>إلغاء إعادة التثبيت</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>إنهاء %1 Browser ومتابعة إعادة التثبيت</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>يحتاج المثبّت إلى إذنك لتثبيت %1 Browser لجميع المستخدمين</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>تعذّر على المثبّت الوصول إلى خادم التنزيل. تحقّق من الاتصال بالإنترنت ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>تلف الملف الذي تم تنزيله أثناء نقله. أعد المحاولة لتنزيله من جديد.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>لا توجد مساحة فارغة كافية على القرص. أفرغ بعض المساحة ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>رُفض تفويض المسؤول أو أُلغي. أعد المحاولة وأدخل اسم مسؤول وكلمة المرور الخاصة به.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>ما تم تنزيله ليس المتصفح الصادر عن الناشر. نزّل المتصفح من موقعه الرسمي فقط.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>حدث خطأ ما. أعد المحاولة لاحقًا؛ التفاصيل موجودة في السجل.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>بانتظار بيانات المصدر</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>جارٍ فك ضغط الحزمة</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>جارٍ استخراج المتصفح</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>لم يبدأ</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>جاهز للتثبيت</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>المتبقي %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>اختر 1-%1 أو الحرف الأول من اسم الزر [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>يُرجى الإجابة برقم من 1 إلى %1، أو اضغط مفتاح الإدخال لاختيار [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>تمت الإجابة [%1] %2: لا توجد طرفية؛ استخدم --yes للمتابعة دون أسئلة</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- المختار</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>السبب: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>السبب الأساسي: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>المثبّت الكامل: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>اكتمل: تم تثبيت المتصفح</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>اكتمل: تم استبدال المتصفح المثبّت</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>اكتمل: المتصفح مثبّت بالفعل؛ لم يُستبدل أي شيء</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>اكتمل: %1 Browser %2 مثبّت بالفعل؛ لم يُستبدل أي شيء</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (البنية %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>لا يزال الانتظار مستمرًا لخادم بيانات المصدر (تُعاد المحاولة بعد 30 ثانية)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>استجابة التحديث غير موقّعة: يُتحقَّق من الحزمة باستخدام MD5 فقط</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>السجل موجود في %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>تم الإيقاف: لم يتغير أي شيء.</translation>
    </message>
</context>
</TS>
