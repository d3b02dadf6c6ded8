/*
 * Drives the closing wizard page from its dialog template to a finished proposal. BuildPage lays
 * out controls with blank texts, OnInitDialog adds the pictures and the default radio choices, and
 * OnSetActive fills everything in each time the page is shown. ShowSummary reads the choices held
 * in m_data, while Compute turns them, the two radio groups and the rule's market state into a
 * proposal. Compute runs again on a radio click or a refresh, so the proposal on screen, the one
 * taken and the state of the Finish button change together.
 */
#include "trade/strategy/ResultPropertyPage.h"

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "trade/strategy/RuleBase.h"
#include "trade/strategy/StrategyLookDlg.h"
#include "trade/strategy/TrendPropertyPage.h"

namespace {

// The count sizes the name table and the run of consecutive ids that starts at
// IDC_WIZ_FIRST_RADIO, so a change here needs a matching entry in ResultSeriesName.
constexpr int kResultSeriesCount = 3;
const CRect kResultDirectionRect(10, 8, 106, 83);
const CRect kResultCaseNameRect(116, 8, 540, 26);
const CRect kResultCasePictureRect(116, 32, 148, 64);
const CRect kResultFirstSummaryRect(156, 32, 540, 50);
const CRect kResultSecondSummaryRect(156, 54, 540, 72);
const CRect kResultSeriesLabelRect(10, 96, 300, 114);
const CRect kResultVolLabelRect(10, 146, 300, 164);
const CRect kResultRefreshPictureRect(170, 190, 194, 214);
const CRect kResultRefreshRect(198, 190, 278, 214);
const CRect kResultProposalLabelRect(10, 224, 300, 242);
const CRect kResultProposalNameRect(10, 248, 300, 268);
const CRect kResultProposalPictureRect(330, 168, 534, 321);

// series indexes the table directly and must be 0 to 2, which the loop in BuildPage keeps.
UINT ResultSeriesName(int series) {
  const UINT names[kResultSeriesCount] = {IDS_LOOK_SERIES_NEAR, IDS_LOOK_SERIES_NEXT, IDS_LOOK_SERIES_WEEKLY};
  return names[series];
}

}  // namespace

// The page stores the data pointer and never deletes it, so the data has to outlive the page.
C3VResultPropertyPage::C3VResultPropertyPage(StrategyWizardData* data, CRuleBase* rule)
    : CStrategyWizardPage(IDD_STRATEGY_RESULT, rule), m_data(data) {}

C3VResultPropertyPage::~C3VResultPropertyPage() = default;

void C3VResultPropertyPage::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_WIZARD_CAPTION)).Size(kStrategyWizardPageWidth, kStrategyWizardPageHeight);
  tpl.Static(IDC_RESULT_CASE_NAME, std::string(), kResultCaseNameRect);
  tpl.Static(IDC_RESULT_FIRST_SUMMARY, std::string(), kResultFirstSummaryRect);
  tpl.Static(IDC_RESULT_FIRST_SUMMARY + 1, std::string(), kResultSecondSummaryRect);
  tpl.Static(0, LoadString(IDS_RESULT_SERIES_LABEL), kResultSeriesLabelRect);
  // Each button is 106 wide and starts 110 after the one before: series 1 spans 124 to 230 and
  // series 2 starts at 234.
  for (int i = 0; i < kResultSeriesCount; ++i)
    tpl.Button(IDC_WIZ_FIRST_RADIO + i, LoadString(ResultSeriesName(i)), CRect(14 + i * 110, 118, 120 + i * 110, 138),
               BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(IDS_WIZARD_VOL_LABEL), kResultVolLabelRect);
  for (int i = 0; i < 2; ++i)
    tpl.Button(IDC_RESULT_FIRST_VOL + i, LoadString(IDS_WIZARD_FIRST_VOL + static_cast<UINT>(i)),
               CRect(14 + i * 150, 168, 160 + i * 150, 188), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZ_REFRESH, LoadString(IDS_WIZARD_REFRESH), kResultRefreshRect);
  tpl.Static(0, LoadString(IDS_RESULT_PROPOSAL_LABEL), kResultProposalLabelRect);
  tpl.Static(IDC_RESULT_PROPOSAL_NAME, std::string(), kResultProposalNameRect);
}

BOOL C3VResultPropertyPage::OnInitDialog() {
  CStrategyWizardPage::OnInitDialog();
  // The tips have to exist first, because the code below, ShowSummary and Compute all add tools to
  // them.
  if (!CreateTips()) return FALSE;
  CreatePicture(m_direction, IDC_WIZ_PICTURE, kResultDirectionRect);
  CreatePicture(m_case, IDC_RESULT_CASE_PICTURE, kResultCasePictureRect);
  CreatePicture(m_proposal, IDC_RESULT_PROPOSAL_PICTURE, kResultProposalPictureRect);
  if (CreatePicture(m_refresh, 0, kResultRefreshPictureRect)) m_refresh.SetPicture(kRefreshBitmap, 0);
  if (CWnd* refresh = GetDlgItem(IDC_WIZ_REFRESH)) m_tips.AddTool(refresh, refresh->GetWindowText());
  for (CStrategyPicture* picture : {&m_direction, &m_case, &m_proposal}) m_tips.AddTool(picture, std::string());
  // A series is chosen from the start, so the first Compute does not have to work with the -1 of
  // an empty group.
  CheckRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kResultSeriesCount - 1, IDC_WIZ_FIRST_RADIO);
  const int suggested = MarkSuggestedVolView(IDC_RESULT_FIRST_VOL);
  // Any answer other than 0 or 1 leaves both volatility radios unset, and GetVolView then reports
  // kVolViewNone.
  if (suggested == 0 || suggested == 1) CheckRadio(IDC_RESULT_FIRST_VOL, IDC_RESULT_FIRST_VOL + 1, IDC_RESULT_FIRST_VOL + suggested);
  WatchQuotes();
  if (m_rule != nullptr) m_rule->RefreshQuotes();
  return TRUE;
}

// Earlier pages may have changed m_data since the last visit, so the summary and the proposal are
// both worked out again. Finish starts disabled, and Compute, which runs after this, enables it
// when the proposal has legs.
BOOL C3VResultPropertyPage::OnSetActive() {
  if (CPropertySheet* sheet = GetSheet()) {
    sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_DISABLEDFINISH);
    if (CWnd* finish = sheet->GetDlgItem(ID_WIZFINISH)) finish->SetWindowText(LoadString(IDS_WIZARD_FINISH_RESULT));
  }
  ShowSummary();
  MarkSuggestedVolView(IDC_RESULT_FIRST_VOL);
  Compute();
  return CStrategyWizardPage::OnSetActive();
}

void C3VResultPropertyPage::ShowSummary() {
  const auto directions = GetDirectionCatalogue();
  // A direction that is not in the catalogue leaves the old picture and name in place, while an
  // unknown case below blanks its own.
  if (const WizardChoice* direction = FindWizardChoice(directions, m_data->direction)) {
    const std::string name = LoadString(direction->name);
    m_direction.SetWindowText(name);
    m_tips.AddTool(&m_direction, name);
    m_direction.SetPicture(direction->bitmap, direction->picture);
  }
  const WizardChoice* chosen = nullptr;
  const auto cases = GetCaseCatalogue(m_data->direction);
  chosen = FindWizardChoice(cases, m_data->caseId);
  const std::string caseName = chosen == nullptr ? std::string() : LoadString(chosen->name);
  SetDlgItemText(IDC_RESULT_CASE_NAME, caseName);
  m_case.SetWindowText(caseName);
  m_tips.AddTool(&m_case, caseName);
  m_case.SetPicture(chosen == nullptr ? 0 : chosen->bitmap, chosen == nullptr ? 0 : chosen->picture);
  // The loop writes just the lines its case has parameters for, so both are cleared first or
  // numbers of an earlier case would stay visible.
  SetDlgItemText(IDC_RESULT_FIRST_SUMMARY, std::string());
  SetDlgItemText(IDC_RESULT_FIRST_SUMMARY + 1, std::string());
  for (int kind : GetCaseParameters(m_data->direction, m_data->caseId)) {
    const std::string format = LoadString(IDS_RESULT_FIRST_SUMMARY + static_cast<UINT>(kind));
    // The range has the second line to itself; the days and the target price share the first.
    // Prices are cast to int for the format, so 17850.5 would show as 17850.
    if (kind == kParamRange)
      SetDlgItemText(IDC_RESULT_FIRST_SUMMARY + 1, StrFormat(format.c_str(), static_cast<int>(m_data->rangeLow),
                                                             static_cast<int>(m_data->rangeHigh)));
    else
      SetDlgItemText(IDC_RESULT_FIRST_SUMMARY, StrFormat(format.c_str(), kind == kParamDays
                                                                             ? m_data->days
                                                                             : static_cast<int>(m_data->targetPrice)));
  }
}

int C3VResultPropertyPage::GetSeries() const {
  return CheckedRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kResultSeriesCount - 1, -1);
}

int C3VResultPropertyPage::GetVolView() const {
  return CheckedRadio(IDC_RESULT_FIRST_VOL, IDC_RESULT_FIRST_VOL + 1, kVolViewNone);
}

// With no rule the time class is kTimeClassNone, and the two table functions receive the null rule
// as it is.
void C3VResultPropertyPage::Compute() {
  const int series = GetSeries();
  const int directionClass = ClassifyDetailedView(m_rule, series, m_data->direction, m_data->caseId,
                                                  m_data->targetPrice, m_data->days, m_data->rangeLow, m_data->rangeHigh);
  const int timeClass = m_rule == nullptr ? kTimeClassNone : m_rule->GetTimeClass(series);
  const StrategyProposal proposal = ProposeStrategy(m_rule, series, directionClass, GetVolView(), timeClass);
  const std::string name = LoadString(proposal.name);
  SetDlgItemText(IDC_RESULT_PROPOSAL_NAME, name);
  m_proposal.SetWindowText(name);
  m_tips.AddTool(&m_proposal, name);
  m_proposal.SetPicture(proposal.bitmap, proposal.picture);
  // The outcome of taking the proposal decides the buttons, so this has to come before
  // SetWizardButtons.
  const BOOL legs = TakeProposal(proposal);
  if (CPropertySheet* sheet = GetSheet())
    sheet->SetWizardButtons(PSWIZB_BACK | (legs ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
}

// Returning 0 lets the sheet step to the page before this one, while a dialog id sends it to that
// page.
LRESULT C3VResultPropertyPage::OnWizardBack() {
  // A range skipped the detail page: back to the directions.
  return m_data->direction == kRangeDirection ? IDD_STRATEGY_TREND : 0;
}

BOOL C3VResultPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    // The id range given to CheckRadio covers this group alone, so picking a series does not touch
    // the volatility group.
    if (id >= IDC_WIZ_FIRST_RADIO && id < IDC_WIZ_FIRST_RADIO + kResultSeriesCount) {
      CheckRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kResultSeriesCount - 1, id);
      Compute();
      return TRUE;
    }
    if (id == IDC_RESULT_FIRST_VOL || id == IDC_RESULT_FIRST_VOL + 1) {
      CheckRadio(IDC_RESULT_FIRST_VOL, IDC_RESULT_FIRST_VOL + 1, id);
      Compute();
      return TRUE;
    }
    if (id == IDC_WIZ_REFRESH) {
      MarkSuggestedVolView(IDC_RESULT_FIRST_VOL);
      Compute();
      return TRUE;
    }
  }
  return CStrategyWizardPage::OnCommand(wParam, lParam);
}
