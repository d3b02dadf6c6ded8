#include "modes/ModePS_MatchReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/messaging/NEBConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/MatchReportAccounts.h"
#include "pages/model/MatchReportModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

// Page 1's texts, in the order of their strings from IDS_MODE_MATCH_REPORT_TEXT_FIRST.
enum MatchReportTextId : UINT {
  kTextMRPage = 0,
  kTextMRView,
  kTextMRViewGrid,
  kTextMRViewMarquee,
  kTextMRTitle,
  kTextMRSpeed,
  kTextMRType1,
  kTextMRType2,
  kTextMRSize,
};

// The further texts, from IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST.
enum MatchAccountsTextId : UINT {
  kTextMAPage = 0,
  kTextMAAccount,
  kTextMAVerify,
  kTextMAListed,
  kTextMATextFace,
  kTextMADigitFace,
  kTextMAAdd,
  kTextMARemove,
};

std::string MatchReportText(MatchReportTextId text) { return LoadString(IDS_MODE_MATCH_REPORT_TEXT_FIRST + text); }
std::string MatchAccountsText(MatchAccountsTextId text) {
  return LoadString(IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + text);
}

// The marquee's speeds 1 to 3 are the strings from 44002.
constexpr UINT IDS_MR_SPEED_FIRST = 44002;
constexpr int kSpeeds = 3;
constexpr int kShowGrid = 0;
constexpr int kShowMarquee = 1;

const CRect kMRSizeRect(96, 168, 260, 192);

}  // namespace

// ---- Page 1 --------------------------------------------------------------------------------------------------

CModePP_MatchReport_1::CModePP_MatchReport_1() : CModeApplyPage(IDD_MODE_MATCHREPORT_1) {}

void CModePP_MatchReport_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(MatchReportText(kTextMRPage)).Size(380, 260);
  tpl.Static(0, MatchReportText(kTextMRView), CRect(12, 14, 110, 34));
  tpl.Button(IDC_MR_VIEW_GRID, MatchReportText(kTextMRViewGrid), CRect(112, 14, 200, 34), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_MR_VIEW_MARQUEE, MatchReportText(kTextMRViewMarquee), CRect(204, 14, 300, 34), BS_AUTORADIOBUTTON);
  tpl.Static(0, MatchReportText(kTextMRSpeed), CRect(28, 46, 110, 66));
  tpl.ComboBox(IDC_MR_SPEED, CRect(112, 42, 260, 66));
  tpl.CheckBox(IDC_MR_SHOW_TITLE, MatchReportText(kTextMRTitle), CRect(12, 76, 300, 96));
  tpl.Static(IDC_MR_SEPARATOR_1, std::string(), CRect(12, 104, 368, 108));
  tpl.CheckBox(IDC_MR_TYPE_1, MatchReportText(kTextMRType1), CRect(12, 116, 170, 136));
  tpl.CheckBox(IDC_MR_TYPE_2, MatchReportText(kTextMRType2), CRect(180, 116, 340, 136));
  tpl.Static(IDC_MR_SEPARATOR_2, std::string(), CRect(12, 148, 368, 152));
  tpl.Static(0, MatchReportText(kTextMRSize), CRect(12, 170, 92, 190));
  tpl.Static(0, MatchAccountsText(kTextMATextFace), CRect(12, 202, 92, 222));
  tpl.ComboBox(IDC_MR_TEXT_FACE, CRect(96, 200, 300, 224));
  tpl.Static(0, MatchAccountsText(kTextMADigitFace), CRect(12, 232, 92, 252));
  tpl.ComboBox(IDC_MR_DIGIT_FACE, CRect(96, 230, 300, 254));
}

CMatchReportModeData* CModePP_MatchReport_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_MatchReport*>(GetSheet());
  return sheet != nullptr ? sheet->GetMatchReportData() : nullptr;
}

BOOL CModePP_MatchReport_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  m_sizeCombo.Create(kMRSizeRect, this, IDC_MR_FONT_SIZE);
  for (int id : {IDC_MR_SEPARATOR_1, IDC_MR_SEPARATOR_2})
    if (CWnd* placeholder = GetDlgItem(id)) placeholder->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_MatchReport_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_MR_SEPARATOR_1, kNewsSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_MR_SEPARATOR_2, kNewsSeparatorMargin);
}

void CModePP_MatchReport_1::ShowView(int type) {
  // The speed belongs to the marquee.
  CheckRadioIn({IDC_MR_VIEW_GRID, IDC_MR_VIEW_MARQUEE}, type == kShowMarquee ? IDC_MR_VIEW_MARQUEE : IDC_MR_VIEW_GRID);
  Enable(IDC_MR_SPEED, type == kShowMarquee);
}

void CModePP_MatchReport_1::LoadData() {
  CMatchReportModeData* data = Data();
  if (data == nullptr || m_sizeCombo.GetSafeHwnd() == nullptr) return;
  if (data->GetShowType() == kShowGrid || data->GetShowType() == kShowMarquee) ShowView(data->GetShowType());
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_MR_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_MR_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  if (auto* speeds = GetDlgItemAs<CComboBox>(IDC_MR_SPEED)) {
    speeds->ResetContent();
    for (int n = 0; n < kSpeeds; ++n) speeds->AddString(LoadString(IDS_MR_SPEED_FIRST + static_cast<UINT>(n)));
    speeds->SetCurSel(data->Speed == 1 ? 0 : data->Speed == 2 ? 1 : 2);
  }
  SetCheck(IDC_MR_SHOW_TITLE, data->GetShowTitle() != 0);
  std::vector<UINT> types;
  data->GetDisTypes(&types);
  SetCheck(IDC_MR_TYPE_1, std::count(types.begin(), types.end(), 1u) > 0);
  SetCheck(IDC_MR_TYPE_2, std::count(types.begin(), types.end(), 2u) > 0);
}

BOOL CModePP_MatchReport_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == IDC_MR_VIEW_GRID || id == IDC_MR_VIEW_MARQUEE)) {
    ShowView(id == IDC_MR_VIEW_MARQUEE ? kShowMarquee : kShowGrid);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

BOOL CModePP_MatchReport_1::SaveData() {
  CMatchReportModeData* data = Data();
  if (data == nullptr || m_sizeCombo.GetSafeHwnd() == nullptr) return TRUE;
  data->SetShowType(!IsChecked(IDC_MR_VIEW_GRID) && IsChecked(IDC_MR_VIEW_MARQUEE) ? kShowMarquee : kShowGrid);
  const int speed = GetDlgItemAs<CComboBox>(IDC_MR_SPEED)->GetCurSel();
  data->Speed = speed == 0 ? 1 : speed == 1 ? 2 : 3;
  data->SetFontSize(m_sizeCombo.GetSelSize());
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_MR_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_MR_DIGIT_FACE)));
  data->SetShowTitle(IsChecked(IDC_MR_SHOW_TITLE) ? 1 : 0);
  std::vector<UINT> types;
  if (IsChecked(IDC_MR_TYPE_1)) types.push_back(1);
  if (IsChecked(IDC_MR_TYPE_2)) types.push_back(2);
  data->SetDisTypes(&types);
  return TRUE;
}

// ---- Page 2 --------------------------------------------------------------------------------------------------

CModePP_MatchReport_2::CModePP_MatchReport_2()
    : CAccountVerifyingPage<CModeApplyPage>(IDD_MODE_MATCHREPORT_2),
      m_verifier(*this, m_list, {IDC_MR_ACCOUNT, IDC_MR_VERIFY_TEXT, IDC_MR_ADD, IDC_MR_REMOVE, IDC_MR_ACCOUNTS},
                 {true, CAccountVerifier::kMaxAccounts}) {}

CMatchReportModeData* CModePP_MatchReport_2::Data() const {
  auto* sheet = dynamic_cast<CModePS_MatchReport*>(GetSheet());
  return sheet != nullptr ? sheet->GetMatchReportData() : nullptr;
}

void CModePP_MatchReport_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(MatchAccountsText(kTextMAPage)).Size(380, 300);
  tpl.Static(0, MatchAccountsText(kTextMAAccount), CRect(12, 14, 70, 34));
  tpl.Edit(IDC_MR_ACCOUNT, CRect(72, 12, 170, 34), ES_AUTOHSCROLL);
  tpl.Static(0, MatchAccountsText(kTextMAVerify), CRect(180, 14, 240, 34));
  tpl.Edit(IDC_MR_VERIFY_TEXT, CRect(242, 12, 310, 34), ES_AUTOHSCROLL | ES_PASSWORD);
  tpl.Static(IDC_MR_ACCOUNTS_SEPARATOR, std::string(), CRect(12, 44, 368, 48));
  tpl.Static(0, MatchAccountsText(kTextMAListed), CRect(12, 56, 300, 76));
}

BOOL CModePP_MatchReport_2::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(12, 80, 300, 290), this, IDC_MR_ACCOUNTS);
  // The captions name the buttons; their pictures show.
  m_addButton.Create(MatchAccountsText(kTextMAAdd), WS_CHILD | WS_VISIBLE, CRect(316, 11, 340, 35), this, IDC_MR_ADD);
  m_removeButton.Create(MatchAccountsText(kTextMARemove), WS_CHILD | WS_VISIBLE, CRect(344, 11, 368, 35), this,
                        IDC_MR_REMOVE);
  if (CWnd* placeholder = GetDlgItem(IDC_MR_ACCOUNTS_SEPARATOR)) placeholder->ShowWindow(SW_HIDE);
  // The answers of the order-return service come through the stock manager to its registered windows.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  LoadData();
  DressAccountControls(m_addButton, m_removeButton, m_images);
  return FALSE;
}

void CModePP_MatchReport_2::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_MR_ACCOUNTS_SEPARATOR, kNewsSeparatorMargin);
}

void CModePP_MatchReport_2::LoadData() {
  CMatchReportModeData* data = Data();
  if (data == nullptr || m_list.GetSafeHwnd() == nullptr) return;
  // Accounts kept under another broker id read as none.
  std::vector<std::string> accounts;
  data->GetAccounts(&accounts);
  m_verifier.ShowAccounts(accounts, MatchAccountsText(kTextMAAccount), kAccountColumnWidth);
}

BOOL CModePP_MatchReport_2::SaveData() {
  CMatchReportModeData* data = Data();
  if (data == nullptr || m_list.GetSafeHwnd() == nullptr) return TRUE;
  const std::vector<std::string> accounts = m_verifier.GetListedAccounts();
  data->SetAccounts(&accounts);
  std::string bid;
  if (ReadCurrentBid(bid, TRUE)) data->SetBid(bid);
  return TRUE;
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CModePS_MatchReport::CModePS_MatchReport(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kMatchReportSheetIdentity, parent, kMatchReportSheetMode,
                         TakeModeDataCopy<CMatchReportModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
}

BOOL CModePS_MatchReport::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  CreatePageSelectors({"(&G)", "(&I)"});
  return result;
}

CMatchReportModeData* CModePS_MatchReport::GetMatchReportData() const {
  return dynamic_cast<CMatchReportModeData*>(GetModeDataCopy());
}
