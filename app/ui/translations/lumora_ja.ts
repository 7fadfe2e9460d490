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
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>インストーラがダウンロードサーバに接続できませんでした。 インターネット接続を確認して、 もう一度お試しください。</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>ダウンロードしたデータが途中で破損しました。 もう一度お試しいただくと、 新たにダウンロードされます。</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>ディスクの空き容量が足りません。 空き容量を確保してから、 もう一度お試しください。</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>管理者の認証が拒否されたか、 キャンセルされました。 もう一度お試しのうえ、 管理者の名前とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>ダウンロードされたものは提供元のブラウザではありません。 ブラウザは公式サイトからのみダウンロードしてください。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>問題が発生しました。 後でもう一度お試しください。 詳細はログに記録されています。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>配布元情報を待機中</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>パッケージを展開中</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>ブラウザを抽出中</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>インストール準備完了</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>1-%1 の数字かボタン名の最初の文字を入力してください [%2]： </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>1 から %1 までの数字で答えるか、エンターキーを押して [%2] を選択してください</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>[%1] %2 と回答しました：端末がありません。確認なしで続行するには --yes を指定してください</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- 選択</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由：%1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>完全版のインストーラ：%1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>完了：ブラウザをインストールしました</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>完了：インストール済みのブラウザを置き換えました</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>完了：ブラウザはすでにインストールされています。何も置き換えていません</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>完了：%1 Browser %2 はすでにインストールされています。何も置き換えていません</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2（ビルド %3）</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>配布元情報サーバの応答をまだ待っています（30 秒後に再試行します）</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>アップデートの応答に署名がありません：パッケージは MD5 のみで検証されます</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>ログは %1 にあります</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>中止しました：何も変更されていません。</translation>
    </message>
</context>
</TS>
