/*
 * Shows the signals of a set of alert sources either as a scrolling grid with a tab strip or as a
 * moving marquee, chosen by the type in the mode data. BuildSourceList turns the settings into
 * m_sources, and the grid, the marquee and the tabs work from that one list and from the shared
 * stock pool. Data notices arrive in WindowProc, refresh the pool and a source's tick series, and
 * then feed new rows to both displays. A change of settings, font, list or exchange ends in some
 * mix of a reload of the sources, a pass through Layout and a call to ShowDisplay, in that order.
 * Much of it is held back until InitialUpdate has made the pane ready.
 */
#include "alerts/SignalPaneWnd.h"

#include <algorithm>
#include <cstring>

#include "alerts/SignalConstants.h"
#include "pages/model/ModeFontCommand.h"
#include "platform/ui/WindowPlacement.h"
#include "alerts/SignalModeData.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/FontSize.h"
#include "controls/GridConstants.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/SysparamIds.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "controls/PaneNotifyMessages.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/ToolTip.h"

using namespace signalpane;


namespace {

// The quote list's kind and flags as the pool takes them: quotes pushed, the keys brought up to date at once.
constexpr int kSourceListKind = 1;
constexpr int kSourceListFlag = 0;
constexpr int kSourceListRequest = 1;
// Upper bound for reading the symbol at the start of a quote or tick payload, so that a name
// filling its field without a terminating zero is still read within bounds.
constexpr size_t kNotifySymbolBytes = 20;
// Backspace and space have the same codes as virtual keys and as characters, so this pair serves
// both OnKeyDown and the WM_CHAR test in IsToolKeyMessage.
constexpr UINT kVkBack = 8;
constexpr UINT kVkSpace = 32;

// Builds the comma-separated form in which the pool takes a list of ids: "A" and "B" give "A,B",
// and an empty vector gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

// The settings the source list and its filters depend on.
bool SourceSettingsChanged(const CSignalModeData& a, const CSignalModeData& b) {
  if (a.GetAlertIDs() != b.GetAlertIDs() || a.GetFilterByExch() != b.GetFilterByExch() ||
      a.GetSymbolList() != b.GetSymbolList() || !(a.GetWatchListID() == b.GetWatchListID()) ||
      a.GetExchIDs().size() != b.GetExchIDs().size())
    return true;
  // A limit counts only while its filter is on. Changing a price from 10 to 20 behind a filter
  // that is off in both settings leaves the listed signals alone, so it must not cost a reload.
  for (int m = 0; m < kMarketCount; ++m) {
    if (a.GetFilterByPrice(m) != b.GetFilterByPrice(m) || a.GetFilterByAvgVol(m) != b.GetFilterByAvgVol(m)) return true;
    if (a.GetFilterByPrice(m) && a.GetPrice(m) != b.GetPrice(m)) return true;
    if (a.GetFilterByAvgVol(m) && a.GetAvgVol(m) != b.GetAvgVol(m)) return true;
  }
  // The exchange flags matter only while filtering by exchange is on. Testing a's switch is
  // enough, because a difference between the two switches has already returned true above.
  if (a.GetFilterByExch() && (a.GetTSE() != b.GetTSE() || a.GetOTC() != b.GetOTC() ||
                              a.GetHKStock() != b.GetHKStock() || a.GetHKFutOpt() != b.GetHKFutOpt()))
    return true;
  // The sizes were found equal above, so looking up a's ids in b is enough for lists without
  // repeats, and a mere change of order is no change.
  for (UINT id : a.GetExchIDs())
    if (std::find(b.GetExchIDs().begin(), b.GetExchIDs().end(), id) == b.GetExchIDs().end()) return true;
  return false;
}

// Compares by membership, so conditions that have only changed places do not make the pane read
// its sources again.
bool ConditionsChanged(const CSignalModeData& a, const CSignalModeData& b) {
  for (const SignalCondition& c : a.GetConditions())
    if (std::find(b.GetConditions().begin(), b.GetConditions().end(), c) == b.GetConditions().end()) return true;
  return false;
}

// True when the column set or the column order differs. ApplySettings then drops the stored widths
// and start columns, which are kept by position and would land on the wrong columns.
bool ColumnsChanged(const CSignalModeData& a, const CSignalModeData& b) {
  const auto& sa = a.GetSelectFields();
  const auto& sb = b.GetSelectFields();
  if (sa.size() != sb.size()) return true;
  for (UINT f : sa)
    if (std::find(sb.begin(), sb.end(), f) == sb.end()) return true;
  // The chosen fields match as a set by now, so this looks for a new order. It is judged only when
  // both orders have the same length and are not empty.
  return a.GetAllFieldSort().size() == b.GetAllFieldSort().size() && !a.GetAllFieldSort().empty() &&
         a.GetAllFieldSort() != b.GetAllFieldSort();
}

}  // namespace

namespace {

// Null until the stock manager exists; both the constructor and InitialUpdate pass the result on
// as it is.
const CKVSymbolListMgr* SymbolLists() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

}  // namespace

// The lists may not be there yet at construction, which is why InitialUpdate loads the source
// kinds again before it builds the sources.
CSignalPaneWnd::CSignalPaneWnd() : m_sourceKinds(SymbolLists()) {}
CSignalPaneWnd::~CSignalPaneWnd() = default;

bool CSignalPaneWnd::Register() { return RegisterPaneWndClass(PM_SIGNAL, RUNTIME_CLASS(CSignalPaneWnd)); }

CSignalModeData* CSignalPaneWnd::GetSignalModeData() const {
  return dynamic_cast<CSignalModeData*>(GetModeData(PM_SIGNAL));
}

// Makes the child windows with empty rectangles; Layout gives them their places later. A child
// that cannot be made is logged and fails the whole creation with -1, so later code may take the
// children as present once the pane is ready.
int CSignalPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  m_grid = std::make_unique<CSignalScrollGrid>();
  if (m_grid->Create(this, CRect(), kGridId) != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: the signal grid cannot be made");
    return -1;
  }
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (!m_scrollBar->Create(WS_CHILD, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: the scroll bar cannot be made");
    return -1;
  }
  m_marquee = std::make_unique<CMarqSignal>();
  if (!m_marquee->Create(this, kMarqueeId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: the marquee cannot be made");
    return -1;
  }
  // The marquee stays paused until ShowDisplay finds that the settings ask for it; otherwise it
  // would run unseen behind the grid.
  m_marquee->Pause(1);
  m_tabs = std::make_unique<CSignalTab>();
  if (!m_tabs->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kTabStripId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: the tab strip cannot be made");
    return -1;
  }
  if (!CreateSideButtons()) return -1;
  m_tabs->SetOwner(this);
  // The strip asks back for its texts instead of storing them, so a name that reaches the pool
  // later can show on the next repaint. The callback captures this, and the strip is a member of
  // the pane.
  m_tabs->SetTabTextSource([this](int tab, std::string& text) { return GetTabText(tab, text); });
  if (const CColorSet* colors = GetWndColorSet(this)) {
    m_tabs->SetColorSet(colors);
    m_tabs->SetBKColor(colors->GetColor(kClrBackground));
    m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  }
  return 0;
}

BOOL CSignalPaneWnd::CreateSideButtons() {
  for (int side = 0; side < 2; ++side) {
    // Index 0 is the left arrow and index 1 the right one, here and in PlaceSideControls and
    // UpdateShiftButtons. They are made without WS_VISIBLE and appear only when the columns
    // overflow.
    m_shift[side] = std::make_unique<CSignalShiftButton>();
    const UINT id = side == 0 ? kShiftLeftId : kShiftRightId;
    if (!m_shift[side]->Create(WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, id)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: a column-shift button cannot be made");
      return FALSE;
    }
    m_shift[side]->SetPointsRight(side == 1 ? TRUE : FALSE);
  }
  m_jump = std::make_unique<CKVIconButton>();
  if (!m_jump->Create(std::string(), WS_CHILD | WS_VISIBLE | BS_CENTER, CRect(), this, kJumpButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: the jump button cannot be made");
    return FALSE;
  }
  m_jumpImages = std::make_unique<CImageList>();
  // Without its picture the button still jumps; it shows an empty face.
  if (m_jumpImages->Create(GetResBitmapPath(kJumpButtonBitmap), kJumpButtonSize, kJumpButtonMask))
    m_jump->SetIcon(m_jumpImages.get(), kJumpButtonImage);
  else
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: bitmap %u cannot be read", kJumpButtonBitmap);
  // Made last because the tips attach to the three button windows. Unlike the jump button's
  // picture, a failure here fails the creation of the pane.
  m_sideTips = std::make_unique<CToolTipCtrl>();
  if (!m_sideTips->Create(this) || !m_sideTips->AddTool(m_jump.get(), LoadString(IDS_SIGNAL_JUMP_TIP)) ||
      !m_sideTips->AddTool(m_shift[0].get(), LoadString(IDS_SIGNAL_SHIFT_LEFT_TIP)) ||
      !m_sideTips->AddTool(m_shift[1].get(), LoadString(IDS_SIGNAL_SHIFT_RIGHT_TIP))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalPaneWnd: the side buttons' tips cannot be made");
    return FALSE;
  }
  return TRUE;
}

// The quote list is taken out of the pool before the base class tears the window down. Zeroing the
// handle makes a later ActivateData return early and keeps the list from being removed twice.
void CSignalPaneWnd::OnDestroy() {
  KillTimer(kRotateTimer);
  if (m_quoteList != 0) m_pool.RemoveQuoteListWithData(m_quoteList);
  m_quoteList = 0;
  CPaneWnd::OnDestroy();
}

// Starts the pane once its mode data is there; when the pane is already ready a second call does
// nothing. The order matters: the pool comes before the sources that are looked up in it, the
// sources before the tabs that are counted from them, and the base call before Layout and
// ShowDisplay.
void CSignalPaneWnd::InitialUpdate() {
  CSignalModeData* data = GetSignalModeData();
  if (IsReady() || data == nullptr || !m_grid) return;
  m_pool.Init(std::string());
  m_sourceKinds.Load(SymbolLists());
  data->SyncConditionSources();
  BuildSourceList();
  m_tabs->RebuildTabs(static_cast<int>(m_sources.size()));
  if (CFontRef font = data->GetFontRef(0)) m_tabs->SetTabFont(&font->GetFont(), FALSE);
  // The cycle time is in seconds and the timer in milliseconds: 5 gives 5000, and 0 or less is
  // raised to 1 second. The timer starts even when rotation is off, since OnTimer checks the
  // setting at each tick.
  SetTimer(kRotateTimer, static_cast<UINT>(std::max(1, data->GetCycleTime()) * 1000));
  m_tabs->SetTabRotate(data->GetRotate() ? TRUE : FALSE);
  m_grid->SetStockPool(&m_pool);
  m_grid->SetSourceTab(GetCurrentTab());
  CRect client;
  GetClientRect(&client);
  m_grid->Initialize(&m_sources);
  // The start columns are kept per tab; the first entry belongs to tab 0, where a fresh strip
  // begins.
  const auto& starts = data->GetStartColumns();
  if (!starts.empty()) m_grid->SetFirstScrollColumn(static_cast<int>(starts.front()));
  m_marquee->SetStockPool(&m_pool);
  m_marquee->Initialize(&m_sources);
  m_marquee->ApplySpeedSetting();
  CPaneWnd::InitialUpdate();
  Layout(client.Width(), client.Height());
  ShowDisplay();
  Invalidate(FALSE);
}

// Copies the alert ids into m_sources and tells the pool about them. A handle of 0 means that no
// quote list exists yet, so the first call adds one and later calls update that same list instead
// of piling up new ones. Without mode data the list becomes empty.
void CSignalPaneWnd::BuildSourceList() {
  CSignalModeData* data = GetSignalModeData();
  m_sources = data != nullptr ? data->GetAlertIDs() : std::vector<std::string>();
  ++m_sourceBuilds;
  const std::string joined = Joined(m_sources);
  if (m_quoteList == 0)
    m_quoteList = m_pool.AddQuoteListWithData(joined, kSourceListKind, kSourceListFlag, kSourceListRequest);
  else
    m_pool.UpdateQuoteListWithData(m_quoteList, joined, kSourceListKind, kSourceListFlag);
  for (const std::string& id : m_sources) {
    // Both tick series are requested for a source whatever its market, so the ticks are on their
    // way before the grid and the marquee read them. An id for which the pool gives no key is
    // passed over.
    if (CStockKey* key = m_pool.GetPoolStockKey(id)) {
      key->UpdateTick(kAlertTickSeriesMain, 0, 0);
      key->UpdateTick(kAlertTickSeriesSecondBoard, 0, 0);
    }
  }
}

// Rebuilds the sources and the tabs and binds the grid anew, keeping the selected tab where
// possible. BuildSourceList has to run first, because the grid and the tab count are both fed from
// m_sources. With rebuild FALSE the rows are left for the caller to load.
void CSignalPaneWnd::ReloadSources(BOOL rebuild) {
  const int before = GetCurrentTab();
  BuildSourceList();
  m_grid->Reset();
  m_grid->BindModeData();
  m_grid->SetStockPool(&m_pool);
  m_grid->SetSourceList(&m_sources);
  m_tabs->RebuildTabs(static_cast<int>(m_sources.size()));
  // The new list may be shorter. With tab 3 selected and 3 tabs left, 3 < 3 fails and the strip
  // keeps the selection that RebuildTabs gave it.
  if (before >= 0 && before < m_tabs->GetItemCount()) m_tabs->SetCurSel(before);
  m_tabs->Invalidate(FALSE);
  // Read again rather than taken from before, since the old tab may not have survived.
  m_grid->SetSourceTab(GetCurrentTab());
  if (rebuild) m_grid->ReloadRows();
}

// No strip, or a strip without a selection, counts as tab 0, so callers can use the result as an
// index without a test for negatives.
int CSignalPaneWnd::GetCurrentTab() const { return m_tabs ? std::max(0, m_tabs->GetCurSel()) : 0; }

// Tab 0 means all sources only when there are at least two. With a single source, tab 0 shows that
// source, and the caption is drawn as for a tab of its own.
BOOL CSignalPaneWnd::IsAllSourcesTab() const { return GetCurrentTab() == 0 && m_sources.size() > 1 ? TRUE : FALSE; }

BOOL CSignalPaneWnd::IsBareFullScreen() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame != nullptr && frame->IsBareFullScreen() ? TRUE : FALSE;
}

// Gives the index into m_sources or -1. The tab of a source is this index plus one, because tab 0
// comes before them.
int CSignalPaneWnd::SourceIndexOf(const std::string& id) const {
  for (size_t i = 0; i < m_sources.size(); ++i)
    if (m_sources[i] == id) return static_cast<int>(i);
  return -1;
}

// Text for the strip: tab 0 is the entry for all sources and tab n is source n - 1. With 3
// sources, tabs 0 to 3 get a text and tab 4 returns FALSE.
BOOL CSignalPaneWnd::GetTabText(int tab, std::string& text) const {
  if (tab < 0 || tab > static_cast<int>(m_sources.size())) return FALSE;
  if (tab == 0) {
    text = LoadString(IDS_SIGNAL_ALL_SOURCES);
    return TRUE;
  }
  CStockKey* key = m_pool.FindPoolStockKey(m_sources[static_cast<size_t>(tab - 1)]);
  text.clear();
  // A key not yet in the pool leaves the text empty but still returns TRUE. For a condition source
  // the condition's values are then worked into the text by source index, not by tab number.
  if (key != nullptr) key->GetFieldString(::kFieldName, text, 0);
  if (CSignalModeData* data = GetSignalModeData())
    if (CSignalModeData::IsConditionSource(m_sources[static_cast<size_t>(tab - 1)])) data->ApplyConditionValues(tab - 1, text);
  return TRUE;
}

std::string CSignalPaneWnd::GetCaptionText() const {
  if (m_sources.empty() || IsAllSourcesTab()) return std::string();
  const int tab = GetCurrentTab();
  // With one source, tab 0 is that source, index 0. Otherwise tab 2 is index 1; tab 0 among
  // several sources has already returned above.
  const int index = tab == 0 && m_sources.size() == 1 ? 0 : tab - 1;
  if (index < 0 || index >= static_cast<int>(m_sources.size())) return std::string();
  const std::string& id = m_sources[static_cast<size_t>(index)];
  CStockKey* key = m_pool.FindPoolStockKey(id);
  if (key == nullptr) return std::string();
  std::string text;
  key->GetFieldString(::kFieldName, text, 0);
  CSignalModeData* data = GetSignalModeData();
  if (data != nullptr && CSignalModeData::IsConditionSource(id)) data->ApplyConditionValues(index, text);
  std::string market;
  // The market follows the name in brackets, and is left out when the market has no caption.
  if (CSignalSimpleBuff::GetSourceMarketCaption(CSignalSimpleBuff::GetSourceMarket(id), market))
    text += "(" + market + ")";
  return text;
}

// One and a half text heights, rounded down: a height of 15 gives 15 + 7 = 22. The result is 0 on
// the tab of all sources, so Layout then starts the grid at the very top.
int CSignalPaneWnd::GetCaptionHeight() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || IsAllSourcesTab()) return 0;
  CFontRef font = data->GetFontRef(0);
  if (!font) return 0;
  CDC dc;
  const int h = static_cast<int>(font->CalcTextSize(&dc, "國").cy);
  return h + h / 2;
}

void CSignalPaneWnd::OnDraw(CDC* dc) {
  CSignalModeData* data = GetSignalModeData();
  if (dc == nullptr || data == nullptr) return;
  const CColorSet* colors = GetWndColorSet(this);
  CRect client;
  GetClientRect(&client);
  // This fill is the pane's only background, since WM_ERASEBKGND is answered without painting. It
  // must come before the returns below so that the marquee and the tab of all sources get it too.
  dc->FillSolidRect(client, colors != nullptr ? colors->GetColor(kClrBackground) : RGB(0, 0, 0));
  if (data->GetType() == kTypeMarquee || IsAllSourcesTab()) return;
  const std::string caption = GetCaptionText();
  if (caption.empty()) return;
  CFontRef font = data->GetLargerFontRef(0);
  CFont* old = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->SetTextColor(colors != nullptr ? colors->GetColor(kClrText) : RGB(255, 255, 255));
  CRect rect = client;
  rect.left += 2;
  rect.bottom = rect.top + GetCaptionHeight();
  dc->DrawText(caption, rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  // The font, mode and colour go back as they were, because PrintContent goes on drawing on the
  // same device context.
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  if (old != nullptr) dc->SelectObject(old);
}

// Draws the pane for printing by asking the children to draw themselves at their present places.
// The marquee stands alone; the grid comes with its caption, side controls and tabs. Positions are
// turned from screen to client coordinates and multiplied by the scale, which is at least 1.
void CSignalPaneWnd::PrintContent(CDC* dc, int scale) {
  CSignalModeData* data = GetSignalModeData();
  if (dc == nullptr || data == nullptr || !m_grid) return;
  if (data->GetType() == kTypeMarquee) {
    m_marquee->DrawTo(dc);
    return;
  }
  OnDraw(dc);
  scale = std::max(scale, 1);
  CRect rect;
  m_grid->GetWindowRect(&rect);
  ::ScreenToClient(GetSafeHwnd(), &rect);
  // The jump button and the scroll bar where they stand, when they show.
  for (CWnd* control : {static_cast<CWnd*>(m_jump.get()), static_cast<CWnd*>(m_scrollBar.get())}) {
    if (!control->IsWindowVisible()) continue;
    CRect at;
    control->GetWindowRect(&at);
    ::ScreenToClient(GetSafeHwnd(), &at);
    if (control == m_jump.get())
      m_jump->Printing(dc, scale, at.left * scale, at.top * scale);
    else
      m_scrollBar->Printing(dc, scale, at.left * scale, at.top * scale);
  }
  // The grid paints from its own corner, so the origin is moved to where it stands: top 24 at
  // scale 2 moves it down by 48. The old origin is put back before the tabs are drawn, or they
  // would be shifted as well.
  const CPoint origin = dc->OffsetViewportOrg(rect.left * scale, rect.top * scale);
  m_grid->Paint(*dc);
  dc->SetViewportOrg(origin.x, origin.y);
  if (data->GetShowTab() && m_tabs->IsWindowVisible()) {
    CRect strip;
    m_tabs->GetWindowRect(&strip);
    ::ScreenToClient(GetSafeHwnd(), &strip);
    m_tabs->PrintTo(dc, scale, strip.left * scale, strip.top * scale);
  }
}

// Places the children of the current display. In grid mode the caption lies on top, the tab strip
// at the bottom and the side controls at the right, and the grid takes what remains. In marquee
// mode the grid rectangle stays empty and PlaceSideControls hides its controls.
void CSignalPaneWnd::Layout(int width, int height) {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || !m_grid || m_grid->GetSafeHwnd() == nullptr) return;
  CRect grid;
  if (data->GetType() == kTypeGrid) {
    const int caption = GetCaptionHeight();
    // The right-hand strip is set aside if either the rows or the columns do not fit, because the
    // scroll bar and the arrows share it.
    const int right = m_grid->NeedsVScroll() || m_grid->ColumnsOverflow() ? kSideControlWidth : 0;
    // A single tab offers no choice, so the strip needs at least two tabs as well as the setting,
    // and it is dropped in bare full screen.
    const bool strip = data->GetShowTab() && m_tabs->GetItemCount() >= 2 && !IsBareFullScreen();
    if (strip) {
      m_tabs->MoveWindow(CRect(0, height - kTabStripHeight, width, height), TRUE);
      grid = CRect(0, caption, width - right, height - kTabStripHeight);
    } else {
      // An empty rectangle takes the strip out of sight without changing its visible flag, so the
      // next Layout can bring it back by size alone.
      m_tabs->MoveWindow(CRect(), TRUE);
      grid = CRect(0, caption, width - right, height);
    }
    m_grid->MoveWindow(grid, TRUE);
  } else if (data->GetType() == kTypeMarquee) {
    m_marquee->MoveWindow(CRect(0, 0, width, height), TRUE);
  }
  PlaceSideControls(grid);
}

// Stacks the arrows, the jump button and the scroll bar from the grid's top edge. With a header of
// 21 and overflowing columns, the arrows take 0 to 10 and 10 to 21, the jump button 21 to 42, and
// the scroll bar the rest. Without overflow the offset is 0 and the jump button moves up to the
// top.
void CSignalPaneWnd::PlaceSideControls(const CRect& grid) {
  CSignalModeData* data = GetSignalModeData();
  const bool marquee = data == nullptr || data->GetType() == kTypeMarquee;
  CRect client;
  GetClientRect(&client);
  const int x = client.Width() - kSideControlWidth;
  const int header = m_grid->GetHeaderHeight();
  // The two arrows stand beside the header while the columns do not fit, one above the other.
  int offset = 0;
  if (!marquee && m_grid->ColumnsOverflow()) {
    m_shift[0]->MoveWindow(CRect(x, grid.top, client.Width(), grid.top + header / 2), TRUE);
    m_shift[1]->MoveWindow(CRect(x, grid.top + header / 2, client.Width(), grid.top + header), TRUE);
    for (auto& button : m_shift) button->ShowWindow(SW_SHOW);
    offset = header;
  } else {
    for (auto& button : m_shift) {
      button->ShowWindow(SW_HIDE);
      button->MoveWindow(CRect(), FALSE);
    }
  }
  UpdateShiftButtons();
  // Rows that fit need no scroll bar, and bare full screen leaves it out even when they do not.
  // The arrows were dealt with above and may still show there.
  if (marquee || !m_grid->NeedsVScroll() || IsBareFullScreen()) {
    HideScrollControls();
    return;
  }
  // The jump button stands as high as the header above the scroll bar.
  m_jump->MoveWindow(CRect(x, grid.top + offset, client.Width(), grid.top + offset + header), TRUE);
  m_jump->ShowWindow(SW_SHOW);
  m_scrollBar->MoveWindow(CRect(x, grid.top + offset + header, client.Width(), grid.bottom), TRUE);
  m_scrollBar->ShowWindow(SW_SHOW);
  UpdateScrollBar();
}

void CSignalPaneWnd::HideScrollControls() {
  for (CWnd* control : {static_cast<CWnd*>(m_scrollBar.get()), static_cast<CWnd*>(m_jump.get())}) {
    control->ShowWindow(SW_HIDE);
    control->MoveWindow(CRect(), FALSE);
  }
}

// Enables each arrow only when a press could bring another column into view. It has to run after
// each change of the first scrolled column or of the overflow.
void CSignalPaneWnd::UpdateShiftButtons() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || !m_shift[0] || !m_grid) return;
  const int first = m_grid->GetFirstScrollColumn();
  const bool overflow = m_grid->ColumnsOverflow() != FALSE;
  // Left while a shown column lies between the fixed ones and the first scrolled one; right while the columns
  // after it do not fit.
  bool left = false;
  // Hidden columns do not count: if only unselected fields lie between the fixed columns and the
  // first scrolled one, the left arrow is off. At the first scrollable position the loop has no
  // turns and the arrow is off too.
  for (int p = kFixedColumns; p < first; ++p) left = left || data->IsSelectedFieldAt(p) != FALSE;
  m_shift[0]->EnableWindow(overflow && left ? TRUE : FALSE);
  m_shift[1]->EnableWindow(overflow && first + 1 < m_grid->GetColumnCount() && m_grid->GetLastVisibleColumn() < kFieldCount - 1
                               ? TRUE
                               : FALSE);
}

// Moves the scrolled columns one step and remembers the place for the current tab, so that
// OnTabSelChange can return to it. It does nothing while the columns fit.
void CSignalPaneWnd::ShiftColumns(BOOL right) {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || !m_grid->ColumnsOverflow()) return;
  m_grid->SetLayoutMode(right ? 2 : 1);
  if (right) {
    m_grid->ScrollColumns(ID_GRID_SCROLL_RIGHT);
  } else {
    // Past the hidden columns to the next shown one.
    do {
      m_grid->ScrollColumns(ID_GRID_SCROLL_LEFT);
    } while (m_grid->GetFirstScrollColumn() > kFixedColumns && !data->IsSelectedFieldAt(m_grid->GetFirstScrollColumn()));
  }
  std::vector<UINT> starts = data->GetStartColumns();
  const int tab = GetCurrentTab();
  // The stored list can be shorter than the number of tabs; the shift then still takes effect but
  // is not remembered.
  if (tab < static_cast<int>(starts.size())) {
    starts[static_cast<size_t>(tab)] = static_cast<UINT>(m_grid->GetFirstScrollColumn());
    data->SetStartColumns(starts);
  }
  UpdateShiftButtons();
  SetModified(2, TRUE, FALSE);
  m_grid->Invalidate(FALSE);
}

// Matches the bar to the grid's rows. It can hide the bar and the jump button but does not show
// them, which is left to PlaceSideControls. With 10 visible rows, 10 items give 9 < 10 and hide
// it, while 11 items give a range of 0 to 10 with a page of 10.
void CSignalPaneWnd::UpdateScrollBar() {
  if (!m_grid || !m_scrollBar) return;
  const int n = m_grid->GetBuffer().GetItemCount();
  const int v = m_grid->GetVisibleRows();
  if (n - 1 < v) {
    m_scrollBar->ShowWindow(SW_HIDE);
    if (m_jump) m_jump->ShowWindow(SW_HIDE);
    return;
  }
  const int maximum = std::max(n - 1, 0);
  // The top row is clamped to the present row count, so the thumb stays within the range when rows
  // have gone.
  const int position = CSignalScrollGrid::ClampedTopRow(n, v, m_grid->GetTopRow());
  m_scrollBar->SetScrollRange(0, maximum, FALSE);
  m_scrollBar->SetPageSize(v, FALSE);
  m_scrollBar->SetScrollPos(position, TRUE);
}

void CSignalPaneWnd::OnGridLayoutChanged() {
  if (!IsReady()) return;
  CRect client;
  GetClientRect(&client);
  Layout(client.Width(), client.Height());
}

// Shows one display and stills the other. It runs after Layout in the callers here, since Layout
// settles the side controls for the grid and this hides them again for the marquee.
void CSignalPaneWnd::ShowDisplay() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr) return;
  if (data->GetType() == kTypeGrid) {
    m_marquee->ShowWindow(SW_HIDE);
    m_marquee->SetActive(0);
    m_marquee->Pause(1);
    m_grid->ShowWindow(SW_SHOW);
    m_tabs->ShowWindow(data->GetShowTab() ? SW_SHOW : SW_HIDE);
  } else if (data->GetType() == kTypeMarquee) {
    // SetActive is skipped for a marquee that is already active, so repeated calls with the same
    // type do not start it over.
    if (!m_marquee->IsActive()) m_marquee->SetActive(1);
    m_marquee->Pause(0);
    m_grid->ShowWindow(SW_HIDE);
    m_tabs->ShowWindow(SW_HIDE);
    m_scrollBar->ShowWindow(SW_HIDE);
    m_jump->ShowWindow(SW_HIDE);
    for (auto& button : m_shift) button->ShowWindow(SW_HIDE);
    m_marquee->ShowWindow(SW_SHOW);
    m_marquee->Invalidate(FALSE);
  }
}

void CSignalPaneWnd::SelectTab(int tab) {
  if (!m_tabs || tab < 0 || tab >= m_tabs->GetItemCount()) return;
  m_tabs->SetCurSel(tab);
  // The change is handled by a direct call here; a selection made elsewhere reaches the same
  // handler through WM_PANEFRAME_SELECT_TAB.
  OnTabSelChange();
}

void CSignalPaneWnd::RotateTab() {
  const int count = m_tabs ? m_tabs->GetItemCount() : 0;
  // One tab has nothing to rotate to.
  if (count < 2) return;
  int next = (GetCurrentTab() + 1) % count;
  // Rotation passes over the tab of all sources once it wraps: with 4 tabs it runs 1, 2, 3, 1.
  // With 2 tabs it stays on tab 1.
  if (next == 0) next = 1;
  SelectTab(next);
}

// Brings the grid to the selected tab. The first column is set before the rows are shown, and
// Layout follows because the caption and the need for side controls differ from tab to tab.
void CSignalPaneWnd::OnTabSelChange() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || !m_grid) return;
  const int tab = GetCurrentTab();
  m_grid->SetLayoutMode(1);
  std::vector<UINT> defaults;
  data->GetDefaultStartColumns(defaults);
  const auto& starts = data->GetStartColumns();
  // The remembered start column is used only while the columns overflow. When they all fit, the
  // default is taken, so that no column stays scrolled out of sight without arrows to bring it
  // back.
  if (tab < static_cast<int>(starts.size()))
    m_grid->SetFirstScrollColumn(static_cast<int>(m_grid->ColumnsOverflow() ? starts[static_cast<size_t>(tab)]
                                                                             : defaults[static_cast<size_t>(tab)]));
  m_grid->ShowSourceTab(tab);
  CRect client;
  GetClientRect(&client);
  Layout(client.Width(), client.Height());
  Invalidate(FALSE);
}

void CSignalPaneWnd::OnTimer(UINT_PTR id) {
  CSignalModeData* data = GetSignalModeData();
  // An open menu or settings sheet holds the rotation. Without that, a command could act on
  // another tab than the one the user opened the menu on.
  if (id == kRotateTimer && data != nullptr && data->GetRotate() && m_popupOpen == 0) {
    RotateTab();
    return;
  }
  CPaneWnd::OnTimer(id);
}

void CSignalPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  const int count = m_tabs ? m_tabs->GetItemCount() : 0;
  if ((ch == kVkBack || ch == kVkSpace) && count >= 2) {
    // Space goes forward and backspace back, both wrapping and, unlike the rotation, stopping at
    // tab 0 as well. Adding count keeps the remainder from going negative: from tab 0 of 4, (0 + 4
    // - 1) % 4 is 3.
    SelectTab(ch == kVkSpace ? (GetCurrentTab() + 1) % count : (GetCurrentTab() + count - 1) % count);
    return;
  }
  if (m_grid) {
    switch (ch) {
      case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_UP: case VK_LEFT: case VK_RIGHT:
      case VK_DOWN: case VK_SCROLL:
        // The pane has the keyboard focus in this path, so the grid gets the key by message. The
        // scroll bar is then set from the grid's new top row, and the key still goes on to the
        // base class.
        m_grid->SendMessage(WM_KEYDOWN, ch, MAKELPARAM(repeat, flags));
        if (m_grid->NeedsVScroll()) UpdateScrollBar();
        break;
      default:
        break;
    }
  }
  CPaneWnd::OnKeyDown(ch, repeat, flags);
}

void CSignalPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A size without area has nothing to lay out, and before InitialUpdate the children have no data
  // to be measured by.
  if (cx <= 0 || cy <= 0 || !IsReady() || GetSignalModeData() == nullptr) return;
  Layout(cx, cy);
}

// Measures everything anew after a change of font. The stored widths and start columns go first,
// because the reload, the row heights and the final Layout all build on them.
void CSignalPaneWnd::ApplyFontChange() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr) return;
  // Widths measured in the old font no longer fit: every tab's list is dropped.
  data->SetColumnWidths(std::vector<std::vector<int>>(static_cast<size_t>(data->GetTabCount())));
  std::vector<UINT> starts;
  data->GetDefaultStartColumns(starts);
  data->SetStartColumns(starts);
  if (CFontRef font = data->GetFontRef(0)) m_tabs->SetTabFont(&font->GetFont(), TRUE);
  m_grid->SetLayoutMode(1);
  m_grid->ReloadRows();
  m_grid->RemeasureRows();
  m_marquee->ApplySpeedSetting();
  m_marquee->RecalcItems();
  CRect client;
  GetClientRect(&client);
  Layout(client.Width(), client.Height());
  Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

void CSignalPaneWnd::OnPaneReload() {
  if (!IsReady() || m_sources.empty()) return;
  // The sources' quotes and signals are read again, and the grid and the marquee start over from them.
  m_pool.UpdateStocksData(1, Joined(m_sources));
  RebindDisplays();
}

// Starts both displays over on the same sources. Unlike ReloadSources it leaves m_sources, the
// quote list and the tabs alone, so the selected tab stays as it is.
void CSignalPaneWnd::RebindDisplays() {
  m_grid->Reset();
  m_grid->BindModeData();
  m_grid->SetStockPool(&m_pool);
  m_grid->SetSourceList(&m_sources);
  m_grid->SetSourceTab(GetCurrentTab());
  m_grid->ReloadRows();
  // The marquee gets its list and pool before Reset, so that it starts again from the current
  // ones.
  m_marquee->SetStockList(&m_sources);
  m_marquee->SetStockPool(&m_pool);
  m_marquee->Reset();
}

LRESULT CSignalPaneWnd::OnKvsNotify(WPARAM type, LPARAM payload) {
  // The user chose other exchanges in the system settings: the signals are filtered and read again.
  if (IsReady() && static_cast<int>(type) == KVS_NOTIFY_COMMAND && payload != 0 &&
      KvsNoticeCommand(reinterpret_cast<const void*>(payload)) == kSettingsExchangesChanged)
    RebindDisplays();
  return 0;
}

// An inactive pane keeps its quote list but empties it, so no quotes are asked for on its behalf.
// Activating it puts the same sources back under the same handle.
void CSignalPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (m_quoteList == 0) return;
  m_pool.UpdateQuoteListWithData(m_quoteList, active ? Joined(m_sources) : std::string(), kSourceListKind,
                                 kSourceListFlag);
}

// The type is checked so that showing a pane in grid mode does not set the hidden marquee running.
void CSignalPaneWnd::OnViewShow(BOOL shown) {
  CSignalModeData* data = GetSignalModeData();
  if (data != nullptr && data->GetType() == kTypeMarquee && m_marquee) m_marquee->Pause(shown ? 0 : 1);
}

void CSignalPaneWnd::OnSuspend(BOOL suspend) {
  if (!m_marquee) return;
  m_marquee->SetFreeze(suspend ? 1 : 0);
  if (!suspend) m_marquee->Invalidate(FALSE);
}

// Claims the tab keys in their WM_CHAR form too; other messages are judged by the base class.
BOOL CSignalPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  if (msg != nullptr && msg->message == WM_CHAR && (msg->wParam == kVkBack || msg->wParam == kVkSpace)) return TRUE;
  return CPaneWnd::IsToolKeyMessage(msg);
}

// Handles a data notice, whose payload depends on the type: an exchange for trade data, but the
// address of a symbol for quotes and ticks. The type must therefore be tested before the payload
// is read. Returns 1 when a source of this pane was updated and 0 otherwise.
LRESULT CSignalPaneWnd::OnDataNotify(int type, LPARAM payload) {
  if (!IsReady() || GetSignalModeData() == nullptr) return 0;
  // A new symbol table, or the trade data of a market whose signals the pane may list: every source is read
  // again.
  const bool signalMarket = payload == HQ_EXCH_TW || payload == HQ_EXCH_HK || payload == HQ_EXCH_SH || payload == HQ_EXCH_SZ;
  if (type == HQ_NOTIFY_SYMBOL_TABLE || (type == HQ_NOTIFY_TRADE_DATA_32 && signalMarket)) {
    ReloadAndShow();
    return 0;
  }
  // The pool takes the notice first, so the key read further down already holds the new data.
  m_pool.DoHQSDataNotify(type, reinterpret_cast<const void*>(payload));
  if (type != HQ_NOTIFY_QUOTE && type != HQ_NOTIFY_QUOTE_OR_TICK && type != HQ_NOTIFY_TICK) return 0;
  if (payload == 0) return 0;
  const char* named = reinterpret_cast<const char*>(payload);
  const int source = SourceIndexOf(std::string(named, strnlen(named, kNotifySymbolBytes)));
  if (source < 0) return 0;
  CStockKey* key = m_pool.FindPoolStockKey(m_sources[static_cast<size_t>(source)]);
  if (key == nullptr) return 0;
  key->UpdateQuote();
  bool added = false;
  for (int f : CSignalSimpleBuff::FrequenciesOf(CSignalSimpleBuff::GetSourceMarket(m_sources[static_cast<size_t>(source)]))) {
    // The series is brought up to date before its last index is read, otherwise the newest tick
    // would be missed until the next notice.
    key->UpdateTick(f, 0, 0);
    const int before = m_grid->GetBuffer().GetItemCount();
    const int last = key->GetTickCurrentIndex(f) - 1;
    // Taking ticks may leave the row count as it was, for instance when a filter rejects them, so
    // only a real change of the count marks new rows.
    if (m_grid->TakeSourceTicks(source, last, f) && m_grid->GetBuffer().GetItemCount() != before) added = true;
    // The marquee takes the newest tick of the series, once.
    int& seen = m_marqueeSeen[m_sources[static_cast<size_t>(source)] + ":" + std::to_string(f)];
    // An empty series gives last = -1 and is skipped. The mark is kept per source and frequency,
    // so the two series of a source do not hide each other's ticks.
    if (last >= 0 && last != seen) {
      seen = last;
      m_marquee->OnDataNotify(source, last, f);
    }
  }
  if (added) {
    // Done once after all series, so a notice that adds rows from several of them updates the
    // display a single time.
    m_grid->OnNewRows(source);
    UpdateScrollBar();
  }
  return 1;
}

void CSignalPaneWnd::OnColumnWidthNotify(UINT kind, int column, int width) {
  CSignalModeData* data = GetSignalModeData();
  if (!IsReady() || data == nullptr || !m_grid || column < 0 || column >= kFieldCount) return;
  if (kind == GRID_NOTIFY_COLUMN_WIDTH) {
    // The dragged width joins the other columns' as the shown tab's own widths.
    m_grid->SetColumnWidth(column, width, FALSE);
    std::vector<UINT> widths;
    m_grid->GetColumnWidths(widths);
    // The widths of all columns are stored, not just the dragged one, because a tab's own widths
    // are kept as a full list by position.
    data->SetTabColumnWidths(GetCurrentTab(), std::vector<int>(widths.begin(), widths.end()));
  } else {
    m_grid->ResetColumnWidth(column);
  }
  m_grid->SetLayoutMode(1);
  m_grid->UpdateLayout();
  UpdateScrollBar();
  SetModified(2, TRUE, FALSE);
  Invalidate(FALSE);
  m_grid->Invalidate(FALSE);
}

// Full refresh after the sources may have changed: reload, then layout from the new row and tab
// counts, then display. The grid is a window of its own and is invalidated separately from the
// pane.
void CSignalPaneWnd::ReloadAndShow() {
  ReloadSources(TRUE);
  CRect client;
  GetClientRect(&client);
  Layout(client.Width(), client.Height());
  ShowDisplay();
  Invalidate(FALSE);
  if (m_grid) m_grid->Invalidate(FALSE);
}

// Takes a list sent from outside, but only while the pane is set to use a symbol list. Returns 1
// if the list was taken; a list of type 3 or the one already in use returns 0 without a reload.
LRESULT CSignalPaneWnd::OnSetListID(WPARAM wParam) {
  CSignalModeData* data = GetSignalModeData();
  const CListID* id = reinterpret_cast<const CListID*>(wParam);
  if (!IsReady() || data == nullptr || !data->GetSymbolList() || id == nullptr || id->GetType() == 3) return 0;
  if (*id == data->GetWatchListID()) return 0;
  data->SetListID(*id);
  ReloadAndShow();
  SetModified(1, TRUE, FALSE);
  return 1;
}

// Carries the settings from current to copy and redoes only what the differences call for. The old
// values are saved first and current is overwritten before any reload, because the methods called
// here read the pane's mode data and must find the new values there.
int CSignalPaneWnd::ApplySettings(CSignalModeData& current, const CSignalModeData& copy) {
  const CSignalModeData old(current);
  current.Copy(copy);
  CRect client;
  GetClientRect(&client);
  if (SourceSettingsChanged(current, old) || ConditionsChanged(current, old)) {
    ReloadSources(TRUE);
    Layout(client.Width(), client.Height());
    ShowDisplay();
  }
  if (ColumnsChanged(current, old)) {
    // One empty list per tab, counted from the new settings, as the number of tabs may have just
    // changed.
    current.SetColumnWidths(std::vector<std::vector<int>>(static_cast<size_t>(current.GetTabCount())));
    std::vector<UINT> starts;
    current.GetDefaultStartColumns(starts);
    current.SetStartColumns(starts);
    m_grid->ReloadRows();
    Layout(client.Width(), client.Height());
  }
  if (current.GetType() != old.GetType() || current.GetSpeed() != old.GetSpeed() ||
      current.GetShowTab() != old.GetShowTab()) {
    Layout(client.Width(), client.Height());
    ShowDisplay();
  }
  if (current.GetRotate() != old.GetRotate() || current.GetCycleTime() != old.GetCycleTime()) {
    // Setting a timer under the same id replaces its interval. When rotation is switched off the
    // timer may keep ticking, and OnTimer then leaves the tab alone.
    if (current.GetRotate()) SetTimer(kRotateTimer, static_cast<UINT>(std::max(1, current.GetCycleTime()) * 1000));
    m_tabs->SetTabRotate(current.GetRotate() ? TRUE : FALSE);
  }
  if (current.GetType() != old.GetType() || current.GetSpeed() != old.GetSpeed()) m_marquee->ApplySpeedSetting();
  m_grid->BindModeData();
  m_marquee->BindModeData();
  Invalidate(FALSE);
  return GetPaneData() != nullptr ? 1 : 0;
}

void CSignalPaneWnd::OnModeDataChanged(CModeData*) {
  // The sheet's copy is already the pane's settings: what changed is measured against the settings before it.
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || !m_beforeSheet) return;
  data->SyncConditionSources();
  const CSignalModeData applied(*data);
  // The new settings are set aside and the old ones put back for a moment, so that ApplySettings
  // can compare the two and bring in the new ones itself. The sync above comes first so that the
  // compared ids already include the condition sources.
  data->Copy(*m_beforeSheet);
  if (ApplySettings(*data, applied) != 0) Invalidate(FALSE);
}

void CSignalPaneWnd::OnSettings() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr) return;
  // The snapshot has to be taken before the sheet opens, since the sheet writes into the pane's
  // settings. It lives only for this call, and OnModeDataChanged does nothing without it.
  m_beforeSheet = std::make_unique<CSignalModeData>(*data);
  m_popupOpen = 1;
  EditModeSettings(GetModeSettingsSheet(PM_SIGNAL));
  m_popupOpen = 0;
  m_beforeSheet.reset();
}

// Runs the commands from the menu, the side buttons and the jump button; those not handled here go
// to the base class.
BOOL CSignalPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CSignalModeData* data = GetSignalModeData();
  if (id == ID_PANE_SETTINGS) {
    OnSettings();
    return TRUE;
  }
  if (data != nullptr && (id == ID_FONT_LARGER || id == ID_FONT_SMALLER || id == ID_FONT_DEFAULT)) {
    const BOOL changed = ApplyFontCommand(*data, id);
    // Measuring anew is costly and needs a finished pane, so it happens only after a real change.
    // The command counts as handled either way.
    if (changed && IsReady()) ApplyFontChange();
    return TRUE;
  }
  if (data != nullptr && id > kCmdSpeedBase && id <= kCmdSpeedBase + 3) {
    // The command's distance from the base is the speed itself, 1 to 3. Choosing the current speed
    // changes nothing and does not mark the settings as modified.
    const int speed = static_cast<int>(id - kCmdSpeedBase);
    if (speed != data->GetSpeed()) {
      data->SetSpeed(speed);
      m_marquee->ApplySpeedSetting();
      SetModified(2, TRUE, FALSE);
    }
    return TRUE;
  }
  if (data != nullptr && id == kCmdResetColumnWidths) {
    // An empty list drops the current tab's own widths, and the column rectangles are then worked
    // out without them. The other tabs keep theirs.
    data->SetTabColumnWidths(GetCurrentTab(), {});
    m_grid->SetLayoutMode(1);
    m_grid->CalcColumnRects();
    Invalidate(FALSE);
    SetModified(2, TRUE, FALSE);
    return TRUE;
  }
  if (id == kShiftLeftId || id == kShiftRightId) {
    ShiftColumns(id == kShiftRightId ? TRUE : FALSE);
    return TRUE;
  }
  if (id == kZIVCmdAddToList) {
    OnAddToSymbolList();
    return TRUE;
  }
  if (id == kJumpButtonId && m_grid) {
    m_grid->Scroll(11, 0);
    UpdateScrollBar();
    return TRUE;
  }
  return CPaneWnd::OnCommand(wParam, lParam);
}

// Routes the messages that the base class does not handle for this pane. Data and system notices
// are acted on here and still passed on, while scrolling, list changes and reloads end here.
LRESULT CSignalPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      OnDataNotify(static_cast<int>(wParam), lParam);
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANEFRAME_SELECT_TAB:
      OnTabSelChange();
      return 0;
    case WM_VSCROLL:
      if (m_grid) {
        // The pane's scroll bar reports to the pane, so the message is handed to the grid, and the
        // bar then follows the row the grid really reached.
        m_grid->SendMessage(WM_VSCROLL, wParam, 0);
        UpdateScrollBar();
      }
      return 0;
    case WM_MOUSEWHEEL:
      if (m_grid) m_grid->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
      UpdateScrollBar();
      return 0;
    case WM_ERASEBKGND:
      // Reported as done, because OnDraw fills the whole client area itself; erasing as well would
      // make it flicker.
      return TRUE;
    case WM_PANE_LISTID:
      return OnSetListID(wParam);
    case WM_NOTIFY:
      if ((wParam == GRID_NOTIFY_COLUMN_WIDTH || wParam == GRID_NOTIFY_BORDER_DBLCLK) && lParam != 0) {
        // These two notices use the header's fields as plain numbers: code is the column and
        // idFrom the new width. A drag of column 4 to 80 arrives as code 4 and idFrom 80.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        OnColumnWidthNotify(static_cast<UINT>(wParam), static_cast<int>(header->code), static_cast<int>(header->idFrom));
        return TRUE;
      }
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_KVS_NOTIFY:
      OnKvsNotify(wParam, lParam);
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_RELOAD:
      OnPaneReload();
      return 0;
    case WM_PANE_COLORS_CHANGED:
      // Before the pane is ready there is nothing to recolour, as OnCreate has already given the
      // tabs and the scroll bar their first colours.
      if (IsReady()) {
        if (const CColorSet* colors = GetWndColorSet(this)) {
          m_tabs->SetColorSet(colors);
          m_tabs->SetBKColor(colors->GetColor(kClrBackground));
          m_scrollBar->SetColorStyle(colors->GetActiveStyle());
        }
        m_grid->OnColorsChanged();
        m_tabs->Invalidate(FALSE);
        Invalidate(FALSE);
      }
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
