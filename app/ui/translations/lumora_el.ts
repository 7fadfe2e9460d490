<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Παρακαλώ περιμένετε</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Περιμένετε, γίνεται λήψη περιεχομένου</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Περιμένετε, γίνεται βελτιστοποίηση περιεχομένου</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Περιμένετε, γίνεται εγκατάσταση</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Πρόοδος εγκατάστασης</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Εισαγωγή ρυθμίσεων από το τρέχον πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Άνοιγμα κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Προσθήκη στη γραμμή εφαρμογών</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Ορισμός ως προεπιλεγμένου προγράμματος περιήγησης</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Κάνοντας κλικ στο «Εγκατάσταση», αποδέχεστε τους Όρους παροχής υπηρεσιών του %1 και αναγνωρίζετε την Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Όρους παροχής υπηρεσιών</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>Δεν ήταν δυνατή η εγκατάσταση του %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Λήψη του πλήρους προγράμματος εγκατάστασης</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>Το %1 Browser είναι ήδη εγκατεστημένο και εκτελείται. Να γίνει έξοδος από το %2 Browser, ώστε να εγκατασταθεί ξανά;</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Ακύρωση επανεγκατάστασης</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Έξοδος από το %1 Browser και συνέχιση επανεγκατάστασης</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Το πρόγραμμα εγκατάστασης χρειάζεται την άδειά σας για να εγκαταστήσει το %1 Browser για όλους τους χρήστες</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Το πρόγραμμα εγκατάστασης δεν μπόρεσε να συνδεθεί με τον διακομιστή λήψης. Ελέγξτε τη σύνδεση στο διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Το αρχείο που λήφθηκε καταστράφηκε κατά τη μεταφορά. Δοκιμάστε ξανά για να το κατεβάσετε από την αρχή.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο. Ελευθερώστε λίγο χώρο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Η εξουσιοδότηση του διαχειριστή απορρίφθηκε ή ακυρώθηκε. Δοκιμάστε ξανά και εισαγάγετε το όνομα και τον κωδικό πρόσβασης ενός διαχειριστή.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Αυτό που λήφθηκε δεν είναι το πρόγραμμα περιήγησης του εκδότη. Κατεβάζετε το πρόγραμμα περιήγησης μόνο από τον επίσημο ιστότοπό του.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Κάτι πήγε στραβά. Δοκιμάστε ξανά αργότερα· οι λεπτομέρειες υπάρχουν στο αρχείο καταγραφής.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Αναμονή απόδοσης προέλευσης</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Αποσυμπίεση πακέτου</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Εξαγωγή προγράμματος περιήγησης</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Δεν ξεκίνησε</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Έτοιμο για εγκατάσταση</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>απομένει %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Επιλέξτε 1-%1 ή το πρώτο γράμμα ενός κουμπιού [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Απαντήστε με έναν αριθμό από 1 έως %1 ή αφήστε την απάντηση κενή για [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>απαντήθηκε [%1] %2: δεν υπάρχει τερματικό· χρησιμοποιήστε το --yes για να συνεχίσετε χωρίς ερωτήσεις</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- επιλέχθηκε</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Λόγος: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Αιτία: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Πλήρες πρόγραμμα εγκατάστασης: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Ολοκληρώθηκε: το πρόγραμμα περιήγησης εγκαταστάθηκε</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Ολοκληρώθηκε: το εγκατεστημένο πρόγραμμα περιήγησης αντικαταστάθηκε</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Ολοκληρώθηκε: το πρόγραμμα περιήγησης είναι ήδη εγκατεστημένο· δεν αντικαταστάθηκε τίποτα</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Ολοκληρώθηκε: το %1 Browser %2 είναι ήδη εγκατεστημένο· δεν αντικαταστάθηκε τίποτα</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (δομή %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Συνεχίζεται η αναμονή για τον διακομιστή απόδοσης προέλευσης (νέα προσπάθεια σε 30 δευτ.)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Η απάντηση ενημέρωσης δεν είναι υπογεγραμμένη: το πακέτο ελέγχεται μόνο με MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Το αρχείο καταγραφής βρίσκεται στο %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Διακόπηκε: δεν άλλαξε τίποτα.</translation>
    </message>
</context>
</TS>
