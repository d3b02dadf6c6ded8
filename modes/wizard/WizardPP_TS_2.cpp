/*
 * Edits which fields the pane shows, in what order and which are ticked, by moving them between a
 * list of offered fields and a list of chosen ones. FillLists builds both lists from the wizard's
 * copy and StoreFields writes the chosen one back; the copy's UI type decides whether the plain or
 * the alert settings are used. Adding and removing store at once, while moves and ticks live only
 * in the list until the page is left or validated. The symbol ID and name settings go through
 * members instead.
 */
#include "modes/wizard/WizardPP_TS_2.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "modes/ModeConstants.h"
#include "modes/ModeListEntries.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/ZIVModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The step's texts among the time-and-sales steps' strings (see step 1).
constexpr UINT kTS2TextCaption = 0;
constexpr UINT kTS2TextShowID = 16;
constexpr UINT kTS2TextShowName = 17;
constexpr UINT kTS2TextAdd = 18;
constexpr UINT kTS2TextRemove = 19;

std::string TS2Text(UINT text) { return LoadString(IDS_WIZARD_TS_TEXT_FIRST + text); }

// The tick fields offered (10 never is), named by string 42002 + field; the monitor's alert fields -1 to -9,
// named by 64101 + k and listed under the code 11 + k.
constexpr int kTS2TickCodes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11};
// Field 10 (the limit-up price) is never a column of the list.
constexpr int kTS2NeverField = kFieldLimitUp;
constexpr int kTS2AlertFields = 9;
// Code 11 is itself a tick field, so the nine alert fields take 12 to 20 and clash with none.
constexpr int kTS2AlertCodeBase = 11;
constexpr UINT kTS2TickNameBase = 42002;
constexpr UINT kTS2AlertNameBase = 64101;

const CRect kTS2OfferedRect(8, 8, 150, 230);
const CRect kTS2ChosenRect(216, 8, 370, 230);
const CRect kTS2UpRect(376, 90, 400, 114);
const CRect kTS2DownRect(376, 120, 400, 144);

// Percent signs in the string are left out of the name shown in the lists.
std::string TickFieldName(int field) {
  std::string name = LoadString(kTS2TickNameBase + static_cast<UINT>(field));
  name.erase(std::remove(name.begin(), name.end(), '%'), name.end());
  return name;
}

// A list code's stored value: alert codes above 11 are kept as 11 minus the code.
int StoredValue(int code) { return code > kTS2AlertCodeBase ? kTS2AlertCodeBase - code : code; }
// The way back from StoredValue: a stored -3 becomes 11 + 3 = 14, and StoredValue(14) gives -3
// again. A positive value is its own code.
int CodeOf(int stored) { return stored <= 0 ? kTS2AlertCodeBase - stored : stored; }
// Code 5 takes string 42002 + 5 = 42007, and alert code 14 takes 64101 + 3 = 64104.
std::string NameOfCode(int code) {
  return code > kTS2AlertCodeBase ? LoadString(kTS2AlertNameBase + static_cast<UINT>(code - kTS2AlertCodeBase))
                                  : TickFieldName(code);
}

}  // namespace

CWizardPP_TS_2::CWizardPP_TS_2() : CWizardStepPage(IDD_WIZARD_TS_2, PM_TS, TSWizardStepTexts(), 2, false) {}

CWizardPP_TS_2::~CWizardPP_TS_2() = default;

ZIVModeData* CWizardPP_TS_2::Copy() const { return dynamic_cast<ZIVModeData*>(GetOwnCopy()); }

// Without a copy the answer is false, the plain fields.
bool CWizardPP_TS_2::AlertFields() const {
  ZIVModeData* copy = Copy();
  return copy != nullptr && copy->GetUIType() == 1;
}

void CWizardPP_TS_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, TS2Text(kTS2TextCaption));
  tpl.Button(IDC_WIZARD_TS_ADD, TS2Text(kTS2TextAdd), CRect(156, 90, 210, 114));
  tpl.Button(IDC_WIZARD_TS_REMOVE, TS2Text(kTS2TextRemove), CRect(156, 120, 210, 144));
  tpl.CheckBox(IDC_WIZARD_TS_SHOW_SYMBOL_ID, TS2Text(kTS2TextShowID), CRect(8, 244, 200, 264));
  tpl.CheckBox(IDC_WIZARD_TS_SHOW_SYMBOL_NAME, TS2Text(kTS2TextShowName), CRect(8, 272, 150, 292));
  tpl.ComboBox(IDC_WIZARD_TS_NAME_FIELD, CRect(156, 270, 300, 294));
}

BOOL CWizardPP_TS_2::OnInitDialog() {
  m_offered.CreateListBox(this, IDC_WIZARD_TS_OFFERED, kTS2OfferedRect);
  // Other methods take a window on m_chosen as the sign that the lists exist, and leave the copy's
  // fields alone until then.
  m_chosen.Create(WS_CHILD | WS_VISIBLE, kTS2ChosenRect, this, IDC_WIZARD_TS_CHOSEN);
  if (!m_move.Create(this, IDC_WIZARD_TS_UP, kTS2UpRect, IDC_WIZARD_TS_DOWN, kTS2DownRect)) return FALSE;
  return CWizardStepPage::OnInitDialog();
}

// Reads only the symbol settings; the field lists come from the copy in FillLists.
void CWizardPP_TS_2::ReadModeData(CModeData* data) {
  auto* ts = dynamic_cast<ZIVModeData*>(data);
  if (ts == nullptr) return;
  m_showSymbolID = ts->GetShowSymbolIDField();
  m_showSymbolName = ts->GetShowSymbolNameField();
  m_nameField = ts->GetNameField();
}

void CWizardPP_TS_2::WriteModeData(CModeData* data) {
  auto* ts = dynamic_cast<ZIVModeData*>(data);
  if (ts == nullptr) return;
  ts->SetShowSymbolIDField(m_showSymbolID);
  ts->SetShowSymbolNameField(m_showSymbolName);
  // With the name column off, the stored name field is left as it was.
  if (m_showSymbolName != 0) ts->SetNameField(m_nameField);
  // StoreFields writes to the wizard's copy, not to the data passed in, so it runs only when the
  // two are the same object.
  if (ts == Copy() && m_chosen.GetSafeHwnd() != nullptr) StoreFields();
}

void CWizardPP_TS_2::OnPageValidated() { WriteModeData(Copy()); }

BOOL CWizardPP_TS_2::SaveData() {
  // At least one of the symbol's two columns has to stay on, otherwise the step is refused.
  if (m_showSymbolID == 0 && m_showSymbolName == 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_TS_NO_SYMBOL_COLUMN), MB_OK);
    return FALSE;
  }
  return CWizardStepPage::SaveData();
}

void CWizardPP_TS_2::InitControls() {
  SetCheck(IDC_WIZARD_TS_SHOW_SYMBOL_ID, m_showSymbolID != 0);
  SetCheck(IDC_WIZARD_TS_SHOW_SYMBOL_NAME, m_showSymbolName != 0);
  if (auto* names = GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_NAME_FIELD)) {
    names->ResetContent();
    for (size_t i = 0; i < std::size(kTSNameFieldTexts); ++i)
      names->SetItemData(names->AddString(LoadString(kTSNameFieldTexts[i])), static_cast<DWORD_PTR>(i));
    names->SetCurSel(m_nameField);
  }
  Enable(IDC_WIZARD_TS_NAME_FIELD, m_showSymbolName != 0);
  FillLists();
  CWizardStepPage::InitControls();
}

// Rebuilds both lists from the copy, dropping whatever the chosen list held. Changes worth keeping
// have to be stored first.
void CWizardPP_TS_2::FillLists() {
  ZIVModeData* copy = Copy();
  if (copy == nullptr) return;
  const bool alerts = AlertFields();
  const std::vector<std::string>& chosen = alerts ? copy->GetAlertSelectFields() : copy->GetSelectFields();
  const std::vector<std::string>& ticked = alerts ? copy->GetAlertCheckFields() : copy->GetCheckFields();
  m_chosen.ResetContent();
  std::vector<int> chosenCodes;
  // A stored 10, or a code no field has, is not shown (and so leaves when the order is stored).
  for (const std::string& text : chosen) {
    const int stored = std::atoi(text.c_str());
    const int code = CodeOf(stored);
    // Negative values count only in the alert view and only down to -9: -3 gives code 14 and 14 -
    // 11 = 3 passes, while -10 gives 21 and 10 is too many. A positive value has to be in the
    // table of tick codes.
    const bool known = stored <= 0 ? (alerts && code - kTS2AlertCodeBase <= kTS2AlertFields)
                                   : std::find(std::begin(kTS2TickCodes), std::end(kTS2TickCodes), stored) !=
                                         std::end(kTS2TickCodes);
    // A field stored twice is listed once, at its first place.
    if (!known || stored == kTS2NeverField || std::find(chosenCodes.begin(), chosenCodes.end(), code) != chosenCodes.end())
      continue;
    const int index = m_chosen.AddString(NameOfCode(code));
    m_chosen.SetItemData(index, static_cast<UINT_PTR>(code));
    chosenCodes.push_back(code);
    // Ticks are compared as numbers, so 03 and 3 are the same field.
    const bool on = std::any_of(ticked.begin(), ticked.end(), [stored](const std::string& t) { return std::atoi(t.c_str()) == stored; });
    m_chosen.SetCheck(index, on ? 1 : 0);
  }
  m_offered.ResetContent();
  std::vector<int> offered(std::begin(kTS2TickCodes), std::end(kTS2TickCodes));
  if (alerts)
    for (int k = 1; k <= kTS2AlertFields; ++k) offered.push_back(kTS2AlertCodeBase + k);
  // What is not chosen is offered, in the table's order and with the alert fields last, so no
  // field stands in both lists.
  for (int code : offered)
    if (std::find(chosenCodes.begin(), chosenCodes.end(), code) == chosenCodes.end())
      m_offered.SetItemData(m_offered.AddString(NameOfCode(code)), static_cast<UINT_PTR>(code));
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
  // For an empty list this is -1, no selection.
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  // Needed because a selection set from code sends no LBN_SELCHANGE.
  UpdateButtons();
}

// The rows' order becomes the stored order, and the ticks are a subset of it. A ticked code 3
// followed by an unticked 14 gives the order 3, -3 and the ticks 3.
void CWizardPP_TS_2::StoreFields() {
  ZIVModeData* copy = Copy();
  if (copy == nullptr) return;
  std::vector<std::string> order;
  std::vector<std::string> ticks;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const std::string value = std::to_string(StoredValue(static_cast<int>(m_chosen.GetItemData(i))));
    order.push_back(value);
    if (m_chosen.GetCheck(i) == 1) ticks.push_back(value);
  }
  // The pair is picked by the view the copy holds now, so the list must have been filled for that
  // same view; OnSetActive refills it for this.
  if (AlertFields()) {
    copy->SetAlertSelectFields(order);
    copy->SetAlertCheckFields(ticks);
  } else {
    copy->SetSelectFields(order);
    copy->SetCheckFields(ticks);
  }
}

void CWizardPP_TS_2::UpdateButtons() {
  const int selected = m_chosen.GetCurSel();
  const bool valid = selected >= 0 && selected < m_chosen.GetCount();
  m_move.Up().EnableWindow(valid && selected > 0);
  m_move.Down().EnableWindow(valid && selected < m_chosen.GetCount() - 1);
  // The focus moves on before the button is disabled, because a disabled button that keeps the
  // focus would leave the keyboard without a target.
  if (m_offered.GetCount() == 0) GotoDlgCtrl(GetDlgItem(IDC_WIZARD_TS_REMOVE));
  Enable(IDC_WIZARD_TS_ADD, m_offered.GetCount() > 0);
  if (m_chosen.GetCount() == 0) GotoDlgCtrl(GetDlgItem(IDC_WIZARD_TS_ADD));
  Enable(IDC_WIZARD_TS_REMOVE, m_chosen.GetCount() > 0);
}

void CWizardPP_TS_2::OnAdd() {
  if (!ListHasSelection(this, m_offered)) {
    UpdateButtons();
    return;
  }
  const int from = m_offered.GetCurSel();
  const std::string name = m_offered.GetText(from);
  // After the selected field; at the end when none is selected.
  const int at = m_chosen.GetCurSel() >= 0 ? m_chosen.GetCurSel() + 1 : m_chosen.GetCount();
  // With entry 2 selected the new field goes to 3. It is then selected itself, so several fields
  // added in a row keep the order in which they were added.
  const int index = m_chosen.InsertString(at, name);
  m_chosen.SetItemData(index, m_offered.GetItemData(from));
  m_chosen.SetCheck(index, 1);
  m_chosen.SetCurSel(index);
  // Must come after the name and code are taken from the offered list, as deleting shifts the
  // entries behind it.
  DeleteListEntry(m_offered, from);
  StoreFields();
  UpdateButtons();
}

void CWizardPP_TS_2::OnRemove() {
  if (!ListHasSelection(this, m_chosen)) {
    UpdateButtons();
    return;
  }
  m_chosen.DeleteString(m_chosen.GetCurSel());
  // Has to run before FillLists, which reads the copy and would otherwise bring the removed field
  // back. The refill also returns the field to its place among those offered.
  StoreFields();
  FillLists();
}

BOOL CWizardPP_TS_2::OnSetActive() {
  // The first step may have switched the view, and with it the fields the list edits.
  if (m_chosen.GetSafeHwnd() != nullptr) FillLists();
  return CWizardStepPage::OnSetActive();
}

// Moves and ticks are not stored as they happen, so they are saved here; the refill in OnSetActive
// would lose them otherwise.
BOOL CWizardPP_TS_2::OnKillActive() {
  if (m_chosen.GetSafeHwnd() != nullptr) StoreFields();
  return CWizardStepPage::OnKillActive();
}

BOOL CWizardPP_TS_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_WIZARD_TS_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_WIZARD_TS_CHOSEN && code == LBN_SELCHANGE) {
    UpdateButtons();
    return TRUE;
  }
  if (id == IDC_WIZARD_TS_NAME_FIELD && code == CBN_SELCHANGE) {
    if (auto* names = GetDlgItemAs<CComboBox>(id); names != nullptr && names->GetCurSel() >= 0)
      m_nameField = static_cast<int>(names->GetItemData(names->GetCurSel()));
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_TS_ADD:
      OnAdd();
      return TRUE;
    case IDC_WIZARD_TS_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_WIZARD_TS_UP:
    case IDC_WIZARD_TS_DOWN:
      if (ListHasSelection(this, m_chosen)) {
        const int from = m_chosen.GetCurSel();
        // Relies on UpdateButtons keeping Up disabled on the first entry and Down on the last, so
        // the target stays inside the list. The call after it sets both buttons for the new
        // position.
        MoveListEntry(m_chosen, from, from + (id == IDC_WIZARD_TS_UP ? -1 : 1));
        UpdateButtons();
      }
      return TRUE;
    case IDC_WIZARD_TS_SHOW_SYMBOL_ID:
      m_showSymbolID = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_TS_SHOW_SYMBOL_NAME:
      m_showSymbolName = IsChecked(id);
      Enable(IDC_WIZARD_TS_NAME_FIELD, m_showSymbolName != 0);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
