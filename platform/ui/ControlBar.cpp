/*
 * Makes a bar's child window and keeps its flag, size and caption strip in step: creation stores
 * side and size, makes the window hidden and leaves showing it to ShowBar, while painting and the
 * content rectangle share one caption height.
 */
#include "platform/ui/ControlBar.h"

#include "platform/ui/DC.h"

namespace {
constexpr COLORREF kBarCaptionColor = 0x00E8D8C8;
constexpr COLORREF kBarCaptionTextColor = 0x00000000;
}  // namespace

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CControlBar::CreateBar(CWnd* frame, UINT id, const std::string& caption, DockingPaneDirection side, int size,
                            DWORD style) {
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr || size <= 0) return FALSE;
  side_ = side;
  size_ = size;
  // The window starts hidden; ShowBar decides, so the bar's flag and its window never disagree.
  if (!Create("ControlBar", caption, (style | WS_CHILD) & ~WS_VISIBLE, CRect(0, 0, 0, 0), frame, id)) return FALSE;
  ShowBar((style & WS_VISIBLE) ? TRUE : FALSE);
  return TRUE;
}

void CControlBar::SetDockSize(int size) {
  if (size > 0) size_ = size;
}

void CControlBar::ShowBar(BOOL show) {
  shown_ = show ? TRUE : FALSE;
  // Without a window only the flag is set, and a later CreateBar overwrites it from its style.
  if (GetSafeHwnd() != nullptr) ShowWindow(shown_ ? SW_SHOW : SW_HIDE);
}

CRect CControlBar::GetInsideRect() const {
  CRect client;
  GetClientRect(&client);
  // A client 10 high would put the top at 18, past the bottom; the min stops it at 10 and gives an
  // empty rectangle.
  if (showCaption_) client.top = std::min(client.bottom, client.top + kCaptionHeight);
  return client;
}

void CControlBar::OnPaint(CDC& dc) {
  if (!showCaption_) return;
  CRect client;
  GetClientRect(&client);
  CRect caption(client.left, client.top, client.right, client.top + kCaptionHeight);
  dc.FillSolidRect(caption, kBarCaptionColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBarCaptionTextColor);
  caption.left += 4;
  dc.DrawText(GetWindowText(), &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}
