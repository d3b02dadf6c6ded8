/*
 * Keeps the settings of one time-and-sales pane and moves them between memory and the page
 * element. Load and Save exchange fields with attributes, and both turn an exception into a log
 * line and FALSE. The trigger kinds exist twice: the selected ones are saved, and the active ones
 * are derived from them by asking CZRTriggerAuth, so the derivation has to run after the selection
 * is set. Copying goes through operator=, which Copy extends with the base class part.
 */
#include "pages/model/ZIVModeData.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "config/ZRTriggerAuth.h"
#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ZIVConstants.h"
#include "util/TextSplit.h"

namespace {

std::vector<std::string> Codes(const char* joined) {
  std::vector<std::string> codes;
  SplitString(joined, codes, ',', TRUE);
  return codes;
}

// Entries whose number is negative leave the array, scanned from the last to the first.
void RemoveNegativeCodes(std::vector<std::string>& codes) {
  // Going backwards keeps the positions still to be visited valid, since an erase shifts only the
  // entries behind it. Text without a leading number counts as 0 to atoi and stays. From 2, -1,
  // 11, -3 the entries 2 and 11 remain, in that order.
  for (size_t i = codes.size(); i-- > 0;)
    if (std::atoi(codes[i].c_str()) < 0) codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(i));
}

bool HoldsKind(const std::vector<int>& kinds, int kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The trigger kinds in the order the source dialog lists them.
constexpr int kTriggerKinds[] = {0, 1};

int IndexedValue(const std::vector<int>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
}

void SetIndexedValue(std::vector<int>& values, int index, int value) {
  if (index >= 0 && index < static_cast<int>(values.size())) values[static_cast<size_t>(index)] = value;
}

CModeData* CreateZIV(int) { return new ZIVModeData(); }

}  // namespace

// The check lists are initialised from the select lists. This works because the header declares
// each select list before its check list, and members are initialised in declaration order. The
// trigger kinds must be reset before the active ones are derived, as the latter are a filtered
// copy of them.
ZIVModeData::ZIVModeData()
    : CModeData(PM_TS),
      m_showMsg(kShowMsgCount, 1),
      m_showField(kShowFieldCount, 1),
      m_selectField(Codes(kDefaultSelectField)),
      m_checkField(m_selectField),
      m_alertSelectField(Codes(kDefaultAlertSelectField)),
      m_alertCheckField(m_alertSelectField),
      m_columnWidth(kZIVColumnWidthCount, 0) {
  ResetTriggerSource();
  UpdateActiveTriggerSources();
}

// The base part is copied by its own constructor and the rest by the assignment below. That
// assignment skips m_symbol, so a copy starts with no symbol.
ZIVModeData::ZIVModeData(const ZIVModeData& other) : CModeData(other) { *this = other; }

// The fonts go through the base class accessors; other base state is not assigned here, which is
// why Copy assigns the base part itself. A new field has to be added to this list by hand, or the
// copies made by the dialogs lose it.
ZIVModeData& ZIVModeData::operator=(const ZIVModeData& other) {
  if (this == &other) return *this;
  m_showTitle = other.m_showTitle;
  m_lockSymbol = other.m_lockSymbol;
  m_listId = other.m_listId;
  m_column = other.m_column;
  m_uiType = other.m_uiType;
  m_type = other.m_type;
  m_marquee = other.m_marquee;
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_stockList = other.m_stockList;
  m_titleList = other.m_titleList;
  m_showMsg = other.m_showMsg;
  m_showField = other.m_showField;
  m_showHeader = other.m_showHeader;
  m_showUpDownSymbol = other.m_showUpDownSymbol;
  m_showSymbolIDField = other.m_showSymbolIDField;
  m_showSymbolNameField = other.m_showSymbolNameField;
  m_selectField = other.m_selectField;
  m_checkField = other.m_checkField;
  m_alertSelectField = other.m_alertSelectField;
  m_alertCheckField = other.m_alertCheckField;
  m_nameField = other.m_nameField;
  m_sortField = other.m_sortField;
  m_filterType = other.m_filterType;
  m_filterText = other.m_filterText;
  m_firstCol = other.m_firstCol;
  m_columnWidth = other.m_columnWidth;
  m_filterProd = other.m_filterProd;
  m_autoCol = other.m_autoCol;
  m_triggerSource = other.m_triggerSource;
  m_activeTriggerSource = other.m_activeTriggerSource;
  m_sortColumn = other.m_sortColumn;
  m_ascending = other.m_ascending;
  return *this;
}

// A source of another class passes on only its base settings, because the cast then gives null.
void ZIVModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  if (const auto* other = dynamic_cast<const ZIVModeData*>(&source)) *this = *other;
}

void ZIVModeData::Validate() {
  CModeData::Validate();
  AddSymbolList(m_listId);
  CListID* id = GetListID(0);
  if (g_pStockMgr != nullptr && id != nullptr) g_pStockMgr->CheckListID(g_pStockMgr->GetSymbolListMgr(), id, 0);
}

void ZIVModeData::SetDefault() {
  CModeData::SetDefault();
  SetListID(CListID(kListUser, std::string()));
}

// The text is parsed into a local id, so a text that fails to parse cannot leave m_listId half
// changed.
void ZIVModeData::SetParam(const std::string& text, BOOL) {
  CListID id;
  if (id.FromString(ListTextOfParam(text))) SetListID(id);
}

// The check works on the member in place, and the caller gets a pointer into this object: writing
// through it changes the settings, and it is valid only as long as the object lives.
CListID* ZIVModeData::GetListID(int flag) {
  CheckListID(m_listId, flag);
  return &m_listId;
}

void ZIVModeData::SetListID(const CListID& id) {
  m_listId = NormalisedListID(id);
}

BOOL ZIVModeData::GetSymbolID(std::string& symbol) {
  if (m_symbol.empty()) return FALSE;
  symbol = m_symbol;
  return TRUE;
}

// The pane follows the symbol it is handed (the list's clicked row, a linked pane's symbol), unsaved.
BOOL ZIVModeData::SetSymbolID(const std::string& symbol, BOOL, int) {
  m_symbol = symbol;
  return TRUE;
}

BOOL ZIVModeData::HasSymbol(const std::string&) {
  int kind = 0;
  return g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, m_symbol, std::string(), &kind);
}

void ZIVModeData::ApplyPageSettings() {
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace(std::string());
    SetDigitFontFace(std::string());
  }
  if (!GetUseUserList()) m_listId = CListID(kListUser, std::string());
}

void ZIVModeData::ApplyPageSettingsKeepList() {
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace(std::string());
    SetDigitFontFace(std::string());
  }
  // A list of another type is marked as the user's own by the switch, so that a later
  // ApplyPageSettings does not clear it.
  if (m_listId.GetType() != kListUser) SetUseUserList(TRUE);
  else m_listId = CListID(kListUser, std::string());
}

int ZIVModeData::GetShowMsg(int index) const { return IndexedValue(m_showMsg, index); }
void ZIVModeData::SetShowMsg(int index, int value) { SetIndexedValue(m_showMsg, index, value); }
int ZIVModeData::GetShowField(int index) const { return IndexedValue(m_showField, index); }
void ZIVModeData::SetShowField(int index, int value) { SetIndexedValue(m_showField, index, value); }

// A changed count discards the stored widths instead of resizing: going from 80, 60, 40 to four
// columns gives four zeros. A negative count is treated as 0 and empties the array.
void ZIVModeData::SetColumnWidthCount(int count) {
  if (count == GetColumnWidthCount()) return;
  m_columnWidth.assign(static_cast<size_t>(std::max(0, count)), 0);
}

BOOL ZIVModeData::SetColumnWidth(int position, int width, BOOL padded) {
  if (m_columnWidth.empty()) return FALSE;
  if (position < 0 || position >= GetColumnWidthCount()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZIVModeData::SetColumnWidth position %d outside %d widths", position,
              GetColumnWidthCount());
    return FALSE;
  }
  m_columnWidth[static_cast<size_t>(position)] = static_cast<UINT>(padded ? width + kZIVHeaderPadding : width);
  return TRUE;
}

int ZIVModeData::SetMarqueeData(int speed) {
  const int before = m_marquee.GetSpeed();
  m_marquee.SetSpeed(speed);
  return before;
}

// ---- trigger kinds ----------------------------------------------------------------------------------------------

void ZIVModeData::ResetTriggerSource() {
  m_triggerSource.clear();
  // The default text is not empty and yields 0 and 1, so ParseTriggerSource does not find the list
  // empty and the two methods do not call each other endlessly.
  ParseTriggerSource(kDefaultTriggerSource);
}

// Only the selected kinds change here. A caller that wants the active ones to follow must call
// UpdateActiveTriggerSources afterwards, as Load does. The pieces go through atoi, so "1,x" gives
// 1 and 0.
void ZIVModeData::ParseTriggerSource(const std::string& text) {
  if (!text.empty()) {
    m_triggerSource.clear();
    std::vector<std::string> pieces;
    SplitStringKeepEmpty(text, pieces, ',');
    for (const std::string& piece : pieces) m_triggerSource.push_back(std::atoi(piece.c_str()));
  }
  if (m_triggerSource.empty()) ResetTriggerSource();
}

// A selected kind that is not allowed is left out of the active list but stays in m_triggerSource,
// so it comes back once it is allowed and this method runs again.
void ZIVModeData::UpdateActiveTriggerSources() {
  m_activeTriggerSource.clear();
  const CZRTriggerAuth& auth = CZRTriggerAuth::GetInstance();
  for (int kind : m_triggerSource)
    if (auth.IsAllowed(kind)) m_activeTriggerSource.push_back(kind);
}

void ZIVModeData::SetActiveTriggerSources(const std::vector<int>& kinds) {
  std::vector<int> added;
  std::vector<int> removed;
  for (int kind : kinds)
    if (!HoldsKind(m_activeTriggerSource, kind)) added.push_back(kind);
  for (int kind : m_activeTriggerSource)
    if (!HoldsKind(kinds, kind)) removed.push_back(kind);
  // Both differences need the old active list, so it is replaced only now.
  m_activeTriggerSource = kinds;
  MergeTriggerSources(added, removed);
}

// Example: 0 and 1 are selected but only 0 is active, and the user unticks 0. Then removed holds 0
// and added is empty: 0 is touched and drops out, 1 is untouched and stays, leaving 1 selected.
// Going through kTriggerKinds fixes the order, prevents duplicates and drops a kind that is not in
// that table.
void ZIVModeData::MergeTriggerSources(const std::vector<int>& added, const std::vector<int>& removed) {
  std::vector<int> merged;
  for (int kind : kTriggerKinds) {
    const bool touched = HoldsKind(added, kind) || HoldsKind(removed, kind);
    if (touched ? HoldsKind(added, kind) : HoldsKind(m_triggerSource, kind)) merged.push_back(kind);
  }
  m_triggerSource = std::move(merged);
}

// ---- loading and saving -----------------------------------------------------------------------------------------

BOOL ZIVModeData::Load(IAttrSet* element, int) {
  try {
    if (element == nullptr) throw CAttrSetError("Mode element missing");
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    std::string listText;
    helper.GetOptionalAttr(kAttrListID, listText, std::string());
    CListID listId;
    if (!listText.empty()) listId.FromString(listText);
    m_listId = listId;
    helper.GetOptionalAttr(kAttrUIType, m_uiType, kDefaultUIType);
    int flag = 0;
    helper.GetOptionalAttr(kAttrShowTitle, flag, 1);
    m_showTitle = flag != 0;
    helper.GetOptionalAttr(kAttrLockSymbol, flag, 0);
    m_lockSymbol = flag != 0;
    helper.GetOptionalAttr(kAttrColumn, m_column, kDefaultColumn);
    helper.GetOptionalAttr(kAttrType, m_type, kDefaultType);
    helper.GetOptionalAttr(kAttrSortField, m_sortField, 0);
    helper.GetOptionalAttr(kAttrStockList, m_stockList, 0);
    helper.GetOptionalAttr(kAttrTitleList, m_titleList, 0);
    // Required where it is written: an unreadable speed fails the load here, after the fields above took their
    // values. Pages saved before the settings kept it carry none, and they load with the default speed, so no
    // user's page loses its pane.
    int speed = CMarqueeData::kDefaultSpeed;
    if (element->HasAttr(kAttrMarqueeData))
      helper.GetAttr(kAttrMarqueeData, speed);
    else
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "ZIVModeData::Load no %s, the default speed %d", kAttrMarqueeData, speed);
    helper.GetOptionalAttr(kAttrShowMsg, m_showMsg, std::vector<int>(kShowMsgCount, 1), kShowMsgCount);
    helper.GetOptionalAttr(kAttrShowField, m_showField, std::vector<int>(kShowFieldCount, 1), kShowFieldCount);
    auto readFlag = [&helper](const char* name, BOOL& value, int def) {
      int read = 0;
      helper.GetOptionalAttr(name, read, def);
      value = read != 0;
    };
    readFlag(kAttrShowHeader, m_showHeader, 1);
    readFlag(kAttrShowUpDownSymbol, m_showUpDownSymbol, 1);
    readFlag(kAttrShowSymbolIDField, m_showSymbolIDField, 1);
    readFlag(kAttrShowSymbolNameField, m_showSymbolNameField, 1);
    // The order of the next six steps matters. Check falls back on select, alert select on select,
    // and alert check on alert select. The negative codes leave only afterwards, so an element
    // without these attributes gives the alert list all 18 codes of kLoadedSelectField, while the
    // match columns shrink to the nine from 2 to 11.
    helper.GetOptionalAttr(kAttrSelectField, m_selectField, Codes(kLoadedSelectField));
    helper.GetOptionalAttr(kAttrCheckField, m_checkField, m_selectField);
    helper.GetOptionalAttr(kAttrAlertSelectField, m_alertSelectField, m_selectField);
    helper.GetOptionalAttr(kAttrAlertCheckField, m_alertCheckField, m_alertSelectField);
    RemoveNegativeCodes(m_selectField);
    RemoveNegativeCodes(m_checkField);
    helper.GetOptionalAttr(kAttrNameField, m_nameField, 0);
    LoadUserSwitches(helper);
    helper.GetOptionalAttr(kAttrFirstCol, m_firstCol, kDefaultFirstCol);
    // The current widths are their own fallback: without the attribute they stay as they are.
    helper.GetOptionalAttr(kAttrColumnWidth, m_columnWidth, m_columnWidth);
    readFlag(kAttrFilterProd, m_filterProd, 0);
    readFlag(kAttrAutoCol, m_autoCol, 1);
    std::string kinds;
    helper.GetOptionalAttr(kAttrTriggerSource, kinds, std::string());
    ParseTriggerSource(kinds);
    UpdateActiveTriggerSources();
    helper.GetOptionalAttr(kAttrSortColumn, m_sortColumn, kNoSortColumn);
    helper.GetOptionalAttr(kAttrAscending, m_ascending, 0);
    // Set last: if a step above throws, the marquee keeps its former speed.
    m_marquee.SetSpeed(speed);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZIVModeData::Load %s", error.what());
    return FALSE;
  }
  return TRUE;
}

BOOL ZIVModeData::Save(IAttrSet* element, int) {
  try {
    if (element == nullptr) throw CAttrSetError("Mode element missing");
    CAttrSetHelper helper(element);
    SaveFontAttrs(helper);
    // Without GetInit the list id is not written, and an element lacking it loads with a default
    // constructed id.
    if (GetInit()) helper.SetAttr(kAttrListID, m_listId.ToString());
    // The defaults passed below are the same ones Load falls back on. Change one only together
    // with its partner in Load, or a setting left out of the element comes back with another
    // value.
    auto unlessDefault = [&helper](const char* name, int value, int def) { SetUnlessDefault(helper, name, value, def); };
    unlessDefault(kAttrShowTitle, m_showTitle, 1);
    unlessDefault(kAttrLockSymbol, m_lockSymbol, 0);
    unlessDefault(kAttrColumn, m_column, kDefaultColumn);
    unlessDefault(kAttrType, m_type, kDefaultType);
    unlessDefault(kAttrUIType, m_uiType, kDefaultUIType);
    helper.SetAttr(kAttrSortField, m_sortField);
    unlessDefault(kAttrStockList, m_stockList, 0);
    unlessDefault(kAttrTitleList, m_titleList, 0);
    helper.SetAttr(kAttrMarqueeData, m_marquee.GetSpeed());
    helper.SetAttr(kAttrShowMsg, m_showMsg);
    helper.SetAttr(kAttrShowField, m_showField);
    unlessDefault(kAttrShowHeader, m_showHeader, 1);
    unlessDefault(kAttrShowUpDownSymbol, m_showUpDownSymbol, 1);
    unlessDefault(kAttrShowSymbolIDField, m_showSymbolIDField, 1);
    unlessDefault(kAttrShowSymbolNameField, m_showSymbolNameField, 1);
    helper.SetAttr(kAttrSelectField, m_selectField);
    helper.SetAttr(kAttrCheckField, m_checkField);
    helper.SetAttr(kAttrAlertSelectField, m_alertSelectField);
    helper.SetAttr(kAttrAlertCheckField, m_alertCheckField);
    helper.SetAttr(kAttrNameField, m_nameField);
    SaveUserSwitches(helper);
    unlessDefault(kAttrFilterProd, m_filterProd, 0);
    helper.SetAttr(kAttrFirstCol, m_firstCol);
    helper.SetAttr(kAttrColumnWidth, m_columnWidth);
    helper.SetAttr(kAttrAutoCol, static_cast<int>(m_autoCol));
    std::string kinds;
    // The separator left at the end is stripped, because ParseTriggerSource keeps empty pieces and
    // would read the one after a last comma as an extra kind 0: "0,1," would load as 0, 1, 0.
    for (int kind : m_triggerSource) kinds += std::to_string(kind) + ",";
    while (!kinds.empty() && kinds.back() == ',') kinds.pop_back();
    helper.SetAttr(kAttrTriggerSource, kinds);
    helper.SetAttr(kAttrSortColumn, m_sortColumn);
    helper.SetAttr(kAttrAscending, m_ascending);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZIVModeData::Save %s", error.what());
    return FALSE;
  }
  return TRUE;
}

const CModeDataClass& ZIVModeData::RuntimeClass() {
  static const CModeDataClass cls{"ZIVModeData", PM_TS, &CreateZIV};
  return cls;
}
