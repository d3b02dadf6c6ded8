/*
 * Hosts a profile view made by run-time class name on first activation and fitted to the client
 * area. Symbol, font and drawing events call it directly through ITickProfileView, while colour
 * changes and reloads are posted to its window. m_profile joins both ways; while it is null those
 * events do nothing or, for drawing, fall back to the base class.
 */
#include "tick/F10QuickWatchWnd.h"

#include <memory>
#include <string>

#include "ext/base/KVLog.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/Object.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

BOOL CF10QuickWatchWnd::IsAvailable() { return CRuntimeClass::FromName(kProfileViewClass) != nullptr ? TRUE : FALSE; }

BOOL CF10QuickWatchWnd::EnsureProfileView() {
  if (m_profile != nullptr) return TRUE;
  if (GetSafeHwnd() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10QuickWatchWnd: shown before the pane made the window");
    return FALSE;
  }
  // The unique_ptr owns the object until both casts succeed, so one of an unsuitable class is
  // deleted by the early return.
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(kProfileViewClass));
  auto* window = dynamic_cast<CWnd*>(object.get());
  if (window == nullptr || dynamic_cast<ITickProfileView*>(window) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10QuickWatchWnd: the program offers no %s", kProfileViewClass);
    return FALSE;
  }
  object.release();
  CRect client;
  GetClientRect(&client);
  // Set before Create, so a call back into this window during creation already finds the view; a
  // failure puts null back and the next activation tries again.
  m_profile = window;
  if (!window->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, client, this, kProfileViewId)) {
    // A window that was never made never deletes itself.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CF10QuickWatchWnd: the profile view cannot be created");
    m_profile = nullptr;
    delete window;
    return FALSE;
  }
  return TRUE;
}

void CF10QuickWatchWnd::OnActivateChild(int flag) {
  if (flag == 0) {
    if (ITickProfileView* profile = Profile()) profile->ReleaseProfileFocus();
    return;
  }
  // Read before EnsureProfileView, which sets m_profile.
  const bool made = m_profile == nullptr;
  if (!EnsureProfileView()) return;
  // A view made just now loaded the pane's symbol in its creation.
  if (!made) Profile()->LoadPaneProfile();
}

void CF10QuickWatchWnd::OnSymbolChanged() {
  if (ITickProfileView* profile = Profile()) profile->LoadPaneProfile();
}

void CF10QuickWatchWnd::OnSettingsChanged() {
  if (ITickProfileView* profile = Profile()) profile->ApplyPaneFonts();
}

void CF10QuickWatchWnd::DrawBackground(CDC* dc, int scale) {
  if (ITickProfileView* profile = Profile()) {
    profile->DrawProfile(dc, scale);
    return;
  }
  CTickChildWnd::DrawBackground(dc, scale);
}

void CF10QuickWatchWnd::OnPaneRefresh() {
  if (m_profile != nullptr && m_profile->GetSafeHwnd() != nullptr) m_profile->PostMessage(WM_PANE_COLORS_CHANGED, 0, 0);
}

void CF10QuickWatchWnd::RedrawNow() {
  if (m_profile != nullptr && m_profile->GetSafeHwnd() != nullptr) m_profile->PostMessage(WM_PANE_RELOAD, 0, 0);
}

LRESULT CF10QuickWatchWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL && m_profile != nullptr && m_profile->GetSafeHwnd() != nullptr) {
    // Only the scroll code, the low word of wParam, goes on; the thumb position in the high word
    // does not.
    m_profile->SendMessage(WM_VSCROLL, LOWORD(wParam), 0);
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

void CF10QuickWatchWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  if (m_profile != nullptr && m_profile->GetSafeHwnd() != nullptr) m_profile->MoveWindow(0, 0, cx, cy);
}

void CF10QuickWatchWnd::OnDestroy() {
  // The view deletes itself once destroyed.
  if (m_profile != nullptr && m_profile->GetSafeHwnd() != nullptr) m_profile->DestroyWindow();
  // Cleared before the base class runs, so a later Profile() gives null instead of a destroyed
  // view.
  m_profile = nullptr;
  CTickChildWnd::OnDestroy();
}
