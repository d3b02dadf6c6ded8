/*
 * Draws a bubble chart of a sector's members or of the sectors themselves: share of the market's
 * volume, or the change of that share, across, price change up, and volume as the bubble's size.
 * Each drawing starts from the quotes: DrawAll computes points and ranges, places the axes, then
 * draws scale, bubbles, labels and the picked symbol's path through the day. The same pass refills
 * the regions, tips and rectangles that the mouse handlers read, so these match the last drawing.
 * Keys for rows and the second index live in m_pool; the first index's key belongs to the pane.
 * Init must run once after creation, before sizing and the member timer take effect.
 */
#include "market/sector/SectorDynamic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/DataConstants.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TAStockKey.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorMembers.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"

using namespace sector;

namespace {

// The plot lies this far inside the view, and as much again above the tab strip.
constexpr int kPlotInset = 10;
constexpr int kPlotBottomExtra = 20;
constexpr int kPrintBottom = 20;
// The ranges start at these and widen to the values; the x range then gets half its width again.
constexpr double kRangeWiden = 1.5;
constexpr int kBubbleColorCount = 30;
constexpr COLORREF kBubbleColors[kBubbleColorCount] = {
    0x1B75BC, 0x98712F, 0xFD9A23, 0xFF01FF, 0xB20443, 0x588528, 0x50CBFD, 0x37CEC7, 0x0000FF, 0xF287B6,
    0x008379, 0xEE105A, 0xCDE5A5, 0x8787FB, 0xC69C6D, 0x6DCFF6, 0xFAA61A, 0x8FC63D, 0xFFF200, 0xEE105A,
    0xA77C50, 0x87FAFA, 0xFDC7CA, 0xFE6AFE, 0x4E4EFF, 0xABA000, 0xA527A3, 0x00AEEF, 0xCEB1B1, 0x008379};
constexpr COLORREF kOutline = 0x000000;
constexpr COLORREF kTrailColor = 0x0000FF;
constexpr int kMinRadius = 2;
constexpr double kPi = 3.14159;
constexpr int kTickLength = 5;
constexpr int kYLabelGap = 10;
// The trail's marker: a hollow square left of its first point.
constexpr int kMarkerOuter = 8;
constexpr int kMarkerHalf = 4;
constexpr int kMarkerInnerLeft = 6;
constexpr int kMarkerInnerRight = 2;
constexpr int kMarkerInnerHalf = 2;
// The share's units: index types (whose volume is the market's) against the index, Hong Kong securities by the
// index's lot, the rest in ten thousands of the index's unit.
constexpr int kIndexTypeFirst = 3;
constexpr int kIndexTypeLast = 4;
constexpr int kHKSecurityType = 16;
constexpr double kStockShareUnit = 10000.0;
constexpr double kPercent = 100.0;
// A trail point's change stays within this many percent.
constexpr double kTrailChangeLimit = 100.0;
// One-minute records of the day.
constexpr int kMinuteFrequency = 2;
constexpr int kStatusTextMax = 511;
// The exchanges that choose the sectors' list group and the second index.
constexpr int kExchTaiwanFirst = 1;
constexpr int kExchTaiwanLast = 2;
constexpr int kExchTaiwanOther = 3;
constexpr int kExchHongKong = 7;
constexpr int kExchShanghai = 8;
constexpr int kExchShenzhen = 9;
constexpr int kGroupList = 2;
constexpr const char* kTaiwanSectors = "G00010,G10010050";
constexpr const char* kHongKongSectors = "G02040,G12M20050";
constexpr const char* kMainlandSectors = "G02040,G12M10050";
// Notices: a data-base item changed (the symbol as payload); the symbol text's length at a notice's start.
constexpr int kNotifyDataItem = 8;
constexpr size_t kNotifySymbolBytes = 20;
constexpr const char* kTooSmall = "chart is too small\n";
// What the label widths are reckoned from.
constexpr const char* kOriginSample = "-00.00%-";
constexpr const char* kScaleSample = "--00.00%";

// An exact comparison is enough, because the marker is assigned as it stands and not reckoned.
bool NoValue(double v) { return v == SectorPoint::kNoValue; }

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3, which keeps both sides of an axis
// alike.
int RoundToInt(double v) { return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

// A key's text field as a number; nullopt-like kNoValue when the key gives none.
double FieldAsDouble(const CStockKey* key, int field) {
  std::string text;
  if (key == nullptr || key->GetFieldString(field, text, 0) == 0 || text.empty() || text == "--")
    return SectorPoint::kNoValue;
  return std::atof(text.c_str());
}

}  // namespace

CSectorDynamicTab::~CSectorDynamicTab() = default;

CSectorDynamic::CSectorDynamic(CSectorPaneWnd* pane) : m_pane(pane), m_tab(std::make_unique<CSectorDynamicTab>()) {}

// The list is held by reference count, so the one reference taken in LoadSectorList is given back
// here or in ReloadSectorList.
CSectorDynamic::~CSectorDynamic() {
  m_pool.ClearPoolStockKey();
  if (m_list != nullptr) m_list->Release();
  m_list = nullptr;
}

BOOL CSectorDynamic::Create(CWnd* parent, UINT id) {
  return CWnd::Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id);
}

CSectorModeData* CSectorDynamic::ModeData() const { return m_pane != nullptr ? m_pane->GetSectorModeData() : nullptr; }

// Asked of the pane at each use and not kept, so a change of the pane's index needs no update
// here. It is null without a pane, and callers check for that.
CStockKey* CSectorDynamic::FirstIndexKey() const { return m_pane != nullptr ? m_pane->GetIndexKey(0) : nullptr; }

// The pointer stays the pool's own. ClearMembers can remove the key behind it, so it is looked up
// by identifier each time and not stored with a row.
CStockKey* CSectorDynamic::PoolKey(const std::string& id) { return id.empty() ? nullptr : m_pool.FindPoolStockKey(id); }

std::string CSectorDynamic::Caption(UINT id) const { return LoadString(id); }

// ---- creation and set-up ------------------------------------------------------------------------------------------

int CSectorDynamic::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (m_tab->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, kTabId) == FALSE) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorDynamic: the tab strip could not be made");
    return -1;
  }
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  SetTimer(kRotateTimer, kRotateTimerMs);
  SetTimer(kMemberTimer, kMemberTimerMs);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (m_toolTip->Create(this)) {
    // Windows tooltips break lines at \r\n only once a maximum width is set. The huge value allows
    // the tip's line breaks without wrapping long lines.
    m_toolTip->SetMaxTipWidth(0x7FFFFFFF);
    // Without this style an ampersand in a symbol's name would be taken as a prefix mark and not
    // shown.
    m_toolTip->ModifyStyle(0, TTS_NOPREFIX);
    // The tool over a bubble is its rectangle; its text the bubble's tip.
    m_toolTip->SetHitTest([this](CPoint point, CRect* rect) {
      const std::string id = HitTestBubble(point);
      if (id.empty()) return -1;
      if (rect != nullptr) GetBubbleRect(id, rect);
      return 0;
    });
    m_toolTip->SetNeedTextHandler([this](UINT, CPoint point) { return GetBubbleTip(HitTestBubble(point)); });
    // The tip starts switched off; OnMouseMove turns it on when the pointer enters a bubble and
    // off when it leaves.
    m_toolTip->Activate(FALSE);
  }
  return 0;
}

void CSectorDynamic::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  KillTimer(kRotateTimer);
  KillTimer(kMemberTimer);
  m_regions.clear();
  if (m_toolTip) m_toolTip->Destroy();
  m_tab->DestroyWindow();
  CWnd::OnDestroy();
}

// The steps build on each other: the pool must be ready before keys are added, and the list
// identifier must be set before the list is loaded. Members are not loaded here; the member timer
// fetches them once m_initialised is set.
void CSectorDynamic::Init() {
  if (m_initialised) return;
  m_pool.Init(std::string());
  SetupListID();
  LoadSectorList();
  SetupIndexKeys();
  CSectorModeData* data = ModeData();
  if (CColorSet* colors = GetWndColorSet(this)) {
    m_tab->SetColorSet(colors);
    m_tab->SetBKColor(colors->GetColor(kSectorColorBack));
  }
  if (data != nullptr)
    if (CFontRef font = data->GetFontRef(kSectorTextFont)) m_tab->SetTabFont(&font->GetFont(), FALSE);
  // A stored mode outside the range is pulled to the nearest valid one, so -1 opens the first tab.
  m_mode = data != nullptr ? std::clamp(data->GetDynamic(), 0, kModeCount - 1) : kModeMembers;
  m_tab->RemoveAllTabs();
  const UINT texts[kModeCount] = {IDS_SECTOR_DYN_TAB_MEMBERS, IDS_SECTOR_DYN_TAB_MEMBER_CHANGE,
                                  IDS_SECTOR_DYN_TAB_SECTORS, IDS_SECTOR_DYN_TAB_SECTOR_CHANGE};
  for (int t = 0; t < kModeCount; ++t) m_tab->InsertTab(t, LoadString(texts[t]));
  m_tab->SetCurSel(m_mode);
  m_tab->SetShowRotationBtn(FALSE);
  m_tab->SetTabRotate(FALSE);
  CRect client;
  GetClientRect(&client);
  // OnSize ignores sizes until m_initialised is set, so the first layout has to be done by hand.
  Layout(client.Width(), client.Height());
  m_initialised = TRUE;
}

// The insets must match those in ComputeOrigin, which works the plot out again from the area it is
// given at each drawing.
void CSectorDynamic::Layout(int width, int height) {
  m_tab->MoveWindow(0, height - kTabHeight, width, kTabHeight);
  m_plot = CRect(0, 0, width, height);
  m_plot.DeflateRect(kPlotInset, kPlotInset);
  m_plot.bottom -= kPlotBottomExtra;
  m_tab->ShowWindow(SW_SHOW);
  Invalidate(FALSE);
}

// The sectors' list follows the first index's exchange. For another exchange, or with no index,
// the text stays empty, LoadSectorList stops early and the sector modes have no rows.
void CSectorDynamic::SetupListID() {
  const CStockKey* index = FirstIndexKey();
  std::string text;
  if (index != nullptr) {
    const int exch = index->GetAttr().GetExchID();
    if (exch == kExchTaiwanFirst || exch == kExchTaiwanLast) text = kTaiwanSectors;
    else if (exch == kExchHongKong) text = kHongKongSectors;
    else if (exch == kExchShanghai || exch == kExchShenzhen) text = kMainlandSectors;
  }
  m_listId.SetData(kGroupList, text, TRUE);
}

// Takes over the created list without releasing an earlier one, so a second load must go through
// ReloadSectorList. Each listed symbol gets a pool key, which GetRowKey later finds by its
// identifier.
void CSectorDynamic::LoadSectorList() {
  if (g_pStockMgr == nullptr || m_listId.GetText().empty()) return;
  CStockList* list = nullptr;
  if (!g_pStockMgr->CreateStockList(&m_listId, &list, TRUE) || list == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, ("CSectorDynamic: the sectors of " + m_listId.GetText() + " are no list").c_str());
    return;
  }
  m_list = list;
  for (int i = 0; i < m_list->GetCount(); ++i) {
    std::string id;
    if (!m_list->GetSymbolID(i, id, FALSE) || id.empty()) continue;
    if (CStockKey* key = m_pool.AddPoolStockKey(id, 0, 1, 1, 0)) {
      key->UpdateQuote();
      key->UpdateTick(1, 0, 0);
    }
  }
}

// m_list is set to null before loading, because LoadSectorList may return early and must not leave
// a released pointer behind.
void CSectorDynamic::ReloadSectorList() {
  if (m_list != nullptr) m_list->Release();
  m_list = nullptr;
  LoadSectorList();
}

// Picks the index of the partner market, so that shares are taken of both markets' volume
// together. Market code "T" adds OTC.TW, "O" adds TSE.TW, and a Shanghai index adds 399001.SZ. In
// other cases m_secondIndex stays null and the first index alone makes the total.
void CSectorDynamic::SetupIndexKeys() {
  m_secondIndex = nullptr;
  CStockKey* first = FirstIndexKey();
  if (m_pane == nullptr || first == nullptr) return;
  const int exch = first->GetAttr().GetExchID();
  std::string second;
  if (exch >= kExchTaiwanFirst && exch <= kExchTaiwanOther) {
    if (m_pane->GetMarketCode() == "T") second = "OTC.TW";
    if (m_pane->GetMarketCode() == "O") second = "TSE.TW";
  } else if (exch == kExchShanghai) {
    second = "399001.SZ";
  }
  if (!second.empty()) m_secondIndex = m_pool.AddPoolStockKey(second, 0, 1, 1, 0);
  for (CStockKey* key : {m_secondIndex, first}) {
    if (key == nullptr) continue;
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
  }
}

// Compares without regard to case and returns the pane's own key, not one of this view's pool. The
// first match in the pane's order wins.
static CStockKey* FindActiveSector(CSectorPaneWnd* pane, const std::string& active) {
  if (pane == nullptr || active.empty()) return nullptr;
  for (int p = 0; p < pane->GetSectorCount(); ++p) {
    CStockKey* key = pane->GetSectorKey(p);
    if (key != nullptr && EqualsNoCase(key->GetAttr().GetID(), active)) return key;
  }
  return nullptr;
}

// Without an active sector it returns and leaves m_members alone. While that list is empty,
// OnTimer calls again, so a sector that arrives late is still picked up.
void CSectorDynamic::LoadMembers() {
  CSectorModeData* data = ModeData();
  CStockKey* sector = data != nullptr ? FindActiveSector(m_pane, data->GetActiveSymbolID(0)) : nullptr;
  if (sector == nullptr) return;
  m_members = ResolveMembers(ReadMemberText(sector, kDBSectorMembers, true));
  for (const std::string& id : m_members) {
    if (CStockKey* key = m_pool.AddPoolStockKey(id, 0, 1, 1, 0)) {
      key->UpdateQuote();
      key->UpdateTick(1, 0, 0);
    }
  }
}

void CSectorDynamic::ClearMembers() {
  // A member that is also a plotted sector or the second index keeps its key.
  for (const std::string& id : m_members) {
    int index = 0;
    // The pool is shared by members, sectors and the second index. Removing a key that one of the
    // others uses would leave that sector without a bubble, or m_secondIndex pointing at a removed
    // key.
    if ((m_list == nullptr || !m_list->FindSymbol(id, index)) &&
        (m_secondIndex == nullptr || m_secondIndex->GetSymbolID() != id))
      m_pool.RemovePoolStockKey(id);
  }
  m_members.clear();
}

// The picked symbol may not be among the new members, so the pick and its path are dropped with
// the old ones.
void CSectorDynamic::ReloadMembers() {
  ClearMembers();
  LoadMembers();
  m_picked.clear();
  m_trail.clear();
  Invalidate(FALSE);
}

// Once these are empty no bubble answers the mouse until the next drawing fills them again. The
// picked symbol is kept, so its path comes back with that drawing.
void CSectorDynamic::ClearPlotted() {
  m_regions.clear();
  m_points.clear();
  m_trail.clear();
  m_tips.clear();
  m_bubbleRects.clear();
}

// With FALSE it only forgets what was plotted and asks for no repaint. With TRUE the order
// matters: the new sector list must be in place before ClearMembers, which checks against it which
// keys to keep.
void CSectorDynamic::ResetView(BOOL reload) {
  ClearPlotted();
  if (!reload) return;
  SetupListID();
  ReloadSectorList();
  ClearMembers();
  LoadMembers();
  SetupIndexKeys();
  ComputePoints();
  Invalidate(FALSE);
}

// ---- what is plotted ----------------------------------------------------------------------------------------------

int CSectorDynamic::GetRowCount() const {
  if (m_mode == kModeMembers || m_mode == kModeMemberChange) return static_cast<int>(m_members.size());
  return m_list != nullptr ? m_list->GetCount() : 0;
}

// The range check also covers a null m_list, since GetRowCount is then 0 in the sector modes and
// no row passes.
CStockKey* CSectorDynamic::GetRowKey(int row) {
  if (row < 0 || row >= GetRowCount()) return nullptr;
  if (m_mode == kModeMembers || m_mode == kModeMemberChange) return PoolKey(m_members[static_cast<size_t>(row)]);
  std::string id;
  return m_list->GetSymbolID(row, id, FALSE) ? PoolKey(id) : nullptr;
}

// Makes one point per row, so m_points[i] belongs to row i until ComputePoints sorts them. Without
// a valid first index the points keep their defaults, get no identifier and are not drawn.
void CSectorDynamic::LoadChanges() {
  const int count = GetRowCount();
  m_points.assign(static_cast<size_t>(count), SectorPoint());
  const CStockKey* index = FirstIndexKey();
  if (index == nullptr || !index->IsQuoteValid()) return;
  for (int i = 0; i < count; ++i) {
    SectorPoint& point = m_points[static_cast<size_t>(i)];
    point.y = 0;
    const CStockKey* key = GetRowKey(i);
    if (key == nullptr || !key->IsQuoteValid()) continue;
    point.id = key->GetAttr().GetID();
    point.name = CSectorPaneWnd::KeyName(key);
    const int rate = key->GetField(kFieldChangeRatio);
    if (rate == kMissingInt) continue;
    // The quote's rate is in hundredths of a percent: 250 becomes 2.5.
    point.y = rate / kPercent;
    m_yMax = std::max(m_yMax, point.y);
    m_yMin = std::min(m_yMin, point.y);
  }
  // Leaves one percent of room above and below. ComputePoints starts the range at -1 to 1, so a
  // highest change of 2.5 gives a top of 3.5, and a flat market gives -2 to 2.
  m_yMax += 1;
  m_yMin -= 1;
}

// What a volume is divided by depends on the symbol's type, since the units differ. For a Hong
// Kong security with a lot of 50 and a total of 1000 it is 50000; a lot of 0 counts as 1, and a
// missing lot gives 0, which ShareOf turns into no value.
double CSectorDynamic::ShareDivisor(int symbolType, double total) const {
  if (symbolType >= kIndexTypeFirst && symbolType <= kIndexTypeLast) return total;
  if (symbolType == kHKSecurityType) {
    const CStockKey* index = FirstIndexKey();
    const int unit = index != nullptr ? index->GetField(kFieldTradeUnit) : kMissingInt;
    if (unit == kMissingInt) return 0;
    return (unit == 0 ? 1 : unit) * total;
  }
  return total * kStockShareUnit;
}

// The result is in percent. For an index-type symbol with a volume of 300000 in a total of 2000000
// it is 15.
double CSectorDynamic::ShareOf(const CStockKey* key, double volume, double total) const {
  const double divisor = ShareDivisor(key->GetAttr().GetSymbolType(), total);
  return divisor > 0 ? volume * kPercent / divisor : SectorPoint::kNoValue;
}

// Must run before the points are sorted, as it pairs m_points[i] with row i. It stops without a
// positive volume for the first index, or for the second one when that has a valid quote, because
// the total would be wrong.
void CSectorDynamic::ComputeShares() {
  const CStockKey* index = FirstIndexKey();
  if (index == nullptr || !index->IsQuoteValid()) return;
  const int first = index->GetField(kFieldTotalVolume);
  if (first == kMissingInt || first <= 0) return;
  m_marketTotal = first;
  if (m_secondIndex != nullptr && m_secondIndex->IsQuoteValid()) {
    const int second = m_secondIndex->GetField(kFieldTotalVolume);
    if (second == kMissingInt || second <= 0) return;
    m_marketTotal += second;
  }
  for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
    SectorPoint& point = m_points[static_cast<size_t>(i)];
    point.size = 0;
    point.x = 0;
    const CStockKey* key = GetRowKey(i);
    if (key == nullptr) continue;
    const int v = key->GetField(kFieldTotalVolume);
    // A symbol with no volume, or with at least the whole market's, keeps size 0, and DrawBubbles
    // then passes it over.
    if (v == kMissingInt || m_marketTotal <= v) continue;
    const double share = ShareOf(key, v, m_marketTotal);
    // A Hong Kong security without the index's lot ends the shares.
    if (NoValue(share)) return;
    point.size = v;
    point.x = share;
    m_xMax = std::max(m_xMax, point.x);
  }
}

// Puts the share's change since the day before on the x axis, in percentage points, so values may
// be negative and both ends of the range widen.
void CSectorDynamic::ComputeShareChanges() {
  const CStockKey* index = FirstIndexKey();
  if (index == nullptr || !index->IsQuoteValid()) return;
  const int first = index->GetField(kFieldTotalVolume);
  if (first == kMissingInt || first <= 0) return;
  m_marketTotal = first;
  int last = first;
  if (m_secondIndex != nullptr && m_secondIndex->IsQuoteValid()) {
    const int second = m_secondIndex->GetField(kFieldTotalVolume);
    if (second == kMissingInt || second <= 0) return;
    m_marketTotal += second;
    last = second;
  }
  for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
    SectorPoint& point = m_points[static_cast<size_t>(i)];
    const CStockKey* key = GetRowKey(i);
    if (key == nullptr || !key->IsQuoteValid()) continue;
    const int v = key->GetField(kFieldTotalVolume);
    if (v == kMissingInt || v < 0 || m_marketTotal <= 0 || v >= last) continue;
    const double share = ShareOf(key, v, m_marketTotal);
    if (NoValue(share)) return;
    point.size = v;
    const double before = FieldAsDouble(key, kFieldSectorPrevShare);
    // The earlier share is a fraction and the present one a percentage: 6.5 now against 0.06
    // before gives 0.5. Without an earlier share the point sits on the vertical axis.
    point.x = NoValue(before) ? 0 : share - before * kPercent;
    m_xMax = std::max(m_xMax, point.x);
    m_xMin = std::min(m_xMin, point.x);
  }
}

// Resets the ranges first, since the steps below only widen them. The start values also keep the
// later divisions by the ranges away from zero.
void CSectorDynamic::ComputePoints() {
  m_yMax = 1;
  m_xMax = 1;
  m_yMin = -1;
  m_xMin = 0;
  m_marketTotal = 0;
  LoadChanges();
  if (m_mode == kModeMemberChange || m_mode == kModeSectorChange) {
    // Only the change modes reach left of zero. The range starts at -1 and is then widened by
    // half, so m_xMin ends at -1.5 or lower, which ToScreenX needs when it divides by it.
    m_xMin = -1;
    ComputeShareChanges();
    m_xMin *= kRangeWiden;
  } else {
    ComputeShares();
  }
  // Largest volume first, so that small bubbles are drawn over large ones and not hidden. From
  // here on a point's place no longer tells its row. Points with no volume go last, and equal ones
  // keep their row order.
  std::stable_sort(m_points.begin(), m_points.end(), [](const SectorPoint& a, const SectorPoint& b) {
    const long long sa = a.size == kMissingInt ? -1 : a.size, sb = b.size == kMissingInt ? -1 : b.size;
    return sa > sb;
  });
  // A largest value of 8 makes the axis end at 12, leaving room for the bubble around the
  // outermost point.
  m_xMax *= kRangeWiden;
}

// ---- geometry -----------------------------------------------------------------------------------------------------

void CSectorDynamic::ComputeOrigin(CDC& dc, const CRect& client) {
  m_plot = client;
  m_plot.DeflateRect(kPlotInset, kPlotInset);
  m_plot.bottom -= kPlotBottomExtra;
  CSectorModeData* data = ModeData();
  CFontRef font = data != nullptr ? data->GetSmallerFontRef(kSectorDigitFont) : CFontRef();
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const int w = dc.GetTextExtent(kOriginSample).cx;
  if (font) dc.SelectObject(old);
  if (m_mode == kModeMembers || m_mode == kModeSectors) {
    // Shares do not go below zero on this axis, so the vertical axis stands at the left with just
    // enough room for its labels.
    m_originX = m_plot.left + w;
  } else {
    // Zero's place in proportion to the range: from -1.5 to 1.5 it is the middle of the plot. If
    // that is closer to an edge than a label's width, the axis moves inward by that width.
    const int e = static_cast<int>(std::fabs(m_xMin) / (m_xMax - m_xMin) * m_plot.Width() + m_plot.left);
    m_originX = e < m_plot.left + w ? e + w : e + w > m_plot.right ? e - w : e;
  }
  // With a range of -2 to 2, a height of 200 and a top of 10, the horizontal axis lies at 110.
  m_originY = static_cast<int>(m_yMax / (m_yMax - m_yMin) * m_plot.Height() + m_plot.top);
}

// The two sides of the axis have their own scale, m_xMax for the right and m_xMin for the left.
// With the origin at 60, a plot from 10 to 410 and m_xMax of 6, the value 3 lands at 60 + 340 / 2
// = 230.
int CSectorDynamic::ToScreenX(double x) const {
  if (x >= 0) return static_cast<int>(m_originX + x / m_xMax * (m_plot.right - m_plot.left - m_originX));
  return static_cast<int>(m_originX * (1 - std::fabs(x) / std::fabs(m_xMin)));
}

// Screen rows grow downward, so a rise is subtracted from the origin's row.
int CSectorDynamic::ToScreenY(double y) const {
  return static_cast<int>(m_originY - y / (m_yMax - m_yMin) * m_plot.Height());
}

// The bubble's area, not its radius, is in proportion to the volume's part of the market total.
// The factor depends on the plot's shape and sets the area the whole market would fill. In a 400
// by 200 plot it is 24, giving 3333; a volume of 0.3 of the market then gets 1000, a radius of 18.
int CSectorDynamic::GetBubbleRadius(int volume) const {
  if (m_marketTotal <= 0 || volume == kMissingInt || volume <= 0) return 0;
  const double width = m_plot.Width(), height = m_plot.Height();
  if (width <= 0 || height <= 0) return 0;
  const double a = width / height;
  const double factor = a < 0.5 ? 48 : a < 0.6 ? 36 : a < 0.7 ? 30 : a < 0.8 ? 24 : a < 1 ? 12 : a < 1.5 ? 16
                        : a < 2 ? 20 : 24;
  const double area = width * height / factor;
  return std::max(kMinRadius, RoundToInt(std::sqrt(volume / m_marketTotal * area / kPi)));
}

// ---- drawing ------------------------------------------------------------------------------------------------------

void CSectorDynamic::DrawAll(CDC& dc, const CRect& client) {
  CColorSet* colors = GetWndColorSet(this);
  ComputePoints();
  ComputeOrigin(dc, client);
  if (colors != nullptr) CDrawFunc::DrawChartBorder(&dc, m_plot, colors->GetColor(kSectorColorBorder));
  m_regions.clear();
  m_tips.clear();
  m_bubbleRects.clear();
  m_xLabelTexts.clear();
  m_yLabelTexts.clear();
  if (m_plot.right < m_originX || m_plot.right < m_plot.left) return;
  DrawScale(dc);
  // In a plot this small the grid lines are still drawn, but no bubbles, labels or path.
  if (m_plot.Width() < kMinPlotWidth || m_plot.Height() < kMinPlotHeight) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, kTooSmall);
    return;
  }
  DrawBubbles(dc);
  DrawLabels(dc);
  // The path is stored in pixels, so it has to be worked out again whenever the ranges or the
  // origin may have moved.
  ComputeTrail(m_picked);
  DrawTrail(dc);
}

// Draws the dotted lines and collects the labels, which DrawLabels writes later so that they lie
// on top of the bubbles.
void CSectorDynamic::DrawScale(CDC& dc) {
  CColorSet* colors = GetWndColorSet(this);
  CSectorModeData* data = ModeData();
  CFontRef font = data != nullptr ? data->GetSmallerFontRef(kSectorDigitFont) : CFontRef();
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(m_plot);
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  const CSize sample = dc.GetTextExtent(kScaleSample);
  // The step is never below 1, which keeps the labels at whole percents and makes sure the loops
  // below come to an end.
  const auto step = [](double v) { return v < 1 ? 1 : RoundToInt(v); };
  const double rightSpan = m_plot.right - m_originX - m_plot.left;
  // The step covers two label widths. With m_xMax of 12, a sample 50 wide and a span of 340 it is
  // 12 * 100 / 340 = 3.5, rounded to 4, so the labels are 0, 4, 8 and 12.
  const int xStep = step(rightSpan > 0 ? m_xMax * 2 * sample.cx / rightSpan : 1);
  const int xNegStep = step(m_originX > 0 ? std::fabs(m_xMin) * 2 * sample.cx / m_originX : 1);
  const int yStep = step(m_plot.Height() > 0 ? (m_yMax - m_yMin) * 2 * sample.cy / m_plot.Height() : 1);
  m_xLabels.clear();
  m_yLabels.clear();
  const COLORREF line = colors != nullptr ? colors->GetColor(kSectorColorAxis) : 0;
  const COLORREF back = colors != nullptr ? colors->GetColor(kSectorColorBack) : 0;
  // Rounding may start below the range: -3.5 gives -4. That line is cut off by the clipping, and
  // DrawLabels drops its label as outside the plot.
  for (int y = RoundToInt(m_yMin); y < m_yMax; y += yStep) {
    const int py = ToScreenY(y);
    CDrawFunc::DrawArtLine(&dc, CPoint(m_plot.left, py), CPoint(m_plot.right, py), kArtPatternDot, line, back);
    m_yLabels.push_back({m_originX, py, StrFormat("%.2f%%", static_cast<double>(y))});
  }
  // Runs only when the range reaches at least one step below zero, so the share modes, where
  // m_xMin is 0, get no negative labels.
  for (int x = -xNegStep; x >= m_xMin; x -= xNegStep)
    m_xLabels.push_back({ToScreenX(x), m_originY, StrFormat("%d%%", x)});
  for (int x = 0; x <= m_xMax; x += xStep) m_xLabels.push_back({ToScreenX(x), m_originY, StrFormat("%d%%", x)});
  if (font) dc.SelectObject(old);
  dc.RestoreDC(saved);
}

// Records what the mouse needs for one bubble, all under the symbol's identifier: its tip, its
// rectangle and its elliptic region. The region makes the corners of the rectangle miss.
void CSectorDynamic::AddBubbleRegion(const SectorPoint& point, const CRect& rect) {
  const std::string xCaption = Caption(m_mode == kModeMembers || m_mode == kModeSectors ? IDS_SECTOR_DYN_SHARE
                                                                                         : IDS_SECTOR_DYN_SHARE_CHANGE);
  m_tips[point.id] = point.name + StrFormat("\r\n%s:%5.2f%% \r\n%s:%5.2f%% \r\n%s: %d", xCaption.c_str(), point.x,
                                            Caption(IDS_SECTOR_DYN_CHANGE).c_str(), point.y,
                                            Caption(IDS_SECTOR_DYN_VOLUME).c_str(), point.size);
  m_bubbleRects[point.id] = rect;
  auto region = std::make_unique<CRgn>();
  if (region->CreateEllipticRgnIndirect(rect)) m_regions.emplace_back(std::move(region), point.id);
}

void CSectorDynamic::DrawBubbles(CDC& dc) {
  m_regions.clear();
  CPen outline(PS_SOLID, 1, kOutline);
  CPen* oldPen = dc.SelectObject(&outline);
  const bool byShare = m_mode == kModeMembers || m_mode == kModeSectors;
  const bool members = m_mode == kModeMembers || m_mode == kModeMemberChange;
  for (size_t i = 0; i < m_points.size(); ++i) {
    const SectorPoint& p = m_points[i];
    // A point lacking an identifier, a name, a coordinate or a volume is left out, but it still
    // uses up its index and with it a colour.
    if (p.id.empty() || p.name.empty() || NoValue(p.x) || NoValue(p.y) || p.size == 0 || p.size == kMissingInt)
      continue;
    if (byShare && p.x == 0) continue;
    const int x = ToScreenX(p.x), y = ToScreenY(p.y);
    int r = GetBubbleRadius(p.size);
    // Member bubbles are drawn at twice the radius and then shrunk until they touch the plot's
    // nearest edge. Sector bubbles keep their size.
    if (members) {
      r *= 2;
      if (y + r > m_plot.bottom) r = m_plot.bottom - y;
      if (y - r < m_plot.top) r = y - m_plot.top;
      if (x + r > m_plot.right) r = m_plot.right - x;
      if (x - r < m_plot.left) r = x - m_plot.left;
    }
    // A point on the axes' crossing is not drawn. In the change modes this includes a symbol with
    // no earlier share and an unchanged price.
    if (x == m_originX && y == m_originY) continue;
    const CRect rect(x - r, y - r, x + r, y + r);
    // The colour goes by the point's rank in volume, so a symbol changes colour when its rank
    // changes. After 30 points the colours repeat.
    CBrush fill(kBubbleColors[i % kBubbleColorCount]);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Ellipse(rect);
    // The old brush must be back in the DC before fill is destroyed at the end of the round, since
    // GDI objects must not be deleted while selected.
    dc.SelectObject(oldBrush);
    AddBubbleRegion(p, rect);
  }
  dc.SelectObject(oldPen);
  CColorSet* colors = GetWndColorSet(this);
  // The axes come after the bubbles, so that a bubble lying across them does not hide them.
  CPen axis(PS_SOLID, 1, colors != nullptr ? colors->GetColor(kSectorColorAxis) : 0);
  dc.SelectObject(&axis);
  dc.MoveTo(m_plot.left, m_originY);
  dc.LineTo(m_plot.right, m_originY);
  dc.MoveTo(m_originX, m_plot.top);
  dc.LineTo(m_originX, m_plot.bottom);
  dc.SelectObject(oldPen);
}

// Uses the positions DrawScale collected, so it must follow it in the same drawing. The texts
// really written are kept in m_yLabelTexts and m_xLabelTexts, which DrawAll empties beforehand.
void CSectorDynamic::DrawLabels(CDC& dc) {
  CColorSet* colors = GetWndColorSet(this);
  CSectorModeData* data = ModeData();
  CFontRef font = data != nullptr ? data->GetSmallerFontRef(kSectorDigitFont) : CFontRef();
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const COLORREF colour = colors != nullptr ? colors->GetColor(kSectorColorText) : 0;
  CPen pen(PS_SOLID, 1, colour);
  CPen* oldPen = dc.SelectObject(&pen);
  dc.SetTextColor(colour);
  dc.SetBkMode(TRANSPARENT);
  // Pushes a label back inside the plot: in a plot from 10 to 410, one 60 wide that would start at
  // 380 starts at 350. The inner maximum covers text wider than the plot, as std::clamp needs its
  // upper limit not to be below the lower.
  const auto limitX = [&](int left, int width) {
    return std::clamp(left, static_cast<int>(m_plot.left), std::max<int>(m_plot.left, m_plot.right - width));
  };
  for (const Label& label : m_yLabels) {
    if (!m_plot.PtInRect(CPoint(label.x, label.y))) continue;
    dc.MoveTo(label.x - kTickLength, label.y);
    dc.LineTo(label.x + kTickLength, label.y);
    const CSize size = dc.GetTextExtent(label.text);
    const int left = limitX(label.x - kYLabelGap - size.cx, size.cx);
    CRect box(left, label.y - size.cy / 2, left + size.cx, label.y - size.cy / 2 + size.cy);
    dc.DrawText(label.text, &box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_yLabelTexts.push_back(label.text);
  }
  for (const Label& label : m_xLabels) {
    if (!m_plot.PtInRect(CPoint(label.x, label.y))) continue;
    dc.MoveTo(label.x, label.y - kTickLength);
    dc.LineTo(label.x, label.y);
    const CSize size = dc.GetTextExtent(label.text);
    const int left = limitX(label.x - size.cx / 2, size.cx);
    CRect box(left, label.y + size.cy / 2, left + size.cx, label.y + size.cy / 2 + size.cy);
    dc.DrawText(label.text, &box, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    m_xLabelTexts.push_back(label.text);
  }
  dc.SelectObject(oldPen);
  if (font) dc.SelectObject(old);
}

// ---- the picked symbol's path -------------------------------------------------------------------------------------

void CSectorDynamic::AddTrailPoint(double marketVolume, double symbolVolume, double change, const CStockKey* key) {
  // The share as the bubble reckons it, so the path ends at its bubble whatever the symbol's unit.
  double share = ShareOf(key, symbolVolume, marketVolume);
  if (NoValue(share)) return;
  if (m_mode == kModeMemberChange || m_mode == kModeSectorChange) {
    const double before = FieldAsDouble(key, kFieldSectorPrevShare);
    share = NoValue(before) ? 0 : share - before * kPercent;
  }
  const CPoint point(ToScreenX(share), ToScreenY(change));
  if (m_plot.PtInRect(point)) m_trail.push_back(point);
}

// Rebuilds the day's path from one-minute records: at each minute the symbol's volume so far is
// set against the market's so far, and the price against the reference. It needs valid quotes for
// the symbol and the first index; otherwise the path stays empty.
void CSectorDynamic::ComputeTrail(const std::string& symbol) {
  m_trail.clear();
  CStockKey* first = FirstIndexKey();
  CStockKey* own = PoolKey(symbol);
  if (symbol.empty() || first == nullptr || !first->IsQuoteValid() || own == nullptr || !own->IsQuoteValid()) return;
  const bool second = m_secondIndex != nullptr && m_secondIndex->IsQuoteValid();
  const std::string ids[3] = {first->GetSymbolID(), second ? m_secondIndex->GetSymbolID() : std::string(), symbol};
  std::vector<MinTickRecord> series[3];
  for (int s = 0; s < 3; ++s) {
    if (ids[s].empty()) continue;
    std::unique_ptr<CTAStockKey>& ta = m_trailKeys[s];
    // The minute keys are kept per slot between drawings and made anew only when the slot's symbol
    // changes. A failed set-up empties the slot, so the next drawing tries again.
    if (!ta || ta->GetSymbolID() != ids[s]) {
      ta = std::make_unique<CTAStockKey>();
      if (!ta->Setup(ids[s], 0, nullptr, std::string(), 1, 0)) {
        ta.reset();
        continue;
      }
    }
    ta->UpdateTick(1, 0, 0);
    ta->UpdateMinTickData(kMinuteFrequency);
    CLibArray<MinTickRecord> records;
    const int n = ta->GetMinTickData(kMinuteFrequency, records);
    // A count of zero or less gives an empty series. The loop over the minutes then has nothing to
    // do, and only the closing point can remain.
    series[s].assign(records.get(), records.get() + std::max(0, n));
  }
  // Each minute's place in each series.
  std::unordered_map<int, int> at[3];
  for (int s = 0; s < 3; ++s)
    for (size_t p = 0; p < series[s].size(); ++p) at[s][series[s][p].seconds] = static_cast<int>(p);
  // Bounds the walk through the symbol's records by the shortest series in use. The indexes'
  // records are found by time and not by place, since a series may lack a minute.
  size_t e = std::min(series[0].size(), series[2].size());
  if (second) e = std::min(e, series[1].size());
  const int reference = own->GetField(kFieldReference);
  double marketSum = 0, ownSum = 0;
  for (size_t p = 1; p < e; ++p) {
    const MinTickRecord& minute = series[2][p];
    const auto inFirst = at[0].find(minute.seconds);
    // A minute missing from an index is left out of both sums, so that the symbol's and the
    // market's volume cover the same minutes.
    if (inFirst == at[0].end()) continue;
    double market = series[0][static_cast<size_t>(inFirst->second)].volume;
    if (second) {
      const auto inSecond = at[1].find(minute.seconds);
      if (inSecond == at[1].end()) continue;
      market += series[1][static_cast<size_t>(inSecond->second)].volume;
    }
    // The records hold each minute's own volume, so they are added up: minutes of 100 and 300 give
    // 100 and then 400.
    marketSum += market;
    ownSum += minute.volume;
    if (marketSum <= 0 || ownSum <= 0) continue;
    // Without a usable reference price the change counts as 0, which also avoids dividing by zero.
    const double change = reference == kMissingInt || reference == 0
                              ? 0
                              : CStockAttr::CalcPriceRatio(minute.close - reference, reference) / kPercent;
    if (change < -kTrailChangeLimit || change > kTrailChangeLimit) continue;
    AddTrailPoint(marketSum, ownSum, change, own);
  }
  // The symbol's state now closes the path.
  const int firstVolume = first->GetField(kFieldTotalVolume);
  const int secondVolume = second ? m_secondIndex->GetField(kFieldTotalVolume) : 0;
  const int ownVolume = own->GetField(kFieldTotalVolume);
  const int rate = own->GetField(kFieldChangeRatio);
  if (firstVolume == kMissingInt || secondVolume == kMissingInt || ownVolume == kMissingInt || rate == kMissingInt)
    return;
  // One operand is made a double before adding, so that two large volumes cannot overflow an int.
  const double market = static_cast<double>(firstVolume) + secondVolume;
  if (market > 0 && ownVolume > 0) AddTrailPoint(market, ownVolume, rate / kPercent, own);
}

// Marks the path's start with the square and draws the line from there. The clipping keeps both
// within the plot.
void CSectorDynamic::DrawTrail(CDC& dc) {
  if (m_trail.empty()) return;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(m_plot);
  CPen pen(PS_SOLID, 1, kTrailColor);
  CPen* oldPen = dc.SelectObject(&pen);
  const CPoint& start = m_trail.front();
  // The hollow square: four filled sides around the hole.
  const CRect outer(start.x - kMarkerOuter, start.y - kMarkerHalf, start.x, start.y + kMarkerHalf);
  const CRect inner(start.x - kMarkerInnerLeft, start.y - kMarkerInnerHalf, start.x - kMarkerInnerRight,
                    start.y + kMarkerInnerHalf);
  dc.FillSolidRect(CRect(outer.left, outer.top, outer.right, inner.top), kTrailColor);
  dc.FillSolidRect(CRect(outer.left, inner.bottom, outer.right, outer.bottom), kTrailColor);
  dc.FillSolidRect(CRect(outer.left, inner.top, inner.left, inner.bottom), kTrailColor);
  dc.FillSolidRect(CRect(inner.right, inner.top, outer.right, inner.bottom), kTrailColor);
  // A line needs two points; with a single one only the marker shows.
  if (m_trail.size() > 1) dc.Polyline(m_trail.data(), static_cast<int>(m_trail.size()));
  dc.SelectObject(oldPen);
  dc.RestoreDC(saved);
}

// ---- painting and printing ----------------------------------------------------------------------------------------

void CSectorDynamic::OnPaint(CDC& dc) {
  // While the splitter is being dragged nothing is computed or drawn, which spares a full
  // recalculation for every step of the drag.
  if (m_pane != nullptr && m_pane->IsSplitterDragging()) return;
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  dc.FillSolidRect(client, colors != nullptr ? colors->GetColor(kSectorColorPlot) : 0);
  DrawAll(dc, client);
}

void CSectorDynamic::PrintView(CDC* dc, int scale) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  // The pane moved the DC's origin to the view's place; the view draws at its own size there.
  (void)scale;
  dc->FillSolidRect(client, colors != nullptr ? colors->GetColor(kSectorColorPlot) : 0);
  CRect area = client;
  area.bottom -= kPrintBottom - kTabHeight;
  DrawAll(*dc, area);
  CRect tab;
  // This gives screen coordinates, and they must be made relative to the view before the strip is
  // printed at its place.
  m_tab->GetWindowRect(&tab);
  ::ScreenToClient(GetSafeHwnd(), &tab);
  m_tab->PrintTo(dc, 1, tab.left, tab.top);
}

// ---- the mouse, the keys and the tabs -----------------------------------------------------------------------------

std::string CSectorDynamic::HitTestBubble(CPoint point) const {
  for (const auto& [region, id] : m_regions)
    if (region->PtInRegion(point.x, point.y)) return id;
  return std::string();
}

BOOL CSectorDynamic::GetBubbleRect(const std::string& id, CRect* rect) const {
  const auto it = m_bubbleRects.find(id);
  if (it == m_bubbleRects.end()) return FALSE;
  if (rect != nullptr) *rect = it->second;
  return TRUE;
}

std::string CSectorDynamic::GetBubbleTip(const std::string& id) const {
  const auto it = m_tips.find(id);
  return it != m_tips.end() ? it->second : std::string();
}

std::string CSectorDynamic::GetStatusText(const std::string& id) const {
  const auto it = std::find_if(m_points.begin(), m_points.end(), [&](const SectorPoint& p) { return p.id == id; });
  // The empty identifier is refused even if found, because rows without a valid quote leave points
  // with an empty identifier that it would match.
  if (id.empty() || it == m_points.end()) return std::string();
  const std::string xCaption = Caption(m_mode == kModeMembers || m_mode == kModeSectors ? IDS_SECTOR_DYN_SHARE
                                                                                         : IDS_SECTOR_DYN_SHARE_CHANGE);
  return StrFormat("%s %s %s:%.2f%%  %s:%.2f%%", it->name.c_str(), it->id.c_str(), xCaption.c_str(), it->x,
                   Caption(IDS_SECTOR_DYN_CHANGE).c_str(), it->y);
}

void CSectorDynamic::ShowStatusText(const std::string& text) {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr) return;
  main->SetStatusText(CToolTipCtrl::CutToChars(text, kStatusTextMax));
  main->RefreshStatusBar();
}

void CSectorDynamic::OnMouseMove(UINT /*flags*/, CPoint point) {
  const std::string id = HitTestBubble(point);
  // While the pointer stays on the same bubble, or on none, nothing is done, so the status bar is
  // not refreshed on every move.
  if (id == m_hoverId) return;
  m_hoverId = id;
  if (id.empty()) {
    ShowStatusText(std::string());
    if (m_toolTip) m_toolTip->Activate(FALSE);
    return;
  }
  if (m_toolTip) m_toolTip->Activate(TRUE);
  ShowStatusText(GetStatusText(id));
}

// Picking the symbol already picked, or none, clears the pick, so a second click on a bubble takes
// its path away again.
void CSectorDynamic::Pick(const std::string& symbol) {
  if (!symbol.empty() && symbol != m_picked) {
    ComputeTrail(symbol);
    m_picked = symbol;
  } else {
    m_trail.clear();
    m_picked.clear();
  }
  Invalidate(FALSE);
}

void CSectorDynamic::OnLButtonDown(UINT /*flags*/, CPoint point) {
  const std::string id = HitTestBubble(point);
  if (!id.empty() && m_pane != nullptr) m_pane->ShowSectorInfo(id);
  Pick(id);
}

// The mode is also written to the mode data, from which Init reads it. The points are left as they
// are, since the drawing asked for here computes them again for the new rows.
void CSectorDynamic::SelectMode(int mode) {
  if (mode < 0 || mode >= kModeCount) return;
  m_tab->SetCurSel(mode);
  m_picked.clear();
  m_trail.clear();
  m_mode = mode;
  if (CSectorModeData* data = ModeData()) data->SetDynamic(mode);
  m_tab->Invalidate(FALSE);
  Invalidate(FALSE);
}

void CSectorDynamic::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_BACK) {
    // Adding kModeCount - 1 steps back by one without a negative remainder, so the first mode goes
    // to the last.
    SelectMode((m_mode + kModeCount - 1) % kModeCount);
    return;
  }
  if (ch == VK_SPACE) {
    SelectMode((m_mode + 1) % kModeCount);
    return;
  }
  CWnd::OnKeyDown(ch, repeat, flags);
}

void CSectorDynamic::OnTimer(UINT_PTR id) {
  // Init switches the tab strip's rotation off, so this timer changes nothing until the strip's
  // rotation is turned on.
  if (id == kRotateTimer && m_tab->GetTabRotate()) {
    SelectMode((m_mode + 1) % kModeCount);
  } else if (id == kMemberTimer && m_members.empty() && m_initialised) {
    // The active sector may come later than the view (a page still loading): its members are asked again.
    ClearMembers();
    LoadMembers();
    if (!m_members.empty()) Invalidate(FALSE);
  }
  CWnd::OnTimer(id);
}

void CSectorDynamic::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimised or empty window would give a plot without area, and before Init the tabs and lists
  // are not set up.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_initialised) return;
  Layout(cx, cy);
  ComputeTrail(m_picked);
}

// ---- notifications ------------------------------------------------------------------------------------------------

void CSectorDynamic::OnReload() {
  for (int i = 0; i < GetRowCount(); ++i) {
    CStockKey* key = GetRowKey(i);
    if (key == nullptr) break;
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
  }
  for (CStockKey* key : {FirstIndexKey(), m_secondIndex}) {
    if (key == nullptr) continue;
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
  }
  ResetView(TRUE);
}

LRESULT CSectorDynamic::OnHqDataNotify(int type, const void* payload) {
  CStockKey* first = FirstIndexKey();
  switch (type) {
    case kHqsSymbolTable:
    case static_cast<int>(kHqsSymbolChange):
      // The symbols behind the indexes may have changed, so the second index is chosen again.
      SetupIndexKeys();
      return 0;
    case kHqsQuote: {
      ClearPlotted();
      for (int i = 0; i < GetRowCount(); ++i) {
        CStockKey* key = GetRowKey(i);
        if (key == nullptr || !key->IsQuoteValid()) break;
        key->UpdateQuote();
      }
      // With one market index the quotes wait for the ticks to repaint.
      if (first == nullptr || !first->IsQuoteValid() || m_secondIndex == nullptr || !m_secondIndex->IsQuoteValid())
        return 0;
      first->UpdateQuote();
      m_secondIndex->UpdateQuote();
      Invalidate(FALSE);
      return 1;
    }
    case kHqsQuoteOrTick:
    case kHqsTick: {
      if (payload == nullptr) return 1;
      const char* text = static_cast<const char*>(payload);
      // The symbol may fill its 20 bytes without a terminator, so the length is limited to that
      // before the string is made.
      CStockKey* key = PoolKey(std::string(text, strnlen(text, kNotifySymbolBytes)));
      // The indexes are refreshed along with the symbol because their volumes are the divisor of
      // every share. A symbol outside the pool gives a null key and is skipped.
      for (CStockKey* k : {key, first, m_secondIndex}) {
        if (k == nullptr || !k->IsQuoteValid()) continue;
        k->UpdateQuote();
        k->UpdateTick(1, 0, 0);
      }
      Invalidate(FALSE);
      return 1;
    }
    case kHqsListQuote:
      if (payload == nullptr) Invalidate(FALSE);
      return 1;
    case kNotifyDataItem:
      if (payload == nullptr) return 0;
      Invalidate(FALSE);
      return 1;
    default:
      return 0;
  }
}

LRESULT CSectorDynamic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // OnPaint fills the whole client area itself, so erasing first would only cause flicker.
      return TRUE;
    case WM_PANEFRAME_SELECT_TAB:
      SelectMode(static_cast<int>(wParam));
      return 0;
    case WM_HQ_DATA_NOTIFY:
      return OnHqDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_PANE_RELOAD:
      OnReload();
      return 0;
    case WM_PANE_COLORS_CHANGED:
      // The tab strip holds its own colours and must be given the new ones, while the chart asks
      // for the colour set at each drawing.
      if (CColorSet* colors = GetWndColorSet(this)) {
        m_tab->SetColorSet(colors);
        m_tab->SetBKColor(colors->GetColor(kSectorColorBack));
      }
      m_tab->Invalidate(FALSE);
      Invalidate(FALSE);
      return 0;
    case WM_SECTOR_NOTIFY:
      m_tab->Invalidate(FALSE);
      Invalidate(FALSE);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
