<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>お待ちください。コンテンツをダウンロードしています</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>お待ちください。コンテンツを最適化しています</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>お待ちください。インストールしています</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>インストールの進行状況</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>現在のブラウザから設定を読み込む</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dockに追加</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>デフォルトのブラウザに設定</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>「インストール」をクリックすると、 %1 の 利用規約 に同意し、 プライバシーポリシー を確認したものとみなされます</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser をインストールできませんでした</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>完全版のインストーラをダウンロード</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser はすでにインストールされ、実行中です。 %2 Browser を終了して再インストールしますか？</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>再インストールを中止</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>%1 Browser を終了して再インストール</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>インストーラは、すべてのユーザに %1 Browser をインストールするための許可を必要としています</translation>
    </message>
</context>
</TS>
