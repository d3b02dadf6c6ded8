#include "trade/quicktrade/QuickTradeDlg4.h"

#include <cstdlib>

#include "controls/AnnounceDlg.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/trade/DealMgr.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

constexpr UINT IDS_QUICKTRADE_CAPTION = 37542;
constexpr UINT IDS_QUICKTRADE_RISK = 37543;
constexpr UINT IDS_QUICKTRADE_QTY = 37544;
constexpr UINT IDS_QUICKTRADE_CONFIRM = 37545;
constexpr UINT IDS_QUICKTRADE_LOGGED_IN = 37546;
constexpr UINT IDS_QUICKTRADE_LOGGED_OUT = 37547;
constexpr const char* kNumberPlaceholder = "%d";
constexpr int kQuickTradeWidth = 300;
constexpr int kQuickTradeHeight = 150;
constexpr int kQuickMargin = 10;
constexpr int kQuickRowHeight = 24;
constexpr int kQuickLabelWidth = 80;
// The broker's quick-trade warning: its name in the service's messages and its numbers with and without
// keyboard trading.
constexpr const char* kRiskMsgName = "QuickTradeMsg";
constexpr int kRiskMsgKeyboard = 10004;
constexpr int kRiskMsgMouse = 10011;

// Asked once per run and again after every trade logout; kept nowhere.
int& RiskWarningPending() {
  static int pending = 1;
  return pending;
}

}  // namespace

CQuickTradeDlg4::CQuickTradeDlg4(CWnd* parent) : COwnerDrawCaptionDlg(IDD_QUICKTRADE, parent) {}

BOOL CQuickTradeDlg4::ShowMsg(CWnd* owner, int keyEnable) {
  if (RiskWarningPending() == 0) return TRUE;
  std::string url, text;
  int width = 0, height = 0;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || !deal->GetHtmlTextMessage(std::string(), keyEnable != 0 ? kRiskMsgKeyboard : kRiskMsgMouse,
                                                   kRiskMsgName, &url, &text, &width, &height)) {
    // A service without its own warning still has the user accept ours: orders leave on one click.
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeDlg4::ShowMsg() the trade service has no %s", kRiskMsgName);
    text = LoadString(IDS_QUICKTRADE_RISK);
  }
  CAnnounceDlg dialog(owner, width, height);
  if (!url.empty() && text.empty()) {
    dialog.SetHtmlUrl(url);
  } else {
    dialog.SetHtmlText(text);
  }
  if (kvDoModal(&dialog) != IDOK) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeDlg3::ShowMsg()--User unAccept The Risk Warning");
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeDlg3::ShowMsg()--User Accept The Risk Warning");
  RiskWarningPending() = 0;
  return TRUE;
}

int CQuickTradeDlg4::ResetRiskWarning(int state) {
  if (state == 0) RiskWarningPending() = 1;
  return RiskWarningPending();
}

void CQuickTradeDlg4::BuildTemplate(CDialogTemplate& tpl) {
  m_captionTemplate = LoadString(IDS_QUICKTRADE_CAPTION);
  tpl.Caption(m_captionTemplate).Style(kCaptionDlgStyle).Size(kQuickTradeWidth, kQuickTradeHeight);
  const int top = kOwnerCaptionHeight + kQuickMargin;
  tpl.Static(kQtyLabelId, LoadString(IDS_QUICKTRADE_QTY), CRect(kQuickMargin, top, kQuickMargin + kQuickLabelWidth, top + kQuickRowHeight));
  tpl.Edit(kQtyEditId, CRect(kQuickMargin + kQuickLabelWidth, top, kQuickTradeWidth - kQuickMargin, top + kQuickRowHeight));
  tpl.CheckBox(kConfirmBoxId, LoadString(IDS_QUICKTRADE_CONFIRM),
               CRect(kQuickMargin, top + kQuickRowHeight + 6, kQuickTradeWidth - kQuickMargin, top + 2 * kQuickRowHeight + 6));
  tpl.Static(kStateTextId, std::string(),
             CRect(kQuickMargin, top + 2 * kQuickRowHeight + 12, kQuickTradeWidth - kQuickMargin, top + 3 * kQuickRowHeight + 12));
}

BOOL CQuickTradeDlg4::OnInitDialog() {
  COwnerDrawCaptionDlg::OnInitDialog();
  ShowSlot();
  return TRUE;
}

void CQuickTradeDlg4::FormatCaption(int number) {
  std::string caption = m_captionTemplate.empty() ? LoadString(IDS_QUICKTRADE_CAPTION) : m_captionTemplate;
  // The resource text is never a format: only its placeholder is replaced.
  const std::size_t at = caption.find(kNumberPlaceholder);
  if (at != std::string::npos) caption.replace(at, std::char_traits<char>::length(kNumberPlaceholder), std::to_string(number));
  SetWindowText(caption);
}

void CQuickTradeDlg4::UpdateLayout() {
  if (GetSafeHwnd() == nullptr) return;
  const CRect body = GetBodyRect();
  const int top = body.top + kQuickMargin;
  const int right = body.right - kQuickMargin;
  if (CWnd* label = GetDlgItem(kQtyLabelId)) label->MoveWindow(CRect(kQuickMargin, top, kQuickMargin + kQuickLabelWidth, top + kQuickRowHeight));
  if (CWnd* edit = GetDlgItem(kQtyEditId)) edit->MoveWindow(CRect(kQuickMargin + kQuickLabelWidth, top, right, top + kQuickRowHeight));
  if (CWnd* box = GetDlgItem(kConfirmBoxId))
    box->MoveWindow(CRect(kQuickMargin, top + kQuickRowHeight + 6, right, top + 2 * kQuickRowHeight + 6));
  if (CWnd* state = GetDlgItem(kStateTextId))
    state->MoveWindow(CRect(kQuickMargin, top + 2 * kQuickRowHeight + 12, right, top + 3 * kQuickRowHeight + 12));
}

void CQuickTradeDlg4::OnSize(UINT type, int cx, int cy) {
  COwnerDrawCaptionDlg::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) UpdateLayout();
}

void CQuickTradeDlg4::Init(const CQTModeData4& slot, HWND notify) {
  m_slot.Copy(slot);
  m_notify = notify;
  ShowSlot();
}

void CQuickTradeDlg4::ApplySlot(const CQTModeData4& slot) {
  m_slot.CopyGeneral(slot);
  ShowSlot();
}

void CQuickTradeDlg4::ShowSlot() {
  if (GetSafeHwnd() == nullptr) return;
  // The controls' own notifications while they are filled are no user change.
  m_showing = true;
  int vol = 0;
  m_slot.GetLastOrder(&vol, nullptr, nullptr, nullptr, nullptr);
  SetDlgItemText(kQtyEditId, std::to_string(vol));
  // ShowCom is the no-confirmation flag: the box says that a send is confirmed first.
  CheckDlgButton(kConfirmBoxId, m_slot.GetShowCom() == 0 ? BST_CHECKED : BST_UNCHECKED);
  m_showing = false;
}

void CQuickTradeDlg4::OnTradeLoginChanged(const std::string& tsid, BOOL login) {
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(kStateTextId, tsid + " " + LoadString(login ? IDS_QUICKTRADE_LOGGED_IN : IDS_QUICKTRADE_LOGGED_OUT));
}

BOOL CQuickTradeDlg4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kQtyEditId && code == EN_CHANGE) {
    if (m_showing) return TRUE;
    const std::string text = GetDlgItemText(kQtyEditId);
    char* end = nullptr;
    const long qty = std::strtol(text.c_str(), &end, 10);
    // Only a whole positive number is a quantity; anything else waits for the user to finish typing.
    if (text.empty() || end == nullptr || *end != '\0' || qty <= 0) return TRUE;
    int vol = 0, offset = 0, cond = 0, tradeType = 0, orderType = 0;
    m_slot.GetLastOrder(&vol, &offset, &cond, &tradeType, &orderType);
    m_slot.SetLastOrder(static_cast<int>(qty), offset, cond, tradeType, orderType);
    ReportSharedChange();
    return TRUE;
  }
  if (id == kConfirmBoxId) {
    if (m_showing) return TRUE;
    m_slot.SetShowCom(IsDlgButtonChecked(kConfirmBoxId) != 0 ? 0 : 1);
    ReportSharedChange();
    return TRUE;
  }
  return COwnerDrawCaptionDlg::OnCommand(wParam, lParam);
}

void CQuickTradeDlg4::ReportSharedChange() {
  // Sent, not posted: the frame manager copies the settings while they are the ones the user just made.
  if (m_notify != nullptr) ::SendMessage(m_notify, WM_QUICKTRADE_SETTINGS_CHANGED, 0, reinterpret_cast<LPARAM>(&m_slot));
}

void CQuickTradeDlg4::OnCancel() { OnClose(); }

void CQuickTradeDlg4::OnClose() {
  if (m_notify == nullptr) {
    ShowWindow(SW_HIDE);
    return;
  }
  // The slot keeps where the window stood and that it is closed; then the frame manager frees the window.
  CRect rect;
  GetWindowRect(&rect);
  m_slot.SetDlgPos(rect.left, rect.top);
  m_slot.SetDlgSize(rect.Width(), rect.Height());
  m_slot.SetDlgShow(0);
  ::SendMessage(m_notify, WM_QUICKTRADE_SLOT_CHANGED, 0, reinterpret_cast<LPARAM>(&m_slot));
  ShowWindow(SW_HIDE);
  ::PostMessage(m_notify, WM_QUICKTRADE_CLOSED, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0);
}
