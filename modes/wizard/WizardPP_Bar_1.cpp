#include "modes/wizard/WizardPP_Bar_1.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/BarModeData.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// The labels, those of the bar settings page (36700 + n).
constexpr UINT IDS_BAR_STEP_CAPTION = IDS_MODE_BAR_TEXT_FIRST;
constexpr UINT IDS_BAR_STEP_CATEGORY = IDS_MODE_BAR_TEXT_FIRST + 1;
constexpr UINT IDS_BAR_STEP_AVAILABLE = IDS_MODE_BAR_TEXT_FIRST + 2;
constexpr UINT IDS_BAR_STEP_CHOSEN = IDS_MODE_BAR_TEXT_FIRST + 3;
constexpr UINT IDS_BAR_STEP_ADD = IDS_MODE_BAR_TEXT_FIRST + 4;
constexpr UINT IDS_BAR_STEP_REMOVE = IDS_MODE_BAR_TEXT_FIRST + 5;

}  // namespace

CWizardPP_Bar_1::CWizardPP_Bar_1()
    : CWizardStepPage(IDD_WIZARD_BAR_1, PM_BAR, BarWizardStepTexts(), 1, true),
      m_bars(*this, {IDC_BAR_CATEGORY, IDC_BAR_AVAILABLE, IDC_BAR_CHOSEN, {IDC_BAR_ADD, IDC_BAR_REMOVE, IDC_BAR_UP, IDC_BAR_DOWN}},
             CModeChooserLists::InsertWhenNone::kEnd) {
  m_kinds = {CBarModeData::kDefaultItem};
  m_on = {CBarModeData::kDefaultItem};
}

void CWizardPP_Bar_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_BAR_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_BAR_STEP_CATEGORY), CRect(8, 12, 70, 32));
  tpl.ComboBox(IDC_BAR_CATEGORY, CRect(74, 10, 230, 34));
  tpl.Static(0, LoadString(IDS_BAR_STEP_AVAILABLE), CRect(8, 42, 160, 60));
  tpl.Static(0, LoadString(IDS_BAR_STEP_CHOSEN), CRect(226, 42, 400, 60));
  tpl.Button(IDC_BAR_ADD, LoadString(IDS_BAR_STEP_ADD), CRect(166, 110, 220, 134));
  tpl.Button(IDC_BAR_REMOVE, LoadString(IDS_BAR_STEP_REMOVE), CRect(166, 140, 220, 164));
}

BOOL CWizardPP_Bar_1::OnInitDialog() {
  if (!m_bars.CreateControls(CRect(8, 62, 160, 300), CRect(226, 62, 374, 300), CRect(378, 140, 402, 164),
                             CRect(378, 170, 402, 194)))
    return FALSE;
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Bar_1::ReadModeData(CModeData* data) {
  auto* bar = dynamic_cast<CBarModeData*>(data);
  if (bar == nullptr) return;
  m_kinds = bar->GetBarIDs();
  m_on = bar->GetSelection();
}

void CWizardPP_Bar_1::WriteModeData(CModeData* data) {
  auto* bar = dynamic_cast<CBarModeData*>(data);
  if (bar == nullptr) return;
  if (GetSafeHwnd() != nullptr) m_bars.Read(m_kinds, m_on);
  bar->SetBarIDs(m_kinds);
  bar->SetSelection(m_on);
}

void CWizardPP_Bar_1::InitControls() {
  m_bars.Show(m_kinds, m_on);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_Bar_1::SaveData() {
  std::vector<UINT> kinds;
  std::vector<UINT> on;
  m_bars.Read(kinds, on);
  const UINT refusal = kinds.empty() ? IDS_BAR_NONE_CHOSEN : on.empty() ? IDS_BAR_NONE_SELECTED : 0;
  if (refusal != 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(refusal), MB_OK);
    return FALSE;
  }
  return TRUE;
}

BOOL CWizardPP_Bar_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_bars.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
  return CWizardStepPage::OnCommand(wParam, lParam);
}
