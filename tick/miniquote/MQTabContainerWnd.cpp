/*
 * Holds a fixed row of tick windows, one per slot, and shows either the slot of the chosen tab or,
 * in layout 2, the chart of slot 0 above one board. Choosing works in steps: SelectTab only sets
 * m_hidden and m_current, ShowChildren makes and shows the windows, and RecalcLayout places them.
 * m_tabPositions links the strip's tabs to slots, since some slots have no tab, and must change
 * together with the strip. Symbol, settings and colours come from the tick pane if there is one,
 * else from the mini quote host.
 */
#include "tick/miniquote/MQTabContainerWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/FontSize.h"
#include "controls/RoraraTabCtrl.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/miniquote/MQTickTSWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"


namespace mqtabs {

constexpr int kColorBack = 20;
constexpr int kColorGradientTop = 435;
constexpr int kColorGradientBottom = 436;
constexpr int kFontText = 0;
// Pixels left free on each side of the client rectangle before the strip and the children are
// placed.
constexpr int kFrame = 1;
// Tab alignment: the strip at the top (1) or at the bottom (2).
constexpr int kAlignBottom = 2;
constexpr int kTabPieces = 1;
// Layout 2: the chart ends this far above the board below it.
constexpr int kChartGap = 10;
constexpr int kLayoutTabs = 1;
constexpr int kLayoutChartAndBoard = 2;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace mqtabs

CMQTabContainerWnd::CMQTabContainerWnd() = default;

CMQTabContainerWnd::~CMQTabContainerWnd() {
  // Must happen here, while the object is still of this class: from a base destructor the window's
  // destruction would no longer reach this class's OnDestroy.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// ---- the owner lookups ----

CWnd* CMQTabContainerWnd::GetOwnerPane() const {
  // A live parent window wins; the stored owner serves before the window exists, and the base
  // class answers last.
  if (GetSafeHwnd() != nullptr && GetParent() != nullptr) return GetParent();
  return m_ownerWnd != nullptr ? m_ownerWnd : CTickChildWnd::GetOwnerPane();
}

// The container can live in a tick pane or under a mini quote host. This lookup and the ones below
// ask the pane first and the host second, so key, settings, buffer and colours come from the same
// owner. Without either, key and settings are null, which callers must expect.
CStockKey* CMQTabContainerWnd::GetStockKey() const {
  if (FindTickPane() != nullptr) return CTickChildWnd::GetStockKey();
  IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
  return host != nullptr ? host->GetStockKey() : nullptr;
}

CTickModeData* CMQTabContainerWnd::GetModeData() const {
  if (FindTickPane() != nullptr) return CTickChildWnd::GetModeData();
  IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
  return host != nullptr ? host->GetModeData() : nullptr;
}

CDC* CMQTabContainerWnd::GetPaneDC(int cx, int cy, BOOL flag) {
  if (FindTickPane() != nullptr) return CPaneWnd::GetMemDC(cx, cy, flag);
  IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
  return host != nullptr ? host->GetPaneDC(cx, cy, flag) : nullptr;
}

CColorSet* CMQTabContainerWnd::GetColorSet() const {
  if (FindTickPane() != nullptr) return CTickChildWnd::GetColorSet();
  IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
  // Unlike the key and the settings, the colours fall back to the base class when there is no
  // host.
  return host != nullptr ? host->GetColorSet() : CTickChildWnd::GetColorSet();
}

BOOL CMQTabContainerWnd::IsPaneActive() {
  CTickPaneWnd* pane = FindTickPane();
  // Outside a tick pane the container counts as active; inside one, the pane must be ready.
  return pane == nullptr || pane->IsReady() ? TRUE : FALSE;
}

// ---- the children ----

const CRuntimeClass* CMQTabContainerWnd::GetTabClass(int index) const {
  if (index < 0 || index >= kSlots) return nullptr;
  return m_classes[static_cast<size_t>(index)];
}

CTickChildWnd* CMQTabContainerWnd::GetChild(int position) const {
  if (position < 0 || position >= kSlots) return nullptr;
  return m_children[static_cast<size_t>(position)].get();
}

BOOL CMQTabContainerWnd::IsHidden(int position) const {
  if (position < 0 || position >= kSlots) return TRUE;
  return m_hidden[static_cast<size_t>(position)] != 0 ? TRUE : FALSE;
}

CTickChildWnd* CMQTabContainerWnd::FindView(UINT titleId) const {
  // The search goes by title, not by window, so a matching slot can still give null when its
  // window has been given up.
  for (int position = 0; position < kSlots; ++position)
    if (m_titles[static_cast<size_t>(position)] == static_cast<int>(titleId)) return GetChild(position);
  return nullptr;
}

int CMQTabContainerWnd::Layout() const {
  CTickModeData* data = GetModeData();
  // Without settings the container acts as in the tab layout.
  return data != nullptr ? data->GetLayout() : mqtabs::kLayoutTabs;
}

BOOL CMQTabContainerWnd::CreateChildren() {
  // The new windows are gathered in a local array. If one slot fails, the early return destroys
  // those already made and m_children keeps the old set untouched.
  std::array<std::unique_ptr<CTickChildWnd>, kSlots> made;
  CWnd* owner = GetOwnerPane();
  for (int position = 0; position < kSlots; ++position) {
    const CRuntimeClass* cls = GetTabClass(position);
    // A slot without a class stays empty; it is not an error.
    if (cls == nullptr) continue;
    // CreateObject hands over a raw pointer. The guard deletes it if it turns out to be no tick
    // window, and gives it up only after the cast has succeeded, so it has one owner at any time.
    std::unique_ptr<CObject> object(cls->CreateObject());
    auto* child = dynamic_cast<CTickChildWnd*>(object.get());
    if (child == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMQTabContainerWnd::CreateChildren() %s is no tick window",
                cls->m_lpszClassName);
      return FALSE;
    }
    object.release();
    made[static_cast<size_t>(position)].reset(child);
    // Set before Create, so the child can already find its pane while its window is being made.
    if (dynamic_cast<CTickPaneWnd*>(owner) != nullptr) child->SetOwnerPane(owner);
    // Child ids count from 1: slot 0 gets id 1. The rectangle is empty because LayoutChildren
    // gives the real one.
    if (!child->Create(std::string(), std::string(), mqtabs::kChildStyle, CRect(0, 0, 0, 0), this,
                       static_cast<UINT>(position + 1))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMQTabContainerWnd::CreateChildren() %s not made", cls->m_lpszClassName);
      return FALSE;  // the new windows go with made
    }
  }
  // The old windows go only when all the new ones stand.
  for (auto& old : m_children)
    if (old != nullptr && old->GetSafeHwnd() != nullptr) old->DestroyWindow();
  m_children = std::move(made);
  return TRUE;
}

// Counts the tabs whose slots come before the given one, which relies on m_tabPositions being in
// ascending order. With tabs for slots 1, 2 and 4, slot 2 gives its own index 1, and slot 3, which
// has no tab, gives 2, the place to insert it.
int CMQTabContainerWnd::TabIndexOf(int position) const {
  int index = 0;
  for (int tab : m_tabPositions) {
    if (tab >= position) break;
    ++index;
  }
  return index;
}

void CMQTabContainerWnd::CreateTabs() {
  CTickModeData* data = GetModeData();
  CRect client;
  GetClientRect(&client);
  // A strip that exists already ends the call, so OnSize can call this on each size change. With
  // too little height none is made, and a later, larger size tries again.
  if (data == nullptr || !m_showTabs || client.Height() < kMinStripClient || m_strip != nullptr) return;
  // Kept in a local until it is complete; m_strip is set on the last line, so other methods do not
  // meet a half-filled strip.
  auto strip = std::make_unique<CRoraraTabCtrl>();
  if (!strip->Create(WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kTabStripId)) return;
  // Stays hidden until LayoutChildren has given it a place.
  strip->ShowWindow(SW_HIDE);
  strip->SetShowRotationBtn(FALSE);
  if (CColorSet* colours = GetColorSet()) {
    strip->SetColorSet(colours);
    strip->SetBKColor(colours->GetColor(mqtabs::kColorBack));
    // The strip's tab pieces come in one form for either edge, in the variant of the scheme's style.
    strip->SetTabBitmap(mqtabs::kTabPieces, colours->GetActiveStyle());
  }
  strip->RemoveAllTabs();
  m_tabPositions.clear();
  // In layout 2 the chart stands whatever is chosen: it has no tab.
  const int first = data->GetLayout() == mqtabs::kLayoutChartAndBoard ? 1 : 0;
  for (int position = first; position < kSlots; ++position) {
    const int title = m_titles[static_cast<size_t>(position)];
    // Slots left out here are the reason that tab numbers and slot numbers can differ.
    if (title == kNoTab || (m_timeSalesOut && GetTabClass(position) == RUNTIME_CLASS(CMQTickTSWnd))) continue;
    strip->InsertTab(static_cast<int>(m_tabPositions.size()), LoadString(static_cast<UINT>(title)));
    m_tabPositions.push_back(position);
  }
  strip->RecalcLayout();
  // m_current counts from the first board in layout 2. There m_current 1 means slot 2, and with
  // tabs for slots 1, 2 and 3 the second tab is selected.
  const int shown = data->GetLayout() == mqtabs::kLayoutChartAndBoard ? m_current + 1 : m_current;
  const auto at = std::find(m_tabPositions.begin(), m_tabPositions.end(), shown);
  if (at != m_tabPositions.end()) strip->SetCurSel(static_cast<int>(at - m_tabPositions.begin()));
  if (CFontRef font = data->GetFontRef(mqtabs::kFontText)) strip->SetTabFont(&font->GetFont(), TRUE);
  m_strip = std::move(strip);
}

std::string CMQTabContainerWnd::GetTabText(int tab) const {
  return m_strip != nullptr && tab >= 0 && tab < m_strip->GetItemCount() ? m_strip->GetItemText(tab) : std::string();
}

int CMQTabContainerWnd::GetTabPosition(int tab) const {
  // The -1 tells OnStripSelection to ignore a tab that does not exist.
  if (tab < 0 || tab >= GetTabCount()) return -1;
  return m_tabPositions[static_cast<size_t>(tab)];
}

// Drops windows and objects but leaves m_hidden and m_current alone, so once there is room
// CreateTabs and ShowChildren bring back the same choice.
void CMQTabContainerWnd::DestroyStripAndChildren() {
  if (m_strip != nullptr) {
    m_strip->RemoveAllTabs();
    if (m_strip->GetSafeHwnd() != nullptr) m_strip->DestroyWindow();
    m_strip.reset();
  }
  m_tabPositions.clear();
  for (auto& child : m_children) {
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->DestroyWindow();
    child.reset();
  }
}

BOOL CMQTabContainerWnd::RemakeChild(int position) {
  const CRuntimeClass* cls = GetTabClass(position);
  // The null class also covers an index out of range, so m_children below is indexed with a valid
  // slot. Time and sales is refused while its tab is taken out.
  if (cls == nullptr || (m_timeSalesOut && cls == RUNTIME_CLASS(CMQTickTSWnd))) return FALSE;
  std::unique_ptr<CObject> object(cls->CreateObject());
  auto* child = dynamic_cast<CTickChildWnd*>(object.get());
  if (child == nullptr) return FALSE;
  object.release();
  // Only the object is made here and put in the slot; ShowChildren makes its window when the slot
  // is to be shown.
  m_children[static_cast<size_t>(position)].reset(child);
  if (auto* pane = dynamic_cast<CTickPaneWnd*>(GetOwnerPane())) child->SetOwnerPane(pane);
  return TRUE;
}

void CMQTabContainerWnd::ShowChildren() {
  // Windows given up while the container was too low for its strip are made again once it has room.
  if (m_showTabs && m_strip == nullptr) return;
  for (int position = 0; position < kSlots; ++position) {
    if (GetChild(position) == nullptr && !RemakeChild(position)) continue;
    CTickChildWnd* child = GetChild(position);
    if (!IsHidden(position)) {
      // A remade child gets its window the first time it is shown. If that fails the slot is
      // passed over, and the next call tries again.
      if (child->GetSafeHwnd() == nullptr && !child->CreateInPane(this, position)) continue;
      // Activated before it is shown, so that it can load its data before its first paint; hiding
      // runs the other way round.
      child->OnActivateChild(1);
      child->ShowWindow(SW_SHOW);
    } else if (child->GetSafeHwnd() != nullptr) {
      child->ShowWindow(SW_HIDE);
      child->OnActivateChild(0);
    }
  }
}

void CMQTabContainerWnd::LayoutChildren(CRect rect) {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  // The rectangle is passed by value, so the shrinking here and the strip's cut below do not touch
  // the caller's copy.
  rect.DeflateRect(mqtabs::kFrame, mqtabs::kFrame);
  CRect strip = rect;
  if (m_showTabs) {
    if (data->GetTabAlignType() == mqtabs::kAlignBottom) {
      rect.bottom -= kStripHeight;
      strip.top = rect.bottom;
    } else {
      rect.top += kStripHeight;
      strip.bottom = rect.top;
    }
    // Makes a bottom strip that does not fit show up in the height test. Were the strip 20 high
    // and the inner area 1 to 10, its top would be -10 and its height still 20; with the top
    // raised to 0 the height is 10, and the test below catches it.
    strip.top = std::max(0, static_cast<int>(strip.top));
    if (strip.Height() < kStripHeight) {
      // Too low for the strip: a shown container gives its windows up (they come again with room), a hidden
      // one only hides them.
      if (IsWindowVisible()) {
        DestroyStripAndChildren();
      } else {
        if (m_strip != nullptr && m_strip->GetSafeHwnd() != nullptr) m_strip->ShowWindow(SW_HIDE);
        for (auto& child : m_children)
          if (child != nullptr && child->GetSafeHwnd() != nullptr) child->ShowWindow(SW_HIDE);
      }
      return;
    }
  }
  if (data->GetLayout() != mqtabs::kLayoutChartAndBoard) {
    // Each shown child gets the whole room beside the strip; SelectTab leaves one slot shown in
    // this layout.
    for (int position = 0; position < kSlots; ++position) {
      CTickChildWnd* child = GetChild(position);
      if (child == nullptr || IsHidden(position) || child->GetSafeHwnd() == nullptr) continue;
      child->ShowWindow(SW_SHOW);
      child->MoveWindow(rect);
      child->UpdateWindow();
    }
  } else {
    // The chart and the last board shown share the room: the board at the bottom at the height it asks for.
    CTickChildWnd* chart = GetChild(0);
    CTickChildWnd* board = nullptr;
    for (int position = 1; position < kSlots; ++position)
      if (CTickChildWnd* child = GetChild(position); child != nullptr && !IsHidden(position) && child->GetSafeHwnd() != nullptr)
        board = child;
    // Without a board the chart keeps the whole room.
    CRect chartRect = rect;
    if (board != nullptr) {
      CDC dc;
      dc.CreateCompatibleDC(nullptr);
      const int h = std::max(0, board->CalcTextMetrics(&dc));
      // With room from 1 to 399 and a board asking for 120, the board takes 279 to 399 and the
      // chart ends at 269. A board asking for more than there is starts at the top of the room,
      // and the chart's height becomes 0 instead of negative.
      const CRect boardRect(rect.left, std::max(rect.top, rect.bottom - h), rect.right, rect.bottom);
      chartRect.bottom = std::max(rect.top, boardRect.top - mqtabs::kChartGap);
      board->ShowWindow(SW_SHOW);
      board->MoveWindow(boardRect);
      board->UpdateWindow();
    }
    if (chart != nullptr && chart->GetSafeHwnd() != nullptr) {
      chart->ShowWindow(SW_SHOW);
      chart->MoveWindow(chartRect);
      chart->UpdateWindow();
    }
  }
  if (m_showTabs && m_strip != nullptr && m_strip->GetSafeHwnd() != nullptr) {
    m_strip->ShowWindow(SW_SHOW);
    m_strip->MoveWindow(strip);
    m_strip->UpdateWindow();
  }
}

void CMQTabContainerWnd::RecalcLayout() {
  // Does nothing without a window, so callers need not check before a change that may come early.
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client);
}

// Sets flags only; the caller must run ShowChildren and RecalcLayout to make the choice visible.
// The index means a slot in the tab layout and a board in layout 2: index 1 shows slot 1 in the
// first, slots 0 and 2 in the second.
BOOL CMQTabContainerWnd::SelectTab(int index) {
  if (GetModeData() == nullptr || index < 0 || index >= kSlots) return FALSE;
  const bool chartStays = Layout() == mqtabs::kLayoutChartAndBoard;
  for (int position = 0; position < kSlots; ++position) {
    const bool shown = chartStays ? (position == 0 || position == index + 1) : position == index;
    m_hidden[static_cast<size_t>(position)] = shown ? 0 : 1;
  }
  m_current = index;
  return TRUE;
}

void CMQTabContainerWnd::OnStripSelection(int tab) {
  const int position = GetTabPosition(tab);
  if (position < 0) return;
  // The tab names its window: in layout 2 the tabs start at the board after the chart.
  if (!SelectTab(Layout() == mqtabs::kLayoutChartAndBoard ? position - 1 : position)) return;
  // The windows must exist before they can be placed, and be placed before the symbol is loaded
  // into them, because a child may work out its content from its size.
  ShowChildren();
  RecalcLayout();
  OnSymbolChanged();
}

BOOL CMQTabContainerWnd::IsTimeSalesShown() const {
  // Looks for the object, not for its visibility: the answer stays TRUE while another tab is
  // chosen.
  for (int position = 0; position < kSlots; ++position)
    if (dynamic_cast<CMQTickTSWnd*>(GetChild(position)) != nullptr) return TRUE;
  return FALSE;
}

void CMQTabContainerWnd::ShowTimeSalesTab(BOOL show) {
  if (m_strip == nullptr || GetOwnerPane() == nullptr) {
    // Before the strip is made its tabs follow the flag when they are made.
    m_timeSalesOut = show ? FALSE : TRUE;
    if (m_strip == nullptr) return;
  }
  int position = -1;
  // Searched by class, since the slot's object may be gone while its tab is out.
  for (int p = 0; p < kSlots; ++p)
    if (GetTabClass(p) == RUNTIME_CLASS(CMQTickTSWnd)) position = p;
  if (position < 0) return;
  auto& child = m_children[static_cast<size_t>(position)];
  // The tab list decides whether the tab is there, not the child, which can be missing for lack of
  // room.
  const bool present = std::find(m_tabPositions.begin(), m_tabPositions.end(), position) != m_tabPositions.end();
  if (!show && present) {
    // Taken before the list changes. The strip and m_tabPositions are then cut at the same index,
    // which keeps the tab numbers of both in step.
    const int tab = TabIndexOf(position);
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->DestroyWindow();
    child.reset();
    m_strip->DeleteTab(tab);
    m_tabPositions.erase(m_tabPositions.begin() + tab);
    m_strip->RecalcLayout();
    m_timeSalesOut = TRUE;
    // The shown window went with its tab: the tab now at its place, else the last, is shown.
    if (IsHidden(position) == FALSE && !m_tabPositions.empty()) {
      // With tabs 0 to 3, taking out tab 3 leaves three tabs and picks min(3, 2) = 2; taking out
      // tab 1 picks 1, the tab that moved into its place.
      const int next = std::min(tab, GetTabCount() - 1);
      m_strip->SetCurSel(next);
      OnStripSelection(next);
    }
  } else if (show && !present) {
    // Cleared first, because RemakeChild refuses this class while the flag is set.
    m_timeSalesOut = FALSE;
    RemakeChild(position);
    // The slot has no tab yet, so the count of tabs before it is the place to insert at, and the
    // list stays ascending.
    const int tab = TabIndexOf(position);
    m_strip->InsertTab(tab, LoadString(IDS_MQ_TICK_TS));
    m_tabPositions.insert(m_tabPositions.begin() + tab, position);
    m_strip->RecalcLayout();
    m_timeSalesOut = FALSE;
  }
  // The strip marks the tab of the window shown.
  const int shownPosition = Layout() == mqtabs::kLayoutChartAndBoard ? m_current + 1 : m_current;
  // A tab put in or taken out before the shown one shifts its number, so the selection is looked
  // up again by slot.
  const auto at = std::find(m_tabPositions.begin(), m_tabPositions.end(), shownPosition);
  if (at != m_tabPositions.end()) m_strip->SetCurSel(static_cast<int>(at - m_tabPositions.begin()));
}

// ---- what the owner passes on ----

void CMQTabContainerWnd::ForEachShown(void (CTickChildWnd::*call)()) {
  for (int position = 0; position < kSlots; ++position) {
    CTickChildWnd* child = GetChild(position);
    if (child != nullptr && !IsHidden(position) && child->GetSafeHwnd() != nullptr) (child->*call)();
  }
}

void CMQTabContainerWnd::OnSymbolChanged() {
  // Placed before the children load, since in layout 2 the board is asked again for the height it
  // needs.
  RecalcLayout();
  ForEachShown(&CTickChildWnd::OnSymbolChanged);
  if (m_strip != nullptr && m_strip->GetSafeHwnd() != nullptr) m_strip->Invalidate();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMQTabContainerWnd::OnDataNotify(int type, const void* payload, int concerned) {
  // Hidden children miss these notifications and catch up when chosen: ShowChildren activates
  // them, and OnStripSelection then passes on the symbol change.
  for (int position = 0; position < kSlots; ++position) {
    CTickChildWnd* child = GetChild(position);
    if (child != nullptr && !IsHidden(position) && child->GetSafeHwnd() != nullptr)
      child->OnDataNotify(type, payload, concerned);
  }
}

void CMQTabContainerWnd::OnSettingsChanged() {
  ForEachShown(&CTickChildWnd::OnSettingsChanged);
  if (m_strip != nullptr && m_strip->GetSafeHwnd() != nullptr && m_strip->IsWindowVisible()) m_strip->Invalidate();
}

void CMQTabContainerWnd::RedrawNow() { ForEachShown(&CTickChildWnd::RedrawNow); }

void CMQTabContainerWnd::RedrawChildren() { ForEachShown(&CTickChildWnd::RedrawNow); }

void CMQTabContainerWnd::OnPaneRefresh() {
  // Hidden windows take the new colours too, so a later tab shows them at once.
  for (auto& child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnPaneRefresh();
  if (m_strip != nullptr)
    if (CColorSet* colours = GetColorSet()) {
      m_strip->SetColorSet(colours);
      m_strip->SetBKColor(colours->GetColor(mqtabs::kColorBack));
      if (m_strip->GetSafeHwnd() != nullptr) m_strip->Invalidate();
    }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMQTabContainerWnd::OnActivateChild(int flag) {
  // Coming back counts as a symbol change, because notifications may have been missed; going away
  // needs no work.
  if (flag != 0) OnSymbolChanged();
}

// ---- messages ----

int CMQTabContainerWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  // Only the children are made here. The strip depends on the client height and waits for OnSize.
  return CreateChildren() ? 0 : -1;
}

void CMQTabContainerWnd::OnDestroy() {
  // Runs before the base class handles the message, while the child windows still exist, so they
  // are taken down in a known order.
  DestroyStripAndChildren();
  CTickChildWnd::OnDestroy();
}

void CMQTabContainerWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // The strip comes first because ShowChildren does nothing while tabs are wanted and there is no
  // strip; the layout comes last because it moves only windows that exist.
  CreateTabs();
  ShowChildren();
  RecalcLayout();
}

// The arrow is set here because WindowProc answers WM_SETCURSOR itself and no default handling
// picks a cursor.
void CMQTabContainerWnd::OnMouseMove(UINT /*flags*/, CPoint /*point*/) { ::SetCursor(::LoadCursor(nullptr, IDC_ARROW)); }

BOOL CMQTabContainerWnd::StepFont(UINT command) {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  const BOOL changed = ApplyFontCommand(*data, command);
  // A size already at its limit, or any command that changes nothing, causes no work. Otherwise
  // the layout runs first, as a board's height can depend on the font, and then the shown children
  // are told.
  if (changed) {
    RecalcLayout();
    OnSettingsChanged();
  }
  return changed;
}

LRESULT CMQTabContainerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANEFRAME_SELECT_TAB:
      // The strip sends the number of the chosen tab in wParam, which OnStripSelection turns into
      // a slot.
      OnStripSelection(static_cast<int>(wParam));
      return 0;
    case WM_SETCURSOR:
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, since OnDraw fills the clip area itself; erasing as well
      // would make the window flicker.
      return 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_PANE_CHILD_CMD:
      // Key messages and child commands end here and do not reach the base class.
      return 0;
    case WM_COMMAND: {
      const UINT id = LOWORD(wParam);
      if (id == ID_FONT_LARGER || id == ID_FONT_SMALLER || id == ID_FONT_DEFAULT) {
        StepFont(id);
        return 0;
      }
      return CTickChildWnd::WindowProc(message, wParam, lParam);
    }
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}

void CMQTabContainerWnd::OnDraw(CDC* dc) {
  PaintThroughBuffer(
      dc, [this](int cx, int cy) { return GetPaneDC(cx, cy, TRUE); },
      [&](CDC* target, const CRect& /*client*/, const CRect& clip) {
        CColorSet* colours = GetColorSet();
        if (colours == nullptr) return;
        // Without settings the plain fill is used, as in the tab layout.
        if (GetModeData() == nullptr || Layout() == mqtabs::kLayoutTabs) {
          target->FillSolidRect(clip, colours->GetColor(mqtabs::kColorBack));
          return;
        }
        // Layout 2: a gradient from the top colour down to the bottom one behind the chart and its board.
        FillVerticalGradient(*target, clip, colours->GetColor(mqtabs::kColorGradientTop),
                             colours->GetColor(mqtabs::kColorGradientBottom));
      });
}
