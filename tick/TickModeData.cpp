/*
 * Holds the settings of a tick page: symbol, watch list, chart switches, grid sorts, sub-window
 * order and two benchmark lists, and reads and writes them as named attributes. Most values sit in
 * the one struct m_v, so copying takes them together, while the order, the temporary layout and
 * the sub-mode flag are copied separately. Load assigns the fields directly, without the range
 * checks of the setters; Validate then fills in an empty symbol and replaces an invalid frequency.
 * The benchmark lists are shared with windows, so assignment changes their contents and keeps the
 * list objects.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/TickModeData.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <new>

#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/TextCompare.h"

namespace {

// These texts are the stored document format, used by both Load and Save. Changing one makes the
// values in existing documents unreadable under the new name.
constexpr const char* kTickAttrShowTitle = "ShowTitle";
constexpr const char* kTickAttrShowGroupInfo = "ShowGroupInfo";
constexpr const char* kTickAttrLockSymbol = "LockSymbol";
constexpr const char* kTickAttrSymbolID = "SymbolID";
constexpr const char* kTickAttrWatchListID = "WatchListID";
constexpr const char* kTickAttrLayout = "Layout";
constexpr const char* kTickAttrSubchart = "Subchart";
constexpr const char* kTickAttrShowTab = "ShowTab";
constexpr const char* kTickAttrTabAlignType = "TabAlignType";
constexpr const char* kTickAttrChart = "Chart";
constexpr const char* kTickAttrYScale = "YScale";
constexpr const char* kTickAttrPercent = "Percent";
constexpr const char* kTickAttrYScaleL = "YScaleL";
constexpr const char* kTickAttrYScaleU = "YScaleU";
constexpr const char* kTickAttrYLabel = "YLabel";
constexpr const char* kTickAttrLineColor = "LineColor";
constexpr const char* kTickAttrShowBenchmark = "ShowBenchmark";
constexpr const char* kTickAttrVolume = "Volume";
constexpr const char* kTickAttrVolumeScale = "VolumeScale";
constexpr const char* kTickAttrShowInd = "ShowInd";
constexpr const char* kTickAttrInd = "Ind";
constexpr const char* kTickAttrPVHFreq = "PVHFreq";
constexpr const char* kTickAttrBestBuySellQdtType = "BestBuySellQdtType";
constexpr const char* kTickAttrPVHZoom = "PVHZoom";
constexpr const char* kTickAttrFreqType = "FreqType";
constexpr const char* kTickAttrRotate = "Rotate";
constexpr const char* kTickAttrCycleTime = "CycleTime";
constexpr const char* kTickAttrLineWidth = "LineWidth";
constexpr const char* kTickAttrRotatePaneID = "RotatePaneID";
constexpr const char* kTickAttrSelectRotatePaneID = "SelectRotatePaneID";
constexpr const char* kTickAttrSymbolRotate = "SymbolRotate";
constexpr const char* kTickAttrSymbolCycleTime = "SymbolCycleTime";
constexpr const char* kTickAttrShowSymbolID = "ShowSymbolID";
// The stored names of the four sort attributes differ from the constants' names; the stored text
// is what existing documents hold.
constexpr const char* kTickAttrDerivedSortedCol = "TickDerivedGridSortedCol";
constexpr const char* kTickAttrDerivedSortedState = "TickDerivedGridSortedState";
constexpr const char* kTickAttrCompareSortedCol = "TickCompareGridSortedCol";
constexpr const char* kTickAttrCompareSortedState = "TickCompareGridSortedState";
constexpr const char* kTickAttrUserSubMode = "UserSubMode";
constexpr const char* kTickAttrBAVertical = "BAVertical";
constexpr const char* kTickAttrBAShow = "BAShow";
constexpr const char* kTickAttrRankType = "RankType";
constexpr const char* kTickAttrShowMOPrice = "ShowMOPrice";
constexpr const char* kTickAttrShowAlertPrice = "ShowAlertPrice";
constexpr const char* kTickAttrShowMaxMinPrice = "ShowMaxMinPrice";
constexpr const char* kTickAttrShowCDP = "ShowCDP";
constexpr const char* kTickAttrShowAvgLine = "ShowAvgLine";
constexpr const char* kTickAttrShowPriceDiff = "ShowPriceDiff";
constexpr const char* kTickAttrShowMaxMinuteVol = "ShowMaxMinuteVol";
constexpr const char* kTickAttrHtmlSetting = "HtmlSetting";
constexpr const char* kTickAttrLatestAtTop = "LatestAtTop";
constexpr const char* kTickAttrBAMarket = "BAMarket";
constexpr const char* kTickAttrPreMarketSim = "PreMarketSim";
constexpr const char* kTickAttrNoUpDown = "NoUpDown";
constexpr const char* kTickAttrStockSimBtnState = "StockSimBtnState";
constexpr const char* kTickAttrHTType = "HTType";
constexpr const char* kTickAttrTSEMarket = "TSEMarket";
constexpr const char* kTickAttrSubMarket = "SubMarket";
constexpr const char* kTickAttrOpenBAMarket = "OpenBAMarket";

// The factory that the runtime class carries. The nothrow form yields null when there is no memory
// for the object itself, so a caller has to test the result.
CModeData* CreateTickModeData(int) { return new (std::nothrow) CTickModeData(); }


}  // namespace

const CModeDataClass& CTickModeData::RuntimeClass() {
  // Built on the first call and kept for the life of the program, so the address given to the
  // registry stays valid.
  static const CModeDataClass cls{"CTickModeData", PM_TICK, &CreateTickModeData};
  return cls;
}

bool RegisterTickModeDataClass() { return RegisterModeDataClass(PM_TICK, &CTickModeData::RuntimeClass()); }

// The moves that turn the plain ascending kind order into the default one, as pairs of kind and
// anchor. The order of the pairs matters: 32 goes after 23, 33 after 32 and so on, so each anchor
// must be in its place first. Pairs that share an anchor end up reversed: 23, 24 and 25 placed in
// turn after 17 give 17, 25, 24, 23, and the later pairs extend this to 32, 33, 34, 35.
const std::vector<std::pair<int, int>>& CTickModeData::GetTickKindInsertTable() {
  static const std::vector<std::pair<int, int>> table = {{20, 14}, {21, 5},  {22, 8},  {23, 17},
                                                         {24, 17}, {25, 17}, {30, 6},  {31, 7},
                                                         {32, 23}, {33, 32}, {34, 33}, {35, 34}};
  return table;
}

CTickModeData::CTickModeData() : CModeData(PM_TICK) {
  m_bench[kBenchListBenchmark] = std::make_shared<CBenchList>(kBenchListBenchmark);
  m_bench[kBenchListRelated] = std::make_shared<CBenchList>(kBenchListRelated);
  m_benchIndex = CBenchList::GetDefaultIndex();
  // The list must hold every kind before the moves start, since a move looks for its anchor in it.
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) m_order.push_back(static_cast<UINT>(kind));
  for (const auto& [kind, anchor] : GetTickKindInsertTable()) MoveKindAfter(kind, anchor);
}

// A copied object owns lists of its own: the settings sheet edits a copy without touching the pane's lists.
CTickModeData::CTickModeData(const CTickModeData& other)
    : CModeData(other),
      m_v(other.m_v),
      m_loadedSymbol(other.m_loadedSymbol),
      m_benchIndex(other.m_benchIndex),
      m_order(other.m_order),
      m_tempLayout(other.m_tempLayout),
      m_userSubMode(other.m_userSubMode) {
  // Copying the pointers would make both objects share one list, so each list is cloned. The
  // source's pointers are dereferenced without a test; both constructors fill every slot.
  for (int i = 0; i < kBenchListCount; ++i) m_bench[i] = std::make_shared<CBenchList>(*other.m_bench[i]);
}

// Takes over everything, including the sub-window order, the temporary layout and the sub-mode
// flag, which Copy leaves as they are in the target.
CTickModeData& CTickModeData::operator=(const CTickModeData& other) {
  if (this == &other) return *this;
  CModeData::operator=(other);
  AssignFrom(other);
  m_order = other.m_order;
  m_tempLayout = other.m_tempLayout;
  m_userSubMode = other.m_userSubMode;
  return *this;
}

// The part common to operator= and Copy. The base class data is not touched here, so both callers
// assign it themselves beforehand.
void CTickModeData::AssignFrom(const CTickModeData& other) {
  m_v = other.m_v;
  m_loadedSymbol = other.m_loadedSymbol;
  m_benchIndex = other.m_benchIndex;
  // Element by element: windows holding this object's lists see the new entries.
  for (int i = 0; i < kBenchListCount; ++i) *m_bench[i] = *other.m_bench[i];
}

// Accepts any mode data: the base part is always taken, the tick settings only when the source
// really is a CTickModeData. This object's sub-window order, temporary layout and sub-mode flag
// survive, unlike with operator=.
void CTickModeData::Copy(const CModeData& source) {
  if (&source == this) return;
  CModeData::operator=(source);
  if (const auto* other = dynamic_cast<const CTickModeData*>(&source)) AssignFrom(*other);
}

// Tells the caller whether the value really changed, so that setting an equal value can go without
// any follow-up work.
BOOL CTickModeData::Change(int& field, int value) {
  if (field == value) return FALSE;
  field = value;
  return TRUE;
}

// ---- ranged fields ------------------------------------------------------------------------------------------------

void CTickModeData::SetTabAlignType(int v) {
  // Like the other ranged setters, this ignores a value outside its range without notice and keeps
  // the old one.
  if (v == 1 || v == 2) m_v.tabAlignType = v;
}

void CTickModeData::SetPVHFreq(int v) {
  if (v == 1 || v == 2) m_v.pvhFreq = v;
}

int CTickModeData::GetBestBuySellQdtType() const {
  // The stored field can hold something else, since Load assigns it directly and uses 0 when a
  // newer document lacks the attribute. Callers still see only 3 or 4: a stored 0 reads as 3.
  return m_v.bestBuySellQdtType == 3 || m_v.bestBuySellQdtType == 4 ? m_v.bestBuySellQdtType : 3;
}

void CTickModeData::SetBestBuySellQdtType(int v) {
  if (v == 3 || v == 4) m_v.bestBuySellQdtType = v;
}

void CTickModeData::SetPVHZoom(int v) {
  // Seven steps, 0 to 6; a 7 leaves the current zoom alone.
  if (v >= 0 && v <= 6) m_v.pvhZoom = v;
}

void CTickModeData::SetRankType(int v) {
  if (v == 1 || v == 2) m_v.rankType = v;
}

// ---- sub-window order, lists, sorts ---------------------------------------------------------------------------------

void CTickModeData::MoveKindAfter(int kind, int anchor) {
  std::erase(m_order, static_cast<UINT>(kind));
  auto at = std::find(m_order.begin(), m_order.end(), static_cast<UINT>(anchor));
  if (at != m_order.end()) m_order.insert(std::next(at), static_cast<UINT>(kind));
}

// The caller shares ownership of the list, which therefore outlives this object if a window still
// holds it. An index out of range gives null.
std::shared_ptr<CBenchList> CTickModeData::GetBenchmarkList(int i) const {
  return i >= 0 && i < kBenchListCount ? m_bench[i] : nullptr;
}

// A selection that isn't empty takes precedence over the general list. The reference points into
// this object's settings, so it follows later changes and must not outlive the object.
const std::vector<UINT>& CTickModeData::GetRotateList() const {
  return m_v.selectRotatePaneId.empty() ? m_v.rotatePaneId : m_v.selectRotatePaneId;
}

void CTickModeData::ResolveWatchList() { AttachListID(m_v.watchListId); }

// Returns a pointer into m_v, so writing through it changes the settings themselves. The kind
// stored in each sort is its key; a kind that has no sort gives null.
CTickModeData::GridSort* CTickModeData::FindGridSort(int kind) {
  if (kind == m_v.derivedSort.kind) return &m_v.derivedSort;
  if (kind == m_v.compareSort.kind) return &m_v.compareSort;
  return nullptr;
}

// For a kind without a stored sort this does nothing.
void CTickModeData::SetGridSort(int column, int state, int kind) {
  if (GridSort* sort = FindGridSort(kind)) {
    sort->column = column;
    sort->state = state;
  }
}

CTickModeData::GridSort CTickModeData::GetGridSort(int kind) const {
  // The cast only lets this const method reuse the lookup; the result is copied and nothing is
  // written. An unknown kind gets column -1 and state 0, the same values Load uses for absent
  // attributes.
  if (GridSort* sort = const_cast<CTickModeData*>(this)->FindGridSort(kind)) return *sort;
  return GridSort{kind, -1, 0};
}

// ---- the mode-data operations -----------------------------------------------------------------------------------------

void CTickModeData::Validate() {
  CModeData::Validate();
  // The stock manager's add replaces a list of the same id with an empty one: only a list the user's lists
  // lack is added.
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  // The existence test needs a stock manager and a user list; when either is lacking, the list is
  // added without it.
  if (lists == nullptr || m_v.watchListId.GetType() != kListUser ||
      !lists->CheckSymbolListExist(m_v.watchListId.GetText(), kListUser))
    AddSymbolList(m_v.watchListId);
  // The pointer refers to m_v.watchListId itself, so the check below works on the stored setting.
  // The type is read after it for that reason.
  CListID* id = GetListID(0);
  CheckListID(*id, 0);
  // With this list type the method ends here, leaving the symbol and the frequency as they are.
  if (id->GetType() == kListSymbols) return;
  // An empty symbol is filled in two steps: the first symbol of the watch list, then the fixed
  // default if there is no stock manager or the list yields nothing.
  if (m_v.symbolId.empty()) {
    if (g_pStockMgr != nullptr) g_pStockMgr->GetFirstSymbol(m_v.symbolId, &m_v.watchListId);
    if (m_v.symbolId.empty()) m_v.symbolId = kTickDefaultSymbol;
  }
  // Runs after the fallback, so a symbol just taken from the list has its exchange id replaced as
  // well.
  m_v.symbolId = CKVSymbolListMgr::ReplaceSymbolListExchID(m_v.symbolId, kTickOldExchange, kTickCurrentExchange);
  if (!CFrequencyUtility::IsValid(m_v.freqType)) m_v.freqType = kTickDefaultFreqType;
}

void CTickModeData::SetDefault() {
  CModeData::SetDefault();
  m_v.watchListId = CListID(kListUser, std::string());
  // Force is needed because the checked path rejects an empty symbol. The empty value lets a later
  // Validate choose one from the watch list.
  SetSymbolID(std::string(), TRUE, 0);
  ResetFontSize();
}

// Reads the text up to the first semicolon as a symbol, a list, or both joined by a bar. From
// "ABC|1,2;x" the head is "ABC|1,2", which splits into the symbol "ABC" and the list text "1,2". A
// list without a symbol selects the list's first symbol, and a head that is no list is taken whole
// as the symbol.
void CTickModeData::SetParam(const std::string& text, BOOL flag) {
  std::string head = text.substr(0, text.find(';'));
  std::string symbol;
  // Searching from position 1 means that a bar at the very start does not count as a separator, so
  // a symbol found here is never empty.
  const size_t bar = head.find('|', 1);
  if (bar != std::string::npos) {
    symbol = head.substr(0, bar);
    head = head.substr(bar + 1);
  }
  CListID list;
  // The comma test comes first, so a plain symbol never reaches the list parser. If parsing fails
  // and no symbol came before the bar, the head is used as the symbol.
  if (head.find(',', 1) != std::string::npos && CAttrSetHelper::ParseListID(head, list)) {
    SetListID(list);
    if (symbol.empty() && g_pStockMgr != nullptr) g_pStockMgr->GetFirstSymbol(symbol, &list);
  } else if (symbol.empty()) {
    symbol = head;
  }
  if (symbol.empty() || EqualsNoCase(symbol, m_v.symbolId)) return;
  // The lock holds back the symbol alone, and only when the caller asks for it to be respected; a
  // list in the text has already been stored by now.
  if (flag && m_v.lockSymbol) return;
  // Not forced, so an unknown symbol or one of an unsuitable type leaves the current symbol in
  // place.
  SetSymbolID(symbol, FALSE, 0);
}

// Normalises the stored id before handing it out, so this getter can change the settings. The
// result is a pointer to the member, and edits made through it take effect directly.
CListID* CTickModeData::GetListID(int flag) {
  if (m_v.watchListId.GetType() == kListSymbols)
    m_v.watchListId.SetData(kListSymbols, m_v.watchListId.GetText(), 1);
  else
    CheckListID(m_v.watchListId, flag);
  return &m_v.watchListId;
}

void CTickModeData::SetListID(const CListID& id) {
  // The parameter is const and may even be the stored id itself, so the change is made on a copy
  // and then stored.
  CListID copy = id;
  copy.SetData(id.GetType(), id.GetText(), 1);
  m_v.watchListId = copy;
}

// Reports TRUE for an empty symbol too; a caller that needs one has to test the text.
BOOL CTickModeData::GetSymbolID(std::string& symbol) {
  symbol = m_v.symbolId;
  return TRUE;
}

// With force the symbol is stored unchecked, even when empty. Otherwise it must be known to the
// stock manager, and FALSE means just that it was empty or could not be looked up. TRUE does not
// prove that the symbol was stored: types the page does not take also return TRUE, with the old
// symbol kept.
BOOL CTickModeData::SetSymbolID(const std::string& symbol, BOOL force, int keep) {
  if (force) {
    m_v.symbolId = symbol;
    return TRUE;
  }
  if (symbol.empty()) return FALSE;
  int type = 0;
  if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, std::string(), &type))
    return FALSE;
  const bool untaken = std::find(std::begin(kTickUntakenSymbolTypes), std::end(kTickUntakenSymbolTypes), type) !=
                       std::end(kTickUntakenSymbolTypes);
  if (untaken || type < kTickSymbolTypeFirst || type > kTickSymbolTypeLast) return TRUE;
  // A nonzero keep turns the call into a mere test of the symbol.
  if (!keep) m_v.symbolId = symbol;
  return TRUE;
}

// Answers for the symbol held in the settings, whatever the argument. Without a stock manager the
// answer is FALSE.
BOOL CTickModeData::HasSymbol(const std::string&) {
  int type = 0;
  return g_pStockMgr != nullptr &&
         g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, m_v.symbolId, std::string(), &type);
}

// Drops the page's own values wherever the matching user switch is off: fonts, symbol, watch list
// and rotation list. The switches must therefore be set, by Load for instance, before this runs.
// The selected rotation list is not cleared, and GetRotateList still prefers it.
void CTickModeData::ApplyPageSettings() {
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace("");
    SetDigitFontFace("");
  }
  if (!GetUseUserSymbol()) SetSymbolID(std::string(), TRUE, 0);
  if (!GetUseUserList()) m_v.watchListId = CListID(kListUser, std::string());
  if (!m_userSubMode) m_v.rotatePaneId.clear();
}

void CTickModeData::RevertUnsavedSymbol() {
  // An empty m_loadedSymbol means that the document named no symbol, so whatever was chosen since
  // is cleared. A document that did name one keeps the current symbol, even if it has changed.
  if (m_loadedSymbol.empty()) m_v.symbolId.clear();
}

// ---- loading and saving -------------------------------------------------------------------------------------------------

BOOL CTickModeData::Load(IAttrSet* element, int version) {
  // A standard exception raised anywhere in the block ends the load with FALSE. The fields are
  // assigned one by one, so those read before it already hold the document's values.
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    helper.GetOptionalAttr(kTickAttrSymbolID, m_v.symbolId, std::string());
    // Remembered apart from the current symbol, which changes as the user moves on;
    // RevertUnsavedSymbol relies on it.
    m_loadedSymbol = m_v.symbolId;
    helper.GetOptionalAttr(kTickAttrWatchListID, m_v.watchListId, CListID(kListUser, std::string()));
    helper.GetAttr(kTickAttrLockSymbol, m_v.lockSymbol);
    helper.GetAttr(kTickAttrShowTitle, m_v.showTitle);
    helper.GetAttr(kTickAttrLayout, m_v.layout);
    helper.GetAttr(kTickAttrSubchart, m_v.subchart);
    helper.GetAttr(kTickAttrShowTab, m_v.showTab);
    helper.GetAttr(kTickAttrChart, m_v.chart);
    helper.GetAttr(kTickAttrYScale, m_v.yScale);
    helper.GetAttr(kTickAttrPercent, m_v.percent);
    helper.GetAttr(kTickAttrYScaleL, m_v.yScaleL);
    helper.GetAttr(kTickAttrYScaleU, m_v.yScaleU);
    helper.GetAttr(kTickAttrYLabel, m_v.yLabel);
    helper.GetAttr(kTickAttrLineColor, m_v.lineColor);
    helper.GetAttr(kTickAttrShowBenchmark, m_v.showBenchmark);
    helper.GetAttr(kTickAttrVolume, m_v.volume);
    helper.GetAttr(kTickAttrVolumeScale, m_v.volumeScale);
    // Documents before the indicator sub-chart keep no switch for it and an older quantity kind.
    if (version >= kTickVersionIndicator)
      helper.GetOptionalAttr(kTickAttrShowInd, m_v.showInd, 0);
    else
      m_v.showInd = 0;
    helper.GetAttr(kTickAttrInd, m_v.ind);
    helper.GetOptionalAttr(kTickAttrPVHFreq, m_v.pvhFreq, 0);
    if (version >= kTickVersionIndicator)
      helper.GetOptionalAttr(kTickAttrBestBuySellQdtType, m_v.bestBuySellQdtType, 0);
    else
      m_v.bestBuySellQdtType = kTickOldBestBuySellQdtType;
    helper.GetOptionalAttr(kTickAttrPVHZoom, m_v.pvhZoom, 0);
    helper.GetOptionalAttr(kTickAttrFreqType, m_v.freqType, kTickDefaultFreqType);
    helper.GetOptionalAttr(kTickAttrRotate, m_v.rotate, 0);
    helper.GetOptionalAttr(kTickAttrCycleTime, m_v.cycleTime, 5);
    helper.GetOptionalAttr(kTickAttrLineWidth, m_v.lineWidth, 2);
    helper.GetOptionalAttr(kTickAttrRotatePaneID, m_v.rotatePaneId, {});
    helper.GetOptionalAttr(kTickAttrSelectRotatePaneID, m_v.selectRotatePaneId, {});
    helper.GetOptionalAttr(kTickAttrSymbolRotate, m_v.symbolRotate, 0);
    helper.GetOptionalAttr(kTickAttrSymbolCycleTime, m_v.symbolCycleTime, 5);
    helper.GetOptionalAttr(kTickAttrShowSymbolID, m_v.showSymbolId, 1);
    helper.GetOptionalAttr(kTickAttrDerivedSortedCol, m_v.derivedSort.column, -1);
    helper.GetOptionalAttr(kTickAttrDerivedSortedState, m_v.derivedSort.state, 0);
    helper.GetOptionalAttr(kTickAttrCompareSortedCol, m_v.compareSort.column, -1);
    helper.GetOptionalAttr(kTickAttrCompareSortedState, m_v.compareSort.state, 0);
    LoadUserSwitches(helper);
    // The sub-mode flag lies outside m_v, which is why AssignFrom does not carry it along.
    helper.GetOptionalAttr(kTickAttrUserSubMode, m_userSubMode, 0);
    helper.GetOptionalAttr(kTickAttrTabAlignType, m_v.tabAlignType, 2);
    helper.GetOptionalAttr(kTickAttrShowGroupInfo, m_v.showGroupInfo, 0);
    helper.GetOptionalAttr(kTickAttrBAVertical, m_v.baVertical, 0);
    helper.GetOptionalAttr(kTickAttrBAShow, m_v.baShow, 1);
    helper.GetOptionalAttr(kTickAttrRankType, m_v.rankType, 0);
    helper.GetOptionalAttr(kTickAttrShowMOPrice, m_v.showMOPrice, 0);
    helper.GetOptionalAttr(kTickAttrShowAlertPrice, m_v.showAlertPrice, 0);
    helper.GetOptionalAttr(kTickAttrShowMaxMinPrice, m_v.showMaxMinPrice, 0);
    helper.GetOptionalAttr(kTickAttrShowCDP, m_v.showCDP, 0);
    helper.GetOptionalAttr(kTickAttrShowAvgLine, m_v.showAvgLine, 1);
    helper.GetOptionalAttr(kTickAttrShowPriceDiff, m_v.showPriceDiff, 0);
    helper.GetOptionalAttr(kTickAttrShowMaxMinuteVol, m_v.showMaxMinuteVol, 0);
    helper.GetOptionalAttr(kTickAttrHtmlSetting, m_v.htmlSetting, std::string());
    // The base class keeps this flag behind a setter, so the number is read into a local and
    // turned into a truth value; any nonzero number counts as on.
    int syncTradeBar = 0;
    helper.GetOptionalAttr(kAttrSyncTradeBar, syncTradeBar, 0);
    SetSyncTradeBar(syncTradeBar != 0);
    helper.GetOptionalAttr(kTickAttrLatestAtTop, m_v.latestAtTop, 0);
    helper.GetOptionalAttr(kTickAttrBAMarket, m_v.baMarket, 1);
    helper.GetOptionalAttr(kTickAttrPreMarketSim, m_v.preMarketSim, 1);
    helper.GetOptionalAttr(kTickAttrNoUpDown, m_v.noUpDown, 0);
    helper.GetOptionalAttr(kTickAttrStockSimBtnState, m_v.stockSimBtnState, 0);
    helper.GetOptionalAttr(kTickAttrHTType, m_v.htType, 0);
    helper.GetOptionalAttr(kTickAttrTSEMarket, m_v.tseMarket, 1);
    helper.GetOptionalAttr(kTickAttrSubMarket, m_v.subMarket, 2);
    helper.GetOptionalAttr(kTickAttrOpenBAMarket, m_v.openBAMarket, 2);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CTickModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    helper.SetAttr(kTickAttrShowTitle, m_v.showTitle);
    helper.SetAttr(kTickAttrShowGroupInfo, m_v.showGroupInfo);
    helper.SetAttr(kTickAttrLockSymbol, m_v.lockSymbol);
    // Fonts, symbol and watch list are written only when GetInit holds; the remaining settings are
    // written either way.
    if (GetInit()) {
      SaveFontAttrs(helper);
      helper.SetAttr(kTickAttrSymbolID, m_v.symbolId);
      helper.SetAttr(kTickAttrWatchListID, m_v.watchListId);
    }
    helper.SetAttr(kTickAttrLayout, m_v.layout);
    helper.SetAttr(kTickAttrSubchart, m_v.subchart);
    helper.SetAttr(kTickAttrShowTab, m_v.showTab);
    helper.SetAttr(kTickAttrTabAlignType, m_v.tabAlignType);
    helper.SetAttr(kTickAttrChart, m_v.chart);
    helper.SetAttr(kTickAttrYScale, m_v.yScale);
    helper.SetAttr(kTickAttrPercent, m_v.percent);
    helper.SetAttr(kTickAttrYScaleL, m_v.yScaleL);
    helper.SetAttr(kTickAttrYScaleU, m_v.yScaleU);
    helper.SetAttr(kTickAttrYLabel, m_v.yLabel);
    helper.SetAttr(kTickAttrLineColor, m_v.lineColor);
    helper.SetAttr(kTickAttrShowBenchmark, m_v.showBenchmark);
    helper.SetAttr(kTickAttrVolume, m_v.volume);
    helper.SetAttr(kTickAttrVolumeScale, m_v.volumeScale);
    helper.SetAttr(kTickAttrShowInd, m_v.showInd);
    helper.SetAttr(kTickAttrInd, m_v.ind);
    helper.SetAttr(kTickAttrPVHFreq, m_v.pvhFreq);
    SetUnlessDefault(helper, kTickAttrBestBuySellQdtType, m_v.bestBuySellQdtType, 3);
    // Zoom 0 can be left out because Load falls back to 0 for this attribute. Whoever changes a
    // default passed here has to change the one in Load as well, or a left-out value comes back
    // different.
    SetUnlessDefault(helper, kTickAttrPVHZoom, m_v.pvhZoom, 0);
    SetUnlessDefault(helper, kTickAttrFreqType, m_v.freqType, kTickDefaultFreqType);
    SetUnlessDefault(helper, kTickAttrRotate, m_v.rotate, 0);
    helper.SetAttr(kTickAttrCycleTime, m_v.cycleTime);
    helper.SetAttr(kTickAttrLineWidth, m_v.lineWidth);
    // An empty list is left out, and Load gives an empty list for the absent attribute.
    if (!m_v.rotatePaneId.empty()) helper.SetAttr(kTickAttrRotatePaneID, m_v.rotatePaneId);
    if (!m_v.selectRotatePaneId.empty()) helper.SetAttr(kTickAttrSelectRotatePaneID, m_v.selectRotatePaneId);
    SetUnlessDefault(helper, kTickAttrSymbolRotate, m_v.symbolRotate, 0);
    helper.SetAttr(kTickAttrSymbolCycleTime, m_v.symbolCycleTime);
    helper.SetAttr(kTickAttrShowSymbolID, m_v.showSymbolId);
    SetUnlessDefault(helper, kTickAttrDerivedSortedCol, m_v.derivedSort.column, -1);
    SetUnlessDefault(helper, kTickAttrDerivedSortedState, m_v.derivedSort.state, 0);
    SetUnlessDefault(helper, kTickAttrCompareSortedCol, m_v.compareSort.column, -1);
    SetUnlessDefault(helper, kTickAttrCompareSortedState, m_v.compareSort.state, 0);
    SaveUserSwitches(helper);
    SetUnlessDefault(helper, kTickAttrUserSubMode, m_userSubMode, 0);
    helper.SetAttr(kTickAttrBAVertical, m_v.baVertical);
    helper.SetAttr(kTickAttrBAShow, m_v.baShow);
    SetUnlessDefault(helper, kTickAttrRankType, m_v.rankType, 1);
    helper.SetAttr(kTickAttrShowMOPrice, m_v.showMOPrice);
    SetUnlessDefault(helper, kTickAttrShowAlertPrice, m_v.showAlertPrice, 0);
    SetUnlessDefault(helper, kTickAttrShowMaxMinPrice, m_v.showMaxMinPrice, 0);
    SetUnlessDefault(helper, kTickAttrShowCDP, m_v.showCDP, 0);
    // The average line is on unless switched off, and only its switching off is written.
    if (m_v.showAvgLine == 0) helper.SetAttr(kTickAttrShowAvgLine, 0);
    SetUnlessDefault(helper, kTickAttrShowPriceDiff, m_v.showPriceDiff, 0);
    SetUnlessDefault(helper, kTickAttrShowMaxMinuteVol, m_v.showMaxMinuteVol, 0);
    if (!m_v.htmlSetting.empty()) helper.SetAttr(kTickAttrHtmlSetting, m_v.htmlSetting);
    // Written only when on; Load reads the absent attribute as 0 and switches the flag off.
    if (GetSyncTradeBar()) helper.SetAttr(kAttrSyncTradeBar, 1);
    SetUnlessDefault(helper, kTickAttrLatestAtTop, m_v.latestAtTop, 0);
    SetUnlessDefault(helper, kTickAttrBAMarket, m_v.baMarket, 1);
    SetUnlessDefault(helper, kTickAttrPreMarketSim, m_v.preMarketSim, 1);
    SetUnlessDefault(helper, kTickAttrNoUpDown, m_v.noUpDown, 0);
    helper.SetAttr(kTickAttrStockSimBtnState, m_v.stockSimBtnState);
    SetUnlessDefault(helper, kTickAttrHTType, m_v.htType, 0);
    SetUnlessDefault(helper, kTickAttrTSEMarket, m_v.tseMarket, 1);
    SetUnlessDefault(helper, kTickAttrSubMarket, m_v.subMarket, 2);
    helper.SetAttr(kTickAttrOpenBAMarket, m_v.openBAMarket);
    return TRUE;
  } catch (const std::exception& error) {
    // Attributes set before the exception stay in the element, so after FALSE its contents may be
    // incomplete.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickModeData::Save %s", error.what());
    return FALSE;
  }
}
