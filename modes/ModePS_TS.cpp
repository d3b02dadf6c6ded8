/*
 * Builds the two-page time-and-sales settings sheet on a working copy, which its pages reach
 * through their parent sheet.
 */
#include "modes/ModePS_TS.h"

#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/ZIVModeData.h"

CModePS_TS::CModePS_TS(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kTSSheetIdentity, parent, kTSSheetMode, TakeModeDataCopy<ZIVModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
}

ZIVModeData* CModePS_TS::GetTSData() const { return dynamic_cast<ZIVModeData*>(GetModeDataCopy()); }

ZIVModeData* CModePS_TS::GetTSDataOf(const CPropertyPage* page) {
  auto* sheet = page != nullptr ? dynamic_cast<CModePS_TS*>(page->GetSheet()) : nullptr;
  return sheet != nullptr ? sheet->GetTSData() : nullptr;
}

BOOL CModePS_TS::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  // One selector for each page, in the order of AddPage. They are created after the base class has
  // set up the sheet's window.
  CreatePageSelectors({"(&G)", "(&Q)"});
  return result;
}
