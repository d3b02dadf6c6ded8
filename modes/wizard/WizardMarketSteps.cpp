#include "modes/wizard/WizardMarketSteps.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/ModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The steps' titles (from 47106) and lines (from 47205): bar 1 and 2, then breadth 1 and 2.
constexpr UINT IDS_MARKET_STEP_TITLE_FIRST = 47106;
constexpr UINT IDS_MARKET_STEP_TEXT_FIRST = 47205;
constexpr UINT kBarStepsAt = 0;
constexpr UINT kAdvStepsAt = 2;
// The labels of the font step, those of the bar settings page (36700 + n).
constexpr UINT IDS_FONT_STEP_CAPTION = 36707;
constexpr UINT IDS_FONT_STEP_SIZE = 36707;
constexpr UINT IDS_FONT_STEP_TEXT_FACE = 36708;
constexpr UINT IDS_FONT_STEP_DIGIT_FACE = 36709;
constexpr UINT IDS_FONT_STEP_TITLE = 36706;

CWizardStepPage::StepTexts StepsFrom(UINT at) {
  return {{IDS_MARKET_STEP_TITLE_FIRST + at, IDS_MARKET_STEP_TEXT_FIRST + at},
          {IDS_MARKET_STEP_TITLE_FIRST + at + 1, IDS_MARKET_STEP_TEXT_FIRST + at + 1}};
}

}  // namespace

CWizardStepPage::StepTexts BarWizardStepTexts() { return StepsFrom(kBarStepsAt); }
CWizardStepPage::StepTexts AdvWizardStepTexts() { return StepsFrom(kAdvStepsAt); }

CWizardFontStep::CWizardFontStep(UINT templateId, int mode, StepTexts steps, int showTitle, int fontSize, int step,
                                 int titleBox)
    : CWizardStepPage(templateId, mode, std::move(steps), step, true),
      m_titleBox(titleBox),
      m_showTitle(showTitle),
      m_fontSize(fontSize) {}

void CWizardFontStep::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_FONT_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_FONT_STEP_SIZE), CRect(8, 14, 100, 34));
  tpl.Static(0, LoadString(IDS_FONT_STEP_TEXT_FACE), CRect(8, 46, 100, 66));
  tpl.ComboBox(IDC_WIZARD_TEXT_FACE, CRect(104, 44, 320, 68));
  tpl.Static(0, LoadString(IDS_FONT_STEP_DIGIT_FACE), CRect(8, 78, 100, 98));
  tpl.ComboBox(IDC_WIZARD_DIGIT_FACE, CRect(104, 76, 320, 100));
  tpl.CheckBox(m_titleBox, LoadString(IDS_FONT_STEP_TITLE), CRect(8, 112, 300, 132));
}

BOOL CWizardFontStep::OnInitDialog() {
  m_sizeCombo.Create(CRect(104, 12, 260, 36), this, IDC_WIZARD_FONT_SIZE);
  return CWizardStepPage::OnInitDialog();
}

void CWizardFontStep::ReadModeData(CModeData* data) {
  int showTitle = 0;
  if (data == nullptr || !ReadShowTitle(data, showTitle)) return;
  m_showTitle = showTitle;
  m_fontSize = data->GetFontSize();
  m_textFace = data->GetTextFontFace();
  m_digitFace = data->GetDigitFontFace();
}

void CWizardFontStep::WriteModeData(CModeData* data) {
  int ignored = 0;
  if (data == nullptr || !ReadShowTitle(data, ignored)) return;
  WriteShowTitle(data, m_showTitle);
  data->SetFontSize(m_fontSize);
  data->SetTextFontFace(m_textFace);
  data->SetDigitFontFace(m_digitFace);
}

void CWizardFontStep::InitControls() {
  SetCheck(m_titleBox, m_showTitle != 0);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_fontSize);
  // A face the machine lacks is shown, and kept, as the default face.
  auto* text = GetDlgItemAs<CComboBox>(IDC_WIZARD_TEXT_FACE);
  auto* digit = GetDlgItemAs<CComboBox>(IDC_WIZARD_DIGIT_FACE);
  FillModeFaceCombo(text, m_textFace, IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(digit, m_digitFace, IDS_DEFAULT_DIGIT_FACE);
  m_textFace = GetModeFaceComboText(text);
  m_digitFace = GetModeFaceComboText(digit);
  CWizardStepPage::InitControls();
}

BOOL CWizardFontStep::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && id == IDC_WIZARD_FONT_SIZE) m_fontSize = m_sizeCombo.GetSelSize();
  else if (code == CBN_SELCHANGE && id == IDC_WIZARD_TEXT_FACE)
    m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  else if (code == CBN_SELCHANGE && id == IDC_WIZARD_DIGIT_FACE)
    m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  else if (code == BN_CLICKED && id == m_titleBox) m_showTitle = IsChecked(id) ? 1 : 0;
  else return CWizardStepPage::OnCommand(wParam, lParam);
  return TRUE;
}
