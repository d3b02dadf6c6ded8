/*
 * Lets the user set the look of a new performance pane and holds the choices in members until they
 * are written to the mode data. ReadModeData fills the members, InitControls shows them, OnCommand
 * moves each change of a control back into its member, and WriteModeData stores them. Since the
 * members and not the controls are written, WriteModeData needs no window. Mode data that is not a
 * CEffectModeData is left untouched.
 */
#include "modes/wizard/WizardPP_Performance_3.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/compare/EffectModeData.h"

namespace {

constexpr int IDC_WP3_SIZE = 1275;
constexpr int IDC_WP3_TEXT_FACE = 1276;
constexpr int IDC_WP3_DIGIT_FACE = 1277;
constexpr int IDC_WP3_LINE_WIDTH = 1278;
constexpr int IDC_WP3_GRID = 1198;
// Labels are found by their offset from one first id, so these string resources have to stay
// consecutive: n = 13 gives IDS_MODE_PERF_TEXT_FIRST + 13, the grid box's label.
UINT PerfStep3Text(int n) { return IDS_MODE_PERF_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardPP_Performance_3::CWizardPP_Performance_3()
    : CWizardStepPage(IDD_WIZARD_PERF_3, PM_EFFECT, PerformanceWizardStepTexts(), 3, true) {}

void CWizardPP_Performance_3::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(PerfStep3Text(0)));
  tpl.Static(0, LoadString(PerfStep3Text(16)), CRect(8, 14, 90, 34));
  tpl.Static(0, LoadString(PerfStep3Text(17)), CRect(8, 46, 90, 66));
  tpl.ComboBox(IDC_WP3_TEXT_FACE, CRect(94, 44, 300, 68));
  tpl.Static(0, LoadString(PerfStep3Text(18)), CRect(8, 78, 90, 98));
  tpl.ComboBox(IDC_WP3_DIGIT_FACE, CRect(94, 76, 300, 100));
  tpl.Static(0, LoadString(PerfStep3Text(19)), CRect(8, 110, 90, 130));
  tpl.CheckBox(IDC_WP3_GRID, LoadString(PerfStep3Text(13)), CRect(8, 142, 200, 162));
  tpl.CheckBox(IDC_PERF_DRAW_TITLE, LoadString(PerfStep3Text(14)), CRect(8, 168, 200, 188));
  tpl.CheckBox(IDC_PERF_HIDE_PRICE, LoadString(PerfStep3Text(15)), CRect(8, 194, 200, 214));
}

BOOL CWizardPP_Performance_3::OnInitDialog() {
  // These two combos are members and not part of the template; they fill the gaps BuildPage leaves
  // beside its first and last labels. They are created ahead of the base call so that the windows
  // exist before set-up goes on.
  m_sizeCombo.Create(CRect(94, 12, 260, 36), this, IDC_WP3_SIZE);
  m_lineWidthCombo.Create(CRect(94, 108, 180, 132), this, IDC_WP3_LINE_WIDTH);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Performance_3::ReadModeData(CModeData* data) {
  auto* effect = dynamic_cast<CEffectModeData*>(data);
  // The cast also gives null for a null pointer. The members then keep their initial values from
  // the header, such as size 16 and line width 2.
  if (effect == nullptr) return;
  m_digitFace = effect->GetDigitFontFace();
  m_textFace = effect->GetTextFontFace();
  m_fontSize = effect->GetFontSize();
  m_lineWidth = effect->GetLineWidth();
  m_drawGrid = effect->GetDrawGrid();
  m_drawTitle = effect->GetDrawTitle();
  m_hidePrice = effect->GetHidePrice();
}

void CWizardPP_Performance_3::WriteModeData(CModeData* data) {
  auto* effect = dynamic_cast<CEffectModeData*>(data);
  if (effect == nullptr) return;
  effect->SetKeptInt(CEffectModeData::kAttrDrawGrid, m_drawGrid);
  effect->SetDigitFontFace(m_digitFace);
  effect->SetTextFontFace(m_textFace);
  effect->SetFontSize(m_fontSize);
  effect->SetKeptInt(CEffectModeData::kAttrLineWidth, m_lineWidth);
  effect->SetKeptInt(CEffectModeData::kAttrDrawTitle, m_drawTitle);
  effect->SetKeptInt(CEffectModeData::kAttrHidePrice, m_hidePrice);
}

void CWizardPP_Performance_3::InitControls() {
  auto* text = GetDlgItemAs<CComboBox>(IDC_WP3_TEXT_FACE);
  auto* digit = GetDlgItemAs<CComboBox>(IDC_WP3_DIGIT_FACE);
  FillModeFaceCombo(text, m_textFace, IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(digit, m_digitFace, IDS_DEFAULT_DIGIT_FACE);
  // The faces are taken back after filling, so the members hold what the combos show even if the
  // user never changes a selection.
  m_textFace = GetModeFaceComboText(text);
  m_digitFace = GetModeFaceComboText(digit);
  SetCheck(IDC_WP3_GRID, m_drawGrid != 0);
  SetCheck(IDC_PERF_DRAW_TITLE, m_drawTitle != 0);
  SetCheck(IDC_PERF_HIDE_PRICE, m_hidePrice != 0);
  // The entries go in before the selection, which would have nothing to pick from in an empty
  // list. The widths keep the same order.
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_fontSize);
  m_lineWidthCombo.InitWidths();
  m_lineWidthCombo.SelectWidth(m_lineWidth);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_Performance_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  // The code is tested along with the id because a combo sends other notifications too, such as
  // CBN_DROPDOWN; those fall through to the base class.
  if (code == CBN_SELCHANGE && id == IDC_WP3_SIZE) m_fontSize = m_sizeCombo.GetSelSize();
  else if (code == CBN_SELCHANGE && id == IDC_WP3_TEXT_FACE) m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  else if (code == CBN_SELCHANGE && id == IDC_WP3_DIGIT_FACE) m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  else if (code == CBN_SELCHANGE && id == IDC_WP3_LINE_WIDTH) m_lineWidth = m_lineWidthCombo.GetSelWidth();
  else if (code == BN_CLICKED && id == IDC_WP3_GRID) m_drawGrid = IsChecked(id) ? 1 : 0;
  else if (code == BN_CLICKED && id == IDC_PERF_DRAW_TITLE) m_drawTitle = IsChecked(id) ? 1 : 0;
  else if (code == BN_CLICKED && id == IDC_PERF_HIDE_PRICE) m_hidePrice = IsChecked(id) ? 1 : 0;
  else return CWizardStepPage::OnCommand(wParam, lParam);
  return TRUE;
}
