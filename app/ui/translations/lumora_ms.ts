<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>Sila tunggu</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Sila tunggu, memuat turun kandungan</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Sila tunggu, mengoptimumkan kandungan</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Sila tunggu, memasang</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>Kemajuan pemasangan</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Pasang</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Import tetapan daripada pelayar semasa anda</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Buka semasa log masuk</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Tambah ke Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Tetapkan sebagai pelayar lalai</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Dengan mengklik Pasang, anda bersetuju dengan Terma Perkhidmatan %1 dan mengakui Dasar Privasi</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Terma Perkhidmatan</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>%1 Browser tidak dapat dipasang</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>Muat turun pemasang penuh</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser sudah dipasang dan sedang berjalan. Tutup %2 Browser untuk memasangnya semula?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>Batalkan pemasangan semula</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Tutup %1 Browser dan teruskan pemasangan semula</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Pemasang memerlukan kebenaran anda untuk memasang %1 Browser bagi semua pengguna</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Pemasang tidak dapat menghubungi pelayan muat turun. Semak sambungan internet dan cuba lagi.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Fail yang dimuat turun telah rosak semasa dipindahkan. Cuba lagi untuk memuat turunnya semula.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Ruang cakera kosong tidak mencukupi. Kosongkan sedikit ruang dan cuba lagi.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Kebenaran pentadbir telah ditolak atau dibatalkan. Cuba lagi dan masukkan nama serta kata laluan pentadbir.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Fail yang dimuat turun bukan pelayar daripada pengeluarnya. Muat turun pelayar hanya daripada laman rasminya.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Berlaku ralat. Cuba lagi kemudian; butirannya terdapat dalam fail log.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>Memuat turun</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>Menunggu atribusi</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>Menyahzip pakej</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>Mengekstrak pelayar</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>Memasang</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>Belum bermula</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>Sedia untuk dipasang</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>%1 lagi</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Pilih 1-%1 atau huruf pertama butang [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Sila jawab dengan nombor dari 1 hingga %1, atau tekan Enter untuk [%2]</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>dijawab [%1] %2: tiada terminal; gunakan --yes untuk meneruskan tanpa bertanya</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- dipilih</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>Sebab: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>Punca: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>Pemasang penuh: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>Selesai: pelayar telah dipasang</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>Selesai: pelayar yang dipasang telah diganti</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Selesai: pelayar sudah dipasang; tiada apa-apa yang diganti</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Selesai: %1 Browser %2 sudah dipasang; tiada apa-apa yang diganti</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (binaan %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Masih menunggu pelayan atribusi (cuba semula selepas 30 saat)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Jawapan kemas kini tidak ditandatangani: pakej hanya disemak menggunakan MD5</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>Fail log: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>Dihentikan: tiada apa-apa yang diubah.</translation>
    </message>
</context>
</TS>
