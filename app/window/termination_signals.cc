/*
 * Turns signals caught by the termination-signal pipe into a call of onSignal_ on the event loop:
 * the constructor starts catching and watches the pipe's read end, and the destructor removes the
 * watcher before catching stops.
 */
#include "app/window/termination_signals.h"

#include <unistd.h>

#include <QSocketNotifier>

#include "app/ui/fatal_error.h"
#include "platform/process/termination_signal_pipe.h"

namespace lumora::ui {

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
  int readEnd = catchTerminationSignals(true);
  if (readEnd < 0) fatalError("Cannot create the pipe for termination readEnd");
  notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this, readEnd] {
    char bytes[16];
    // Reads until read returns 0 or an error, so several queued signals lead to one callback.
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
    onSignal_();
  });
}

TerminationSignals::~TerminationSignals() {
  // The notifier goes first, so it never watches the descriptor after catching stops.
  delete notifier_;
  notifier_ = nullptr;
  stopCatchingTerminationSignals();
}

}  // namespace lumora::ui
