#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lumora::ui {

// Turns SIGTERM and SIGINT (the session ending, Ctrl+C in a terminal) into a call on the GUI
// thread, so that they quit through the same deferred termination as the Quit menu. The signal
// handler only writes a byte to a pipe; the event loop reads it. One instance per process.
class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(std::function<void()> onSignal);
  ~TerminationSignals() override;

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumora::ui
