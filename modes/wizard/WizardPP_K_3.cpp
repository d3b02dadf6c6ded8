/*
 * Lets the user set, for each frequency, the moving-average lines drawn over the main chart. The
 * base step works on one KMainParamRecord per frequency and calls the overrides here. LoadRecord
 * fills a record from the chart's parameters, ShowRecord puts it into the controls, StoreControls
 * takes periods and types back out of them, and SaveRecord writes it to the parameters. The on
 * switches take a shorter way: a click goes straight into the shown frequency's record in
 * OnCommand.
 */
#include "modes/wizard/WizardPP_K_3.h"

#include <string>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModePP_K_3.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartMainParam.h"

namespace {

constexpr int kPeriodMin = 1;
constexpr int kPeriodMax = 2160;
constexpr int kRowTop = 10;
constexpr int kRowStep = 30;

// A line's list of choices, strings first to first + count - 1, the entry of `selected` chosen.
void FillChoices(CComboBox* combo, UINT first, int count, int selected) {
  if (combo == nullptr) return;
  // ShowRecord refills the same combos for each record it shows, so without the reset the entries
  // would pile up.
  combo->ResetContent();
  for (int i = 0; i < count; ++i) combo->AddString(LoadString(first + static_cast<UINT>(i)));
  // A type outside the list shows as the first entry, and StoreControls then reads it back as 0.
  combo->SetCurSel(selected >= 0 && selected < count ? selected : 0);
}

// Both ends count as valid: 1 and 2160 pass, while 0 or 2161 gives the line's default. Loading and
// showing both go through here, so a spin box is never handed a period outside its range.
int PeriodOrDefault(int period, int line) {
  return period >= kPeriodMin && period <= kPeriodMax ? period : CWizardPP_K_3::DefaultPeriod(line);
}

}  // namespace

CWizardPP_K_3::CWizardPP_K_3() : CWizardKMainStep(IDD_WIZARD_K_3, false) {}

// The settings sheet's averages page holds the same line defaults.
int CWizardPP_K_3::DefaultPeriod(int line) { return CModePP_K_3::DefaultPeriod(line); }

void CWizardPP_K_3::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, LoadString(IDS_MODE_K_AVERAGES_TEXT_FIRST));
  for (int i = 0; i < kKChartMALines; ++i) {
    // Rows start at 10, 40, 70 and so on. With eight lines the last starts at 220 and the
    // frequency controls at 254. The gap between x 70 and 150 is left for the spin box that
    // OnInitDialog creates.
    const int top = kRowTop + i * kRowStep;
    tpl.CheckBox(IDC_WIZARD_K_MA_ON_FIRST + i, "MA" + std::to_string(i + 1), CRect(8, top, 70, top + 20));
    tpl.ComboBox(IDC_WIZARD_K_MA_CALC_FIRST + i, CRect(150, top - 2, 260, top + 22), CBS_DROPDOWNLIST);
    tpl.ComboBox(IDC_WIZARD_K_MA_BASIS_FIRST + i, CRect(266, top - 2, 400, top + 22), CBS_DROPDOWNLIST);
  }
  AddFrequencyControls(tpl, kRowTop + kKChartMALines * kRowStep + 4);
}

BOOL CWizardPP_K_3::OnInitDialog() {
  for (int i = 0; i < kKChartMALines; ++i) {
    const int top = kRowTop + i * kRowStep;
    // The spin boxes are not part of the dialog template, so they are created before the base
    // class runs its own initialization and can rely on them.
    m_periods[i].Create(WS_CHILD | WS_VISIBLE, CRect(74, top - 2, 144, top + 22), this, IDC_WIZARD_K_MA_PERIOD_FIRST + i);
    m_periods[i].SetRange(kPeriodMin, kPeriodMax);
  }
  return CWizardKMainStep::OnInitDialog();
}

void CWizardPP_K_3::LoadRecord(KMainParamRecord& record, const CKChartMainParam& param) {
  for (int i = 0; i < kKChartMALines; ++i) {
    record.maOn[i] = param.IsMA(i) ? 1 : 0;
    record.maPeriod[i] = PeriodOrDefault(param.GetMAParam(i), i);
    record.maCalcType[i] = param.GetMACalcType(i);
    record.maBasisType[i] = param.GetMABasisType(i);
  }
  record.ctrlCostOn = param.IsCtrlCost() ? 1 : 0;
}

void CWizardPP_K_3::SaveRecord(const KMainParamRecord& record, CKChartMainParam& param) {
  for (int i = 0; i < kKChartMALines; ++i) {
    // The switch is written before the skip below, so turning a line off is stored too.
    param.SetMA(i, record.maOn[i] != 0);
    // A line that is off keeps its stored period and types.
    if (record.maOn[i] == 0) continue;
    param.SetMAParam(i, record.maPeriod[i]);
    param.SetMACalcType(i, record.maCalcType[i]);
    param.SetMABasisType(i, record.maBasisType[i]);
  }
}

void CWizardPP_K_3::ShowRecord(const KMainParamRecord& record) {
  for (int i = 0; i < kKChartMALines; ++i) {
    SetCheck(IDC_WIZARD_K_MA_ON_FIRST + i, record.maOn[i] != 0);
    m_periods[i].SetValue(PeriodOrDefault(record.maPeriod[i], i));
    FillChoices(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MA_CALC_FIRST + i), IDS_K_MA_CALC_FIRST, kKChartMACalcTypes,
                record.maCalcType[i]);
    FillChoices(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MA_BASIS_FIRST + i), IDS_K_MA_BASIS_FIRST, kKChartMABasisTypes,
                record.maBasisType[i]);
  }
}

// Leaves maOn alone, since OnCommand has already recorded it. The list position is the stored type
// itself, so the order of the strings must follow the type numbers.
void CWizardPP_K_3::StoreControls(KMainParamRecord& record) {
  for (int i = 0; i < kKChartMALines; ++i) {
    record.maPeriod[i] = m_periods[i].GetValue();
    record.maCalcType[i] = GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MA_CALC_FIRST + i)->GetCurSel();
    record.maBasisType[i] = GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MA_BASIS_FIRST + i)->GetCurSel();
  }
}

void CWizardPP_K_3::DoDataExchange(CDataExchange* dx) {
  // Only checks on the way out; filling the controls is ShowRecord's work.
  if (!dx->m_bSaveAndValidate) return;
  // Only a line that is drawn must hold a period in range.
  for (int i = 0; i < kKChartMALines; ++i) {
    if (!IsChecked(IDC_WIZARD_K_MA_ON_FIRST + i)) continue;
    int period = m_periods[i].GetValue();
    // The period is a local used for the check alone; the record gets its value through
    // StoreControls.
    DDV_MinMaxSpinBox(dx, IDC_WIZARD_K_MA_PERIOD_FIRST + i, m_periods[i], kPeriodMin, kPeriodMax, 0, period);
  }
}

BOOL CWizardPP_K_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Line i's check box has the id first + i, so a click on 1200 is index 2, the third line.
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_WIZARD_K_MA_ON_FIRST && id < IDC_WIZARD_K_MA_ON_FIRST + kKChartMALines) {
    Record(ShownFreq()).maOn[id - IDC_WIZARD_K_MA_ON_FIRST] = IsChecked(id) ? 1 : 0;
    return TRUE;
  }
  return CWizardKMainStep::OnCommand(wParam, lParam);
}
