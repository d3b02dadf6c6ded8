/*
 * Builds the quote settings sheet on a working copy of the settings, lets its pages reach that
 * copy through their parent sheet, and clears the column widths from restored settings and saved
 * defaults.
 */
#include "modes/ModePS_Quote.h"

#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/QuoteModeData.h"

CModePS_Quote::CModePS_Quote(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kQuoteSheetIdentity, parent, kQuoteSheetMode,
                         TakeModeDataCopy<CQuoteModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
  AddPage(&m_page3);
}

CQuoteModeData* CModePS_Quote::GetQuoteData() const { return dynamic_cast<CQuoteModeData*>(GetModeDataCopy()); }

CQuoteModeData* CModePS_Quote::GetQuoteDataOf(const CPropertyPage* page) {
  auto* sheet = page != nullptr ? dynamic_cast<CModePS_Quote*>(page->GetSheet()) : nullptr;
  return sheet != nullptr ? sheet->GetQuoteData() : nullptr;
}

void CModePS_Quote::PrepareRestored(CModeData& copy) {
  // Data of another class passes through unchanged. The first column stays as restored here, while
  // PrepareDefaults resets it too.
  if (auto* quote = dynamic_cast<CQuoteModeData*>(&copy)) quote->SetColumnWidthCount(0);
}

void CModePS_Quote::PrepareDefaults(CModeData& defaults) {
  auto* quote = dynamic_cast<CQuoteModeData*>(&defaults);
  if (quote == nullptr) return;
  quote->SetColumnWidthCount(0);
  quote->SetFirstCol(0);
}
