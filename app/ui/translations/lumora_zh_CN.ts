<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>请稍候，正在下载内容</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>请稍候，正在优化内容</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>请稍候，正在安装</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>安装进度</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>从当前浏览器导入设置</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>添加到程序坞</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>设为默认浏览器</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>点击“安装”即表示您同意 %1 的 服务条款 并确认已阅读 隐私政策</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>无法安装 %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>下载完整安装程序</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser 已安装并正在运行。 要退出 %2 Browser 并重新安装吗？</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>取消重新安装</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>退出 %1 Browser 并继续重新安装</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>安装程序需要您的许可，才能为所有用户安装 %1 Browser</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>安装程序无法连接到下载服务器。 请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>下载的内容在传输中已损坏。 请重试以重新下载。</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>磁盘可用空间不足。 请释放一些空间后重试。</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>管理员授权被拒绝或已取消。 请重试并输入管理员的用户名和密码。</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>下载的内容不是提供商的浏览器。 请只从其官方网站下载浏览器。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>出现了问题。 请稍后重试； 详细信息见日志。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>等待归因信息</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>正在解压软件包</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>正在提取浏览器</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>已准备好安装</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>请选择 1-%1 或按钮的首字母 [%2]： </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>请输入 1 到 %1 之间的数字，或按回车键选择 [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>已回答 [%1] %2：没有终端；使用 --yes 可不经询问直接继续</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- 已选择</translation>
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
        <translation>完整安装程序：%1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>已完成：浏览器已安装</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>已完成：已替换已安装的浏览器</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>已完成：浏览器已经安装；未替换任何内容</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>已完成：%1 Browser %2 已经安装；未替换任何内容</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2（内部版本 %3）</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>仍在等待归因服务器（将在 30 秒后重试）</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>更新响应未签名：仅通过 MD5 校验软件包</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>日志位于 %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>已停止：未做任何更改。</translation>
    </message>
</context>
</TS>
