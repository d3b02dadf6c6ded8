/*
 * Lets the user pick, order and tick the fields of the time-and-sales pane, with one pair of
 * stored lists for the match views and another for the alert monitor. The copy holds fields as
 * decimal texts, while the list boxes hold them as encoded item data. FillLists goes from the copy
 * to the boxes, and StoreOrder and StoreChecks go back. Every read and write picks its pair by the
 * view kind the copy has at that moment, so the boxes are refilled whenever the page becomes
 * active. The m_pair helper handles the buttons and calls OnAdd and OnRemove.
 */
#include "modes/ModePP_TS_2.h"

#include <algorithm>
#include <string>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_TS.h"
#include "pages/model/ZIVModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// Offsets from the first string id of a run, as TSFieldText adds them; the order has to follow the
// resources.
enum TSFieldTextId : UINT {
  kTextTSFieldPage = 0,
  kTextTSFieldAvailable,
  kTextTSFieldChosen,
  kTextTSFieldAdd,
  kTextTSFieldRemove,
  kTextTSFieldSymbolID,
  kTextTSFieldSymbolName,
};

std::string TSFieldText(TSFieldTextId text) { return LoadString(IDS_MODE_TS_FIELD_TEXT_FIRST + text); }

constexpr ModeChooserIds kFieldChooser{IDC_TS_FIELD_AVAILABLE, IDC_TS_FIELD_CHOSEN, IDC_TS_FIELD_ADD,
                                       IDC_TS_FIELD_REMOVE,    IDC_TS_FIELD_UP,     IDC_TS_FIELD_DOWN};

// Takes out every percent sign, not just a last one: "Ratio%" becomes "Ratio".
std::string WithoutPercent(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '%'), text.end());
  return text;
}

}  // namespace

CModePP_TS_2::CModePP_TS_2() : CModePropertyPage(IDD_MODE_TS_2), m_pair(this, kFieldChooser, TRUE) {}

ZIVModeData* CModePP_TS_2::Data() const { return CModePS_TS::GetTSDataOf(this); }

// Needs no page or data, only the kind. The match fields come first for both kinds, and the
// monitor's own follow them.
std::vector<int> CModePP_TS_2::OfferedFields(int uiType) {
  std::vector<int> fields;
  for (int id = kTSCodeFirst; id <= kTSCodeLast; ++id)
    if (id != kTSCodeNone) fields.push_back(id);
  if (uiType != kZIVUITypeMonitor) return fields;
  for (int k = 1; k <= kTSMonitorCodeCount; ++k) {
    // The first missing text ends the run, so with texts for -1 to -4 only, -5 and below are not
    // offered even if a later one exists.
    if (FieldText(-k).empty()) break;
    fields.push_back(-k);
  }
  return fields;
}

// Range and gap are tested before a string is loaded, and callers take the empty answer as "no
// such field". Id 5 loads string 42007 and id -2 string 64103. A code that atoi cannot read
// becomes 0 and is turned away here.
std::string CModePP_TS_2::FieldText(int id) {
  if (id == kTSCodeNone || id > kTSCodeLast || id < -kTSMonitorCodeCount || id == 0) return std::string();
  if (id >= 1) return WithoutPercent(LoadString(kIdsZIVColumnTitleBase + static_cast<UINT>(id)));
  return LoadString(kIdsZIVViewMonitor + static_cast<UINT>(-id));
}

// Without data the page counts as showing a match view.
bool CModePP_TS_2::IsMonitor() const {
  ZIVModeData* data = Data();
  return data != nullptr && data->GetUIType() == kZIVUITypeMonitor;
}

std::vector<std::string> CModePP_TS_2::SelectList() const {
  ZIVModeData* data = Data();
  if (data == nullptr) return {};
  return IsMonitor() ? data->GetAlertSelectFields() : data->GetSelectFields();
}

std::vector<std::string> CModePP_TS_2::CheckList() const {
  ZIVModeData* data = Data();
  if (data == nullptr) return {};
  return IsMonitor() ? data->GetAlertCheckFields() : data->GetCheckFields();
}

// Replaces the whole stored list of the present view kind, so the codes passed in have to belong
// to that kind.
void CModePP_TS_2::StoreSelect(const std::vector<std::string>& codes) {
  if (ZIVModeData* data = Data()) IsMonitor() ? data->SetAlertSelectFields(codes) : data->SetSelectFields(codes);
}

void CModePP_TS_2::StoreCheck(const std::vector<std::string>& codes) {
  if (ZIVModeData* data = Data()) IsMonitor() ? data->SetAlertCheckFields(codes) : data->SetCheckFields(codes);
}

void CModePP_TS_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(TSFieldText(kTextTSFieldPage)).Size(470, 372);
  tpl.Static(0, TSFieldText(kTextTSFieldAvailable), CRect(8, 8, 200, 26));
  tpl.Static(0, TSFieldText(kTextTSFieldChosen), CRect(262, 8, 430, 26));
  tpl.Button(IDC_TS_FIELD_ADD, TSFieldText(kTextTSFieldAdd), CRect(194, 100, 256, 124));
  tpl.Button(IDC_TS_FIELD_REMOVE, TSFieldText(kTextTSFieldRemove), CRect(194, 132, 256, 156));
  tpl.CheckBox(IDC_TS_SHOW_SYMBOL_ID, TSFieldText(kTextTSFieldSymbolID), CRect(8, 304, 200, 324));
  tpl.CheckBox(IDC_TS_SHOW_SYMBOL_NAME, TSFieldText(kTextTSFieldSymbolName), CRect(8, 332, 140, 352));
  tpl.ComboBox(IDC_TS_NAME_FIELD, CRect(144, 330, 300, 354), CBS_DROPDOWNLIST);
}

// The lists and buttons are not in the template; they are created here and have to exist before
// LoadData fills them.
BOOL CModePP_TS_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_available.CreateListBox(this, IDC_TS_FIELD_AVAILABLE, CRect(8, 28, 188, 292));
  m_chosen.Create(WS_CHILD | WS_VISIBLE, CRect(262, 28, 434, 292), this, IDC_TS_FIELD_CHOSEN);
  // The images are loaded before the two buttons are given the address of the list.
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 130, 464, 154), this, IDC_TS_FIELD_UP);
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 160, 464, 184), this, IDC_TS_FIELD_DOWN);
  m_btnUp.SetIcon(&m_buttonImages, kModeImageUp);
  m_btnDown.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_btnUp, &m_btnDown}) button->SetBtnStyle(kModeIconStyleList, 1);
  m_btnUp.SetToolTipText(LoadString(IDS_TICK_MOVE_UP_TIP));
  m_btnDown.SetToolTipText(LoadString(IDS_TICK_MOVE_DOWN_TIP));
  LoadData();
  return TRUE;
}

// Rebuilds both boxes from the copy alone. A tick that was not stored before the call is lost.
void CModePP_TS_2::FillLists() {
  const bool monitor = IsMonitor();
  const std::vector<std::string> select = SelectList();
  const std::vector<std::string> check = CheckList();
  // 3. What the view kind offers and is not chosen.
  m_available.ResetContent();
  for (int id : OfferedFields(monitor ? kZIVUITypeMonitor : 0)) {
    // Compares texts, so a stored code counts as chosen only when it is written exactly as
    // StrFormat writes the id.
    if (std::find(select.begin(), select.end(), StrFormat("%d", id)) != select.end()) continue;
    m_available.SetItemData(m_available.AddString(FieldText(id)), EncodeField(id));
  }
  // 4. The chosen fields in their order; a stored id that names no field is left out.
  m_chosen.ResetContent();
  for (const std::string& code : select) {
    const int id = std::atoi(code.c_str());
    const std::string text = FieldText(id);
    if (text.empty()) continue;
    m_chosen.SetItemData(m_chosen.AddString(text), EncodeField(id));
    // Takes out a field still on offer because its code is spelled differently: "05" does not
    // equal "5" in the test above, yet atoi reads it as 5. Only the first row that begins with the
    // text goes.
    for (int i = 0; i < m_available.GetCount(); ++i)
      if (m_available.GetText(i).compare(0, text.size(), text) == 0) {
        m_available.DeleteString(i);
        break;
      }
  }
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
  // Selects the last chosen field; an empty list gives -1, which is no selection. The move buttons
  // are updated afterwards because they depend on this row.
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  for (const std::string& code : check) {
    // The code is encoded to be compared with the item data: "-3" becomes 11 + 3 = 14. A ticked
    // code without a row in the chosen list is passed over.
    const UINT_PTR coded = EncodeField(std::atoi(code.c_str()));
    for (int i = 0; i < m_chosen.GetCount(); ++i)
      if (m_chosen.GetItemData(i) == coded) {
        m_chosen.SetCheck(i, 1);
        break;
      }
  }
}

void CModePP_TS_2::LoadData() {
  ZIVModeData* data = Data();
  if (data == nullptr) return;
  // 1, 2. The symbol columns.
  SetCheck(IDC_TS_SHOW_SYMBOL_ID, data->GetShowSymbolIDField());
  SetCheck(IDC_TS_SHOW_SYMBOL_NAME, data->GetShowSymbolNameField());
  if (auto* names = GetDlgItemAs<CComboBox>(IDC_TS_NAME_FIELD)) {
    names->ResetContent();
    int kind = 0;
    // The position in kTSNameFieldTexts is the stored name kind, so reordering that table would
    // change the meaning of saved values.
    for (UINT text : kTSNameFieldTexts) names->SetItemData(names->AddString(LoadString(text)), kind++);
    names->SetCurSel(data->GetNameField() >= 0 && data->GetNameField() < names->GetCount() ? data->GetNameField() : -1);
  }
  // Has to follow the SetCheck above, as it reads the box and not the copy.
  Enable(IDC_TS_NAME_FIELD, IsChecked(IDC_TS_SHOW_SYMBOL_NAME));
  // 3 to 5.
  FillLists();
  m_pair.UpdateAddRemove();
}

// Writes the rows from top to bottom. A stored code that FillLists left out has no row and so
// drops out of the copy here.
void CModePP_TS_2::StoreOrder() {
  std::vector<std::string> codes;
  for (int i = 0; i < m_chosen.GetCount(); ++i) codes.push_back(StrFormat("%d", DecodeField(m_chosen.GetItemData(i))));
  StoreSelect(codes);
}

// Goes by the order of the rows, so the ticked codes are stored in display order, not in the order
// they were ticked.
void CModePP_TS_2::StoreChecks() {
  std::vector<std::string> codes;
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (m_chosen.GetCheck(i) == 1) codes.push_back(StrFormat("%d", DecodeField(m_chosen.GetItemData(i))));
  StoreCheck(codes);
}

// Writes the copy whether the answer is TRUE or FALSE; the answer only tells the caller that
// neither symbol column is on.
BOOL CModePP_TS_2::SaveData() {
  ZIVModeData* data = Data();
  if (data == nullptr) return TRUE;
  const BOOL showID = IsChecked(IDC_TS_SHOW_SYMBOL_ID);
  const BOOL showName = IsChecked(IDC_TS_SHOW_SYMBOL_NAME);
  data->SetShowSymbolIDField(showID);
  data->SetShowSymbolNameField(showName);
  // With the name switched off, the stored name kind is kept for the next time it is switched on.
  if (showName)
    if (auto* names = GetDlgItemAs<CComboBox>(IDC_TS_NAME_FIELD); names != nullptr && names->GetCurSel() >= 0)
      data->SetNameField(static_cast<int>(names->GetItemData(names->GetCurSel())));
  BOOL answer = TRUE;
  if (!showID && !showName) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_TS_NO_SYMBOL_COLUMN), MB_OK);
    answer = FALSE;
  }
  StoreOrder();
  StoreChecks();
  return answer;
}

BOOL CModePP_TS_2::OnSetActive() {
  // The view kind may have changed on the view page since the lists were filled.
  FillLists();
  m_pair.UpdateAddRemove();
  return CModePropertyPage::OnSetActive();
}

// Stores while the boxes still match the present view kind, because the refill in OnSetActive
// reads only the copy.
BOOL CModePP_TS_2::OnKillActive() {
  StoreOrder();
  StoreChecks();
  return CModePropertyPage::OnKillActive();
}

void CModePP_TS_2::OnAdd() {
  const int from = m_pair.NeedSelection(&m_available);
  if (from < 0) return;
  const std::string text = m_available.GetText(from);
  // A field whose text is already in the chosen list, ignoring case, is refused and nothing is
  // stored.
  if (const int same = m_pair.FindChosenPrefix(text); same >= 0 && EqualsNoCase(m_chosen.GetText(same), text)) {
    m_pair.RefuseAdd();
    return;
  }
  // Read before the move, while the index still stands for this row.
  const UINT_PTR coded = m_available.GetItemData(from);
  m_pair.MoveToChosen(from, text);
  // The field is chosen and on at once; its place follows the list when the page is left or applied.
  const std::string code = StrFormat("%d", DecodeField(coded));
  std::vector<std::string> select = SelectList();
  std::vector<std::string> check = CheckList();
  select.push_back(code);
  check.push_back(code);
  StoreSelect(select);
  StoreCheck(check);
  m_pair.UpdateAddRemove();
}

void CModePP_TS_2::OnRemove() {
  const int from = m_pair.NeedSelection(&m_chosen);
  if (from < 0) return;
  // The refill below takes its ticks from the copy, so they are stored first; otherwise ticks
  // changed since the last store would be gone.
  StoreChecks();
  const std::string code = StrFormat("%d", DecodeField(m_chosen.GetItemData(from)));
  std::vector<std::string> select = SelectList();
  // Takes out every entry with this code. It may remain in the check list, where FillLists finds
  // no row for it and the next StoreChecks leaves it out.
  select.erase(std::remove(select.begin(), select.end(), code), select.end());
  StoreSelect(select);
  FillLists();
  m_pair.UpdateAddRemove();
}

BOOL CModePP_TS_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Choosing an available field leaves the add button as it is.
  if (m_pair.OnCommand(id, code, [this] { OnAdd(); }, [this] { OnRemove(); }, {})) return TRUE;
  if (id == IDC_TS_SHOW_SYMBOL_NAME && code == BN_CLICKED) {
    // Only the combo's state changes here. The switch itself is stored in SaveData and survives a
    // change of page, since OnSetActive refills just the field lists.
    Enable(IDC_TS_NAME_FIELD, IsChecked(id));
    return TRUE;
  }
  return CModePropertyPage::OnCommand(wParam, lParam);
}
