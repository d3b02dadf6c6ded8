/*
 * Holds a signal pane's settings, moves them to and from the page's attributes, and keeps the
 * parts that depend on each other in step. The list of sources decides the number of tabs, and the
 * tabs decide how many width lists and start columns there are. The sync methods follow that
 * chain: start columns call widths, and widths call condition sources, so calling the last link
 * refreshes all three. Load and Save use the same attribute keys and must be changed together.
 * Conditions travel as one text, and their bound places are worked out again from the source list.
 */
#include "alerts/SignalModeData.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "alerts/SignalConstants.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "data/StockMgr.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

using namespace signalpane;

namespace {

// The position is the market number used by the price and volume arrays, and the name is part of
// the saved keys, as in "FilterByHKPrice" and "HKPrice". Renaming or reordering entries would lose
// or mix up the filters of saved pages.
constexpr const char* kMarketNames[kMarketCount] = {"ShanghaiA", "ShanghaiB", "ShenzhenA", "ShenzhenB", "HK", "TWC"};

struct ConditionSource {
  const char* id;
  int market;
  int kind;
};
// Each pair of market and kind occurs once, so a lookup works in both directions: from the pair to
// the id, and from the id to the pair.
constexpr ConditionSource kConditionSources[] = {
    {"AL000134.TW", kConditionMarketTW, 0}, {"AL000135.TW", kConditionMarketTW, 1},
    {"AL000057.HK", kConditionMarketHK, 0}, {"AL000058.HK", kConditionMarketHK, 1},
    {"AL000064.SH", kConditionMarketCN, 0}, {"AL000065.SH", kConditionMarketCN, 1}};

// Gives null for a pair the table lacks, so callers must test the result before making a string of
// it.
const char* SourceOf(int market, int kind) {
  for (const ConditionSource& s : kConditionSources)
    if (s.market == market && s.kind == kind) return s.id;
  return nullptr;
}

const std::vector<UINT>& AllFields() {
  static const std::vector<UINT> all = {0, 1, 2, 3, 4, 5, 6, 7};
  return all;
}

const std::vector<UINT>& DefaultSelectFields() {
  static const std::vector<UINT> fields = {2, 3, 4, 5, 6};
  return fields;
}

// Guards the four per-market arrays against an index outside them.
bool InMarkets(int market) { return market >= 0 && market < kMarketCount; }

// A width list of any length; empty when missing or unreadable.
std::vector<int> ReadWidths(const CAttrSetHelper& helper, const std::string& key) {
  std::string text;
  helper.GetOptionalAttr(key, text, std::string());
  std::vector<int> widths;
  // Clearing drops whatever a failed parse may have left, so a bad list counts as no list.
  if (!text.empty() && !CAttrSetHelper::ParseIntList(text, widths)) widths.clear();
  return widths;
}

CModeData* CreateSignalModeData(int) { return new CSignalModeData(); }

// Empty pieces are kept as 0 so that later numbers hold their position: "1,,5" gives 1, 0, 5. Even
// an empty text gives one 0, which callers must allow for.
std::vector<int> SplitNumbers(const std::string& text) {
  std::vector<int> numbers;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    numbers.push_back(std::atoi(piece.c_str()));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return numbers;
}

}  // namespace

// The alert ids come first, because both the selection and the tab count that sizes the column
// lists are taken from them.
CSignalModeData::CSignalModeData() : CModeData(PM_SIGNAL) {
  FillDefaultAlertIDs();
  m_alertSelectIds = m_alertIds;
  m_watchList = CListID(1, std::string());
  m_allFieldSort = AllFields();
  // A new pane shows the price only; a page without the key shows the five value columns.
  m_selectFields = {2};
  m_columnWidths.assign(static_cast<size_t>(GetTabCount()), {});
  m_startColumns.assign(m_columnWidths.size(), 2);
}

// Builds a complete default object first and then overwrites it, so both the base part and the
// signal part go through Copy.
CSignalModeData::CSignalModeData(const CSignalModeData& other) : CSignalModeData() { Copy(other); }

// Copies the fonts and the signal fields by hand; the rest of the base part is left to Copy. A new
// member has to be added to this list or copies will lose it.
CSignalModeData& CSignalModeData::operator=(const CSignalModeData& other) {
  if (this == &other) return *this;
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_alertIds = other.m_alertIds;
  m_alertSelectIds = other.m_alertSelectIds;
  m_exchIds = other.m_exchIds;
  m_columnWidths = other.m_columnWidths;
  m_tse = other.m_tse;
  m_otc = other.m_otc;
  m_hkStock = other.m_hkStock;
  m_hkFutOpt = other.m_hkFutOpt;
  m_shShanghai = other.m_shShanghai;
  m_shShenzhen = other.m_shShenzhen;
  m_filterByExch = other.m_filterByExch;
  std::copy(std::begin(other.m_price), std::end(other.m_price), m_price);
  std::copy(std::begin(other.m_avgVol), std::end(other.m_avgVol), m_avgVol);
  std::copy(std::begin(other.m_filterByPrice), std::end(other.m_filterByPrice), m_filterByPrice);
  std::copy(std::begin(other.m_filterByAvgVol), std::end(other.m_filterByAvgVol), m_filterByAvgVol);
  m_type = other.m_type;
  m_speed = other.m_speed;
  m_symbol = other.m_symbol;
  m_savedSymbol = other.m_savedSymbol;
  m_showTab = other.m_showTab;
  m_rotate = other.m_rotate;
  m_cycleTime = other.m_cycleTime;
  m_symbolList = other.m_symbolList;
  m_watchList = other.m_watchList;
  m_allFieldSort = other.m_allFieldSort;
  m_selectFields = other.m_selectFields;
  m_startColumns = other.m_startColumns;
  m_showDB = other.m_showDB;
  m_conditions = other.m_conditions;
  return *this;
}

// The base part is taken from any mode's data; the signal fields follow just when the source
// really is signal data, and otherwise keep their present values.
void CSignalModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  if (const auto* signal = dynamic_cast<const CSignalModeData*>(&source)) *this = *signal;
}

int CSignalModeData::GetGroupMarket(const std::string& name) {
  const struct {
    UINT title;
    int market;
  } kGroups[] = {{IDS_SIGNAL_GROUP_TW, kConditionMarketTW},
                 {IDS_SIGNAL_GROUP_HK, kConditionMarketHK},
                 {IDS_SIGNAL_GROUP_SH, kConditionMarketCN}};
  for (const auto& group : kGroups) {
    const std::string title = LoadString(group.title);
    // An empty title would be found in every name, so a title that failed to load is skipped. The
    // first title contained in the name decides.
    if (!title.empty() && name.find(title) != std::string::npos) return group.market;
  }
  return -1;
}

// Appends to the list instead of replacing it, so callers start from an empty one. The first
// Taiwan group settles the search: if no source can be read for it, the loop ends and the fixed
// default is used.
void CSignalModeData::FillDefaultAlertIDs() {
  const CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists != nullptr) {
    for (int g = 0; g < lists->GetGroupCount(kGroupSignal); ++g) {
      std::string name;
      if (!lists->GetGroupInfo(kGroupSignal, g, name) || GetGroupMarket(name) != kConditionMarketTW) continue;
      // The condition markets number the exchanges the feed's records carry.
      std::vector<AlertBaseAttr> sources;
      if (lists->GetBaseAttrs(kConditionMarketTW, kBaseAttrAlerts, sources, 0) && !sources.empty()) {
        m_alertIds.push_back(sources.front().id);
        return;
      }
      break;
    }
  }
  // Without the feed's groups (no manager, or before the login listed them) a new pane still shows signals.
  m_alertIds.push_back(kDefaultSource);
}

void CSignalModeData::FillWizardDefaults() {
  // The alerts must be settled before the selection, which may be copied from them.
  if (m_alertIds.empty()) FillDefaultAlertIDs();
  if (m_alertSelectIds.empty()) m_alertSelectIds = m_alertIds;
}

// The two outputs are optional, and they are written on a match alone; after a false result they
// hold what the caller put there.
bool CSignalModeData::IsConditionSource(const std::string& id, int* kind, int* market) {
  for (const ConditionSource& s : kConditionSources) {
    if (id != s.id) continue;
    if (kind != nullptr) *kind = s.kind;
    if (market != nullptr) *market = s.market;
    return true;
  }
  return false;
}

int CSignalModeData::GetTabCount() const {
  const int n = static_cast<int>(m_alertIds.size());
  // The extra tab is the one for all sources together: three sources make four tabs, while one
  // source or none makes a single tab.
  return n > 1 ? n + 1 : 1;
}

int CSignalModeData::GetPrice(int market) const { return InMarkets(market) ? m_price[market] : -1; }
int CSignalModeData::GetAvgVol(int market) const { return InMarkets(market) ? m_avgVol[market] : -1; }
int CSignalModeData::GetFilterByPrice(int market) const { return InMarkets(market) ? m_filterByPrice[market] : -1; }
int CSignalModeData::GetFilterByAvgVol(int market) const { return InMarkets(market) ? m_filterByAvgVol[market] : -1; }
void CSignalModeData::SetPrice(int value, int market) {
  if (InMarkets(market)) m_price[market] = value;
}
void CSignalModeData::SetAvgVol(int value, int market) {
  if (InMarkets(market)) m_avgVol[market] = value;
}
void CSignalModeData::SetFilterByPrice(int value, int market) {
  if (InMarkets(market)) m_filterByPrice[market] = value;
}
void CSignalModeData::SetFilterByAvgVol(int value, int market) {
  if (InMarkets(market)) m_filterByAvgVol[market] = value;
}

void CSignalModeData::SetTabColumnWidths(int tab, const std::vector<int>& widths) {
  if (tab >= 0 && tab < static_cast<int>(m_columnWidths.size())) m_columnWidths[static_cast<size_t>(tab)] = widths;
}

// The argument is a place in the column order, not a field number. With the order 0, 1, 5, 2 and
// field 2 selected, place 3 is selected and place 2 is not.
BOOL CSignalModeData::IsSelectedFieldAt(int position) const {
  if (position < 0 || position >= static_cast<int>(m_allFieldSort.size())) return FALSE;
  const UINT field = m_allFieldSort[static_cast<size_t>(position)];
  return std::find(m_selectFields.begin(), m_selectFields.end(), field) != m_selectFields.end() ? TRUE : FALSE;
}

// Looks for the first selected place from 2 up to the last but one, and falls back to 2. With the
// standard order, selecting just field 4 gives 4, but selecting just field 7 gives 2, since the
// last place is not searched. The result has one entry per width list, so the widths must be
// settled beforehand.
void CSignalModeData::GetDefaultStartColumns(std::vector<UINT>& out) const {
  UINT first = 2;
  for (int p = 2; p < static_cast<int>(m_allFieldSort.size()) - 1; ++p) {
    if (IsSelectedFieldAt(p)) {
      first = static_cast<UINT>(p);
      break;
    }
  }
  out.assign(m_columnWidths.size(), first);
}

void CSignalModeData::SyncConditionSources() {
  // Removing the condition sources first lets this run repeatedly without piling up duplicates,
  // and moves the remaining sources to their final places.
  m_alertIds.erase(std::remove_if(m_alertIds.begin(), m_alertIds.end(),
                                  [](const std::string& id) { return IsConditionSource(id); }),
                   m_alertIds.end());
  // The outer loop groups the sources by market, whatever the order of the conditions. With one
  // plain source, an enabled Hong Kong condition listed before an enabled Taiwan one still gets
  // place 2, and the Taiwan one place 1.
  for (int market : {kConditionMarketTW, kConditionMarketHK, kConditionMarketCN}) {
    for (SignalCondition& c : m_conditions) {
      if (c.market != market || c.enabled == 0) continue;
      // A kind other than 0 or 1, such as the initial 2, has no source, and the condition is
      // marked unbound with -1.
      const char* source = c.kind == 0 || c.kind == 1 ? SourceOf(market, c.kind) : nullptr;
      if (source == nullptr) {
        c.sourceIndex = -1;
        continue;
      }
      m_alertIds.push_back(source);
      c.sourceIndex = static_cast<int>(m_alertIds.size()) - 1;
    }
  }
}

void CSignalModeData::SyncColumnWidths() {
  // The condition sources change the number of tabs, so they must be synced before the tabs are
  // counted.
  SyncConditionSources();
  const size_t tabs = static_cast<size_t>(GetTabCount());
  // When the count differs, the old lists can no longer be matched to tabs, so every tab starts
  // again with an empty list.
  if (m_columnWidths.size() != tabs) m_columnWidths.assign(tabs, {});
}

void CSignalModeData::SyncStartColumns() {
  SyncColumnWidths();
  if (m_startColumns.size() != m_columnWidths.size()) GetDefaultStartColumns(m_startColumns);
}

// After the sync, each of the exchange ids 7, 8 and 9 turns on its own switches if they are off,
// and then the exchange filter as well. For id 7 both Hong Kong switches must be off; if one is
// on, the user's choice stands and the filter flag is left alone.
void CSignalModeData::Validate() {
  SyncStartColumns();
  for (UINT id : m_exchIds) {
    bool set = false;
    if (id == 7 && m_hkStock == 0 && m_hkFutOpt == 0) m_hkStock = m_hkFutOpt = 1, set = true;
    if (id == 8 && m_shShanghai == 0) m_shShanghai = 1, set = true;
    if (id == 9 && m_shShenzhen == 0) m_shShenzhen = 1, set = true;
    if (set) m_filterByExch = 1;
  }
  CModeData::Validate();
}

void CSignalModeData::ReplacePlaceholders(std::string& caption, const std::vector<int>& values) {
  // Counting down to 1 keeps the unsigned index from wrapping, and an empty value list skips the
  // loop.
  for (size_t k = values.size(); k >= 1; --k) {
    const std::string mark = "%" + std::to_string(k);
    const std::string value = std::to_string(values[k - 1]);
    // The search goes on behind the inserted value. With values 5 and 20, "up %1 in %2" becomes
    // "up 5 in 20"; a mark beyond the last value stays as text.
    for (size_t at = caption.find(mark); at != std::string::npos; at = caption.find(mark, at + value.size()))
      caption.replace(at, mark.size(), value);
  }
}

// Relies on the places set by the last SyncConditionSources, and the first condition bound to the
// given place supplies the values.
BOOL CSignalModeData::ApplyConditionValues(int sourceIndex, std::string& caption) const {
  for (const SignalCondition& c : m_conditions) {
    if (c.sourceIndex != sourceIndex) continue;
    ReplacePlaceholders(caption, c.values);
    return TRUE;
  }
  return FALSE;
}

std::string CSignalModeData::ConditionsToText(const std::vector<SignalCondition>& conditions) {
  std::string text;
  for (const SignalCondition& c : conditions) {
    // A condition without values is not written, so it does not come back after a save and load.
    if (c.values.empty()) continue;
    // A record is market, kind, enabled and then the values: Taiwan, kind 0, on, with 5 and 20
    // becomes "1,0,1,5,20". Any nonzero enabled is written as 1.
    std::string record = std::to_string(c.market) + "," + std::to_string(c.kind) + "," + (c.enabled != 0 ? "1" : "0");
    for (int v : c.values) record += "," + std::to_string(v);
    text += (text.empty() ? "" : ";") + record;
  }
  return text;
}

void CSignalModeData::ConditionsFromText(const std::string& text, std::vector<SignalCondition>& conditions) {
  // Without this return the loop would run once on the empty text and append a blank condition.
  if (text.empty()) return;
  // One working record for the whole text: a record lacking a leading number keeps the one before it.
  SignalCondition working;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t semi = text.find(';', start);
    const std::string record = text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    const std::vector<int> numbers = SplitNumbers(record);
    // An empty record still splits into a single 0, so the test keeps that 0 from replacing the
    // market.
    if (numbers.size() > 0 && !record.empty()) working.market = numbers[0];
    if (numbers.size() > 1) working.kind = numbers[1];
    if (numbers.size() > 2) working.enabled = numbers[2];
    // Values are replaced as a whole or inherited as a whole: in "1,0,1,5,20;7,1" the second
    // condition has market 7 and kind 1, and takes over enabled 1 and the values 5 and 20.
    if (numbers.size() > 3) working.values.assign(numbers.begin() + 3, numbers.end());
    conditions.push_back(working);
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
}

// The output is overwritten even when the result is FALSE, which leaves the caller with an empty
// string.
BOOL CSignalModeData::GetSymbolID(std::string& symbol) {
  symbol = m_symbol;
  return m_symbol.empty() ? FALSE : TRUE;
}

// Hands out the member itself, so a change made through the pointer changes this pane's settings.
CListID* CSignalModeData::GetListID(int flag) {
  CheckListID(m_watchList, flag);
  return &m_watchList;
}

void CSignalModeData::SetListID(const CListID& id) { m_watchList = NormalisedListID(id); }

// Settings that are not the user's own for this pane go back to neutral: font size 0 and empty
// faces, and the same watch list a new pane starts with.
void CSignalModeData::ApplyPageSettings() {
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace(std::string());
    SetDigitFontFace(std::string());
  }
  if (!GetUseUserList()) m_watchList = CListID(1, std::string());
}

// The order of reading matters, since later defaults are built from earlier values. An exception
// is logged and gives FALSE, but the fields read up to then keep their new values.
BOOL CSignalModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    helper.GetAttr("AlertID", m_alertIds);
    helper.GetAttr("ExchID", m_exchIds);
    helper.GetOptionalAttr("TSE", m_tse, 1);
    helper.GetOptionalAttr("OTC", m_otc, 1);
    // These four default to 0 when the key is missing, although a new pane starts with 1; Save
    // therefore writes them without a default test.
    helper.GetOptionalAttr("HKSTOCK", m_hkStock, 0);
    helper.GetOptionalAttr("HKFUTOPT", m_hkFutOpt, 0);
    helper.GetOptionalAttr("SHSHANGHAI", m_shShanghai, 0);
    helper.GetOptionalAttr("SHSHENZHEN", m_shShenzhen, 0);
    helper.GetOptionalAttr("FilterByExch", m_filterByExch, 0);
    for (int m = 0; m < kMarketCount; ++m)
      helper.GetOptionalAttr(std::string("FilterBy") + kMarketNames[m] + "Price", m_filterByPrice[m], 0);
    for (int m = 0; m < kMarketCount; ++m)
      helper.GetOptionalAttr(std::string("FilterBy") + kMarketNames[m] + "AvgVol", m_filterByAvgVol[m], 0);
    for (int m = 0; m < kMarketCount; ++m)
      helper.GetOptionalAttr(std::string(kMarketNames[m]) + "Price", m_price[m], 0);
    for (int m = 0; m < kMarketCount; ++m)
      helper.GetOptionalAttr(std::string(kMarketNames[m]) + "AvgVol", m_avgVol[m], 0);
    helper.GetOptionalAttr("Type", m_type, 1);
    helper.GetOptionalAttr("Speed", m_speed, 2);
    // The loaded alert ids serve as the default selection, so AlertID has to be read before this.
    helper.GetOptionalAttr("AlertSelectID", m_alertSelectIds, m_alertIds);
    helper.GetOptionalAttr("ShowTab", m_showTab, 1);
    helper.GetOptionalAttr("Rotate", m_rotate, 0);
    helper.GetOptionalAttr("CycleTime", m_cycleTime, kDefaultCycleTime);
    helper.GetOptionalAttr("SymbolList", m_symbolList, 0);
    helper.GetOptionalAttr("WatchListID", m_watchList, CListID());
    helper.GetOptionalAttr("AllFieldSort", m_allFieldSort, AllFields());
    helper.GetOptionalAttr("SelectField", m_selectFields, DefaultSelectFields());
    // Too short an order cannot place every field, so the order and the selection are reset
    // together.
    if (m_allFieldSort.size() < static_cast<size_t>(kFieldCount)) {
      m_allFieldSort = AllFields();
      m_selectFields = DefaultSelectFields();
    }
    m_columnWidths.clear();
    // The first list belongs to the first tab, and with two or more sources one list per source
    // follows, which matches GetTabCount. Two sources give three lists.
    m_columnWidths.push_back(ReadWidths(helper, "ColumnWidth"));
    if (m_alertIds.size() > 1)
      for (const std::string& id : m_alertIds) m_columnWidths.push_back(ReadWidths(helper, id + "ColumnWidth"));
    std::vector<UINT> defaults;
    // Needs the column order, the selection and the width lists loaded above.
    GetDefaultStartColumns(defaults);
    helper.GetOptionalAttr("StartColumn", m_startColumns, defaults);
    if (m_startColumns.size() != m_columnWidths.size()) m_startColumns = defaults;
    helper.GetOptionalAttr("ShowDB", m_showDB, 1);
    LoadUserSwitches(helper);
    std::string conditions;
    helper.GetOptionalAttr("Condition", conditions, std::string());
    // The text carries no bound places, so new conditions stay at -1 until a sync, such as the one
    // in Validate.
    ConditionsFromText(conditions, m_conditions);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CSignalModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    SaveFontAttrs(helper);
    helper.SetAttr("AlertID", m_alertIds);
    helper.SetAttr("ExchID", m_exchIds);
    // The default given here has to equal the one Load uses for the same key, or a value left out
    // would be read back as another.
    SetUnlessDefault(helper, "TSE", m_tse, 1);
    SetUnlessDefault(helper, "OTC", m_otc, 1);
    helper.SetAttr("HKSTOCK", m_hkStock);
    helper.SetAttr("HKFUTOPT", m_hkFutOpt);
    helper.SetAttr("SHSHANGHAI", m_shShanghai);
    helper.SetAttr("SHSHENZHEN", m_shShenzhen);
    SetUnlessDefault(helper, "FilterByExch", m_filterByExch, 0);
    for (int m = 0; m < kMarketCount; ++m)
      helper.SetAttr(std::string("FilterBy") + kMarketNames[m] + "Price", m_filterByPrice[m]);
    for (int m = 0; m < kMarketCount; ++m)
      helper.SetAttr(std::string("FilterBy") + kMarketNames[m] + "AvgVol", m_filterByAvgVol[m]);
    for (int m = 0; m < kMarketCount; ++m) helper.SetAttr(std::string(kMarketNames[m]) + "Price", m_price[m]);
    for (int m = 0; m < kMarketCount; ++m) helper.SetAttr(std::string(kMarketNames[m]) + "AvgVol", m_avgVol[m]);
    SetUnlessDefault(helper, "Type", m_type, 1);
    SetUnlessDefault(helper, "Speed", m_speed, 2);
    helper.SetAttr("AlertSelectID", m_alertSelectIds);
    SetUnlessDefault(helper, "ShowTab", m_showTab, 1);
    SetUnlessDefault(helper, "Rotate", m_rotate, 0);
    helper.SetAttr("CycleTime", m_cycleTime);
    SetUnlessDefault(helper, "SymbolList", m_symbolList, 0);
    helper.SetAttr("WatchListID", m_watchList);
    helper.SetAttr("AllFieldSort", m_allFieldSort);
    helper.SetAttr("SelectField", m_selectFields);
    // Brings the lists to the present number of tabs before they are written; this can change the
    // object being saved.
    SyncColumnWidths();
    helper.SetAttr("ColumnWidth", m_columnWidths.empty() ? std::vector<int>() : m_columnWidths.front());
    // List i + 1 belongs to source i because list 0 is the first tab's. A single source has no
    // list of its own.
    if (m_columnWidths.size() >= 2 && m_alertIds.size() >= 2)
      for (size_t i = 0; i < m_alertIds.size() && i + 1 < m_columnWidths.size(); ++i)
        helper.SetAttr(m_alertIds[i] + "ColumnWidth", m_columnWidths[i + 1]);
    SyncStartColumns();
    helper.SetAttr("StartColumn", m_startColumns);
    helper.SetAttr("ShowDB", m_showDB);
    SaveUserSwitches(helper);
    helper.SetAttr("Condition", ConditionsToText(m_conditions));
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalModeData::Save %s", error.what());
    return FALSE;
  }
}

const CModeDataClass& CSignalModeData::RuntimeClass() {
  // A single static instance outlives the registration, which keeps its address.
  static const CModeDataClass cls{"CSignalModeData", PM_SIGNAL, &CreateSignalModeData};
  return cls;
}

bool RegisterSignalModeDataClass() { return RegisterModeDataClass(PM_SIGNAL, &CSignalModeData::RuntimeClass()); }
