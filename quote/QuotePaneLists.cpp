// The quote pane's binding to its symbol list: the list ids it accepts, the two list combos over the selected
// groups, the reload, the linked sort of a warrant page and page cycling.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/TextCompare.h"
#include "config/ColorSet.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DlgControls.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteFeatures.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"

namespace {


// Ties the quote pane to a symbol list through a list id, a kind plus a text that is a list's id
// or "group,sub-group". Ids arrive from other panes or the two combos, pass the lock and group
// checks in OnSetListID, are stored in the pane's mode data and take effect in ReloadList, which
// builds, orders and places the rows. The combos are backed by m_kindEntries and m_comboItems,
// which must stay index for index with what the combos show. LoadGroupNames has to run before
// FillKindCombo, which leaves out groups without a name. Two timers turn the pages and the title
// rows.
bool IsListKind(int kind) { return kind == kListUser || kind == kListTrade; }

bool IsGroupKind(int kind) { return kind == kListGroup || kind == kListSpecial || kind == kListGroup2; }

// The group type the manager files a group kind under.
int GroupTypeOfKind(int kind) {
  if (kind == kListSpecial) return kGroupSpecial;
  if (kind == kListGroup2) return kGroupSecond;
  return kGroupNormal;
}

// Comma-separated numbers, empty items skipped.
std::vector<UINT> ParseIndexList(const std::string& text) {
  std::vector<UINT> values;
  size_t start = 0;
  // The bound includes text.size() so that a trailing comma ends cleanly on an empty item: "3,,7,"
  // gives 3 and 7. An item that is not a number is read as 0 by strtoul and is kept.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty() && item.find_first_not_of(" \t") != std::string::npos)
      values.push_back(static_cast<UINT>(std::strtoul(item.c_str(), nullptr, 10)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

}  // namespace

// Only the first comma splits: "A,B,C" gives group "A" and sub "B,C". Without a comma the whole
// text is the group and sub is empty, which is how a plain list id comes out.
void CQuotePaneWnd::SplitListIDText(const std::string& text, std::string& group, std::string& sub) {
  const size_t comma = text.find(',');
  group = text.substr(0, comma);
  sub = comma == std::string::npos ? std::string() : text.substr(comma + 1);
}

// Each selected value is itself an index into the parallel type and id vectors, while the result
// is the position within the selection. With selected {4, 2} and a match at types[2], index
// becomes 1. The list kinds match on kind alone. On FALSE, index is left as it was.
BOOL CQuotePaneWnd::FindSelectedGroup(int kind, const std::string& group, int& index) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return FALSE;
  const std::vector<UINT>& selected = data->GetSelectedGroups();
  const std::vector<UINT>& types = data->GetGroupTypes();
  const std::vector<std::string>& ids = data->GetGroupIDs();
  for (size_t i = 0; i < selected.size(); ++i) {
    const size_t entry = selected[i];
    if (entry >= types.size() || static_cast<int>(types[entry]) != kind) continue;
    if (!IsListKind(kind) && (entry >= ids.size() || !EqualsNoCase(ids[entry], group))) continue;
    index = static_cast<int>(i);
    return TRUE;
  }
  return FALSE;
}

// Two ids are in the same group when they are of one kind and, for the group kinds, name the same group: the
// lists of kinds 1 and 6 form one group each, as the kind combo offers them.
BOOL CQuotePaneWnd::IsEqualGroup(const CListID& a, const CListID& b) const {
  if (a.GetType() != b.GetType()) return FALSE;
  if (!IsGroupKind(a.GetType())) return TRUE;
  std::string groupA, groupB, sub;
  SplitListIDText(a.GetText(), groupA, sub);
  SplitListIDText(b.GetText(), groupB, sub);
  return EqualsNoCase(groupA, groupB) ? TRUE : FALSE;
}

// A non-empty text is a linked sort and wins over the id; it answers TRUE even when the sort is
// ignored. Otherwise FALSE means the pane refused the id, and TRUE means it was taken or needed no
// action.
BOOL CQuotePaneWnd::OnSetListID(const CListID* id, const char* text) {
  if (text != nullptr && *text != '\0') {
    ApplyLinkedSort(text);
    return TRUE;
  }
  CQuoteModeData* data = GetQuoteModeData();
  if (id == nullptr || data == nullptr || data->IsSymbolLocked()) return FALSE;
  CListID* current = data->GetListID(1);
  if (current == nullptr) return FALSE;
  // When groups are selected, an id from outside them is refused, but only once the kind combo has
  // entries; before that there is nothing the id could disagree with.
  if (!data->GetSelectedGroups().empty()) {
    std::string group, sub;
    SplitListIDText(id->GetText(), group, sub);
    int index = -1;
    if (!FindSelectedGroup(id->GetType(), group, index) && m_cbList && m_cbList->GetCount() > 0) return FALSE;
  }
  // Ids of kind kListSymbols pass both the group lock and the same-list test, so they are reloaded
  // even when the id is unchanged.
  if (data->GetLockGroup() && id->GetType() != kListSymbols) {
    // A group-locked pane stays in its group: another group's list is dropped, and that is no refusal.
    if (!IsEqualGroup(*id, *current)) return TRUE;
  } else if (id->GetType() != kListSymbols && id->GetText() == current->GetText() &&
             id->GetType() == current->GetType()) {
    return TRUE;
  }
  // The order matters: FillKindCombo may replace the stored id with the first entry's list when
  // the id matches none, so it runs before ReloadList loads whatever id is stored. The list combo
  // is filled last, from the final id.
  data->SetListID(*id);
  FillKindCombo();
  ReloadList(TRUE, TRUE, TRUE);
  SetModified(1, TRUE, FALSE);
  FillListCombo();
  return TRUE;
}

// Takes the id without asking about the symbol lock, the group lock or the selected groups; only a
// text that does not parse is refused. The combos are not refilled here.
BOOL CQuotePaneWnd::OnForceListID(const std::string& text) {
  CQuoteModeData* data = GetQuoteModeData();
  CListID id;
  if (data == nullptr || !id.FromString(text)) return FALSE;
  data->SetListID(id);
  ReloadList(TRUE, TRUE, TRUE);
  return TRUE;
}

// Loads the list and builds m_rows anew, then orders them in one of three ways: resetSort drops
// the sort and leaves the built order, resort alone applies the stored sort column again, and
// neither restores the saved row order.
void CQuotePaneWnd::ReloadList(BOOL resetSort, BOOL /*notify*/, BOOL resort) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  LoadStockList();
  m_rows.clear();
  // The sort is cleared in the mode data as well as in the pane, since the test below reads it
  // back from the mode data.
  if (resetSort) {
    data->SetSort(-1, QuoteRowOrder::kSortOff);
    m_nSortField = -1;
    m_nSortDir = QuoteRowOrder::kSortOff;
  }
  BuildRows();
  if (!resort) {
    RestoreRowOrder();
  } else if (data->GetAscending() != QuoteRowOrder::kSortOff && data->GetSortColumn() >= 0) {
    m_nSortField = data->GetSortColumn();
    m_nSortDir = data->GetAscending();
    SortRows(m_nSortField);
  }
  // Row 0 is the fallback. A reset goes to the top of the list and past leading sub-titles;
  // otherwise the cursor looks for the active symbol in the new rows.
  m_nCurRow = 0;
  if (resetSort) {
    data->SetScreenStart(0);
    SkipSubTitleRows(true);
  } else {
    SelectActiveSymbolRow();
  }
  // Grids get the rows only after ordering and cursor are settled, and the layout follows because
  // the number of rows may have changed.
  PushListToGrids(FALSE);
  for (auto& grid : m_grids) grid->SetSortDir(m_nSortDir);
  const CRect area = GridArea();
  Relayout(area.Width(), area.Height(), TRUE);
  std::string symbol;
  if (GetSymbol(symbol)) data->SetSymbolID(symbol, TRUE, FALSE);
  data->AttachListID();
  UpdateFrameTabs();
}

// Takes over the sort of a linked pane. "sort:ABC,20,5,1;Idxs:3,1,2-IDs:x" gives symbol ABC, top
// row 20, field 5, direction 1 and row order 3, 1, 2. A text without a semicolon, with fewer than
// four head items or without indexes is ignored, and nothing has been changed by then.
void CQuotePaneWnd::ApplyLinkedSort(const std::string& given) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr) return;
  std::string text = given;
  const size_t tag = text.find("sort:");
  if (tag != std::string::npos) text = text.substr(tag + 5);
  const size_t semicolon = text.find(';');
  if (semicolon == std::string::npos) return;
  // <symbol>,<top>,<field>,<direction>;Idxs:<index list>-IDs:<ids>
  std::vector<std::string> head;
  // The min stops the last item at the semicolon, as the next comma may lie in the index list or
  // not exist. For "ABC,20,5,1;" the cuts fall at 3, 6, 8 and 10, and start 11 ends the loop.
  // Empty items are kept so that the later ones hold their places.
  for (size_t start = 0; start <= semicolon;) {
    const size_t comma = std::min(text.find(',', start), semicolon);
    head.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  if (head.size() < 4) return;
  const std::string symbol = head[0];
  const int top = std::atoi(head[1].c_str());
  const int field = std::atoi(head[2].c_str());
  const int direction = std::atoi(head[3].c_str());
  std::string indexText = text.substr(semicolon + 1);
  const size_t colon = indexText.find(':');
  indexText = colon == std::string::npos ? std::string() : indexText.substr(colon + 1);
  // The ids must be cut off first: they are comma-separated too, and ParseIndexList would add them
  // to the row order as numbers.
  const size_t ids = indexText.find("-IDs:");
  if (ids != std::string::npos) indexText = indexText.substr(0, ids);
  const std::vector<UINT> indexes = ParseIndexList(indexText);
  if (indexes.empty()) return;
  // Only a sort that differs from the pane's is taken.
  if (data->GetSortIdxInList() == indexes && direction == m_nSortDir && field == m_nSortField) return;
  // Pane and mode data must hold the same sort: the test above reads the pane's members, while
  // ReloadList takes the sort back from the mode data.
  m_nSortField = field;
  m_nSortDir = direction;
  data->SetSort(field, direction);
  data->SetScreenStart(std::max(0, top));
  data->SetSortIdxInList(indexes);
  data->SetSortIdx(indexes);
  QuoteRowOrder::ApplySavedRowOrder(m_rows, indexes, indexes);
  std::string current;
  data->GetSymbolID(current);
  // The symbol is set only when it differs, ignoring case, so a sort for the symbol already shown
  // does not set it again.
  if (!EqualsNoCase(current, symbol)) data->SetSymbolID(symbol, TRUE, FALSE);
  SelectActiveSymbolRow();
  PushListToGrids(FALSE);
  for (auto& grid : m_grids) grid->SetSortDir(m_nSortDir);
  PlaceGridRows();
}

// ---- following a symbol and the caption ---------------------------------------------------------------------

BOOL CQuotePaneWnd::FindSymbolRow(const std::string& symbol, int& row) const {
  // The match is exact, including case, and the first row wins. On FALSE, row is left untouched,
  // so callers set it to -1 first.
  for (size_t i = 0; i < m_rows.size(); ++i) {
    if (!m_rows[i].IsSymbol() || m_rows[i].name != symbol) continue;
    row = static_cast<int>(i);
    return TRUE;
  }
  return FALSE;
}

// Moves the cursor to a symbol chosen elsewhere, if the list contains it. A locked pane and one
// showing a kListSymbols list do not follow.
void CQuotePaneWnd::OnPaneSymbol(const std::string& symbol) {
  CQuoteModeData* data = GetQuoteModeData();
  CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (id == nullptr || id->GetType() == kListSymbols || data->IsSymbolLocked()) return;
  int row = -1;
  // The pane never changes its list for a symbol.
  if (!FindSymbolRow(symbol, row)) return;
  m_nCurRow = row;
  const int start = data->GetScreenStart();
  const int page = GetRowsPerGrid();
  // With start 10 and 5 rows to a grid, rows 10 to 14 count as in view. Inside that range only the
  // cursor is placed again, so the page does not jump.
  if (row < start || row >= start + page)
    ScrollTo(row);
  else
    PlaceGridRows();
  std::string current;
  data->GetSymbolID(current);
  if (current != symbol) data->SetSymbolID(symbol, TRUE, FALSE);
  SetModified(2, TRUE, FALSE);
}

// Gives an empty name when there is no list manager or no default user list, so callers can use
// the result without a check.
std::string CQuotePaneWnd::GetDefaultListName() {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  SymbolListInfo info;
  if (lists == nullptr || !lists->GetKVSymbolListInfo(kListUser, lists->GetDefaultListIndex(), info))
    return std::string();
  return info.GetName();
}

// A kind that is neither a list nor a group falls back to the default list's name, not to an empty
// one.
std::string CQuotePaneWnd::GetListName(int kind, const std::string& id) {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return std::string();
  std::string name;
  if (IsListKind(kind) || IsGroupKind(kind)) {
    // A failed look-up may have written to name, so it is cleared.
    if (!lists->GetListName(CListID(kind, id), name)) name.clear();
    return name;
  }
  return GetDefaultListName();
}

void CQuotePaneWnd::FormatListCaption(std::string& out) {
  out.clear();
  CQuoteModeData* data = GetQuoteModeData();
  CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (id == nullptr) return;
  const int kind = id->GetType();
  if (IsListKind(kind) || kind == kListGroup || kind == kListGroup2) {
    out = GetListName(kind, id->GetText());
  } else if (kind == kListSpecial) {
    out = GetListName(kind, id->GetText());
    if (m_pList != nullptr && !m_pList->GetName().empty()) out += "(" + m_pList->GetName() + ")";
  } else if (kind == kListAll) {
    out = LoadString(IDS_QUOTE_ALL_SYMBOLS);
  } else {
    out = LoadString(IDS_QUOTE_DEFAULT_LIST) + "(" + GetDefaultListName() + ")";
  }
}

// ---- the two combos ---------------------------------------------------------------------------------------

void CQuotePaneWnd::CreateListCombos() {
  // The kind combo shows whether this has been done, so a second call does nothing. A combo whose
  // Create fails stays null, and the methods that use the combos test for that.
  if (m_cbList) return;
  for (auto [combo, id] : {std::pair{&m_cbList, IDC_QUOTE_LIST_KIND}, std::pair{&m_cbGroup, IDC_QUOTE_LIST}}) {
    auto made = std::make_unique<CKVCustomizeComboBox>();
    if (made->Create(CRect(0, 0, 0, 0), this, id)) *combo = std::move(made);
  }
  ApplyComboColors();
}

void CQuotePaneWnd::ApplyComboColors() {
  CColorSet* colours = GetWndColorSet(this);
  for (CKVCustomizeComboBox* combo : {m_cbList.get(), m_cbGroup.get()}) {
    if (combo == nullptr) continue;
    // Without a colour set the combos keep the colours they have, but alignment and font are still
    // applied.
    if (colours != nullptr)
      combo->SetColors(colours->GetColor(kQuoteClrComboBack), colours->GetColor(kQuoteClrComboText),
                       colours->GetColor(kQuoteClrComboBorder));
    combo->SetItemAlignment(0);
    if (m_textFont) combo->SetItemFont(&m_textFont->GetFont(), m_textFont->GetHeight());
  }
}

void CQuotePaneWnd::PlaceListCombos(int width, int header) {
  if (!m_cbList || !m_cbGroup) return;
  // The combos open the header strip from its left: the kind combo only while it offers kinds of selected groups,
  // then the list combo; both follow whether the strip is shown.
  CQuoteModeData* data = GetQuoteModeData();
  const bool kinds = m_cbList->GetCount() > 0 && data != nullptr && !data->GetSelectedGroups().empty();
  // The combo face never grows taller than the header strip. A header of 0 gives a face of 0, and
  // both combos are hidden below.
  const int face = std::min(header, ListComboFaceHeight());
  const int groupLeft = kinds ? kQuoteComboWidth + kQuoteComboGap : 0;
  if (kinds)
    m_cbList->MoveWindow(0, 0, std::min(width, kQuoteComboWidth), face, FALSE);
  else
    m_cbList->MoveWindow(0, 0, 0, 0, FALSE);
  m_cbGroup->MoveWindow(groupLeft, 0, kQuoteComboWidth, face, FALSE);
  // Both lists drop seven item heights.
  for (CKVCustomizeComboBox* combo : {m_cbList.get(), m_cbGroup.get()})
    combo->SetDroppedHeight(kQuoteComboDropRows * combo->GetItemHeight());
  const int show = header > 0 ? SW_SHOW : SW_HIDE;
  m_cbList->ShowWindow(kinds ? show : SW_HIDE);
  m_cbGroup->ShowWindow(show);
  // The moves above do not repaint, so the strip is invalidated once here, with both combos in
  // place.
  CRect strip(0, 0, width, header);
  InvalidateRect(&strip, FALSE);
}

void CQuotePaneWnd::LoadGroupNames() {
  // The map is filled from nothing each time, so removed groups disappear. It is shared by the
  // three group types: the same name in two of them makes one entry.
  m_groupNames.clear();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return;
  // This library names its groups by their ids.
  for (int type : {kGroupNormal, kGroupSpecial, kGroupSecond}) {
    for (int i = 0; i < lists->GetGroupCount(type); ++i) {
      std::string name;
      if (lists->GetGroupInfo(type, i, name)) m_groupNames[name] = name;
    }
  }
}

// Fills the kind combo from the selected groups and picks the entry that matches the current list
// id. FALSE means it has nothing to offer and is left empty, as when no groups are selected.
BOOL CQuotePaneWnd::FillKindCombo() {
  m_kindEntries.clear();
  if (!m_cbList) return FALSE;
  m_cbList->ResetContent();
  CQuoteModeData* data = GetQuoteModeData();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CListID* current = data != nullptr ? data->GetListID(1) : nullptr;
  if (current == nullptr || lists == nullptr || data->GetSelectedGroups().empty()) return FALSE;
  const std::vector<UINT>& selected = data->GetSelectedGroups();
  const std::vector<UINT>& types = data->GetGroupTypes();
  const std::vector<std::string>& ids = data->GetGroupIDs();
  std::string group, sub;
  SplitListIDText(current->GetText(), group, sub);
  int chosen = -1;
  const bool secondGroups = HasSecondGroupsFeature();
  for (size_t i = 0; i < selected.size(); ++i) {
    const size_t entry = selected[i];
    if (entry >= types.size()) continue;
    const int kind = static_cast<int>(types[entry]);
    std::string text;
    if (IsListKind(kind)) {
      // A kind without lists is left out.
      if (lists->GetKVSymbolListCount(kind) == 0) continue;
      text = LoadString(kind == kListUser ? IDS_QUOTE_USER_LISTS : IDS_QUOTE_TRADE_LISTS);
    } else {
      if (kind == kListGroup2 && !secondGroups) continue;
      auto name = entry < ids.size() ? m_groupNames.find(ids[entry]) : m_groupNames.end();
      if (name == m_groupNames.end()) continue;
      text = name->second;
    }
    m_cbList->AddString(text);
    // The position in the selection is stored because skipped groups shift the combo's own index.
    // If the second of three groups is skipped, m_kindEntries is {0, 2}, and picking combo item 1
    // leads to selected group 2.
    m_kindEntries.push_back(static_cast<int>(i));
    if (kind == current->GetType() && (IsListKind(kind) || (entry < ids.size() && EqualsNoCase(ids[entry], group))))
      chosen = m_cbList->GetCount() - 1;
  }
  if (m_kindEntries.empty()) return FALSE;
  if (chosen < 0) {
    // The list id follows the first entry, without a reload: the first list or sub-group of its kind.
    chosen = 0;
    const size_t entry = selected[static_cast<size_t>(m_kindEntries.front())];
    const int kind = static_cast<int>(types[entry]);
    CListID first;
    if (IsListKind(kind)) {
      SymbolListInfo info;
      if (lists->GetKVSymbolListInfo(kind, 0, info)) first.SetData(kind, info.GetID(), 1);
    } else if (entry < ids.size()) {
      // A group without sub-groups is stored under its bare id; otherwise the text is "group,first
      // sub-group".
      const std::vector<std::string> subs = lists->GetSubGroups(GroupTypeOfKind(kind), ids[entry]);
      first.SetData(kind, subs.empty() ? ids[entry] : ids[entry] + "," + subs.front(), 1);
    }
    // An empty text means no list was found for that kind, so the stored id stays as it was.
    if (!first.GetText().empty()) data->SetListID(first);
  }
  m_cbList->SetCurSel(chosen);
  // Either lock disables the kind combo, since choosing there changes the group. The list combo is
  // disabled by the symbol lock alone: a group-locked pane may still change lists within its
  // group.
  m_cbList->EnableWindow(!data->IsSymbolLocked() && !data->GetLockGroup());
  return TRUE;
}

// Fills the list combo with the lists of the current kind or the sub-groups of the current group.
// m_comboItems holds what goes into an id for each item: a list's id, which can differ from the
// name shown, or the sub-group's name.
BOOL CQuotePaneWnd::FillListCombo() {
  CQuoteModeData* data = GetQuoteModeData();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CListID* current = data != nullptr ? data->GetListID(1) : nullptr;
  if (!m_cbGroup || current == nullptr || lists == nullptr) return FALSE;
  const int kind = current->GetType();
  // Other kinds leave the combo as it is.
  if (!IsListKind(kind) && !IsGroupKind(kind)) return TRUE;
  std::string group, sub;
  SplitListIDText(current->GetText(), group, sub);
  m_cbGroup->ResetContent();
  m_comboItems.clear();
  int chosen = -1;
  if (IsListKind(kind)) {
    for (int i = 0; i < lists->GetKVSymbolListCount(kind); ++i) {
      SymbolListInfo info;
      if (!lists->GetKVSymbolListInfo(kind, i, info)) return FALSE;
      m_cbGroup->AddString(info.GetName());
      m_comboItems.push_back(info.GetID());
      if (info.GetID() == group) chosen = i;
    }
    // For the list kinds, group holds the list's id. An empty one selects the default list; an
    // unknown one leaves nothing selected.
    if (group.empty()) chosen = lists->GetDefaultListIndex();
  } else {
    for (const std::string& name : lists->GetSubGroups(GroupTypeOfKind(kind), group)) {
      m_cbGroup->AddString(name);
      m_comboItems.push_back(name);
      if (name == sub) chosen = static_cast<int>(m_comboItems.size()) - 1;
    }
    // An unknown sub-group shows the first item, but the stored id is not changed to match.
    if (chosen < 0 && !m_comboItems.empty()) chosen = 0;
  }
  if (chosen >= 0) m_cbGroup->SetCurSel(chosen);
  m_cbGroup->EnableWindow(!data->IsSymbolLocked());
  return TRUE;
}

void CQuotePaneWnd::OnListComboChosen(UINT control) {
  CQuoteModeData* data = GetQuoteModeData();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CListID* current = data != nullptr ? data->GetListID(1) : nullptr;
  if (current == nullptr || lists == nullptr) return;
  // The new id lives on this stack frame and is handed on by address. SendMessage returns only
  // after it has been handled; a posted message would read it after it is gone.
  CListID chosen;
  if (control == IDC_QUOTE_LIST_KIND) {
    const int pick = m_cbList ? m_cbList->GetCurSel() : -1;
    if (pick < 0 || pick >= static_cast<int>(m_kindEntries.size())) return;
    // Three steps lead to the kind: combo item to position in the selection, to index into the
    // group vectors, to type. FillKindCombo stores only entries whose index lies within the type
    // vector.
    const size_t entry = data->GetSelectedGroups()[static_cast<size_t>(m_kindEntries[static_cast<size_t>(pick)])];
    const int kind = static_cast<int>(data->GetGroupTypes()[entry]);
    if (IsListKind(kind)) {
      SymbolListInfo info;
      if (!lists->GetKVSymbolListInfo(kind, 0, info)) return;
      chosen.SetData(kind, info.GetID(), 1);
    } else {
      const std::string& groupId = data->GetGroupIDs()[entry];
      const std::vector<std::string> subs = lists->GetSubGroups(GroupTypeOfKind(kind), groupId);
      // A group without sub-groups has no list to show, so the choice is dropped.
      if (subs.empty()) return;
      chosen.SetData(kind, groupId + "," + subs.front(), 1);
    }
  } else {
    const int pick = m_cbGroup ? m_cbGroup->GetCurSel() : -1;
    if (pick < 0 || pick >= static_cast<int>(m_comboItems.size())) return;
    // The list combo changes only the last part of the id: the kind stays, and a group kind keeps
    // its group in front of the chosen sub-group.
    const int kind = current->GetType();
    std::string group, sub;
    SplitListIDText(current->GetText(), group, sub);
    if (IsListKind(kind))
      chosen.SetData(kind, m_comboItems[static_cast<size_t>(pick)], 1);
    else if (IsGroupKind(kind))
      chosen.SetData(kind, group + "," + m_comboItems[static_cast<size_t>(pick)], 1);
    else
      chosen.SetData(kind, std::string(), 1);
  }
  // The page window hands the id to its active pane unless one of its rules takes it; outside a page the pane
  // takes it itself.
  auto* page = dynamic_cast<CWnd*>(GetPageView());
  if (page != nullptr)
    page->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&chosen), 0);
  else
    OnSetListID(&chosen, nullptr);
  PassListIDToFrame(PM_QUOTE, &chosen);
}

// ---- page cycling and field rows ----------------------------------------------------------------------------

void CQuotePaneWnd::OnToggleCycle() {
  // The timer and the stored mode change together, because OnCycleTimers pages only while the mode
  // is set. OnEditSymbol calls this with the timer already stopped; stopping it twice does no
  // harm.
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (data->GetCycleMode()) {
    KillTimer(kQuotePageCycleTimer);
    data->SetCycleMode(0);
  } else {
    // The max turns a cycle time of 0 or less into one second; the cast to UINT would make a
    // negative time a huge one.
    SetTimer(kQuotePageCycleTimer, static_cast<UINT>(std::max(1, data->GetCycleTime()) * kQuoteMsPerSecond));
    data->SetCycleMode(1);
  }
  SetModified(2, TRUE, FALSE);
  if (CWnd* parent = GetParent()) parent->SetFocus();
}

// Starts the timers that the stored settings call for. Calling it again is harmless: SetTimer with
// the same window and id replaces the running timer.
void CQuotePaneWnd::StartCycleTimers() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (data->GetCycleMode())
    SetTimer(kQuotePageCycleTimer, static_cast<UINT>(std::max(1, data->GetCycleTime()) * kQuoteMsPerSecond));
  if (m_pTitleList)
    SetTimer(kQuoteFieldRowTimer, static_cast<UINT>(std::max(1, m_pTitleList->GetCycleTime()) * kQuoteMsPerSecond));
}

// TRUE means the timer belongs to this method, even when the tick did nothing; FALSE leaves the id
// to the caller. Page turning pauses while a menu is open, and the next tick tries again.
BOOL CQuotePaneWnd::OnCycleTimers(UINT_PTR id) {
  CQuoteModeData* data = GetQuoteModeData();
  if (id == kQuotePageCycleTimer) {
    // A long list pages on; the last page wraps to the first (the page-down of a cycling pane).
    if (data != nullptr && !m_bMenuOpen && data->GetCycleMode() && NeedsScrollBar())
      SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    return TRUE;
  }
  if (id == kQuoteFieldRowTimer) {
    // Fewer than two title rows leave nothing to turn, and the test also keeps the modulo below
    // from dividing by zero.
    if (data == nullptr || !m_pTitleList || m_pTitleList->GetFieldRowCount() < 2) return TRUE;
    // With three title rows the index runs 0, 1, 2, 0. All grids get the same one, so their column
    // titles change together.
    m_nFieldRow = (m_nFieldRow + 1) % m_pTitleList->GetFieldRowCount();
    for (auto& grid : m_grids) {
      grid->SetFieldRow(m_nFieldRow);
      grid->RefreshColumnTitles(m_nFieldRow);
      grid->Invalidate(FALSE);
    }
    return TRUE;
  }
  return FALSE;
}
