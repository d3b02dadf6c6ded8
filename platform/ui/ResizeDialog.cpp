#include "platform/ui/ResizeDialog.h"

#include <cmath>
#include <vector>

#include <QWidget>

#include "platform/ui/WndInternal.h"

struct CResizeDialog::Impl {
  struct Anchor {
    HWND hwnd = nullptr;
    CRect start;  // the control's rectangle in the dialog's client area when anchored
    ResizePoint topLeft;
    ResizePoint bottomRight;
  };
  std::vector<Anchor> anchors;
  CSize startSize;  // the client size the anchors are measured from
  bool measured = false;
};

namespace {

// A child's rectangle in its parent's client coordinates.
CRect ChildRect(CWnd* control) {
  if (QWidget* widget = wndlayer::WidgetOf(control)) {
    const QRect g = widget->geometry();
    return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
  }
  CRect rect;
  control->GetWindowRect(&rect);  // a message-only window keeps the rectangle it was given
  return rect;
}

int Share(double part, int delta) { return static_cast<int>(std::lround(part * delta)); }

}  // namespace

CResizeDialog::CResizeDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_resize(std::make_unique<Impl>()) {}

CResizeDialog::~CResizeDialog() = default;

BOOL CResizeDialog::SetResize(int id, ResizePoint topLeft, ResizePoint bottomRight) {
  return SetResize(GetDlgItem(id), topLeft, bottomRight);
}

BOOL CResizeDialog::SetResize(CWnd* control, ResizePoint topLeft, ResizePoint bottomRight) {
  if (control == nullptr || control->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  if (!m_resize->measured) {
    CRect client;
    GetClientRect(&client);
    m_resize->startSize = client.Size();
    m_resize->measured = true;
    // The size the anchors are measured from is the least the user can make a dialog window. A child dialog
    // (a docked pane's content) is sized by its parent's layout, which a least size would overrule: the
    // content would spill over the windows beside it.
    QWidget* widget = wndlayer::WidgetOf(this);
    if (widget != nullptr && widget->isWindow()) widget->setMinimumSize(client.Width(), client.Height());
  }
  auto& anchors = m_resize->anchors;
  std::erase_if(anchors, [&](const Impl::Anchor& a) { return a.hwnd == control->GetSafeHwnd(); });
  // A control anchored after the dialog grew is measured back to the starting size.
  CRect client;
  GetClientRect(&client);
  const int dx = client.Width() - m_resize->startSize.cx;
  const int dy = client.Height() - m_resize->startSize.cy;
  CRect now = ChildRect(control);
  CRect start(now.left - Share(topLeft.x, dx), now.top - Share(topLeft.y, dy), now.right - Share(bottomRight.x, dx),
              now.bottom - Share(bottomRight.y, dy));
  anchors.push_back({control->GetSafeHwnd(), start, topLeft, bottomRight});
  return TRUE;
}

void CResizeDialog::RemoveResize(int id) {
  CWnd* control = GetDlgItem(id);
  if (control == nullptr) return;
  std::erase_if(m_resize->anchors, [&](const Impl::Anchor& a) { return a.hwnd == control->GetSafeHwnd(); });
}

void CResizeDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || !m_resize->measured) return;
  const int dx = cx - m_resize->startSize.cx;
  const int dy = cy - m_resize->startSize.cy;
  for (const Impl::Anchor& a : m_resize->anchors) {
    CWnd* control = CWnd::FromHandle(a.hwnd);
    if (control == nullptr) continue;
    const CRect r(a.start.left + Share(a.topLeft.x, dx), a.start.top + Share(a.topLeft.y, dy),
                  a.start.right + Share(a.bottomRight.x, dx), a.start.bottom + Share(a.bottomRight.y, dy));
    control->MoveWindow(r);
  }
}

void CResizeDialog::OnDestroy() {
  m_resize->anchors.clear();
  m_resize->measured = false;
  CDialog::OnDestroy();
}
