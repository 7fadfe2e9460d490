#include "app/ui/qt_main_queue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <chrono>

namespace lumora::ui {
namespace {

void startTimer(QObject* context, Duration delay, Block block) {
  auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(delay);
  if (milliseconds.count() < 0) milliseconds = std::chrono::milliseconds(0);
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, context, std::move(block));
}

}  // namespace

QtMainQueue::QtMainQueue() : context_(new QObject) {
  // The context belongs to the GUI thread whatever thread creates the queue.
  if (auto* app = QCoreApplication::instance()) context_->moveToThread(app->thread());
}

QtMainQueue::~QtMainQueue() {
  if (isCurrent()) {
    delete context_;
  } else {
    context_->deleteLater();
  }
}

void QtMainQueue::async(Block block) {
  // Queued calls to one receiver are delivered in the order they were posted.
  QMetaObject::invokeMethod(context_, std::move(block), Qt::QueuedConnection);
}

void QtMainQueue::asyncAfter(Duration delay, Block block) {
  if (isCurrent()) {
    startTimer(context_, delay, std::move(block));
    return;
  }
  // Qt timers belong to the thread that starts them, so the timer is started on the GUI thread,
  // for what is left of the delay by then.
  auto deadline = std::chrono::steady_clock::now() + delay;
  QObject* context = context_;
  QMetaObject::invokeMethod(
      context,
      [context, deadline, block = std::move(block)]() mutable {
        startTimer(context, deadline - std::chrono::steady_clock::now(), std::move(block));
      },
      Qt::QueuedConnection);
}

bool QtMainQueue::isCurrent() const {
  return QThread::currentThread() == context_->thread();
}

}  // namespace lumora::ui
