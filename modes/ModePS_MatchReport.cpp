#include "modes/ModePS_MatchReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/MatchReportAccounts.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_MATCH_REPORT_TEXT_FIRST.
enum MatchReportTextId : UINT {
  kTextMRPage = 0,
  kTextMRView,
  kTextMRViewGrid,
  kTextMRViewMarquee,
  kTextMRTitle,
  kTextMRSpeed,
  kTextMRType1,
  kTextMRType2,
  kTextMRAccounts,
};

std::string MatchReportText(MatchReportTextId text) { return LoadString(IDS_MODE_MATCH_REPORT_TEXT_FIRST + text); }

constexpr int kSpeeds = 3;

}  // namespace

CModePP_MatchReport_1::CModePP_MatchReport_1() : CModeApplyPage(IDD_MODE_MATCHREPORT_1) {}

void CModePP_MatchReport_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(MatchReportText(kTextMRPage)).Size(360, 220);
  tpl.Static(0, MatchReportText(kTextMRView), CRect(12, 18, 110, 38));
  tpl.ComboBox(IDC_MR_VIEW, CRect(112, 14, 300, 38));
  tpl.CheckBox(IDC_MR_SHOW_TITLE, MatchReportText(kTextMRTitle), CRect(12, 50, 300, 70));
  tpl.Static(0, MatchReportText(kTextMRSpeed), CRect(12, 84, 110, 104));
  tpl.ComboBox(IDC_MR_SPEED, CRect(112, 80, 300, 104));
  tpl.CheckBox(IDC_MR_TYPE_1, MatchReportText(kTextMRType1), CRect(12, 116, 170, 136));
  tpl.CheckBox(IDC_MR_TYPE_2, MatchReportText(kTextMRType2), CRect(180, 116, 340, 136));
  tpl.Static(0, MatchReportText(kTextMRAccounts), CRect(12, 148, 340, 168));
  tpl.Edit(IDC_MR_ACCOUNTS, CRect(12, 170, 340, 194));
}

CMatchReportModeData* CModePP_MatchReport_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_MatchReport*>(GetSheet());
  return sheet != nullptr ? sheet->GetMatchReportData() : nullptr;
}

BOOL CModePP_MatchReport_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  LoadData();
  return TRUE;
}

void CModePP_MatchReport_1::LoadData() {
  CMatchReportModeData* data = Data();
  if (data == nullptr) return;
  if (auto* views = GetDlgItemAs<CComboBox>(IDC_MR_VIEW)) {
    views->ResetContent();
    views->AddString(MatchReportText(kTextMRViewGrid));
    views->AddString(MatchReportText(kTextMRViewMarquee));
    views->SetCurSel(data->GetShowType() == 1 ? 1 : 0);
  }
  CheckDlgButton(IDC_MR_SHOW_TITLE, data->GetShowTitle() ? 1 : 0);
  if (auto* speeds = GetDlgItemAs<CComboBox>(IDC_MR_SPEED)) {
    speeds->ResetContent();
    for (int n = 1; n <= kSpeeds; ++n) speeds->AddString(std::to_string(n));
    speeds->SetCurSel(std::clamp(data->Speed, 1, kSpeeds) - 1);
  }
  std::vector<UINT> types;
  data->GetDisTypes(&types);
  CheckDlgButton(IDC_MR_TYPE_1, std::count(types.begin(), types.end(), 1u) > 0 ? 1 : 0);
  CheckDlgButton(IDC_MR_TYPE_2, std::count(types.begin(), types.end(), 2u) > 0 ? 1 : 0);
  std::vector<std::string> accounts;
  data->GetAccounts(&accounts);
  std::string text;
  for (const std::string& account : accounts) text += (text.empty() ? "" : ",") + account;
  SetDlgItemText(IDC_MR_ACCOUNTS, text);
}

BOOL CModePP_MatchReport_1::SaveData() {
  CMatchReportModeData* data = Data();
  if (data == nullptr) return TRUE;
  if (auto* views = GetDlgItemAs<CComboBox>(IDC_MR_VIEW))
    if (views->GetCurSel() >= 0) data->SetShowType(views->GetCurSel());
  data->SetShowTitle(IsDlgButtonChecked(IDC_MR_SHOW_TITLE) ? 1 : 0);
  if (auto* speeds = GetDlgItemAs<CComboBox>(IDC_MR_SPEED))
    if (speeds->GetCurSel() >= 0) data->Speed = speeds->GetCurSel() + 1;
  std::vector<UINT> types;
  if (IsDlgButtonChecked(IDC_MR_TYPE_1)) types.push_back(1);
  if (IsDlgButtonChecked(IDC_MR_TYPE_2)) types.push_back(2);
  data->SetDisTypes(&types);
  // The accounts as typed, one per comma; blanks around them and empty entries are dropped.
  std::vector<std::string> accounts;
  std::string rest = GetDlgItemText(IDC_MR_ACCOUNTS);
  std::string token;
  while (SplitFirstToken(rest, ',', token)) {
    const std::string account = TrimWhitespace(token);
    if (!account.empty()) accounts.push_back(account);
  }
  data->SetAccounts(&accounts);
  return TRUE;
}

CModePS_MatchReport::CModePS_MatchReport(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kMatchReportSheetIdentity, parent, kMatchReportSheetMode,
                         TakeModeDataCopy<CMatchReportModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

CMatchReportModeData* CModePS_MatchReport::GetMatchReportData() const {
  return dynamic_cast<CMatchReportModeData*>(GetModeDataCopy());
}
