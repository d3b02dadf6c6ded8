/*
 * Hosts the headline strip in a bar docked at the frame's bottom and keeps the bar as high as the
 * strip's rows need. Create makes both windows, Reload opens the gate for settings, and
 * ApplySettings compares new settings with the strip's own copy, so that the frame is laid out
 * again just for a changed row count or font, or when forced.
 */
#include "web/DockNewsBar.h"

#include <string>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/FrameBarIds.h"
#include "frame/MainFrameIds.h"
#include "news/NewsBarWnd.h"
#include "pages/model/NewsBarModeData.h"
#include "pages/panes/PaneMessages.h"

CDockNewsBar::CDockNewsBar() = default;

CDockNewsBar::~CDockNewsBar() {
  // Done in the destructor's body, while m_barWnd still exists for OnDestroy.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CDockNewsBar::Create(CWnd* frame) {
  if (!CreateBar(frame, kDockNewsBarId, std::string(), dockBottom, kInitialHeight, WS_CHILD)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CDockNewsBar: the bar is not made");
    return FALSE;
  }
  // The strip fills the bar: no caption strip above it.
  SetShowCaption(FALSE);
  m_frame = frame;
  // Held in a local until its window exists, so a failed Create leaves m_barWnd null.
  auto barWnd = std::make_unique<CNewsBarWnd>();
  if (!barWnd->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this,
                      kBarWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CDockNewsBar: the headline strip is not made");
    DestroyWindow();
    return FALSE;
  }
  m_barWnd = std::move(barWnd);
  return TRUE;
}

void CDockNewsBar::Reload(const CNewsBarModeData& settings, BOOL shown) {
  if (!m_barWnd) return;
  // Must come before ApplySettings, which returns at once without it.
  m_broughtUp = TRUE;
  m_barWnd->Reload();
  ApplySettings(settings, shown, TRUE);
}

void CDockNewsBar::ApplySettings(const CNewsBarModeData& settings, BOOL shown, BOOL force) {
  if (!m_barWnd || !m_broughtUp) return;
  // A reference to the strip's own settings: the comparisons have to be made before the assignment
  // below overwrites them.
  CNewsBarModeData& current = m_barWnd->GetModeData();
  const BOOL rowsChanged = settings.GetRows() != current.GetRows() ? TRUE : FALSE;
  const BOOL filtersChanged = settings.IsFilterDifferent(&current);
  const BOOL fontChanged = settings.GetFontSize() != current.GetFontSize() ||
                                   settings.GetTextFontFace() != current.GetTextFontFace()
                               ? TRUE
                               : FALSE;
  current = settings;
  if (filtersChanged) m_barWnd->ApplyFilters();
  if (fontChanged) m_barWnd->ApplyFont();
  if (!rowsChanged && !fontChanged && !force) return;
  const int height = m_barWnd->GetHeightForRows(current.GetRows()) + kExtraHeight;
  SetDockSize(height);
  // Docked along the frame's bottom it is as wide as the frame and as high as its rows.
  CRect client;
  if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->GetClientRect(&client);
  SetSizes(CSize(client.Width(), height), CSize(client.Width(), height), FALSE);
  ShowBar(shown);
  if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->SendMessage(WM_MAINFRAME_RELAYOUT, kRelayoutForBar, 0);
  // Comes after the relayout, which was sent and not posted, so the client area already has its
  // new size.
  PlaceBarWnd();
}

void CDockNewsBar::PlaceBarWnd() {
  if (!m_barWnd || m_barWnd->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (client.Width() <= 2 * kInset || client.Height() <= kInset) return;
  // A client area of 800 by 46 puts the strip at 2, 2 with 796 by 44; no gap is left below it.
  m_barWnd->MoveWindow(kInset, kInset, client.Width() - 2 * kInset, client.Height() - kInset, TRUE);
}

void CDockNewsBar::OnSize(UINT type, int cx, int cy) {
  CKvDockBarBase::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  PlaceBarWnd();
}

void CDockNewsBar::OnDestroy() {
  if (m_barWnd && m_barWnd->GetSafeHwnd() != nullptr) m_barWnd->DestroyWindow();
  CKvDockBarBase::OnDestroy();
}

LRESULT CDockNewsBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The strip's answer is returned, and the base does not see these two messages.
  if ((message == WM_PANE_COLORS_CHANGED || message == WM_PANE_COLORS_CHANGED_ALT) && m_barWnd &&
      m_barWnd->GetSafeHwnd() != nullptr)
    return m_barWnd->SendMessage(message, wParam, lParam);
  return CKvDockBarBase::WindowProc(message, wParam, lParam);
}
