/*
 * Turns a window into a Qt popup and calls back whenever its widget is hidden, by means of an
 * event filter.
 */
#include <functional>
#include <utility>

#include <QEvent>
#include <QWidget>

#include "platform/ui/WndInternal.h"

namespace {

class PopupHideWatch : public QObject {
 public:
  PopupHideWatch(std::function<void()> onHide, QObject* parent) : QObject(parent), onHide_(std::move(onHide)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && onHide_) onHide_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onHide_;
};

}  // namespace

void wndlayer::MakePopupWindow(CWnd* wnd, std::function<void()> onHide) {
  QWidget* widget = WidgetOf(wnd);
  if (widget == nullptr) return;
  widget->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  // The widget owns the watch and deletes it. Installing it after the flags change keeps a hide
  // caused by that change unreported.
  widget->installEventFilter(new PopupHideWatch(std::move(onHide), widget));
}
