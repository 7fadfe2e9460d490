/*
 * Turns each call of the installer and client protocols into one XpcMessage on a connection, and
 * turns such a message back into the call. The proxies build a message from the selector and the
 * call's arguments, then send it. On the receiving side, the deliver functions check the selector,
 * the exact argument count and each argument's type before they call the real object. URLs travel
 * as their absolute string and are accepted only when they parse back to a file URL. The install
 * request carries two arguments, or four when release evidence follows.
 */
#include "engine/browser_installer_xpc.h"

namespace lumora {
namespace {

namespace selectors = browser_installer_selectors;

// The receiving side parses this text again with fileURLArgument, so only the absolute string
// crosses.
XpcUrl toXpc(const Url& url) {
  return XpcUrl{url.absoluteString()};
}

// The argument at the index as the wanted type, or nullptr.
template <typename T>
const T* argument(const XpcMessage& message, size_t index) {
  // A short message yields nullptr rather than reading past the vector. get_if also yields nullptr
  // when the variant holds another type, for example a bool where a double is due.
  if (index >= message.arguments.size()) return nullptr;
  return std::get_if<T>(&message.arguments[index]);
}

// Nothing for a non-URL value, for text that does not parse, or for a URL that is not a file URL
// (for example https). This way a delivered call only ever receives a local file.
std::optional<Url> fileURLArgument(const XpcMessage& message, size_t index) {
  const auto* text = argument<XpcUrl>(message, index);
  if (!text) return std::nullopt;
  auto url = Url::parse(text->absoluteString);
  if (!url || !url->isFileURL()) return std::nullopt;
  return url;
}

// The count must be exact, so an extra trailing argument makes a message not fit.
bool hasArgumentCount(const XpcMessage& message, size_t count) {
  return message.arguments.size() == count;
}

}  // namespace

void BrowserInstallerRemoteProxy::installOrUpdateFromAppFileURL(const Url& appFileURL,
                                                                bool skipExistingVersionCheck) {
  // The order is URL, flag, then manifest and signature, and deliverToBrowserInstaller reads them
  // back by these indices.
  XpcMessage message{selectors::kInstallOrUpdate, {toXpc(appFileURL), skipExistingVersionCheck}};
  // With no evidence the message has two arguments; with evidence it has four.
  if (release_) {
    message.arguments.emplace_back(release_->manifest);
    message.arguments.emplace_back(release_->signature);
  }
  connection_.send(message);
}

void BrowserInstallerClientRemoteProxy::installationProgressCompletion(double completion) {
  connection_.send(XpcMessage{selectors::kProgress, {completion}});
}

void BrowserInstallerClientRemoteProxy::installationDidFinishWithNewInstallTo(
    const Url& appFileURL) {
  connection_.send(XpcMessage{selectors::kNewInstall, {toXpc(appFileURL)}});
}

void BrowserInstallerClientRemoteProxy::installationDidFinishWithReInstallTo(
    const Url& appFileURL) {
  connection_.send(XpcMessage{selectors::kReinstall, {toXpc(appFileURL)}});
}

void BrowserInstallerClientRemoteProxy::installationDidErrorith(const Error& error) {
  // The Error itself does not cross the connection; only its domain, code and description do, and
  // the receiver rebuilds a PlatformError from them.
  PortableError portable = error.portable();
  connection_.send(XpcMessage{selectors::kError,
                              {XpcError{portable.domain, portable.code, portable.description}}});
}

bool deliverToBrowserInstaller(const XpcMessage& message, BrowserInstaller& installer,
                               std::optional<ReleaseEvidence>* release) {
  // Only two or four arguments are accepted, so a request with three is refused.
  if (message.selector != selectors::kInstallOrUpdate ||
      (!hasArgumentCount(message, 2) && !hasArgumentCount(message, 4))) {
    return false;
  }
  auto url = fileURLArgument(message, 0);
  const bool* skip = argument<bool>(message, 1);
  if (!url || !skip) return false;
  // This stays empty for a two-argument request, so the caller's `release` is reset instead of
  // keeping an earlier request's evidence.
  std::optional<ReleaseEvidence> evidence;
  if (hasArgumentCount(message, 4)) {
    const auto* manifest = argument<std::string>(message, 2);
    const auto* signature = argument<std::string>(message, 3);
    if (!manifest || !signature) return false;
    evidence = ReleaseEvidence{*manifest, *signature};
  }
  // This is set only after every argument has checked out, so a refused message leaves `*release`
  // unchanged.
  if (release) *release = std::move(evidence);
  installer.installOrUpdateFromAppFileURL(*url, *skip);
  return true;
}

bool deliverToBrowserInstallerClient(const XpcMessage& message, BrowserInstallerClient& client) {
  // Every client message has exactly one argument, so the count is checked once, before the
  // selector.
  if (!hasArgumentCount(message, 1)) return false;
  if (message.selector == selectors::kProgress) {
    const double* completion = argument<double>(message, 0);
    if (!completion) return false;
    client.installationProgressCompletion(*completion);
    return true;
  }
  if (message.selector == selectors::kNewInstall || message.selector == selectors::kReinstall) {
    auto url = fileURLArgument(message, 0);
    if (!url) return false;
    if (message.selector == selectors::kNewInstall) {
      client.installationDidFinishWithNewInstallTo(*url);
    } else {
      client.installationDidFinishWithReInstallTo(*url);
    }
    return true;
  }
  if (message.selector == selectors::kError) {
    const auto* error = argument<XpcError>(message, 0);
    if (!error) return false;
    // The error is rebuilt from the three fields that travelled.
    client.installationDidErrorith(PlatformError(error->domain, error->code, error->description));
    return true;
  }
  // Any other selector is not delivered, including one that differs by a single letter.
  return false;
}

}  // namespace lumora
