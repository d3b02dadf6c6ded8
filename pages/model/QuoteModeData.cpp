/*
 * Keeps the settings of a quote table pane, corrects them against the symbol data and stores them
 * as attributes of the pane's element. Load reads the attributes into the fields and Save writes
 * them under the same names; a value Save leaves out comes back as the fallback Load names for it,
 * so the two must change together. Validate and GetListID correct the list, column set and symbol
 * in place. The rarely used groups, alerts and warrant parameters sit in lazy parts, read through
 * Get and changed through Edit or Set. The stock manager is a shared global that may be null, and
 * each use here tests for that first.
 */
#include "pages/model/QuoteModeData.h"

#include <exception>
#include <new>

#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

// Load and Save share these names, and they are part of the saved page format: with a changed
// text, a value stored under the old name is no longer found.
constexpr const char* kQuoteAttrListID = "ListID";
constexpr const char* kQuoteAttrActiveSymbolID = "ActiveSymbolID";
constexpr const char* kQuoteAttrTitleListID = "TitleListID";
constexpr const char* kQuoteAttrShowTitle = "ShowTitle";
constexpr const char* kQuoteAttrShowSubTitle = "ShowSubTitle";
constexpr const char* kQuoteAttrSubTitleCnt = "SubTitleCnt";
constexpr const char* kQuoteAttrLockSymbol = "LockSymbol";
constexpr const char* kQuoteAttrLockGroup = "LockGroup";
constexpr const char* kQuoteAttrRow = "Row";
constexpr const char* kQuoteAttrColumn = "Column";
constexpr const char* kQuoteAttrCycleMode = "CycleMode";
constexpr const char* kQuoteAttrPartialSort = "PartialSort";
constexpr const char* kQuoteAttrColumnWidth = "ColumnWidth";
constexpr const char* kQuoteAttrSortColumn = "SortColumn";
constexpr const char* kQuoteAttrAscending = "Ascending";
constexpr const char* kQuoteAttrCycleTime = "CycleTime";
constexpr const char* kQuoteAttrSortIdxInList = "SortIdxInList";
constexpr const char* kQuoteAttrSortIdx = "SortIdx";
constexpr const char* kQuoteAttrFirstCol = "FirstCol";
constexpr const char* kQuoteAttrScreenStart = "ScreenStart";
constexpr const char* kQuoteAttrGridAlign = "GridAlign";
constexpr const char* kQuoteAttrShowHeader = "ShowHeader";
constexpr const char* kQuoteAttrShowUpDownSymbol = "ShowUpDownSymbol";
constexpr const char* kQuoteAttrShowSuttle = "ShowSuttle";
constexpr const char* kQuoteAttrShowCursor = "ShowCursor";
constexpr const char* kQuoteAttrBkCue = "BkCue";
constexpr const char* kQuoteAttrSignalCue = "SignalCue";
constexpr const char* kQuoteAttrGroupType = "GroupType";
constexpr const char* kQuoteAttrGroupID = "GroupID";
constexpr const char* kQuoteAttrSelectedGroup = "SelectedGroup";
constexpr const char* kQuoteAttrCheckedAlertID = "CheckedAlertID";
constexpr const char* kQuoteAttrSelectAlertID = "SelectAlertID";
constexpr const char* kQuoteAttrAlertCondition = "AlertCondition";
constexpr const char* kQuoteAttrShowMessageField = "ShowMessageField";
constexpr const char* kQuoteAttrShowType = "ShowType";
constexpr const char* kQuoteAttrBaseSymbol = "BaseSymbol";
constexpr const char* kQuoteAttrBasePrice = "BasePrice";
constexpr const char* kQuoteAttrVolatility = "Volatility";
constexpr const char* kQuoteAttrHoldDays = "HoldDays";
constexpr const char* kQuoteAttrWrtChartType = "WrtChartType";
constexpr const char* kQuoteAttrWrtActiveID = "WrtActiveID";
// Old pages keep symbols of the TE exchange, which the terminal now calls TW.
constexpr const char* kOldExchange = "TE";
constexpr const char* kCurrentExchange = "TW";

// The argument is not used, since one class serves this row. Allocation does not throw, so the
// caller gets null when memory runs out.
CModeData* CreateQuoteModeData(int) { return new (std::nothrow) CQuoteModeData(); }
constexpr CModeDataClass kQuoteModeDataClass{"CQuoteModeData", PM_QUOTE, &CreateQuoteModeData};

// A whole decimal integer; nothing else (no empty text, no trailing letters).
bool ParseWholeInt(const std::string& text, int& value) { return CAttrSetHelper::ParseInt(text, value); }

}  // namespace

// The row has static storage, so the pointer stays valid for the whole run and the caller does not
// own it.
const CModeDataClass* GetQuoteModeDataClass() { return &kQuoteModeDataClass; }

CQuoteModeData::CQuoteModeData() : CModeData(PM_QUOTE) {}

// ---- alert conditions -------------------------------------------------------------------------------------------

std::string CQuoteModeData::EncodeAlertConditions(const std::vector<AlertConditionItem>& items) {
  // Kind 7, Choice 1, Enabled 1 with Values 5 and 10 gives "7,1,1,5,10". Any nonzero Enabled is
  // written as 1, and AlertIndex is not written, since SetAlertDefaults works it out again.
  std::string text;
  for (const AlertConditionItem& item : items) {
    if (item.Values.empty()) continue;
    // The separator depends on the text built so far, not on the item's position, so a skipped
    // first item leaves no leading ";".
    if (!text.empty()) text += ';';
    text += std::to_string(item.Kind) + "," + std::to_string(item.Choice) + "," + (item.Enabled ? "1" : "0");
    for (int value : item.Values) text += "," + std::to_string(value);
  }
  return text;
}

// Reads back what EncodeAlertConditions writes: "1,0,1,50;7,1,0,3" gives two items, with Values
// {50} and {3}. A short part is accepted and keeps the defaults for the rest, so "7" gives Kind 7,
// Choice 2, Enabled 0 and no Values.
std::vector<AlertConditionItem> CQuoteModeData::DecodeAlertConditions(const std::string& text) {
  std::vector<AlertConditionItem> items;
  if (text.empty()) return items;
  for (const std::string& part : SplitAll(text, ';')) {
    if (part.empty()) continue;
    const std::vector<std::string> numbers = SplitAll(part, ',');
    AlertConditionItem item;
    // The first three numbers go to these fields by position, in the order the encoder writes
    // them; numbers from the fourth on are Values.
    int* const heads[] = {&item.Kind, &item.Choice, &item.Enabled};
    bool readable = true;
    for (size_t i = 0; i < numbers.size() && readable; ++i) {
      int value = 0;
      readable = ParseWholeInt(numbers[i], value);
      if (!readable) break;
      if (i < 3)
        *heads[i] = value;
      else
        item.Values.push_back(value);
    }
    // A part that is not a list of numbers is passed over rather than read half.
    if (readable) items.push_back(std::move(item));
  }
  return items;
}

void CQuoteModeData::SetAlertDefaults() {
  // A column without ids or conditions has no defaults to rebuild, and stays unmade.
  if (m_alerts.Get().checkedIds.empty() && m_alerts.Get().conditions.empty()) return;
  // Edit comes only after the test above, because asking for write access is what makes the part.
  AlertColumn& alerts = m_alerts.Edit();
  // Taking out the default ids first keeps repeated calls from piling them up, while ids the user
  // checked stay in their order. With checked ids {"AL000134.TW", "X"} and one enabled condition
  // of Kind 7, Choice 1, the result is {"X", "AL000058.HK"} and that condition's AlertIndex is 1.
  std::erase_if(alerts.checkedIds, [](const std::string& id) {
    for (const auto& pair : kDefaultAlertIDs)
      if (id == pair[0] || id == pair[1]) return true;
    return false;
  });
  // The kinds form the outer loop, so ids are appended in the order 1, 7, 8 however the conditions
  // are sorted. Conditions of other kinds are not touched.
  for (int k = 0; k < kAlertKindCount; ++k) {
    for (AlertConditionItem& item : alerts.conditions) {
      if (item.Kind != kAlertKinds[k] || !item.Enabled) continue;
      if (item.Choice == 0 || item.Choice == 1) {
        alerts.checkedIds.push_back(kDefaultAlertIDs[k][item.Choice]);
        item.AlertIndex = static_cast<int>(alerts.checkedIds.size()) - 1;
      } else {
        // An enabled condition with another Choice, such as the initial 2, has no default id to
        // point at.
        item.AlertIndex = -1;
      }
    }
  }
}

// ---- column widths ----------------------------------------------------------------------------------------------

void CQuoteModeData::SetColumnWidthCount(int count) { m_columnWidth.assign(count > 0 ? count : 0, 0); }

void CQuoteModeData::SetColumnWidth(int index, int width, BOOL addMargin) {
  // No widths have been set up yet, which is an ordinary state and so is not logged, unlike a bad
  // index.
  if (m_columnWidth.empty()) return;
  if (index < 0 || index >= static_cast<int>(m_columnWidth.size())) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CQuoteModeData::SetColumnWidth column %d outside %d widths", index,
              static_cast<int>(m_columnWidth.size()));
    return;
  }
  // A width of 80 is stored as 86 with the margin and as 80 without it.
  m_columnWidth[index] = static_cast<UINT>(width + (addMargin ? kColumnMargin : 0));
}

// ---- the mode-data operations -------------------------------------------------------------------------------------

void CQuoteModeData::Copy(const CModeData& source) {
  if (&source == this) return;
  // The base part is copied before the type is tested, so a source of another mode still hands
  // over its common settings.
  CModeData::operator=(source);
  const auto* other = dynamic_cast<const CQuoteModeData*>(&source);
  if (other == nullptr) return;
  // Every setting but the automatic-width switch, which belongs to the pane that fitted the widths.
  const int autoWidth = m_autoColumnWidth;
  *this = *other;
  // The whole-object assignment has just overwritten the switch, so the value kept aside goes back
  // last.
  m_autoColumnWidth = autoWidth;
}

void CQuoteModeData::SetDefault() {
  CModeData::SetDefault();
  SetListID(CListID(kListUser, std::string()));
  std::string id;
  // Without a stock manager or a default column set, the present column set id stays.
  if (g_pStockMgr != nullptr && g_pStockMgr->GetDefaultTitleID(id)) m_titleListId = id;
}

void CQuoteModeData::SetParam(const std::string& text, BOOL) {
  // Only the first semicolon splits the text, so later ones belong to the column set id: "A;_B;C"
  // has the tail "_B;C".
  const size_t semicolon = text.find(';');
  const std::string tail = semicolon == std::string::npos ? std::string() : text.substr(semicolon + 1);
  CListID id;
  // An unreadable list or an empty tail leaves its own setting as it was, so a parameter can
  // change one without the other.
  if (id.FromString(ListTextOfParam(text))) SetListID(id);
  if (!tail.empty()) m_titleListId = tail;
}

void CQuoteModeData::Validate() {
  CModeData::Validate();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  AddSymbolList(m_listId);
  // GetListID corrects the type in place and returns the address of the member, so the check that
  // follows works on the pane's own list id and not on a copy.
  CListID* id = GetListID(0);
  if (g_pStockMgr != nullptr && id != nullptr) g_pStockMgr->CheckListID(lists, id, 0);
  // A column set the stock manager does not know is replaced by the default one, but never by an
  // empty id.
  if (g_pStockMgr != nullptr && !g_pStockMgr->HasTitle(m_titleListId)) {
    std::string fallback;
    if (g_pStockMgr->GetDefaultTitleID(fallback) && !fallback.empty()) m_titleListId = fallback;
  }
  if (lists != nullptr)
    m_activeSymbolId = CKVSymbolListMgr::ReplaceSymbolListExchID(m_activeSymbolId, kOldExchange, kCurrentExchange);
}

// This getter can change the settings: it writes the corrected type into the stored list id. The
// pointer refers to that member, so it is valid only as long as this object.
CListID* CQuoteModeData::GetListID(int flag) {
  const int type = m_listId.GetType();
  // Held as a separate string because SetData below rewrites the object the text comes from.
  const std::string text = m_listId.GetText();
  if (type == kListSymbols) {
    m_listId.SetData(kListSymbols, text, 1);
  } else if (m_showType == kShowTypeWarrant) {
    // In the warrant layout a group list stays a group list; every other type is turned into a
    // symbol list with the same text.
    m_listId.SetData(type == kListGroup ? kListGroup : kListSymbols, text, 1);
  } else {
    CheckListID(m_listId, flag);
  }
  return &m_listId;
}

void CQuoteModeData::SetListID(const CListID& id) {
  // Lists set here go through normalisation, whereas Load and ApplyPageSettings assign the member
  // directly.
  m_listId = NormalisedListID(id);
}

BOOL CQuoteModeData::GetSymbolID(std::string& symbol) {
  // An empty id means that no symbol is chosen; the caller's string is then left as it was.
  if (m_activeSymbolId.empty()) return FALSE;
  symbol = m_activeSymbolId;
  return TRUE;
}

BOOL CQuoteModeData::SetSymbolID(const std::string& symbol, BOOL force, int checkOnly) {
  int kind = 0;
  const BOOL found =
      g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, std::string(), &kind);
  if (!found) {
    if (!force) return FALSE;
    m_activeSymbolId = symbol;
    return TRUE;
  }
  // Force does not help here: it admits unknown symbols, but a known one of the refused kind is
  // turned down either way.
  if (kind == kRefusedSymbolKind) return FALSE;
  if (!checkOnly) m_activeSymbolId = symbol;
  return TRUE;
}

BOOL CQuoteModeData::HasSymbol(const std::string&) {
  int kind = 0;
  // The answer concerns the pane's own active symbol, whatever symbol the caller passes.
  return g_pStockMgr != nullptr && !m_activeSymbolId.empty() &&
         g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, m_activeSymbolId, std::string(), &kind);
}

BOOL CQuoteModeData::GetTitleListID(std::string& id) {
  id = m_titleListId;
  return TRUE;
}

void CQuoteModeData::ApplyPageSettings() {
  // Each part the user has not claimed as their own for this pane falls back to a neutral value;
  // the three switches are independent.
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace("");
    SetDigitFontFace("");
  }
  // Force is needed so that the empty id is taken even when the lookup does not find it.
  if (!GetUseUserSymbol()) SetSymbolID("", TRUE, FALSE);
  if (!GetUseUserList()) m_listId = CListID(kListUser, std::string());
  // Only column set ids beginning with "_" survive: "_A" stays, "A" is cleared. The empty test
  // must come first, before the first character is read.
  if (m_titleListId.empty() || m_titleListId[0] != '_') m_titleListId.clear();
  // The widths go even when the column set was kept.
  m_columnWidth.clear();
  m_firstCol = 1;
}

void CQuoteModeData::RevertUnsavedSymbol() {
  // Compares with the symbol Load remembered. If none was stored, the active one is cleared; if
  // "A" was stored and "B" is active now, "B" stays.
  if (m_savedActiveSymbolId.empty()) m_activeSymbolId.clear();
}

// ---- loading and saving ---------------------------------------------------------------------------------------------

BOOL CQuoteModeData::Load(IAttrSet* element, int) {
  // Fields are filled as they are read, so after a FALSE the object may hold some new values
  // beside its earlier ones.
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    std::string text;
    helper.GetOptionalAttr(kQuoteAttrListID, text, std::string());
    CListID id;
    // Missing or unreadable text keeps the list the object already has.
    if (!text.empty() && id.FromString(text)) m_listId = id;
    helper.GetOptionalAttr(kQuoteAttrActiveSymbolID, m_activeSymbolId, std::string());
    // Remembered here for RevertUnsavedSymbol; later symbol changes and Save leave this copy
    // alone.
    m_savedActiveSymbolId = m_activeSymbolId;
    helper.GetOptionalAttr(kQuoteAttrTitleListID, m_titleListId, std::string());

    helper.GetAttr(kQuoteAttrShowTitle, m_showTitle);
    helper.GetOptionalAttr(kQuoteAttrShowSubTitle, m_showSubTitle, 1);
    helper.GetOptionalAttr(kQuoteAttrSubTitleCnt, m_subTitleCnt, 0);
    helper.GetAttr(kQuoteAttrLockSymbol, m_lockSymbol);
    // An element without this attribute loads as locked, although a newly made object starts
    // unlocked. Save always writes the value, so the fallback matters only for elements that lack
    // it.
    helper.GetOptionalAttr(kQuoteAttrLockGroup, m_lockGroup, true);
    helper.GetOptionalAttr(kQuoteAttrRow, m_row, 1);
    helper.GetAttr(kQuoteAttrColumn, m_column);
    helper.GetAttr(kQuoteAttrCycleMode, m_cycleMode);
    helper.GetOptionalAttr(kQuoteAttrPartialSort, m_partialSort, true);
    // The fallback is the present widths, because Save leaves the attribute out while widths are
    // fitted automatically.
    helper.GetOptionalAttr(kQuoteAttrColumnWidth, m_columnWidth, m_columnWidth);
    helper.GetAttr(kQuoteAttrSortColumn, m_sortColumn);
    helper.GetAttr(kQuoteAttrAscending, m_ascending);
    helper.GetAttr(kQuoteAttrCycleTime, m_cycleTime);
    helper.GetOptionalAttr(kQuoteAttrSortIdxInList, m_sortIdxInList, {});
    helper.GetOptionalAttr(kQuoteAttrSortIdx, m_sortIdx, {});

    helper.GetOptionalAttr(kQuoteAttrFirstCol, m_firstCol, -1);
    helper.GetOptionalAttr(kQuoteAttrScreenStart, m_screenStart, 0);
    helper.GetOptionalAttr(kQuoteAttrGridAlign, m_gridAlign, 1);
    helper.GetOptionalAttr(kQuoteAttrShowHeader, m_showHeader, 1);
    helper.GetOptionalAttr(kQuoteAttrShowUpDownSymbol, m_showUpDownSymbol, 1);
    helper.GetOptionalAttr(kQuoteAttrShowSuttle, m_showSuttle, 1);
    helper.GetOptionalAttr(kQuoteAttrShowCursor, m_showCursor, 0);
    helper.GetOptionalAttr(kQuoteAttrBkCue, m_bkCue, 0);
    helper.GetOptionalAttr(kQuoteAttrSignalCue, m_signalCue, 0);

    // Each part read apart and kept only when the file sets it other than its defaults.
    GroupChoice groups;
    helper.GetOptionalAttr(kQuoteAttrGroupType, groups.types, {});
    helper.GetOptionalAttr(kQuoteAttrGroupID, groups.ids, {});
    helper.GetOptionalAttr(kQuoteAttrSelectedGroup, groups.selected, {});
    m_groups.Set(std::move(groups));
    LoadUserSwitches(helper);
    // The conditions read join those the settings hold.
    AlertColumn alerts;
    alerts.conditions = m_alerts.Get().conditions;
    // Unlike the conditions, the two id lists are replaced by what the element holds, and are
    // empty when it holds none.
    helper.GetOptionalAttr(kQuoteAttrCheckedAlertID, alerts.checkedIds, {});
    helper.GetOptionalAttr(kQuoteAttrSelectAlertID, alerts.selectIds, {});

    // The string still carries the list id read earlier; the empty fallback keeps that from being
    // decoded as conditions.
    helper.GetOptionalAttr(kQuoteAttrAlertCondition, text, std::string());
    for (AlertConditionItem& item : DecodeAlertConditions(text)) alerts.conditions.push_back(std::move(item));
    m_alerts.Set(std::move(alerts));

    helper.GetOptionalAttr(kQuoteAttrShowMessageField, m_showMessageField, 0);
    helper.GetOptionalAttr(kQuoteAttrShowType, m_showType, kShowTypeTable);
    // These fallbacks repeat the initial values of the struct, so an element without warrant
    // attributes yields a part equal to its defaults. Keep both sets the same.
    WarrantLayout warrant;
    helper.GetOptionalAttr(kQuoteAttrBaseSymbol, warrant.baseSymbol, kDefaultBaseSymbol);
    helper.GetOptionalAttr(kQuoteAttrBasePrice, warrant.basePrice, kMissingText);
    helper.GetOptionalAttr(kQuoteAttrVolatility, warrant.volatility, kMissingText);
    helper.GetOptionalAttr(kQuoteAttrHoldDays, warrant.holdDays, kDefaultHoldDays);
    helper.GetOptionalAttr(kQuoteAttrWrtChartType, warrant.chartType, 0);
    helper.GetOptionalAttr(kQuoteAttrWrtActiveID, warrant.activeId, std::string());
    m_warrant.Set(std::move(warrant));
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuoteModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CQuoteModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    // Fonts, list, column set and symbol are written only for an initialised object; the settings
    // below are written regardless.
    if (GetInit()) {
      SaveFontAttrs(helper);
      helper.SetAttr(kQuoteAttrListID, m_listId.ToString());
      helper.SetAttr(kQuoteAttrTitleListID, m_titleListId);
      helper.SetAttr(kQuoteAttrActiveSymbolID, m_activeSymbolId);
    }
    helper.SetAttr(kQuoteAttrShowTitle, m_showTitle);
    helper.SetAttr(kQuoteAttrShowSubTitle, m_showSubTitle);
    helper.SetAttr(kQuoteAttrSubTitleCnt, m_subTitleCnt);
    helper.SetAttr(kQuoteAttrLockSymbol, m_lockSymbol);
    helper.SetAttr(kQuoteAttrLockGroup, m_lockGroup);
    helper.SetAttr(kQuoteAttrRow, m_row);
    helper.SetAttr(kQuoteAttrColumn, m_column);
    helper.SetAttr(kQuoteAttrCycleMode, m_cycleMode);
    helper.SetAttr(kQuoteAttrPartialSort, m_partialSort);
    // Fitted widths are not stored, only those kept while the automatic switch is off.
    if (!m_autoColumnWidth) helper.SetAttr(kQuoteAttrColumnWidth, m_columnWidth);
    helper.SetAttr(kQuoteAttrSortColumn, m_sortColumn);
    helper.SetAttr(kQuoteAttrAscending, m_ascending);
    helper.SetAttr(kQuoteAttrCycleTime, m_cycleTime);
    helper.SetAttr(kQuoteAttrSortIdxInList, m_sortIdxInList);
    helper.SetAttr(kQuoteAttrSortIdx, m_sortIdx);
    helper.SetAttr(kQuoteAttrFirstCol, m_firstCol);
    helper.SetAttr(kQuoteAttrScreenStart, m_screenStart);
    helper.SetAttr(kQuoteAttrGridAlign, m_gridAlign);
    helper.SetAttr(kQuoteAttrShowHeader, m_showHeader);
    helper.SetAttr(kQuoteAttrShowUpDownSymbol, m_showUpDownSymbol);
    helper.SetAttr(kQuoteAttrShowSuttle, m_showSuttle);
    helper.SetAttr(kQuoteAttrShowCursor, m_showCursor);

    // From here on a value is mostly written only when it differs from its default, which keeps
    // the element small. Load must supply exactly the omitted value, for example 0 for BkCue and 1
    // for ShowType; changing one side alone alters the meaning of saved pages.
    if (m_bkCue != 0) helper.SetAttr(kQuoteAttrBkCue, m_bkCue);
    if (m_signalCue != 0) helper.SetAttr(kQuoteAttrSignalCue, m_signalCue);
    const GroupChoice& groups = m_groups.Get();
    if (!groups.types.empty()) helper.SetAttr(kQuoteAttrGroupType, groups.types);
    if (!groups.ids.empty()) helper.SetAttr(kQuoteAttrGroupID, groups.ids);
    if (!groups.selected.empty()) helper.SetAttr(kQuoteAttrSelectedGroup, groups.selected);
    SaveUserSwitches(helper);
    const AlertColumn& alerts = m_alerts.Get();
    if (!alerts.checkedIds.empty()) helper.SetAttr(kQuoteAttrCheckedAlertID, alerts.checkedIds);
    if (!alerts.selectIds.empty()) helper.SetAttr(kQuoteAttrSelectAlertID, alerts.selectIds);
    // Conditions without Values are dropped by the encoder, so a list made up only of those is
    // written as empty text and adds nothing when read.
    if (!alerts.conditions.empty())
      helper.SetAttr(kQuoteAttrAlertCondition, EncodeAlertConditions(alerts.conditions));
    if (m_showMessageField != 0) helper.SetAttr(kQuoteAttrShowMessageField, m_showMessageField);
    if (m_showType != kShowTypeTable) helper.SetAttr(kQuoteAttrShowType, m_showType);
    const WarrantLayout& warrant = m_warrant.Get();
    // Case is ignored, so "tse.tw" counts as the default, is not written and comes back as
    // "TSE.TW".
    if (!EqualsNoCase(warrant.baseSymbol, kDefaultBaseSymbol)) helper.SetAttr(kQuoteAttrBaseSymbol, warrant.baseSymbol);
    if (!EqualsNoCase(warrant.basePrice, kMissingText)) helper.SetAttr(kQuoteAttrBasePrice, warrant.basePrice);
    if (!EqualsNoCase(warrant.volatility, kMissingText)) helper.SetAttr(kQuoteAttrVolatility, warrant.volatility);
    if (!EqualsNoCase(warrant.holdDays, kDefaultHoldDays)) helper.SetAttr(kQuoteAttrHoldDays, warrant.holdDays);
    if (warrant.chartType != 0) helper.SetAttr(kQuoteAttrWrtChartType, warrant.chartType);
    if (!warrant.activeId.empty()) helper.SetAttr(kQuoteAttrWrtActiveID, warrant.activeId);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuoteModeData::Save %s", error.what());
    return FALSE;
  }
}
