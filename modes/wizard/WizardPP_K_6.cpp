/*
 * Edits the chart's font size and its text and digit faces. ReadModeData copies the three values
 * into members, InitControls shows them, OnCommand updates a member at each new selection, and
 * WriteModeData puts all three back, changed or not.
 */
#include "modes/wizard/WizardPP_K_6.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/KSheetTexts.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartModeData.h"

CWizardPP_K_6::CWizardPP_K_6()
    : CWizardStepPage(IDD_WIZARD_K_6, PM_KCHART, KWizardStepTexts(), KWizardStepOf(IDD_WIZARD_K_6), false) {}

void CWizardPP_K_6::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, KSheetText(kTextKFontSize));
  tpl.Static(0, KSheetText(kTextKFontSize), CRect(8, 14, 100, 34));
  tpl.Static(0, KSheetText(kTextKTextFace), CRect(8, 50, 100, 70));
  tpl.ComboBox(IDC_WIZARD_K_TEXT_FACE, CRect(104, 48, 330, 72), CBS_DROPDOWNLIST);
  tpl.Static(0, KSheetText(kTextKDigitFace), CRect(8, 86, 100, 106));
  tpl.ComboBox(IDC_WIZARD_K_DIGIT_FACE, CRect(104, 84, 330, 108), CBS_DROPDOWNLIST);
}

BOOL CWizardPP_K_6::OnInitDialog() {
  // The size combo is a control class of its own that the template does not hold; it is created
  // first so that it exists when the base class initializes the page.
  m_fontSizes.Create(CRect(104, 12, 200, 36), this, IDC_WIZARD_K_FONT_SIZE);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_K_6::ReadModeData(CModeData* data) {
  // The cast serves only as a type check, as the getters are called through the base pointer. Null
  // or another kind of mode data leaves the members as they are: size 15 and empty faces on a new
  // page.
  if (dynamic_cast<CKChartModeData*>(data) == nullptr) return;
  m_fontSize = data->GetFontSize();
  m_textFace = data->GetTextFontFace();
  m_digitFace = data->GetDigitFontFace();
}

void CWizardPP_K_6::WriteModeData(CModeData* data) {
  if (dynamic_cast<CKChartModeData*>(data) == nullptr) return;
  data->SetFontSize(m_fontSize);
  data->SetTextFontFace(m_textFace);
  data->SetDigitFontFace(m_digitFace);
}

void CWizardPP_K_6::InitControls() {
  m_fontSizes.InitSizes();
  // The sizes must be in the list before one of them can be selected.
  m_fontSizes.SelectSize(m_fontSize);
  FillWizardFaceCombos(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_TEXT_FACE), m_textFace,
                       GetDlgItemAs<CComboBox>(IDC_WIZARD_K_DIGIT_FACE), m_digitFace);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_K_6::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Other notifications, such as the list opening or focus changes, go to the base class. When a
  // selection change arrives the combo already holds the new entry, so it can be read directly.
  if (HIWORD(wParam) != CBN_SELCHANGE) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case IDC_WIZARD_K_FONT_SIZE:
      m_fontSize = m_fontSizes.GetSelSize();
      return TRUE;
    case IDC_WIZARD_K_TEXT_FACE:
      m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_TEXT_FACE));
      return TRUE;
    case IDC_WIZARD_K_DIGIT_FACE:
      m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_DIGIT_FACE));
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
