<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>لطفاً صبر کنید</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>لطفاً صبر کنید، در حال بارگیری محتوا</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>لطفاً صبر کنید، در حال بهینه‌سازی محتوا</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>لطفاً صبر کنید، در حال نصب</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>پیشرفت نصب</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>نصب</translation>
    </message>
    <message>
        <source>More</source>
        <translation>بیشتر</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>وارد کردن تنظیمات از مرورگر فعلی شما</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>باز شدن هنگام ورود به سیستم</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>افزودن به داک</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>تنظیم به‌عنوان مرورگر پیش‌فرض</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>با کلیک روی «نصب»، شرایط خدمات %1 را می‌پذیرید و تأیید می‌کنید که از سیاست حفظ حریم خصوصی آگاه هستید</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>شرایط خدمات</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>نصب %1 Browser ممکن نشد</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>بارگیری نصب‌کنندهٔ کامل</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>برنامهٔ %1 Browser از قبل نصب شده و در حال اجراست. آیا می‌خواهید برای نصب مجدد از %2 Browser خارج شوید؟</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>لغو نصب مجدد</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>خروج از %1 Browser و ادامهٔ نصب مجدد</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>نصب‌کننده برای نصب %1 Browser برای همهٔ کاربران به اجازهٔ شما نیاز دارد</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>نصب‌کننده نتوانست به سرور بارگیری دسترسی پیدا کند. اتصال اینترنت را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>فایل بارگیری‌شده در مسیر انتقال آسیب دید. دوباره تلاش کنید تا از نو بارگیری شود.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>فضای خالی کافی روی دیسک وجود ندارد. مقداری فضا آزاد کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>مجوز مدیر سیستم رد یا لغو شد. دوباره تلاش کنید و نام و گذرواژهٔ یک مدیر سیستم را وارد کنید.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>آنچه بارگیری شد مرورگرِ ناشر نیست. مرورگر را فقط از وب‌سایت رسمی آن بارگیری کنید.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>مشکلی پیش آمد. بعداً دوباره تلاش کنید؛ جزئیات در فایل گزارش ثبت شده است.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>در حال بارگیری</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>در انتظار اطلاعات منبع</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>در حال باز کردن بسته</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>در حال استخراج مرورگر</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>در حال نصب</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>شروع نشده</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>آمادهٔ نصب</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>پایان یافت</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 باقی مانده</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>گزینهٔ 1-%1 یا حرف اول یک دکمه را انتخاب کنید [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>لطفاً با عددی از 1 تا %1 پاسخ دهید، یا برای [%2] کلید اینتر را فشار دهید</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>پاسخ [%1] %2 انتخاب شد: ترمینالی در دسترس نیست؛ برای ادامه بدون پرسش از --yes استفاده کنید</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- انتخاب‌شده</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>دلیل: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>علت: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>نصب‌کنندهٔ کامل: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>پایان: مرورگر نصب شد</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>پایان: مرورگر نصب‌شده جایگزین شد</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>پایان: مرورگر از قبل نصب شده است؛ چیزی جایگزین نشد</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>پایان: %1 Browser %2 از قبل نصب شده است؛ چیزی جایگزین نشد</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (ساخت %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>همچنان در انتظار سرور اطلاعات منبع (پس از 30 ثانیه دوباره تلاش می‌شود)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>پاسخ به‌روزرسانی امضا نشده است: بسته فقط با MD5 بررسی می‌شود</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>فایل گزارش در %1 قرار دارد</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>متوقف شد: هیچ تغییری ایجاد نشد.</translation>
    </message>
</context>
</TS>
