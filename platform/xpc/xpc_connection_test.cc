#include "platform/xpc/xpc_connection.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/xpc/xpc_listener.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Records what one connection delivered, for a test thread to wait on.
class Recorder {
 public:
  void attach(XpcConnection& connection) {
    connection.setMessageHandler([this](const XpcMessage& message) {
      std::lock_guard lock(mutex_);
      messages_.push_back(message);
      changed_.notify_all();
    });
    connection.setInterruptionHandler([this] { ended("interrupted"); });
    connection.setInvalidationHandler([this] { ended("invalidated"); });
  }
  // The end handler that ran; empty when none ran within the time.
  std::string waitForEnd() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 10s, [this] { return !ends_.empty(); });
    return ends_.empty() ? "" : ends_.front();
  }
  bool waitForMessages(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] { return messages_.size() >= count; });
  }
  std::vector<XpcMessage> messages() {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  size_t endCount() {
    std::lock_guard lock(mutex_);
    return ends_.size();
  }

 private:
  void ended(const char* how) {
    std::lock_guard lock(mutex_);
    ends_.push_back(how);
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<XpcMessage> messages_;
  std::vector<std::string> ends_;
};

struct SocketPair {
  SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0); }
  ~SocketPair() {
    if (fds[1] >= 0) ::close(fds[1]);
  }
  void writeRaw(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(tryWriteRaw(bytes), static_cast<ssize_t>(bytes.size()));
  }
  // Without SIGPIPE: the other end may have closed already.
  ssize_t tryWriteRaw(const std::vector<uint8_t>& bytes) {
    return ::send(fds[1], bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  void closePeer() {
    ::close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

TEST(XpcConnectionTest, MessagesArriveInOrderAndEachWayOfEndingRunsItsHandlerOnce) {
  enum class Ending { peerGoodbye, peerVanishes, malformedFrame, weInvalidate };
  const struct {
    const char* name;
    Ending ending;
    const char* expected;
  } cases[] = {
      {"the peer says goodbye", Ending::peerGoodbye, "invalidated"},
      {"the peer closes without a goodbye", Ending::peerVanishes, "interrupted"},
      {"the peer sends a malformed frame", Ending::malformedFrame, "invalidated"},
      {"this end invalidates", Ending::weInvalidate, "invalidated"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocketPair pair;
    Recorder recorder;
    auto connection = XpcConnection::overAcceptedSocket(pair.fds[0]);
    recorder.attach(*connection);
    connection->resume();
    for (int i = 0; i < 3; ++i) {
      pair.writeRaw(*encodeFrame(XpcMessage{"step", {XpcValue(double(i))}}));
    }
    ASSERT_TRUE(recorder.waitForMessages(3));
    switch (c.ending) {
      case Ending::peerGoodbye:
        pair.writeRaw(*encodeFrame(XpcGoodbye{}));
        break;
      case Ending::peerVanishes:
        pair.closePeer();
        break;
      case Ending::malformedFrame:
        pair.writeRaw({0, 0, 0, 1, 9});
        // The connection may have closed on the malformed frame already.
        pair.tryWriteRaw(*encodeFrame(XpcMessage{"too late", {}}));
        break;
      case Ending::weInvalidate:
        connection->invalidate();
        connection->invalidate();
        break;
    }
    EXPECT_EQ(recorder.waitForEnd(), c.expected);
    auto messages = recorder.messages();
    ASSERT_EQ(messages.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(messages[i].arguments, std::vector<XpcValue>{double(i)});
    connection.reset();
    EXPECT_EQ(recorder.endCount(), 1u);
  }
}

TEST(XpcConnectionTest, InvalidatingSaysGoodbyeToThePeer) {
  SocketPair pair;
  auto connection = XpcConnection::overAcceptedSocket(pair.fds[0]);
  connection->resume();
  connection->send(XpcMessage{"last words", {XpcValue(true)}});
  connection->invalidate();

  FrameDecoder decoder;
  std::vector<XpcFrame> frames;
  uint8_t buffer[256];
  ssize_t n;
  while ((n = ::read(pair.fds[1], buffer, sizeof(buffer))) > 0) {
    decoder.feed(buffer, static_cast<size_t>(n));
    while (auto frame = decoder.next()) frames.push_back(*frame);
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], XpcFrame(XpcMessage{"last words", {XpcValue(true)}}));
  EXPECT_EQ(frames[1], XpcFrame(XpcGoodbye{}));
}

// The installer's usual end: the answer it waited for wakes it, and it invalidates while its
// connection's thread is still returning from the handler that delivered the answer. Whatever
// that thread does next, the peer must read a goodbye, never a bare end of the stream.
TEST(XpcConnectionTest, InvalidatingWhileTheReaderLeavesAHandlerStillSaysGoodbye) {
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    SocketPair pair;
    auto installer = XpcConnection::overAcceptedSocket(pair.fds[0]);
    auto helper = XpcConnection::overAcceptedSocket(pair.fds[1]);
    pair.fds[1] = -1;  // the helper's connection owns it now
    Recorder helperEnd;
    helperEnd.attach(*helper);
    std::atomic<bool> answered{false};
    std::atomic<bool> invalidating{false};
    installer->setMessageHandler([&](const XpcMessage&) {
      answered = true;
      // Leaves the handler just as the other thread starts to invalidate.
      while (!invalidating) std::this_thread::yield();
    });
    installer->resume();
    helper->resume();
    helper->send(XpcMessage{"outcome", {}});
    while (!answered) std::this_thread::yield();
    invalidating = true;
    installer->invalidate();
    ASSERT_EQ(helperEnd.waitForEnd(), "invalidated");
  }
}

// A goodbye is the peer's last word: what follows it on the socket, the end of the stream or a
// reset from a close with unread bytes, does not turn the end into an interruption.
TEST(XpcConnectionTest, APeerThatSaidGoodbyeEndsInInvalidationWhateverFollows) {
  for (bool unreadBytesAtClose : {false, true}) {
    SCOPED_TRACE(unreadBytesAtClose ? "reset" : "end of stream");
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    Recorder recorder;
    auto connection = XpcConnection::overAcceptedSocket(fds[0]);
    recorder.attach(*connection);
    // Unread bytes in the closing end's own queue make the reader's next read a reset.
    if (unreadBytesAtClose) connection->send(XpcMessage{"never read", {}});
    auto goodbye = *encodeFrame(XpcGoodbye{});
    ASSERT_EQ(::send(fds[1], goodbye.data(), goodbye.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(goodbye.size()));
    ::close(fds[1]);
    connection->resume();
    EXPECT_EQ(recorder.waitForEnd(), "invalidated");
  }
}

TEST(XpcConnectionTest, AServiceThatIsNotThereEndsInInvalidation) {
  testing::ScratchDir scratch;
  Recorder recorder;
  auto connection = XpcConnection::toService(scratch / "nobody.sock");
  recorder.attach(*connection);
  connection->resume();
  connection->send(XpcMessage{"lost", {}});
  EXPECT_EQ(recorder.waitForEnd(), "invalidated");
}

TEST(XpcConnectionTest, AListenerServesWhomItsDelegateAcceptsAndSeesWhoConnected) {
  testing::ScratchDir scratch;
  auto fd = listenAt(scratch / "service.sock");
  ASSERT_TRUE(fd) << fd.error().localizedDescription();
  auto listener = XpcListener::overListeningSocket(*fd);
  Recorder served;
  std::vector<PeerCredentials> peers;
  bool accept = false;
  listener->setDelegate([&](XpcConnection& connection, const PeerCredentials& peer) {
    peers.push_back(peer);
    if (!accept) return false;
    served.attach(connection);
    connection.resume();
    return true;
  });

  // Refused: the client is told goodbye, and nothing it sends is read.
  Recorder refusedClient;
  auto refused = XpcConnection::toService(scratch / "service.sock");
  refusedClient.attach(*refused);
  refused->resume();
  refused->send(XpcMessage{"ignored", {}});
  ASSERT_TRUE(listener->acceptOne());
  EXPECT_EQ(refusedClient.waitForEnd(), "invalidated");

  // Accepted: messages both ways, and the client's goodbye invalidates the server's end.
  accept = true;
  Recorder client;
  auto connection = XpcConnection::toService(scratch / "service.sock");
  client.attach(*connection);
  connection->resume();
  connection->send(XpcMessage{"hello", {XpcUrl{"file:///x"}}});
  ASSERT_TRUE(listener->acceptOne());
  ASSERT_TRUE(served.waitForMessages(1));
  EXPECT_EQ(served.messages()[0].selector, "hello");
  connection->invalidate();
  EXPECT_EQ(served.waitForEnd(), "invalidated");
  EXPECT_EQ(client.waitForEnd(), "invalidated");

  ASSERT_EQ(peers.size(), 2u);
  for (const auto& peer : peers) {
    EXPECT_EQ(peer.pid, ::getpid());
    EXPECT_EQ(peer.uid, ::getuid());
    EXPECT_EQ(peer.gid, ::getgid());
  }
  EXPECT_TRUE(served.messages().size() == 1u);
}

}  // namespace
}  // namespace lumora
