#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace pelnaro::ui {

// Installed on a window, ends the event loop once that window has painted for
// the first time; the zero timer runs after the paint has been flushed to the
// screen. For timing start-up: `on_painted`, if given, runs at that moment.
class QuitOnFirstPaint : public QObject {
 public:
  explicit QuitOnFirstPaint(std::function<void()> on_painted = {})
      : on_painted_(std::move(on_painted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        if (on_painted_) on_painted_();
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> on_painted_;
  bool seen_ = false;
};

}  // namespace pelnaro::ui
