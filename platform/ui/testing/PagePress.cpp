/*
 * Finds the page's input widget through the focus proxies below the window's widget, then sends it
 * a press and a release synchronously, with x and y taken in that widget's own coordinates.
 */
#include "platform/ui/testing/PagePress.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/WndInternal.h"

BOOL ClickInBrowserPage(CWnd* window, int x, int y, BOOL right) {
  QWidget* root = wndlayer::WidgetOf(window);
  if (root == nullptr) return FALSE;
  // The engine's input widget is the focus proxy of its view, which lies inside the window.
  QWidget* input = nullptr;
  for (QWidget* child : root->findChildren<QWidget*>())
    if (child->focusProxy() != nullptr) input = child->focusProxy();
  if (input == nullptr) return FALSE;
  const QPointF local(x, y);
  const QPointF global = input->mapToGlobal(local);
  QPointer<QWidget> guard(input);
  const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(input, &press);
  // Handling the press may delete the widget, which nulls the guard; the press was delivered, so
  // this still counts as success.
  if (!guard) return TRUE;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(input, &release);
  return TRUE;
}
