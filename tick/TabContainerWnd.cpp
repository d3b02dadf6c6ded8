/*
 * Shows one of four tick windows above a strip of tabs. A resize makes the strip, then the shown
 * tab's window, then places both, in that order, because placement skips whatever has no window
 * yet. The selection lives in m_current and m_hidden, and the windows follow it only when
 * ShowTabWindows and LayoutTabs run. On a tab change the drawing tools leave the old module chart
 * before the selection moves and reach the new one once its window exists. A visible container
 * that gets too low destroys its strip and tab windows but keeps the selection, so the same tab
 * comes back later.
 */
#include "tick/TabContainerWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/RoraraTabCtrl.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"

namespace tabcontainer {

// The container's own fill and the strip's background both take this index, so the two areas
// match.
constexpr int kColorBack = 20;
constexpr int kFontText = 0;
// HasRoomForTabs and StripOf both subtract this width. They have to agree, or a resize would make
// the tab windows and LayoutTabs would destroy them again at once.
constexpr int kFrame = 1;
// The Hong Kong module's K-line chart takes the tools as its intraday chart does; it is known here by name so
// that the container needs no header of it.
constexpr const char* kKLineModuleClass = "CTickKHKModuleWnd";

}  // namespace tabcontainer

CTabContainerWnd::CTabContainerWnd() = default;

CTabContainerWnd::~CTabContainerWnd() {
  // After OnDestroy the slots are already empty. The handle test also covers a tab object whose
  // window was never created.
  for (auto& wnd : m_wnds)
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->DestroyWindow();
}

void CTabContainerWnd::OnDestroy() {
  // The tab windows go with the container; the pane must not keep one as its tool host.
  DestroyTabCtrl();
  CTickNoToolChildWnd::OnDestroy();
}

// The strip's top is cut off at 0, so a low client leaves less than the full strip height. A
// height of 21 gives bottom 20 and 20 - 0 = 20, which fits; a height of 20 gives 19 and does not.
BOOL CTabContainerWnd::HasRoomForTabs(const CRect& client) {
  const int bottom = client.Height() - tabcontainer::kFrame;
  return bottom - std::max(bottom - kTabStripHeight, 0) == kTabStripHeight ? TRUE : FALSE;
}

// Ignored once the strip exists, because the strip takes m_current only while it is being created;
// later changes go through SelectTab.
void CTabContainerWnd::SetInitialTab(int tab) {
  if (m_tabCtrl != nullptr || tab < 0 || tab >= kSlots) return;
  m_current = tab;
  for (int i = 0; i < kSlots; ++i) m_hidden[static_cast<size_t>(i)] = i != tab ? 1 : 0;
}

int CTabContainerWnd::OpeningTab(const ChildClasses& classes, int preferred) {
  const auto built = [&](int slot) {
    const CRuntimeClass* cls = classes[static_cast<size_t>(slot)];
    return cls != nullptr && cls != RUNTIME_CLASS(CTickKindPlaceholderWnd);
  };
  // An index outside the slots comes back unchanged, so the caller still has to check it. With no
  // class in slot 0, the placeholder in slot 1 and real windows in 2 and 3, a preferred tab of 1
  // gives 2.
  if (preferred < 0 || preferred >= kSlots || built(preferred)) return preferred;
  for (int slot = 0; slot < kSlots; ++slot)
    if (built(slot)) return slot;
  return preferred;
}

// Changes only the stored selection. The caller must follow with ShowTabWindows and LayoutTabs to
// make, show and place the window; a rejected index leaves the old selection as it was.
BOOL CTabContainerWnd::SelectTab(int tab) {
  if (tab < 0 || tab >= kSlots) return FALSE;
  m_current = tab;
  for (int i = 0; i < kSlots; ++i) m_hidden[static_cast<size_t>(i)] = i != tab ? 1 : 0;
  return TRUE;
}

CTickChildWnd* CTabContainerWnd::ModuleChartAt(int slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  CTickChildWnd* wnd = m_wnds[static_cast<size_t>(slot)].get();
  // A slot can hold an object without a window when CreateInPane failed; the tools must not be
  // handed to such a child.
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return nullptr;
  if (wnd->IsKindOf(RUNTIME_CLASS(CTickChartHKModuleWnd)) || wnd->IsKindOf(tabcontainer::kKLineModuleClass)) return wnd;
  return nullptr;
}

CTickChildWnd* CTabContainerWnd::GetModuleChild() const {
  for (int slot = 0; slot < kSlots; ++slot)
    if (!IsTabHidden(slot))
      if (CTickChildWnd* wnd = ModuleChartAt(slot)) return wnd;
  return nullptr;
}

BOOL CTabContainerWnd::IsPaneActive() {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr && pane->IsReady() ? TRUE : FALSE;
}

CRect CTabContainerWnd::ClientRect() const {
  CRect client;
  GetClientRect(&client);
  return client;
}

// ---- the pane's calls, passed on to the shown tab window ----

void CTabContainerWnd::ForEachShown(const std::function<void(CTickChildWnd*)>& call) {
  for (int slot = 0; slot < kSlots; ++slot) {
    CTickChildWnd* wnd = GetTabWindow(slot);
    if (!IsTabHidden(slot) && wnd != nullptr && wnd->GetSafeHwnd() != nullptr) call(wnd);
  }
}

void CTabContainerWnd::OnSymbolChanged() {
  ForEachShown([&](CTickChildWnd* wnd) { wnd->OnSymbolChanged(); });
  Invalidate();
}

void CTabContainerWnd::OnDataNotify(int type, const void* payload, int concerned) {
  ForEachShown([&](CTickChildWnd* wnd) { wnd->OnDataNotify(type, payload, concerned); });
}

// The strip takes its font here too, since it is no tick window and ForEachShown does not reach
// it.
void CTabContainerWnd::OnSettingsChanged() {
  ApplyStripLook();
  ForEachShown([&](CTickChildWnd* wnd) { wnd->OnSettingsChanged(); });
}

void CTabContainerWnd::RedrawNow() {
  ForEachShown([&](CTickChildWnd* wnd) { wnd->RedrawNow(); });
}

void CTabContainerWnd::OnRefreshTimer() {
  // Every window below the container hears it; each repaints only while it is visible, so a hidden page does
  // nothing and a page's own children can take it too.
  if (GetSafeHwnd() != nullptr) SendMessageToDescendants(GetSafeHwnd(), WM_TAB_PAGE_REFRESH, 0, 0);
}

void CTabContainerWnd::OnPaneRefresh() {
  // Hidden tab windows take the new colours too, so a later selection shows them right away.
  for (auto& wnd : m_wnds)
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->OnPaneRefresh();
  ApplyStripColors(m_tabCtrl.get());
  Invalidate();
}

// Activation is treated as a symbol change, so the shown tab catches up with the current symbol; a
// zero flag does nothing.
void CTabContainerWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

// ---- the strip and the tab windows ----

void CTabContainerWnd::ApplyStripLook() {
  if (m_tabCtrl == nullptr) return;
  if (CTickModeData* data = GetModeData())
    if (CFontRef font = data->GetFontRef(tabcontainer::kFontText)) m_tabCtrl->SetTabFont(&font->GetFont(), TRUE);
}

// Takes the strip as an argument because CreateTabCtrl colours it before m_tabCtrl owns it. A null
// strip or a missing colour set leaves everything as it was.
void CTabContainerWnd::ApplyStripColors(CRoraraTabCtrl* strip) {
  CColorSet* colours = GetColorSet();
  if (strip == nullptr || colours == nullptr) return;
  // The background in colour 20, on the strip pieces made for the scheme's style.
  strip->SetColorSet(colours);
  strip->SetBKColor(colours->GetColor(tabcontainer::kColorBack));
  strip->SetTabBitmap(1, colours->GetActiveStyle());
  if (strip->GetSafeHwnd() != nullptr) strip->Invalidate();
}

void CTabContainerWnd::CreateTabCtrl() {
  // An existing strip is kept, so repeated resizes cost nothing here.
  if (m_tabCtrl != nullptr || !HasRoomForTabs(ClientRect())) return;
  // The strip stays in a local pointer until it is filled. If Create fails, m_tabCtrl remains null
  // and the next resize tries again.
  auto strip = std::make_unique<CRoraraTabCtrl>();
  if (!strip->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kTabCtrlId)) return;
  // Its rectangle is still empty; LayoutTabs shows it when it has a place.
  strip->ShowWindow(SW_HIDE);
  strip->SetShowRotationBtn(FALSE);
  ApplyStripColors(strip.get());
  // The slot number is given as the tab's index, and OnTabSelected later uses the strip's
  // selection as a slot number again.
  for (int slot = 0; slot < kSlots; ++slot) {
    const int caption = m_captions[static_cast<size_t>(slot)];
    if (caption >= 0) strip->InsertTab(slot, LoadString(static_cast<UINT>(caption)));
  }
  strip->RecalcLayout();
  strip->SetCurSel(m_current);
  m_tabCtrl = std::move(strip);
  // Has to come after the move, because ApplyStripLook works on m_tabCtrl.
  ApplyStripLook();
}

// Empties the strip and all slots but leaves m_current, m_hidden, the classes and the captions
// alone, so CreateTabCtrl and ShowTabWindows can rebuild the same state.
void CTabContainerWnd::DestroyTabCtrl() {
  if (m_tabCtrl != nullptr) {
    m_tabCtrl->RemoveAllTabs();
    if (m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->DestroyWindow();
    m_tabCtrl.reset();
  }
  CTickPaneWnd* pane = FindOwnerPane();
  for (auto& wnd : m_wnds) {
    if (wnd == nullptr) continue;
    // The pane drops its pointer before the child is destroyed; otherwise it could go on sending
    // tool calls to a deleted window.
    if (pane != nullptr) pane->ForgetToolHost(wnd.get());
    if (wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    wnd.reset();
  }
}

// Works in two passes: the first makes missing objects for shown slots, the second creates, shows
// or hides their windows. A slot that was never shown has no object and costs nothing.
void CTabContainerWnd::ShowTabWindows() {
  if (!HasRoomForTabs(ClientRect())) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    auto& wnd = m_wnds[static_cast<size_t>(slot)];
    const CRuntimeClass* cls = m_classes[static_cast<size_t>(slot)];
    if (wnd != nullptr || cls == nullptr || IsTabHidden(slot)) continue;
    CObject* made = cls->CreateObject();
    auto* child = dynamic_cast<CTickChildWnd*>(made);
    // The class may make something other than a tick window, or nothing at all; delete accepts
    // null, so both cases end here.
    if (child == nullptr) {
      delete made;
      return;
    }
    wnd.reset(child);
    // The owner is set before CreateInPane, so the child already knows its pane while its window
    // is being created.
    wnd->SetOwnerPane(GetOwnerPane());
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    CTickChildWnd* wnd = GetTabWindow(slot);
    if (wnd == nullptr) continue;
    // A hidden tab keeps its window and its state, so choosing it again needs no new creation.
    if (IsTabHidden(slot)) {
      if (wnd->GetSafeHwnd() != nullptr) wnd->ShowWindow(SW_HIDE);
    } else if (wnd->GetSafeHwnd() != nullptr) {
      wnd->ShowWindow(SW_SHOW);
    } else if (wnd->CreateInPane(this, slot)) {
      wnd->ShowWindow(SW_SHOW);
      // Sent only after a first creation. If CreateInPane fails, the object stays in its slot
      // without a window and the next call tries again.
      wnd->OnActivateChild(1);
    }
  }
}

CRect CTabContainerWnd::StripOf(CRect rect) {
  rect.DeflateRect(tabcontainer::kFrame, tabcontainer::kFrame);
  return CRect(rect.left, std::max(rect.bottom - kTabStripHeight, 0), rect.right, rect.bottom);
}

// For a client 200 wide and 100 high the frame leaves 1,1 to 199,99. The strip takes 79 to 99 at
// the bottom and the tab window 1 to 79 above it.
void CTabContainerWnd::LayoutTabs(CRect rect) {
  const CRect strip = StripOf(rect);
  rect.DeflateRect(tabcontainer::kFrame, tabcontainer::kFrame);
  const CRect body(rect.left, rect.top, rect.right, rect.bottom - kTabStripHeight);
  if (strip.Height() >= kTabStripHeight) {
    for (int slot = 0; slot < kSlots; ++slot) {
      CTickChildWnd* wnd = GetTabWindow(slot);
      if (IsTabHidden(slot) || wnd == nullptr || wnd->GetSafeHwnd() == nullptr) continue;
      wnd->ShowWindow(SW_SHOW);
      wnd->MoveWindow(body);
      wnd->UpdateWindow();
    }
    if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) {
      m_tabCtrl->ShowWindow(SW_SHOW);
      m_tabCtrl->MoveWindow(strip);
      m_tabCtrl->UpdateWindow();
    }
  } else if (IsWindowVisible()) {
    // Too low for the strip: the windows go and are made again once there is room.
    DestroyTabCtrl();
  } else {
    // An invisible container keeps its windows and only hides them, so being collapsed while out
    // of view does not throw the tabs' state away.
    if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->ShowWindow(SW_HIDE);
    for (auto& wnd : m_wnds)
      if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->ShowWindow(SW_HIDE);
  }
}

void CTabContainerWnd::OnSize(UINT type, int cx, int cy) {
  CTickNoToolChildWnd::OnSize(type, cx, cy);
  CreateTabCtrl();
  ShowTabWindows();
  LayoutTabs(ClientRect());
}

// The child becomes the pane's tool host whether the tools go on or off; the flag decides only if
// they are active. A null child, as for a tab without a module chart, changes nothing.
void CTabContainerWnd::HandToolsTo(CTickChildWnd* child, BOOL active) {
  if (child == nullptr) return;
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetToolHostChild(child);
  child->SetToolActive(active);
  child->OnToolLayerActivate(active);
}

void CTabContainerWnd::OnTabSelected() {
  // A click on a tab is a click in the container: it ends a drawing tool's operation first.
  EndPaneToolOperation();
  if (m_tabCtrl == nullptr) return;
  const int tab = m_tabCtrl->GetCurSel();
  // Must run before SelectTab, while m_current still names the tab being left.
  HandToolsTo(ModuleChartAt(m_current), FALSE);
  if (!SelectTab(tab)) return;
  ShowTabWindows();
  LayoutTabs(ClientRect());
  OnSymbolChanged();
  // ModuleChartAt wants a window handle, so this has to wait until ShowTabWindows has created the
  // new tab's window.
  HandToolsTo(ModuleChartAt(m_current), TRUE);
}

LRESULT CTabContainerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANEFRAME_SELECT_TAB:
      OnTabSelected();
      return 0;
    case WM_PANE_CHILD_CMD:
      // Only an lParam of exactly 1 switches the tools on; other values switch them off for the
      // shown chart.
      HandToolsTo(GetModuleChild(), lParam == 1 ? TRUE : FALSE);
      return 0;
    default:
      return CTickNoToolChildWnd::WindowProc(message, wParam, lParam);
  }
}

void CTabContainerWnd::OnMouseMove(UINT flags, CPoint point) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  CTickNoToolChildWnd::OnMouseMove(flags, point);
}

// Keys go to the pane, so its shortcuts work while the container has the focus. The repeat count
// and flags are dropped, and the pane receives 0 for them.
void CTabContainerWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  if (CWnd* pane = GetOwnerPane()) pane->SendMessage(WM_KEYDOWN, ch, 0);
}

void CTabContainerWnd::OnKeyUp(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  if (CWnd* pane = GetOwnerPane()) pane->SendMessage(WM_KEYUP, ch, 0);
}

// ---- painting ----

void CTabContainerWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    // Only the part being repainted is filled, while the frame is drawn from the full client
    // rectangle so that its edges stay in place.
    target->FillSolidRect(clip, colours->GetColor(tabcontainer::kColorBack));
    if (IsPaneActive()) DrawTabFrame(target, client);
  });
}

// Draws the container into a given device context: background first, then the shown tab window,
// the strip and last the frame, so that nothing painted earlier covers the frame.
void CTabContainerWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr || !IsPaneActive()) return;
  CTickNoToolChildWnd::DrawBackground(dc, scale);
  ForEachShown([&](CTickChildWnd* wnd) { wnd->DrawBackground(dc, scale); });
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr && m_tabCtrl->IsWindowVisible()) {
    const CRect strip = StripOf(ClientRect());
    // The strip's origin is multiplied by the scale: a strip at 1,79 drawn at scale 2 starts at
    // 2,158.
    m_tabCtrl->PrintTo(dc, scale, strip.left * scale, strip.top * scale);
  }
  DrawTabFrame(dc, ClientRect());
}
