/*
 * Joins the market data's exchange table with the login's entitlement records and shows the
 * matches in a two-column list. BuildTemplate places the intro text and the button, OnInitDialog
 * creates the list between them and calls FillRows, and OnSize applies the same margins to a
 * changed window. FillRows adds each match to m_rows and to the list control in one step, so both
 * hold the same rows in the same order. An m_rows left empty makes OnInitDialog post the button's
 * own command.
 */
#include "services/WarnningDlg.h"

#include <memory>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"

namespace {

// The market data's exchange table of every exchange the service knows.
constexpr int kWarnExchangeFlag = 1;
// The entitlements of exchanges.
constexpr int kWarnAuthKind = 0;
// The string table spends the numbers of the two columns' titles on other texts, so the dialog keeps its own.
constexpr char kWarnTextExchange[] = "交易所";
constexpr char kWarnTextWarning[] = "提醒事項";
constexpr char kWarnTextCaption[] = "交易所提醒";
constexpr char kWarnTextOK[] = "確定";
constexpr int kWarnWidth = 420;
constexpr int kWarnHeight = 300;
constexpr int kWarnMargin = 10;
constexpr int kWarnIntroHeight = 40;
constexpr int kWarnButtonWidth = 80;
constexpr int kWarnButtonHeight = 26;

}  // namespace

CWarnningDlg::CWarnningDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void CWarnningDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kWarnWidth, kWarnHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME).Caption(kWarnTextCaption);
  tpl.Static(kTextId, std::string(), CRect(kWarnMargin, kWarnMargin, kWarnWidth - kWarnMargin, kWarnMargin + kWarnIntroHeight));
  tpl.Button(IDOK, kWarnTextOK,
             CRect(kWarnWidth - kWarnMargin - kWarnButtonWidth, kWarnHeight - kWarnMargin - kWarnButtonHeight,
                   kWarnWidth - kWarnMargin, kWarnHeight - kWarnMargin),
             BS_DEFPUSHBUTTON);
}

BOOL CWarnningDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kTextId, StrFormat("%s\r\n%s", LoadString(kIntroFirst).c_str(), LoadString(kIntroSecond).c_str()));
  const int listTop = 2 * kWarnMargin + kWarnIntroHeight;
  // The list is created here and not in the template, so OnSize has to check that its window
  // exists. It spans 60 to 254 in height: 2 * 10 + 40 at the top and 300 - 20 - 26 at the bottom,
  // which leaves a margin of 10 above the button at 264.
  m_list.Create(LVS_REPORT | WS_CHILD | WS_VISIBLE | WS_BORDER,
                CRect(kWarnMargin, listTop, kWarnWidth - kWarnMargin, kWarnHeight - 2 * kWarnMargin - kWarnButtonHeight),
                this, kListId);
  m_list.InsertColumn(0, kWarnTextExchange, LVCFMT_LEFT, kExchangeColumnWidth);
  m_list.InsertColumn(1, kWarnTextWarning, LVCFMT_LEFT, kWarningColumnWidth);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FLATSB | LVS_EX_INFOTIP);
  // Needs the list window and both columns, since it inserts items and sets the text of column 1.
  FillRows();
  // Nothing to tell: the dialog ends as soon as its run begins.
  if (m_rows.empty()) PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return TRUE;
}

void CWarnningDlg::FillRows() {
  m_list.DeleteAllItems();
  m_rows.clear();
  HQExchange* table = nullptr;
  int count = 0;
  if (!HQGetExch(&table, &count, kWarnExchangeFlag) || table == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%s", "CWarnningDlg: no exchange table, no warnings listed");
    return;
  }
  // The table is an array that this method has to free; the owner takes it before the loops, so it
  // is released however they end.
  std::unique_ptr<HQExchange[]> owned(table);
  const std::vector<KVS_AUTHINFO> auths = KVSLoginAuthRecords(kWarnAuthKind);
  for (int i = 0; i < count; ++i) {
    for (const KVS_AUTHINFO& auth : auths) {
      const std::string warning = KvsRecordText(auth.exchTitle, sizeof auth.exchTitle);
      // An entitlement without a text is passed over and does not end the search: if an exchange's
      // first record is empty and its second carries a text, the second makes the row.
      if (KvsAuthExchange(auth) != table[i].id || warning.empty()) continue;
      m_rows.push_back({HQExchangeName(table[i]), warning});
      const int item = m_list.InsertItem(m_list.GetItemCount(), m_rows.back().exchange);
      m_list.SetItemText(item, 1, warning);
      break;
    }
  }
}

void CWarnningDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // The text keeps its height and the button its corner; the list takes what the window gains or loses.
  if (CWnd* text = GetDlgItem(kTextId)) text->MoveWindow(kWarnMargin, kWarnMargin, cx - 2 * kWarnMargin, kWarnIntroHeight);
  if (CWnd* ok = GetDlgItem(IDOK))
    ok->MoveWindow(cx - kWarnMargin - kWarnButtonWidth, cy - kWarnMargin - kWarnButtonHeight, kWarnButtonWidth, kWarnButtonHeight);
  const int listTop = 2 * kWarnMargin + kWarnIntroHeight;
  if (m_list.GetSafeHwnd() != nullptr)
    m_list.MoveWindow(kWarnMargin, listTop, cx - 2 * kWarnMargin, cy - listTop - 2 * kWarnMargin - kWarnButtonHeight);
}
