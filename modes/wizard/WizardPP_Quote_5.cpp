/*
 * Lets the user pick alerts, by group and sub-group, into an ordered check list and set a
 * threshold for each of three markets. Rows in both lists point at records inside m_groups, which
 * InitControls loads and OnDestroy clears. The settings reach the mode data by different ways:
 * SaveData turns the chosen rows into id vectors, WriteModeData reads the market conditions from
 * the controls, and the message switch goes into the page's own copy as soon as it is clicked.
 */
#include "modes/wizard/WizardPP_Quote_5.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeChooserLists.h"
#include "modes/ModeListEntries.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTwoLists.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The up and down buttons' look: the kit's extended style.
constexpr DWORD kAlertMoveButtonStyle = 2;

// A row without item data gives a null pointer, so callers test the result before using it.
const QuoteAlertRecord* AlertRecordOf(UINT_PTR data) { return reinterpret_cast<const QuoteAlertRecord*>(data); }

}  // namespace

CWizardPP_Quote_5::CWizardPP_Quote_5()
    : CWizardStepPage(IDD_WIZARD_QUOTE_5, PM_QUOTE, QuoteWizardStepTexts(), QuoteWizardStepOf(IDD_WIZARD_QUOTE_5), false) {
  // The defaults go into m_values here because the exchange in OnInitDialog shows them before any
  // stored condition is loaded.
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) m_values[i] = kQuoteConditions[i].value;
}

CWizardPP_Quote_5::~CWizardPP_Quote_5() = default;

void CWizardPP_Quote_5::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, AlertText(kTextAlertPage));
  tpl.ComboBox(IDC_QUOTE_ALERT_GROUP, CRect(8, 8, 168, 32), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_QUOTE_ALERT_SUB, CRect(8, 36, 168, 60), CBS_DROPDOWNLIST);
  tpl.Button(IDC_QUOTE_ALERT_ADD, AlertText(kTextAlertAdd), CRect(174, 80, 238, 104));
  tpl.Button(IDC_QUOTE_ALERT_REMOVE, AlertText(kTextAlertRemove), CRect(174, 112, 238, 136));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_TW, AlertText(kTextAlertMarketTW), CRect(8, 206, 110, 226));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_HK, AlertText(kTextAlertMarketHK), CRect(8, 232, 110, 252));
  tpl.Static(IDC_QUOTE_ALERT_LABEL_HK, AlertText(kTextAlertAmount), CRect(210, 234, 280, 252));
  tpl.Static(IDC_QUOTE_ALERT_UNIT_HK, AlertText(kTextAlertShares), CRect(284, 234, 350, 252));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_SH, AlertText(kTextAlertMarketSH), CRect(8, 258, 110, 278));
  tpl.Static(IDC_QUOTE_ALERT_LABEL_SH, AlertText(kTextAlertAmount), CRect(210, 260, 280, 278));
  tpl.Static(IDC_QUOTE_ALERT_UNIT_SH, AlertText(kTextAlertShares), CRect(284, 260, 350, 278));
  tpl.CheckBox(IDC_QUOTE_ALERT_SHOW_MESSAGE, AlertText(kTextAlertShowMessage), CRect(8, 288, 300, 308));
}

BOOL CWizardPP_Quote_5::OnInitDialog() {
  // This goes to CModePropertyPage directly, past CWizardStepPage's version, so InitControls is
  // called at the end of this method, when the lists, buttons and spin boxes exist.
  CModePropertyPage::OnInitDialog();
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  m_available.CreateListBox(this, IDC_QUOTE_ALERT_AVAILABLE, CRect(8, 64, 168, 198), LBS_OWNERDRAWVARIABLE);
  m_chosen.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(244, 8, 372, 198), this, IDC_QUOTE_ALERT_CHOSEN);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  m_toolTip->Create(this);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_up.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(378, 80, 402, 104), this, IDC_QUOTE_ALERT_UP);
  m_down.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(378, 110, 402, 134), this, IDC_QUOTE_ALERT_DOWN);
  m_up.SetIcon(&m_buttonImages, kModeImageUp);
  m_down.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_up, &m_down}) button->SetXButtonStyle(kAlertMoveButtonStyle, TRUE);
  m_toolTip->AddWindowTool(&m_up, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddWindowTool(&m_down, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  for (size_t i = 0; i < m_spins.size(); ++i) {
    // The tops come out at 204, 230 and 256, two units above the market check boxes at 206, 232
    // and 258. The rows of kQuoteConditions must therefore keep the order of the check boxes, or a
    // threshold would stand beside another market.
    const int top = 204 + static_cast<int>(i) * 26;
    m_spins[i].Create(WS_CHILD | WS_VISIBLE, CRect(114, top, 204, top + 22), this,
                      static_cast<UINT>(kQuoteConditions[i].spinId));
    m_spins[i].SetDelta(kQuoteConditions[i].step);
  }
  // The boxes start at the markets' defaults; the stored conditions are shown over them.
  UpdateData(FALSE);
  InitControls();
  return TRUE;
}

void CWizardPP_Quote_5::OnDestroy() {
  // The rows point into m_groups, so both lists are emptied before the groups are cleared;
  // otherwise rows would be left with dangling records while the windows are taken down.
  m_available.ResetContent();
  m_chosen.ResetContent();
  m_groups.clear();
  CModePropertyPage::OnDestroy();
}

void CWizardPP_Quote_5::ReadModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  m_selectAlertIDs = quote->GetSelectAlertIDs();
  // Ticks are kept as alert ids, not as positions, so an alert that drops out of the list shifts
  // no other alert's tick.
  m_checkedAlertIDs = quote->GetCheckedAlertIDs();
  m_conditions = quote->GetAlertCondition();
}

void CWizardPP_Quote_5::WriteModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  quote->SetSelectAlertIDs(m_selectAlertIDs);
  quote->SetCheckedAlertIDs(m_checkedAlertIDs);
  // The conditions are read from the controls at this moment, while the alert ids are those of the
  // last SaveData. Without a window the conditions from ReadModeData are written back unchanged.
  if (m_chosen.GetSafeHwnd() != nullptr) BuildConditions();
  quote->SetAlertConditions(m_conditions);
}

void CWizardPP_Quote_5::OnPageValidated() {
  // Only the alert ids go into the page's own copy here; the market conditions wait for
  // WriteModeData.
  if (auto* quote = dynamic_cast<CQuoteModeData*>(GetOwnCopy())) {
    quote->SetSelectAlertIDs(m_selectAlertIDs);
    quote->SetCheckedAlertIDs(m_checkedAlertIDs);
  }
}

BOOL CWizardPP_Quote_5::SaveData() {
  // A refused threshold stops the save before the rows are read, so the id vectors keep their
  // earlier content.
  if (!UpdateData(TRUE)) return FALSE;
  if (m_chosen.GetSafeHwnd() != nullptr) StoreAlerts();
  OnPageValidated();
  return TRUE;
}

void CWizardPP_Quote_5::DoDataExchange(CDataExchange* dx) {
  // The boxes are exchanged in a pass of their own, ahead of the range checks, so a refused
  // threshold in one market does not keep the later markets' numbers from being exchanged.
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const QuoteMarketCondition& condition = kQuoteConditions[i];
    DDX_DeltaSpinBox(dx, condition.spinId, m_spins[i], condition.minimum, kQuoteConditionMax, 0, m_values[i]);
  }
  // Only a market whose condition is on has its threshold checked.
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const QuoteMarketCondition& condition = kQuoteConditions[i];
    if (IsChecked(condition.checkId))
      DDV_MinMaxDeltaSpinBox(dx, condition.spinId, m_spins[i], condition.minimum, kQuoteConditionMax, 0, m_values[i]);
  }
}

const QuoteAlertGroup* CWizardPP_Quote_5::SelectedGroup() const { return SelectedQuoteAlertGroup(*this, m_groups); }

void CWizardPP_Quote_5::FillCategoryCombo() { FillQuoteAlertGroupCombo(*this, m_groups); }

void CWizardPP_Quote_5::FillSubGroupCombo() { FillQuoteAlertSubCombo(*this, m_groups); }

void CWizardPP_Quote_5::FillAvailableAlerts() { FillQuoteAlertList(*this, m_groups, m_available, nullptr); }

// Compares ids, not row texts, because a chosen row's text also carries the market suffix.
int CWizardPP_Quote_5::FindChosenId(const std::string& id) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (const QuoteAlertRecord* record = AlertRecordOf(m_chosen.GetItemData(i)); record != nullptr && record->id == id) return i;
  return -1;
}

void CWizardPP_Quote_5::FillChosenAlerts() {
  m_chosen.ResetContent();
  // Each stored alert once, as a group of a known market holds it: one no group holds is dropped.
  for (const std::string& id : m_selectAlertIDs) {
    const QuoteAlertRecord* found = FindQuoteAlert(m_groups, id);
    // An id stored twice gets one row: A, B, A becomes A, B.
    if (found == nullptr || FindChosenId(id) >= 0) continue;
    const int at = m_chosen.AddString(found->name + QuoteAlertMarketSuffix(found->market));
    m_chosen.SetItemData(at, reinterpret_cast<UINT_PTR>(found));
  }
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons(m_chosen.GetCurSel());
  // Ticks are set in a second pass, once the rows are there to be found; a ticked id without a row
  // is passed over.
  for (const std::string& id : m_checkedAlertIDs)
    if (const int at = FindChosenId(id); at >= 0) m_chosen.SetCheck(at, BST_CHECKED);
}

void CWizardPP_Quote_5::RemoveChosenFromAvailable() {
  // Goes backwards so that a deletion does not move rows still to be tested. The records stay in
  // m_groups, where the chosen rows point.
  for (int a = m_available.GetCount() - 1; a >= 0; --a)
    if (const QuoteAlertRecord* record = AlertRecordOf(m_available.GetItemData(a)); record != nullptr && FindChosenId(record->id) >= 0)
      m_available.DeleteString(a);
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  UpdateAddRemoveButtons();
}

void CWizardPP_Quote_5::ShowMarketConditions() {
  std::array<bool, 3> allowed{};
  // The exchange list unread: the boxes keep the template's state.
  if (!QuoteAlertMarketsAllowed(allowed)) return;
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) {
    // The enabled state set here also decides in ShowConditionSpins whether the market's threshold
    // and labels are seen, so this has to run before it.
    Enable(kQuoteConditions[i].checkId, allowed[i]);
    if (CWnd* check = GetDlgItem(kQuoteConditions[i].checkId)) check->ShowWindow(allowed[i] ? SW_SHOW : SW_HIDE);
  }
}

void CWizardPP_Quote_5::LoadConditions() {
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) {
    const AlertConditionItem* item = FindQuoteCondition(m_conditions, kQuoteConditions[i].market);
    // A market without a stored condition keeps its unticked or ticked box and the default
    // threshold from the exchange. A condition without values sets the box but keeps the default
    // number, and of several values only the first is shown.
    if (item == nullptr) continue;
    SetCheck(kQuoteConditions[i].checkId, item->Enabled != 0);
    if (!item->Values.empty()) m_spins[i].SetValue(item->Values.front());
  }
}

void CWizardPP_Quote_5::ShowConditionSpins(size_t condition) {
  const QuoteMarketCondition& row = kQuoteConditions[condition];
  CWnd* check = GetDlgItem(row.checkId);
  // The threshold is shown when the check box is enabled, whether or not it is ticked.
  const int show = check != nullptr && check->IsWindowEnabled() ? SW_SHOW : SW_HIDE;
  m_spins[condition].ShowWindow(show);
  // A label id of 0 marks a place without a label, so a market may have a threshold box alone.
  for (int label : row.labels)
    if (CWnd* control = label != 0 ? GetDlgItem(label) : nullptr) control->ShowWindow(show);
}

void CWizardPP_Quote_5::BuildConditions() {
  // The arrays follow the rows of kQuoteConditions: index i is the same market in the check box,
  // the spin box and both arrays.
  std::array<bool, 3> checked{};
  std::array<int, 3> values{};
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) {
    checked[i] = IsChecked(kQuoteConditions[i].checkId) != FALSE;
    values[i] = m_spins[i].GetValue();
  }
  std::vector<AlertConditionItem> before;
  // The earlier conditions are taken from the page's own copy, not from m_conditions, which the
  // result replaces. When that copy is not quote data the list stays empty.
  if (auto* quote = dynamic_cast<CQuoteModeData*>(GetOwnCopy())) before = quote->GetAlertCondition();
  m_conditions = BuildQuoteConditions(checked, values, before);
}

void CWizardPP_Quote_5::StoreAlerts() {
  m_selectAlertIDs.clear();
  m_checkedAlertIDs.clear();
  // Row order becomes the stored order. Rows A ticked, B unticked and C ticked give A, B, C as
  // selected and A, C as checked.
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const QuoteAlertRecord* record = AlertRecordOf(m_chosen.GetItemData(i));
    if (record == nullptr) continue;
    m_selectAlertIDs.push_back(record->id);
    if (m_chosen.GetCheck(i) == BST_CHECKED) m_checkedAlertIDs.push_back(record->id);
  }
}

void CWizardPP_Quote_5::UpdateMoveButtons(int index) {
  UpdateWizardMoveButtons(this, m_chosen, m_up, m_down, index, IDC_QUOTE_ALERT_ADD, IDC_QUOTE_ALERT_REMOVE);
}

void CWizardPP_Quote_5::UpdateAddRemoveButtons() {
  UpdateWizardAddRemoveButtons(this, m_available, m_chosen, IDC_QUOTE_ALERT_ADD, IDC_QUOTE_ALERT_REMOVE);
}

void CWizardPP_Quote_5::MoveChosenAlert(int index, bool up) {
  // The top row cannot go up nor the last one down. The caller has already made sure that a row is
  // selected.
  if ((up && index == 0) || (!up && index == m_chosen.GetCount() - 1)) return;
  const int neighbour = up ? index - 1 : index + 1;
  UpdateMoveButtons(MoveListEntry(m_chosen, index, neighbour));
}

void CWizardPP_Quote_5::OnAdd() {
  const int selected = m_available.GetCurSel();
  if (selected < 0) {
    UpdateAddRemoveButtons();
    return;
  }
  const QuoteAlertRecord* record = AlertRecordOf(m_available.GetItemData(selected));
  if (record == nullptr) return;
  if (FindChosenId(record->id) >= 0) {
    // The same alert twice is refused.
    GotoDlgCtrl(GetDlgItem(IDC_QUOTE_ALERT_REMOVE));
    Enable(IDC_QUOTE_ALERT_ADD, FALSE);
    return;
  }
  const QuoteAlertGroup* group = SelectedGroup();
  // The suffix is added only to the shown text; the record's name stays without it. It comes from
  // the group picked in the combo, whereas FillChosenAlerts takes it from the record's own market.
  const std::string suffix = group != nullptr ? QuoteAlertMarketSuffix(group->market) : std::string();
  const int after = m_chosen.GetCurSel();
  // Goes in right below the selected chosen row: with row 1 selected, the new one becomes row 2.
  // Without a selection it goes to the end.
  const int at = m_chosen.InsertString(after >= 0 ? after + 1 : m_chosen.GetCount(), record->name + suffix);
  m_chosen.SetItemData(at, reinterpret_cast<UINT_PTR>(record));
  m_chosen.SetCheck(at, BST_CHECKED);
  m_chosen.SetCurSel(at);
  UpdateMoveButtons(at);
  const int count = m_available.GetCount();
  // Picks the next entry while the added one is still in the list. Of four rows, adding row 1
  // selects row 2, which slides into row 1 after the deletion; adding row 3, the last, selects row
  // 2. With a single row, next is the added entry itself, and the test below skips it.
  const int next = count == 1 ? selected : selected == count - 1 ? selected - 1 : selected + 1;
  m_available.SetCurSel(next);
  if (const QuoteAlertRecord* offered = AlertRecordOf(m_available.GetItemData(next)); offered != nullptr && offered != record) {
    const std::string name = offered->name + suffix;
    bool held = false;
    // Compares only the start of each chosen text, up to the length of the next alert's name and
    // suffix, with case ignored. A shorter text is compared whole and so does not match.
    for (int i = 0; i < m_chosen.GetCount() && !held; ++i) held = EqualsNoCase(m_chosen.GetText(i).substr(0, name.size()), name);
    if (held) {
      GotoDlgCtrl(GetDlgItem(IDC_QUOTE_ALERT_REMOVE));
      Enable(IDC_QUOTE_ALERT_ADD, FALSE);
    } else {
      Enable(IDC_QUOTE_ALERT_ADD, TRUE);
    }
  }
  // Deleted only now, since next was worked out with this row still in place.
  m_available.DeleteString(selected);
  UpdateAddRemoveButtons();
}

void CWizardPP_Quote_5::OnRemove() {
  const int selected = m_chosen.GetCurSel();
  if (selected < 0) {
    UpdateAddRemoveButtons();
    return;
  }
  const int count = m_chosen.GetCount();
  // Uses the count from before the deletion. Of four rows, removing row 3 selects row 2, removing
  // row 1 keeps 1, where the following alert has moved up, and removing a single row gives -1.
  const int next = count == 1 ? -1 : selected == count - 1 ? selected - 1 : selected;
  m_chosen.DeleteString(selected);
  m_chosen.SetCurSel(next);
  // The alert goes back among the sub-group's in its offered place.
  FillAvailableAlerts();
  // The rebuilt list may again offer alerts that are still chosen, so they are taken out once
  // more.
  RemoveChosenFromAvailable();
  UpdateMoveButtons(next);
  UpdateAddRemoveButtons();
}

void CWizardPP_Quote_5::InitControls() {
  // Each step needs the ones before it: the combos and both lists draw on m_groups, the sub-group
  // combo follows the group, and the chosen rows must exist before they are taken out of the
  // available ones. The markets' check boxes are enabled before the spin boxes are shown by them.
  m_groups = LoadQuoteAlertGroups();
  FillCategoryCombo();
  FillSubGroupCombo();
  FillAvailableAlerts();
  FillChosenAlerts();
  RemoveChosenFromAvailable();
  ShowMarketConditions();
  LoadConditions();
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) ShowConditionSpins(i);
  if (auto* quote = dynamic_cast<CQuoteModeData*>(GetOwnCopy()))
    SetCheck(IDC_QUOTE_ALERT_SHOW_MESSAGE, quote->GetShowMessageField() != 0);
  CWizardStepPage::InitControls();
}

std::vector<std::string> CWizardPP_Quote_5::Texts(int id) const {
  // The cast gives both branches the common base CListBox, as the two lists are different classes.
  return WizardListTexts(id == IDC_QUOTE_ALERT_CHOSEN ? static_cast<const CListBox&>(m_chosen) : m_available);
}

std::vector<int> CWizardPP_Quote_5::Ticks() const { return WizardListTicks(m_chosen); }

BOOL CWizardPP_Quote_5::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // The kit tells a confirmed choice (a user's, not a program's) as a selection change.
  if (code == CBN_SELCHANGE && (id == IDC_QUOTE_ALERT_GROUP || id == IDC_QUOTE_ALERT_SUB)) {
    // A new group brings other sub-groups, so that combo is refilled before the alerts are listed.
    // A new sub-group leaves both combos alone.
    if (id == IDC_QUOTE_ALERT_GROUP) FillSubGroupCombo();
    FillAvailableAlerts();
    RemoveChosenFromAvailable();
    return TRUE;
  }
  if (id == IDC_QUOTE_ALERT_AVAILABLE && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_QUOTE_ALERT_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons(m_chosen.GetCurSel());
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  // The market check boxes are found through the table, so their ids need no cases in the switch
  // below.
  for (size_t i = 0; i < kQuoteConditions.size(); ++i)
    if (id == kQuoteConditions[i].checkId) {
      ShowConditionSpins(i);
      return TRUE;
    }
  switch (id) {
    case IDC_QUOTE_ALERT_ADD:
      OnAdd();
      return TRUE;
    case IDC_QUOTE_ALERT_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_QUOTE_ALERT_UP:
    case IDC_QUOTE_ALERT_DOWN:
      // Without a chosen alert nothing moves and nothing is said.
      if (m_chosen.GetCurSel() >= 0) MoveChosenAlert(m_chosen.GetCurSel(), id == IDC_QUOTE_ALERT_UP);
      return TRUE;
    case IDC_QUOTE_ALERT_SHOW_MESSAGE:
      // Written at once into the page's own copy, where InitControls reads it again. No member
      // holds this switch, and WriteModeData does not carry it.
      if (auto* quote = dynamic_cast<CQuoteModeData*>(GetOwnCopy())) quote->SetShowMessageField(IsChecked(id));
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
