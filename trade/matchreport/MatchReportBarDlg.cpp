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

constexpr int kAccountChars = 7;
constexpr int kVerifyChars = 10;
constexpr int kListColumnWidth = 170;
// The add and delete buttons' pictures in the shared list-tools strip.
constexpr UINT IDB_MRB_TOOLS = 55;
constexpr int kToolImageSize = 16;
constexpr int kAddImage = 5;
constexpr int kDeleteImage = 7;
constexpr COLORREF kToolMask = 0xC0C0C0;
constexpr int kToolButtonStyle = 16;

// Messages.
constexpr UINT IDS_MRB_ALREADY_LISTED = 50274;
constexpr UINT IDS_MRB_NOT_CONNECTED = 50276;
constexpr UINT IDS_MRB_NO_ACCOUNT = 57605;
struct AnswerMessage {
  int value;
  UINT message;
};
// Results of an answered verification (6 accepts).
constexpr AnswerMessage kResultMessages[] = {{7, 50300}, {8, 50301}, {9, 50302}, {10, 57604}, {12, 50303}};
// Answer codes of the service.
constexpr AnswerMessage kCodeMessages[] = {
    {1, IDS_MRB_NOT_CONNECTED}, {2, 50308}, {9, 50308}, {3, 57607}, {4, 57606}, {5, 50304}};

UINT MessageOf(const AnswerMessage* table, std::size_t size, int value) {
  for (std::size_t i = 0; i < size; ++i)
    if (table[i].value == value) return table[i].message;
  return 0;
}

void CopyField(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

CMatchReportBarDlg::CMatchReportBarDlg(CWnd* parent) : CDialog(IDD_MATCH_REPORT_BAR, parent) {
  std::memset(&m_param, 0, sizeof m_param);
}

CMatchReportBarDlg::~CMatchReportBarDlg() { std::memset(&m_param, 0, sizeof m_param); }

std::string CMatchReportBarDlg::NormalizeAccountText(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return text;
  const long long value = std::stoll(text.size() > 18 ? text.substr(text.size() - 18) : text);
  if (value == 0) return text;
  return StrFormat("%.7lld", value);
}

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
  if (auto* edit = GetDlgItemAs<CEdit>(IDC_MRB_ACCOUNT)) edit->SetLimitText(kAccountChars);
  if (auto* edit = GetDlgItemAs<CEdit>(IDC_MRB_VERIFY_TEXT)) edit->SetLimitText(kVerifyChars);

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
  UpdateDeleteButton();
  return TRUE;
}

void CMatchReportBarDlg::InitListData() {
  m_list.DeleteAllItems();
  while (m_list.GetColumnCount() > 0) m_list.DeleteColumn(0);
  m_list.InsertColumn(0, kTextAccount, LVCFMT_LEFT, kListColumnWidth);
  std::vector<std::string> accounts;
  m_settings.GetAccounts(&accounts);
  for (const std::string& account : accounts) {
    if (account.empty()) {
      KVLogLine(KVLOG_MAIN, 64, "CMatchReportBarDlg::InitListData()--IDEMPTY");
    } else if (g_pStockMgr != nullptr && g_pStockMgr->IsSubscribedSymbol(account)) {
      m_list.InsertItem(m_list.GetItemCount(), account);
    } else {
      KVLogLine(KVLOG_MAIN, 64, "CMatchReportBarDlg::InitListData()--NOInAID--%s", account.c_str());
    }
  }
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

std::string CMatchReportBarDlg::EditText(int id) const {
  const CWnd* edit = GetDlgItem(id);
  return edit != nullptr ? edit->GetWindowText() : std::string();
}

void CMatchReportBarDlg::SetEditText(int id, const std::string& text) {
  if (CWnd* edit = GetDlgItem(id)) edit->SetWindowText(text);
}

void CMatchReportBarDlg::Message(UINT id) { kvShowMessageStr(GetSafeHwnd(), LoadString(id), MB_OK); }

void CMatchReportBarDlg::UpdateDeleteButton() {
  const bool selected = m_list.GetItemCount() > 0 && m_list.GetNextItem(-1, LVNI_SELECTED) >= 0;
  m_deleteButton.EnableWindow(selected && !m_verifying ? TRUE : FALSE);
}

void CMatchReportBarDlg::OnAdd() {
  if (m_verifying) return;
  const std::string account = NormalizeAccountText(EditText(IDC_MRB_ACCOUNT));
  SetEditText(IDC_MRB_ACCOUNT, account);
  StartVerify();
}

void CMatchReportBarDlg::StartVerify() {
  const std::string account = EditText(IDC_MRB_ACCOUNT);
  if (account.empty()) {
    Message(IDS_MRB_NO_ACCOUNT);
    return;
  }
  std::string bid, service;
  GetNebServerInfo(bid, service, 0, TRUE);
  CopyField(m_param.service, sizeof m_param.service, service);
  CopyField(m_param.bid, sizeof m_param.bid, bid);
  CopyField(m_param.account, sizeof m_param.account, account);
  CopyField(m_param.login, sizeof m_param.login, GetUserSettings().LoginName());
  CopyField(m_param.text, sizeof m_param.text, EditText(IDC_MRB_VERIFY_TEXT));
  DWORD handle = 0;
  const BOOL started = NEBVerify(&m_param, &handle);
  // The record held the verification text: nothing of it stays behind.
  std::memset(&m_param, 0, sizeof m_param);
  if (!started) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarDlg: the verification of %s did not start", account.c_str());
    Message(IDS_MRB_NOT_CONNECTED);
    return;
  }
  m_handle = handle;
  m_verifying = TRUE;
  m_addButton.EnableWindow(FALSE);
  m_deleteButton.EnableWindow(FALSE);
}

void CMatchReportBarDlg::AddVerifiedAccount(const std::string& account) {
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    if (m_list.GetItemText(i, 0) == account) {
      Message(IDS_MRB_ALREADY_LISTED);
      return;
    }
  }
  m_list.InsertItem(m_list.GetItemCount(), account);
  SetEditText(IDC_MRB_ACCOUNT, std::string());
  SetEditText(IDC_MRB_VERIFY_TEXT, std::string());
}

void CMatchReportBarDlg::OnVerifyAnswer(WPARAM code, LPARAM handle) {
  if (!m_verifying || static_cast<DWORD>(handle) != m_handle) return;
  if (code == NEB_VERIFY_ANSWERED) {
    NEBInterfaceVerify* answer = NEBGetInterfaceVerify(m_handle);
    const int result = answer != nullptr ? answer->GetResult() : 0;
    if (result == NEB_VERIFY_ACCEPTED) {
      AddVerifiedAccount(EditText(IDC_MRB_ACCOUNT));
    } else if (UINT message = MessageOf(kResultMessages, std::size(kResultMessages), result)) {
      Message(message);
    }
  } else if (UINT message = MessageOf(kCodeMessages, std::size(kCodeMessages), static_cast<int>(code))) {
    Message(message);
  }
  if (auto* edit = GetDlgItemAs<CEdit>(IDC_MRB_ACCOUNT)) {
    edit->SetFocus();
    edit->SetSel(0, -1);
  }
  EndVerify();
}

void CMatchReportBarDlg::EndVerify() {
  NEBRelease(m_handle);
  m_verifying = FALSE;
  m_addButton.EnableWindow(TRUE);
  UpdateDeleteButton();
}

void CMatchReportBarDlg::OnDelete() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  std::vector<std::string> rest;
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    const std::string text = m_list.GetItemText(i, 0);
    if (i != row && !text.empty()) rest.push_back(text);
  }
  m_list.DeleteAllItems();
  for (const std::string& text : rest) m_list.InsertItem(m_list.GetItemCount(), text);
  m_list.SetFocus();
  const int count = m_list.GetItemCount();
  if (count > 0) {
    const int next = std::min(row, count - 1);
    m_list.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  UpdateDeleteButton();
}

BOOL CMatchReportBarDlg::HandleEnterKey(HWND target) {
  const std::string account = NormalizeAccountText(EditText(IDC_MRB_ACCOUNT));
  SetEditText(IDC_MRB_ACCOUNT, account);
  // The key's window is where the focus is.
  CWnd* focus = target != nullptr ? CWnd::FromHandle(target) : GetFocusWnd();
  CWnd* accountEdit = GetDlgItem(IDC_MRB_ACCOUNT);
  CWnd* verifyEdit = GetDlgItem(IDC_MRB_VERIFY_TEXT);
  if (focus != nullptr && focus == accountEdit && !account.empty()) {
    if (!EditText(IDC_MRB_VERIFY_TEXT).empty()) {
      OnAdd();
      accountEdit->SetFocus();
    } else if (verifyEdit != nullptr) {
      verifyEdit->SetFocus();
    }
    return TRUE;
  }
  if (focus != nullptr && focus == verifyEdit) {
    OnAdd();
    if (accountEdit != nullptr) accountEdit->SetFocus();
    return TRUE;
  }
  return FALSE;
}

BOOL CMatchReportBarDlg::PreTranslateMessage(MSG* msg) {
  const bool enter = msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
  const bool altA = msg->message == WM_SYSKEYDOWN && (msg->wParam == 'A' || msg->wParam == 'a');
  const bool altD = msg->message == WM_SYSKEYDOWN && (msg->wParam == 'D' || msg->wParam == 'd');
  if ((enter || altA) && HandleEnterKey(msg->hwnd)) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && m_verifying) {
    // Escape ends the verification, not the dialog; its late answer finds no pending handle.
    EndVerify();
    return TRUE;
  }
  if (altD) {
    OnDelete();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

BOOL CMatchReportBarDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_MRB_ADD:
      OnAdd();
      return TRUE;
    case IDC_MRB_DELETE:
      OnDelete();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CMatchReportBarDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NEB_NOTIFY) {
    OnVerifyAnswer(wParam, lParam);
    return 0;
  }
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_MRB_ACCOUNTS) &&
        (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED)) {
      UpdateDeleteButton();
      return 0;
    }
  }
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
  std::vector<std::string> accounts;
  for (int i = 0; i < m_list.GetItemCount(); ++i) accounts.push_back(m_list.GetItemText(i, 0));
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
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CDialog::OnDestroy();
}
