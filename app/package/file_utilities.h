#pragma once

#include <string>
#include <vector>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// The installer's scratch folder, $TMPDIR/LumoraWebInstaller-<uid>, private to the user (see
// makePrivateFolder) and held for this process (see holdFolderLock: a second installer waits for
// the first); fails with the file-system error of the creation or the refusal.
Result<Url> installerWorkingDirectory();

// Adds the three execute bits (octal 111) to the file's permissions.
Result<void> makeExecutable(const Url& file);

// Appends one segment to the URL's path (with one "/" between); the segment is taken as it is,
// so "a/b" adds two levels. A segment is percent-encoded as a path needs.
Url appendingPathSegment(const Url& url, const std::string& segment);
Url appendingPathSegments(const Url& url, const std::vector<std::string>& segments);

// Writes UTF-8 text to a file URL, creating the parent folder and its parents first when
// missing (logged once, category "Main"). Atomically: to a temporary file, then renamed.
Result<void> writeCreatingParentDirectory(const std::string& text, const Url& destination,
                                          bool atomically);

}  // namespace lumora
