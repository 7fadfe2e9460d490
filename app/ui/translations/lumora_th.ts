<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>โปรดรอสักครู่ กำลังดาวน์โหลดเนื้อหา</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>โปรดรอสักครู่ กำลังปรับเนื้อหาให้เหมาะสม</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>โปรดรอสักครู่ กำลังติดตั้ง</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>ความคืบหน้าการติดตั้ง</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>ติดตั้ง</translation>
    </message>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>นำเข้าการตั้งค่าจากเบราว์เซอร์ปัจจุบันของคุณ</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>เปิดเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>เพิ่มลงในด็อก</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>ตั้งเป็นเบราว์เซอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>การคลิก “ติดตั้ง” ถือว่าคุณยอมรับข้อกำหนดในการให้บริการของ %1 และรับทราบนโยบายความเป็นส่วนตัวแล้ว</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>ไม่สามารถติดตั้ง %1 Browser ได้</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>ดาวน์โหลดตัวติดตั้งฉบับเต็ม</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser ติดตั้งอยู่แล้วและกำลังทำงาน ต้องการปิด %2 Browser เพื่อติดตั้งใหม่หรือไม่</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>ยกเลิกการติดตั้งใหม่</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>ปิด %1 Browser และติดตั้งใหม่ต่อ</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>ตัวติดตั้งต้องได้รับอนุญาตจากคุณเพื่อติดตั้ง %1 Browser สำหรับผู้ใช้ทุกคน</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>ตัวติดตั้งไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ดาวน์โหลดได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>ไฟล์ที่ดาวน์โหลดเสียหายระหว่างการรับส่ง โปรดลองอีกครั้งเพื่อดาวน์โหลดใหม่</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>พื้นที่ว่างในดิสก์ไม่เพียงพอ โปรดเพิ่มพื้นที่ว่างแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>การอนุญาตของผู้ดูแลระบบถูกปฏิเสธหรือถูกยกเลิก โปรดลองอีกครั้งและป้อนชื่อและรหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>สิ่งที่ดาวน์โหลดมาไม่ใช่เบราว์เซอร์ของผู้ผลิต โปรดดาวน์โหลดเบราว์เซอร์จากเว็บไซต์ทางการเท่านั้น</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>เกิดข้อผิดพลาด โปรดลองอีกครั้งในภายหลัง ดูรายละเอียดได้ในไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>รอข้อมูลแหล่งที่มา</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>กำลังแตกแพ็กเกจ</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>กำลังแยกไฟล์เบราว์เซอร์</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>กำลังติดตั้ง</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>ยังไม่เริ่ม</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>พร้อมติดตั้ง</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>เหลืออีก %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>เลือก 1-%1 หรือตัวอักษรแรกของปุ่ม [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>โปรดตอบด้วยตัวเลขตั้งแต่ 1 ถึง %1 หรือกดปุ่มเอ็นเทอร์เพื่อเลือก [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>ตอบ [%1] %2 แล้ว: ไม่มีเทอร์มินัล ใช้ --yes เพื่อดำเนินการต่อโดยไม่ต้องถาม</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- เลือกแล้ว</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>เหตุผล: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>สาเหตุ: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>ตัวติดตั้งฉบับเต็ม: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>เสร็จสิ้น: ติดตั้งเบราว์เซอร์แล้ว</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>เสร็จสิ้น: แทนที่เบราว์เซอร์ที่ติดตั้งไว้แล้ว</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>เสร็จสิ้น: เบราว์เซอร์ติดตั้งอยู่แล้ว ไม่มีการแทนที่ใด ๆ</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>เสร็จสิ้น: %1 Browser %2 ติดตั้งอยู่แล้ว ไม่มีการแทนที่ใด ๆ</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (บิลด์ %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>ยังคงรอเซิร์ฟเวอร์ข้อมูลแหล่งที่มา (จะลองใหม่หลังจาก 30 วินาที)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>การตอบกลับของการอัปเดตไม่มีลายเซ็น: ตรวจสอบแพ็กเกจด้วย MD5 เท่านั้น</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>ไฟล์บันทึกอยู่ที่ %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>หยุดแล้ว: ไม่มีการเปลี่ยนแปลงใด ๆ</translation>
    </message>
</context>
</TS>
