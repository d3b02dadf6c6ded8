#include "trade/matchreport/MatchReportBarDlg.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "config/FontMgr2.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/NEBConstants.h"
#include "pages/model/MatchReportAccounts.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

inline constexpr const char* kTextCaption = "成交回報列設定";
inline constexpr const char* kTextAccount = "帳號";
inline constexpr const char* kTextVerify = "驗證碼";
inline constexpr const char* kTextTypes = "顯示類別";
inline constexpr const char* kTextType1 = "委託回報";
inline constexpr const char* kTextType2 = "成交回報";
inline constexpr const char* kTextRows = "顯示列數";
inline constexpr const char* kTextSize = "字體大小";
inline constexpr const char* kTextTextFace = "文字字型";
inline constexpr const char* kTextDigitFace = "數字字型";
inline constexpr const char* kTextAdd = "新增";
inline constexpr const char* kTextDelete = "刪除";
inline constexpr const char* kTextOK = "確定";
inline constexpr const char* kTextCancel = "取消";

const CRect kAccountsRect(10, 10, 200, 230);
const CRect kAddRect(272, 70, 296, 94);
const CRect kDeleteRect(302, 70, 326, 94);
const CRect kSizeRect(400, 130, 470, 152);

constexpr int kListColumnWidth = 170;
// The add and delete buttons' pictures in the shared list-tools strip.
constexpr UINT IDB_MRB_TOOLS = 55;
constexpr int kToolImageSize = 16;
constexpr int kAddImage = 5;
constexpr int kDeleteImage = 7;
constexpr COLORREF kToolMask = 0xC0C0C0;
constexpr int kToolButtonStyle = 16;

}  // namespace

CMatchReportBarDlg::CMatchReportBarDlg(CWnd* parent)
    : CDialog(IDD_MATCH_REPORT_BAR, parent),
      m_verifier(*this, m_list, {IDC_MRB_ACCOUNT, IDC_MRB_VERIFY_TEXT, IDC_MRB_ADD, IDC_MRB_DELETE, IDC_MRB_ACCOUNTS}, {}) {}

CMatchReportBarDlg::~CMatchReportBarDlg() = default;

void CMatchReportBarDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextCaption).Size(480, 290);
  tpl.Static(0, kTextAccount, CRect(210, 12, 270, 32));
  tpl.Edit(IDC_MRB_ACCOUNT, CRect(272, 10, 400, 32));
  tpl.Static(0, kTextVerify, CRect(210, 42, 270, 62));
  tpl.Edit(IDC_MRB_VERIFY_TEXT, CRect(272, 40, 400, 62), ES_PASSWORD);
  tpl.Static(0, kTextTypes, CRect(210, 104, 320, 124));
  tpl.CheckBox(IDC_MRB_TYPE_1, kTextType1, CRect(210, 126, 320, 146));
  tpl.CheckBox(IDC_MRB_TYPE_2, kTextType2, CRect(210, 150, 320, 170));
  tpl.Static(0, kTextRows, CRect(330, 104, 400, 124));
  tpl.ComboBox(IDC_MRB_ROWS, CRect(400, 102, 470, 124), CBS_DROPDOWNLIST);
  tpl.Static(0, kTextSize, CRect(330, 132, 400, 152));
  tpl.Static(0, kTextTextFace, CRect(210, 184, 290, 204));
  tpl.ComboBox(IDC_MRB_TEXT_FACE, CRect(290, 182, 470, 204), CBS_DROPDOWNLIST);
  tpl.Static(0, kTextDigitFace, CRect(210, 214, 290, 234));
  tpl.ComboBox(IDC_MRB_DIGIT_FACE, CRect(290, 212, 470, 234), CBS_DROPDOWNLIST);
  tpl.Button(IDOK, kTextOK, CRect(290, 252, 375, 278), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextCancel, CRect(385, 252, 470, 278));
}

BOOL CMatchReportBarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The verification's answer comes through the stock manager's relay.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  if (m_list.GetSafeHwnd() == nullptr)
    m_list.Create(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, kAccountsRect, this, IDC_MRB_ACCOUNTS);
  if (m_sizeCombo.GetSafeHwnd() == nullptr) m_sizeCombo.Create(kSizeRect, this, IDC_MRB_SIZE);
  m_images.Create(GetResBitmapPath(IDB_MRB_TOOLS), kToolImageSize, kToolMask);
  if (m_addButton.GetSafeHwnd() == nullptr)
    m_addButton.Create(kTextAdd, WS_CHILD | WS_VISIBLE, kAddRect, this, IDC_MRB_ADD);
  if (m_deleteButton.GetSafeHwnd() == nullptr)
    m_deleteButton.Create(kTextDelete, WS_CHILD | WS_VISIBLE, kDeleteRect, this, IDC_MRB_DELETE);
  m_addButton.SetIcon(&m_images, kAddImage);
  m_deleteButton.SetIcon(&m_images, kDeleteImage);
  m_addButton.SetBtnStyle(kToolButtonStyle, 1);
  m_deleteButton.SetBtnStyle(kToolButtonStyle, 1);
  m_verifier.LimitEdits();

  std::vector<UINT> types;
  m_settings.GetDisTypes(&types);
  auto has = [&](UINT type) { return std::find(types.begin(), types.end(), type) != types.end() ? 1 : 0; };
  if (auto* box = GetDlgItemAs<CButton>(IDC_MRB_TYPE_1)) box->SetCheck(has(1));
  if (auto* box = GetDlgItemAs<CButton>(IDC_MRB_TYPE_2)) box->SetCheck(has(2));
  if (auto* rows = GetDlgItemAs<CComboBox>(IDC_MRB_ROWS)) {
    rows->ResetContent();
    for (int n = CMatchReportBarData::kMinRows; n <= CMatchReportBarData::kMaxRows; ++n) rows->AddString(std::to_string(n));
    m_rowSel = m_settings.MatchRows - CMatchReportBarData::kMinRows;
    rows->SetCurSel(m_rowSel);
  }
  InitListData();
  FillFaces(IDC_MRB_TEXT_FACE, m_settings.GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillFaces(IDC_MRB_DIGIT_FACE, m_settings.GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_settings.GetFontSize());
  m_verifier.UpdateRemove();
  return TRUE;
}

void CMatchReportBarDlg::InitListData() {
  std::vector<std::string> accounts;
  m_settings.GetAccounts(&accounts);
  m_verifier.ShowAccounts(accounts, kTextAccount, kListColumnWidth);
}

void CMatchReportBarDlg::FillFaces(int id, const std::string& face, UINT defaultFaceId) {
  auto* combo = GetDlgItemAs<CComboBox>(id);
  if (combo == nullptr) return;
  combo->ResetContent();
  for (const auto& [name, value] : CFontMgr2::GetFaceMap()) combo->AddString(value);
  auto find = [&](const std::string& text) {
    for (int i = 0; !text.empty() && i < combo->GetCount(); ++i)
      if (combo->GetLBText(i) == text) return i;
    return -1;
  };
  int index = find(face.empty() ? LoadString(defaultFaceId) : face);
  if (index < 0) index = find(LoadString(defaultFaceId));
  combo->SetCurSel(index);
}

BOOL CMatchReportBarDlg::PreTranslateMessage(MSG* msg) {
  if (m_verifier.PreTranslate(msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CMatchReportBarDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_verifier.OnCommand(LOWORD(wParam))) return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

LRESULT CMatchReportBarDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_verifier.OnMessage(message, wParam, lParam)) return 0;
  return CDialog::WindowProc(message, wParam, lParam);
}

void CMatchReportBarDlg::OnOK() {
  std::vector<UINT> types;
  auto* type1 = GetDlgItemAs<CButton>(IDC_MRB_TYPE_1);
  auto* type2 = GetDlgItemAs<CButton>(IDC_MRB_TYPE_2);
  if (type1 != nullptr && type1->GetCheck() != 0) types.push_back(1);
  if (type2 != nullptr && type2->GetCheck() != 0) types.push_back(2);
  m_settings.SetDisTypes(&types);
  if (auto* rows = GetDlgItemAs<CComboBox>(IDC_MRB_ROWS)) m_rowSel = std::max(0, rows->GetCurSel());
  m_settings.MatchRows = m_rowSel + CMatchReportBarData::kMinRows;
  const std::vector<std::string> accounts = m_verifier.GetListedAccounts();
  m_settings.SetAccounts(&accounts);
  std::string bid;
  if (ReadCurrentBid(bid, TRUE)) m_settings.SetBid(bid);
  m_settings.SetFontSize(m_sizeCombo.GetSelSize());
  if (auto* faces = GetDlgItemAs<CComboBox>(IDC_MRB_TEXT_FACE); faces != nullptr && faces->GetCurSel() >= 0)
    m_settings.SetTextFontFace(faces->GetLBText(faces->GetCurSel()));
  if (auto* faces = GetDlgItemAs<CComboBox>(IDC_MRB_DIGIT_FACE); faces != nullptr && faces->GetCurSel() >= 0)
    m_settings.SetDigitFontFace(faces->GetLBText(faces->GetCurSel()));
  CDialog::OnOK();
}

void CMatchReportBarDlg::OnDestroy() {
  // A verification still under way is given up with the window: its answer would find no one.
  m_verifier.Release();
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CDialog::OnDestroy();
}
