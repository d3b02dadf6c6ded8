/*
 * Lets the user choose which symbol lists and groups the table switches between, by moving entries
 * from an available list into an ordered, checkable one. LoadCandidates builds the records, which
 * m_candidates owns, and both list boxes carry bare pointers to them as item data, so the rows
 * have to go before the records do. LoadData matches the stored names and types against those
 * records, and SaveData walks the chosen rows to write them back as three arrays. In between,
 * adding and removing change nothing but the controls.
 */
#include "modes/ModePP_Quote_2.h"

#include <algorithm>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Quote.h"
#include "modes/ModeUserFeatures.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "quote/QuoteConstants.h"

namespace {

enum QuoteGroupTextId : UINT {
  kTextGroupPage = 0,
  kTextGroupAvailable,
  kTextGroupChosen,
  kTextGroupAdd,
  kTextGroupRemove,
};

std::string GroupText(QuoteGroupTextId text) { return LoadString(IDS_MODE_QUOTE_GROUP_TEXT_FIRST + text); }

constexpr ModeChooserIds kGroupChooser{IDC_QUOTE_GROUP_AVAILABLE, IDC_QUOTE_GROUP_CHOSEN, IDC_QUOTE_GROUP_ADD,
                                       IDC_QUOTE_GROUP_REMOVE,    IDC_QUOTE_GROUP_UP,     IDC_QUOTE_GROUP_DOWN};

// The list type the copy keeps for a group of a group type.
int ListTypeOfGroup(int groupType) {
  // A type that is neither normal nor special is taken as the second family, so a further group
  // type needs its own case here or it would be stored as kListGroup2.
  return groupType == kGroupNormal ? kListGroup : groupType == kGroupSpecial ? kListSpecial : kListGroup2;
}

// A group that has something to show: sub-groups, or (one-level groups) symbols.
bool GroupHasEntries(const CKVSymbolListMgr& lists, int groupType, const std::string& name) {
  if (!lists.GetSubGroups(groupType, name).empty()) return true;
  int handle = 0;
  // The handle means something only once GetGroupHandle has succeeded; the order of the two tests
  // keeps the count from being asked for with an unset handle.
  return lists.GetGroupHandle(groupType, name, handle, 0) && lists.GetGroupSymbolCount(handle) > 0;
}

}  // namespace

CModePP_Quote_2::CModePP_Quote_2() : CModePropertyPage(IDD_MODE_QUOTE_2), m_pair(this, kGroupChooser, TRUE) {}

CModePP_Quote_2::~CModePP_Quote_2() = default;

CQuoteModeData* CModePP_Quote_2::Data() const { return CModePS_Quote::GetQuoteDataOf(this); }

void CModePP_Quote_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(GroupText(kTextGroupPage)).Size(470, 372);
  tpl.Static(0, GroupText(kTextGroupAvailable), CRect(8, 8, 200, 26));
  tpl.Static(0, GroupText(kTextGroupChosen), CRect(262, 8, 430, 26));
  tpl.Button(IDC_QUOTE_GROUP_ADD, GroupText(kTextGroupAdd), CRect(194, 120, 256, 144));
  tpl.Button(IDC_QUOTE_GROUP_REMOVE, GroupText(kTextGroupRemove), CRect(194, 152, 256, 176));
}

BOOL CModePP_Quote_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_available.CreateListBox(this, IDC_QUOTE_GROUP_AVAILABLE, CRect(8, 28, 188, 360));
  m_chosen.Create(WS_CHILD | WS_VISIBLE, CRect(262, 28, 434, 360), this, IDC_QUOTE_GROUP_CHOSEN);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 150, 464, 174), this, IDC_QUOTE_GROUP_UP);
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 180, 464, 204), this, IDC_QUOTE_GROUP_DOWN);
  m_btnUp.SetIcon(&m_buttonImages, kModeImageUp);
  m_btnDown.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_btnUp, &m_btnDown}) button->SetBtnStyle(kModeIconStyleList, 1);
  // A page whose tips cannot be made works on without them.
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (m_toolTip->Create(this)) {
    m_toolTip->AddTool(IDC_QUOTE_GROUP_UP, LoadString(IDS_TICK_MOVE_UP_TIP));
    m_toolTip->AddTool(IDC_QUOTE_GROUP_DOWN, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  } else {
    // Dropped on failure, so that GetToolTip gives null rather than a control without a window.
    m_toolTip.reset();
  }
  LoadData();
  return TRUE;
}

void CModePP_Quote_2::OnDestroy() {
  // Rows first, records second: the rows still point at the records that clearing m_candidates
  // frees.
  m_available.ResetContent();
  m_chosen.ResetContent();
  m_candidates.clear();
  m_candidateTexts.clear();
  m_toolTip.reset();
  CModePropertyPage::OnDestroy();
}

// Frees the old records, so the chosen list must be empty by now and the available one refilled
// right after, as LoadData does. The order of the calls to add is the order in which
// RefillAvailable offers the entries.
void CModePP_Quote_2::LoadCandidates() {
  m_candidates.clear();
  m_candidateTexts.clear();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return;
  const auto add = [this](int listType, const std::string& name, const std::string& text) {
    // The records are allocated one by one, so their addresses hold while the vector grows; the
    // rows rely on that. The text goes to the same index of the second vector, which is how a
    // record and its text are paired.
    auto record = std::make_unique<QuoteGroupCandidate>();
    record->listType = listType;
    record->name = name;
    m_candidates.push_back(std::move(record));
    m_candidateTexts.push_back(text);
  };
  add(kListUser, std::string(), LoadString(IDS_QUOTE_USER_LISTS));
  if (lists->GetKVSymbolListCount(kListTrade) > 0) add(kListTrade, std::string(), LoadString(IDS_QUOTE_TRADE_LISTS));
  std::vector<int> groupTypes = {kGroupNormal, kGroupSpecial};
  if (ModeUserHasFeature(kQuoteFeatureSecondGroups)) groupTypes.push_back(kGroupSecond);
  for (int groupType : groupTypes)
    for (int i = 0; i < lists->GetGroupCount(groupType); ++i) {
      std::string name;
      if (!lists->GetGroupInfo(groupType, i, name) || !GroupHasEntries(*lists, groupType, name)) continue;
      add(ListTypeOfGroup(groupType), name, lists->GetGroupTitle(groupType, name));
    }
}

void CModePP_Quote_2::RefillAvailable() {
  m_available.ResetContent();
  if (m_candidates.size() != m_candidateTexts.size()) return;
  for (size_t i = 0; i < m_candidates.size(); ++i) {
    // What is chosen is recognised by its shown text, so both lists must use the same text for a
    // candidate.
    if (m_pair.FindChosenExact(m_candidateTexts[i]) >= 0) continue;
    const int index = m_available.AddString(m_candidateTexts[i]);
    m_available.SetItemData(index, reinterpret_cast<UINT_PTR>(m_candidates[i].get()));
  }
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
}

void CModePP_Quote_2::LoadData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  // 1. The stored choice.
  const std::vector<std::string> ids = data->GetGroupIDs();
  const std::vector<UINT> types = data->GetGroupTypes();
  const std::vector<UINT> selected = data->GetSelectedGroups();
  // 2, 3. The candidates.
  m_chosen.ResetContent();
  LoadCandidates();
  // Runs against an empty chosen list and so offers the full set; step 5 takes the loaded entries
  // out again.
  RefillAvailable();
  // 4. The stored entries that are still candidates, checked by their stored position: an entry dropped before
  // them does not move the check onto the one after it.
  for (size_t i = 0; i < ids.size() && i < types.size(); ++i) {
    const auto found = std::find_if(m_candidates.begin(), m_candidates.end(), [&](const auto& record) {
      return record->listType == static_cast<int>(types[i]) && record->name == ids[i];
    });
    if (found == m_candidates.end()) continue;
    const size_t candidate = static_cast<size_t>(found - m_candidates.begin());
    const int index = m_chosen.AddString(m_candidateTexts[candidate]);
    m_chosen.SetItemData(index, reinterpret_cast<UINT_PTR>(found->get()));
    // The test uses the stored position i, not the new row. With three stored entries, position 2
    // selected and the second entry gone, the third lands in row 1 and is still checked because i
    // is 2.
    const bool inUse = std::find(selected.begin(), selected.end(), static_cast<UINT>(i)) != selected.end();
    m_chosen.SetCheck(index, inUse ? 1 : 0);
  }
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  // 5. What is chosen is not available.
  RefillAvailable();
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  m_pair.UpdateAddRemove();
}

BOOL CModePP_Quote_2::SaveData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return TRUE;
  std::vector<std::string> ids;
  std::vector<UINT> types;
  std::vector<UINT> selected;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto* record = reinterpret_cast<const QuoteGroupCandidate*>(m_chosen.GetItemData(i));
    if (record == nullptr) continue;
    ids.push_back(record->name);
    types.push_back(static_cast<UINT>(record->listType));
    // The position is counted in the arrays being written, so a skipped row leaves no gap. The
    // entry from the example in LoadData, now in row 1, is stored as 1 instead of 2.
    if (m_chosen.GetCheck(i) == 1) selected.push_back(static_cast<UINT>(ids.size() - 1));
  }
  data->SetGroupIDs(ids);
  data->SetGroupTypes(types);
  data->SetSelectedGroups(selected);
  return TRUE;
}

// The duplicate test comes before the move, so a refused entry stays where it is. After the move,
// the entry now selected in the available list decides the state of the Add button.
void CModePP_Quote_2::OnAdd() {
  const int from = m_pair.NeedSelection(&m_available);
  if (from < 0) return;
  const std::string text = m_available.GetText(from);
  if (m_pair.FindChosenExact(text) >= 0) {
    m_pair.RefuseAdd();
    return;
  }
  m_pair.MoveToChosen(from, text);
  if (const int next = m_available.GetCurSel(); next >= 0) {
    if (m_pair.FindChosenPrefix(m_available.GetText(next)) >= 0)
      m_pair.RefuseAdd();
    else
      m_pair.Enable(IDC_QUOTE_GROUP_ADD, TRUE);
  }
  m_pair.UpdateAddRemove();
}

void CModePP_Quote_2::OnRemove() {
  const int from = m_pair.NeedSelection(&m_chosen);
  if (from < 0) return;
  m_chosen.DeleteString(from);
  const int left = m_chosen.GetCount();
  // The entry that followed moves up into the selected row; if the last one went, the row before
  // it is taken. Removing row 2 of 3 leaves 2 rows and selects min(2, 1) = 1.
  m_chosen.SetCurSel(left == 0 ? -1 : std::min(from, left - 1));
  RefillAvailable();
  if (left > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  m_pair.UpdateAddRemove();
}

void CModePP_Quote_2::OnAvailableSelected() {
  const int selected = m_available.GetCurSel();
  if (selected < 0) return;
  if (m_pair.FindChosenExact(m_available.GetText(selected)) >= 0)
    m_pair.RefuseAdd();
  else
    m_pair.Enable(IDC_QUOTE_GROUP_ADD, TRUE);
}

BOOL CModePP_Quote_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The chooser pair sees each command first; what it does not take goes to the base page.
  if (m_pair.OnCommand(LOWORD(wParam), HIWORD(wParam), [this] { OnAdd(); }, [this] { OnRemove(); },
                       [this] { OnAvailableSelected(); }))
    return TRUE;
  return CModePropertyPage::OnCommand(wParam, lParam);
}
