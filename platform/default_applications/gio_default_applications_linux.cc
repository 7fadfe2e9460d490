#include "platform/default_applications/gio_default_applications.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/bundle/bundle.h"
#include "platform/desktop_entry/desktop_entry.h"
#include "platform/queue/global_queue.h"
#include "platform/workspace/workspace.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

struct ObjectDeleter {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using GioObject = std::unique_ptr<T, ObjectDeleter>;

std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown failure";
  if (error) g_error_free(error);
  return message;
}

// The schemes whose handler changes together: the web's two, or the one asked for.
std::vector<std::string> schemesSetTogether(const std::string& scheme) {
  if (scheme == "http" || scheme == "https") return {"http", "https"};
  return {scheme};
}

// The user's data folder is the one GIO reads too (XDG_DATA_HOME, else ~/.local/share), so that
// it finds what is written there.
fs::path userApplicationsFolder(const Locations& locations) {
  return locations.dataHome / "applications";
}

// The innermost ".app" folder that holds the path.
std::optional<fs::path> enclosingBundle(const fs::path& path) {
  for (fs::path p = path; p.has_relative_path(); p = p.parent_path()) {
    if (p.extension() == ".app") return p;
  }
  return std::nullopt;
}

// The program a desktop application runs, as an absolute path.
std::optional<fs::path> programOf(GAppInfo* info) {
  const char* commandline = g_app_info_get_commandline(info);
  if (!commandline) return std::nullopt;
  auto program = desktopExecProgram(commandline);
  if (!program || program->empty()) return std::nullopt;
  if (program->front() == '/') return fs::path(*program);
  std::unique_ptr<gchar, decltype(&g_free)> found(g_find_program_in_path(program->c_str()),
                                                  &g_free);
  if (!found) return std::nullopt;
  return fs::path(found.get());
}

// Makes the application the default for each scheme; an error message when GIO refused.
std::optional<std::string> setAsDefault(GAppInfo* info, const std::string& scheme) {
  for (const auto& each : schemesSetTogether(scheme)) {
    GError* error = nullptr;
    std::string type = "x-scheme-handler/" + each;
    if (!g_app_info_set_as_default_for_type(info, type.c_str(), &error)) {
      return takeMessage(error);
    }
  }
  return std::nullopt;
}

GioObject<GDesktopAppInfo> desktopApplication(const fs::path& entry) {
  return GioObject<GDesktopAppInfo>(g_desktop_app_info_new_from_filename(entry.c_str()));
}

// The application of the identifier: its entry in the user's folder (read from the file, which
// may be newer than GIO's view of the folder), anywhere GIO looks, or a bundle of the
// Applications folders, registered now.
GioObject<GDesktopAppInfo> applicationWithIdentifier(const GioDefaultApplications& applications,
                                                     const Locations& locations,
                                                     const std::string& bundleIdentifier) {
  std::string entryName = desktopFileName(bundleIdentifier);
  std::error_code error;
  if (fs::exists(userApplicationsFolder(locations) / entryName, error)) {
    if (auto info = desktopApplication(userApplicationsFolder(locations) / entryName)) return info;
  }
  if (auto* info = g_desktop_app_info_new(entryName.c_str())) {
    return GioObject<GDesktopAppInfo>(info);
  }
  for (const fs::path& folder : {locations.applicationsFolder(), locations.home / "Applications"}) {
    for (const auto& item : fs::directory_iterator(folder, error)) {
      if (item.path().extension() != ".app") continue;
      auto bundleURL = Url::fileURL(item.path(), true);
      auto bundle = Bundle::open(bundleURL);
      if (!bundle || bundle->bundleIdentifier() != bundleIdentifier) continue;
      if (auto entry = applications.registerBundle(bundleURL)) {
        return desktopApplication(*entry);
      }
    }
  }
  return nullptr;
}

DefaultApplicationError failure(const Url& applicationURL, const std::string& reason) {
  return {PlatformError(error_domain::kCocoa, cocoa_error::kFileWriteUnknown,
                        fmt::format("The default application could not be set to {}: {}.",
                                    applicationURL.path(), reason)),
          std::nullopt};
}

std::optional<DefaultApplicationError> makeDefault(const GioDefaultApplications& applications,
                                                   const Url& applicationURL,
                                                   const std::string& scheme) {
  auto entry = applications.registerBundle(applicationURL);
  if (!entry) return failure(applicationURL, entry.error().localizedDescription());
  auto info = desktopApplication(*entry);
  if (!info) return failure(applicationURL, "its desktop entry cannot be read");
  if (auto refused = setAsDefault(G_APP_INFO(info.get()), scheme)) {
    return failure(applicationURL, *refused);
  }
  return std::nullopt;
}

}  // namespace

GioDefaultApplications::GioDefaultApplications(Locations locations)
    : locations_(std::move(locations)) {}

std::optional<Url> GioDefaultApplications::applicationToOpenURL(const Url& url) {
  GioObject<GAppInfo> info(g_app_info_get_default_for_uri_scheme(url.scheme().c_str()));
  if (!info || !G_IS_DESKTOP_APP_INFO(info.get())) return std::nullopt;
  if (auto program = programOf(info.get())) {
    if (auto bundle = enclosingBundle(*program)) return Url::fileURL(*bundle, true);
  }
  const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info.get()));
  if (!file) return std::nullopt;
  return Url::fileURL(file);
}

void GioDefaultApplications::setDefaultApplication(
    const Url& applicationURL, const std::string& scheme,
    std::function<void(std::optional<DefaultApplicationError>)> completionHandler) {
  // The completion runs after this object may be gone: the work keeps a copy of it.
  GlobalQueue::userInitiated().async([self = GioDefaultApplications(locations_), applicationURL,
                                      scheme, completionHandler = std::move(completionHandler)] {
    completionHandler(makeDefault(self, applicationURL, scheme));
  });
}

int32_t GioDefaultApplications::setDefaultHandlerForURLScheme(const std::string& scheme,
                                                              const std::string& bundleIdentifier) {
  auto info = applicationWithIdentifier(*this, locations_, bundleIdentifier);
  if (!info) return kLSApplicationNotFoundErr;
  if (setAsDefault(G_APP_INFO(info.get()), scheme)) return kLSUnknownErr;
  return 0;
}

Result<fs::path> GioDefaultApplications::registerBundle(const Url& bundleURL) const {
  auto location = resolvedApplicationPath(bundleURL.filePath(), locations_.systemRoot);
  auto bundle = Bundle::open(Url::fileURL(location, true));
  auto identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
  auto executable = bundle ? bundle->executablePath() : std::nullopt;
  std::error_code error;
  if (!identifier || !executable || !fs::is_regular_file(*executable, error)) {
    return std::unexpected(PlatformError(
        error_domain::kPosix, ENOENT,
        fmt::format("There is no application with an identifier and an executable at {}.",
                    location.string())));
  }
  std::string name = bundle->stringValue("CFBundleName").value_or(location.stem().string());
  auto entry = userApplicationsFolder(locations_) / desktopFileName(*identifier);
  auto written = writeDesktopEntry(
      entry, {
                 {"Type", "Application"},
                 {"Name", name},
                 {"Exec", desktopExecArgument(executable->string()) + " %u"},
                 {"MimeType", "x-scheme-handler/http;x-scheme-handler/https;text/html;"},
                 {"Categories", "Network;WebBrowser;"},
             });
  if (!written) return std::unexpected(written.error());
  return entry;
}

}  // namespace lumora
