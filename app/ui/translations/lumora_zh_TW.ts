<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>請稍候，正在下載內容</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>請稍候，正在最佳化內容</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>請稍候，正在安裝</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>安裝進度</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>從目前的瀏覽器匯入設定</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登入時開啟</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>加入程式塢</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>設為預設瀏覽器</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>按一下「安裝」即表示您同意 %1 的服務條款，並確認已閱讀隱私權政策</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>無法安裝 %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>下載完整安裝程式</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser 已安裝且正在執行。要結束 %2 Browser 並重新安裝嗎？</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>取消重新安裝</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>結束 %1 Browser 並繼續重新安裝</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>安裝程式需要您的授權，才能為所有使用者安裝 %1 Browser</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>安裝程式無法連線至下載伺服器。請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>下載的檔案在傳輸過程中損毀。請再試一次，以重新下載。</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>磁碟可用空間不足。請釋放部分空間後再試一次。</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>管理員授權遭到拒絕或已取消。請再試一次，並輸入管理員的名稱和密碼。</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>下載的內容並非廠商的瀏覽器。請只從官方網站下載瀏覽器。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>發生問題。請稍後再試；詳細資訊請參閱記錄檔。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>等待歸因資訊</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>正在解壓縮套件</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>正在擷取瀏覽器</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安裝</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>尚未開始</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>已準備好安裝</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩餘 %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>請選擇 1-%1 或按鈕的第一個字母 [%2]： </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>請輸入 1 到 %1 之間的數字，或按輸入鍵選擇 [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>已回答 [%1] %2：沒有終端機；使用 --yes 可不經詢問直接繼續</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- 已選擇</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>根本原因：%1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>完整安裝程式：%1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>已完成：瀏覽器已安裝</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>已完成：已取代先前安裝的瀏覽器</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>已完成：瀏覽器已經安裝；未取代任何項目</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>已完成：%1 Browser %2 已經安裝；未取代任何項目</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2（組建 %3）</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>仍在等待歸因伺服器（將於 30 秒後重試）</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>更新回應未經簽署：僅以 MD5 檢查套件</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>記錄檔位於 %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>已停止：未進行任何變更。</translation>
    </message>
</context>
</TS>
