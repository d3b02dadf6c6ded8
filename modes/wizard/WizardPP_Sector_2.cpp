/*
 * Edits the table and chart settings of a sector pane in a private CSectorModeData, m_values,
 * which takes over clicks at once and is written out by WriteModeData. The two cycle times take
 * another path: they wait in the spin boxes until SaveData runs the data exchange into m_cycleSec
 * and m_chartCycle. Whether the group is a national index comes from the wizard's copy, which the
 * first step updates, so it is read again when this step becomes active. ApplyEnabling then brings
 * the controls in line with both sources, and has to run after a change to either.
 */
#include "modes/wizard/WizardPP_Sector_2.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "market/sector/SectorConstants.h"
#include "modes/MarketModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// This step's own control ids.
constexpr int IDC_WS_CYCLE_SEC = 1121;
constexpr int IDC_WS_CHART_CYCLE = 1122;
// The three kinds need consecutive ids in this order, because OnCommand works out the stored kind
// from the distance to the first one.
constexpr int IDC_WS_TYPE_1 = 1178;
constexpr int IDC_WS_TYPE_2 = 1179;
constexpr int IDC_WS_TYPE_3 = 1180;
constexpr int IDC_WS_LAYOUT_1 = 1183;
constexpr int IDC_WS_LAYOUT_2 = 1184;
constexpr int IDC_WS_SHOW_TAB = 1198;
constexpr int IDC_WS_SHOW_TABLE = 1199;
constexpr int IDC_WS_SHOW_CHART = 1200;
constexpr int IDC_WS_IDX_INFO = 1201;
constexpr int IDC_WS_CYCLE_MODE = 1202;
constexpr int IDC_WS_CHART_ROTATE = 1203;
constexpr int IDC_WS_UP_DOWN = 1204;
constexpr int IDC_WS_SHOW_HEADER = 1205;
// First of kSectorFieldCount consecutive ids, one for each field. Eight fields take 1206 to 1213,
// right below the scatter box at 1214; a ninth would share that id, and its clicks would land in
// the scatter case.
constexpr int IDC_WS_FIELD_FIRST = 1206;
constexpr int IDC_WS_SCATTER = 1214;

// The labels, those of the sector settings page (36720 + n).
UINT SectorStepText(int n) { return IDS_MODE_SECTOR_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardPP_Sector_2::CWizardPP_Sector_2()
    : CWizardStepPage(IDD_WIZARD_SECTOR_2, PM_SECTOR, SectorWizardStepTexts(), 2, false) {}

void CWizardPP_Sector_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(SectorStepText(0)));
  tpl.CheckBox(IDC_WS_SHOW_TABLE, LoadString(SectorStepText(4)), CRect(8, 8, 200, 28));
  tpl.CheckBox(IDC_WS_CYCLE_MODE, LoadString(SectorStepText(12)), CRect(24, 32, 130, 52));
  tpl.CheckBox(IDC_WS_SHOW_HEADER, LoadString(SectorStepText(14)), CRect(24, 56, 200, 76));
  tpl.CheckBox(IDC_WS_UP_DOWN, LoadString(SectorStepText(15)), CRect(24, 80, 200, 100));
  // Two columns, filled row by row. Field 5 has remainder 1 and row 2, so its box starts at x = 24
  // + 90 = 114 and y = 106 + 44 = 150.
  for (int f = 0; f < kSectorFieldCount; ++f)
    tpl.CheckBox(IDC_WS_FIELD_FIRST + f, LoadString(sector::IDS_SECTOR_COLUMN_FIRST + 1 + static_cast<UINT>(f)),
                 CRect(24 + (f % 2) * 90, 106 + (f / 2) * 22, 112 + (f % 2) * 90, 126 + (f / 2) * 22));
  tpl.CheckBox(IDC_WS_SHOW_CHART, LoadString(SectorStepText(5)), CRect(210, 8, 400, 28));
  tpl.Button(IDC_WS_LAYOUT_1, LoadString(SectorStepText(6)), CRect(226, 32, 310, 52), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WS_LAYOUT_2, LoadString(SectorStepText(7)), CRect(312, 32, 400, 52), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WS_TYPE_1, LoadString(SectorStepText(8)), CRect(226, 56, 284, 76), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WS_TYPE_2, LoadString(SectorStepText(9)), CRect(286, 56, 344, 76), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WS_TYPE_3, LoadString(SectorStepText(10)), CRect(346, 56, 404, 76), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WS_SHOW_TAB, LoadString(SectorStepText(11)), CRect(226, 80, 400, 100));
  tpl.CheckBox(IDC_WS_CHART_ROTATE, LoadString(SectorStepText(13)), CRect(226, 106, 330, 126));
  tpl.CheckBox(IDC_WS_IDX_INFO, LoadString(SectorStepText(16)), CRect(226, 160, 400, 180));
  tpl.CheckBox(IDC_WS_SCATTER, LoadString(SectorStepText(17)), CRect(226, 184, 400, 204));
}

BOOL CWizardPP_Sector_2::OnInitDialog() {
  // The spin boxes are not in the template, so they are created here, each to the right of the
  // check box that switches it. They need their windows and ranges before InitControls sets their
  // positions.
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, CRect(132, 30, 200, 52), this, IDC_WS_CYCLE_SEC);
  m_spinChart.Create(WS_CHILD | WS_VISIBLE, CRect(332, 130, 400, 152), this, IDC_WS_CHART_CYCLE);
  for (CKVSpinBox* spin : {&m_spinCycle, &m_spinChart}) {
    spin->SetRange(kSectorCycleMin, kSectorCycleMax);
    spin->SetDecimals(0);
    spin->SetUseInnerMinMax(TRUE);
  }
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Sector_2::ReadModeData(CModeData* data) {
  auto* sector = dynamic_cast<CSectorModeData*>(data);
  if (sector == nullptr) return;
  // A snapshot of all the settings. Later changes by the first step do not reach it, which is why
  // the national flag is kept apart and refreshed by ReadNational.
  m_values = *sector;
  m_national = sector->GetNationalIndex() != 0;
}

// Without a sector copy in the wizard the flag keeps its last value, the one from ReadModeData at
// first.
void CWizardPP_Sector_2::ReadNational() {
  // The first step writes it into the wizard's copy when its group changes.
  if (auto* copy = dynamic_cast<CSectorModeData*>(GetOwnCopy())) m_national = copy->GetNationalIndex() != 0;
}

// Works from m_values, m_national and the two cycling check boxes, so those must be up to date
// before the call.
void CWizardPP_Sector_2::ApplyEnabling() {
  const BOOL table = m_values.GetShowTable();
  for (int id : {IDC_WS_SHOW_HEADER, IDC_WS_UP_DOWN, IDC_WS_CYCLE_MODE}) Enable(id, table);
  // Fields from kSectorFirstSubGroupField on describe sectors, so a national index leaves just the
  // ones before it open.
  for (int f = 0; f < kSectorFieldCount; ++f)
    Enable(IDC_WS_FIELD_FIRST + f, table && (f < kSectorFirstSubGroupField || !m_national));
  m_spinCycle.EnableWindow(table && IsChecked(IDC_WS_CYCLE_MODE));
  const BOOL chart = m_values.GetShowChart();
  for (int id : {IDC_WS_TYPE_1, IDC_WS_TYPE_2, IDC_WS_TYPE_3, IDC_WS_LAYOUT_1, IDC_WS_LAYOUT_2, IDC_WS_SHOW_TAB,
                 IDC_WS_CHART_ROTATE})
    Enable(id, chart);
  // Has to follow the loop above, which has just enabled all three kinds. A national index is held
  // to kind 1 in m_values as well as on screen; the former kind is not remembered, so going back
  // to a group with sectors starts from kind 1.
  if (chart && m_national) {
    CheckRadioIn({IDC_WS_TYPE_1, IDC_WS_TYPE_2, IDC_WS_TYPE_3}, IDC_WS_TYPE_1);
    Enable(IDC_WS_TYPE_2, FALSE);
    Enable(IDC_WS_TYPE_3, FALSE);
    m_values.SetType(1);
  }
  // A national index has nothing to rotate through, no index information and no scatter.
  if (m_national) Enable(IDC_WS_CHART_ROTATE, FALSE);
  m_spinChart.EnableWindow(chart && !m_national && IsChecked(IDC_WS_CHART_ROTATE));
  Enable(IDC_WS_IDX_INFO, !m_national);
  Enable(IDC_WS_SCATTER, !m_national);
}

void CWizardPP_Sector_2::InitControls() {
  ReadNational();
  SetCheck(IDC_WS_SHOW_TABLE, m_values.GetShowTable());
  SetCheck(IDC_WS_SHOW_CHART, m_values.GetShowChart());
  SetCheck(IDC_WS_SHOW_HEADER, m_values.GetShowHeader());
  SetCheck(IDC_WS_UP_DOWN, m_values.GetShowUpDownSymbol());
  SetCheck(IDC_WS_CYCLE_MODE, m_values.GetCycleMode());
  SetCheck(IDC_WS_SHOW_TAB, m_values.GetShowTab());
  SetCheck(IDC_WS_CHART_ROTATE, m_values.GetChartRotate());
  SetCheck(IDC_WS_IDX_INFO, m_values.GetShowIdxInfo());
  SetCheck(IDC_WS_SCATTER, m_values.GetShowScatter());
  for (int f = 0; f < kSectorFieldCount; ++f) SetCheck(IDC_WS_FIELD_FIRST + f, m_values.GetShowField(f) != 0);
  // A kind outside 1 to 3 passes 0, which is the id of none of the three buttons. The layout below
  // has no such case: whatever is not 2 counts as layout 1.
  const int type = m_values.GetType();
  CheckRadioIn({IDC_WS_TYPE_1, IDC_WS_TYPE_2, IDC_WS_TYPE_3}, type == 1 ? IDC_WS_TYPE_1 : type == 2 ? IDC_WS_TYPE_2
                                                                     : type == 3 ? IDC_WS_TYPE_3 : 0);
  CheckRadioIn({IDC_WS_LAYOUT_1, IDC_WS_LAYOUT_2}, m_values.GetLayout() == 2 ? IDC_WS_LAYOUT_2 : IDC_WS_LAYOUT_1);
  // The times are edited in their own members, since the data exchange needs plain integers to
  // write to; those in m_values stay as they were read.
  m_cycleSec = m_values.GetCycleSec();
  m_chartCycle = m_values.GetChartCycleTime();
  m_spinCycle.SetPos(m_cycleSec);
  m_spinChart.SetPos(m_chartCycle);
  // After the check marks are set, because it asks the cycling boxes themselves whether they are
  // ticked.
  ApplyEnabling();
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_Sector_2::OnSetActive() {
  // The user may have gone back and picked another group, so the flag and the enabling are
  // renewed. Before the window exists there are no controls to change, and InitControls does the
  // same work later.
  if (GetSafeHwnd() != nullptr) {
    ReadNational();
    ApplyEnabling();
  }
  return CWizardStepPage::OnSetActive();
}

BOOL CWizardPP_Sector_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  const BOOL on = IsChecked(id);
  switch (id) {
    case IDC_WS_SHOW_TABLE: m_values.SetShowTable(on); break;
    case IDC_WS_SHOW_CHART: m_values.SetShowChart(on); break;
    case IDC_WS_SHOW_HEADER: m_values.SetShowHeader(on); break;
    case IDC_WS_UP_DOWN: m_values.SetShowUpDownSymbol(on); break;
    case IDC_WS_CYCLE_MODE: m_values.SetCycleMode(on); break;
    case IDC_WS_SHOW_TAB: m_values.SetShowTab(on); break;
    case IDC_WS_CHART_ROTATE: m_values.SetChartRotate(on); break;
    case IDC_WS_IDX_INFO: m_values.SetShowIdxInfo(on); break;
    case IDC_WS_SCATTER: m_values.SetShowScatter(on); break;
    case IDC_WS_TYPE_1:
    case IDC_WS_TYPE_2:
    case IDC_WS_TYPE_3:
      CheckRadioIn({IDC_WS_TYPE_1, IDC_WS_TYPE_2, IDC_WS_TYPE_3}, id);
      // The ids run in step with the kinds: 1180 - 1178 + 1 gives kind 3.
      m_values.SetType(id - IDC_WS_TYPE_1 + 1);
      break;
    case IDC_WS_LAYOUT_1:
    case IDC_WS_LAYOUT_2:
      CheckRadioIn({IDC_WS_LAYOUT_1, IDC_WS_LAYOUT_2}, id);
      m_values.SetLayout(id == IDC_WS_LAYOUT_2 ? 2 : 1);
      break;
    default:
      // What is left is either a field box or a control for the base class. Id 1209 is field 3,
      // since 1209 - 1206 = 3.
      if (id < IDC_WS_FIELD_FIRST || id >= IDC_WS_FIELD_FIRST + kSectorFieldCount)
        return CWizardStepPage::OnCommand(wParam, lParam);
      m_values.SetShowField(id - IDC_WS_FIELD_FIRST, on ? 1 : 0);
  }
  ApplyEnabling();
  return TRUE;
}

void CWizardPP_Sector_2::DoDataExchange(CDataExchange* dx) {
  // Each time is checked only while its switch is on.
  if (m_values.GetCycleMode()) {
    // The transfer comes before the range check, which tests the value just placed in m_cycleSec.
    // While cycling is off, the member keeps its earlier value.
    DDX_SpinBox(dx, IDC_WS_CYCLE_SEC, m_spinCycle, kSectorCycleMin, kSectorCycleMax, 0, m_cycleSec);
    DDV_MinMaxSpinBox(dx, IDC_WS_CYCLE_SEC, m_spinCycle, kSectorCycleMin, kSectorCycleMax, 0, m_cycleSec);
  }
  if (m_values.GetChartRotate() && !m_national) {
    DDX_SpinBox(dx, IDC_WS_CHART_CYCLE, m_spinChart, kSectorCycleMin, kSectorCycleMax, 0, m_chartCycle);
    DDV_MinMaxSpinBox(dx, IDC_WS_CHART_CYCLE, m_spinChart, kSectorCycleMin, kSectorCycleMax, 0, m_chartCycle);
  }
}

BOOL CWizardPP_Sector_2::SaveData() {
  if (!m_values.GetShowTable() && !m_values.GetShowChart()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SECTOR_NOTHING_SHOWN), MB_OK);
    return FALSE;
  }
  // Fetches both times from the spin boxes, so WriteModeData depends on this call for current
  // values. A time out of range ends the save here.
  if (!UpdateData(TRUE)) return FALSE;
  // Counts just the fields that WriteModeData will keep. With a national index, ticks on sector
  // fields do not help, as they are written as 0.
  bool anyField = false;
  for (int f = 0; f < kSectorFieldCount; ++f)
    anyField = anyField || (m_values.GetShowField(f) != 0 && (f < kSectorFirstSubGroupField || !m_national));
  if (!anyField) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SECTOR_NO_FIELD), MB_OK);
    // Finish can be pressed on another step, so this one is brought forward to show the field
    // boxes the message is about.
    if (CWizardPropertySheet* wizard = GetWizard()) wizard->SetActivePage(this);
    return FALSE;
  }
  return TRUE;
}

void CWizardPP_Sector_2::WriteModeData(CModeData* data) {
  auto* sector = dynamic_cast<CSectorModeData*>(data);
  if (sector == nullptr) return;
  // The settings are copied one by one instead of assigning m_values as a whole, which would
  // overwrite the group and sector chosen in the first step with the older ones from the snapshot.
  sector->SetShowTable(m_values.GetShowTable());
  sector->SetCycleMode(m_values.GetCycleMode());
  // The seconds were exchanged and checked only with cycling on; otherwise the target keeps the
  // time it already has.
  if (m_values.GetCycleMode()) sector->SetCycleSec(m_cycleSec);
  // Sector fields are masked on the way out while m_values keeps the ticks, so they are back if
  // the user returns to a group with sectors. Rotation, index information and scatter below are
  // handled the same way.
  for (int f = 0; f < kSectorFieldCount; ++f)
    sector->SetShowField(f, m_national && f >= kSectorFirstSubGroupField ? 0 : m_values.GetShowField(f));
  sector->SetShowHeader(m_values.GetShowHeader());
  sector->SetShowUpDownSymbol(m_values.GetShowUpDownSymbol());
  sector->SetShowChart(m_values.GetShowChart());
  sector->SetType(m_values.GetType());
  sector->SetLayout(m_values.GetLayout());
  sector->SetShowTab(m_values.GetShowTab());
  if (m_values.GetChartRotate() && !m_national) sector->SetChartCycleTime(m_chartCycle);
  sector->SetChartRotate(m_national ? FALSE : m_values.GetChartRotate());
  sector->SetShowIdxInfo(m_national ? FALSE : m_values.GetShowIdxInfo());
  sector->SetShowScatter(m_national ? FALSE : m_values.GetShowScatter());
}
