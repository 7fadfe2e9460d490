// The helper as a real second process, started as socket activation starts it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

#include "engine/browser_installer_xpc.h"
#include "platform/digest/sha256.h"
#include "platform/filesystem/rename_exchange.h"
#include "platform/service_management/elf_sections.h"
#include "platform/service_management/job_definition.h"
#include "platform/xpc/xpc_listener.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"
#include "testing/sealed_bundle.h"

// Declared for the loop below that copies sanitizer options from this process's environment into
// the helper's.
extern char** environ;

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kHelper = LUMORA_HELPER_PATH;
// A uid other than the test's own, used for both setgid and setuid in the refused-user test.
constexpr uid_t kOtherUser = 65534;

// The helper, started with a listening socket as descriptor 3; its standard error is collected.
class HelperProcess {
 public:
  // `logReader` false: nobody reads the helper's standard error, as when the installer is gone.
  HelperProcess(const fs::path& socketPath, const fs::path& systemRoot, uid_t allowedClient,
                bool logReader = true) {
    // This listening descriptor becomes the helper's descriptor 3, which LISTEN_FDS=1 below
    // announces.
    auto fd = listenAt(socketPath);
    EXPECT_TRUE(fd);
    int err[2];
    // Both ends are close-on-exec. dup2 onto descriptor 2 clears the flag on that copy only, so
    // the helper keeps just its standard error and no stray read end.
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, *fd, 3);
    ::posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // Built from nothing rather than inherited: only these three variables and any sanitizer
    // options reach the helper.
    std::vector<std::string> environment = {
        "LISTEN_FDS=1", "LUMORA_LOG_STDERR=1",
        "LUMORA_HELPER_CLIENT_UID=" + std::to_string(allowedClient)};
    // An instrumented helper then runs under the same sanitizer options as this process.
    for (char** entry = environ; *entry; ++entry) {
      if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) == 0 ||
          std::strncmp(*entry, "UBSAN_OPTIONS=", 14) == 0) {
        environment.emplace_back(*entry);
      }
    }
    // The pointers point into environment's strings, which live until the constructor ends, after
    // the spawn.
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // The shell learns its own pid, which exec keeps for the helper.
    // The system root is the job's argument, as the agent's job definition gives it.
    std::string script = "LISTEN_PID=$$ exec \"$0\" --system-root \"$1\"";
    std::string helper = kHelper;
    std::string root = systemRoot.string();
    // With -c, the word after the script becomes $0 and the next $1, so both paths reach exec as
    // single words, whatever spaces they hold.
    char* argv[] = {const_cast<char*>("/bin/sh"),
                    const_cast<char*>("-c"),
                    script.data(),
                    helper.data(),
                    root.data(),
                    nullptr};
    // pid_ is the shell's pid, which exec keeps, so kill and waitpid reach the helper itself.
    EXPECT_EQ(::posix_spawn(&pid_, "/bin/sh", &actions, nullptr, argv, envp.data()), 0);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(*fd);
    ::close(err[1]);
    // With the read end closed, every later write the helper makes to standard error finds no
    // reader, the case AnInstallerThatIsGoneDoesNotEndTheInstallation checks.
    if (!logReader) {
      ::close(err[0]);
      return;
    }
    // Reads until end of file, which comes after the last copy of the write end closes.
    // waitForExit joins it after waitpid, so output_ then holds everything read.
    reader_ = std::thread([this, fd = err[0]] {
      char buffer[4096];
      ssize_t n;
      while ((n = ::read(fd, buffer, sizeof(buffer))) > 0) {
        // One lock and notify per chunk, so waitForOutput sees text as it arrives, not only at
        // exit.
        std::lock_guard lock(mutex_);
        output_.append(buffer, static_cast<size_t>(n));
        changed_.notify_all();
      }
      ::close(fd);
    });
  }
  // A helper not yet reaped is killed and reaped, so no case leaves a process behind.
  ~HelperProcess() {
    if (!status_) {
      ::kill(pid_, SIGKILL);
      waitForExit();
    }
    // What the helper said is the first thing to read when a test of it fails.
    if (::testing::Test::HasFailure()) {
      // output_ is read without the lock: by now the reader has been joined in waitForExit, or was
      // never started.
      std::cerr << "--- the helper's log (pid " << pid_ << ") ---\n" << output_ << "--- end ---\n";
    }
  }

  // The exit status, or -1 when it did not exit normally.
  int waitForExit() {
    // The status is cached because a child can be reaped only once, and the destructor and tests
    // may both ask for it.
    if (!status_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      // A death by signal, such as the destructor's SIGKILL, gives -1, which matches no expected
      // status of 1 or 2.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      // Not joinable when no reader was started.
      if (reader_.joinable()) reader_.join();
    }
    return *status_;
  }
  bool waitForOutput(const std::string& text) {
    std::unique_lock lock(mutex_);
    // Returns false after 20 seconds, so a helper that never writes the text fails the case
    // instead of hanging it.
    return changed_.wait_for(lock, 20s, [&] { return output_.find(text) != std::string::npos; });
  }
  std::string output() {
    std::lock_guard lock(mutex_);
    return output_;
  }
  size_t occurrences(const std::string& text) {
    std::string all = output();
    size_t count = 0;
    // Matches may overlap, because each search starts one character after the last match: "aa"
    // counts twice in "aaa".
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  // Set once the child has been reaped.
  std::optional<int> status_;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Everything read from the helper's standard error, under mutex_.
  std::string output_;
};

// The installer's side of the conversation.
class RecordingClient : public BrowserInstallerClient {
 public:
  // Progress is kept with its value. Every other call is an outcome, kept with 0.
  void installationProgressCompletion(double value) override { add("progress", value); }
  void installationDidFinishWithNewInstallTo(const Url& url) override {
    add("new " + url.filePath().string(), 0);
  }
  void installationDidFinishWithReInstallTo(const Url& url) override {
    add("re " + url.filePath().string(), 0);
  }
  // Only the error's domain is kept, the part the cases compare.
  void installationDidErrorith(const Error& error) override {
    add("error " + error.portable().domain, 0);
  }
  bool waitForOutcome() {
    std::unique_lock lock(mutex_);
    // Returns on the first outcome; progress messages never end the wait.
    return changed_.wait_for(lock, 30s, [&] { return outcomes_ > 0; });
  }
  std::vector<std::pair<std::string, double>> messages() {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  void add(std::string what, double value) {
    std::lock_guard lock(mutex_);
    // Only outcomes count toward waitForOutcome.
    if (what != "progress") ++outcomes_;
    messages_.emplace_back(std::move(what), value);
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  int outcomes_ = 0;
  std::vector<std::pair<std::string, double>> messages_;
};

// Opens a bare stream connection, for cases that send bytes or frames by hand. Returns -1 when
// connect fails, including after a failed socket call, since connect on -1 fails.
int connectRaw(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copying at most sizeof - 1 bytes into the zeroed address keeps a terminating zero; a longer
  // path is cut short.
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

class HelperProcessTest : public ::testing::Test {
 protected:
  fs::path socketPath() const { return scratch / "helper.sock"; }
  fs::path root() const { return scratch / "root"; }
  // Where the helper installs, beneath the system root it is started with.
  fs::path destination() const { return root() / "Applications/Lumora Browser.app"; }
  // Each call writes and seals a bundle of version 3.1 at the same path; the 7 is passed to
  // writeBrowserTree as it stands.
  fs::path offer() {
    fs::path bundle = scratch / "offer/Lumora Browser.app";
    testing::writeBrowserTree(bundle, "3.1", 7);
    testing::sealWithTestKey(bundle);
    return bundle;
  }

  // Asks the helper to install the bundle, waits for its outcome and says goodbye; gives what the
  // installer's side heard.
  std::shared_ptr<RecordingClient> installAsTheInstallerDoes(const fs::path& bundle) {
    // The evidence the installer would send for this bundle. installWith lets a case send other
    // evidence or none.
    return installWith(bundle, testing::releaseEvidenceFor(bundle));
  }
  std::shared_ptr<RecordingClient> installWith(const fs::path& bundle,
                                               std::optional<ReleaseEvidence> release) {
    auto client = std::make_shared<RecordingClient>();
    auto connection = XpcConnection::toService(socketPath());
    // Every message from the helper must decode as a client call; one that does not fails the
    // case.
    connection->setMessageHandler([client](const XpcMessage& message) {
      EXPECT_TRUE(deliverToBrowserInstallerClient(message, *client));
    });
    connection->resume();
    // The proxy is a temporary: it sends the request and is gone, while the connection stays open
    // for the replies.
    BrowserInstallerRemoteProxy(*connection, std::move(release))
        .installOrUpdateFromAppFileURL(Url::fileURL(bundle, true), false);
    EXPECT_TRUE(client->waitForOutcome());
    // After the outcome the connection is ended, and the cases expect the helper to exit with 2.
    connection->invalidate();
    return client;
  }

  // Each case's own folder, holding the socket, the bundles and the system root.
  testing::ScratchDir scratch;
};

TEST_F(HelperProcessTest, ServesOneInstallationAndEndsWithTwoWhenTheInstallerSaysGoodbye) {
  fs::path bundle = offer();
  HelperProcess helper(socketPath(), root(), ::getuid());
  // The pid in the line is the spawned one, which shows that the spawned process itself became the
  // helper.
  ASSERT_TRUE(
      helper.waitForOutput("Privileged Helper started as pid: " + std::to_string(helper.pid())));

  auto client = installAsTheInstallerDoes(bundle);

  EXPECT_EQ(helper.waitForExit(), 2);
  auto messages = client->messages();
  ASSERT_GE(messages.size(), 2u);
  // The second-to-last message is progress 1.0 and the outcome comes last, so no progress follows
  // the outcome.
  EXPECT_EQ(messages[messages.size() - 2], std::make_pair(std::string("progress"), 1.0));
  // The installed URL names a folder, so its path ends with a slash.
  EXPECT_EQ(messages.back().first, "new " + destination().string() + "/");
  EXPECT_EQ(testing::treeDifference(bundle, destination()), std::nullopt);
  // Exactly one start line and one invalidation line: one process served one connection.
  EXPECT_EQ(helper.occurrences("Privileged Helper started as pid: "), 1u);
  EXPECT_EQ(helper.occurrences("Connection invalidated. Exitting with 2"), 1u);
  EXPECT_NE(
      helper.output().find("[org.lumora.webinstaller.helper:XPC] should accept new connection"),
      std::string::npos);
  EXPECT_NE(helper.output().find("[org.lumora.webinstaller.helper:BrowserInstaller] Copied at"),
            std::string::npos);
  // The installation ran confined by the kernel (this machine's kernel has Landlock).
  EXPECT_NE(helper.output().find("[org.lumora.webinstaller.helper:Sandbox] Confined to reading " +
                                 bundle.string() + " and writing beneath " +
                                 (root() / "Applications").string()),
            std::string::npos)
      << helper.output();
}

// The installer killed while the helper works: the helper's log lines go nowhere, and it still
// finishes what it began.
TEST_F(HelperProcessTest, AnInstallerThatIsGoneDoesNotEndTheInstallation) {
  fs::path bundle = offer();
  HelperProcess helper(socketPath(), root(), ::getuid(), /*logReader=*/false);
  auto client = installAsTheInstallerDoes(bundle);

  // The helper still exits with 2 after the whole installation, though none of its log writes
  // found a reader.
  EXPECT_EQ(helper.waitForExit(), 2);
  EXPECT_EQ(client->messages().back().first, "new " + destination().string() + "/");
  EXPECT_EQ(testing::treeDifference(bundle, destination()), std::nullopt);
}

// Root installs only what the vendor sealed, whatever the user's folder holds while the helper
// copies it: a process of the user's rewrites the browser's executable again and again during a
// copy of some hundred MiB, or swaps it for a link to a file only root may read. The outcome is
// the sealed bytes installed, or the seal's error with nothing installed; never the rewritten
// bytes, never the root-only file's.
TEST_F(HelperProcessTest, WhateverTheUsersFolderHoldsDuringTheCopyOnlyTheSealedBytesAreInstalled) {
  const std::string executable = "Contents/Frameworks/Lumora.framework/Versions/A/Lumora";
  // Its first nine bytes are the marker that every installed file is checked against below.
  std::ofstream(scratch / "root-only") << "ROOT-ONLY";
  ::chmod((scratch / "root-only").c_str(), 0600);
  // meddle gets the executable's path and a round number; round 0 is the call made before the
  // request.
  const struct {
    const char* name;
    std::function<void(const fs::path& file, int round)> meddle;
  } cases[] = {
      {"tampered before the request",
       [](const fs::path& file, int round) {
         // Only round 0 writes, one byte at offset 100, so this case changes the bundle before the
         // request and never during the copy.
         if (round > 0) return;
         std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
         out.seekp(100);
         out.put('!');
       }},
      {"rewritten during the copy",
       [](const fs::path& file, int round) {
         std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
         // The offset runs from 0 to 4095 and starts again, and the letter cycles from 'A' to 'Z':
         // round 27 writes 'B' at offset 27.
         out.seekp(round % 4096);
         out.put(static_cast<char>('A' + round % 26));
       }},
      {"swapped for a link to a root-only file",
       [&](const fs::path& file, int) {
         // Each call puts a new link to the root-only file at the .link name, then swaps the two
         // names in one step, so from round 0 on the executable's name holds a link.
         fs::path link = file.string() + ".link";
         std::error_code ignored;
         fs::remove(link, ignored);
         fs::create_symlink(scratch / "root-only", link, ignored);
         renameExchange(file, link);
       }},
  };
  // Only the SHA-256 of the two digests; a file that cannot be read gives an empty string.
  auto shaOf = [](const fs::path& file) {
    auto digests = md5AndSha256OfFile(file);
    return digests ? digests->sha256 : std::string();
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no system root at the same path.
    fs::remove_all(root());
    fs::path bundle = scratch / ("offer-" + std::to_string(++number)) / "Lumora Browser.app";
    // size_t{96} << 20 is 100,663,296 bytes, or 96 MiB; the 24 is passed as it stands.
    testing::writeBrowserTree(bundle, "3.1", 7, 24, size_t{96} << 20);
    testing::sealWithTestKey(bundle);
    // Taken before round 0, so it is the digest of the sealed bytes.
    const std::string sealedSha = shaOf(bundle / executable);
    HelperProcess helper(socketPath(), root(), ::getuid());
    std::atomic<bool> stop{false};
    // Round 0 finishes before the request is sent. The thread's rounds start at 1 and run until
    // the outcome has arrived, through the whole copy and check.
    c.meddle(bundle / executable, 0);
    std::thread meddler([&] {
      for (int round = 1; !stop; ++round) c.meddle(bundle / executable, round);
    });
    auto client = installAsTheInstallerDoes(bundle);
    stop = true;
    meddler.join();
    EXPECT_EQ(helper.waitForExit(), 2);

    auto outcome = client->messages().back().first;
    if (outcome.starts_with("new ")) {
      EXPECT_EQ(shaOf(destination() / executable), sealedSha) << "other bytes installed";
    } else {
      // The seal's error, or the copy's own when it met the link itself.
      EXPECT_TRUE(outcome.starts_with("error ")) << outcome;
      if (outcome == "error org.lumora.webinstaller.BrowserBundleErrors") {
        EXPECT_NE(helper.output().find("does not match its seal"), std::string::npos);
      }
      // A failed installation leaves no destination at all.
      EXPECT_FALSE(fs::exists(destination()));
    }
    // A byte changed before the request is in the copy from its start, so this case must always
    // end in the seal's error.
    if (std::string(c.name) == "tampered before the request") {
      EXPECT_EQ(outcome, "error org.lumora.webinstaller.BrowserBundleErrors");
    }
    std::error_code ignored;
    // Whatever the outcome, no installed regular file may start with the marker. Errors from the
    // walk, a missing root among them, end it silently.
    for (const auto& entry : fs::recursive_directory_iterator(root(), ignored)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      // Nine bytes, the length of "ROOT-ONLY".
      std::string head(9, '\0');
      in.read(head.data(), 9);
      EXPECT_NE(head, "ROOT-ONLY") << entry.path();
    }
    // Applications holds either nothing or the destination.
    EXPECT_TRUE(fs::is_empty(root() / "Applications") || fs::exists(destination()));
  }
}

// Root installs the current release only: the request's signed manifest must name the sealed
// bundle's version. A process of the user's cannot bring back an older sealed release by asking
// the helper without the manifest, with another release's, or with a forged or stale one.
TEST_F(HelperProcessTest, OnlyTheReleaseTheSignedManifestNamesIsInstalled) {
  fs::path bundle = offer();  // version 3.1, sealed
  auto older = testing::releaseEvidenceFor(bundle);
  // find's result is used unchecked: a text without `from` makes replace throw out_of_range.
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  fs::path other = scratch / "other/Lumora Browser.app";
  // Not sealed; only its evidence is used, and it names 4.0 as the current release.
  testing::writeBrowserTree(other, "4.0", 8);
  const struct {
    const char* name;
    std::optional<ReleaseEvidence> release;
    const char* why;
  } cases[] = {
      {"no manifest", std::nullopt, "no release manifest"},
      {"another release's manifest", testing::releaseEvidenceFor(other),
       "version 3.1 is not the current release 4.0"},
      {"a manifest changed after signing",
       ReleaseEvidence{replace(older.manifest, "3.1", "3.2"), older.signature},
       "release manifest not trusted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root());
    HelperProcess helper(socketPath(), root(), ::getuid());
    auto client = installWith(bundle, c.release);
    EXPECT_EQ(helper.waitForExit(), 2);
    // Every case fails in the same domain; the logged reason below tells the cases apart.
    EXPECT_EQ(client->messages().back().first, "error org.lumora.webinstaller.BrowserBundleErrors");
    EXPECT_NE(helper.output().find(c.why), std::string::npos) << helper.output();
    EXPECT_FALSE(fs::exists(destination()));
  }
}

TEST_F(HelperProcessTest, AConnectionThatEndsBadlyEndsTheHelperWithoutACrash) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;  // sent before the client closes its end
    int status;
    const char* line;
  } cases[] = {
      {"the client vanishes", {}, 1, "Connection interrupted. Exitting with 1"},
      {"a malformed frame",
       {0, 0, 0, 3, 1, 0xff, 0xff},
       2,
       "Connection invalidated. Exitting with 2"},
      {"an oversized frame",
       {0x7f, 0xff, 0xff, 0xff},
       2,
       "Connection invalidated. Exitting with 2"},
      {"a selector the engine does not have",
       *encodeFrame(XpcMessage{"installationDidErrorith:", {XpcError{"d", 1, ""}}}), 2,
       "Connection invalidated. Exitting with 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HelperProcess helper(socketPath(), root(), ::getuid());
    int fd = connectRaw(socketPath());
    ASSERT_GE(fd, 0);
    // With nothing to send, the client closes at once; the table expects the helper to report an
    // interruption and exit with 1.
    if (!c.bytes.empty()) {
      ASSERT_EQ(::write(fd, c.bytes.data(), c.bytes.size()), ssize_t(c.bytes.size()));
      // The helper ends the connection itself; the client's end then sees it close.
      char byte;
      // Reads until end of file, so the close is the helper's own before this side closes.
      while (::read(fd, &byte, 1) > 0) {
      }
    }
    ::close(fd);
    EXPECT_EQ(helper.waitForExit(), c.status);
    EXPECT_EQ(helper.occurrences(c.line), 1u);
  }
}

TEST_F(HelperProcessTest, AnotherUserIsRefusedAndNothingIsInstalled) {
  fs::path bundle = offer();
  // The other user must reach the socket: the folders are opened up for this test.
  fs::permissions(scratch.path(),
                  fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  fs::permissions(bundle.parent_path(),
                  fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  HelperProcess helper(socketPath(), root(), ::getuid());
  // Without this the other uid could not connect to the socket.
  ASSERT_EQ(::chmod(socketPath().c_str(), 0666), 0);
  // The install request as the proxy would frame it: the bundle's URL and true for
  // skipExistingVersionCheck.
  auto request = *encodeFrame(
      XpcMessage{browser_installer_selectors::kInstallOrUpdate,
                 {XpcUrl{Url::fileURL(bundle, true).absoluteString()}, XpcValue(true)}});
  auto goodbye = *encodeFrame(XpcGoodbye{});
  std::string path = socketPath().string();

  // Only system calls in the child: the test process has threads.
  pid_t child = ::fork();
  if (child == 0) {
    // setgid must come first; after setuid to an unprivileged uid, setgid would be refused. Exit
    // codes 10 to 13 tell the parent which step failed.
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(10);
    int fd = connectRaw(path);
    if (fd < 0) ::_exit(11);
    if (::write(fd, request.data(), request.size()) != ssize_t(request.size())) ::_exit(12);
    uint8_t answer[64];
    size_t received = 0;
    ssize_t n;
    // At most 64 bytes are kept, read until the helper closes the connection.
    while ((n = ::read(fd, answer + received, sizeof(answer) - received)) > 0) {
      received += static_cast<size_t>(n);
    }
    // Refusal must be a goodbye frame, byte for byte, and then a close.
    bool toldGoodbye =
        received == goodbye.size() && std::memcmp(answer, goodbye.data(), goodbye.size()) == 0;
    ::_exit(toldGoodbye ? 0 : 13);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no other user, 11: no connection, 13: no goodbye";
  ASSERT_TRUE(helper.waitForOutput("Refusing connection from uid " + std::to_string(kOtherUser)));

  // The helper keeps serving its own user.
  int own = connectRaw(socketPath());
  ASSERT_GE(own, 0);
  // A goodbye from the allowed client ends the helper with 2, as an ended connection does.
  ASSERT_EQ(::write(own, goodbye.data(), goodbye.size()), ssize_t(goodbye.size()));
  EXPECT_EQ(helper.waitForExit(), 2);
  ::close(own);
  EXPECT_FALSE(fs::exists(destination()));
  // The refused request never reached the engine.
  EXPECT_EQ(helper.output().find("Will try to install Browser"), std::string::npos);
}

// Gives the dictionary's string at key, or nullopt when the key is missing or holds another type.
// The library's copy of the text is released with free.
std::optional<std::string> plistString(plist_t dictionary, const char* key) {
  plist_t node = plist_dict_get_item(dictionary, key);
  if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  char* text = nullptr;
  plist_get_string_val(node, &text);
  std::string value(text);
  std::free(text);
  return value;
}

TEST(HelperExecutableTest, CarriesItsInformationAndLaunchdListsInSections) {
  // The helper executable itself is read; it is never run in this case.
  auto info = readElfSection(kHelper, kInfoPlistSection);
  auto launchd = readElfSection(kHelper, kLaunchdPlistSection);
  ASSERT_TRUE(info && launchd);
  plist_t infoRoot = nullptr;
  plist_t launchdRoot = nullptr;
  // The section's size is narrowed to the library's 32-bit length.
  plist_from_memory(info->data(), static_cast<uint32_t>(info->size()), &infoRoot);
  plist_from_memory(launchd->data(), static_cast<uint32_t>(launchd->size()), &launchdRoot);
  ASSERT_TRUE(infoRoot && launchdRoot);

  // Exactly five keys, so the list carries nothing beyond those checked below.
  EXPECT_EQ(plist_dict_get_size(infoRoot), 5u);
  EXPECT_EQ(plistString(infoRoot, "CFBundleIdentifier"), "org.lumora.webinstaller.helper");
  EXPECT_EQ(plistString(infoRoot, "CFBundleInfoDictionaryVersion"), "6.0");
  EXPECT_EQ(plistString(infoRoot, "CFBundleShortVersionString"), "2.2");
  EXPECT_EQ(plistString(infoRoot, "CFBundleVersion"), "2.2.1");
  plist_t clients = plist_dict_get_item(infoRoot, "SMAuthorizedClients");
  ASSERT_TRUE(clients && plist_get_node_type(clients) == PLIST_ARRAY);
  ASSERT_EQ(plist_array_get_size(clients), 1u);
  char* requirement = nullptr;
  plist_get_string_val(plist_array_get_item(clients, 0), &requirement);
  // The embedded text writes &quot;, and the parser gives plain quotes back.
  EXPECT_STREQ(requirement, R"(identifier "org.lumora.webinstaller" and anchor apple generic)");
  std::free(requirement);

  // Label and MachServices only.
  EXPECT_EQ(plist_dict_get_size(launchdRoot), 2u);
  EXPECT_EQ(plistString(launchdRoot, "Label"), "org.lumora.webinstaller.helper");
  plist_t services = plist_dict_get_item(launchdRoot, "MachServices");
  ASSERT_TRUE(services && plist_get_node_type(services) == PLIST_DICT);
  EXPECT_EQ(plist_dict_get_size(services), 1u);
  // The library writes the boolean into this byte.
  uint8_t on = 0;
  plist_t service = plist_dict_get_item(services, "org.lumora.webinstaller.helper");
  ASSERT_TRUE(service && plist_get_node_type(service) == PLIST_BOOLEAN);
  plist_get_bool_val(service, &on);
  EXPECT_TRUE(on);
  plist_free(infoRoot);
  plist_free(launchdRoot);
}

}  // namespace
}  // namespace lumora
