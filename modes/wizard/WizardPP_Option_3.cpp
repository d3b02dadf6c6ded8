/*
 * Lets the user choose and order the option chain's columns, with the list handling left to
 * COptionColumnLists. OnInitDialog creates the lists, InitControls fills them from the wizard's
 * copy and OnCommand passes clicks on to them. SaveData refuses an empty choice, and
 * OnPageValidated stores the chosen ids in the copy.
 */
#include "modes/wizard/WizardPP_Option_3.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "quote/option/OptionModeData.h"

namespace {

constexpr UINT kOpt3Caption = 47118;

const CRect kOpt3OfferedRect(8, 28, 150, 230);
const CRect kOpt3ChosenRect(216, 28, 370, 230);
const CRect kOpt3UpRect(376, 100, 400, 124);
const CRect kOpt3DownRect(376, 130, 400, 154);

}  // namespace

CWizardPP_Option_3::CWizardPP_Option_3()
    : CWizardStepPage(IDD_WIZARD_OPTION_3, PM_OPTION, OptionWizardStepTexts(), 3, false) {}

CWizardPP_Option_3::~CWizardPP_Option_3() = default;

COptionModeData* CWizardPP_Option_3::Copy() const { return dynamic_cast<COptionModeData*>(GetOwnCopy()); }

void CWizardPP_Option_3::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kOpt3Caption));
  // The two empty rectangles stand where OnInitDialog passes those of the up and down buttons. The
  // last two lie in the gap between the lists, which end at 150 and start at 216.
  COptionColumnLists::BuildLabels(tpl, {CRect(8, 8, 150, 24), CRect(216, 8, 370, 24), CRect(), CRect()},
                                  CRect(156, 100, 210, 124), CRect(156, 130, 210, 154));
}

BOOL CWizardPP_Option_3::OnInitDialog() {
  if (!m_lists.Create(this, {kOpt3OfferedRect, kOpt3ChosenRect, kOpt3UpRect, kOpt3DownRect})) return FALSE;
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Option_3::InitControls() {
  // The copy's columns are read once, when the step gets its window, so going back and forth keeps the choice.
  if (COptionModeData* copy = Copy()) m_lists.Load(copy->GetTitleIDs());
  CWizardStepPage::InitControls();
}

void CWizardPP_Option_3::WriteModeData(CModeData* data) {
  auto* option = dynamic_cast<COptionModeData*>(data);
  // Without a window the lists hold no choice, and storing one would replace the copy's columns,
  // so they are left alone.
  if (option == nullptr || GetChosen().GetSafeHwnd() == nullptr) return;
  option->SetTitleIDs(m_lists.ChosenIds());
}

void CWizardPP_Option_3::OnPageValidated() { WriteModeData(Copy()); }

BOOL CWizardPP_Option_3::SaveData() {
  // The choice is demanded only once the lists have a window.
  if (GetChosen().GetSafeHwnd() != nullptr && m_lists.ChosenIds().empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MODE_NO_COLUMN), MB_OK);
    return FALSE;
  }
  return CWizardStepPage::SaveData();
}

BOOL CWizardPP_Option_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  return m_lists.OnCommand(wParam) ? TRUE : CWizardStepPage::OnCommand(wParam, lParam);
}
