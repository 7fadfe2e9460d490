#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/filesystem/unique_fd.h"
#include "tools/vendor_simulator/simulator_state.h"

namespace lumora::simulator {
namespace {

// Packages may be gigabytes: they are streamed from the file in large slices.
constexpr size_t kSliceSize = 1 << 20;

std::string httpDate(time_t time) {
  struct tm parts {};
  gmtime_r(&time, &parts);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
  return text;
}

// The validators of a served file: a strong ETag made of its digest, and its Last-Modified.
struct FileValidators {
  std::string etag;
  std::string lastModified;
};

// Whether a request's If-Range, if any, names the file as it is; a range asked for a file that
// has changed since is not served.
bool ifRangeHolds(const httplib::Request& request, const FileValidators& validators) {
  if (!request.has_header("If-Range")) return true;
  auto asked = request.get_header_value("If-Range");
  return asked == validators.etag || asked == validators.lastModified;
}

void answerPackage(SimulatorState& state, const httplib::Request& request,
                   httplib::Response& response) {
  const std::string name = request.matches[1];
  auto notFound = [&response] {
    response.status = 404;
    response.set_content(errorPage(404), "text/html");
  };
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    return notFound();
  }

  state.waitWhileHeld(Endpoint::package);
  Fault fault = state.takeFault(Endpoint::package);
  if (answeredByFault(response, state, fault)) return;

  auto file = std::make_shared<UniqueFd>(
      ::open((state.config.packagesDirectory / name).c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (!*file || ::fstat(file->get(), &info) != 0 || !S_ISREG(info.st_mode)) return notFound();
  int fd = file->get();
  auto digest = state.digests.md5(state.config.packagesDirectory / name);
  // Formatted, not concatenated: GCC 12 at -O2 takes `"\"" + std::string` for an overlapping copy
  // (-Wrestrict, a false positive) and a Release build would warn.
  FileValidators validators{.etag = fmt::format("\"{}\"", digest.value_or("")),
                            .lastModified = httpDate(info.st_mtime)};
  response.set_header("ETag", validators.etag);
  response.set_header("Last-Modified", validators.lastModified);
  // httplib serves the ranges a request asks for on its own; a range of a file that changed
  // since is not what was asked for, and the whole file goes instead.
  if (!ifRangeHolds(request, validators)) {
    const_cast<httplib::Request&>(request).ranges.clear();
  }
  auto buffer = std::make_shared<std::vector<char>>(kSliceSize);
  sendBody(
      response, state, fault, static_cast<size_t>(info.st_size), "application/zip",
      [fd, buffer](size_t offset, size_t length, httplib::DataSink& sink) {
        size_t wanted = std::min(length, buffer->size());
        ssize_t got = ::pread(fd, buffer->data(), wanted, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) return true;
        if (got <= 0) return false;
        return sink.write(buffer->data(), static_cast<size_t>(got));
      },
      [file] { file->reset(); });
}

}  // namespace

void addPackageRoutes(RouteTable& routes, SimulatorState& state) {
  routes.get(R"(/packages/([^/]+))",
             [&state](const httplib::Request& request, httplib::Response& response) {
               answerPackage(state, request, response);
             });
}

}  // namespace lumora::simulator
