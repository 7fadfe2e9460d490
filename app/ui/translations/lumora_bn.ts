<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন, বিষয়বস্তু ডাউনলোড করা হচ্ছে</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন, বিষয়বস্তু অপ্টিমাইজ করা হচ্ছে</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন, ইনস্টল করা হচ্ছে</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>ইনস্টলেশনের অগ্রগতি</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>ইনস্টল করুন</translation>
    </message>
    <message>
        <source>More</source>
        <translation>আরও</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>আপনার বর্তমান ব্রাউজার থেকে সেটিংস ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>লগইন করার সময় খুলুন</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>ডকে যোগ করুন</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>ডিফল্ট ব্রাউজার হিসেবে সেট করুন</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>“ইনস্টল করুন” বোতামে ক্লিক করে আপনি %1-এর পরিষেবার শর্তাবলি মেনে নিচ্ছেন এবং গোপনীয়তা নীতি সম্পর্কে অবগত আছেন বলে স্বীকার করছেন</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>পরিষেবার শর্তাবলি</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>গোপনীয়তা নীতি</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser ইনস্টল করা যায়নি</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>সম্পূর্ণ ইনস্টলার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser ইতিমধ্যে ইনস্টল করা আছে এবং চলছে। পুনরায় ইনস্টল করতে %2 Browser বন্ধ করবেন?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>পুনরায় ইনস্টল বাতিল করুন</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>%1 Browser বন্ধ করে পুনরায় ইনস্টল চালিয়ে যান</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>সব ব্যবহারকারীর জন্য %1 Browser ইনস্টল করতে ইনস্টলারের আপনার অনুমতি প্রয়োজন</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>ইনস্টলার ডাউনলোড সার্ভারে পৌঁছাতে পারেনি। ইন্টারনেট সংযোগ পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>ডাউনলোড করা ফাইলটি স্থানান্তরের সময় ক্ষতিগ্রস্ত হয়েছে। নতুন করে ডাউনলোড করতে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>ডিস্কে যথেষ্ট খালি জায়গা নেই। কিছু জায়গা খালি করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>প্রশাসকের অনুমোদন প্রত্যাখ্যাত বা বাতিল হয়েছে। আবার চেষ্টা করুন এবং একজন প্রশাসকের নাম ও পাসওয়ার্ড লিখুন।</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>যা ডাউনলোড হয়েছে তা প্রকাশকের ব্রাউজার নয়। ব্রাউজারটি শুধু এর অফিসিয়াল সাইট থেকে ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>কিছু সমস্যা হয়েছে। পরে আবার চেষ্টা করুন; বিস্তারিত তথ্য লগে রয়েছে।</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>উৎস-তথ্যের অপেক্ষায়</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>প্যাকেজ আনজিপ হচ্ছে</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>ব্রাউজার এক্সট্র্যাক্ট হচ্ছে</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>ইনস্টল হচ্ছে</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>শুরু হয়নি</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>ইনস্টলের জন্য প্রস্তুত</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 বাকি</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>1-%1 অথবা কোনো বোতামের প্রথম অক্ষর বেছে নিন [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>অনুগ্রহ করে 1 থেকে %1-এর মধ্যে একটি সংখ্যা দিয়ে উত্তর দিন, অথবা [%2]-এর জন্য এন্টার চাপুন</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>উত্তর দেওয়া হয়েছে [%1] %2: কোনো টার্মিনাল নেই; কিছু জিজ্ঞাসা না করে চালিয়ে যেতে --yes ব্যবহার করুন</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- নির্বাচিত</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>কারণ: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>মূল কারণ: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>সম্পূর্ণ ইনস্টলার: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>সম্পন্ন: ব্রাউজার ইনস্টল করা হয়েছে</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>সম্পন্ন: ইনস্টল করা ব্রাউজারটি প্রতিস্থাপন করা হয়েছে</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>সম্পন্ন: ব্রাউজার ইতিমধ্যে ইনস্টল করা আছে; কিছুই প্রতিস্থাপন করা হয়নি</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>সম্পন্ন: %1 Browser %2 ইতিমধ্যে ইনস্টল করা আছে; কিছুই প্রতিস্থাপন করা হয়নি</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (বিল্ড %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>এখনও উৎস-তথ্য সার্ভারের অপেক্ষায় আছে (30 সেকেন্ড পরে আবার চেষ্টা করা হবে)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>আপডেটের উত্তরটি স্বাক্ষরিত নয়: প্যাকেজটি শুধু MD5 দিয়ে যাচাই করা হচ্ছে</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>লগ ফাইলটি এখানে আছে: %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>বন্ধ করা হয়েছে: কিছুই পরিবর্তন করা হয়নি।</translation>
    </message>
</context>
</TS>
