/*
 * Tests the protocol mapping end to end over a connected socket pair, and checks that malformed
 * messages are refused. The recording doubles turn each call they receive into a text line under a
 * mutex, because the connections deliver on their own threads. The test then waits until the
 * expected number of lines has arrived. The first test sends one install request one way and five
 * client messages the other, and compares the lines. The second test passes ill-fitting messages
 * straight to the deliver functions and expects nothing to reach the objects.
 */
#include "engine/browser_installer_xpc.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <condition_variable>
#include <mutex>

#include "engine/browser_bundle_errors.h"
#include "engine/browser_install_errors.h"
#include "engine/install_error_coding.h"

namespace lumora {
namespace {

namespace selectors = browser_installer_selectors;

// Text lines added on a connection's thread and read on the test's.
class Lines {
 public:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    changed_.notify_all();
  }
  // Once there are `count` lines, or after 10 s with fewer.
  std::vector<std::string> waitFor(size_t count) {
    std::unique_lock lock(mutex_);
    // wait_for with a predicate also returns on timeout. A lost message therefore shows up as a
    // shorter vector in the comparison instead of a hung test.
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return lines_.size() >= count; });
    // The copy is taken under the lock, so the caller can compare it while the connection thread
    // keeps adding lines.
    return lines_;
  }
  // A count of zero is met at once, so this takes a snapshot without waiting.
  std::vector<std::string> now() { return waitFor(0); }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// Records the client messages as text lines.
class RecordingClient : public BrowserInstallerClient {
 public:
  void installationProgressCompletion(double completion) override {
    // std::to_string prints a double with six decimals, so 0.5 becomes "progress 0.500000".
    lines.add("progress " + std::to_string(completion));
  }
  void installationDidFinishWithNewInstallTo(const Url& url) override {
    lines.add("new " + url.absoluteString());
  }
  void installationDidFinishWithReInstallTo(const Url& url) override {
    lines.add("re " + url.absoluteString());
  }
  void installationDidErrorith(const Error& error) override {
    auto portable = error.portable();
    lines.add("error " + portable.domain + " " + std::to_string(portable.code) + " " +
              portable.description);
  }
  Lines lines;
};

class RecordingInstaller : public BrowserInstaller {
 public:
  void installOrUpdateFromAppFileURL(const Url& url, bool skip) override {
    // The flag appears as " skip" or " check", so the recorded line shows which value crossed.
    calls.add(url.absoluteString() + (skip ? " skip" : " check"));
  }
  Lines calls;
};

TEST(BrowserInstallerXpcTest, EveryCallCrossesAConnectionWithItsArguments) {
  int fds[2];
  // This creates two connected Unix stream sockets. fds[0] becomes the installer's end and fds[1]
  // the helper's, so no listener is needed.
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  auto installerEnd = XpcConnection::overAcceptedSocket(fds[0]);
  auto helperEnd = XpcConnection::overAcceptedSocket(fds[1]);
  RecordingClient client;
  RecordingInstaller engine;
  // Each end hands what it receives to the matching recording object. A message that does not fit
  // fails the EXPECT_TRUE inside the handler, on the connection's thread.
  installerEnd->setMessageHandler([&](const XpcMessage& message) {
    EXPECT_TRUE(deliverToBrowserInstallerClient(message, client));
  });
  helperEnd->setMessageHandler(
      [&](const XpcMessage& message) { EXPECT_TRUE(deliverToBrowserInstaller(message, engine)); });
  installerEnd->resume();
  helperEnd->resume();

  Url bundle = Url::fileURL("/tmp/offer/Lumora Browser.app", true);
  // The proxy has no release evidence, so the request carries two arguments; true is recorded as "
  // skip".
  BrowserInstallerRemoteProxy(*installerEnd).installOrUpdateFromAppFileURL(bundle, true);
  BrowserInstallerClientRemoteProxy remoteClient(*helperEnd);
  remoteClient.installationProgressCompletion(0.5);
  remoteClient.installationDidFinishWithNewInstallTo(bundle);
  remoteClient.installationDidFinishWithReInstallTo(bundle);
  // The first error case is expected to arrive with an empty description, which is why its
  // expected line ends in a space.
  remoteClient.installationDidErrorith(
      BrowserInstallErrors(BrowserInstallErrors::Case::noVersionsFound));
  remoteClient.installationDidErrorith(BrowserBundleErrors::wrongBundleID("a", "b"));

  // The call and the client messages travel in opposite directions, each on its own thread.
  auto lines = client.lines.waitFor(5);
  auto calls = engine.calls.waitFor(1);
  // Resetting here ends the connections while client and engine are still alive. They were
  // declared after the connections, so they would otherwise be destroyed first while the handlers
  // still refer to them.
  helperEnd.reset();
  installerEnd.reset();
  EXPECT_EQ(calls, std::vector<std::string>{bundle.absoluteString() + " skip"});
  // The client lines are expected in the order they were sent, which is one connection's order.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "progress 0.500000",
                       "new " + bundle.absoluteString(),
                       "re " + bundle.absoluteString(),
                       "error org.lumora.browserInstallErrors 30 ",
                       "error org.lumora.webinstaller.BrowserBundleErrors 3 BundleError: Wrong "
                       "bundle ID. Got 'a', expected 'b'",
                   }));
}

TEST(BrowserInstallerXpcTest, MessagesThatDoNotFitTheProtocolAreNotDelivered) {
  XpcUrl file{"file:///tmp/x.app/"};
  // Each message is refused for its own reason: a client selector, one argument, three arguments,
  // swapped argument types, a non-file URL, and text that does not parse.
  const XpcMessage toInstaller[] = {
      {selectors::kProgress, {0.5}},
      {selectors::kInstallOrUpdate, {file}},
      {selectors::kInstallOrUpdate, {file, true, true}},
      {selectors::kInstallOrUpdate, {true, file}},
      {selectors::kInstallOrUpdate, {XpcUrl{"https://example.org/x.app"}, true}},
      {selectors::kInstallOrUpdate, {XpcUrl{"not a url"}, true}},
  };
  RecordingInstaller engine;
  for (const auto& message : toInstaller) EXPECT_FALSE(deliverToBrowserInstaller(message, engine));
  EXPECT_TRUE(engine.calls.now().empty());

  // These are refused in turn for: the install selector, a bool where a double is due, no
  // argument, a double where a URL is due, two arguments, a URL where an error is due, and a
  // selector that is not kError.
  const XpcMessage toClient[] = {
      {selectors::kInstallOrUpdate, {file, true}},
      {selectors::kProgress, {true}},
      {selectors::kProgress, {}},
      {selectors::kNewInstall, {XpcValue(1.0)}},
      {selectors::kReinstall, {file, file}},
      {selectors::kError, {file}},
      {"installationDidErrorWith:", {XpcError{"d", 1, ""}}},
  };
  RecordingClient client;
  for (const auto& message : toClient) {
    // The selector is streamed out so that a failure names the message that was delivered.
    EXPECT_FALSE(deliverToBrowserInstallerClient(message, client)) << message.selector;
  }
  EXPECT_TRUE(client.lines.now().empty());
}

}  // namespace
}  // namespace lumora
