/*
 * Lets the user pick a market direction and stores it in the wizard data shared with the caller.
 * The direction catalogue drives both the radio buttons in the template and the pictures above
 * them, with each entry's id giving its column, control id and picture slot. Leaving by Next
 * stores the choice and decides which page follows.
 */
#include "trade/strategy/TrendPropertyPage.h"

#include "ext/base/RcFile.h"
#include "trade/strategy/ResultPropertyPage.h"

namespace {

constexpr int kTrendDirectionCount = 5;
constexpr int kTrendLeft = 12;
constexpr int kTrendPitch = 106;
constexpr int kTrendPictureTop = 32;
constexpr int kTrendPictureWidth = 96;
constexpr int kTrendPictureHeight = 75;
constexpr int kTrendRadioTop = kTrendPictureTop + kTrendPictureHeight + 6;

}  // namespace

CTrendPropertyPage::CTrendPropertyPage(StrategyWizardData* data)
    : CStrategyWizardPage(IDD_STRATEGY_TREND, nullptr), m_data(data) {}

CTrendPropertyPage::~CTrendPropertyPage() = default;

void CTrendPropertyPage::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_WIZARD_CAPTION)).Size(kStrategyWizardPageWidth, kStrategyWizardPageHeight);
  tpl.Static(0, LoadString(IDS_TREND_LABEL), CRect(10, 8, 400, 26));
  for (const WizardChoice& direction : GetDirectionCatalogue()) {
    // The id, not the place in the catalogue, sets the column: id 2 starts at 12 + 2 * 106 = 224
    // and its button ends at 324, leaving a gap of 6.
    const int x = kTrendLeft + direction.id * kTrendPitch;
    tpl.Button(IDC_WIZ_FIRST_RADIO + direction.id, LoadString(direction.name), CRect(x, kTrendRadioTop, x + kTrendPitch - 6, kTrendRadioTop + 20),
               BS_AUTORADIOBUTTON);
  }
}

BOOL CTrendPropertyPage::OnInitDialog() {
  CStrategyWizardPage::OnInitDialog();
  if (!CreateTips()) return FALSE;
  for (const WizardChoice& direction : GetDirectionCatalogue()) {
    const int x = kTrendLeft + direction.id * kTrendPitch;
    // The id indexes the array directly, so catalogue ids must stay within 0 to 4.
    CStrategyPicture& picture = m_pictures[direction.id];
    if (CreatePicture(picture, 0, CRect(x, kTrendPictureTop, x + kTrendPictureWidth, kTrendPictureTop + kTrendPictureHeight)))
      picture.SetPicture(direction.bitmap, direction.picture);
    if (CWnd* radio = GetDlgItem(IDC_WIZ_FIRST_RADIO + direction.id)) m_tips.AddTool(radio, radio->GetWindowText());
  }
  CheckRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kTrendDirectionCount - 1, IDC_WIZ_FIRST_RADIO);
  return TRUE;
}

BOOL CTrendPropertyPage::OnSetActive() {
  if (CPropertySheet* sheet = GetSheet()) {
    sheet->SetWizardButtons(PSWIZB_NEXT);
    // The Back button belongs to the sheet, not to this page, so OnKillActive has to show it again
    // for the pages that follow.
    if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_HIDE);
  }
  return CStrategyWizardPage::OnSetActive();
}

BOOL CTrendPropertyPage::OnKillActive() {
  if (CPropertySheet* sheet = GetSheet())
    if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_SHOW);
  return CStrategyWizardPage::OnKillActive();
}

LRESULT CTrendPropertyPage::OnWizardNext() {
  const int direction = CheckedRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kTrendDirectionCount - 1, -1);
  if (direction >= 0) m_data->direction = direction;
  // Tests the stored direction, so if no radio is checked the earlier choice still decides.
  // Returning a page's id jumps to that page, while 0 goes to the next in order.
  if (m_data->direction == kRangeDirection) {
    // A range has one case and no numbers: straight to the proposal.
    const auto cases = GetCaseCatalogue(kRangeDirection);
    m_data->caseId = cases.empty() ? kNoCase : cases.front().id;
    return IDD_STRATEGY_RESULT;
  }
  return 0;
}

BOOL CTrendPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_WIZ_FIRST_RADIO && id < IDC_WIZ_FIRST_RADIO + kTrendDirectionCount) {
    // Checks the clicked button and clears the rest of the group, so OnWizardNext finds a single
    // choice.
    CheckRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kTrendDirectionCount - 1, id);
    return TRUE;
  }
  return CStrategyWizardPage::OnCommand(wParam, lParam);
}
