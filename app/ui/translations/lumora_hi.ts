<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>कृपया प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>कृपया प्रतीक्षा करें, सामग्री डाउनलोड हो रही है</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>कृपया प्रतीक्षा करें, सामग्री ऑप्टिमाइज़ की जा रही है</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>कृपया प्रतीक्षा करें, इंस्टॉल हो रहा है</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>इंस्टॉलेशन की प्रगति</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>अधिक विकल्प</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>अपने मौजूदा ब्राउज़र से सेटिंग आयात करें</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>लॉग इन करने पर खोलें</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dock में जोड़ें</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>डिफ़ॉल्ट ब्राउज़र के रूप में सेट करें</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>“इंस्टॉल करें” पर क्लिक करके आप %1 की सेवा की शर्तें स्वीकार करते हैं और पुष्टि करते हैं कि आपने गोपनीयता नीति पढ़ ली है</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>%1 Browser इंस्टॉल नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>पूरा इंस्टॉलर डाउनलोड करें</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser पहले से इंस्टॉल है और चल रहा है। क्या इसे फिर से इंस्टॉल करने के लिए %2 Browser बंद करें?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>फिर से इंस्टॉल करना रद्द करें</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>%1 Browser बंद करें और फिर से इंस्टॉल करना जारी रखें</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>सभी उपयोगकर्ताओं के लिए %1 Browser इंस्टॉल करने हेतु इंस्टॉलर को आपकी अनुमति चाहिए</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>इंस्टॉलर डाउनलोड सर्वर तक नहीं पहुंच सका। इंटरनेट कनेक्शन जांचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>डाउनलोड की गई फ़ाइल रास्ते में खराब हो गई। इसे नए सिरे से डाउनलोड करने के लिए फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>डिस्क में पर्याप्त खाली जगह नहीं है। कुछ जगह खाली करें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>व्यवस्थापक का प्राधिकरण अस्वीकार या रद्द कर दिया गया। फिर से कोशिश करें और किसी व्यवस्थापक का नाम और पासवर्ड डालें।</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>जो फ़ाइल डाउनलोड हुई है, वह विक्रेता का ब्राउज़र नहीं है। ब्राउज़र केवल उसकी आधिकारिक साइट से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>कुछ गड़बड़ी हुई। बाद में फिर से कोशिश करें; विवरण लॉग में है।</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>एट्रिब्यूशन की प्रतीक्षा</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>पैकेज अनज़िप हो रहा है</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>ब्राउज़र एक्सट्रैक्ट हो रहा है</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>इंस्टॉल हो रहा है</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>शुरू नहीं हुआ</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>इंस्टॉल के लिए तैयार</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>%1 शेष</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>1-%1 या किसी बटन का पहला अक्षर चुनें [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>कृपया 1 से %1 तक की कोई संख्या डालें, या [%2] के लिए एंटर दबाएं</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>उत्तर दिया गया [%1] %2: कोई टर्मिनल नहीं; बिना पूछे जारी रखने के लिए --yes का उपयोग करें</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- चुना गया</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>कारण: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>मूल कारण: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>पूरा इंस्टॉलर: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>पूरा हुआ: ब्राउज़र इंस्टॉल हो गया</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>पूरा हुआ: इंस्टॉल किया गया ब्राउज़र बदल दिया गया</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>पूरा हुआ: ब्राउज़र पहले से इंस्टॉल है; कुछ भी नहीं बदला गया</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>पूरा हुआ: %1 Browser %2 पहले से इंस्टॉल है; कुछ भी नहीं बदला गया</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (बिल्ड %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>अब भी एट्रिब्यूशन सर्वर की प्रतीक्षा है (30 सेकंड बाद फिर से कोशिश की जाती है)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>अपडेट के उत्तर पर हस्ताक्षर नहीं हैं: पैकेज की जांच केवल MD5 से की जाती है</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>लॉग यहां है: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>रोका गया: कुछ भी नहीं बदला गया।</translation>
    </message>
</context>
</TS>
