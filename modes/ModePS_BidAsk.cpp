/*
 * Joins two pages over one copy of the bid/ask data and gives them access keys.
 */
#include "modes/ModePS_BidAsk.h"

#include "modes/BidAskSheetConstants.h"
#include "modes/ModeSheetCopy.h"
#include "tick/bidask/BidAskModeData.h"

CModePS_BidAsk::CModePS_BidAsk(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kBidAskSheetIdentity, parent, kBidAskSheetMode,
                         TakeModeDataCopy<CBidAskModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
}

CBidAskModeData* CModePS_BidAsk::GetBidAskData() const { return dynamic_cast<CBidAskModeData*>(GetModeDataCopy()); }

BOOL CModePS_BidAsk::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  // The strings follow the order of AddPage: Alt+J the first page, Alt+T the second.
  CreatePageSelectors({"(&J)", "(&T)"});
  return result;
}
