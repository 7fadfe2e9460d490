#pragma once

#include <QObject>
#include <memory>

#include "platform/queue/main_queue.h"

namespace lumora::ui {

// The main queue of the windowed installer: blocks run on the GUI thread, in the order they were
// queued, from Qt's event loop; delayed blocks wait on a Qt timer. Create it on the GUI thread
// once the QApplication exists, and bind it with bindMainQueue().
class QtMainQueue final : public MainQueue {
 public:
  QtMainQueue();
  ~QtMainQueue() override;
  QtMainQueue(const QtMainQueue&) = delete;
  QtMainQueue& operator=(const QtMainQueue&) = delete;

  void async(Block block) override;
  void asyncAfter(Duration delay, Block block) override;
  bool isCurrent() const override;

 private:
  // Receives the queued calls on the GUI thread; when it goes, blocks still pending never run.
  QObject* const context_;
};

}  // namespace lumora::ui
