/*
 * Picks the deepest child widget under the point, or the window's own widget where no child lies,
 * and sends it a synchronous press and release.
 */
#include "platform/ui/testing/WindowClick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/WndInternal.h"

BOOL ClickWindowAt(CWnd* window, CPoint client) {
  QWidget* root = wndlayer::WidgetOf(window);
  if (root == nullptr) return FALSE;
  const QPoint at(client.x, client.y);
  QWidget* target = root->childAt(at);
  if (target == nullptr) target = root;
  // For a child at (30, 20), client point (35, 28) becomes local (5, 8).
  const QPointF local = target->mapFrom(root, at);
  const QPointF global = target->mapToGlobal(local);
  QPointer<QWidget> guard(target);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  // A press handler may close the window and delete the target, so the release is sent only if it
  // still exists.
  if (!guard) return TRUE;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  return TRUE;
}
