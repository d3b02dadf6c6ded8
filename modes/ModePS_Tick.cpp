/*
 * Builds the three-page tick settings sheet on a working copy and gives the pages access to it
 * through their parent sheet. It also draws the separator lines that pages share.
 */
#include "modes/ModePS_Tick.h"

#include <string>
#include <utility>
#include <vector>

#include "modes/ModeConstants.h"
#include "tick/TickModeData.h"
#include "util/DlgSeparator.h"

namespace {

std::unique_ptr<CModeData> TickCopyOrDefaults(std::unique_ptr<CModeData> copy) {
  // The cast also fails for a null copy, so the constructor's default argument leads to a sheet
  // with default settings. Data of another class is destroyed on return, and none of its values
  // are carried over.
  if (dynamic_cast<CTickModeData*>(copy.get()) != nullptr) return copy;
  return std::make_unique<CTickModeData>();
}

}  // namespace

CModePS_Tick::CModePS_Tick(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kTickSheetIdentity, parent, kTickSheetMode, TickCopyOrDefaults(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
  AddPage(&m_page3);
}

CTickModeData* CModePS_Tick::GetTickData() const { return dynamic_cast<CTickModeData*>(GetModeDataCopy()); }

CTickModeData* CModePS_Tick::GetTickDataOf(const CPropertyPage* page) {
  auto* sheet = page != nullptr ? dynamic_cast<CModePS_Tick*>(page->GetSheet()) : nullptr;
  return sheet != nullptr ? sheet->GetTickData() : nullptr;
}

std::unique_ptr<CModeSettingsSheet> CModePS_Tick::Make(CWnd* parent, std::unique_ptr<CModeData> copy) {
  return std::make_unique<CModePS_Tick>(parent, std::move(copy));
}

BOOL CModePS_Tick::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  // Alt+D the first page, Alt+P the second, Alt+T the third.
  CreatePageSelectors({"(&D)", "(&P)", "(&T)"});
  return result;
}

// The page must contain both placeholders, since their IDs are passed on for the two lines.
void DrawTickSeparators(CDC& dc, CDialog* page) {
  DrawDlgSeparator(&dc, page, IDC_TICK_SEPARATOR_1, kTickSeparatorMargin);
  DrawDlgSeparator(&dc, page, IDC_TICK_SEPARATOR_2, kTickSeparatorMargin);
}
