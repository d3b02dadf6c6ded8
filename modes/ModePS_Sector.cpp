/*
 * Builds and runs the one-page sector settings sheet on a working copy of the pane's settings.
 * LoadData fills the controls from the copy and sets m_group and m_noSubGroups, which the enabling
 * helpers read; OnCommand then carries clicks and choices into the copy, and SaveData adds what is
 * only read on confirmation. The helpers do more than enable: a group without sub-groups also
 * forces some settings in the copy. They read the state of the checkboxes, so a caller must set
 * the boxes and both members before calling them.
 */
#include "modes/ModePS_Sector.h"

#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "market/sector/SectorConstants.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/SectorModeData.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_SECTOR_TEXT_FIRST.
enum SectorTextId : UINT {
  // The values are offsets from the first string ID, so kTextSectorTab loads string FIRST + 11. An
  // entry inserted in the middle shifts the text of those after it unless the strings move as
  // well.
  kTextSectorPage = 0,
  kTextSectorGroup,
  kTextSectorSubGroup,
  kTextSectorTitle,
  kTextSectorTable,
  kTextSectorChart,
  kTextSectorLayout1,
  kTextSectorLayout2,
  kTextSectorType1,
  kTextSectorType2,
  kTextSectorType3,
  kTextSectorTab,
  kTextSectorCycle,
  kTextSectorRotate,
  kTextSectorHeader,
  kTextSectorUpDown,
  kTextSectorIdxInfo,
  kTextSectorScatter,
  kTextSectorSize,
  kTextSectorTextFace,
  kTextSectorDigitFace,
};

std::string SectorText(SectorTextId text) { return LoadString(IDS_MODE_SECTOR_TEXT_FIRST + text); }

// These three controls are not in the dialog template; OnInitDialog creates them at these places.
// They must keep clear of the template's controls: the cycle checkbox ends at x 196 and its spin
// box starts at 200, the rotation checkbox ends at 416 and its spin box starts at 420.
const CRect kSectorCycleRect(200, 106, 270, 128);
const CRect kSectorChartCycleRect(420, 198, 490, 220);
const CRect kSectorSizeRect(96, 308, 260, 332);

constexpr int kLayoutIds[] = {IDC_SECTOR_LAYOUT_1, IDC_SECTOR_LAYOUT_2};
// Ordered by kind, so that kind n is found at index n - 1.
constexpr int kTypeIds[] = {IDC_SECTOR_TYPE_1, IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3};

}  // namespace

CModePP_Sector_1::CModePP_Sector_1() : CModeApplyPage(IDD_MODE_SECTOR_1) {}

// Looked up on each call and null while the page is not on a sector sheet, so callers test the
// result before using it.
CSectorModeData* CModePP_Sector_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_Sector*>(GetSheet());
  return sheet != nullptr ? sheet->GetSectorData() : nullptr;
}

void CModePP_Sector_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(SectorText(kTextSectorPage)).Size(510, 404);
  tpl.Static(0, SectorText(kTextSectorGroup), CRect(12, 14, 80, 34));
  tpl.ComboBox(IDC_SECTOR_GROUP, CRect(84, 12, 244, 36));
  tpl.Static(0, SectorText(kTextSectorSubGroup), CRect(256, 14, 324, 34));
  tpl.ComboBox(IDC_SECTOR_SUB_GROUP, CRect(328, 12, 498, 36));
  tpl.CheckBox(IDC_SECTOR_SHOW_TITLE, SectorText(kTextSectorTitle), CRect(12, 44, 244, 64));
  // The table part on the left, the chart part on the right.
  tpl.CheckBox(IDC_SECTOR_SHOW_TABLE, SectorText(kTextSectorTable), CRect(12, 82, 244, 102));
  tpl.CheckBox(IDC_SECTOR_CYCLE_MODE, SectorText(kTextSectorCycle), CRect(28, 108, 196, 128));
  tpl.CheckBox(IDC_SECTOR_SHOW_HEADER, SectorText(kTextSectorHeader), CRect(28, 134, 244, 154));
  tpl.CheckBox(IDC_SECTOR_UP_DOWN, SectorText(kTextSectorUpDown), CRect(28, 160, 244, 180));
  // Two checkboxes to a row: f % 2 picks the column and f / 2 the row. Field 5 lands in the right
  // column of the third row, at x 138 to 246 and y 236 to 256. The labels start one string after
  // IDS_SECTOR_COLUMN_FIRST.
  for (int f = 0; f < kSectorFieldCount; ++f)
    tpl.CheckBox(kSectorFieldIds[f], LoadString(sector::IDS_SECTOR_COLUMN_FIRST + 1 + static_cast<UINT>(f)),
                 CRect(28 + (f % 2) * 110, 188 + (f / 2) * 24, 136 + (f % 2) * 110, 208 + (f / 2) * 24));
  tpl.CheckBox(IDC_SECTOR_SHOW_CHART, SectorText(kTextSectorChart), CRect(256, 82, 498, 102));
  tpl.Button(IDC_SECTOR_LAYOUT_1, SectorText(kTextSectorLayout1), CRect(272, 108, 384, 128), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SECTOR_LAYOUT_2, SectorText(kTextSectorLayout2), CRect(388, 108, 498, 128), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SECTOR_TYPE_1, SectorText(kTextSectorType1), CRect(272, 134, 348, 154), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SECTOR_TYPE_2, SectorText(kTextSectorType2), CRect(350, 134, 424, 154), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SECTOR_TYPE_3, SectorText(kTextSectorType3), CRect(426, 134, 498, 154), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_SECTOR_SHOW_TAB, SectorText(kTextSectorTab), CRect(272, 160, 498, 180));
  tpl.CheckBox(IDC_SECTOR_CHART_ROTATE, SectorText(kTextSectorRotate), CRect(272, 200, 416, 220));
  tpl.CheckBox(IDC_SECTOR_IDX_INFO, SectorText(kTextSectorIdxInfo), CRect(272, 226, 498, 246));
  tpl.CheckBox(IDC_SECTOR_SCATTER, SectorText(kTextSectorScatter), CRect(272, 252, 498, 272));
  // One line under the group and title, one above the fonts.
  tpl.Static(IDC_SECTOR_SEPARATOR_1, std::string(), CRect(12, 70, 498, 74));
  tpl.Static(IDC_SECTOR_SEPARATOR_2, std::string(), CRect(12, 294, 498, 298));
  tpl.Static(0, SectorText(kTextSectorSize), CRect(12, 310, 92, 330));
  tpl.Static(0, SectorText(kTextSectorTextFace), CRect(12, 342, 92, 362));
  tpl.ComboBox(IDC_SECTOR_TEXT_FACE, CRect(96, 340, 300, 364));
  tpl.Static(0, SectorText(kTextSectorDigitFace), CRect(12, 372, 92, 392));
  tpl.ComboBox(IDC_SECTOR_DIGIT_FACE, CRect(96, 370, 300, 394));
}

BOOL CModePP_Sector_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  // The spin boxes and the size combo have to exist before LoadData runs, which gives up without a
  // message while m_spinChart has no window.
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kSectorCycleRect, this, IDC_SECTOR_CYCLE_SEC);
  m_spinChart.Create(WS_CHILD | WS_VISIBLE, kSectorChartCycleRect, this, IDC_SECTOR_CHART_CYCLE);
  for (CKVSpinBox* spin : {&m_spinCycle, &m_spinChart}) {
    spin->SetRange(kSectorCycleMin, kSectorCycleMax);
    spin->SetDecimals(0);
    spin->SetUseInnerMinMax(TRUE);
  }
  m_sizeCombo.Create(kSectorSizeRect, this, IDC_SECTOR_FONT_SIZE);
  // The two statics only hold a place in the layout. They are hidden, and OnPaint uses their IDs
  // to draw the lines.
  for (int id : {IDC_SECTOR_SEPARATOR_1, IDC_SECTOR_SEPARATOR_2})
    if (CWnd* placeholder = GetDlgItem(id)) placeholder->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_Sector_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  // Drawn after the base class has painted, so that its painting does not cover the lines.
  DrawDlgSeparator(&dc, this, IDC_SECTOR_SEPARATOR_1, kNewsSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_SECTOR_SEPARATOR_2, kNewsSeparatorMargin);
}

// Null while no group is chosen (m_group is -1) or when the index is past the end. The pointer
// leads into m_groups, which LoadData rebuilds, so do not keep it across a reload.
const CSectorGroupTable::Group* CModePP_Sector_1::CurrentGroup() const {
  const auto& groups = m_groups.Groups();
  return m_group >= 0 && m_group < static_cast<int>(groups.size()) ? &groups[static_cast<size_t>(m_group)] : nullptr;
}

// Does nothing before the spin box has a window, so the helpers may run that early.
void CModePP_Sector_1::EnableSpin(CKVSpinBox& spin, BOOL enable) {
  if (spin.GetSafeHwnd() != nullptr) spin.EnableWindow(enable);
}

// Works from the checkboxes, not from the copy, so the table and cycle boxes must be set first.
// Fields from kSectorFirstSubGroupField on also need a group with sub-groups. A disabled field box
// keeps its check mark, and SaveData still stores it.
void CModePP_Sector_1::ApplyTableEnabling() {
  const BOOL table = IsChecked(IDC_SECTOR_SHOW_TABLE);
  for (int id : {IDC_SECTOR_SHOW_HEADER, IDC_SECTOR_UP_DOWN, IDC_SECTOR_CYCLE_MODE}) Enable(id, table);
  for (int f = 0; f < kSectorFieldCount; ++f)
    Enable(kSectorFieldIds[f], table && (f < kSectorFirstSubGroupField || !m_noSubGroups));
  EnableSpin(m_spinCycle, table && IsChecked(IDC_SECTOR_CYCLE_MODE));
}

// With sub-groups this only enables controls, and the spin box follows the rotation checkbox.
// Without them it also changes the settings: kind 1 and no rotation replace the user's choice, and
// a later switch to a group with sub-groups enables the controls again but does not bring the
// former choice back.
void CModePP_Sector_1::ApplyChartEnabling() {
  for (int id : {IDC_SECTOR_TYPE_1, IDC_SECTOR_LAYOUT_1, IDC_SECTOR_LAYOUT_2, IDC_SECTOR_SHOW_TAB}) Enable(id, TRUE);
  if (!m_noSubGroups) {
    for (int id : {IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3, IDC_SECTOR_CHART_ROTATE}) Enable(id, TRUE);
    EnableSpin(m_spinChart, IsChecked(IDC_SECTOR_CHART_ROTATE));
    return;
  }
  // Without sub-groups the chart has one kind and nothing to rotate through.
  CheckRadioIn({IDC_SECTOR_TYPE_1, IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3}, IDC_SECTOR_TYPE_1);
  for (int id : {IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3, IDC_SECTOR_CHART_ROTATE}) Enable(id, FALSE);
  EnableSpin(m_spinChart, FALSE);
  SetCheck(IDC_SECTOR_CHART_ROTATE, FALSE);
  // The copy is written here too, because OnCommand changes these two settings only when the user
  // clicks.
  if (CSectorModeData* data = Data()) {
    data->SetType(1);
    data->SetChartRotate(FALSE);
  }
}

// Leaves the check marks, the kind, the layout and the rotation as they are, so a chart shown
// again starts from the same choice. Index information and scatter are not touched; they depend on
// the sub-groups, not on the chart.
void CModePP_Sector_1::DisableChart() {
  for (int id : {IDC_SECTOR_TYPE_1, IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3, IDC_SECTOR_LAYOUT_1, IDC_SECTOR_LAYOUT_2,
                 IDC_SECTOR_SHOW_TAB, IDC_SECTOR_CHART_ROTATE})
    Enable(id, FALSE);
  EnableSpin(m_spinChart, FALSE);
}

// Layout 2 needs its radio button checked; every other state, even no button checked, is stored as
// 1.
void CModePP_Sector_1::WriteLayout() {
  if (CSectorModeData* data = Data()) data->SetLayout(IsChecked(IDC_SECTOR_LAYOUT_2) ? 2 : 1);
}

// Kind 3 is tested first, then 2; with neither checked the kind becomes 1.
void CModePP_Sector_1::WriteType() {
  if (CSectorModeData* data = Data())
    data->SetType(IsChecked(IDC_SECTOR_TYPE_3) ? 3 : IsChecked(IDC_SECTOR_TYPE_2) ? 2 : 1);
}

// Serves the click as well as LoadData and OnGroupChosen, so the chart checkbox and the layout
// radio buttons must already show the wanted state. For a shown chart the layout is written back
// from the buttons: a stored layout of 0 selects the first button in LoadData and becomes 1 here.
// The kind is not written back this way.
void CModePP_Sector_1::OnShowChart() {
  CSectorModeData* data = Data();
  if (data == nullptr) return;
  if (IsChecked(IDC_SECTOR_SHOW_CHART)) {
    ApplyChartEnabling();
    data->SetShowChart(TRUE);
    WriteLayout();
  } else {
    DisableChart();
    data->SetShowChart(FALSE);
  }
}

// Copies both checkboxes into the settings after clearing them for a group without sub-groups.
// They must therefore show the copy's values before the call, or their old state would overwrite
// the copy.
void CModePP_Sector_1::ApplySubGroupRule() {
  CSectorModeData* data = Data();
  Enable(IDC_SECTOR_SUB_GROUP, !m_noSubGroups);
  Enable(IDC_SECTOR_IDX_INFO, !m_noSubGroups);
  Enable(IDC_SECTOR_SCATTER, !m_noSubGroups);
  if (data == nullptr) return;
  if (m_noSubGroups) {
    SetCheck(IDC_SECTOR_IDX_INFO, FALSE);
    SetCheck(IDC_SECTOR_SCATTER, FALSE);
  }
  data->SetShowIdxInfo(IsChecked(IDC_SECTOR_IDX_INFO));
  data->SetShowScatter(IsChecked(IDC_SECTOR_SCATTER));
}

// Lists the current group's named sub-groups and makes the stored key fit the group. An unknown
// key is replaced by that of the first named entry; if none is named, the key of the group's first
// sub-group is stored while the combo stays empty.
void CModePP_Sector_1::FillSubGroups() {
  CSectorModeData* data = Data();
  auto* combo = GetDlgItemAs<CComboBox>(IDC_SECTOR_SUB_GROUP);
  const CSectorGroupTable::Group* group = CurrentGroup();
  if (data == nullptr || combo == nullptr) return;
  combo->ResetContent();
  if (group != nullptr) {
    const std::vector<const CSectorGroupTable::SubGroup*> named = CSectorGroupTable::NamedSubGroups(*group);
    for (const CSectorGroupTable::SubGroup* sub : named) combo->AddString(sub->name);
    // The index has to count in the order of NamedSubGroups, since it selects both the combo entry
    // and the element of named. A negative one with nothing to fall back on leaves the combo
    // without a selection.
    int selected = CSectorGroupTable::FindNamedSubGroup(*group, data->GetGroupSubIdx());
    if (selected < 0 && !named.empty()) selected = 0;
    combo->SetCurSel(selected);
    if (selected >= 0) data->SetGroupSubIdx(named[static_cast<size_t>(selected)]->key);
    else if (!group->subGroups.empty()) data->SetGroupSubIdx(group->subGroups.front().key);
  }
  Enable(IDC_SECTOR_SUB_GROUP, !m_noSubGroups);
}

// Loading also writes to the copy: the national index, the sub-group key, the chart settings and
// the index information and scatter flags may change to fit the group.
void CModePP_Sector_1::LoadData() {
  CSectorModeData* data = Data();
  if (data == nullptr || m_spinChart.GetSafeHwnd() == nullptr) return;
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_SECTOR_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_SECTOR_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  m_groups.BuildFromLibrary();
  auto* groups = GetDlgItemAs<CComboBox>(IDC_SECTOR_GROUP);
  groups->ResetContent();
  for (const CSectorGroupTable::Group& group : m_groups.Groups()) groups->AddString(group.name);
  // An unknown group falls back to the first one. With an empty list m_group stays negative, so
  // nothing is selected and CurrentGroup returns null.
  m_group = m_groups.FindGroup(data->GetGroupIdx());
  if (m_group < 0 && !m_groups.Groups().empty()) m_group = 0;
  groups->SetCurSel(m_group);
  // Without any group the flag is false, so an empty list does not force the sub-group settings
  // off.
  m_noSubGroups = CurrentGroup() != nullptr && !CurrentGroup()->hasSubGroups;
  data->SetNationalIndex(m_noSubGroups ? TRUE : FALSE);
  SetCheck(IDC_SECTOR_SHOW_TITLE, data->GetShowTitle());
  SetCheck(IDC_SECTOR_SHOW_CHART, data->GetShowChart());
  CheckRadioIn({IDC_SECTOR_LAYOUT_1, IDC_SECTOR_LAYOUT_2}, data->GetLayout() == 2 ? IDC_SECTOR_LAYOUT_2 : IDC_SECTOR_LAYOUT_1);
  // The kind's radio before the chart's enabling, which may force kind 1 for a group without sub-groups.
  const int type = data->GetType();
  // The range test keeps a stored kind outside 1 to 3 from indexing beyond kTypeIds; such a kind
  // passes 0, which is none of the three IDs. Kind 3 reads kTypeIds[2].
  CheckRadioIn({IDC_SECTOR_TYPE_1, IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3},
               type >= 1 && type <= 3 ? kTypeIds[type - 1] : 0);
  // Set before OnShowChart, which enables the chart's spin box by this checkbox and may clear it
  // again.
  SetCheck(IDC_SECTOR_CHART_ROTATE, data->GetChartRotate());
  OnShowChart();
  SetCheck(IDC_SECTOR_SHOW_TABLE, data->GetShowTable());
  FillSubGroups();
  SetCheck(IDC_SECTOR_SHOW_TAB, data->GetShowTab());
  m_cycleSec = data->GetCycleSec();
  m_spinCycle.SetPos(m_cycleSec);
  SetCheck(IDC_SECTOR_CYCLE_MODE, data->GetCycleMode());
  SetCheck(IDC_SECTOR_SHOW_HEADER, data->GetShowHeader());
  SetCheck(IDC_SECTOR_UP_DOWN, data->GetShowUpDownSymbol());
  m_chartCycle = data->GetChartCycleTime();
  m_spinChart.SetPos(m_chartCycle);
  for (int f = 0; f < kSectorFieldCount; ++f) SetCheck(kSectorFieldIds[f], data->GetShowField(f) != 0);
  // Comes after the table and cycle checkboxes are set, because it reads both.
  ApplyTableEnabling();
  // Both boxes take the copy's values first, since ApplySubGroupRule reads them straight back into
  // the copy.
  SetCheck(IDC_SECTOR_IDX_INFO, data->GetShowIdxInfo());
  SetCheck(IDC_SECTOR_SCATTER, data->GetShowScatter());
  ApplySubGroupRule();
}

// Stores the group's ID, not its place in the list. m_group and m_noSubGroups change before any
// helper is called, as all of them work from the new group.
void CModePP_Sector_1::OnGroupChosen() {
  CSectorModeData* data = Data();
  auto* groups = GetDlgItemAs<CComboBox>(IDC_SECTOR_GROUP);
  if (data == nullptr || groups == nullptr) return;
  const int index = groups->GetCurSel();
  if (index < 0 || index >= static_cast<int>(m_groups.Groups().size())) return;
  m_group = index;
  data->SetGroupIdx(CurrentGroup()->id);
  m_noSubGroups = !CurrentGroup()->hasSubGroups;
  data->SetNationalIndex(m_noSubGroups ? TRUE : FALSE);
  ApplyTableEnabling();
  // The old key belongs to the former group. It is dropped so that FillSubGroups chooses anew, and
  // it stays dropped if the new group has no sub-groups at all.
  data->SetGroupSubIdx(std::string());
  FillSubGroups();
  OnShowChart();
  ApplySubGroupRule();
}

BOOL CModePP_Sector_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CSectorModeData* data = Data();
  if (data == nullptr) return CModeApplyPage::OnCommand(wParam, lParam);
  // The two face combos are not handled here: their selection change goes on to the base class,
  // and SaveData reads their text.
  if (code == CBN_SELCHANGE) {
    if (id == IDC_SECTOR_GROUP) {
      OnGroupChosen();
      return TRUE;
    }
    if (id == IDC_SECTOR_SUB_GROUP) {
      const CSectorGroupTable::Group* group = CurrentGroup();
      const int index = GetDlgItemAs<CComboBox>(IDC_SECTOR_SUB_GROUP)->GetCurSel();
      if (group != nullptr) {
        // The combo holds only the named sub-groups, so its index must be looked up in that list
        // and not in the group's full one.
        const auto named = CSectorGroupTable::NamedSubGroups(*group);
        if (index >= 0 && index < static_cast<int>(named.size())) data->SetGroupSubIdx(named[static_cast<size_t>(index)]->key);
      }
      return TRUE;
    }
    if (id == IDC_SECTOR_FONT_SIZE) {
      data->SetFontSize(m_sizeCombo.GetSelSize());
      return TRUE;
    }
  }
  if (code != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_SECTOR_SHOW_TITLE: data->SetShowTitle(IsChecked(id)); return TRUE;
    case IDC_SECTOR_SHOW_TAB: data->SetShowTab(IsChecked(id)); return TRUE;
    case IDC_SECTOR_SHOW_HEADER: data->SetShowHeader(IsChecked(id)); return TRUE;
    case IDC_SECTOR_UP_DOWN: data->SetShowUpDownSymbol(IsChecked(id)); return TRUE;
    case IDC_SECTOR_IDX_INFO: data->SetShowIdxInfo(IsChecked(id)); return TRUE;
    case IDC_SECTOR_SCATTER: data->SetShowScatter(IsChecked(id)); return TRUE;
    case IDC_SECTOR_SHOW_TABLE:
      data->SetShowTable(IsChecked(id));
      ApplyTableEnabling();
      return TRUE;
    case IDC_SECTOR_CYCLE_MODE:
      data->SetCycleMode(IsChecked(id));
      // The table switch needs no test here: ApplyTableEnabling disables this checkbox while the
      // table is off, so a click means that it is on.
      EnableSpin(m_spinCycle, IsChecked(id));
      return TRUE;
    case IDC_SECTOR_CHART_ROTATE:
      if (m_noSubGroups) {
        data->SetChartRotate(FALSE);
      } else {
        data->SetChartRotate(IsChecked(id));
        EnableSpin(m_spinChart, IsChecked(id));
      }
      return TRUE;
    case IDC_SECTOR_SHOW_CHART: OnShowChart(); return TRUE;
    case IDC_SECTOR_LAYOUT_1:
    case IDC_SECTOR_LAYOUT_2:
      // The button is checked before WriteLayout, which takes the layout from the buttons and not
      // from the ID.
      CheckRadioIn({IDC_SECTOR_LAYOUT_1, IDC_SECTOR_LAYOUT_2}, id);
      WriteLayout();
      return TRUE;
    case IDC_SECTOR_TYPE_1:
    case IDC_SECTOR_TYPE_2:
    case IDC_SECTOR_TYPE_3:
      CheckRadioIn({IDC_SECTOR_TYPE_1, IDC_SECTOR_TYPE_2, IDC_SECTOR_TYPE_3}, id);
      WriteType();
      return TRUE;
    default:
      return CModeApplyPage::OnCommand(wParam, lParam);
  }
}

void CModePP_Sector_1::DoDataExchange(CDataExchange* dx) {
  CSectorModeData* data = Data();
  if (data == nullptr) return;
  // Each time is checked only while its switch is on; a time nobody uses may hold anything.
  if (data->GetCycleMode()) {
    // The range check directly follows the transfer of the same control, because it tests the
    // value just moved into the member.
    DDX_SpinBox(dx, IDC_SECTOR_CYCLE_SEC, m_spinCycle, kSectorCycleMin, kSectorCycleMax, 0, m_cycleSec);
    DDV_MinMaxSpinBox(dx, IDC_SECTOR_CYCLE_SEC, m_spinCycle, kSectorCycleMin, kSectorCycleMax, 0, m_cycleSec);
  }
  if (data->GetChartRotate()) {
    DDX_SpinBox(dx, IDC_SECTOR_CHART_CYCLE, m_spinChart, kSectorCycleMin, kSectorCycleMax, 0, m_chartCycle);
    DDV_MinMaxSpinBox(dx, IDC_SECTOR_CHART_CYCLE, m_spinChart, kSectorCycleMin, kSectorCycleMax, 0, m_chartCycle);
  }
}

// Nothing is written to the copy until a part is shown and the times have passed their range
// check.
BOOL CModePP_Sector_1::SaveData() {
  CSectorModeData* data = Data();
  if (data == nullptr || m_spinChart.GetSafeHwnd() == nullptr) return FALSE;
  if (!IsChecked(IDC_SECTOR_SHOW_TABLE) && !IsChecked(IDC_SECTOR_SHOW_CHART)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SECTOR_NOTHING_SHOWN), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // A time outside its range was refused with the exchange's message; the copy keeps the old one.
  if (!UpdateData(TRUE)) return FALSE;
  // With its switch off a time was not read from the spin box, so the copy keeps the one it had.
  if (data->GetCycleMode()) data->SetCycleSec(m_cycleSec);
  if (data->GetChartRotate()) data->SetChartCycleTime(m_chartCycle);
  for (int f = 0; f < kSectorFieldCount; ++f) data->SetShowField(f, IsChecked(kSectorFieldIds[f]) ? 1 : 0);
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_SECTOR_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_SECTOR_DIGIT_FACE)));
  // Asks the copy, so the fields must be stored first. A refusal here leaves the new times, fields
  // and faces in the copy, and the next attempt writes them again.
  if (!data->HasShowField()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SECTOR_NO_FIELD), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CModePS_Sector::CModePS_Sector(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kSectorSheetIdentity, parent, kSectorSheetMode,
                         TakeModeDataCopy<CSectorModeData>(std::move(copy))) {
  // The page is a member and exists only after the base class is built, so it is added in the
  // body.
  AddPage(&m_page1);
}

CSectorModeData* CModePS_Sector::GetSectorData() const { return dynamic_cast<CSectorModeData*>(GetModeDataCopy()); }
