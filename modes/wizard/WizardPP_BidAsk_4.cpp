/*
 * Edits the font size, the two font faces and the title switch of a bid/ask pane. ReadModeData
 * loads the members, InitControls puts them in the controls, OnCommand updates them with each
 * choice, and WriteModeData stores them, which OnPageValidated does for the wizard's own copy.
 * InitControls can itself change the two face names, so they may differ from the data read even if
 * the user touches nothing.
 */
#include "modes/wizard/WizardPP_BidAsk_4.h"

#include "ext/base/RcFile.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/bidask/BidAskModeData.h"

namespace {

constexpr UINT kBAStep4Caption = 47122;
// The labels, among the settings sheet's texts (IDS_MODE_BIDASK_TEXT_FIRST + n).
constexpr UINT kBATextTitle = 28;
constexpr UINT kBATextFont = 29;

// Fits between the font label, which ends at 76, and the text face box, which starts at 156.
const CRect kBA4FontSizeRect(80, 10, 150, 34);

}  // namespace

CWizardPP_BidAsk_4::CWizardPP_BidAsk_4()
    : CWizardStepPage(IDD_WIZARD_BIDASK_4, PM_BIDASK, BidAskWizardStepTexts(), 4, false) {}

void CWizardPP_BidAsk_4::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kBAStep4Caption));
  tpl.Static(0, BidAskStepText(kBATextFont), CRect(8, 14, 76, 34));
  tpl.ComboBox(IDC_WIZARD_BA_TEXT_FACE, CRect(156, 10, 276, 34));
  tpl.ComboBox(IDC_WIZARD_BA_DIGIT_FACE, CRect(282, 10, 400, 34));
  tpl.CheckBox(IDC_WIZARD_BA_SHOW_TITLE, BidAskStepText(kBATextTitle), CRect(8, 48, 300, 70));
}

BOOL CWizardPP_BidAsk_4::OnInitDialog() {
  // Created by hand before the base initialisation, because InitControls fills this box and
  // selects a size in it.
  m_fontSizeBox.Create(kBA4FontSizeRect, this, IDC_WIZARD_BA_FONT_SIZE);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_BidAsk_4::ReadModeData(CModeData* data) {
  auto* bidAsk = dynamic_cast<CBidAskModeData*>(data);
  if (bidAsk == nullptr) return;
  m_fontSize = bidAsk->GetFontSize();
  m_textFace = bidAsk->GetTextFontFace();
  m_digitFace = bidAsk->GetDigitFontFace();
  m_showTitle = bidAsk->GetShowTitle();
}

void CWizardPP_BidAsk_4::WriteModeData(CModeData* data) {
  auto* bidAsk = dynamic_cast<CBidAskModeData*>(data);
  if (bidAsk == nullptr) return;
  bidAsk->SetFontSize(m_fontSize);
  bidAsk->SetTextFontFace(m_textFace);
  bidAsk->SetDigitFontFace(m_digitFace);
  bidAsk->SetShowTitle(m_showTitle);
}

void CWizardPP_BidAsk_4::OnPageValidated() { WriteModeData(GetOwnCopy()); }

void CWizardPP_BidAsk_4::InitControls() {
  // Both boxes are filled with the stored faces before their texts are read back below; reading
  // first would lose the stored names.
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_TEXT_FACE), m_textFace, IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_DIGIT_FACE), m_digitFace, IDS_TICK_DEFAULT_DIGIT_FACE);
  // A face the font manager does not hold falls back to the default the boxes selected.
  m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_TEXT_FACE));
  m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_DIGIT_FACE));
  m_fontSizeBox.InitSizes();
  m_fontSizeBox.SelectSize(m_fontSize);
  SetCheck(IDC_WIZARD_BA_SHOW_TITLE, m_showTitle != 0);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_BidAsk_4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  // Selection changes of other controls fall through to the base class at the end.
  if (code == CBN_SELCHANGE) {
    if (id == IDC_WIZARD_BA_FONT_SIZE) {
      m_fontSize = m_fontSizeBox.GetSelSize();
      return TRUE;
    }
    // One assignment serves both boxes: the conditional yields a reference to the member that
    // belongs to the id.
    if (id == IDC_WIZARD_BA_TEXT_FACE || id == IDC_WIZARD_BA_DIGIT_FACE) {
      (id == IDC_WIZARD_BA_TEXT_FACE ? m_textFace : m_digitFace) = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
      return TRUE;
    }
  }
  if (code == BN_CLICKED && id == IDC_WIZARD_BA_SHOW_TITLE) {
    m_showTitle = IsChecked(id) ? 1 : 0;
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}
