/*
 * Builds the signal settings sheet on a working copy and finds the copy a page edits, whether the
 * page sits on this sheet or serves as a wizard step. It also completes saved defaults and makes
 * the reduced sheet for the quick command.
 */
#include "modes/ModePS_Signal.h"

#include "alerts/SignalModeData.h"
#include "modes/ModeSheetCopy.h"
#include "modes/SignalSheetConstants.h"
#include "pages/panes/ModeWizardSheet.h"

CSignalModeData* SignalCopyOf(const CPropertyPage* page) {
  CPropertySheet* owner = page != nullptr ? page->GetSheet() : nullptr;
  if (auto* sheet = dynamic_cast<CModePS_Signal*>(owner)) return sheet->GetSignalData();
  if (auto* wizard = dynamic_cast<CWizardPropertySheet*>(owner))
    return dynamic_cast<CSignalModeData*>(wizard->GetModeData(kSignalSheetMode));
  return nullptr;
}

CModePS_Signal::CModePS_Signal(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kSignalSheetIdentity, parent, kSignalSheetMode,
                         TakeModeDataCopy<CSignalModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
  // The fourth page comes before the third, so the selectors in OnInitDialog follow the tab order:
  // H belongs to m_page4 and N to m_page3.
  AddPage(&m_page4);
  AddPage(&m_page3);
}

CSignalModeData* CModePS_Signal::GetSignalData() const { return dynamic_cast<CSignalModeData*>(GetModeDataCopy()); }

BOOL CModePS_Signal::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  CreatePageSelectors({"(&G)", "(&F)", "(&H)", "(&N)"});
  return result;
}

void CModePS_Signal::PrepareDefaults(CModeData& defaults) {
  // Defaults without an active alert kind take the default one.
  if (auto* signal = dynamic_cast<CSignalModeData*>(&defaults); signal != nullptr && signal->GetAlertIDs().empty())
    signal->FillDefaultAlertIDs();
}

std::unique_ptr<CModeSettingsSheet> CModePS_Signal::MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int) {
  auto* signal = dynamic_cast<CSignalModeData*>(copy.get());
  // Tested before the copy is moved into the sheet. On a null return the copy, owned by this
  // function, is destroyed.
  if (signal == nullptr || signal->GetShowDB() == 0) return nullptr;
  auto sheet = std::make_unique<CModePS_Signal>(frame, std::move(copy));
  sheet->ShowDefaultButtons(FALSE);
  return sheet;
}
