<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Vui lòng chờ, đang tải xuống nội dung</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Vui lòng chờ, đang tối ưu hóa nội dung</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Vui lòng chờ, đang cài đặt</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Tiến trình cài đặt</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Xem thêm</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Nhập cài đặt từ trình duyệt hiện tại của bạn</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Thêm vào Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Đặt làm trình duyệt mặc định</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>Khi nhấp vào Cài đặt, bạn đồng ý với Điều khoản dịch vụ của %1 và xác nhận đã đọc Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>Không thể cài đặt %1 Browser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Tải xuống trình cài đặt đầy đủ</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser đã được cài đặt và đang chạy. Bạn có muốn thoát %2 Browser để cài đặt lại không?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Hủy cài đặt lại</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Thoát %1 Browser và tiếp tục cài đặt lại</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Trình cài đặt cần bạn cho phép để cài đặt %1 Browser cho tất cả người dùng</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Trình cài đặt không thể kết nối với máy chủ tải xuống. Hãy kiểm tra kết nối mạng và thử lại.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Tệp tải xuống đã bị hỏng trong quá trình truyền. Hãy thử lại để tải xuống từ đầu.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>Không đủ dung lượng trống trên ổ đĩa. Hãy giải phóng bớt dung lượng và thử lại.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>Yêu cầu cấp quyền quản trị viên đã bị từ chối hoặc bị hủy. Hãy thử lại và nhập tên cùng mật khẩu của một quản trị viên.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Nội dung đã tải xuống không phải là trình duyệt của nhà cung cấp. Chỉ tải trình duyệt xuống từ trang web chính thức của trình duyệt.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Đã xảy ra lỗi. Hãy thử lại sau; nhật ký có thông tin chi tiết.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Đang tải xuống</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Chờ thông tin nguồn</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Đang giải nén gói</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Trích xuất trình duyệt</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Đang cài đặt</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Chưa bắt đầu</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Sẵn sàng cài đặt</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Đã hoàn tất</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>còn %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Chọn 1-%1 hoặc chữ cái đầu của nút [%2]: </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Vui lòng trả lời bằng một số từ 1 đến %1 hoặc nhấn phím xuống dòng để chọn [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>đã trả lời [%1] %2: không có thiết bị đầu cuối; dùng --yes để tiếp tục mà không hỏi</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- đã chọn</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Lý do: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Nguyên nhân: %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Trình cài đặt đầy đủ: %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Hoàn tất: trình duyệt đã được cài đặt</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Hoàn tất: đã thay thế trình duyệt hiện có</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Hoàn tất: trình duyệt đã được cài đặt từ trước; không có gì bị thay thế</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Hoàn tất: %1 Browser %2 đã được cài đặt từ trước; không có gì bị thay thế</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (bản dựng %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Vẫn đang chờ máy chủ thông tin nguồn (sẽ thử lại sau 30 giây)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>Phản hồi cập nhật không có chữ ký: gói chỉ được kiểm tra bằng MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Nhật ký nằm tại %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Đã dừng: không có gì thay đổi.</translation>
    </message>
</context>
</TS>
