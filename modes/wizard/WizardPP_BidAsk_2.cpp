/*
 * Edits what a bid/ask pane shows and how its chart behaves. ReadModeData fills the members,
 * InitControls shows them, OnCommand follows the user's changes, and WriteModeData stores them,
 * also when OnPageValidated calls it with the wizard's own copy. The rotation period is the
 * exception: it is fetched from the spin box at the time of writing. m_shownColumns must equal the
 * number of ones in m_columns, because SaveData relies on it to refuse a table without columns.
 */
#include "modes/wizard/WizardPP_BidAsk_2.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"
#include "util/DlgSeparator.h"

namespace {

constexpr UINT kBAStep2Caption = 47120;
// The labels, among the settings sheet's texts (IDS_MODE_BIDASK_TEXT_FIRST + n).
constexpr UINT kBATextChart = 2;
constexpr UINT kBATextTable = 3;
constexpr UINT kBATextTabs = 4;
constexpr UINT kBATextType = 5;
constexpr UINT kBATextLineWidth = 6;
constexpr UINT kBATextRotate = 7;
constexpr UINT kBATextSeconds = 8;
constexpr UINT kBATextFreq = 9;
constexpr UINT kBATextFreq5 = 10;
constexpr UINT kBATextFreq1 = 11;
constexpr UINT kBATextFreqTick = 12;
constexpr UINT kBATextDataMode1 = 13;
constexpr UINT kBATextDataMode0 = 14;

constexpr std::initializer_list<int> kFreqRadios = {IDC_WIZARD_BA_FREQ_1, IDC_WIZARD_BA_FREQ_5, IDC_WIZARD_BA_FREQ_TICK};
constexpr std::initializer_list<int> kDataModeRadios = {IDC_WIZARD_BA_DATA_MODE_1, IDC_WIZARD_BA_DATA_MODE_0};

// These two controls are not in the template; their places fit gaps left there. The cycle box
// spans 170 to 230, between the rotate box ending at 166 and the seconds label starting at 236.
const CRect kBA2CycleRect(170, 64, 230, 88);
const CRect kBA2LineWidthRect(296, 36, 400, 60);

}  // namespace

CWizardPP_BidAsk_2::CWizardPP_BidAsk_2()
    : CWizardStepPage(IDD_WIZARD_BIDASK_2, PM_BIDASK, BidAskWizardStepTexts(), 2, false) {
  // The array's own initialiser is all zeros, while m_shownColumns starts at the full count;
  // filling with ones makes the two agree before data is read.
  m_columns.fill(1);
}

void CWizardPP_BidAsk_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kBAStep2Caption));
  tpl.CheckBox(IDC_WIZARD_BA_SHOW_CHART, BidAskStepText(kBATextChart), CRect(8, 8, 120, 30));
  tpl.CheckBox(IDC_WIZARD_BA_SHOW_TAB, BidAskStepText(kBATextTabs), CRect(126, 8, 250, 30));
  tpl.Static(0, BidAskStepText(kBATextType), CRect(26, 40, 80, 60));
  tpl.ComboBox(IDC_WIZARD_BA_TYPE, CRect(82, 36, 220, 60));
  tpl.Static(0, BidAskStepText(kBATextLineWidth), CRect(230, 40, 294, 60));
  tpl.CheckBox(IDC_WIZARD_BA_ROTATE, BidAskStepText(kBATextRotate), CRect(26, 66, 166, 88));
  tpl.Static(0, BidAskStepText(kBATextSeconds), CRect(236, 68, 280, 88));
  tpl.Static(0, BidAskStepText(kBATextFreq), CRect(8, 104, 70, 124));
  tpl.Button(IDC_WIZARD_BA_FREQ_5, BidAskStepText(kBATextFreq5), CRect(72, 102, 180, 124), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_BA_FREQ_1, BidAskStepText(kBATextFreq1), CRect(186, 102, 294, 124), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_BA_FREQ_TICK, BidAskStepText(kBATextFreqTick), CRect(300, 102, 400, 124), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_WIZARD_BA_SEPARATOR, std::string(), CRect(8, 134, 400, 138));
  tpl.CheckBox(IDC_WIZARD_BA_SHOW_TABLE, BidAskStepText(kBATextTable), CRect(8, 146, 120, 168));
  tpl.Button(IDC_WIZARD_BA_DATA_MODE_1, BidAskStepText(kBATextDataMode1), CRect(126, 146, 260, 168), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_BA_DATA_MODE_0, BidAskStepText(kBATextDataMode0), CRect(266, 146, 400, 168), BS_AUTORADIOBUTTON);
  for (int i = 0; i < kBidAskColumnBoxes; ++i) {
    // Three boxes to a row: i = 4 would give x = 26 + 126 = 152 and y = 176 + 26 = 202. The column
    // titles are looked up by i + 1, the flags by i.
    const int x = 26 + (i % 3) * 126;
    const int y = 176 + (i / 3) * 26;
    tpl.CheckBox(IDC_WIZARD_BA_COLUMN_FIRST + i, LoadString(static_cast<UINT>(bidask::ColumnTitleId(i + 1))),
                 CRect(x, y, x + 122, y + 22));
  }
}

BOOL CWizardPP_BidAsk_2::OnInitDialog() {
  // InitControls sets the range, position and widths of these two, so both are created ahead of
  // the base initialisation.
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kBA2CycleRect, this, IDC_WIZARD_BA_CYCLE);
  m_lineWidthBox.Create(kBA2LineWidthRect, this, IDC_WIZARD_BA_LINE_WIDTH);
  const BOOL result = CWizardStepPage::OnInitDialog();
  // The static only marks where the separator goes; OnPaint has the line drawn, so the window
  // itself is hidden.
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_BA_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  return result;
}

void CWizardPP_BidAsk_2::OnPaint(CDC& dc) {
  CWizardStepPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_WIZARD_BA_SEPARATOR, kBidAskSeparatorMargin);
}

void CWizardPP_BidAsk_2::ReadModeData(CModeData* data) {
  auto* bidAsk = dynamic_cast<CBidAskModeData*>(data);
  if (bidAsk == nullptr) return;
  m_showChart = bidAsk->GetShowChart();
  m_showTable = bidAsk->GetShowTable();
  m_type = bidAsk->GetType();
  m_showTab = bidAsk->GetShowTab();
  m_rotate = bidAsk->GetRotate();
  m_cycleTime = bidAsk->GetCycleTime();
  // The count is rebuilt from zero, so reading twice does not add up, and each flag is brought to
  // 0 or 1 so that the sum is a count.
  m_shownColumns = 0;
  for (int i = 0; i < kBidAskColumnBoxes; ++i) {
    m_columns[static_cast<size_t>(i)] = bidAsk->IsColShown(i) != 0 ? 1 : 0;
    m_shownColumns += m_columns[static_cast<size_t>(i)];
  }
  m_freq = bidAsk->GetFreq();
  m_lineWidth = bidAsk->GetLineWidth();
  m_dataMode = bidAsk->GetDataMode();
}

void CWizardPP_BidAsk_2::WriteModeData(CModeData* data) {
  auto* bidAsk = dynamic_cast<CBidAskModeData*>(data);
  if (bidAsk == nullptr) return;
  bidAsk->SetShowChart(m_showChart);
  bidAsk->SetShowTable(m_showTable);
  bidAsk->SetType(m_type);
  bidAsk->SetShowTab(m_showTab);
  bidAsk->SetRotate(m_rotate);
  // The period only when the page's check takes it and the chart rotates; otherwise the copy keeps its own.
  if (m_spinCycle.GetSafeHwnd() != nullptr) {
    // UpdateData runs DoDataExchange, which works on m_cycleTime, so the old value is kept aside.
    // With 5 stored and 30 in the box, a passed check while rotating stores 30; without rotation
    // the member goes back to 5.
    const int before = m_cycleTime;
    m_cycleTime = m_spinCycle.GetPos();
    if (UpdateData(TRUE) && m_rotate != 0) bidAsk->SetCycleTime(m_cycleTime);
    else m_cycleTime = before;
  }
  for (int i = 0; i < kBidAskColumnBoxes; ++i) bidAsk->SetColShown(i, m_columns[static_cast<size_t>(i)]);
  bidAsk->SetFreq(m_freq);
  bidAsk->SetLineWidth(m_lineWidth);
  bidAsk->SetDataMode(m_dataMode);
}

// If there is no copy, the cast in WriteModeData yields null and nothing is written.
void CWizardPP_BidAsk_2::OnPageValidated() { WriteModeData(GetOwnCopy()); }

BOOL CWizardPP_BidAsk_2::SaveData() {
  // The exchange comes first and already refuses a step with neither chart nor table. The column
  // count matters only while the table shows, so a pane with the chart alone passes with no column
  // ticked.
  if (!UpdateData(TRUE)) return FALSE;
  if (m_showTable != 0 && m_shownColumns <= 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MODE_NO_COLUMN), MB_OK);
    return FALSE;
  }
  OnPageValidated();
  return TRUE;
}

void CWizardPP_BidAsk_2::DoDataExchange(CDataExchange* dx) {
  // The part check comes before the spin exchange, so a refused step returns with m_cycleTime
  // untouched by the spin box.
  if (dx->m_bSaveAndValidate && !IsChecked(IDC_WIZARD_BA_SHOW_CHART) && !IsChecked(IDC_WIZARD_BA_SHOW_TABLE)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_BIDASK_NO_PART), MB_OK);
    dx->Fail();
    return;
  }
  DDX_SpinBox(dx, IDC_WIZARD_BA_CYCLE, m_spinCycle, kBidAskCycleMin, kBidAskCycleMax, 0, m_cycleTime);
  // The range is checked only while rotating, since WriteModeData stores the period only then.
  if (m_rotate != 0)
    DDV_MinMaxSpinBox(dx, IDC_WIZARD_BA_CYCLE, m_spinCycle, kBidAskCycleMin, kBidAskCycleMax, 0, m_cycleTime);
}

void CWizardPP_BidAsk_2::EnableChart() {
  const BOOL chart = m_showChart != 0;
  for (int id : {IDC_WIZARD_BA_TYPE, IDC_WIZARD_BA_SHOW_TAB, IDC_WIZARD_BA_ROTATE, IDC_WIZARD_BA_LINE_WIDTH}) Enable(id, chart);
  // The period needs both the chart and its rotation; either one off disables the box.
  m_spinCycle.EnableWindow(chart && m_rotate != 0);
}

void CWizardPP_BidAsk_2::EnableTable() {
  const BOOL table = m_showTable != 0;
  Enable(IDC_WIZARD_BA_DATA_MODE_1, table);
  Enable(IDC_WIZARD_BA_DATA_MODE_0, table);
  for (int i = 0; i < kBidAskColumnBoxes; ++i) Enable(IDC_WIZARD_BA_COLUMN_FIRST + i, table);
}

void CWizardPP_BidAsk_2::InitControls() {
  SetCheck(IDC_WIZARD_BA_SHOW_CHART, m_showChart != 0);
  SetCheck(IDC_WIZARD_BA_SHOW_TABLE, m_showTable != 0);
  CheckRadioIn(kDataModeRadios, m_dataMode != 0 ? IDC_WIZARD_BA_DATA_MODE_1 : IDC_WIZARD_BA_DATA_MODE_0);
  if (auto* types = GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_TYPE)) {
    types->ResetContent();
    for (int t = bidask::kFirstType; t <= bidask::kLastType; ++t)
      types->AddString(LoadString(static_cast<UINT>(bidask::kStrChartTypeFirst + t - 1)));
    // Types count from 1 and combo entries from 0: type 1 selects entry 0, and OnCommand adds the
    // one back.
    types->SetCurSel(m_type - 1);
  }
  SetCheck(IDC_WIZARD_BA_SHOW_TAB, m_showTab != 0);
  // A stored frequency other than the minute's and the tick's shows as five minutes and stays until one is
  // clicked.
  CheckRadioIn(kFreqRadios, m_freq == bidask::kFreqOneMinute   ? IDC_WIZARD_BA_FREQ_1
                            : m_freq == bidask::kFreqEveryTick ? IDC_WIZARD_BA_FREQ_TICK
                                                               : IDC_WIZARD_BA_FREQ_5);
  SetCheck(IDC_WIZARD_BA_ROTATE, m_rotate != 0);
  m_spinCycle.SetRange(kBidAskCycleMin, kBidAskCycleMax);
  m_spinCycle.SetDecimals(0);
  m_spinCycle.SetPos(m_cycleTime);
  m_lineWidthBox.InitWidths();
  m_lineWidthBox.SelectWidth(m_lineWidth);
  for (int i = 0; i < kBidAskColumnBoxes; ++i) SetCheck(IDC_WIZARD_BA_COLUMN_FIRST + i, m_columns[static_cast<size_t>(i)] != 0);
  EnableChart();
  EnableTable();
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_BidAsk_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && id == IDC_WIZARD_BA_TYPE) {
    if (auto* types = GetDlgItemAs<CComboBox>(id); types != nullptr && types->GetCurSel() >= 0) m_type = types->GetCurSel() + 1;
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_WIZARD_BA_LINE_WIDTH) {
    // A width of zero or less means no usable choice, and the old one stays.
    if (m_lineWidthBox.GetSelWidth() > 0) m_lineWidth = m_lineWidthBox.GetSelWidth();
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  if (id >= IDC_WIZARD_BA_COLUMN_FIRST && id < IDC_WIZARD_BA_COLUMN_FIRST + kBidAskColumnBoxes) {
    // The count moves by the difference: a box going from 0 to 1 adds 1, from 1 to 0 takes 1 away,
    // and a click that changes nothing adds 0. state is a reference into m_columns and must be
    // overwritten only after the subtraction.
    const int on = IsChecked(id) ? 1 : 0;
    int& state = m_columns[static_cast<size_t>(id - IDC_WIZARD_BA_COLUMN_FIRST)];
    m_shownColumns += on - state;
    state = on;
    return TRUE;
  }
  switch (id) {
    case IDC_WIZARD_BA_SHOW_CHART:
      m_showChart = IsChecked(id) ? 1 : 0;
      EnableChart();
      return TRUE;
    case IDC_WIZARD_BA_SHOW_TAB:
      m_showTab = IsChecked(id) ? 1 : 0;
      return TRUE;
    case IDC_WIZARD_BA_SHOW_TABLE:
      m_showTable = IsChecked(id) ? 1 : 0;
      EnableTable();
      return TRUE;
    case IDC_WIZARD_BA_ROTATE:
      m_rotate = IsChecked(id) ? 1 : 0;
      // The rotate box can be clicked only while the chart is on, because EnableChart disables it
      // otherwise, so m_rotate alone decides here.
      m_spinCycle.EnableWindow(m_rotate != 0);
      return TRUE;
    case IDC_WIZARD_BA_DATA_MODE_1:
    case IDC_WIZARD_BA_DATA_MODE_0:
      CheckRadioIn(kDataModeRadios, id);
      m_dataMode = id == IDC_WIZARD_BA_DATA_MODE_1 ? 1 : 0;
      return TRUE;
    case IDC_WIZARD_BA_FREQ_1:
    case IDC_WIZARD_BA_FREQ_5:
    case IDC_WIZARD_BA_FREQ_TICK:
      CheckRadioIn(kFreqRadios, id);
      m_freq = id == IDC_WIZARD_BA_FREQ_1 ? bidask::kFreqOneMinute
               : id == IDC_WIZARD_BA_FREQ_TICK ? bidask::kFreqEveryTick
                                               : bidask::kFreqFiveMinutes;
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
