// lumora-responsiveness-bench: how the main queue keeps up while the run downloads and unpacks a
// package at full loopback speed. Every block queued on the main queue (the state notifications
// that the progress screen renders, and a probe every 10 ms) is timed from the moment it is
// queued to the end of its run; the longest wait, the 99th percentile and the largest number of
// blocks waiting at once are printed. Run by tools/benchmarks/responsiveness.sh, never by CTest.

#include <fmt/format.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/installer/installer_configuration.h"
#include "app/installer/installer_run.h"
#include "app/ui/downloading_view_controller.h"
#include "app/ui/install_progress.h"
#include "app/ui/installer_window.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "app/ui/qt_main_queue.h"
#include "engine/product_constants.h"
#include "platform/log/logger.h"

namespace {

using namespace lumora;
using Clock = std::chrono::steady_clock;

// Wraps the real main queue and times every block from queueing to the end of its run.
class MeasuringMainQueue final : public MainQueue {
 public:
  explicit MeasuringMainQueue(std::shared_ptr<MainQueue> inner) : inner_(std::move(inner)) {}

  void async(Block block) override {
    auto queued = Clock::now();
    int waiting = ++waiting_;
    int most = mostWaiting_.load();
    while (waiting > most && !mostWaiting_.compare_exchange_weak(most, waiting)) {
    }
    inner_->async([this, queued, block = std::move(block)] {
      --waiting_;
      block();
      std::chrono::duration<double, std::milli> delay = Clock::now() - queued;
      std::lock_guard lock(mutex_);
      delays_.push_back(delay.count());
    });
  }
  void asyncAfter(Duration delay, Block block) override {
    inner_->asyncAfter(delay, std::move(block));
  }
  bool isCurrent() const override { return inner_->isCurrent(); }

  void report(double seconds, int stateChanges) const {
    std::lock_guard lock(mutex_);
    std::vector<double> sorted = delays_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double fraction) {
      return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(fraction * (sorted.size() - 1))];
    };
    fmt::print("main-queue blocks:        {}\n", sorted.size());
    fmt::print("state changes rendered:   {}\n", stateChanges);
    fmt::print("run time:                 {:.2f} s\n", seconds);
    fmt::print("queue-to-done median:     {:.3f} ms\n", at(0.5));
    fmt::print("queue-to-done p99:        {:.3f} ms\n", at(0.99));
    fmt::print("queue-to-done max:        {:.3f} ms (goal: below 50 ms)\n",
               sorted.empty() ? 0.0 : sorted.back());
    fmt::print("most blocks waiting:      {}\n", mostWaiting_.load());
  }

 private:
  const std::shared_ptr<MainQueue> inner_;
  std::atomic<int> waiting_{0};
  std::atomic<int> mostWaiting_{0};
  mutable std::mutex mutex_;
  std::vector<double> delays_;
};

// Alerts are answered at once (the benchmark has nobody to press a button).
class QuietShell final : public ApplicationShell {
 public:
  int runCriticalAlert(const CriticalAlert& alert) override {
    fmt::print(stderr, "alert: {}\n", alert.message.key);
    failed = true;
    return kAlertFirstButtonReturn;
  }
  void openURL(const Url&) override {}
  void terminate() override {}
  bool failed = false;
};

// Counts the renders of the progress screen, which it passes every change to.
class CountingDelegate final : public WebInstallerDelegate {
 public:
  explicit CountingDelegate(ui::DownloadingViewController* screen) : screen_(screen) {}
  void stateDidChange() override {
    ++changes;
    screen_->stateDidChange();
  }
  int changes = 0;

 private:
  ui::DownloadingViewController* screen_;
};

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  if (argc != 2) {
    fmt::print(stderr, "Usage: lumora-responsiveness-bench SERVER_URL\n");
    return 2;
  }
  auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
  configuration.servers.updateServer = configuration.servers.analyticsServer =
      configuration.servers.tesseraServer = argv[1];
  setDefaultLogSubsystem(constants::kInstallerBundleIdentifier);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  ui::loadUiResources();
  ui::installTranslations(QLocale(QLocale::English));
  auto queue = std::make_shared<MeasuringMainQueue>(std::make_shared<ui::QtMainQueue>());
  bindMainQueue(queue);

  auto shell = std::make_shared<QuietShell>();
  auto run = makeInstallerRun(configuration, shell, {.closeMainWindow = nullptr, .quit = nullptr});
  ui::InstallerWindow window("Lumora Installer", 800, 561);
  auto* screen = new ui::DownloadingViewController(ui::installProgressOf(run.manager));
  window.setContentView(screen);
  window.show();
  auto delegate = std::make_shared<CountingDelegate>(screen);
  run.manager->setDelegate(delegate);

  // A probe every 10 ms, queued from another thread as the pipeline's notifications are.
  std::atomic<bool> probing{true};
  std::thread prober([&] {
    while (probing) {
      queue->async([] {});
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });

  auto started = Clock::now();
  run.lifecycle->launch();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto kind = run.manager->state().kind();
    if (kind == WebInstallerState::Case::readyToInstall || shell->failed ||
        run.manager->failure()) {
      QCoreApplication::exit(0);
    }
  });
  poll.start(20);
  QApplication::exec();
  std::chrono::duration<double> seconds = Clock::now() - started;
  probing = false;
  prober.join();

  if (run.manager->failure()) {
    fmt::print(stderr, "the run failed: {}\n", run.manager->failure()->localizedDescription());
    return 1;
  }
  queue->report(seconds.count(), delegate->changes);
  return 0;
}
