/*
 * Edits the moving-average lines for every frequency through one set of controls.
 * LoadAllFrequencies copies the chart parameters into one record per frequency, ShowFrequency puts
 * a record on the controls, StoreFrequency takes the controls back, and WriteAllFrequencies copies
 * the records to the parameters. The drawn switches go another way: OnCommand stores them in the
 * shown frequency's record at each click, so StoreFrequency leaves them out.
 */
#include "modes/ModePP_K_3.h"

#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartMainParam.h"

namespace {
// The page's texts, in the order of their strings from IDS_MODE_K_AVERAGES_TEXT_FIRST.
enum KAveragesTextId : UINT {
  kTextKAveragesPage = 0,
};

std::string KAveragesText(KAveragesTextId text) { return LoadString(IDS_MODE_K_AVERAGES_TEXT_FIRST + text); }

constexpr int kMADefaultPeriods[kKChartMALines] = {5, 10, 20, 30, 60, 240, 300, 360};
constexpr int kMAPeriodMin = 1;
constexpr int kMAPeriodMax = 2160;
constexpr int kMARowTop = 12;
constexpr int kMARowStep = 28;

void FillMAList(CComboBox* list, UINT firstString, int count, int selected) {
  if (list == nullptr) return;
  list->ResetContent();
  for (int i = 0; i < count; ++i) list->AddString(LoadString(firstString + static_cast<UINT>(i)));
  // An index outside the list selects the first entry, so a bad stored type does not leave the box
  // without a selection.
  list->SetCurSel(selected >= 0 && selected < count ? selected : 0);
}
}  // namespace

CModePP_K_3::CModePP_K_3() : CModeKMainPage(IDD_MODE_K_3, kKChartAveragesShowPan) {}

// The table is read by line index: 2 gives 20, and an index outside the lines gives the first
// entry, 5.
int CModePP_K_3::DefaultPeriod(int line) {
  return line >= 0 && line < kKChartMALines ? kMADefaultPeriods[line] : kMADefaultPeriods[0];
}

void CModePP_K_3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(KAveragesText(kTextKAveragesPage)).Size(420, 300);
  for (int i = 0; i < kKChartMALines; ++i) {
    const int top = kMARowTop + i * kMARowStep;
    tpl.CheckBox(IDC_K_MA_SHOWN + i, "MA" + std::to_string(i + 1), CRect(12, top, 80, top + 20));
    tpl.ComboBox(IDC_K_MA_CALC + i, CRect(170, top, 280, top + 24), CBS_DROPDOWNLIST);
    tpl.ComboBox(IDC_K_MA_BASIS + i, CRect(290, top, 410, top + 24), CBS_DROPDOWNLIST);
  }
  // Eight rows of 28 starting at 12 end at 236, so the frequency controls begin at 242.
  BuildFreqControls(tpl, kMARowTop + kKChartMALines * kMARowStep + 6);
}

BOOL CModePP_K_3::OnInitDialog() {
  for (int i = 0; i < kKChartMALines; ++i) {
    const int top = kMARowTop + i * kMARowStep;
    // The spin boxes are not in the template. They fill the gap between check box and calculation
    // list, x 90 to 160, and exist before the base class's OnInitDialog runs.
    m_periods[i].Create(WS_CHILD | WS_VISIBLE, CRect(90, top, 160, top + 24), this, IDC_K_MA_PERIOD + i);
    m_periods[i].SetRange(kMAPeriodMin, kMAPeriodMax);
  }
  return CModeKMainPage::OnInitDialog();
}

void CModePP_K_3::ResetRecords() {
  for (int freq : TableFrequencies()) {
    KMainEditRecord& record = Record(freq);
    for (int i = 0; i < kKChartMALines; ++i) {
      // -1 lies below the smallest period, 1, so it cannot be mistaken for a real one.
      record[kPeriodSlot + i] = -1;
      record[kShownSlot + i] = 0;
      record[kCalcSlot + i] = 0;
      record[kBasisSlot + i] = 0;
    }
  }
}

void CModePP_K_3::LoadAllFrequencies() {
  CacheParams();
  for (int freq : TableFrequencies()) {
    const CKChartMainParam* param = Param(freq);
    if (param == nullptr) continue;
    KMainEditRecord& record = Record(freq);
    for (int i = 0; i < kKChartMALines; ++i) {
      const int period = param->GetMAParam(i);
      record[kShownSlot + i] = param->IsMA(i) ? 1 : 0;
      // Only the record gets the replacement, not the parameter: a stored 0 for index 3 becomes
      // 30, while 2160 is still in range and kept.
      record[kPeriodSlot + i] = period >= kMAPeriodMin && period <= kMAPeriodMax ? period : DefaultPeriod(i);
      record[kCalcSlot + i] = param->GetMACalcType(i);
      record[kBasisSlot + i] = param->GetMABasisType(i);
    }
  }
}

void CModePP_K_3::ShowFrequency(int freq) {
  const KMainEditRecord& record = Record(freq);
  for (int i = 0; i < kKChartMALines; ++i) {
    SetCheck(IDC_K_MA_SHOWN + i, record[kShownSlot + i] != 0);
    m_periods[i].SetPos(record[kPeriodSlot + i]);
    FillMAList(GetDlgItemAs<CComboBox>(IDC_K_MA_CALC + i), IDS_K_MA_CALC_FIRST, kKChartMACalcTypes,
             record[kCalcSlot + i]);
    FillMAList(GetDlgItemAs<CComboBox>(IDC_K_MA_BASIS + i), IDS_K_MA_BASIS_FIRST, kKChartMABasisTypes,
             record[kBasisSlot + i]);
  }
}

BOOL CModePP_K_3::StoreFrequency(int freq) {
  // Only the lines that are drawn must hold a period in range.
  for (int i = 0; i < kKChartMALines; ++i)
    if (IsChecked(IDC_K_MA_SHOWN + i) && !m_periods[i].CheckRange()) return FALSE;
  // Reached only after the check has passed, so a refused page leaves the record as it was. The
  // period of an undrawn line is copied unchecked, but WriteAllFrequencies does not write it.
  KMainEditRecord& record = Record(freq);
  for (int i = 0; i < kKChartMALines; ++i) {
    record[kPeriodSlot + i] = m_periods[i].GetPos();
    record[kCalcSlot + i] = GetDlgItemAs<CComboBox>(IDC_K_MA_CALC + i)->GetCurSel();
    record[kBasisSlot + i] = GetDlgItemAs<CComboBox>(IDC_K_MA_BASIS + i)->GetCurSel();
  }
  return TRUE;
}

BOOL CModePP_K_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_K_MA_SHOWN && id < IDC_K_MA_SHOWN + kKChartMALines) {
    // The distance from the first id is the line index: the third box, IDC_K_MA_SHOWN + 2, sets
    // slot 10.
    Record(GetShownFreq())[kShownSlot + id - IDC_K_MA_SHOWN] = IsChecked(id) ? 1 : 0;
    return TRUE;
  }
  return CModeKMainPage::OnCommand(wParam, lParam);
}

BOOL CModePP_K_3::WriteAllFrequencies() {
  for (int freq : TableFrequencies()) {
    CKChartMainParam* param = Param(freq);
    if (param == nullptr) continue;
    const KMainEditRecord& record = Record(freq);
    for (int i = 0; i < kKChartMALines; ++i) {
      const bool drawn = record[kShownSlot + i] != 0;
      param->SetMA(i, drawn);
      // A line switched off keeps the period, type and basis its parameter already had.
      if (!drawn) continue;
      param->SetMAParam(i, record[kPeriodSlot + i]);
      param->SetMACalcType(i, record[kCalcSlot + i]);
      param->SetMABasisType(i, record[kBasisSlot + i]);
    }
  }
  return TRUE;
}
