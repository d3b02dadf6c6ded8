/*
 * Moves the option chain's display choices between a COptionModeData and the controls of the step.
 * ReadModeData fills the members, InitControls shows them, and OnCommand updates them as soon as a
 * choice changes. The paging period is the exception: it stays in its spin box until
 * DoDataExchange or WriteModeData fetches it. After the step has been checked, OnPageValidated
 * writes the members to the wizard's own copy.
 */
#include "modes/wizard/WizardPP_Option_2.h"

#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/OptionSheetTexts.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "quote/option/OptionModeData.h"

namespace {

constexpr UINT kOpt2Caption = 47117;

// The two boxes are created in OnInitDialog and are not part of the template, so their rectangles
// must fit the gaps BuildPage leaves. The period goes between the check box that ends at 196 and
// the label that starts at 276, the font size between the label that ends at 76 and the face box
// that starts at 156.
const CRect kOpt2CycleRect(200, 246, 270, 270);
const CRect kOpt2FontSizeRect(80, 280, 150, 304);

constexpr std::initializer_list<int> kOpt2TypeRadios = {IDC_OPT1_TYPE_1, IDC_OPT1_TYPE_2};
constexpr std::initializer_list<int> kOpt2ShowRadios = {IDC_OPT1_SHOW_1, IDC_OPT1_SHOW_2, IDC_OPT1_SHOW_3, IDC_OPT1_SHOW_4};
constexpr std::initializer_list<int> kOpt2SortRadios = {IDC_OPT1_SORT_1, IDC_OPT1_SORT_2};
constexpr std::initializer_list<int> kOpt2FieldRadios = {IDC_OPT1_FIELD_1, IDC_OPT1_FIELD_2};

// The radio of a value 1..n of a group, 0 (none checked) for any other value.
int RadioOf(std::initializer_list<int> group, int value) {
  // Values count from 1 and the list from 0, hence the minus one: value 3 in the four layout
  // radios gives IDC_OPT1_SHOW_3, while 0 or 5 gives 0.
  return value >= 1 && value <= static_cast<int>(group.size()) ? *(group.begin() + (value - 1)) : 0;
}

}  // namespace

CWizardPP_Option_2::CWizardPP_Option_2()
    : CWizardStepPage(IDD_WIZARD_OPTION_2, PM_OPTION, OptionWizardStepTexts(), 2, false) {}

void CWizardPP_Option_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kOpt2Caption));
  BuildOptionDisplayChoices(tpl, 8);
  tpl.CheckBox(IDC_OPT1_CYCLE, OptionText(kTextOptCycle), CRect(8, 248, 196, 270));
  tpl.Static(0, OptionText(kTextOptSeconds), CRect(276, 250, 330, 270));
  tpl.Static(0, OptionText(kTextOptFont), CRect(8, 284, 76, 304));
  tpl.ComboBox(IDC_WIZARD_OPTION_TEXT_FACE, CRect(156, 280, 270, 304));
  tpl.ComboBox(IDC_WIZARD_OPTION_DIGIT_FACE, CRect(276, 280, 400, 304));
}

BOOL CWizardPP_Option_2::OnInitDialog() {
  // Both controls must exist before InitControls sets their range, sizes and selection, so they
  // are created ahead of the base class's start-up.
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kOpt2CycleRect, this, IDC_OPT1_CYCLE_SEC);
  m_fontSizeBox.Create(kOpt2FontSizeRect, this, IDC_WIZARD_OPTION_FONT_SIZE);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Option_2::ReadModeData(CModeData* data) {
  // Data of another mode gives a null pointer here and leaves the members as they were.
  auto* option = dynamic_cast<COptionModeData*>(data);
  if (option == nullptr) return;
  m_type = option->GetType();
  m_showType = option->GetShowType();
  m_priceSortType = option->GetPriceSortType();
  m_fieldType = option->GetFieldType();
  m_showQuote = option->GetShowQuote();
  m_showArbitrage = option->GetShowArbitrage();
  m_cycleMode = option->GetCycleMode();
  m_cycleSec = option->GetCycleSec();
  m_fontSize = option->GetFontSize();
  m_textFace = option->GetTextFontFace();
  m_digitFace = option->GetDigitFontFace();
}

void CWizardPP_Option_2::WriteModeData(CModeData* data) {
  auto* option = dynamic_cast<COptionModeData*>(data);
  if (option == nullptr) return;
  option->SetType(m_type);
  option->SetCycleMode(m_cycleMode);
  // OnCommand has no case for the spin box, so its value is fetched here. Without a window there
  // is nothing to fetch, and m_cycleSec keeps what ReadModeData put there.
  if (m_spinCycle.GetSafeHwnd() != nullptr) m_cycleSec = m_spinCycle.GetPos();
  // With paging off the period is neither checked nor stored: the copy keeps its own.
  if (m_cycleMode != 0) option->SetCycleSec(m_cycleSec);
  option->SetFontSize(m_fontSize);
  option->SetTextFontFace(m_textFace);
  option->SetDigitFontFace(m_digitFace);
  option->SetShowType(m_showType);
  option->SetPriceSortType(m_priceSortType);
  option->SetFieldType(m_fieldType);
  option->SetShowQuote(m_showQuote);
  option->SetShowArbitrage(m_showArbitrage);
}

void CWizardPP_Option_2::OnPageValidated() { WriteModeData(GetOwnCopy()); }

void CWizardPP_Option_2::DoDataExchange(CDataExchange* dx) {
  // The transfer runs with paging on or off, but the range is checked only with paging on, so a
  // leftover period in the disabled box cannot hold up the step.
  DDX_SpinBox(dx, IDC_OPT1_CYCLE_SEC, m_spinCycle, kOptionCycleMin, kOptionCycleMax, 0, m_cycleSec);
  if (m_cycleMode != 0)
    DDV_MinMaxSpinBox(dx, IDC_OPT1_CYCLE_SEC, m_spinCycle, kOptionCycleMin, kOptionCycleMax, 0, m_cycleSec);
}

void CWizardPP_Option_2::ApplyLayoutRule() {
  // The first flag is read back from the fourth layout radio, the second comes from m_showType.
  // Both must be up to date before the call, so callers check the radio and set the member first.
  ApplyOptionLayoutRule(*this, IsChecked(IDC_OPT1_SHOW_4) != FALSE, m_showType == kOptionShowTypeArbitrage);
}

void CWizardPP_Option_2::InitControls() {
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_OPTION_TEXT_FACE), m_textFace, IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_OPTION_DIGIT_FACE), m_digitFace, IDS_TICK_DEFAULT_DIGIT_FACE);
  CheckRadioIn(kOpt2TypeRadios, RadioOf(kOpt2TypeRadios, m_type));
  SetCheck(IDC_OPT1_CYCLE, m_cycleMode != 0);
  m_spinCycle.SetRange(kOptionCycleMin, kOptionCycleMax);
  m_spinCycle.SetDecimals(0);
  m_spinCycle.SetUseInnerMinMax(TRUE);
  // The period is shown even with paging off. The box is then only disabled, and ticking the check
  // box makes the same value editable.
  m_spinCycle.SetPos(m_cycleSec);
  m_spinCycle.EnableWindow(m_cycleMode != 0);
  m_fontSizeBox.InitSizes();
  m_fontSizeBox.SelectSize(m_fontSize);
  CheckRadioIn(kOpt2ShowRadios, RadioOf(kOpt2ShowRadios, m_showType));
  ApplyLayoutRule();
  CheckRadioIn(kOpt2SortRadios, RadioOf(kOpt2SortRadios, m_priceSortType));
  CheckRadioIn(kOpt2FieldRadios, RadioOf(kOpt2FieldRadios, m_fieldType));
  SetCheck(IDC_OPT1_SHOW_QUOTE, m_showQuote != 0);
  SetCheck(IDC_OPT1_SHOW_ARBITRAGE, m_showArbitrage != 0);
  CWizardStepPage::InitControls();
}

// Handled notifications return TRUE and end here, the rest go to the base class. The stored radio
// values count from 1, as RadioOf expects, so a choice made here is shown again by InitControls.
BOOL CWizardPP_Option_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == CBN_SELCHANGE) {
    if (id == IDC_WIZARD_OPTION_FONT_SIZE) {
      m_fontSize = m_fontSizeBox.GetSelSize();
      return TRUE;
    }
    if (id == IDC_WIZARD_OPTION_TEXT_FACE || id == IDC_WIZARD_OPTION_DIGIT_FACE) {
      (id == IDC_WIZARD_OPTION_TEXT_FACE ? m_textFace : m_digitFace) = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
      return TRUE;
    }
    return CWizardStepPage::OnCommand(wParam, lParam);
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_OPT1_TYPE_1:
    case IDC_OPT1_TYPE_2:
      CheckRadioIn(kOpt2TypeRadios, id);
      m_type = id == IDC_OPT1_TYPE_2 ? 2 : 1;
      return TRUE;
    case IDC_OPT1_SHOW_1:
    case IDC_OPT1_SHOW_2:
    case IDC_OPT1_SHOW_3:
    case IDC_OPT1_SHOW_4:
      CheckRadioIn(kOpt2ShowRadios, id);
      m_showType = id == IDC_OPT1_SHOW_1 ? 1 : id == IDC_OPT1_SHOW_2 ? 2 : id == IDC_OPT1_SHOW_3 ? 3 : 4;
      ApplyLayoutRule();
      return TRUE;
    case IDC_OPT1_SORT_1:
    case IDC_OPT1_SORT_2:
      CheckRadioIn(kOpt2SortRadios, id);
      m_priceSortType = id == IDC_OPT1_SORT_2 ? 2 : 1;
      return TRUE;
    case IDC_OPT1_FIELD_1:
    case IDC_OPT1_FIELD_2:
      CheckRadioIn(kOpt2FieldRadios, id);
      m_fieldType = id == IDC_OPT1_FIELD_2 ? 2 : 1;
      return TRUE;
    case IDC_OPT1_SHOW_QUOTE:
      m_showQuote = IsChecked(id) ? 1 : 0;
      return TRUE;
    case IDC_OPT1_SHOW_ARBITRAGE:
      m_showArbitrage = IsChecked(id) ? 1 : 0;
      return TRUE;
    case IDC_OPT1_CYCLE:
      m_cycleMode = IsChecked(id) ? 1 : 0;
      // The period can be edited only under the condition on which WriteModeData stores it.
      m_spinCycle.EnableWindow(m_cycleMode != 0);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
