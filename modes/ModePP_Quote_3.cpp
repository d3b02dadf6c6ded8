/*
 * Lets the user pick alerts from groups and sub-groups into an ordered, checkable list and set one
 * threshold for each of three markets. The alert records live in m_groups and the rows of both
 * lists point into it, so reloading or clearing the groups makes the rows stale. LoadData
 * therefore runs in a fixed order: groups, combos, chosen alerts, then the available ones, which
 * leave out what is chosen. SaveData lets the range check speak first and then writes the ids and
 * conditions to the copy.
 */
#include "modes/ModePP_Quote_3.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Quote.h"
#include "modes/ModeUserFeatures.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr ModeChooserIds kAlertChooser{IDC_QUOTE_ALERT_AVAILABLE, IDC_QUOTE_ALERT_CHOSEN, IDC_QUOTE_ALERT_ADD,
                                       IDC_QUOTE_ALERT_REMOVE,    IDC_QUOTE_ALERT_UP,     IDC_QUOTE_ALERT_DOWN};


}  // namespace

CModePP_Quote_3::CModePP_Quote_3() : CModePropertyPage(IDD_MODE_QUOTE_3), m_pair(this, kAlertChooser, FALSE) {}

CModePP_Quote_3::~CModePP_Quote_3() = default;

CQuoteModeData* CModePP_Quote_3::Data() const { return CModePS_Quote::GetQuoteDataOf(this); }

void CModePP_Quote_3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(AlertText(kTextAlertPage)).Size(470, 372);
  tpl.Static(0, AlertText(kTextAlertGroup), CRect(8, 8, 188, 26));
  tpl.ComboBox(IDC_QUOTE_ALERT_GROUP, CRect(8, 28, 188, 52), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_QUOTE_ALERT_SUB, CRect(8, 56, 188, 80), CBS_DROPDOWNLIST);
  tpl.Static(0, AlertText(kTextAlertChosen), CRect(262, 8, 430, 26));
  tpl.Button(IDC_QUOTE_ALERT_ADD, AlertText(kTextAlertAdd), CRect(194, 110, 256, 134));
  tpl.Button(IDC_QUOTE_ALERT_REMOVE, AlertText(kTextAlertRemove), CRect(194, 142, 256, 166));
  tpl.Static(0, AlertText(kTextAlertConditions), CRect(8, 234, 200, 252));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_TW, AlertText(kTextAlertMarketTW), CRect(8, 256, 150, 276));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_HK, AlertText(kTextAlertMarketHK), CRect(8, 282, 150, 302));
  tpl.Static(IDC_QUOTE_ALERT_LABEL_HK, AlertText(kTextAlertAmount), CRect(250, 284, 330, 302));
  tpl.Static(IDC_QUOTE_ALERT_UNIT_HK, AlertText(kTextAlertShares), CRect(334, 284, 400, 302));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_SH, AlertText(kTextAlertMarketSH), CRect(8, 308, 150, 328));
  tpl.Static(IDC_QUOTE_ALERT_LABEL_SH, AlertText(kTextAlertAmount), CRect(250, 310, 330, 328));
  tpl.Static(IDC_QUOTE_ALERT_UNIT_SH, AlertText(kTextAlertShares), CRect(334, 310, 400, 328));
  tpl.CheckBox(IDC_QUOTE_ALERT_SHOW_MESSAGE, AlertText(kTextAlertShowMessage), CRect(8, 340, 300, 360));
}

BOOL CModePP_Quote_3::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_available.CreateListBox(this, IDC_QUOTE_ALERT_AVAILABLE, CRect(8, 84, 188, 226), LBS_OWNERDRAWVARIABLE);
  m_chosen.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(262, 28, 434, 226), this, IDC_QUOTE_ALERT_CHOSEN);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 100, 464, 124), this, IDC_QUOTE_ALERT_UP);
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 130, 464, 154), this, IDC_QUOTE_ALERT_DOWN);
  m_btnUp.SetIcon(&m_buttonImages, kModeImageUp);
  m_btnDown.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_btnUp, &m_btnDown}) button->SetBtnStyle(kModeIconStyleList, 1);
  m_btnUp.SetToolTipText(LoadString(IDS_TICK_MOVE_UP_TIP));
  m_btnDown.SetToolTipText(LoadString(IDS_TICK_MOVE_DOWN_TIP));
  for (size_t i = 0; i < m_spins.size(); ++i) {
    // The tops are 254, 280 and 306, two pixels above the market check boxes that BuildPage puts
    // at 256, 282 and 308. The table has to list the markets in that same order for each spin box
    // to stand beside its own check box.
    const int top = 254 + static_cast<int>(i) * 26;
    m_spins[i].Create(WS_CHILD | WS_VISIBLE, CRect(156, top, 246, top + 22), this,
                      static_cast<UINT>(kQuoteConditions[i].spinId));
    m_spins[i].SetRange(kQuoteConditions[i].minimum, kQuoteConditionMax);
    m_spins[i].SetDelta(kQuoteConditions[i].step);
    // Starts from the default, which stays in force when LoadData finds no copy and returns early.
    m_values[i] = kQuoteConditions[i].value;
  }
  LoadData();
  return TRUE;
}

void CModePP_Quote_3::OnDestroy() {
  // The rows point into m_groups, so they go before the groups do.
  m_available.ResetContent();
  m_chosen.ResetContent();
  m_groups.clear();
  CModePropertyPage::OnDestroy();
}

const QuoteAlertGroup* CModePP_Quote_3::SelectedGroup() const { return SelectedQuoteAlertGroup(*this, m_groups); }

void CModePP_Quote_3::LoadGroups() {
  // The assignment discards the records that the rows of both lists point at; a caller has to
  // refill both lists before using a row again.
  m_groups = LoadQuoteAlertGroups();
  FillQuoteAlertGroupCombo(*this, m_groups);
}

void CModePP_Quote_3::FillSubGroups() { FillQuoteAlertSubCombo(*this, m_groups); }

void CModePP_Quote_3::FillAvailable() {
  // 5, 6, 8. The sub-group's alerts in their offered order, less those chosen.
  FillQuoteAlertList(*this, m_groups, m_available, [this](const std::string& id) {
    // Answers whether an alert is to be left out. The comparison is by id and not by address,
    // because the same alert can stand in several groups as separate records while the chosen row
    // points at just one of them.
    for (int i = 0; i < m_chosen.GetCount(); ++i)
      if (const auto* record = reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i));
          record != nullptr && record->id == id)
        return true;
    return false;
  });
}

void CModePP_Quote_3::FillChosen() {
  CQuoteModeData* data = Data();
  m_chosen.ResetContent();
  if (data == nullptr) return;
  // 7. Each chosen id once, from the first group of a market that has it: an id the groups no longer have is
  // dropped.
  for (const std::string& id : data->GetSelectAlertIDs()) {
    const QuoteAlertRecord* found = FindQuoteAlert(m_groups, id);
    if (found == nullptr) continue;
    // The market suffix is part of the chosen row's text, since this list mixes markets; the
    // available list shows one group at a time and goes without it.
    const int index = m_chosen.AddString(found->name + QuoteAlertMarketSuffix(found->market));
    m_chosen.SetItemData(index, reinterpret_cast<UINT_PTR>(found));
  }
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  // A checked id without a chosen row is ignored, so a check cannot bring back an alert that was
  // dropped above.
  for (const std::string& id : data->GetCheckedAlertIDs())
    for (int i = 0; i < m_chosen.GetCount(); ++i)
      if (reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i))->id == id) {
        m_chosen.SetCheck(i, 1);
        break;
      }
}

void CModePP_Quote_3::ShowSpin(int market) {
  for (size_t i = 0; i < m_spins.size(); ++i) {
    if (kQuoteConditions[i].market != market) continue;
    // Visibility follows whether the check box is enabled, not whether it is checked, so the
    // threshold of an unchecked market stays in view.
    CWnd* check = GetDlgItem(kQuoteConditions[i].checkId);
    const int show = check != nullptr && check->IsWindowEnabled() ? SW_SHOW : SW_HIDE;
    m_spins[i].ShowWindow(show);
    for (int label : kQuoteConditions[i].labels)
      if (CWnd* control = label != 0 ? GetDlgItem(label) : nullptr) control->ShowWindow(show);
  }
}

void CModePP_Quote_3::LoadConditions() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  // 9. The markets the user is authorised for; the template's state when the exchange list cannot be read.
  std::array<bool, 3> allowed{};
  // This has to come before ShowSpin runs below, because ShowSpin reads the enabled state set
  // here. The allowed flags and the table entries are matched by index.
  if (QuoteAlertMarketsAllowed(allowed))
    for (size_t i = 0; i < kQuoteConditions.size(); ++i) {
      Enable(kQuoteConditions[i].checkId, allowed[i]);
      if (CWnd* check = GetDlgItem(kQuoteConditions[i].checkId)) check->ShowWindow(allowed[i] ? SW_SHOW : SW_HIDE);
    }
  // 10. The copy's condition of each market, or none: unchecked at the market's default threshold.
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const QuoteMarketCondition& condition = kQuoteConditions[i];
    const AlertConditionItem* item = FindQuoteCondition(data->GetAlertCondition(), condition.market);
    SetCheck(condition.checkId, item != nullptr && item->Enabled != 0);
    // Just the first stored value is shown. An item without values falls back on the market's
    // default, though its check still follows Enabled.
    m_values[i] = item != nullptr && !item->Values.empty() ? item->Values.front() : condition.value;
    m_spins[i].SetPos(m_values[i]);
    // 11.
    ShowSpin(condition.market);
  }
}

// The order of the steps matters: FillSubGroups and FillChosen work on the groups loaded first,
// and FillAvailable leaves out what FillChosen has put into the other list.
void CModePP_Quote_3::LoadData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  LoadGroups();
  FillSubGroups();
  FillChosen();
  FillAvailable();
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  m_pair.UpdateAddRemove();
  LoadConditions();
  // 12.
  SetCheck(IDC_QUOTE_ALERT_SHOW_MESSAGE, data->GetShowMessageField() != 0);
}

void CModePP_Quote_3::DoDataExchange(CDataExchange* dx) {
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const QuoteMarketCondition& condition = kQuoteConditions[i];
    // The value is exchanged even for an unchecked market; the box decides just the range check. A
    // failed check makes UpdateData return FALSE, which SaveData passes on.
    DDX_DeltaSpinBox(dx, condition.spinId, m_spins[i], condition.minimum, kQuoteConditionMax, 0, m_values[i]);
    // An unchecked market's threshold is not checked.
    if (IsChecked(condition.checkId))
      DDV_MinMaxDeltaSpinBox(dx, condition.spinId, m_spins[i], condition.minimum, kQuoteConditionMax, 0, m_values[i]);
  }
}

BOOL CModePP_Quote_3::SaveData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return TRUE;
  // Comes before the setters, so a refused threshold leaves the stored alerts and conditions as
  // they were.
  if (!UpdateData(TRUE)) return FALSE;
  // 1, 2.
  std::vector<std::string> select, checked;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto* record = reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i));
    if (record == nullptr) continue;
    select.push_back(record->id);
    if (m_chosen.GetCheck(i) == 1) checked.push_back(record->id);
  }
  data->SetSelectAlertIDs(select);
  data->SetCheckedAlertIDs(checked);
  // 3. One item a market; an unchecked market keeps the thresholds it had.
  std::array<bool, 3> checkedMarkets{};
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) checkedMarkets[i] = IsChecked(kQuoteConditions[i].checkId) != FALSE;
  data->SetAlertConditions(BuildQuoteConditions(checkedMarkets, m_values, data->GetAlertCondition()));
  return TRUE;
}

void CModePP_Quote_3::OnAdd() {
  const int from = m_pair.NeedSelection(&m_available);
  if (from < 0) return;
  const auto* record = reinterpret_cast<const QuoteAlertRecord*>(m_available.GetItemData(from));
  if (record == nullptr) return;
  // The same alert may already have been chosen through another group, so the ids are searched
  // before anything moves.
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i))->id == record->id) {
      m_pair.RefuseAdd();
      return;
    }
  const QuoteAlertGroup* group = SelectedGroup();
  const std::string suffix = group != nullptr ? QuoteAlertMarketSuffix(group->market) : std::string();
  m_pair.MoveToChosen(from, record->name + suffix);
  if (const int next = m_available.GetCurSel(); next >= 0) {
    // The next alert's name gets the suffix before the search, because the chosen rows carry it.
    if (m_pair.FindChosenPrefix(m_available.GetText(next) + suffix) >= 0)
      m_pair.RefuseAdd();
    else
      m_pair.Enable(IDC_QUOTE_ALERT_ADD, TRUE);
  }
  m_pair.UpdateAddRemove();
}

void CModePP_Quote_3::OnRemove() {
  const int from = m_pair.NeedSelection(&m_chosen);
  if (from < 0) return;
  m_chosen.DeleteString(from);
  const int left = m_chosen.GetCount();
  // Keeps the selection on the same row, or on the new last row. Removing row 1 of 4 selects row
  // 1; removing row 3 of 4 gives min(3, 2) = 2.
  m_chosen.SetCurSel(left == 0 ? -1 : std::min(from, left - 1));
  // The removed alert is not put back by hand: the available list is built again for the selected
  // sub-group, so an alert that belongs elsewhere does not turn up in it.
  FillAvailable();
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  m_pair.UpdateAddRemove();
}

BOOL CModePP_Quote_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (m_pair.OnCommand(id, code, [this] { OnAdd(); }, [this] { OnRemove(); }, {})) return TRUE;
  if (code == CBN_SELCHANGE && (id == IDC_QUOTE_ALERT_GROUP || id == IDC_QUOTE_ALERT_SUB)) {
    // A new group needs its sub-groups first, since FillAvailable goes by the selected sub-group.
    // A new sub-group changes just the alerts.
    if (id == IDC_QUOTE_ALERT_GROUP) FillSubGroups();
    FillAvailable();
    m_pair.UpdateAddRemove();
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  for (const QuoteMarketCondition& condition : kQuoteConditions)
    if (id == condition.checkId) {
      ShowSpin(condition.market);
      return TRUE;
    }
  if (id == IDC_QUOTE_ALERT_SHOW_MESSAGE) {
    // Written at the click, and SaveData leaves this field alone, so the copy has it even if the
    // range check later refuses a threshold.
    if (CQuoteModeData* data = Data()) data->SetShowMessageField(IsChecked(id));
    return TRUE;
  }
  return CModePropertyPage::OnCommand(wParam, lParam);
}
