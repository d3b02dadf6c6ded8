/*
 * Shows the bid/ask statistics of one market: a stock key is bound to the mode data's symbol, rows
 * are built from the key's tick series, and a split window holding a chart and a table is told to
 * refresh. A data notification updates the key, then the rows, then the split window, so the parts
 * are told only once the rows are current. Commands write the mode data and refresh what depends
 * on it, while the settings path compares it with a kept copy. The key belongs to the pool, so its
 * pointer is dropped whenever the pool is cleared.
 */
#include "market/panes/BidAskPaneWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/MarketConstants.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskQuoteTable.h"
#include "tick/bidask/BidAskSplitWnd.h"

namespace {

using namespace bidask;

constexpr int kTextFont = 0;
// One notch of the mouse wheel, as Windows counts it.
constexpr int kWheelStep = 120;

// The frequency after another when Space steps through them with only the table shown.
int NextFrequency(int freq) {
  // The cycle is five minutes, one minute, every tick and back to five minutes; a value outside
  // the three also lands on five minutes.
  if (freq == kFreqFiveMinutes) return kFreqOneMinute;
  if (freq == kFreqOneMinute) return kFreqEveryTick;
  return kFreqFiveMinutes;
}

// A frequency that is neither one minute nor every tick counts as five minutes, so one of the
// three menu items is checked in every case.
UINT FrequencyCommand(int freq) {
  if (freq == kFreqOneMinute) return ID_BIDASK_FREQ_ONE_MINUTE;
  if (freq == kFreqEveryTick) return ID_BIDASK_FREQ_EVERY_TICK;
  return ID_BIDASK_FREQ_FIVE_MINUTES;
}

// The position of the title format of a frequency after the market's first (105, 101, 115).
UINT FrequencyOffset(int freq) {
  // GetTitleText adds this to the market's base string id, so the three formats of a market must
  // stay consecutive in this order: five minutes, one minute, every tick.
  if (freq == kFreqOneMinute) return 1;
  if (freq == kFreqEveryTick) return 2;
  return 0;
}

int KeyboardSetting() { return g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0; }

}  // namespace

CBidAskPaneWnd::CBidAskPaneWnd() = default;
CBidAskPaneWnd::~CBidAskPaneWnd() = default;

bool CBidAskPaneWnd::Register() { return RegisterPaneWndClass(PM_BIDASK, RUNTIME_CLASS(CBidAskPaneWnd)); }

// ---- what the chart and the table read ----------------------------------------------------------------------------

CBidAskModeData* CBidAskPaneWnd::GetBidAskModeData() const {
  // Null while the pane has no mode data or has data of another class, so callers test the result
  // before using it.
  return dynamic_cast<CBidAskModeData*>(GetModeData(PM_BIDASK));
}

CColorSet* CBidAskPaneWnd::GetBidAskColorSet() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->GetFrameColorSet() : nullptr;
}

BOOL CBidAskPaneWnd::IsBareFullScreen() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr && main->IsBareFullScreen();
}

// Asked before a repaint. During a splitter drag it answers TRUE and only marks the redraw as
// pending; OnSuspend(FALSE) carries it out later.
BOOL CBidAskPaneWnd::DeferRepaint() {
  if (!IsSplitterTracking()) return FALSE;
  SetRedrawPending(TRUE);
  return TRUE;
}

CBidAskChart* CBidAskPaneWnd::GetChart() const { return m_split ? m_split->GetChart() : nullptr; }
CBidAskQuoteTable* CBidAskPaneWnd::GetTable() const { return m_split ? m_split->GetTable() : nullptr; }

CToolPaneBase* CBidAskPaneWnd::GetToolPane() const {
  // The split object outlives its window, as OnDestroy destroys the window but keeps the pointer.
  // The handle is therefore tested too, and no tool pane is offered once the window is gone.
  return m_split && m_split->GetSafeHwnd() != nullptr ? GetChart() : nullptr;
}

// ---- the key and the rows -----------------------------------------------------------------------------------------

void CBidAskPaneWnd::BindSymbol() {
  CBidAskModeData* data = GetBidAskModeData();
  // The pointer is dropped before its pool is cleared, so that no early return below leaves it
  // aimed at an entry the pool has released.
  m_key = nullptr;
  m_pool.ClearPoolStockKey();
  m_keyBound = FALSE;
  if (data == nullptr) return;
  const std::string symbol = data->GetSymbolID();
  // A failure here leaves m_key null and m_keyBound FALSE. Notifications then stop at the null
  // key, and the next OnSize of a ready pane tries the binding again.
  if (symbol.empty() || m_pool.AddPoolStockKey(symbol, 0, 1, 1, 0) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskPaneWnd: %s cannot be bound", symbol.c_str());
    return;
  }
  m_key = m_pool.GetPoolStockKey(symbol);
  m_keyBound = m_key != nullptr;
  if (m_key == nullptr) return;
  // The quote and the ticks are read at once, so the RebuildRows that callers run next has data
  // without waiting for a notification.
  m_key->UpdateQuote();
  UpdateSeriesTicks();
}

void CBidAskPaneWnd::UpdateSeriesTicks() {
  if (m_key == nullptr) return;
  // The rows decide which frequency a type is read at, and it can differ from the type's own.
  // SetDataType must therefore have run on m_rows before this loop for the right series to be
  // updated.
  for (int type : m_rows.GetSeriesTypes()) m_key->UpdateTick(m_rows.ReadFreq(type), 0, 0);
  m_key->UpdateTick(kFallbackSeriesFreq, 0, 0);
}

void CBidAskPaneWnd::RebuildRows() {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  // The frequency and the limit setting go in before the rebuild that uses them. m_key can be null
  // here, after a failed binding, and is passed on as it is.
  m_rows.SetFreq(data->GetFreq());
  m_rows.SetUpDownLimit(data->GetUpDownLimit());
  m_rows.RebuildRows(m_key);
}

LRESULT CBidAskPaneWnd::OnDataNotify(int type, const void* payload) {
  CBidAskModeData* data = GetBidAskModeData();
  // Nothing is touched before the pane is ready; InitialUpdate binds the symbol and builds the
  // rows itself.
  if (!IsReady() || data == nullptr) return 0;
  m_rows.SetDataType(data->GetDataType());
  // A new symbol table binds the key and builds the rows again, then carries on below, so the new
  // key also sees this notification.
  if (type == kHqsSymbolTable) {
    BindSymbol();
    RebuildRows();
    if (m_split) m_split->OnDataNotify(type);
  }
  if (m_key == nullptr) return 0;
  // The key decides whether the notification is about its symbol. 0 ends the work here, and any
  // other answer becomes the return value.
  const int concerned = m_key->OnHQSDataNotify(type, payload);
  if (concerned == 0) return 0;
  if (type == kHqsQuote) {
    // The feed tells every change of the market's quote. Only one that brought statistics updates reaches the
    // rows: a series started again (a new trading day) rebuilds them and the windows whole, new updates place the
    // newest row as tick notifications do, so the chart repaints its newest segment.
    m_key->UpdateQuote();
    bool updated = false, restarted = false;
    for (int series : m_rows.GetSeriesTypes()) {
      const int freq = m_rows.ReadFreq(series);
      // Read before UpdateTick, because that call is what can change it; the comparison two lines
      // on would otherwise never find a restart.
      const std::uint64_t revision = m_key->GetTickRevision(freq);
      m_key->UpdateTick(freq, 0, 0);
      // The flags gather over the series: one updated series is enough to touch the rows, and one
      // restarted series is enough to rebuild them.
      updated = updated || m_key->IsTickUpdated(freq);
      restarted = restarted || m_key->GetTickRevision(freq) != revision;
    }
    if (!updated) return concerned;
    if (restarted) {
      RebuildRows();
      if (m_split) m_split->OnDataNotify(type);
      return concerned;
    }
    m_rows.SetFreq(data->GetFreq());
    m_rows.SetUpDownLimit(data->GetUpDownLimit());
    // A newest row is appended only when TakeOwnSeries answers FALSE; after TRUE the rows are left
    // as that call made them.
    if (!m_rows.TakeOwnSeries(m_key)) m_rows.AppendLatestRow(m_key);
    if (m_split) m_split->OnDataNotify(kHqsTick);
  } else if (type == kHqsQuoteOrTick || type == kHqsTick || type == kHqsListQuote) {
    bool updated = false;
    for (int series : m_rows.GetSeriesTypes()) {
      const int freq = m_rows.ReadFreq(series);
      m_key->UpdateTick(freq, 0, 0);
      updated = updated || m_key->IsTickUpdated(freq);
      // A series still read from the per-trade totals may have ticks of its own by now.
      if (freq != GetSeriesFreq(series)) {
        m_key->UpdateTick(GetSeriesFreq(series), 0, 0);
        updated = updated || m_key->IsTickUpdated(GetSeriesFreq(series));
      }
    }
    // Without new ticks in a series the rows would come out the same, so neither they nor the
    // windows are touched.
    if (!updated) return concerned;
    m_rows.SetFreq(data->GetFreq());
    m_rows.SetUpDownLimit(data->GetUpDownLimit());
    if (!m_rows.TakeOwnSeries(m_key)) {
      // A list quote rebuilds the rows whole, while the other two types place just the newest row.
      if (type == kHqsListQuote)
        m_rows.RebuildRows(m_key);
      else
        m_rows.AppendLatestRow(m_key);
    }
    if (m_split) m_split->OnDataNotify(type);
  }
  return concerned;
}

void CBidAskPaneWnd::OnPaneSymbol(const std::string& symbol) {
  CBidAskModeData* data = GetBidAskModeData();
  // Naming the market already shown changes nothing, so it neither binds again nor marks the page
  // as modified.
  if (data == nullptr || symbol.empty() || symbol == data->GetSymbolID()) return;
  // Only the markets of the statistics group.
  if (!data->HasSymbol(symbol)) return;
  // The order matters: the parts prepare while the mode data still names the old market, and
  // OnSymbolChanged follows only when the key and the rows belong to the new one.
  if (m_split) m_split->PrepareSymbolChange();
  data->SetSymbolID(symbol);
  BindSymbol();
  RebuildRows();
  if (m_split) m_split->OnSymbolChanged();
  Invalidate();
  SetModified(1, TRUE, FALSE);
}

void CBidAskPaneWnd::ReloadData() {
  if (m_key != nullptr) {
    m_key->UpdateQuote();
    UpdateSeriesTicks();
  }
  m_rows.Clear();
  if (m_split) m_split->Reload();
}

// ---- layout -------------------------------------------------------------------------------------------------------

int CBidAskPaneWnd::GetTitleHeight() {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr || !data->GetShowTitle()) return 0;
  CFontRef font = data->GetLargerFontRef(kTextFont);
  const int h = font ? font->GetHeight() : 0;
  // One and a half font heights in whole pixels: a font of 16 gives 24, one of 15 gives 15 + 7 =
  // 22. A hidden title or a missing font gives 0. Both the title drawing and the split's placing
  // use this, so the two cannot drift apart.
  return h + h / 2;
}

void CBidAskPaneWnd::PlaceSplit() {
  if (!m_split || m_split->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int title = GetTitleHeight();
  // The bottom is kept at or below the title's edge. In a client 10 pixels high with a title of 24
  // the split runs from 24 to 24, which is empty, where the plain client bottom would give a
  // negative height.
  m_split->MoveWindow(CRect(0, title, client.right, std::max(client.bottom, static_cast<LONG>(title))));
}

void CBidAskPaneWnd::CreateSplit() {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr || !m_split || m_split->GetSafeHwnd() == nullptr) return;
  // At least one part must show. With both switched off the table is switched on in the mode data
  // itself, so later reads of the setting agree with the window.
  if (!data->GetShowChart() && !data->GetShowTable()) data->SetShowTable(1);
  PlaceSplit();
  CRect client;
  GetClientRect(&client);
  // Without room below the title nothing is made and m_splitMade stays false, so a later OnSize or
  // InitialUpdate tries again.
  if (client.Width() <= 0 || client.Height() <= GetTitleHeight()) return;
  // The defaults are set first, so the sizes have a value even where the call leaves them alone.
  int top = kDefaultSplitSize, down = kDefaultSplitSize;
  data->GetSplitSizes(top, down);
  m_splitMade = m_split->CreateParts(data->GetShowChart(), data->GetShowTable(), top, down) != FALSE;
}

int CBidAskPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  auto split = std::make_unique<CBidAskSplitWnd>();
  // The window is made through a local owner and handed to m_split only on success, so a failure
  // frees the object and leaves the member null. Returning -1 makes Windows give up creating the
  // pane.
  if (!split->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, kBidAskSplitId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskPaneWnd: the split window could not be made");
    return -1;
  }
  m_split = std::move(split);
  m_keyMap = std::make_unique<CKeyBoardMap>();
  m_keyMap->LoadKeyMap(kBidAskKeyMapKind, KeyboardSetting());
  return 0;
}

void CBidAskPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimised or empty pane has no area to lay out, and the next real size comes through here
  // again.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  PlaceSplit();
  // The parts are laid out over the first real size.
  if (!m_splitMade && GetBidAskModeData() != nullptr) {
    CreateSplit();
    if (m_split) m_split->RefreshPanes();
  }
  if (!IsReady()) return;
  // This covers a pane that became ready unbound as well as one whose earlier binding failed; a
  // bound pane skips it and is not read again at each resize.
  if (!m_keyBound) {
    BindSymbol();
    RebuildRows();
  }
}

void CBidAskPaneWnd::OnDestroy() {
  // The pool and the key go first and the split window next, all before the base class handles the
  // message.
  m_pool.ClearPoolStockKey();
  m_key = nullptr;
  if (m_split) m_split->DestroyWindow();
  CPaneWnd::OnDestroy();
}

void CBidAskPaneWnd::InitialUpdate() {
  CBidAskModeData* data = GetBidAskModeData();
  if (data != nullptr) {
    if (!m_splitMade) CreateSplit();
    m_appliedDataType = data->GetDataType();
    // The rows must know the data type before BindSymbol, which walks their series types to update
    // the ticks.
    m_rows.SetDataType(m_appliedDataType);
    if (!m_keyBound) BindSymbol();
    RebuildRows();
    if (m_split) m_split->RefreshPanes();
    // This is the state that later settings changes are compared with.
    KeepAppliedSettings();
  }
  CPaneWnd::InitialUpdate();
}

void CBidAskPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!active) {
    // A hidden pane holds no subscription.
    m_pool.ClearPoolStockKey();
    m_key = nullptr;
    m_keyBound = FALSE;
    return;
  }
  // Binding reads the quote and the ticks afresh, so the rows catch up with what arrived while the
  // pane was hidden.
  BindSymbol();
  RebuildRows();
  if (m_split) m_split->RefreshPanes();
}

void CBidAskPaneWnd::OnSuspend(BOOL suspend) {
  // Only the end of a suspension with a redraw still owed does anything. The mark is cleared
  // before the refresh, so that a repaint deferred again during it keeps its own mark.
  if (suspend || !IsRedrawPending()) return;
  SetRedrawPending(FALSE);
  if (m_split) m_split->RefreshPanes();
  Invalidate();
}

// ---- title --------------------------------------------------------------------------------------------------------

std::string CBidAskPaneWnd::GetTitleText() const {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return {};
  const std::string id = data->GetSymbolID();
  const UINT base = id == "TSE.TW" ? IDS_BIDASK_TITLE_TSE : id == "OTC.TW" ? IDS_BIDASK_TITLE_OTC : IDS_BIDASK_TITLE_OTHER;
  // Chart types count from 1, hence a base one below the first caption. Types 2 and 3 take other
  // captions when the mode data has a data type.
  UINT typeText = IDS_BIDASK_TYPE_BEFORE_FIRST + static_cast<UINT>(data->GetType());
  if (data->HasDataType() && data->GetType() == 2) typeText = kStrClassVolumeChange;
  if (data->HasDataType() && data->GetType() == 3) typeText = kStrClassCountChange;
  // The market's base id plus the frequency's offset picks the format, into which the type's
  // caption is put: every tick loads base + 2.
  return FormatResource(LoadString(base + FrequencyOffset(data->GetFreq())), {LoadString(typeText)});
}

void CBidAskPaneWnd::DrawTitle(CDC* dc) {
  CBidAskModeData* data = GetBidAskModeData();
  CColorSet* colors = GetBidAskColorSet();
  if (data == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The whole client is filled, not just the title band, so the pane has its background even when
  // the title is hidden and the function returns below.
  dc->FillSolidRect(client, colors->GetColor(kColorBackground));
  const int height = GetTitleHeight();
  if (height == 0) return;
  CFontRef font = data->GetLargerFontRef(kTextFont);
  if (!font) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  // It starts as authorised, so a missing key or manager leaves the title in the normal text
  // colour.
  int authorised = 1;
  if (m_key != nullptr && g_pStockMgr != nullptr) g_pStockMgr->IsAuthorizedSymbol(m_key->GetSymbolID(), &authorised);
  dc->SetTextColor(colors->GetColor(m_key == nullptr || authorised != 0 ? kColorText : CLR_SYMBOL_NOT_ENTITLED));
  dc->SetBkMode(TRANSPARENT);
  CRect r(2, 0, client.right, height);
  dc->DrawText(GetTitleText(), &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // The old font goes back before the font reference is released at the end of the function; a
  // font still selected into a device context must not be deleted.
  dc->SelectObject(old);
}

void CBidAskPaneWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  DrawTitle(dc);
}

void CBidAskPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  DrawTitle(dc);
  if (CBidAskChart* chart = GetChart()) {
    CRect place;
    chart->GetWindowRect(&place);
    CRect pane;
    GetWindowRect(&pane);
    // Both rectangles are in screen coordinates, so their difference is the chart's place inside
    // the pane, enlarged for the printer. A chart 24 pixels below the pane's top at scale 4 starts
    // 96 units down.
    const CPoint offset(scale * (place.left - pane.left), scale * (place.top - pane.top));
    const CPoint before = dc->OffsetViewportOrg(offset.x, offset.y);
    chart->DrawTo(dc, scale);
    // OffsetViewportOrg returned the origin it replaced. Putting it back lets the table's own
    // offset start from the pane's corner and not from the chart's.
    dc->SetViewportOrg(before.x, before.y);
  }
  if (CBidAskQuoteTable* table = GetTable()) {
    CRect place;
    table->GetWindowRect(&place);
    CRect pane;
    GetWindowRect(&pane);
    const CPoint before = dc->OffsetViewportOrg(scale * (place.left - pane.left), scale * (place.top - pane.top));
    table->DrawTo(dc, scale);
    dc->SetViewportOrg(before.x, before.y);
  }
}

std::string CBidAskPaneWnd::GetTitle(BOOL full) {
  std::string title = CPaneWnd::GetTitle(full);
  CBidAskModeData* data = GetBidAskModeData();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (data == nullptr || lists == nullptr) return title;
  // The market's place in its statistics group names it before the mode's name.
  int position = -1;
  for (int g = 0; g < lists->GetGroupCount(kStatisticsGroupType); ++g) {
    std::string name;
    if (!lists->GetGroupInfo(kStatisticsGroupType, g, name)) continue;
    const std::vector<std::string> subs = lists->GetSubGroups(kStatisticsGroupType, name);
    for (size_t s = 0; s < subs.size(); ++s) {
      int handle = 0;
      // A subgroup is addressed by its group and its own name joined with a comma; one without a
      // handle is skipped.
      if (!lists->GetGroupHandle(kStatisticsGroupType, name + "," + subs[s], handle, 0)) continue;
      std::string joined;
      for (int i = 0; i < lists->GetGroupSymbolCount(handle); ++i) {
        SymbolRecord record;
        if (lists->GetGroupSymbolInfo(handle, i, record)) joined += (joined.empty() ? "" : ",") + record.GetID();
      }
      // The ids of the subgroup are compared as one text, so a subgroup holding just TSE.TW
      // matches that market, while one with two symbols reads as \"A,B\" and does not. The last
      // match wins.
      if (!joined.empty() && joined == data->GetSymbolID()) position = static_cast<int>(s);
    }
  }
  const UINT names[] = {IDS_BIDASK_GROUP_FIRST, IDS_BIDASK_GROUP_SECOND, IDS_BIDASK_GROUP_THIRD};
  // Only the first three places have a name. At any other place, or with no match, the title stays
  // as the base class gave it.
  if (position >= 0 && position < 3) title = LoadString(names[position]) + " " + title;
  return title;
}

// ---- commands -----------------------------------------------------------------------------------------------------

void CBidAskPaneWnd::SetFrequency(int freq) {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  CBidAskChart* chart = GetChart();
  // A drawing tool lets go of the mouse before the rows under it change, and the tools are
  // activated again only after UpdateWindow has painted the new rows.
  if (chart != nullptr) chart->ReleaseToolCapture();
  const bool changed = data->GetFreq() != freq;
  data->SetFreq(freq);
  // The every-update command rebuilds even when it is the frequency in force.
  RebuildRows();
  if (m_split) m_split->RefreshFrequency();
  Invalidate();
  UpdateWindow();
  if (chart != nullptr) chart->ActivateTools();
  // The rebuild runs in any case, but only a different frequency marks the page as modified.
  if (changed) SetModified(2, TRUE, FALSE);
}

void CBidAskPaneWnd::SetChartType(int type) {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  const bool changed = data->GetType() != type;
  data->SetType(type);
  if (m_split) m_split->RefreshTypes();
  // The tabs are rebuilt only where the chart has a tab control.
  if (CBidAskChart* chart = GetChart(); chart != nullptr && chart->GetTabCtrl() != nullptr) chart->RebuildTabs();
  Invalidate();
  UpdateWindow();
  if (changed) SetModified(2, TRUE, FALSE);
}

void CBidAskPaneWnd::EditSettings() {
  CBidAskModeData* data = GetBidAskModeData();
  const SheetFactory& factory = GetModeSettingsSheet(PM_BIDASK);
  // Until the bid/ask settings sheet is handed down, the command does nothing.
  if (data == nullptr || !factory) return;
  // The copy is taken before the sheet opens, so that OnModeDataChanged compares the edited
  // settings with those in force now.
  KeepAppliedSettings();
  m_popupOpen = 1;
  const BOOL applied = EditModeSettings(factory);
  // The chart starts over from the applied settings, out of any tool edit.
  if (applied && m_split) m_split->RefreshTypes();
  // The parts are refreshed after a cancelled sheet too, while m_popupOpen is still set.
  if (m_split) m_split->RefreshPanes();
  m_popupOpen = 0;
}

void CBidAskPaneWnd::KeepAppliedSettings() {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  if (!m_applied) m_applied = std::make_unique<CBidAskModeData>();
  m_applied->Copy(*data);
}

void CBidAskPaneWnd::OnModeDataChanged(CModeData* /*copy*/) {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  // Validation comes first, so the comparison and all refreshes work on the corrected values.
  data->Validate();
  // Without a kept copy the present settings become the baseline, and the comparison then finds no
  // difference between the two.
  if (!m_applied) KeepAppliedSettings();
  // A separate copy is needed because ApplyChangedSettings ends by overwriting m_applied; a
  // reference to it would change under the comparison.
  const CBidAskModeData before(*m_applied);
  ApplyChangedSettings(before);
}

// Compares the old settings with the present ones and redoes only what differs. The steps run in
// order: the market and the series come first, so that the parts refreshed later read current
// rows. At the end the present settings become the new baseline.
void CBidAskPaneWnd::ApplyChangedSettings(const CBidAskModeData& before) {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  CBidAskChart* chart = GetChart();
  // 1. Another market: bound and sampled again, the parts reloaded.
  if (before.GetSymbolID() != data->GetSymbolID()) {
    if (m_split) m_split->PrepareSymbolChange();
    BindSymbol();
    RebuildRows();
    if (m_split) m_split->Reload();
    Invalidate();
    SetModified(2, TRUE, FALSE);
    UpdateFrameTabs();
  }
  // 2. Other series, limit orders or sampling: the series list and the rows again.
  if (data->GetDataType() != m_appliedDataType || before.GetUpDownLimit() != data->GetUpDownLimit() ||
      before.GetFreq() != data->GetFreq()) {
    m_appliedDataType = data->GetDataType();
    // The rows take the new type before BindSymbol, which then updates the ticks of the new series
    // and not of the old ones.
    m_rows.SetDataType(m_appliedDataType);
    if (CBidAskQuoteTable* table = GetTable()) table->RebuildKinds();
    BindSymbol();
    RebuildRows();
  }
  // 3. The chart keeps the series it counts updates of.
  if (chart != nullptr) chart->SetDataType(data->GetDataType());
  // 4. Other chart types offered, or their captions named otherwise.
  if (chart != nullptr &&
      (before.GetShownChartIDs() != data->GetShownChartIDs() || before.HasDataType() != data->HasDataType()))
    chart->RebuildTabs();
  // 5. The title line.
  if (before.GetShowTitle() != data->GetShowTitle()) {
    PlaceSplit();
    if (m_split) m_split->RefreshPanes();
  }
  // 6. The parts: a chart that goes leaves the drawing tools and the inspector first.
  if (before.GetShowChart() != data->GetShowChart() || before.GetShowTable() != data->GetShowTable()) {
    if (chart != nullptr && !data->GetShowChart()) {
      chart->AttachCurTool(FALSE);
      if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->HideInspector(TRUE);
      chart->SendMessage(WM_CANCELMODE, 0, 0);
    }
    if (m_split) m_split->ShowParts(data->GetShowChart(), data->GetShowTable());
    // Showing or hiding parts may change which chart there is, so the pointer is fetched again;
    // the steps below use this one.
    chart = GetChart();
    if (chart != nullptr && data->GetShowChart()) chart->AttachCurTool(TRUE);
  }
  // 7. The sampling: every part refreshed.
  if (before.GetFreq() != data->GetFreq() && m_split) m_split->RefreshFrequency();
  // 8. The chart type.
  if (before.GetType() != data->GetType() && data->GetShowChart() && m_split) m_split->RefreshTypes();
  // 9. The tab strip.
  if (before.GetShowTab() != data->GetShowTab() && data->GetShowChart() && chart != nullptr)
    chart->ShowTabStrip(data->GetShowTab() && !IsBareFullScreen());
  // 10. How the table writes its quantities.
  if (before.GetDataMode() != data->GetDataMode())
    if (CBidAskQuoteTable* table = GetTable()) table->Invalidate();
  // 11. The font size: the title's height and every part's fonts.
  if (before.GetFontSize() != data->GetFontSize()) {
    PlaceSplit();
    if (m_split) m_split->ApplyFonts();
  }
  // 12. The lines' width.
  if (before.GetLineWidth() != data->GetLineWidth() && chart != nullptr) chart->Invalidate();
  // 13. The rotation through the chart types.
  if ((before.GetRotate() != data->GetRotate() || before.GetCycleTime() != data->GetCycleTime()) && chart != nullptr)
    chart->ApplyRotation();
  // 14. The table's columns.
  bool columns = false;
  for (int c = 0; c < static_cast<int>(kColumnSwitches) - 1; ++c)
    columns = columns || before.IsColShown(c) != data->IsColShown(c);
  if (columns)
    if (CBidAskQuoteTable* table = GetTable()) table->Invalidate();
  // 15. The font faces.
  if ((before.GetTextFontFace() != data->GetTextFontFace() || before.GetDigitFontFace() != data->GetDigitFontFace()) &&
      m_split)
    m_split->ApplyFonts();
  Invalidate();
  // Moving the baseline on keeps the next change from repeating these steps.
  KeepAppliedSettings();
}

BOOL CBidAskPaneWnd::OnUpdateBidAskCommand(CCmdUI& cmdUI) {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return FALSE;
  const UINT id = cmdUI.m_nID;
  // The range test needs the one-minute id to be the lowest of the three and the every-tick id the
  // highest.
  if (id >= ID_BIDASK_FREQ_ONE_MINUTE && id <= ID_BIDASK_FREQ_EVERY_TICK) {
    cmdUI.Enable(TRUE);
    cmdUI.SetCheck(FrequencyCommand(data->GetFreq()) == id);
    return TRUE;
  }
  if (id >= ID_BIDASK_TYPE_FIRST && id <= ID_BIDASK_TYPE_LAST) {
    cmdUI.Enable(data->GetShowChart() != 0);
    // Type t belongs to command ID_BIDASK_TYPE_FIRST + t - 1, so type 3 checks the third item.
    // OnCommand turns the id back the same way.
    cmdUI.SetCheck(static_cast<int>(id) == data->GetType() + static_cast<int>(ID_BIDASK_TYPE_FIRST) - 1);
    return TRUE;
  }
  if (id == ID_PANE_SHOW_TITLE) {
    cmdUI.SetCheck(data->GetShowTitle());
    return TRUE;
  }
  return OnUpdatePaneCommand(cmdUI);
}

BOOL CBidAskPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return CPaneWnd::OnCommand(wParam, lParam);
  switch (id) {
    case ID_BIDASK_FREQ_ONE_MINUTE: SetFrequency(kFreqOneMinute); return TRUE;
    case ID_BIDASK_FREQ_FIVE_MINUTES: SetFrequency(kFreqFiveMinutes); return TRUE;
    case ID_BIDASK_FREQ_EVERY_TICK: SetFrequency(kFreqEveryTick); return TRUE;
    case ID_PANE_SETTINGS: EditSettings(); return TRUE;
    case ID_PANE_SHOW_TITLE:
      data->SetShowTitle(data->GetShowTitle() ? 0 : 1);
      PlaceSplit();
      if (m_split) m_split->RefreshPanes();
      Invalidate();
      SetModified(2, TRUE, FALSE);
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT: {
      if (!IsReady()) return TRUE;
      // The pane is laid out again only when the size really changed; otherwise the command is
      // taken without a repaint or a modified mark.
      const BOOL changed = ApplyFontCommand(*data, id);
      if (changed) {
        PlaceSplit();
        if (m_split) m_split->ApplyFonts();
        Invalidate();
        UpdateWindow();
        SetModified(2, TRUE, FALSE);
      }
      return TRUE;
    }
    default:
      break;
  }
  if (id >= ID_BIDASK_TYPE_FIRST && id <= ID_BIDASK_TYPE_LAST) {
    // The offset from the first id is counted from 0 and the type from 1: ID_BIDASK_TYPE_FIRST + 2
    // sets type 3.
    SetChartType(static_cast<int>(id - ID_BIDASK_TYPE_FIRST) + 1);
    return TRUE;
  }
  return CPaneWnd::OnCommand(wParam, lParam);
}

std::unique_ptr<CMenu> CBidAskPaneWnd::BuildBidAskMenu() {
  CBidAskModeData* data = GetBidAskModeData();
  auto menu = std::make_unique<CMenu>();
  // Callers get null, and show no menu, without mode data or when the popup cannot be made.
  if (data == nullptr || !menu->CreatePopupMenu()) return nullptr;
  menu->AppendMenu(MF_STRING, ID_BIDASK_FREQ_ONE_MINUTE, LoadString(IDS_BIDASK_MENU_ONE_MINUTE));
  menu->AppendMenu(MF_STRING, ID_BIDASK_FREQ_FIVE_MINUTES, LoadString(IDS_BIDASK_MENU_FIVE_MINUTES));
  menu->AppendMenu(MF_STRING, ID_BIDASK_FREQ_EVERY_TICK, LoadString(IDS_BIDASK_MENU_EVERY_TICK));
  menu->AppendMenu(MF_SEPARATOR);
  // Only the chart types of the chart ids in use.
  const std::vector<UINT>& ids = data->GetShownChartIDs();
  // Walking the ids upwards lists the types in id order, whatever order the mode data keeps them
  // in. Chart id 0 carries the first command, which is type 1.
  for (UINT chartId = 0; chartId < static_cast<UINT>(kChartIdCount); ++chartId)
    if (std::find(ids.begin(), ids.end(), chartId) != ids.end())
      menu->AppendMenu(MF_STRING, ID_BIDASK_TYPE_FIRST + chartId, LoadString(kStrChartTypeFirst + chartId));
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, ID_PANE_SETTINGS, LoadString(IDS_BIDASK_MENU_SETTINGS));
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  return menu;
}

void CBidAskPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetBidAskModeData() == nullptr) return;
  // The activator is a local of the whole function, so it lasts until the chosen command has been
  // carried out.
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildBidAskMenu();
  if (!menu) return;
  m_popupOpen = 1;
  // The checks and greyed items are set here, before the menu is shown.
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateBidAskCommand(cmdUI); });
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  m_popupOpen = 0;
  // TPM_RETURNCMD makes the menu return the chosen id, 0 when it is dismissed. The id is sent as a
  // command once m_popupOpen is cleared, so it takes the same path as any other command.
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

// ---- keys ---------------------------------------------------------------------------------------------------------

BOOL CBidAskPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  return msg != nullptr && msg->message == WM_CHAR && msg->wParam == ' ';
}

void CBidAskPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  CBidAskModeData* data = GetBidAskModeData();
  if (data == nullptr) return;
  CBidAskChart* chart = GetChart();
  // The chart's drawing tools see the key first, and one they take goes no further.
  if (chart != nullptr && chart->OnToolKeyMessage(WM_KEYDOWN, ch, repeat, flags)) return;
  switch (ch) {
    case VK_BACK:
      if (data->GetShowChart() && chart != nullptr) {
        chart->PreviousType();
        Invalidate();
        SetModified(2, TRUE, FALSE);
      }
      return;
    case VK_SPACE:
      // With only the table shown, Space steps the frequency; with a chart shown it steps the
      // chart type, even if the table is there too.
      if (data->GetShowTable() && !data->GetShowChart()) {
        data->SetFreq(NextFrequency(data->GetFreq()));
        RebuildRows();
        if (m_split) m_split->RefreshFrequency();
        Invalidate();
        SetModified(1, TRUE, FALSE);
      } else if (data->GetShowChart() && chart != nullptr) {
        chart->NextType();
        Invalidate();
        SetModified(1, TRUE, FALSE);
      }
      return;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
      // The scrolling keys go to the table even though the pane received them; without a table
      // they do nothing.
      if (CBidAskQuoteTable* table = GetTable()) table->SendMessage(WM_KEYDOWN, ch, 0);
      return;
    default:
      CPaneWnd::OnKeyDown(ch, repeat, flags);
  }
}

BOOL CBidAskPaneWnd::OnKeyText(const std::string& text) {
  int value = 0;
  // FALSE tells the caller that the text is not in the key map. Text that is found counts as
  // handled, even when its value is neither 0 nor 1.
  if (!m_keyMap || !m_keyMap->Lookup(text, value)) return FALSE;
  CWnd* owner = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  // The commands are posted, not sent, so the frame runs them after this key has been dealt with.
  if (owner != nullptr && value == 0) owner->PostMessage(WM_COMMAND, ID_DRAW_TOOL_INSPECTOR, 0);
  if (owner != nullptr && value == 1) owner->PostMessage(WM_COMMAND, ID_DRAW_TOOL_SELECT, 0);
  return TRUE;
}

BOOL CBidAskPaneWnd::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
  CBidAskQuoteTable* table = GetTable();
  // The division drops part of a notch: a delta of 60 gives 0 and scrolls nothing. Only the sign
  // counts afterwards, so 240 sends one page message, as 120 does.
  const int steps = delta / kWheelStep;
  if (table != nullptr && steps != 0) table->SendMessage(WM_VSCROLL, steps > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
  return TRUE;
}

LRESULT CBidAskPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KVS_NOTIFY:
      return 0;
    case WM_PANE_SYMBOL:
      // The message carries the symbol as a pointer to its text, copied into a string for the
      // call; a null pointer is ignored.
      if (wParam != 0) OnPaneSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_CHILD_CMD:
      // Only lParam 1 makes the chart drop its capture and activate the tools again, but the
      // message counts as handled with any value.
      if (lParam == 1)
        if (CBidAskChart* chart = GetChart()) {
          chart->ReleaseToolCapture();
          chart->ActivateTools();
        }
      return 1;
    case WM_PANE_COLORS_CHANGED:
      if (IsReady() && m_split) {
        m_split->ApplyColors();
        Invalidate();
      }
      return 0;
    case WM_PANE_RELOAD:
      // Before the pane is ready there is nothing to read again, so the request is dropped.
      if (IsReady()) ReloadData();
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
