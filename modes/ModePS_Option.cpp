#include "modes/ModePS_Option.h"

#include "modes/ModeSheetCopy.h"
#include "modes/OptionSheetConstants.h"
#include "platform/core/StrFormat.h"
#include "quote/option/OptionModeData.h"

CModePS_Option::CModePS_Option(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kOptionSheetIdentity, parent, kOptionSheetMode,
                         TakeModeDataCopy<COptionModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
}

COptionModeData* CModePS_Option::GetOptionData() const { return dynamic_cast<COptionModeData*>(GetModeDataCopy()); }

BOOL CModePS_Option::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  CreatePageSelectors({"(&D)", "(&Q)"});
  return result;
}

void CModePS_Option::PrepareDefaults(CModeData& defaults) {
  auto* option = dynamic_cast<COptionModeData*>(&defaults);
  if (option == nullptr) return;
  option->SetCallGridColWidth({});
  option->SetPutGridColWidth({});
  option->SetSpreadQuoteGridColWidth({});
  option->SetFirstCol(0);
  option->SetScrollPosInfo(StrFormat("%s,%d", option->GetActiveItem().c_str(), 0));
}

std::unique_ptr<CModeSettingsSheet> CModePS_Option::MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int) {
  auto sheet = std::make_unique<CModePS_Option>(frame, std::move(copy));
  sheet->ShowDefaultButtons(FALSE);
  return sheet;
}
