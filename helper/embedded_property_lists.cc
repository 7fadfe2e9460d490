// The helper's information list and launchd list, carried in sections of its own executable,
// where the blessing reads them (the names are those of job_definition.h). `used` keeps them in
// the executable although no code reads them.
#include "platform/service_management/job_definition.h"

namespace {

[[gnu::used, gnu::section("__info_plist")]] const char kInfoPlist[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>CFBundleIdentifier</key>
	<string>org.lumora.webinstaller.helper</string>
	<key>CFBundleInfoDictionaryVersion</key>
	<string>6.0</string>
	<key>CFBundleShortVersionString</key>
	<string>2.2</string>
	<key>CFBundleVersion</key>
	<string>2.2.1</string>
	<key>SMAuthorizedClients</key>
	<array>
		<string>identifier &quot;org.lumora.webinstaller&quot; and anchor apple generic</string>
	</array>
</dict>
</plist>
)";

[[gnu::used, gnu::section("__launchd_plist")]] const char kLaunchdPlist[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>Label</key>
	<string>org.lumora.webinstaller.helper</string>
	<key>MachServices</key>
	<dict>
		<key>org.lumora.webinstaller.helper</key>
		<true/>
	</dict>
</dict>
</plist>
)";

}  // namespace
