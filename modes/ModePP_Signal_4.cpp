/*
 * Shows one check box and one number box per signal condition and turns them into the pane's list
 * of conditions. The table in Rows drives it all: a row's index gives its control ids, texts,
 * position and slot in m_values, while its market and condition find the matching stored entry.
 * LoadData hides the rows of markets the user has no exchange for before it sets ticks and
 * numbers. SaveData validates through DoDataExchange and then replaces the whole list.
 */
#include "modes/ModePP_Signal_4.h"

#include <algorithm>

#include "alerts/SignalModeData.h"
#include "ext/base/RcFile.h"
#include "modes/AuthorisedExchanges.h"
#include "modes/ModePS_Signal.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// The page's texts among the signal texts: its caption, then per row a label and a unit.
constexpr UINT kSig4TextPage = 17;
constexpr UINT kSig4TextLabelFirst = 18;
// The six labels take 18 to 23, so the units start at 24; another row would need both ranges moved
// apart.
constexpr UINT kSig4TextUnitFirst = 24;

std::string Sig4Text(UINT text) { return LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + text); }

constexpr int kSig4RowTop = 16;
constexpr int kSig4RowHeight = 34;

}  // namespace

// Two conditions per market, with the limits and step of their number: the first row runs from 100
// to 999999 in steps of 50. Reordering rows also changes which label and unit text they get.
const std::array<CModePP_Signal_4::Row, kSignalConditionRows>& CModePP_Signal_4::Rows() {
  static const std::array<Row, kSignalConditionRows> rows = {{
      {kSignalMarketTaiwan, 0, 100, 999999, 50},
      {kSignalMarketTaiwan, 1, 3, 10, 0},
      {kSignalMarketHongKong, 0, 15, 999999, 5},
      {kSignalMarketHongKong, 1, 3, 10, 0},
      {kSignalMarketShanghai, 0, 1000, 999999, 500},
      {kSignalMarketShanghai, 1, 3, 10, 0},
  }};
  return rows;
}

CModePP_Signal_4::CModePP_Signal_4() : CModePropertyPage(IDD_MODE_SIGNAL_4) {
  // A condition that has never been stored thus shows its lowest allowed number.
  for (int i = 0; i < kSignalConditionRows; ++i) m_values[static_cast<size_t>(i)] = Rows()[static_cast<size_t>(i)].minValue;
}

CModePP_Signal_4::~CModePP_Signal_4() = default;

CSignalModeData* CModePP_Signal_4::Data() const { return SignalCopyOf(this); }

// Null for an index outside the table, and for a valid one until OnInitDialog has made the box.
CDeltaSpinBox* CModePP_Signal_4::GetSpin(int row) const {
  return row >= 0 && row < kSignalConditionRows ? m_spins[static_cast<size_t>(row)].get() : nullptr;
}

void CModePP_Signal_4::BuildPage(CDialogTemplate& tpl) {
  // Six rows of 34 under a top margin of 16, with 20 below, make a height of 240; row 2 starts at
  // 16 + 68 = 84.
  tpl.Caption(Sig4Text(kSig4TextPage)).Size(470, kSig4RowTop + kSig4RowHeight * kSignalConditionRows + 20);
  for (int i = 0; i < kSignalConditionRows; ++i) {
    const int top = kSig4RowTop + kSig4RowHeight * i;
    tpl.CheckBox(IDC_SIG4_CHECK_FIRST + i, std::string(), CRect(12, top + 2, 32, top + 22));
    tpl.Static(IDC_SIG4_LABEL_FIRST + i, Sig4Text(kSig4TextLabelFirst + static_cast<UINT>(i)), CRect(34, top + 4, 250, top + 22));
    tpl.Static(IDC_SIG4_UNIT_FIRST + i, Sig4Text(kSig4TextUnitFirst + static_cast<UINT>(i)), CRect(366, top + 4, 440, top + 22));
  }
}

BOOL CModePP_Signal_4::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  for (int i = 0; i < kSignalConditionRows; ++i) {
    const int top = kSig4RowTop + kSig4RowHeight * i;
    auto& spin = m_spins[static_cast<size_t>(i)];
    spin = std::make_unique<CDeltaSpinBox>();
    spin->Create(WS_CHILD | WS_VISIBLE, CRect(256, top, 360, top + 24), this, static_cast<UINT>(IDC_SIG4_SPIN_FIRST + i));
    const Row& row = Rows()[static_cast<size_t>(i)];
    spin->SetRange(row.minValue, row.maxValue);
    // A step of 0 in the table leaves the box's own step in place.
    if (row.step > 0) spin->SetDelta(row.step);
  }
  LoadData();
  return TRUE;
}

void CModePP_Signal_4::ShowAvailableRows() {
  const std::optional<std::vector<AuthorisedExchange>> exchanges = GetAuthorisedExchanges();
  for (int i = 0; i < kSignalConditionRows; ++i) {
    const int market = Rows()[static_cast<size_t>(i)].market;
    // A row is shown when an authorised exchange has the row's market as its id. If no exchange
    // list is available, all rows are hidden.
    const BOOL shown = exchanges && std::any_of(exchanges->begin(), exchanges->end(),
                                                [market](const AuthorisedExchange& e) { return e.id == market; })
                           ? TRUE
                           : FALSE;
    for (int id : {IDC_SIG4_CHECK_FIRST + i, IDC_SIG4_LABEL_FIRST + i, IDC_SIG4_UNIT_FIRST + i})
      if (CWnd* control = GetDlgItem(id)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        // Disabled as well as hidden, because LoadData and OnCommand read the check box's enabled
        // state to decide about the number box.
        control->EnableWindow(shown);
      }
    GetSpin(i)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    GetSpin(i)->EnableWindow(shown);
  }
}

void CModePP_Signal_4::LoadData() {
  CSignalModeData* data = Data();
  if (data == nullptr) return;
  ShowAvailableRows();
  const std::vector<SignalCondition>& stored = data->GetConditions();
  for (int i = 0; i < kSignalConditionRows; ++i) {
    const Row& row = Rows()[static_cast<size_t>(i)];
    const auto found = std::find_if(stored.begin(), stored.end(), [&row](const SignalCondition& c) {
      return c.market == row.market && c.kind == row.condition;
    });
    if (found != stored.end()) {
      SetCheck(IDC_SIG4_CHECK_FIRST + i, found->enabled != 0);
      // Only the first stored value is shown. With no stored entry or no value, m_values keeps
      // what it had.
      if (!found->values.empty()) m_values[static_cast<size_t>(i)] = found->values.front();
    } else {
      SetCheck(IDC_SIG4_CHECK_FIRST + i, FALSE);
    }
    GetSpin(i)->SetPos(m_values[static_cast<size_t>(i)]);
  }
  // ShowAvailableRows enabled the number boxes of all shown rows; this narrows them to the ticked
  // ones, so it has to run after the ticks are set.
  for (int i = 0; i < kSignalConditionRows; ++i) {
    CWnd* check = GetDlgItem(IDC_SIG4_CHECK_FIRST + i);
    GetSpin(i)->EnableWindow(check != nullptr && check->IsWindowEnabled() && IsChecked(IDC_SIG4_CHECK_FIRST + i));
  }
}

BOOL CModePP_Signal_4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_SIG4_CHECK_FIRST && id < IDC_SIG4_CHECK_FIRST + kSignalConditionRows) {
    CWnd* check = GetDlgItem(id);
    // The distance from the first check box id is the row: IDC_SIG4_CHECK_FIRST + 2 switches the
    // number box of row 2.
    GetSpin(id - IDC_SIG4_CHECK_FIRST)->EnableWindow(check != nullptr && check->IsWindowEnabled() && IsChecked(id));
    return TRUE;
  }
  return CModePropertyPage::OnCommand(wParam, lParam);
}

void CModePP_Signal_4::DoDataExchange(CDataExchange* dx) {
  for (int i = 0; i < kSignalConditionRows; ++i) {
    const Row& row = Rows()[static_cast<size_t>(i)];
    int& value = m_values[static_cast<size_t>(i)];
    DDX_DeltaSpinBox(dx, IDC_SIG4_SPIN_FIRST + i, *GetSpin(i), row.minValue, row.maxValue, 0, value);
    // The range is validated only on saving and only for ticked rows, so a number in a
    // switched-off row is not checked here and cannot hold up the sheet.
    if (dx->m_bSaveAndValidate && IsChecked(IDC_SIG4_CHECK_FIRST + i))
      DDV_MinMaxDeltaSpinBox(dx, IDC_SIG4_SPIN_FIRST + i, *GetSpin(i), row.minValue, row.maxValue, 0, value);
  }
}

BOOL CModePP_Signal_4::SaveData() {
  CSignalModeData* data = Data();
  if (data == nullptr || !UpdateData(TRUE)) return FALSE;
  const std::vector<SignalCondition> stored = data->GetConditions();
  std::vector<SignalCondition> conditions;
  for (int i = 0; i < kSignalConditionRows; ++i) {
    const Row& row = Rows()[static_cast<size_t>(i)];
    SignalCondition item;
    item.market = row.market;
    item.kind = row.condition;
    // LoadData sets the tick of hidden rows too, so an enabled condition whose market is not shown
    // stays enabled.
    item.enabled = IsChecked(IDC_SIG4_CHECK_FIRST + i) ? 1 : 0;
    if (item.enabled != 0) {
      item.values = {m_values[static_cast<size_t>(i)]};
    } else {
      // A condition switched off (or not shown) keeps what was stored for it.
      const auto found = std::find_if(stored.begin(), stored.end(), [&row](const SignalCondition& c) {
        return c.market == row.market && c.kind == row.condition;
      });
      if (found != stored.end()) item.values = found->values;
    }
    conditions.push_back(item);
  }
  // The new list has one entry per table row, in table order, whether switched on or off.
  data->SetConditions(conditions);
  return TRUE;
}
