#include "web/FloatingHtmlBar.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "frame/FrameManagerServices.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/Monitors.h"

namespace {
// The size a bar has before it knows its screen.
constexpr int kDefaultWidth = 560;
constexpr int kDefaultHeight = 420;
// Where a bar floats until it is first placed: off every screen, so it never flashes at the desktop's corner.
constexpr CPoint kParkedAt(3000, 3000);

// Every screen together.
CRect VirtualScreen() {
  CRect all;
  for (const CRect& screen : EnumDisplayMonitorRects()) {
    if (all.IsRectEmpty()) {
      all = screen;
      continue;
    }
    all.left = std::min(all.left, screen.left);
    all.top = std::min(all.top, screen.top);
    all.right = std::max(all.right, screen.right);
    all.bottom = std::max(all.bottom, screen.bottom);
  }
  return all;
}
}  // namespace

CFloatingHtmlBar::CFloatingHtmlBar() = default;
CFloatingHtmlBar::~CFloatingHtmlBar() = default;

CSize CFloatingHtmlBar::FloatingSizeFor(const CRect& workArea) {
  return CKvDockBarBase::FloatingSizeFor(workArea, CSize(kDefaultWidth, kDefaultHeight));
}

CPoint CFloatingHtmlBar::MiniModePlaceFor(const CRect& screen) { return FirstPlaceIn(screen); }

CPoint CFloatingHtmlBar::FirstPlaceFor(const CRect& mainFrame) { return FirstPlaceIn(mainFrame); }

BOOL CFloatingHtmlBar::CreateBar(CWnd* frame, const char* what, const std::string& caption, UINT id, UINT htmlId) {
  m_frame = frame;
  if (!Create(frame, caption, id) || !FloatInDockFrame(kParkedAt)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the bar window cannot be made", what);
    return FALSE;
  }
  const CSize size = FloatingSizeFor(WorkAreaOf(frame));
  SetSizes(CSize(kDefaultWidth, kDefaultHeight), size, TRUE);
  GetDockingFrame()->SetClientSize(size);
  m_html = std::make_unique<CKVHtmlCtrl>();
  if (!m_html->Create(this, htmlId, CRect(0, 0, size.cx, size.cy))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the bar's page cannot be made", what);
    m_html.reset();
    return FALSE;
  }
  return TRUE;
}

void CFloatingHtmlBar::SetCaption(const std::string& caption) {
  SetWindowText(caption);
  if (CMiniDockFrameWnd* floating = GetDockingFrame()) floating->SetWindowText(caption);
}

void CFloatingHtmlBar::ShowBar() {
  CMiniDockFrameWnd* floating = GetDockingFrame();
  if (floating != nullptr && !floating->IsWindowVisible() && m_frame != nullptr) {
    CRect frame;
    m_frame->GetWindowRect(&frame);
    floating->MoveTo(FirstPlaceFor(frame));
    floating->SetClientSize(GetFloatSize());
  }
  // With the frames hidden behind the mini-mode window, the bar shows on the screen instead, usable even though
  // its hidden frame disabled it.
  const FrameManagerServices& manager = GetFrameManagerServices();
  if (floating != nullptr && manager.miniModeShown && manager.miniModeShown()) {
    floating->MoveTo(MiniModePlaceFor(VirtualScreen()));
    if (!floating->IsWindowEnabled()) floating->EnableWindow(TRUE);
  }
  ShowFloating(TRUE);
  CRect client;
  GetClientRect(&client);
  LayoutControls(client.Width(), client.Height());
}

void CFloatingHtmlBar::OnSize(UINT type, int cx, int cy) {
  CKvDockBarBase::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0) LayoutControls(cx, cy);
}

void CFloatingHtmlBar::LayoutControls(int cx, int cy) {
  if (m_html && m_html->GetSafeHwnd() != nullptr) m_html->MoveWindow(0, 0, cx, cy);
}
