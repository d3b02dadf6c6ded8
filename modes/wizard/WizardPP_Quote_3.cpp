/*
 * Moves the quote table's display settings from the mode data into the step's controls and back.
 * ReadModeData copies them into members, InitControls shows those members, and OnCommand updates
 * the switches and faces as the user changes them, so WriteModeData can hand these over even when
 * the page was never opened. The font size and the cycling period work differently: an edit to
 * them stays in the control until WriteModeData reads it, and that happens only when the control
 * has a window.
 */
#include "modes/wizard/WizardPP_Quote_3.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/KSheetTexts.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/QuoteSheetTexts.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The labels: the quote settings page's own, so the step and the sheet name each switch alike; the K-line
// settings' font labels.
constexpr int kCycleMin = 3;
constexpr int kCycleMax = 180;

}  // namespace

CWizardPP_Quote_3::CWizardPP_Quote_3()
    : CWizardStepPage(IDD_WIZARD_QUOTE_3, PM_QUOTE, QuoteWizardStepTexts(), QuoteWizardStepOf(IDD_WIZARD_QUOTE_3), false) {}

void CWizardPP_Quote_3::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, LoadString(IDS_MODE_QUOTE_TEXT_FIRST));
  tpl.Static(0, KSheetText(kTextKFontSize), CRect(8, 14, 100, 34));
  tpl.Static(0, KSheetText(kTextKTextFace), CRect(8, 50, 100, 70));
  tpl.ComboBox(IDC_WIZARD_QUOTE_TEXT_FACE, CRect(104, 48, 330, 72), CBS_DROPDOWNLIST);
  tpl.Static(0, KSheetText(kTextKDigitFace), CRect(8, 86, 100, 106));
  tpl.ComboBox(IDC_WIZARD_QUOTE_DIGIT_FACE, CRect(104, 84, 330, 108), CBS_DROPDOWNLIST);
  tpl.CheckBox(IDC_WIZARD_QUOTE_SHOW_TITLE, QuoteText(kTextQuoteTitle), CRect(8, 128, 300, 148));
  tpl.CheckBox(IDC_WIZARD_QUOTE_CYCLE, QuoteText(kTextQuoteCycle), CRect(8, 158, 200, 178));
  tpl.Static(0, KSheetText(kTextKSeconds), CRect(280, 158, 320, 178));
  tpl.CheckBox(IDC_WIZARD_QUOTE_BK_CUE, QuoteText(kTextQuoteBkCue), CRect(8, 188, 300, 208));
}

// The font size combo and the period spin box are not part of the template. They are created ahead
// of the base class's call because InitControls fills both and DoDataExchange reads the spin box.
BOOL CWizardPP_Quote_3::OnInitDialog() {
  m_fontSizes.Create(CRect(104, 12, 200, 36), this, IDC_WIZARD_QUOTE_FONT_SIZE);
  m_cycle.Create(WS_CHILD | WS_VISIBLE, CRect(204, 156, 274, 180), this, IDC_WIZARD_QUOTE_CYCLE_TIME);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Quote_3::ReadModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  // Data of another mode leaves the members with the values they already have.
  if (quote == nullptr) return;
  m_fontSize = quote->GetFontSize();
  m_textFace = quote->GetTextFontFace();
  m_digitFace = quote->GetDigitFontFace();
  m_showTitle = quote->GetShowTitle();
  m_cycleMode = quote->GetCycleMode();
  m_bkCue = quote->GetBkCue();
  m_cycleTime = quote->GetCycleTime();
}

void CWizardPP_Quote_3::WriteModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  quote->SetShowTitle(m_showTitle);
  quote->SetCycleMode(m_cycleMode);
  quote->SetBkCue(m_bkCue);
  // The period counts only while the table cycles, and only a value the range check passes.
  if (m_cycle.GetSafeHwnd() != nullptr) {
    const int time = m_cycle.GetValue();
    // SetCycleMode has already run above, so GetCycleMode gives the new switch and not the stored
    // one. With cycling on, a number outside 3 to 180 fails the check and the stored period stays,
    // while the other settings are still written.
    if (UpdateData(TRUE) && quote->GetCycleMode() != 0) quote->SetCycleTime(time);
  }
  // No member follows the user's choice of size; m_fontSize is only what ReadModeData found. A
  // step without its window leaves the stored size alone.
  if (m_fontSizes.GetSafeHwnd() != nullptr) quote->SetFontSize(m_fontSizes.GetSelSize());
  quote->SetTextFontFace(m_textFace);
  quote->SetDigitFontFace(m_digitFace);
}

void CWizardPP_Quote_3::InitControls() {
  m_fontSizes.InitSizes();
  m_fontSizes.SelectSize(m_fontSize);
  FillWizardFaceCombos(GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TEXT_FACE), m_textFace,
                       GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_DIGIT_FACE), m_digitFace);
  SetCheck(IDC_WIZARD_QUOTE_SHOW_TITLE, m_showTitle != 0);
  SetCheck(IDC_WIZARD_QUOTE_CYCLE, m_cycleMode != 0);
  SetCheck(IDC_WIZARD_QUOTE_BK_CUE, m_bkCue != 0);
  m_cycle.SetRange(kCycleMin, kCycleMax);
  m_cycle.SetDP(0);
  m_cycle.SetUseInnerMinMax(TRUE);
  m_cycle.SetValue(m_cycleTime);
  // The same rule as in OnCommand: the period can be edited only while cycling is on.
  m_cycle.EnableWindow(m_cycleMode != 0);
  CWizardStepPage::InitControls();
}

void CWizardPP_Quote_3::DoDataExchange(CDataExchange* dx) {
  // The period goes into the spin box on loading only; saving reads it at Finish.
  if (!dx->m_bSaveAndValidate) DDX_SpinBox(dx, IDC_WIZARD_QUOTE_CYCLE_TIME, m_cycle, kCycleMin, kCycleMax, 0, m_cycleTime);
  // The check depends on m_cycleMode, which OnCommand keeps current, so with cycling off no number
  // in the box blocks the step. The number goes through a local, and m_cycleTime stays as it was
  // read.
  if (m_cycleMode != 0) {
    int time = m_cycle.GetValue();
    DDV_MinMaxSpinBox(dx, IDC_WIZARD_QUOTE_CYCLE_TIME, m_cycle, kCycleMin, kCycleMax, 0, time);
  }
}

BOOL CWizardPP_Quote_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == CBN_SELCHANGE && (id == IDC_WIZARD_QUOTE_TEXT_FACE || id == IDC_WIZARD_QUOTE_DIGIT_FACE)) {
    (id == IDC_WIZARD_QUOTE_TEXT_FACE ? m_textFace : m_digitFace) = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
    return TRUE;
  }
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_QUOTE_SHOW_TITLE:
      m_showTitle = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_QUOTE_CYCLE:
      m_cycleMode = IsChecked(id);
      m_cycle.EnableWindow(m_cycleMode != 0);
      return TRUE;
    case IDC_WIZARD_QUOTE_BK_CUE:
      m_bkCue = IsChecked(id);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
