<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <!-- status line while preparing -->
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>잠시 기다려 주십시오, 콘텐츠를 다운로드하는 중</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>잠시 기다려 주십시오, 콘텐츠를 최적화하는 중</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>잠시 기다려 주십시오, 설치하는 중</translation>
    </message>
    <message>
        <!-- accessible name of the progress bar -->
        <source>Installation progress</source>
        <translation>설치 진행률</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <!-- disclosure button that shows the options -->
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>현재 브라우저에서 설정 가져오기</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Dock에 추가</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>기본 브라우저로 설정</translation>
    </message>
    <message>
        <!-- legal sentence under the install button. %1 = product name "Lumora". It MUST contain the exact text of EULA_TEXT_TO_HYPERLINK and of PP_TEXT_TO_HYPERLINK, each once, verbatim (they become links) -->
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>'설치'를 클릭하면 %1 서비스 약관에 동의하고 개인정보 처리방침을 확인한 것으로 간주됩니다</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <!-- link text inside the legal sentence (verbatim substring of it) -->
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <!-- alert title; %1 = "Lumora" (product name "Lumora Browser") -->
        <source>Browser could not be installed</source>
        <translation>%1 Browser를 설치할 수 없습니다</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <!-- alert button that opens the full installer download page -->
        <source>Download DMG</source>
        <translation>전체 설치 프로그램 다운로드</translation>
    </message>
    <message>
        <!-- alert title; %1 and %2 = "Lumora" -->
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser가 이미 설치되어 실행 중입니다. 다시 설치하기 위해 %2 Browser를 종료하시겠습니까?</translation>
    </message>
    <message>
        <!-- alert button (safe choice) -->
        <source>Abort Reinstall</source>
        <translation>재설치 중단</translation>
    </message>
    <message>
        <!-- alert button; %1 = "Lumora" -->
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>%1 Browser 종료 후 재설치 계속</translation>
    </message>
    <message>
        <!-- the administrator password prompt (also the polkit message); %1 = "Lumora" -->
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>설치 프로그램이 모든 사용자용으로 %1 Browser를 설치하려면 사용자의 권한이 필요합니다</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>설치 프로그램이 다운로드 서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>다운로드 중에 파일이 손상되었습니다. 다시 시도하여 새로 다운로드하십시오.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>디스크 여유 공간이 부족합니다. 공간을 확보한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>관리자 인증이 거부되었거나 취소되었습니다. 다시 시도하여 관리자의 이름과 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>다운로드한 파일이 공급업체의 브라우저가 아닙니다. 브라우저는 공식 사이트에서만 다운로드하십시오.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>문제가 발생했습니다. 나중에 다시 시도하십시오. 자세한 내용은 로그에 있습니다.</translation>
    </message>
    <message>
        <!-- console progress phase label (short, one or two words) -->
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <!-- console progress phase label: waiting for the attribution (install source) server -->
        <source>Waiting for attribution</source>
        <translation>설치 출처 정보 대기 중</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Unzipping package</source>
        <translation>패키지 압축 해제 중</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Extracting browser</source>
        <translation>브라우저 추출 중</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Installing</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Not started</source>
        <translation>시작 안 됨</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Ready to install</source>
        <translation>설치 준비 완료</translation>
    </message>
    <message>
        <!-- console progress phase label -->
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <!-- time remaining after a progress bar; %1 = a duration like "1:05" -->
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <!-- console question under an alert; %1 = number of buttons, %2 = default button number; keep the trailing colon+space (or the language's equivalent) as it is a prompt -->
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>1-%1 중에서 선택하거나 버튼의 첫 글자를 입력하십시오 [%2]: </translation>
    </message>
    <message>
        <!-- console, after an answer it did not understand -->
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>1부터 %1까지의 숫자로 답하거나, [%2]을(를) 선택하려면 Enter 키를 누르십시오</translation>
    </message>
    <message>
        <!-- console; %1 = button number, %2 = button label; keep "the option yes" untranslated (a command-line option) -->
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>[%1] %2(으)로 응답함: 터미널 없음. 묻지 않고 계속하려면 --yes를 사용하십시오</translation>
    </message>
    <message>
        <!-- console, marks the button that was chosen; keep the arrow "&lt;-" -->
        <source>&lt;- chosen</source>
        <translation>&lt;- 선택됨</translation>
    </message>
    <message>
        <!-- console heading of a failure reason; %1 = English technical description -->
        <source>Reason: %1</source>
        <translation>이유: %1</translation>
    </message>
    <message>
        <!-- console heading of the underlying cause; %1 = English technical description -->
        <source>Cause: %1</source>
        <translation>원인: %1</translation>
    </message>
    <message>
        <!-- console; %1 = a URL -->
        <source>Full installer: %1</source>
        <translation>전체 설치 프로그램: %1</translation>
    </message>
    <message>
        <!-- console, last line of a successful run -->
        <source>Finished: the browser was installed</source>
        <translation>완료: 브라우저를 설치했습니다</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the installed browser was replaced</source>
        <translation>완료: 설치된 브라우저를 교체했습니다</translation>
    </message>
    <message>
        <!-- console, last line -->
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>완료: 브라우저가 이미 설치되어 있어 아무것도 교체하지 않았습니다</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = a version number -->
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>완료: %1 Browser %2이(가) 이미 설치되어 있어 아무것도 교체하지 않았습니다</translation>
    </message>
    <message>
        <!-- console; %1 = "Lumora", %2 = version, %3 = build number -->
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (빌드 %3)</translation>
    </message>
    <message>
        <!-- console note -->
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>설치 출처 정보 서버를 계속 기다리는 중입니다(30초 후 다시 시도)</translation>
    </message>
    <message>
        <!-- console warning; keep "MD5" -->
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>업데이트 응답에 서명이 없습니다: 패키지는 MD5로만 확인됩니다</translation>
    </message>
    <message>
        <!-- console; %1 = a file path -->
        <source>The log is at %1</source>
        <translation>로그 위치: %1</translation>
    </message>
    <message>
        <!-- console, when the user stops the run -->
        <source>Stopped: nothing was changed.</source>
        <translation>중지됨: 변경된 사항이 없습니다.</translation>
    </message>
</context>
</TS>
