/*
 * Holds the state of a K chart page: symbol, watch list, display switches, and for each bar
 * frequency one main record and a set of sub chart records. Load and LoadStyle read their own
 * attributes and share LoadCharts for the records; Save and SaveStyle share SaveCharts in the same
 * way. A freshly constructed object serves as the defaults on both sides, so the constructor is
 * part of the document format. The parameter text is a second way in, which changes symbol, list
 * and charts through SetParam. Symbol lookups need the global stock manager, and the code here
 * copes with its absence.
 */
#include "ta/kchart/KChartModeData.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <span>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/model/ModeDataClass.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "ta/kchart/ZoomSteps.h"
#include "util/FreqIterator.h"

using namespace kchart;

namespace {

constexpr int kOrderFirstFreq = 1;
constexpr int kMaxFocusIndex = 6;
constexpr int kDefaultSubIndicator = 27;  // the indicator of an S item that names none
// The first letter of an item in the parameter text, which SetParamTail sorts the items by.
constexpr char kParamItemMain = 'M';
constexpr char kParamItemSub = 'S';
constexpr char kParamItemLast = 'N';

// Every frequency code of the chart, in display order.
template <typename F>
void ForEachFreq(F&& visit) {
  // The iterator built on kFreqEnd is the stop mark, so that code itself is not visited.
  for (FreqIterator it(kOrderFirstFreq); it != FreqIterator(kFreqEnd); it.Next()) visit(it.GetId());
}

// Element numbers run one below the frequency code: code 1 is stored as Main0, code 14 as Main13.
std::string ElementName(const char* word, int freq) { return std::string(word) + std::to_string(freq - 1); }

// An integer as the parameter text carries it: leading digits, 0 for none.
int TextToInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

// The new object belongs to whoever calls the factory.
CModeData* CreateKChartModeData(int) { return new CKChartModeData(); }

}  // namespace

// Sets up the default records first, then copies them to each frequency and fits the MA and sub
// chart arguments to it. LoadCharts, Save and SaveStyle build such an object to compare with, so a
// changed starting value also changes how documents read that left it out.
CKChartModeData::CKChartModeData() : CModeData(kKChartMode) {
  m_defaultSubs[0].SetShown(TRUE);
  m_defaultSubs[0].SetID(0, kGroupVolume);
  m_defaultSubs[0].SetID(1, kVolumeFirst);
  m_defaultSubs[1].SetShown(TRUE);
  m_defaultSubs[1].SetID(1, 1004);
  m_defaultSubs[2].SetShown(TRUE);
  m_defaultSubs[2].SetID(1, 1002);
  SetMADefaults(kDefaultFreq, m_defaultMain);
  for (CKChartSubParam& sub : m_defaultSubs) FillSubParamArguments(kDefaultFreq, sub);
  ForEachFreq([this](int f) {
    // The copy carries the arguments of kDefaultFreq, so they have to be set again for this
    // frequency after it.
    CKChartMainParam& main = m_mains[f] = m_defaultMain;
    SetMADefaults(f, main);
    for (int i = 0; i < kSubChartCount; ++i) {
      CKChartSubParam& sub = m_subs[static_cast<size_t>(i)][f] = m_defaultSubs[static_cast<size_t>(i)];
      FillSubParamArguments(f, sub);
    }
  });
}

// The self check only spares the copy. All copying happens before the swap, so a failure there
// leaves this object unchanged.
CKChartModeData& CKChartModeData::operator=(const CKChartModeData& other) {
  if (this == &other) return *this;
  CKChartModeData copy(other);
  Swap(copy);
  return *this;
}

// The base part is exchanged by way of a temporary. The qualified CModeData::operator= is needed
// because the operator of this class calls Swap itself. A member missing from the list would be
// lost in every assignment.
void CKChartModeData::Swap(CKChartModeData& o) noexcept {
  CModeData base(*this);
  CModeData::operator=(o);
  o.CModeData::operator=(base);
  std::swap(m_showTitle, o.m_showTitle);
  std::swap(m_lockSymbol, o.m_lockSymbol);
  m_symbolId.swap(o.m_symbolId);
  m_loadedSymbolId.swap(o.m_loadedSymbolId);
  std::swap(m_freq, o.m_freq);
  m_defaultMain.Swap(o.m_defaultMain);
  m_defaultSubs.swap(o.m_defaultSubs);
  m_mains.swap(o.m_mains);
  m_subs.swap(o.m_subs);
  std::swap(m_statusIdx, o.m_statusIdx);
  std::swap(m_watchListId, o.m_watchListId);
  m_arguments.swap(o.m_arguments);
  std::swap(m_showGrid, o.m_showGrid);
  std::swap(m_lineWidth, o.m_lineWidth);
  std::swap(m_symbolRotate, o.m_symbolRotate);
  std::swap(m_symbolCycleTime, o.m_symbolCycleTime);
  std::swap(m_showSymbolId, o.m_showSymbolId);
  std::swap(m_showHighLowPrice, o.m_showHighLowPrice);
  std::swap(m_focusIndex, o.m_focusIndex);
  std::swap(m_inspWndWidth, o.m_inspWndWidth);
  std::swap(m_loaded, o.m_loaded);
  m_showPan.swap(o.m_showPan);
  std::swap(m_showYCoord, o.m_showYCoord);
  std::swap(m_showMABackMark, o.m_showMABackMark);
  std::swap(m_showIndexTitle, o.m_showIndexTitle);
  std::swap(m_showMATitle, o.m_showMATitle);
  std::swap(m_fixedShowInspectWnd, o.m_fixedShowInspectWnd);
  std::swap(m_userDualSymbol, o.m_userDualSymbol);
  std::swap(m_nullSize, o.m_nullSize);
  std::swap(m_tickNullSize, o.m_tickNullSize);
  std::swap(m_showDR, o.m_showDR);
  std::swap(m_showTickSignal, o.m_showTickSignal);
}

// The static keeps the record alive after the call, so the address given to RegisterModeDataClass
// stays valid.
const CModeDataClass& CKChartModeData::RuntimeClass() {
  static const CModeDataClass cls{"CKChartModeData", kKChartMode, &CreateKChartModeData};
  return cls;
}

bool RegisterKChartModeDataClass() { return RegisterModeDataClass(kKChartMode, &CKChartModeData::RuntimeClass()); }

// ---- CModeData operations ------------------------------------------------------------------------------------

void CKChartModeData::Copy(const CModeData& source) {
  // A source of another mode hands over only its base part, and the chart settings here stay as
  // they are.
  CModeData::operator=(source);
  if (const auto* kchartSource = dynamic_cast<const CKChartModeData*>(&source)) *this = *kchartSource;
}

// Beyond the base class only the list and the symbol are reset; the chart records keep their
// values. The symbol is forced because a checked empty one would be refused.
void CKChartModeData::SetDefault() {
  CModeData::SetDefault();
  m_watchListId.SetData(kListUser, std::string(), 1);
  SetSymbolID(std::string(), TRUE, 0);
}

// Repairs the state in order: the list is checked before it is asked for a first symbol. A list of
// type kListTypeSymbols ends the method early, and none of the later steps run for it.
void CKChartModeData::Validate() {
  CModeData::Validate();
  AddWatchList();
  CheckListID(m_watchListId, 0);
  if (GetListID(1)->GetType() == kListTypeSymbols) return;
  if (m_symbolId.empty() && g_pStockMgr != nullptr) g_pStockMgr->GetFirstSymbol(m_symbolId, &m_watchListId);
  m_symbolId = CKVSymbolListMgr::ReplaceSymbolListExchID(m_symbolId, kOldTaiwanExchange, kTaiwanExchange);
  ForEachFreq([this](int f) {
    for (auto& subs : m_subs) {
      CKChartSubParam& sub = subs[f];
      // A -1 among the first three arguments marks them as not set, and they are then filled in
      // for this record's own frequency.
      if (sub.GetNParam(0) == -1 || sub.GetNParam(1) == -1 || sub.GetNParam(2) == -1) FillSubParamArguments(f, sub);
    }
  });
  if (!CFrequencyUtility::IsValid(m_freq)) m_freq = kDefaultFreq;
}

// Checks the stored list itself and returns its address; the list still belongs to this object.
CListID* CKChartModeData::GetListID(int flag) {
  CheckListID(m_watchListId, flag);
  return &m_watchListId;
}

void CKChartModeData::SetListID(const CListID& id) { m_watchListId = id; }

// On FALSE the caller's string is left as it was.
BOOL CKChartModeData::GetSymbolID(std::string& symbol) {
  if (m_symbolId.empty()) return FALSE;
  symbol = m_symbolId;
  return TRUE;
}

// The lookup takes place only when a check is asked for and the call is not forced. With a stock
// manager, a checked empty symbol is refused, since HasSymbol answers FALSE for it.
BOOL CKChartModeData::SetSymbolID(const std::string& symbol, BOOL force, int check) {
  // Without a stock manager there is no symbol table to refuse a symbol by.
  if (!force && check && g_pStockMgr != nullptr && !HasSymbol(symbol)) return FALSE;
  m_symbolId = symbol;
  return TRUE;
}

// Answers FALSE without a stock manager, which is why SetSymbolID tests for the manager before it
// asks.
BOOL CKChartModeData::HasSymbol(const std::string& symbol) {
  if (g_pStockMgr == nullptr || symbol.empty()) return FALSE;
  std::string id;
  return g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, symbol, std::string(), id);
}

void CKChartModeData::ApplyPageSettings() {
  CModeData::ApplyPageSettings();
  if (!GetUseUserList()) m_watchListId = CListID(kListUser, std::string());
  m_inspWndWidth = kDefaultInspWndWidth;
  // A compare symbol survives only when m_userDualSymbol is set; otherwise it is cleared for every
  // frequency.
  if (!m_userDualSymbol) SetCompareSymbol(std::string());
}

// m_loadedSymbolId keeps what the document held. If that was empty, the present symbol was set
// later and is dropped.
void CKChartModeData::ClearUnsavedSymbol() {
  if (m_loadedSymbolId.empty()) m_symbolId.clear();
}

// ---- Load and save ---------------------------------------------------------------------------------------------

BOOL CKChartModeData::Load(IAttrSet* element, int version) {
  // Cleared first, so an exception on the way leaves the object marked as not loaded.
  m_loaded = false;
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    helper.GetOptionalAttr("SymbolID", m_symbolId, std::string());
    m_loadedSymbolId = m_symbolId;
    helper.GetOptionalAttr("WatchListID", m_watchListId, CListID());
    helper.GetOptionalAttr("StatusIdx", m_statusIdx, kDefaultZoom);
    helper.GetAttr("ShowTitle", m_showTitle);
    helper.GetAttr("LockSymbol", m_lockSymbol);
    helper.GetAttr("Freq", m_freq);
    // In documents before kVersionFreq14Kept a stored 14 means 17; from that version on 14 stays
    // 14. LoadCharts moves the records of that code by a version test of its own.
    if (m_freq == 14 && version < kVersionFreq14Kept) m_freq = 17;
    // A chart saved on ticks does not reopen on ticks but on code 2.
    if (m_freq == CFrequencyUtility::kTick) m_freq = 2;
    helper.GetOptionalAttr("LineWidth", m_lineWidth, 1);
    helper.GetOptionalAttr("ShowGrid", m_showGrid, true);
    helper.GetOptionalAttr("SymbolRotate", m_symbolRotate, false);
    helper.GetOptionalAttr("SymbolCycleTime", m_symbolCycleTime, kDefaultSymbolCycleTime);
    helper.GetOptionalAttr("ShowSymbolID", m_showSymbolId, true);
    helper.GetOptionalAttr("ShowHighLowPrice", m_showHighLowPrice, false);
    helper.GetOptionalAttr("FixedShowInspectWnd", m_fixedShowInspectWnd, false);
    helper.GetOptionalAttr("InspWndWidth", m_inspWndWidth, kDefaultInspWndWidth);
    LoadUserSwitches(helper);
    bool syncTradeBar = false;
    helper.GetOptionalAttr(kAttrSyncTradeBar, syncTradeBar, false);
    SetSyncTradeBar(syncTradeBar);
    helper.GetOptionalAttr("UserDualSymbol", m_userDualSymbol, false);
    helper.GetOptionalAttr("NullSize", m_nullSize, kDefaultNullSize);
    helper.GetOptionalAttr("TickNullSize", m_tickNullSize, kDefaultNullSize);
    helper.GetOptionalAttr("ShowPan", m_showPan, std::vector<int>(kShowPanCount, 1), kShowPanCount);
    helper.GetOptionalAttr("ShowDR", m_showDR, 0);
    helper.GetOptionalAttr("ShowTickSignal", m_showTickSignal, 0);
    m_loaded = LoadCharts(element, version) != FALSE;
    return m_loaded;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartModeData::Load %s", error.what());
    return FALSE;
  }
}

// Reads the frequency-free records first, because older documents fall back on them for a
// frequency without elements. In newer documents a missing element means that the record equalled
// the built-in default when it was saved.
BOOL CKChartModeData::LoadCharts(IAttrSet* element, int version) {
  const CKChartModeData d;
  CAttrSetHelper helper(element);
  if (IAttrSet* main = element->GetChild("Main")) m_defaultMain.Load(main, version, d.m_defaultMain);
  for (const auto& [i, sub] : helper.GetIndexedChildren("Sub", "Index", kSubChartCount))
    m_defaultSubs[static_cast<size_t>(i)].Load(sub, version, d.m_defaultSubs[static_cast<size_t>(i)]);
  // Documents up to this version kept the records of code 17 under the elements of code 14.
  const bool quarterAs17 = version <= kVersionQuarterAs17;
  // In an old document the element Main13, which belongs to code 14, is loaded into the record of
  // code 17; every other code maps to itself.
  auto target = [quarterAs17](int f) { return quarterAs17 && f == 14 ? 17 : f; };
  ForEachFreq([&](int f) {
    if (IAttrSet* main = element->GetChild(ElementName("Main", f))) {
      m_mains[target(f)].Load(main, version, d.m_mains.at(target(f)));
    } else if (version >= kVersionDefaultsPerFreq) {
      // Rebuilds the record the way the constructor does, from the built-in default and not from
      // the document's own default record.
      m_mains[f] = d.m_defaultMain;
      SetMADefaults(f, m_mains[f]);
    } else {
      // Before kVersionDefaultsPerFreq a missing element stood for the document's own default
      // record, so that one is copied without any change for the frequency.
      m_mains[f] = m_defaultMain;
    }
    for (int i = 0; i < kSubChartCount; ++i) {
      auto& subs = m_subs[static_cast<size_t>(i)];
      const auto& defaults = d.m_subs[static_cast<size_t>(i)];
      if (IAttrSet* sub = element->GetChild(ElementName("Sub", f), "Index", i)) {
        subs[target(f)].Load(sub, version, defaults.at(target(f)));
      } else if (version >= kVersionDefaultsPerFreq) {
        subs[f] = d.m_defaultSubs[static_cast<size_t>(i)];
        FillSubParamArguments(f, subs[f]);
      } else {
        subs[f] = m_defaultSubs[static_cast<size_t>(i)];
      }
    }
  });
  // The loop also visits code 17 itself, and what it finds or defaults there can replace what came
  // from code 14. Reading the elements of 14 once more gives them the last word.
  if (quarterAs17) {
    if (IAttrSet* main = element->GetChild(ElementName("Main", 14))) m_mains[17].Load(main, version, d.m_mains.at(17));
    for (int i = 0; i < kSubChartCount; ++i) {
      if (IAttrSet* sub = element->GetChild(ElementName("Sub", 14), "Index", i))
        m_subs[static_cast<size_t>(i)][17].Load(sub, version, d.m_subs[static_cast<size_t>(i)].at(17));
    }
  }
  m_loaded = true;
  return TRUE;
}

BOOL CKChartModeData::Save(IAttrSet* element, int version) {
  try {
    CAttrSetHelper helper(element);
    helper.SetAttr("ShowTitle", m_showTitle);
    // Fonts, symbol, list and zoom level go out only when GetInit answers true; the attributes
    // below are written either way.
    if (GetInit()) {
      SaveFontAttrs(helper);
      helper.SetAttr("SymbolID", m_symbolId);
      helper.SetAttr("WatchListID", m_watchListId);
      helper.SetAttr("StatusIdx", m_statusIdx);
    }
    helper.SetAttr("LockSymbol", m_lockSymbol);
    helper.SetAttr("Freq", m_freq);
    helper.SetAttr("ShowGrid", m_showGrid);
    helper.SetAttr("LineWidth", m_lineWidth);
    helper.SetAttr("SymbolRotate", m_symbolRotate);
    helper.SetAttr("SymbolCycleTime", m_symbolCycleTime);
    helper.SetAttr("ShowSymbolID", m_showSymbolId);
    helper.SetAttr("ShowHighLowPrice", m_showHighLowPrice);
    helper.SetAttr("FixedShowInspectWnd", m_fixedShowInspectWnd);
    helper.SetAttr("InspWndWidth", m_inspWndWidth);
    helper.SetAttr("ShowPan", m_showPan);
    helper.SetAttr("ShowDR", m_showDR);
    helper.SetAttr("ShowTickSignal", m_showTickSignal);
    // Load assumes the same kDefaultNullSize for a missing attribute, so a default size need not
    // be written. The two must stay in step.
    if (m_nullSize != kDefaultNullSize) helper.SetAttr("NullSize", m_nullSize);
    if (m_tickNullSize != kDefaultNullSize) helper.SetAttr("TickNullSize", m_tickNullSize);
    SaveUserSwitches(helper);
    // Written only when on, as Load reads a missing attribute as false.
    if (m_userDualSymbol) helper.SetAttr("UserDualSymbol", true);
    if (GetSyncTradeBar()) helper.SetAttr(kAttrSyncTradeBar, true);
    const CKChartModeData d;
    return SaveCharts(element, version, d);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartModeData::Save %s", error.what());
    return FALSE;
  }
}

// Writes only records that differ from the fresh object d. The version should be at least
// kVersionDefaultsPerFreq, since below it LoadCharts fills a missing element from the document's
// default records and not from the built-in ones.
BOOL CKChartModeData::SaveCharts(IAttrSet* element, int version, const CKChartModeData& d) {
  ForEachFreq([&](int f) {
    if (GetMainParam(f)->operator!=(d.m_mains.at(f))) {
      IAttrSet* main = element->GetChild(ElementName("Main", f));
      // This return leaves the lambda only, so the loop goes on with the next frequency.
      if (main == nullptr) return;
      m_mains[f].Save(main, version, d.m_mains.at(f));
    }
    for (int i = 0; i < kSubChartCount; ++i) {
      const CKChartSubParam& defaults = d.m_subs[static_cast<size_t>(i)].at(f);
      if (*GetSubParam(f, i) == defaults) continue;
      if (IAttrSet* sub = element->GetChild(ElementName("Sub", f), "Index", i))
        GetSubParam(f, i)->Save(sub, version, defaults);
    }
  });
  return TRUE;
}

// A style holds just its key, its check, a frequency and the chart records; symbol, list and
// display switches of this object are not touched. The key and the check can already have changed
// when the result is FALSE.
BOOL CKChartModeData::LoadStyle(IAttrSet* element, int version, std::string& key, BOOL& check) {
  m_loaded = false;
  try {
    CAttrSetHelper helper(element);
    helper.GetOptionalAttr("StrKey", key, std::string());
    helper.GetAttr("Freq", m_freq);
    bool checked = false;
    helper.GetAttr("BCheck", checked);
    check = checked;
    m_loaded = LoadCharts(element, version) != FALSE;
    return m_loaded;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartModeData::LoadStyle %s", error.what());
    return FALSE;
  }
}

// Unlike Save, this also writes the frequency-free main record, into the child Main, where
// LoadCharts looks for it. If that child cannot be had, the result is FALSE although key, check
// and frequency are already written.
BOOL CKChartModeData::SaveStyle(IAttrSet* element, int version, const std::string& key, BOOL check) {
  try {
    CAttrSetHelper helper(element);
    helper.SetAttr("StrKey", key);
    helper.SetAttr("BCheck", check != FALSE);
    helper.SetAttr("Freq", m_freq);
    const CKChartModeData d;
    IAttrSet* main = element->GetChild("Main");
    if (main == nullptr) return FALSE;
    m_defaultMain.Save(main, version, d.m_defaultMain);
    return SaveCharts(element, version, d);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartModeData::SaveStyle %s", error.what());
    return FALSE;
  }
}

// ---- Pane parameter text -----------------------------------------------------------------------------------------

void CKChartModeData::ReadParamHead(const std::string& head, std::string& symbol) {
  // Accepts a symbol, a list, or both joined by a bar: for "AAA|list" the symbol is AAA and the
  // rest is parsed as a list. The searches start at position 1, so a bar or comma in first place
  // does not separate anything. The symbol is only returned, while a list takes effect at once.
  symbol.clear();
  std::string rest = head;
  const size_t bar = rest.find('|', 1);
  if (bar != std::string::npos) {
    symbol = rest.substr(0, bar);
    rest = rest.substr(bar + 1);
  }
  CListID list;
  if (rest.find(',', 1) != std::string::npos && CAttrSetHelper::ParseListID(rest, list)) {
    SetListID(list);
    // A list without a symbol stands for its first entry.
    if (symbol.empty() && g_pStockMgr != nullptr) {
      CStockList* created = nullptr;
      if (g_pStockMgr->CreateStockList(&list, &created, 0) && created != nullptr) {
        // The created list belongs to this code, and the owner frees it whether or not it has
        // entries.
        const std::unique_ptr<CStockList> owned(created);
        if (owned->GetCount() > 0) owned->GetSymbolID(0, symbol, FALSE);
      }
    }
  } else if (symbol.empty()) {
    symbol = rest;
  }
}

// Takes no notice of the symbol lock, unlike SetParam with locked set. The symbol is looked up,
// and a compare symbol is sought only after a real, accepted change; a difference in letter case
// does not count as one.
void CKChartModeData::SetParamHead(const std::string& head) {
  std::string symbol;
  ReadParamHead(head, symbol);
  if (!symbol.empty() && !EqualsNoCase(symbol, m_symbolId) && SetSymbolID(symbol, FALSE, TRUE)) EnsureCompareSymbol();
}

// The text is head;tail, as in "AAA;M_1,S0_1004". With an empty head nothing is applied, not even
// the tail. A locked symbol holds back only the symbol: a list in the head and the charts in the
// tail still take effect.
void CKChartModeData::SetParam(const std::string& text, BOOL locked) {
  const size_t semicolon = text.find(';');
  const std::string head = text.substr(0, semicolon);
  const std::string tail = semicolon == std::string::npos ? std::string() : text.substr(semicolon + 1);
  if (head.empty()) return;
  std::string symbol;
  ReadParamHead(head, symbol);
  if (!symbol.empty() && (!locked || !m_lockSymbol) && !EqualsNoCase(symbol, m_symbolId))
    SetSymbolID(symbol, FALSE, TRUE);
  if (!tail.empty()) SetParamTail(tail);
}

// Expects the main item first, then the sub items, then the last one, and finds them by counting.
// "M_1_2,S0_1002,S2_1004,N" counts 1, 2 and 1, so the main item is items[0] and the sub items
// start at items[1]. Empty items are dropped by the split, which makes item[0] valid for each.
void CKChartModeData::SetParamTail(const std::string& tail) {
  const std::vector<std::string> items = SplitSkipEmpty(tail, ',');
  size_t mains = 0;
  size_t subs = 0;
  size_t lasts = 0;
  for (const std::string& item : items) {
    if (item[0] == kParamItemMain) ++mains;
    if (item[0] == kParamItemSub) ++subs;
    if (item[0] == kParamItemLast) ++lasts;
  }
  if (mains > 0) ApplyMainParamItem(items[0]);
  if (subs > 0) ApplySubParamItems(items, mains, subs);
  // Comes after the sub items, because they begin by hiding every sub chart of kDefaultFreq, which
  // can be the current frequency.
  if (lasts > 0) GetSubParam(m_freq, kSubChartCount - 1)->SetShown(TRUE);
}

// Reads M_type_coord. "M_2" asks for type 2 and, with no third part, the linear coordinate.
void CKChartModeData::ApplyMainParamItem(const std::string& item) {
  CKChartMainParam* main = GetMainParam(kDefaultFreq);
  int type = kDefaultChartType;
  int coord = kCoordLinear;
  if (!item.empty() && item[0] == kParamItemMain) {
    const std::vector<std::string> tokens = SplitAll(item, '_');
    if (tokens.size() > 1) type = TextToInt(tokens[1]);
    if (tokens.size() > 2) coord = TextToInt(tokens[2]);
  }
  main->SetChartType(type >= kChartTypeFirst && type <= kChartTypeLast ? type : kDefaultChartType);
  // SetCoord ignores an unknown value and would keep the old one, so it is replaced by the linear
  // coordinate beforehand.
  main->SetCoord(coord == kCoordLinear || coord == kCoordLog ? coord : kCoordLinear);
}

// Each item reads S, a one-digit chart number, the indicator, its arguments and a text, joined by
// underscores. "S1_1004_5_10" shows chart 1 with indicator 1004 and arguments 5, 10, 0, 0.
void CKChartModeData::ApplySubParamItems(const std::vector<std::string>& items, size_t first, size_t count) {
  // The items describe the whole set, so a chart that none of them names stays hidden.
  for (int i = 0; i < kSubChartCount; ++i) GetSubParam(kDefaultFreq, i)->SetShown(FALSE);
  std::string text;
  for (size_t at = first; at < first + count && at < items.size(); ++at) {
    const std::string& item = items[at];
    const std::vector<std::string> tokens = SplitAll(item, '_');
    // Only a digit right after the letter counts; without one k is -1 and the item is skipped
    // below.
    const int k = item.size() > 1 && item[1] >= '0' && item[1] <= '9' ? item[1] - '0' : -1;
    const int id = tokens.size() > 1 ? TextToInt(tokens[1]) : kDefaultSubIndicator;
    int params[kSubParamCount] = {0, 0, 0, 0};
    for (size_t p = 0; p < kSubParamCount; ++p)
      if (tokens.size() > p + 2) params[p] = TextToInt(tokens[p + 2]);
    if (tokens.size() > kSubParamCount + 2) text = tokens[kSubParamCount + 2];
    if (item[0] != kParamItemSub || k < 0 || k >= kSubChartCount) continue;
    CKChartSubParam* sub = GetSubParam(kDefaultFreq, k);
    sub->SetShown(TRUE);
    // The group is derived from the indicator, so the two ids cannot disagree.
    sub->SetID(0, GetIndicatorGroup(id));
    sub->SetID(1, id);
    for (size_t p = 0; p < kSubParamCount; ++p) sub->SetNParam(static_cast<int>(p), params[p]);
    sub->SetParam(text);
  }
}

// ---- Per-frequency records -----------------------------------------------------------------------------------------

CKChartMainParam* CKChartModeData::GetMainParam(int freq) { return &m_mains[freq]; }

// Only the index is checked, not the frequency. Callers that loop below kSubChartCount can use the
// result directly; others must allow for null.
CKChartSubParam* CKChartModeData::GetSubParam(int freq, int index) {
  if (index < 0 || index >= kSubChartCount) return nullptr;
  return &m_subs[static_cast<size_t>(index)][freq];
}

// Reports "no main chart" only while a sub chart other than the last one is shown. If there is
// none, the default type is returned, so that something is left to display.
int CKChartModeData::GetMainChartType(int freq) {
  const int type = GetMainParam(freq)->GetChartType();
  if (type != kChartTypeNone) return type;
  for (int i = 0; i < kSubChartCount - 1; ++i)
    if (GetSubParam(freq, i)->IsShown()) return type;
  return kDefaultChartType;
}

BOOL CKChartModeData::IsSubChartShown(int freq, int index) {
  const CKChartSubParam* sub = GetSubParam(freq, index);
  return sub != nullptr && sub->IsShown();
}

int CKChartModeData::GetSubY(int freq, int index) {
  const CKChartSubParam* sub = GetSubParam(freq, index);
  return sub != nullptr ? sub->GetY() : 0;
}

double CKChartModeData::GetSubYRatio(int freq, int index) {
  const CKChartSubParam* sub = GetSubParam(freq, index);
  return sub != nullptr ? sub->GetYRatio() : 0.0;
}

void CKChartModeData::SetSubYRatio(int freq, int index, double ratio) {
  if (CKChartSubParam* sub = GetSubParam(freq, index)) sub->SetYRatio(ratio);
}

// Any state other than the saved one means that some chart is magnified or hidden for it.
BOOL CKChartModeData::IsChartStateChanged(int freq) {
  if (GetMainParam(freq)->GetState() != kStateSaved) return TRUE;
  for (int i = 0; i < kSubChartCount; ++i)
    if (GetSubParam(freq, i)->GetState() != kStateSaved) return TRUE;
  return FALSE;
}

// Undoes MagnifyChart. Types and shown flags were not changed by it, so resetting the states is
// enough.
void CKChartModeData::ResetChartState(int freq) {
  GetMainParam(freq)->SetState(kStateSaved);
  for (int i = 0; i < kSubChartCount; ++i) GetSubParam(freq, i)->SetState(kStateSaved);
}

// Exactly one of main and index must be given, with -1 for the other; both or neither changes
// nothing. (0, -1) magnifies the main area and hides all sub charts, (-1, 2) magnifies sub chart 2
// and hides the rest.
void CKChartModeData::MagnifyChart(int freq, int main, int index) {
  if ((main == -1) == (index == -1)) return;
  GetMainParam(freq)->SetState(main != -1 ? kStateMagnified : kStateHidden);
  for (int i = 0; i < kSubChartCount; ++i)
    GetSubParam(freq, i)->SetState(main == -1 && i == index ? kStateMagnified : kStateHidden);
}

int CKChartModeData::GetNullSize(int freq) const {
  // Tick frequencies share one size and all others share the second, so a change made on one
  // frequency shows on its whole group.
  return CFrequencyUtility::IsTick(freq) ? m_tickNullSize : m_nullSize;
}

void CKChartModeData::SetNullSize(int freq, int size) {
  (CFrequencyUtility::IsTick(freq) ? m_tickNullSize : m_nullSize) = size;
}

int CKChartModeData::GetShowDRForFreq() const {
  // Outside this range the answer is 0, while the stored setting stays for when the frequency
  // changes back.
  return m_freq >= kDefaultFreq && m_freq <= CFrequencyUtility::kYearly ? m_showDR : 0;
}

BOOL CKChartModeData::IsTickSignalShown() {
  if (!m_showTickSignal || m_freq != kDefaultFreq) return FALSE;
  // Asks for the effective type, so a main area hidden by a magnified sub chart reports
  // kChartTypeNone and gets no signals.
  const int type = GetMainParam(kDefaultFreq)->GetChartType();
  return type >= 0 && type <= 2;
}

// ---- Every frequency ------------------------------------------------------------------------------------------------

void CKChartModeData::SetMainChartTypeAll(int type) {
  // Tested once before the loop, so a bad type leaves every frequency as it was.
  if (type < kChartTypeFirst || type > kChartTypeLast) return;
  ForEachFreq([&](int f) { GetMainParam(f)->SetChartType(type); });
}

void CKChartModeData::SetCoordAll(int coord) {
  ForEachFreq([&](int f) { GetMainParam(f)->SetCoord(coord); });
}

BOOL CKChartModeData::SetOXParamAll(int index, int value) {
  // The three places match the three OX values that a main record is constructed with.
  if (index < 0 || index > 2) return FALSE;
  ForEachFreq([&](int f) { GetMainParam(f)->SetOXParam(index, value); });
  return TRUE;
}

void CKChartModeData::SetTLBAll(int value) {
  ForEachFreq([&](int f) { GetMainParam(f)->SetTLB(value); });
}

void CKChartModeData::SetCompareSymbol(const std::string& symbol) {
  ForEachFreq([&](int f) { GetMainParam(f)->SetCompareSymbol(symbol); });
}

BOOL CKChartModeData::GetOXParam(int index, int& value) {
  if (index < 0 || index > 2) return FALSE;
  // Frequency 1 speaks for all, as SetOXParamAll gives each of them the same value.
  value = GetMainParam(1)->GetOXParam(index);
  return TRUE;
}

// Not a plain getter: if the current frequency has no symbol, the one of frequency 1 is taken and
// written to every frequency.
BOOL CKChartModeData::GetCompareSymbol(std::string& symbol) {
  symbol = GetMainParam(m_freq)->GetCompareSymbol();
  if (symbol.empty()) {
    symbol = GetMainParam(1)->GetCompareSymbol();
    if (!symbol.empty()) SetCompareSymbol(symbol);
  }
  return !symbol.empty();
}

// Keeps an existing symbol, else tries the benchmark of the current symbol and then the first
// symbol of the watch list. The result is TRUE in every case and does not tell whether a symbol
// was found.
BOOL CKChartModeData::EnsureCompareSymbol() {
  if (!GetMainParam(1)->GetCompareSymbol().empty() || g_pStockMgr == nullptr) return TRUE;
  std::string symbol;
  if (!g_pStockMgr->GetBenchmarkSymbol(m_symbolId, symbol)) g_pStockMgr->GetFirstSymbol(symbol, GetListID(1));
  SetCompareSymbol(symbol);
  return TRUE;
}

// ---- Plain settings -------------------------------------------------------------------------------------------------

void CKChartModeData::GetSymbolAndFreq(std::string& symbol, int& freq) const {
  symbol = m_symbolId;
  freq = m_freq;
}

// A value out of range selects 0 and does not keep the previous focus.
void CKChartModeData::SetFocusIndex(int index) { m_focusIndex = index >= 0 && index <= kMaxFocusIndex ? index : 0; }

int CKChartModeData::GetShowPan(int index) const {
  // The limit is kShowPanCount and not the vector's length, so m_showPan must hold at least that
  // many entries.
  return index >= 0 && index < kShowPanCount ? m_showPan[static_cast<size_t>(index)] : 0;
}

void CKChartModeData::SetShowPan(int index, int value) {
  if (index >= 0 && index < kShowPanCount) m_showPan[static_cast<size_t>(index)] = value;
}

// ---- Zoom -----------------------------------------------------------------------------------------------------------

namespace {

// The position of a level in the zoom-step list; -1 for a level the list does not hold.
int ZoomPosition(std::span<const ZoomStep> steps, int level) {
  // Searches by level, because a level is a value in the step and not its position.
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].level == level) return static_cast<int>(i);
  return -1;
}

}  // namespace

// A level outside the list (a stored one is read back unchecked) gives width 0, which the chart windows take as
// no bars; the zoom reset brings the default level back.
int CKChartModeData::GetBarWidth() const { return GetZoomStepWidth(m_statusIdx); }

// Moves by position in the step list and stores the level found there. The last step, or a level
// not in the list, gives FALSE and changes nothing.
BOOL CKChartModeData::ZoomIn() {
  const std::span<const ZoomStep> steps = GetZoomSteps();
  const int at = ZoomPosition(steps, m_statusIdx);
  if (at < 0 || at + 1 >= static_cast<int>(steps.size())) return FALSE;
  m_statusIdx = steps[static_cast<size_t>(at) + 1].level;
  return TRUE;
}

BOOL CKChartModeData::ZoomOut() {
  const std::span<const ZoomStep> steps = GetZoomSteps();
  const int at = ZoomPosition(steps, m_statusIdx);
  // Covers both the first step (0) and a level the list does not hold (-1).
  if (at <= 0) return FALSE;
  m_statusIdx = steps[static_cast<size_t>(at) - 1].level;
  return TRUE;
}

// FALSE means that the default level was already set and nothing changed.
BOOL CKChartModeData::ResetZoom() {
  if (m_statusIdx == kDefaultZoom) return FALSE;
  m_statusIdx = kDefaultZoom;
  return TRUE;
}
