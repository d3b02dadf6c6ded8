#include "modes/wizard/WizardPP_Adv_1.h"

#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModePS_Adv.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr int IDC_WIZARD_ADV_LINE_WIDTH = 1276;
// The labels, those of the breadth settings page (36710 + n).
constexpr UINT IDS_ADV_STEP_CAPTION = IDS_MODE_ADV_TEXT_FIRST;
constexpr UINT IDS_ADV_STEP_MARKET = IDS_MODE_ADV_TEXT_FIRST + 1;
constexpr UINT IDS_ADV_STEP_LINES = IDS_MODE_ADV_TEXT_FIRST + 2;
constexpr UINT IDS_ADV_STEP_BARS = IDS_MODE_ADV_TEXT_FIRST + 3;
constexpr UINT IDS_ADV_STEP_OVERLAP = IDS_MODE_ADV_TEXT_FIRST + 4;
constexpr UINT IDS_ADV_STEP_LINE_WIDTH = IDS_MODE_ADV_TEXT_FIRST + 7;

}  // namespace

CWizardPP_Adv_1::CWizardPP_Adv_1()
    : CWizardStepPage(IDD_WIZARD_ADV_1, PM_ADV, AdvWizardStepTexts(), 1, true),
      m_advId(CAdvModeData::kFirstAdvID),
      m_type(CAdvModeData::kDefaultType),
      m_lineWidth(CAdvModeData::kDefaultLineWidth) {}

void CWizardPP_Adv_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_ADV_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_ADV_STEP_MARKET), CRect(8, 14, 90, 34));
  tpl.ComboBox(IDC_ADV_MARKET, CRect(94, 12, 360, 36));
  tpl.Button(IDC_ADV_KIND_1, LoadString(IDS_ADV_STEP_LINES), CRect(8, 48, 190, 68), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_ADV_KIND_2, LoadString(IDS_ADV_STEP_BARS), CRect(196, 48, 390, 68), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_ADV_OVERLAP, LoadString(IDS_ADV_STEP_OVERLAP), CRect(8, 80, 300, 100));
  tpl.Static(0, LoadString(IDS_ADV_STEP_LINE_WIDTH), CRect(8, 114, 90, 134));
}

BOOL CWizardPP_Adv_1::OnInitDialog() {
  m_lineWidthCombo.Create(CRect(94, 112, 180, 136), this, IDC_WIZARD_ADV_LINE_WIDTH);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Adv_1::ReadModeData(CModeData* data) {
  auto* adv = dynamic_cast<CAdvModeData*>(data);
  if (adv == nullptr) return;
  m_advId = adv->GetAdvID();
  m_type = adv->GetType();
  m_lineWidth = adv->GetLineWidth();
  m_overlap = adv->GetOverlap();
}

void CWizardPP_Adv_1::WriteModeData(CModeData* data) {
  auto* adv = dynamic_cast<CAdvModeData*>(data);
  if (adv == nullptr) return;
  adv->SetAdvID(m_advId);
  adv->SetOverlap(m_overlap);
  adv->SetType(m_type);
  adv->SetLineWidth(m_lineWidth);
}

void CWizardPP_Adv_1::InitControls() {
  auto* markets = GetDlgItemAs<CComboBox>(IDC_ADV_MARKET);
  const int selected = FillAdvMarketCombo(markets, m_advId);
  Enable(IDC_ADV_OVERLAP, static_cast<int>(markets->GetItemData(selected)) == kAdvOverlapMarket);
  const bool hidden = IsAdvHiddenMarket(m_advId);
  if (hidden) {
    m_type = kAdvKindBars;
    m_overlap = 0;
  }
  Enable(IDC_ADV_KIND_1, !hidden);
  Enable(IDC_ADV_KIND_2, !hidden);
  SetCheck(IDC_ADV_KIND_1, m_type == kAdvKindLines);
  SetCheck(IDC_ADV_KIND_2, m_type == kAdvKindBars);
  SetCheck(IDC_ADV_OVERLAP, m_overlap != 0);
  m_lineWidthCombo.InitWidths();
  m_lineWidthCombo.SelectWidth(m_lineWidth);
  CWizardStepPage::InitControls();
}

void CWizardPP_Adv_1::OnMarketChosen() {
  auto* markets = GetDlgItemAs<CComboBox>(IDC_ADV_MARKET);
  if (markets == nullptr || markets->GetCurSel() < 0) return;
  m_advId = static_cast<int>(markets->GetItemData(markets->GetCurSel()));
  const bool hidden = IsAdvHiddenMarket(m_advId);
  Enable(IDC_ADV_KIND_1, !hidden);
  Enable(IDC_ADV_KIND_2, !hidden);
  if (hidden) {
    CheckRadioIn({IDC_ADV_KIND_1, IDC_ADV_KIND_2}, IDC_ADV_KIND_2);
    m_type = kAdvKindBars;
    SetCheck(IDC_ADV_OVERLAP, FALSE);
    m_overlap = 0;
  }
  Enable(IDC_ADV_OVERLAP, m_advId == kAdvOverlapMarket);
}

BOOL CWizardPP_Adv_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && id == IDC_ADV_MARKET) OnMarketChosen();
  else if (code == CBN_SELCHANGE && id == IDC_WIZARD_ADV_LINE_WIDTH) m_lineWidth = m_lineWidthCombo.GetSelWidth();
  else if (code == BN_CLICKED && (id == IDC_ADV_KIND_1 || id == IDC_ADV_KIND_2)) {
    CheckRadioIn({IDC_ADV_KIND_1, IDC_ADV_KIND_2}, id);
    m_type = IsChecked(IDC_ADV_KIND_1) && !IsChecked(IDC_ADV_KIND_2) ? kAdvKindLines : kAdvKindBars;
  } else if (code == BN_CLICKED && id == IDC_ADV_OVERLAP) m_overlap = IsChecked(id) ? 1 : 0;
  else return CWizardStepPage::OnCommand(wParam, lParam);
  return TRUE;
}
