/*
 * Offers the symbol manager's lists and groups on one side and keeps the table's own, ordered and
 * ticked, on the other. Rows in both lists carry raw pointers to records that m_entries owns, so
 * moving an entry between the lists moves only a row. ReadModeData fills three stored vectors,
 * InitControls turns them into rows, SaveData turns the rows back into vectors, and WriteModeData
 * hands the vectors over. An edit therefore reaches the mode data only if SaveData runs before
 * WriteModeData.
 */
#include "modes/wizard/WizardPP_Quote_4.h"

#include <algorithm>

#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTwoLists.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "quote/QuoteFeatures.h"

namespace {

constexpr UINT IDS_QUOTE_STEP_ALL_LISTS = 46001;
constexpr UINT IDS_QUOTE_STEP_KIND6_LISTS = 46004;
constexpr UINT IDS_QUOTE_STEP_ADD = 36254;
constexpr UINT IDS_QUOTE_STEP_REMOVE = 36248;
// The up and down buttons' look: the kit's extended style.
constexpr DWORD kMoveButtonStyle = 2;
constexpr int kListKind6 = 6;

// The list type of a group type: 2 for the first family, 7 for the second, 3 for the special groups.
int ListTypeOfGroup(int groupType) {
  // These numbers are stored in the mode data as the group's type and matched again in
  // FillChosenGroups, so a changed number would leave groups stored earlier without a match.
  if (groupType == kGroupNormal) return 2;
  if (groupType == kGroupSecond) return 7;
  return 3;
}

// A row without item data gives a null pointer, which FillChosenGroups and StoreGroups skip.
const QuoteGroupEntry* EntryOf(UINT_PTR data) { return reinterpret_cast<const QuoteGroupEntry*>(data); }

}  // namespace

CWizardPP_Quote_4::CWizardPP_Quote_4()
    : CWizardStepPage(IDD_WIZARD_QUOTE_4, PM_QUOTE, QuoteWizardStepTexts(), QuoteWizardStepOf(IDD_WIZARD_QUOTE_4), false) {}

CWizardPP_Quote_4::~CWizardPP_Quote_4() = default;

void CWizardPP_Quote_4::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, LoadString(IDS_MODE_QUOTE_TEXT_FIRST));
  tpl.Button(IDC_WIZARD_QUOTE_ADD, LoadString(IDS_QUOTE_STEP_ADD), CRect(176, 80, 236, 104));
  tpl.Button(IDC_WIZARD_QUOTE_REMOVE, LoadString(IDS_QUOTE_STEP_REMOVE), CRect(176, 112, 236, 136));
}

BOOL CWizardPP_Quote_4::OnInitDialog() {
  // This goes straight to CModePropertyPage, past CWizardStepPage's own version, so the method
  // calls InitControls itself. That call has to come last, since it fills the lists and updates
  // the buttons created in between.
  CModePropertyPage::OnInitDialog();
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  m_available.CreateListBox(this, IDC_WIZARD_QUOTE_AVAILABLE, CRect(8, 10, 168, 300), LBS_OWNERDRAWVARIABLE);
  m_chosen.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(244, 10, 372, 300), this, IDC_WIZARD_QUOTE_CHOSEN);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  m_toolTip->Create(this);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_up.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(378, 110, 402, 134), this, IDC_WIZARD_QUOTE_UP);
  m_down.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(378, 140, 402, 164), this, IDC_WIZARD_QUOTE_DOWN);
  // The buttons are given the address of the image list, a member declared ahead of them and so
  // destroyed after them.
  m_up.SetIcon(&m_buttonImages, kModeImageUp);
  m_down.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_up, &m_down}) button->SetXButtonStyle(kMoveButtonStyle, TRUE);
  m_toolTip->AddWindowTool(&m_up, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddWindowTool(&m_down, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  InitControls();
  return TRUE;
}

void CWizardPP_Quote_4::ReadModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  m_groupIDs = quote->GetGroupIDs();
  m_groupTypes = quote->GetGroupTypes();
  // Selected groups are positions in m_groupIDs, not ids: {0, 2} means the first and third group.
  m_selectedGroups = quote->GetSelectedGroups();
}

void CWizardPP_Quote_4::WriteModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  // Ids, types and selected positions describe one another and have to be replaced together. They
  // come from the vectors, not from the rows on screen.
  quote->SetGroupIDs(m_groupIDs);
  quote->GetGroupTypes() = m_groupTypes;
  quote->GetSelectedGroups() = m_selectedGroups;
}

BOOL CWizardPP_Quote_4::SaveData() {
  if (!UpdateData(TRUE)) return FALSE;
  // A page that was never opened has no rows; storing from it would wipe the groups ReadModeData
  // brought in.
  if (m_chosen.GetSafeHwnd() != nullptr) StoreGroups();
  OnPageValidated();
  return TRUE;
}

void CWizardPP_Quote_4::AddAvailable(const std::string& text, int type, const std::string& id) {
  auto entry = std::make_unique<QuoteGroupEntry>();
  entry->type = type;
  entry->id = id;
  const int at = m_available.AddString(text);
  // The row keeps a raw pointer to the record. It stays valid when m_entries grows, because the
  // vector moves the unique_ptr and not the record. Texts and records are added in pairs, so one
  // index serves both in RestoreAvailableGroups.
  m_available.SetItemData(at, reinterpret_cast<UINT_PTR>(entry.get()));
  m_availableTexts.push_back(text);
  m_entries.push_back(std::move(entry));
}

void CWizardPP_Quote_4::FillAvailableGroups() {
  // Clearing m_entries destroys the records that rows point at, so the available rows go first.
  // Rows in the chosen list lose their records too, which is why FillChosenGroups has to follow at
  // once, as in InitControls.
  m_available.ResetContent();
  m_availableTexts.clear();
  m_entries.clear();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return;
  AddAvailable(LoadString(IDS_QUOTE_STEP_ALL_LISTS), kListUser, std::string());
  if (lists->GetKVSymbolListCount(kListKind6) > 0) AddAvailable(LoadString(IDS_QUOTE_STEP_KIND6_LISTS), kListKind6, std::string());
  std::vector<int> groupTypes = {kGroupNormal, kGroupSpecial};
  if (HasSecondGroupsFeature()) groupTypes.push_back(kGroupSecond);
  for (int groupType : groupTypes) {
    for (int i = 0; i < lists->GetGroupCount(groupType); ++i) {
      std::string name;
      if (!lists->GetGroupInfo(groupType, i, name)) continue;
      // An empty group is not offered: a first-family group without sub-groups, another without symbols.
      int handle = 0;
      // A group whose handle cannot be got counts as empty, and the symbol count is asked for only
      // after the handle call has succeeded.
      const bool empty = groupType == kGroupNormal ? lists->GetSubGroups(groupType, name).empty()
                                                   : !lists->GetGroupHandle(groupType, name, handle, 0) ||
                                                         lists->GetGroupSymbolCount(handle) == 0;
      if (empty) continue;
      // The entry gets the list type, not the group type: a kGroupSecond group is recorded as 7.
      AddAvailable(lists->GetGroupTitle(groupType, name), ListTypeOfGroup(groupType), name);
    }
  }
}

// Finds each stored group among the available entries by type and id, so it needs the full
// available list and must run before RemoveChosenFromAvailable. A stored group with no match gets
// no row. With A, B, C stored, position 2 ticked and B gone, C lands in row 1 and is still ticked,
// because the test uses its stored position 2; StoreGroups later saves that tick as 1.
void CWizardPP_Quote_4::FillChosenGroups() {
  m_chosen.ResetContent();
  for (size_t i = 0; i < m_groupIDs.size() && i < m_groupTypes.size(); ++i) {
    for (int a = 0; a < m_available.GetCount(); ++a) {
      const QuoteGroupEntry* entry = EntryOf(m_available.GetItemData(a));
      if (entry == nullptr || entry->type != static_cast<int>(m_groupTypes[i]) || entry->id != m_groupIDs[i]) continue;
      const int at = m_chosen.AddString(m_available.GetText(a));
      m_chosen.SetItemData(at, m_available.GetItemData(a));
      // Ticked by its own stored position: a group dropped before it moves no tick onto it.
      const bool ticked = std::find(m_selectedGroups.begin(), m_selectedGroups.end(), static_cast<UINT>(i)) != m_selectedGroups.end();
      m_chosen.SetCheck(at, ticked ? BST_CHECKED : BST_UNCHECKED);
      break;
    }
  }
  // The last row is selected; an empty list gives 0 - 1 = -1, which is no selection.
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons(m_chosen.GetCurSel());
}

// An entry counts as chosen by its shown text, not by type and id. OnAdd, OnAvailableChange and
// RemoveChosenFromAvailable all rely on this test.
int CWizardPP_Quote_4::FindChosen(const std::string& text) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (EqualsNoCase(m_chosen.GetText(i), text)) return i;
  return -1;
}

void CWizardPP_Quote_4::RemoveChosenFromAvailable() {
  // Runs from the end so that a deletion does not shift rows still to be tested. Only the row
  // goes; its record stays in m_entries for the chosen row and for a later restore.
  for (int a = m_available.GetCount() - 1; a >= 0; --a)
    if (FindChosen(m_available.GetText(a)) >= 0) m_available.DeleteString(a);
  m_available.SetCurSel(0);
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  UpdateAddRemoveButtons();
}

// Puts back every entry in its first order, chosen ones included, so RemoveChosenFromAvailable has
// to follow.
void CWizardPP_Quote_4::RestoreAvailableGroups() {
  if (m_availableTexts.size() != m_entries.size()) return;
  m_available.ResetContent();
  for (size_t i = 0; i < m_availableTexts.size(); ++i) {
    const int at = m_available.AddString(m_availableTexts[i]);
    m_available.SetItemData(at, reinterpret_cast<UINT_PTR>(m_entries[i].get()));
  }
}

void CWizardPP_Quote_4::StoreGroups() {
  m_groupIDs.clear();
  m_groupTypes.clear();
  m_selectedGroups.clear();
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const QuoteGroupEntry* entry = EntryOf(m_chosen.GetItemData(i));
    if (entry == nullptr) continue;
    m_groupIDs.push_back(entry->id);
    m_groupTypes.push_back(static_cast<UINT>(entry->type));
  }
  // Ticks are saved as row numbers: three rows with the first and third ticked give {0, 2}. They
  // match positions in m_groupIDs as long as each row has its record, since the loop above skips a
  // row without one.
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (m_chosen.GetCheck(i) == BST_CHECKED) m_selectedGroups.push_back(static_cast<UINT>(i));
}

void CWizardPP_Quote_4::UpdateMoveButtons(int index) {
  UpdateWizardMoveButtons(this, m_chosen, m_up, m_down, index, IDC_WIZARD_QUOTE_ADD, IDC_WIZARD_QUOTE_REMOVE);
}

void CWizardPP_Quote_4::UpdateAddRemoveButtons() {
  UpdateWizardAddRemoveButtons(this, m_available, m_chosen, IDC_WIZARD_QUOTE_ADD, IDC_WIZARD_QUOTE_REMOVE);
}

void CWizardPP_Quote_4::MoveChosenGroup(int index, bool up) {
  // The top row cannot go up nor the last one down. The caller makes sure that index is a real
  // row.
  if ((up && index == 0) || (!up && index == m_chosen.GetCount() - 1)) return;
  const int neighbour = up ? index - 1 : index + 1;
  const UINT_PTR data = m_chosen.GetItemData(index);
  const UINT_PTR other = m_chosen.GetItemData(neighbour);
  if (data != 0 && other != 0) {
    const std::string text = m_chosen.GetText(index);
    const int check = m_chosen.GetCheck(index);
    // Deleting first makes the neighbour's old index right in both directions. Moving row 1 down,
    // old row 2 slides to 1 and the entry goes in at 2, behind it. Text, record and tick are taken
    // beforehand because they go with the row.
    m_chosen.DeleteString(index);
    const int at = m_chosen.InsertString(neighbour, text);
    m_chosen.SetItemData(at, data);
    m_chosen.SetCheck(at, check);
  }
  m_chosen.SetCurSel(neighbour);
  UpdateMoveButtons(neighbour);
}

void CWizardPP_Quote_4::OnAdd() {
  const int selected = m_available.GetCurSel();
  if (selected < 0) {
    kvShowMessage(IDS_MODE_NO_SELECTION, 0);
    UpdateAddRemoveButtons();
    return;
  }
  const std::string text = m_available.GetText(selected);
  if (FindChosen(text) >= 0) {
    // The same entry twice is refused.
    GotoDlgCtrl(GetDlgItem(IDC_WIZARD_QUOTE_REMOVE));
    Enable(IDC_WIZARD_QUOTE_ADD, FALSE);
    return;
  }
  // The new entry goes right below the selected chosen row, or to the end when none is selected.
  const int after = m_chosen.GetCurSel();
  const int at = m_chosen.InsertString(after >= 0 ? after + 1 : m_chosen.GetCount(), text);
  m_chosen.SetItemData(at, m_available.GetItemData(selected));
  m_chosen.SetCheck(at, BST_CHECKED);
  m_chosen.SetCurSel(at);
  UpdateMoveButtons(at);
  m_available.DeleteString(selected);
  const int left = m_available.GetCount();
  // The selection stays at the same row, now holding the next entry. After removing row 3 of four,
  // min(3, 2) selects row 2, the new last one.
  m_available.SetCurSel(left == 0 ? -1 : std::min(selected, left - 1));
  OnAvailableChange();
  UpdateAddRemoveButtons();
}

void CWizardPP_Quote_4::OnRemove() {
  const int selected = m_chosen.GetCurSel();
  if (selected < 0) {
    kvShowMessage(IDS_MODE_NO_SELECTION, 0);
    UpdateAddRemoveButtons();
    return;
  }
  const int count = m_chosen.GetCount();
  m_chosen.DeleteString(selected);
  // Uses the count from before the deletion. Of three rows, removing row 2 selects row 1, removing
  // row 1 selects the entry that moved up into it, and removing a single row gives -1.
  const int next = count == 1 ? -1 : selected == count - 1 ? selected - 1 : selected;
  m_chosen.SetCurSel(next);
  // The entry goes back to its first place among the available ones.
  RestoreAvailableGroups();
  RemoveChosenFromAvailable();
  UpdateMoveButtons(next);
  UpdateAddRemoveButtons();
}

void CWizardPP_Quote_4::OnAvailableChange() {
  const int selected = m_available.GetCurSel();
  if (selected >= 0 && FindChosen(m_available.GetText(selected)) >= 0) {
    GotoDlgCtrl(GetDlgItem(IDC_WIZARD_QUOTE_REMOVE));
    Enable(IDC_WIZARD_QUOTE_ADD, FALSE);
  } else {
    Enable(IDC_WIZARD_QUOTE_ADD, TRUE);
  }
}

void CWizardPP_Quote_4::InitControls() {
  // The order matters: the chosen rows are found among the full available list and only then taken
  // out of it.
  FillAvailableGroups();
  FillChosenGroups();
  RemoveChosenFromAvailable();
  CWizardStepPage::InitControls();
}

std::vector<std::string> CWizardPP_Quote_4::Texts(int id) const {
  // The two lists are different classes; the cast gives both branches their common base CListBox.
  return WizardListTexts(id == IDC_WIZARD_QUOTE_CHOSEN ? static_cast<const CListBox&>(m_chosen) : m_available);
}

std::vector<int> CWizardPP_Quote_4::Ticks() const { return WizardListTicks(m_chosen); }

BOOL CWizardPP_Quote_4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == IDC_WIZARD_QUOTE_AVAILABLE && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_WIZARD_QUOTE_AVAILABLE && code == LBN_SELCHANGE) {
    OnAvailableChange();
    return TRUE;
  }
  if (id == IDC_WIZARD_QUOTE_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons(m_chosen.GetCurSel());
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_QUOTE_ADD:
      OnAdd();
      return TRUE;
    case IDC_WIZARD_QUOTE_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_WIZARD_QUOTE_UP:
    case IDC_WIZARD_QUOTE_DOWN:
      if (m_chosen.GetCurSel() < 0) {
        kvShowMessage(IDS_MODE_NO_SELECTION, 0);
        return TRUE;
      }
      MoveChosenGroup(m_chosen.GetCurSel(), id == IDC_WIZARD_QUOTE_UP);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
