/*
 * Runs the libcurl session against a LoopbackServer (cpp-httplib on a thread of its own) that
 * answers normal, slow, truncated and stalled requests. Data-task tests cover bodies, size limits,
 * transport error codes, the User-Agent, connection reuse, proxy exemptions and cancelling.
 * Download tests record every delegate call to check order, progress totals, threads and leftover
 * temporary files. Every test blocks on a Semaphore that the completion or didComplete releases,
 * so outcomes are read only after the task's thread has written them.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/queue/semaphore.h"
#include "platform/url_session/url_session.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Each byte depends on its position: i * 31 repeats every 256 bytes, and the i / 4096 term shifts
// each 4096-byte block, so a block delivered twice or out of place does not compare equal.
std::string patternBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 4096) & 0xff);
  return bytes;
}

// A loopback HTTP server with the answers these tests need, including broken ones.
class LoopbackServer {
 public:
  // 5 MiB plus 3 bytes: no power-of-two buffer size divides it, so the last read and the last
  // write are short ones.
  static constexpr size_t kBigSize = 5 * 1024 * 1024 + 3;

  LoopbackServer() : big_(patternBytes(kBigSize)) {
    server_.Get("/body", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Reply", "yes");
      res.set_content("hello", "text/plain");
    });
    // Echoes the method, the X-Test header and the body joined by '|', so one answer shows all
    // three arrived.
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + "|" + req.get_header_value("X-Test") + "|" + req.body,
                      "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>not found</html>", "text/html");
    });
    // Who asked, and from which port (a new one for each connection).
    server_.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
      // The port after the last '|' is the client side of the connection; equal ports across
      // requests mean one reused connection.
      res.set_content(req.get_header_value("User-Agent") + "|" + std::to_string(req.remote_port),
                      "text/plain");
    });
    server_.Get("/nothing",
                [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server_.Get("/redirect",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/body"); });
    // Each call writes at most 256 KiB from `offset`; httplib calls again with the next offset
    // until the announced length is sent, so the body arrives in many pieces.
    server_.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(big_.size(), "application/zip",
                               [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(big_.data() + offset,
                                                   std::min<size_t>(length, 256 * 1024));
                               });
    });
    // Chunked encoding carries no Content-Length, so the download reports the expected length as
    // -1; done() ends the body once every byte has gone out.
    server_.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider(
          "application/zip", [this](size_t offset, httplib::DataSink& sink) {
            if (offset >= big_.size()) {
              sink.done();
              return true;
            }
            return sink.write(big_.data() + offset, std::min<size_t>(big_.size() - offset, 100000));
          });
    });
    // Announces the whole length, sends a part and closes the connection.
    server_.Get("/drop", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(big_.size(), "application/zip",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 // Returning false on the second call ends the response after 1000
                                 // of the announced bytes.
                                 if (offset > 0) return false;
                                 return sink.write(big_.data(), 1000);
                               });
    });
    // Sends a part of the body, then nothing until the server stops.
    server_.Get("/stall-mid-body", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(big_.size(), "application/zip",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The later call blocks until the destructor sets stopping_,
                                 // leaving the client with a head, 1000 bytes and then silence.
                                 if (offset > 0) {
                                   waitForStop();
                                   return false;
                                 }
                                 return sink.write(big_.data(), 1000);
                               });
    });
    // Blocks before anything is sent, so the client gets no head at all.
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response&) { waitForStop(); });
    // The transfers keep their connections for the next request; the server's workers wait
    // this long on an idle one when it stops.
    server_.set_keep_alive_timeout(1);
    // bind_to_any_port takes a free loopback port; listen_after_bind then runs the accept loop on
    // thread_.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // httplib's stop() does nothing before the accept loop runs.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }

  // Stalled handlers are released first: a worker still blocked in waitForStop would keep
  // listen_after_bind from returning and thread_.join() waiting.
  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopChanged_.notify_all();
    server_.stop();
    thread_.join();
  }

  Url url(const std::string& path) const {
    return *Url::parse("http://127.0.0.1:" + std::to_string(port_) + path);
  }
  const std::string& big() const { return big_; }

 private:
  void waitForStop() {
    std::unique_lock lock(mutex_);
    stopChanged_.wait(lock, [this] { return stopping_; });
  }

  const std::string big_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable stopChanged_;
  bool stopping_ = false;
};

// A loopback port that nothing listens on: bound once to learn a free number, then closed.
Url closedPortUrl() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // sin_port stays 0, so bind takes a free port, which getsockname reads back. Once the socket is
  // closed nothing listens there, and connecting is refused.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return *Url::parse("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
}

// `thread` is the thread the completion ran on, compared with the test's own thread.
struct DataOutcome {
  std::optional<std::string> data;
  std::optional<HttpResponse> response;
  std::optional<Error> error;
  std::thread::id thread;
};

// On `session`, or the shared one.
DataOutcome runDataTask(UrlRequest request, bool cancelSoon = false,
                        std::shared_ptr<UrlSession> session = nullptr) {
  DataOutcome outcome;
  Semaphore done(0);
  if (!session) session = UrlSession::shared();
  // The captures by reference stay valid: done.acquire() below returns only after the completion
  // has released it.
  auto task = session->dataTask(std::move(request), [&](auto data, auto response, auto error) {
    outcome = {std::move(data), std::move(response), std::move(error), std::this_thread::get_id()};
    done.release();
  });
  task->resume();
  // The 100 ms pause lets the request get under way before cancel(). The one caller points at
  // /stall with a 30 s limit, so only the cancel can end it soon.
  if (cancelSoon) {
    std::this_thread::sleep_for(100ms);
    task->cancel();
  }
  done.acquire();
  return outcome;
}

// 0 for no error, so tables can expect 0 for success beside the negative URL codes.
int64_t urlCode(const std::optional<Error>& error) {
  return error ? error->portable().code : 0;
}

TEST(UrlSessionDataTaskTest, DeliversTheBodyWheneverAResponseArrived) {
  LoopbackServer server;
  struct Case {
    const char* path;
    int status;
    std::string body;
  } cases[] = {
      {"/body", 200, "hello"},
      {"/missing", 404, "<html>not found</html>"},
      {"/nothing", 204, ""},
      {"/redirect", 200, "hello"},
  };
  // A 404 and a 204 count as answers, not failures: no error, the body as sent, and the status in
  // the response. The redirect is followed to /body.
  for (const auto& c : cases) {
    auto outcome = runDataTask({.url = server.url(c.path)});
    EXPECT_FALSE(outcome.error) << c.path;
    ASSERT_TRUE(outcome.data) << c.path;
    EXPECT_EQ(*outcome.data, c.body) << c.path;
    ASSERT_TRUE(outcome.response) << c.path;
    EXPECT_EQ(outcome.response->statusCode, c.status) << c.path;
    EXPECT_NE(outcome.thread, std::this_thread::get_id()) << c.path;
  }
  auto redirected = runDataTask({.url = server.url("/redirect")});
  // The response's URL is the final one after the redirect, and its headers are the final
  // answer's, carrying /body's X-Reply.
  EXPECT_EQ(redirected.response->url.encodedPath(), "/body");
  auto headers = redirected.response->headers;
  EXPECT_NE(std::find(headers.begin(), headers.end(),
                      std::pair<std::string, std::string>("X-Reply", "yes")),
            headers.end());
}

// "/body" answers the five bytes "hello".
TEST(UrlSessionDataTaskTest, KeepsABodyUpToTheMaximumAndFailsALongerOne) {
  LoopbackServer server;
  struct Case {
    size_t maximum;
    std::optional<std::string> data;
    int64_t code;
  } cases[] = {
      {5, "hello", 0},
      {4, std::nullopt, -1103},
      {1, std::nullopt, -1103},
      {0, "", 0},  // the body is not wanted: the head is enough
  };
  // Maximum 5 equals the body length and keeps it. Maximums 4 and 1 fail with
  // dataLengthExceedsMaximum (-1103) but still hand over the 200 head. Maximum 0 completes with an
  // empty body and no error.
  for (const auto& c : cases) {
    auto outcome = runDataTask({.url = server.url("/body"), .maximumBodySize = c.maximum});
    EXPECT_EQ(outcome.data, c.data) << c.maximum;
    ASSERT_TRUE(outcome.response) << c.maximum;
    EXPECT_EQ(outcome.response->statusCode, 200) << c.maximum;
    EXPECT_EQ(urlCode(outcome.error), c.code) << c.maximum;
  }
}

TEST(UrlSessionDataTaskTest, SendsMethodHeadersAndBody) {
  LoopbackServer server;
  auto outcome = runDataTask({.url = server.url("/echo"),
                              .method = "POST",
                              .headers = {{"X-Test", "value"}},
                              .body = "{\"event\":1}"});
  ASSERT_TRUE(outcome.data);
  // The echoed answer shows that the method, the X-Test header and the JSON body each arrived
  // unchanged.
  EXPECT_EQ(*outcome.data, "POST|value|{\"event\":1}");
}

TEST(UrlSessionDataTaskTest, TransportFailuresCarryNoDataNoResponseAndTheUrlError) {
  LoopbackServer server;
  struct Case {
    Url url;
    int64_t code;
  } cases[] = {
      {closedPortUrl(), -1004},
      {*Url::parse("ftp://127.0.0.1/file"), -1002},
      {server.url("/drop"), -1005},
      {server.url("/stall"), -1001},
  };
  for (const auto& c : cases) {
    // Nothing listens on the closed port (-1004), ftp is unsupported (-1002), and /drop stops
    // short of its length (-1005). /stall sends nothing, so the 500 ms whole-exchange limit ends
    // it (-1001).
    auto outcome = runDataTask({.url = c.url, .timeoutInterval = 500ms});
    EXPECT_FALSE(outcome.data) << c.url.absoluteString();
    EXPECT_FALSE(outcome.response) << c.url.absoluteString();
    ASSERT_TRUE(outcome.error) << c.url.absoluteString();
    EXPECT_EQ(outcome.error->portable().domain, "NSURLErrorDomain");
    EXPECT_EQ(urlCode(outcome.error), c.code) << c.url.absoluteString();
  }
}

// Every request of the process, whichever session makes it, carries the application's
// User-Agent.
TEST(UrlSessionDataTaskTest, RequestsCarryTheApplicationsUserAgent) {
  LoopbackServer server;
  // Process-wide: set once here, it must reach both the shared session and sessions made
  // afterwards.
  setApplicationUserAgent("Lumora Installer/9.8.7");
  std::set<std::string> answers;
  for (int i = 0; i < 3; ++i) {
    auto outcome = runDataTask({.url = server.url("/whoami")});
    ASSERT_TRUE(outcome.data);
    answers.insert(*outcome.data);
    // A new session each round, made after the User-Agent was set.
    auto other = makeUrlSession(UrlSessionConfiguration::defaultConfiguration());
    Semaphore done(0);
    other
        ->dataTask({.url = server.url("/whoami")},
                   [&](auto data, auto, auto) {
                     if (data) answers.insert(*data);
                     done.release();
                   })
        ->resume();
    done.acquire();
  }
  ASSERT_FALSE(answers.empty());
  // The answers may differ in the port after '|', so the set can hold several; each must still
  // start with the User-Agent.
  for (const auto& answer : answers) {
    EXPECT_TRUE(answer.starts_with("Lumora Installer/9.8.7|")) << answer;
  }
}

// Requests made one after the other, by whichever session, go over the connection the first one
// opened (the server sees one client port); one made while another is under way opens its own.
TEST(UrlSessionDataTaskTest, RequestsOneAfterAnotherShareOneConnection) {
  LoopbackServer server;
  // The client port after the last '|', or "none" when the task returned no data.
  auto port = [](const std::optional<std::string>& answer) {
    return answer ? answer->substr(answer->rfind('|') + 1) : std::string("none");
  };
  std::set<std::string> ports;
  for (int i = 0; i < 3; ++i) ports.insert(port(runDataTask({.url = server.url("/whoami")}).data));
  auto other = makeUrlSession(UrlSessionConfiguration::defaultConfiguration());
  Semaphore done(0);
  std::optional<std::string> answer;
  other
      ->dataTask({.url = server.url("/whoami")},
                 [&](auto data, auto, auto) {
                   answer = data;
                   done.release();
                 })
      ->resume();
  done.acquire();
  ports.insert(port(answer));
  // Three shared-session requests and one from a separate session, each made after the last
  // finished, all report the same client port.
  EXPECT_EQ(ports.size(), 1u) << ::testing::PrintToString(ports);
  EXPECT_FALSE(ports.contains("none"));

  // A slow download holds its connection; a request meanwhile gets another, and works.
  auto slow =
      other->dataTask({.url = server.url("/big")}, [&](auto, auto, auto) { done.release(); });
  // `done` is reused: its earlier release was already acquired, so its next release comes from
  // this task's completion.
  slow->resume();
  // Asked while /big may still be under way on `other`; it must be answered all the same.
  auto meanwhile = port(runDataTask({.url = server.url("/whoami")}).data);
  EXPECT_NE(meanwhile, "none");
  // Waits for /big's completion so that neither `done` nor the server goes away while that task
  // still runs.
  done.acquire();
}

// libcurl reads the proxy variables; the user's no_proxy, as a main reads it into the session's
// settings, is kept, and loopback is exempt only when the user exempts nothing. A proxy that
// cannot be reached is named in the error.
TEST(UrlSessionDataTaskTest, ProxiesFollowTheUsersVariables) {
  LoopbackServer server;
  // The dead proxy's port is a closed one from closedPortUrl; value_or(1) only covers a URL
  // without a port.
  std::string deadProxy = "http://127.0.0.1:" + std::to_string(closedPortUrl().port().value_or(1));
  struct Case {
    const char* noProxy;  // nullptr: unset
    bool direct;
  } cases[] = {
      {nullptr, true},
      {"127.0.0.1", true},
      {"elsewhere.example", false},
      {"", false},
  };
  for (const auto& c : cases) {
    setenv("http_proxy", deadProxy.c_str(), 1);
    if (c.noProxy) {
      setenv("no_proxy", c.noProxy, 1);
    } else {
      unsetenv("no_proxy");
    }
    // fromEnvironment reads no_proxy here, after setenv; http_proxy is left for libcurl to read on
    // its own.
    auto session = makeUrlSession({.network = NetworkSettings::fromEnvironment()});
    auto outcome = runDataTask({.url = server.url("/body")}, false, session);
    // Both variables are cleared after each case so that none leaks into the next case or into
    // later tests.
    unsetenv("http_proxy");
    unsetenv("no_proxy");
    const char* name = c.noProxy ? c.noProxy : "(unset)";
    if (c.direct) {
      EXPECT_EQ(outcome.data, "hello") << name;
      continue;
    }
    // An unset no_proxy leaves loopback exempt, but "" exempts nothing. The loopback request then
    // goes to the dead proxy and fails as -1004, with the proxy named in the text.
    ASSERT_TRUE(outcome.error) << name;
    EXPECT_EQ(urlCode(outcome.error), -1004) << name;
    EXPECT_TRUE(outcome.error->localizedDescription().starts_with(
        "Could not connect to the server. (the proxy (http_proxy): Failed to connect to"))
        << outcome.error->localizedDescription();
  }
}

// The environment is the main's to read: a session goes by the settings it was given, whatever
// the environment says by the time it makes a request.
TEST(UrlSessionDataTaskTest, ASessionGoesByItsSettingsNotByTheEnvironment) {
  LoopbackServer server;
  std::string deadProxy = "http://127.0.0.1:" + std::to_string(closedPortUrl().port().value_or(1));
  struct Case {
    std::optional<std::string> exemptions;  // the settings'
    bool direct;
  } cases[] = {
      {std::nullopt, true},
      {"127.0.0.1", true},
      {"elsewhere.example", false},
  };
  for (const auto& c : cases) {
    setenv("http_proxy", deadProxy.c_str(), 1);
    // What the environment says now goes against each case.
    setenv("no_proxy", c.direct ? "elsewhere.example" : "127.0.0.1", 1);
    // Built by hand, not with fromEnvironment, so the no_proxy set above, which contradicts every
    // case, must have no effect; http_proxy is still read from the environment.
    NetworkSettings settings;
    settings.proxyExemptions = c.exemptions;
    auto outcome =
        runDataTask({.url = server.url("/body")}, false, makeUrlSession({.network = settings}));
    unsetenv("http_proxy");
    unsetenv("no_proxy");
    const auto name = c.exemptions.value_or("(none)");
    if (c.direct) {
      EXPECT_EQ(outcome.data, "hello") << name;
    } else {
      EXPECT_EQ(urlCode(outcome.error), -1004) << name;
    }
  }
}

TEST(UrlSessionDataTaskTest, CancelEndsTheTaskAsCancelled) {
  LoopbackServer server;
  // /stall never answers and 30 s is far off, so only the cancel after 100 ms can end the task.
  auto outcome = runDataTask({.url = server.url("/stall"), .timeoutInterval = 30s}, true);
  EXPECT_FALSE(outcome.data);
  EXPECT_EQ(urlCode(outcome.error), -999);
}

// Records the delegate calls; moves the finished file to `moveTo` when set.
class RecordingDelegate final : public DownloadDelegate {
 public:
  struct Progress {
    int64_t written, total, expected;
  };

  ResponseDisposition didReceiveResponse(const HttpResponse& response) override {
    std::lock_guard lock(mutex_);
    events.push_back("response");
    responses.push_back(response);
    return refuse ? ResponseDisposition::cancel : ResponseDisposition::allow;
  }
  // Takes no lock: received and receiveCalls are touched only on the delegate thread.
  ResponseDisposition didReceiveData(std::string_view bytes) override {
    // The hook runs on the first call, before any bytes are appended.
    if (received.empty() && whenFirstReceiving) whenFirstReceiving();
    received.append(bytes);
    ++receiveCalls;
    std::this_thread::sleep_for(receiveDelay);
    return ResponseDisposition::allow;
  }
  void didWriteData(int64_t written, int64_t total, int64_t expected) override {
    std::lock_guard lock(mutex_);
    events.push_back("progress");
    progress.push_back({written, total, expected});
    threads.push_back(std::this_thread::get_id());
  }
  void didFinishDownloading(const Url& location) override {
    std::lock_guard lock(mutex_);
    events.push_back("finished");
    threads.push_back(std::this_thread::get_id());
    temporaryFile = location.filePath();
    // When moveTo is unset, the file stays where the session put it, to be removed after this
    // call.
    if (moveTo) std::filesystem::rename(*temporaryFile, *moveTo);
  }
  void didComplete(std::optional<Error> completionError) override {
    {
      std::lock_guard lock(mutex_);
      events.push_back("completed");
      threads.push_back(std::this_thread::get_id());
      error = std::move(completionError);
    }
    // Released outside the lock and after every record, so wait() returns with all fields final.
    done_.release();
  }
  void wait() { done_.acquire(); }

  std::optional<std::filesystem::path> moveTo;
  bool refuse = false;
  // How long each didReceiveData takes: a receiver slower than the network.
  std::chrono::milliseconds receiveDelay{0};
  std::function<void()> whenFirstReceiving;
  // Read after wait().
  std::string received;
  int receiveCalls = 0;
  std::vector<HttpResponse> responses;
  std::vector<std::string> events;
  std::vector<Progress> progress;
  std::vector<std::thread::id> threads;
  std::optional<std::filesystem::path> temporaryFile;
  std::optional<Error> error;

 private:
  // Guards events, responses, progress and threads, which the delegate thread appends to.
  std::mutex mutex_;
  Semaphore done_{0};
};

class UrlSessionDownloadTest : public ::testing::Test {
 protected:
  UrlSessionDownloadTest() { std::filesystem::create_directory(temporaryFolder); }

  std::shared_ptr<RecordingDelegate> download(const Url& url, bool moveAway,
                                              std::chrono::milliseconds idleTimeout = 30s,
                                              bool refuse = false) {
    UrlSessionConfiguration configuration;
    configuration.idleTimeout = idleTimeout;
    // A 1 MiB write buffer, so the 5 MiB /big body reaches the file in several writes.
    configuration.fileWriteBufferSize = 1024 * 1024;
    auto delegate = std::make_shared<RecordingDelegate>();
    if (moveAway) delegate->moveTo = scratch / "package.zip";
    delegate->refuse = refuse;
    run(url, delegate, configuration);
    return delegate;
  }

  void run(const Url& url, const std::shared_ptr<RecordingDelegate>& delegate,
           UrlSessionConfiguration configuration = {}) {
    // Every task of the fixture uses the scratch temporaryFolder, so temporaryFolderIsEmpty can
    // tell whether a task left a file.
    configuration.network.temporaryDirectory = temporaryFolder;
    makeUrlSession(configuration)->downloadTask(url, delegate)->resume();
    delegate->wait();
  }

  bool temporaryFolderIsEmpty() { return std::filesystem::is_empty(temporaryFolder); }

  testing::ScratchDir scratch;
  // Declared after `scratch`, whose path it is built from; members are initialised in declaration
  // order.
  std::filesystem::path temporaryFolder = scratch / "tmp";
  // Declared last, so the server is destroyed first, before the scratch folder.
  LoopbackServer server;
};

TEST_F(UrlSessionDownloadTest, ReportsProgressThenTheFileThenCompletionOnItsOwnThread) {
  auto delegate = download(server.url("/big"), true);
  ASSERT_FALSE(delegate->error) << delegate->error->localizedDescription();
  // At least response, one progress, finished and completed.
  ASSERT_GE(delegate->events.size(), 4u);
  EXPECT_EQ(delegate->events.front(), "response");
  EXPECT_EQ(delegate->events[delegate->events.size() - 2], "finished");
  EXPECT_EQ(delegate->events.back(), "completed");
  int64_t sum = 0;
  // progress[i] must be events[i + 1], so every progress comes right after the response with
  // nothing in between. Each total is the running sum of `written`, and the last equals kBigSize.
  for (size_t i = 0; i < delegate->progress.size(); ++i) {
    const auto& p = delegate->progress[i];
    sum += p.written;
    EXPECT_EQ(p.total, sum);
    EXPECT_EQ(p.expected, static_cast<int64_t>(LoopbackServer::kBigSize));
    EXPECT_EQ(delegate->events[i + 1], "progress");
  }
  EXPECT_EQ(sum, static_cast<int64_t>(LoopbackServer::kBigSize));
  EXPECT_GT(delegate->progress.size(), 1u);
  EXPECT_EQ(delegate->temporaryFile->parent_path(), temporaryFolder);
  EXPECT_TRUE(testing::readFileContents(scratch / "package.zip") == server.big());
  // Every recorded call (progress, finished, completed) ran on one thread, not the test's.
  for (auto thread : delegate->threads) {
    EXPECT_EQ(thread, delegate->threads.front());
    EXPECT_NE(thread, std::this_thread::get_id());
  }
}

// A receiver slower than the network gets the whole body, in order, while the transfer waits
// for it to catch up; a request made meanwhile is answered.
TEST_F(UrlSessionDownloadTest, AReceiverThatFallsBehindGetsTheWholeBody) {
  auto delegate = std::make_shared<RecordingDelegate>();
  delegate->moveTo = scratch / "package.zip";
  delegate->receiveDelay = 40ms;
  std::optional<std::string> meanwhile;
  Semaphore meanwhileDone(0);
  // Started from inside the first didReceiveData, while the download holds the delegate thread for
  // 40 ms a call.
  delegate->whenFirstReceiving = [&] {
    UrlSession::shared()
        ->dataTask({.url = server.url("/body")},
                   [&](auto data, auto, auto) {
                     meanwhile = data;
                     meanwhileDone.release();
                   })
        ->resume();
  };
  run(server.url("/big"), delegate);
  // The download can finish first; the data task's own semaphore is awaited before its answer is
  // read.
  meanwhileDone.acquire();
  ASSERT_FALSE(delegate->error) << delegate->error->localizedDescription();
  EXPECT_TRUE(delegate->received == server.big());
  EXPECT_TRUE(testing::readFileContents(scratch / "package.zip") == server.big());
  EXPECT_EQ(meanwhile, "hello");
}

// Cancelling ends the task as cancelled at once: what had already arrived for the delegate is
// not handed to it, and no file is delivered, even when the rest of the body had arrived.
TEST_F(UrlSessionDownloadTest, ACancelledDownloadHearsNothingMore) {
  auto delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<UrlSessionTask> task;
  // Cancels from the delegate thread, inside the first didReceiveData, after 50 ms in which more
  // of the body can arrive.
  delegate->whenFirstReceiving = [&] {
    std::this_thread::sleep_for(50ms);  // more of the body arrives meanwhile
    task->cancel();
  };
  UrlSessionConfiguration configuration;
  configuration.network.temporaryDirectory = temporaryFolder;
  task = makeUrlSession(configuration)->downloadTask(server.url("/big"), delegate);
  task->resume();
  delegate->wait();
  EXPECT_EQ(urlCode(delegate->error), -999);
  EXPECT_EQ(delegate->receiveCalls, 1) << "the bytes that had arrived were handed over";
  std::vector<std::string> after;
  // Keeps only the calls other than response and progress: after cancelling, didComplete must be
  // alone, with no finished.
  for (const auto& event : delegate->events) {
    if (event != "response" && event != "progress") after.push_back(event);
  }
  EXPECT_EQ(after, (std::vector<std::string>{"completed"}));
  EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(UrlSessionDownloadTest, RemovesTheTemporaryFileTheDelegateLeft) {
  // moveAway is false, so the delegate leaves the file where the session put it; the five-byte
  // body comes in one progress call.
  auto delegate = download(server.url("/body"), false);
  EXPECT_FALSE(delegate->error);
  EXPECT_EQ(delegate->events,
            (std::vector<std::string>{"response", "progress", "finished", "completed"}));
  // The session removed the file after didFinishDownloading returned.
  EXPECT_TRUE(temporaryFolderIsEmpty());
}

// The head the delegate is shown is the final one, with or without a body; refusing it ends the
// task as cancelled before any of the body is taken.
TEST_F(UrlSessionDownloadTest, ShowsTheFinalHeadOnceAndARefusedOneTakesNoBody) {
  struct Case {
    const char* path;
    int status;
    const char* finalPath;
  } cases[] = {{"/redirect", 200, "/body"},
               {"/missing", 404, "/missing"},
               {"/nothing", 204, "/nothing"},
               {"/big", 200, "/big"}};
  for (const auto& c : cases) {
    // Every case refuses the head. The head shown is the final one (/body for the redirect), with
    // whatever status the server sent. Only completed follows, as cancelled, with no file.
    auto refused = download(server.url(c.path), true, 30s, true);
    ASSERT_EQ(refused->responses.size(), 1u) << c.path;
    EXPECT_EQ(refused->responses[0].statusCode, c.status) << c.path;
    EXPECT_EQ(refused->responses[0].url.absoluteString(), server.url(c.finalPath).absoluteString());
    EXPECT_EQ(refused->events, (std::vector<std::string>{"response", "completed"})) << c.path;
    EXPECT_EQ(urlCode(refused->error), -999) << c.path;
    EXPECT_TRUE(temporaryFolderIsEmpty()) << c.path;
  }
}

TEST_F(UrlSessionDownloadTest, AnnouncesAnUnknownLengthAsMinusOne) {
  auto delegate = download(server.url("/chunked"), true);
  ASSERT_FALSE(delegate->error);
  ASSERT_FALSE(delegate->progress.empty());
  // With no Content-Length, every progress carries -1, yet the totals still reach the whole size.
  for (const auto& p : delegate->progress) EXPECT_EQ(p.expected, -1);
  EXPECT_EQ(delegate->progress.back().total, static_cast<int64_t>(LoopbackServer::kBigSize));
}

TEST_F(UrlSessionDownloadTest, SavesAnErrorPageLikeAnyBody) {
  auto delegate = download(server.url("/missing"), true);
  // A 404 is a delivered body, not a failure: no error, and the file holds the error page.
  EXPECT_FALSE(delegate->error);
  EXPECT_EQ(testing::readFileContents(scratch / "package.zip"), "<html>not found</html>");
}

TEST_F(UrlSessionDownloadTest, FailuresEndWithoutAFileAndLeaveNothingBehind) {
  struct Case {
    Url url;
    int64_t code;
  } cases[] = {
      {server.url("/drop"), -1005},
      {server.url("/stall-mid-body"), -1001},
      {server.url("/stall"), -1001},
      {closedPortUrl(), -1004},
  };
  for (const auto& c : cases) {
    // An idle limit of 1 s ends both stalls as timed out. /drop ends as a lost connection and the
    // closed port as refused, each with no file delivered, moved or left.
    auto delegate = download(c.url, true, 1s);
    EXPECT_EQ(urlCode(delegate->error), c.code) << c.url.absoluteString();
    EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "finished"), 0)
        << c.url.absoluteString();
    EXPECT_EQ(delegate->events.back(), "completed");
    EXPECT_TRUE(temporaryFolderIsEmpty()) << c.url.absoluteString();
    EXPECT_FALSE(std::filesystem::exists(scratch / "package.zip"));
  }
}

TEST_F(UrlSessionDownloadTest, ATemporaryFolderThatIsMissingFailsAsCannotCreateFile) {
  std::filesystem::remove(temporaryFolder);
  // With the folder gone, the task fails as cannotCreateFile (-3000), and the delegate hears
  // nothing but completed, not even the head.
  auto delegate = download(server.url("/body"), true);
  EXPECT_EQ(urlCode(delegate->error), -3000);
  EXPECT_EQ(delegate->events, std::vector<std::string>{"completed"});
}

}  // namespace
}  // namespace lumora
