<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Lütfen bekleyin, içerik indiriliyor</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Lütfen bekleyin, içerik iyileştiriliyor</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Lütfen bekleyin, kuruluyor</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Kurulum ilerlemesi</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Ayarları mevcut tarayıcınızdan içe aktar</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açıldığında aç</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dock'a ekle</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Varsayılan tarayıcı yap</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Kur düğmesine tıklayarak %1 Hizmet Koşulları'nı kabul etmiş ve Gizlilik Politikası'nı okuduğunuzu onaylamış olursunuz</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser kurulamadı</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Tam kurulum programını indir</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser zaten kurulu ve çalışıyor. Yeniden kurmak için %2 Browser kapatılsın mı?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Yeniden kurulumu iptal et</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>%1 Browser'ı kapat ve yeniden kurulumu sürdür</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Kurulum programı, %1 Browser'ı tüm kullanıcılar için kurmak üzere izninizi istiyor</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Kurulum programı indirme sunucusuna ulaşamadı. İnternet bağlantısını denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>İndirilen dosya aktarım sırasında bozuldu. Dosyayı baştan indirmek için yeniden deneyin.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Yeterli boş disk alanı yok. Biraz yer açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Yönetici yetkilendirmesi reddedildi veya iptal edildi. Yeniden deneyin ve bir yöneticinin adını ve parolasını girin.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>İndirilen dosya, üreticinin tarayıcısı değil. Tarayıcıyı yalnızca resmî sitesinden indirin.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Bir sorun oluştu. Daha sonra yeniden deneyin; ayrıntılar günlükte yer alıyor.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Atıf bilgisi bekleniyor</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Paket açılıyor</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Tarayıcı çıkarılıyor</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Kuruluyor</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Başlatılmadı</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Kuruluma hazır</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>1-%1 arası bir sayı veya bir düğmenin ilk harfini seçin [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Lütfen 1 ile %1 arasında bir sayıyla yanıt verin ya da [%2] için Giriş tuşuna basın</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>[%1] %2 yanıtı verildi: terminal yok; sormadan devam etmek için --yes seçeneğini kullanın</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- seçildi</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Neden: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Asıl neden: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Tam kurulum programı: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Tamamlandı: tarayıcı kuruldu</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Tamamlandı: kurulu tarayıcı değiştirildi</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Tamamlandı: tarayıcı zaten kurulu; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Tamamlandı: %1 Browser %2 zaten kurulu; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (derleme %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Atıf sunucusu hâlâ bekleniyor (30 sn sonra yeniden denenecek)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Güncelleme yanıtı imzalı değil: paket yalnızca MD5 ile denetleniyor</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Günlük dosyasının konumu: %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Durduruldu: hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
</TS>
