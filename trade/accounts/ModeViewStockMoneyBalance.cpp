/*
 * Supplies the ledger report of an account: the query for a range of dates, the answer fields, the
 * columns and the rows. Two date pickers, made by this view and not by the dialog template, hold
 * the range; MayQuery checks it and FillParams sends it as whole numbers. BuildBar and LayoutBar
 * reserve and place the pickers' part of the bar, then pass the rest on to the base view.
 */
#include "trade/accounts/ModeViewStockMoneyBalance.h"

#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DC.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeStockMoneyBalanceRec.h"
#include "trade/accounts/ModeViewStockUnGain.h"

namespace {

const ViewFieldDef kLedgerFields[] = {{0, "tradetime"}, {1, "memo"}, {2, "oamt"}, {3, "iamt"},
                                      {4, "leftamt"},   {5, "cur"},  {6, ""}};
constexpr const char* kLedgerDateFormat = "yyyy/MM/dd";
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

CModeViewStockMoneyBalance::CModeViewStockMoneyBalance(CWnd* parent)
    : CAccountReportView(IDD_MODE_VIEW_STOCK_LEDGER, parent, CModeViewStockUnGain::MoneyViewTraits()) {}

const char* CModeViewStockMoneyBalance::QueryKey() const { return kAccountKeyLedger; }

// The date as one decimal number: 7 March 2024 gives 2024 * 10000 + 3 * 100 + 7 = 20240307. A
// picker that could not be created gives 0.
int CModeViewStockMoneyBalance::PickerDate(const CDateTimeCtrl& picker) {
  if (picker.GetSafeHwnd() == nullptr) return 0;
  CTime time;
  picker.GetTime(time);
  return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

// The count is set before the values, and the first call that fails ends the chain and makes the
// result false. The last two parameters are sent as empty texts.
bool CModeViewStockMoneyBalance::FillParams(ITSParam& params) {
  return params.SetCount(kLedgerParamCount) && params.SetInt(0, kLedgerQueryKind) &&
         params.SetInt(1, PickerDate(m_start)) && params.SetInt(2, PickerDate(m_end)) && params.SetText(3, "") &&
         params.SetText(4, "");
}

const ViewFieldDef* CModeViewStockMoneyBalance::Fields() const { return kLedgerFields; }

std::size_t CModeViewStockMoneyBalance::RowTexts() const { return kLedgerTexts; }

// The first two columns and column 5, the currency, are left-aligned, the rest right-aligned. Date
// and memo have widths of their own.
std::vector<AccountViewColumn> CModeViewStockMoneyBalance::Columns() const {
  std::vector<AccountViewColumn> columns;
  for (std::size_t column = 0; column < std::size(kLedgerTitles); ++column)
    columns.push_back({kLedgerTitles[column],
                       column < 2 || column == 5 ? static_cast<UINT>(DT_LEFT) : static_cast<UINT>(DT_RIGHT),
                       column == 0 ? kAccountDateWidth : column == 1 ? kAccountMemoWidth : 0});
  return columns;
}

// Texts that do not parse give null before any currency name is looked up.
std::unique_ptr<CReportRecord> CModeViewStockMoneyBalance::MakeRecord(const std::vector<std::string>& texts) {
  LedgerRow row;
  if (!LedgerRow::FromTexts(texts, &row)) return nullptr;
  // The currency under the trade service's name for it; the code itself where the service names none.
  std::string name = row.currency;
  if (const CDealMgr* deal = DealMgr())
    if (CActReportConfig* config = GetActReportConfig(deal->GetActServiceTSID())) config->GetCurrencyName(&name, row.currency);
  return std::make_unique<CModeStockMoneyBalanceRec>(row, name);
}

// The range is checked first, and equal times pass. Unlike the bank balance view, this one also
// refuses when no account is selected; the log then shows service kind -1.
bool CModeViewStockMoneyBalance::MayQuery() {
  CTime from, to;
  if (m_start.GetSafeHwnd() != nullptr && m_end.GetSafeHwnd() != nullptr) {
    m_start.GetTime(from);
    m_end.GetTime(to);
    if (from.GetTime() > to.GetTime()) {
      kvShowMessageStr(GetSafeHwnd(), LoadString(kAccountStrLedgerRange), MB_ICONHAND);
      return false;
    }
  }
  const AccInfo* account = GetSelectedAccount();
  if (account != nullptr && account->serviceKind == kAccountServiceKindLedger) return true;
  KVLogLine("AccountView", KVLOG_INFO, "CModeViewStockMoneyBalance::MayQuery() service kind %d keeps no ledger",
            account != nullptr ? account->serviceKind : -1);
  kvShowMessageStr(GetSafeHwnd(),
                   FormatResource(LoadString(kAccountStrServiceLacks), {LoadString(kAccountStrLedgerName)}), MB_OK);
  return false;
}

// Leaves room for a picker on either side of the "~" text. The base view's part starts 4 units
// after the second picker.
void CModeViewStockMoneyBalance::BuildBar(CDialogTemplate& tpl, int x) {
  const int to = x + kLedgerPickerWidth + 2;
  tpl.Static(IDC_LEDGER_VIEW_TO, "~", CRect(to, 0, to + kLedgerToWidth, kAccountBarHeight));
  CAccountReportView::BuildBar(tpl, to + kLedgerToWidth + kLedgerPickerWidth + 4);
}

// The offsets repeat those of BuildBar, so a change to one has to be made in both.
void CModeViewStockMoneyBalance::LayoutBar(int x) {
  const int to = x + kLedgerPickerWidth + 2;
  const int end = to + kLedgerToWidth;
  if (m_start.GetSafeHwnd() != nullptr) m_start.MoveWindow(CRect(x, 0, x + kLedgerPickerWidth, kAccountBarHeight));
  if (CWnd* text = GetDlgItem(IDC_LEDGER_VIEW_TO)) text->MoveWindow(CRect(to, 0, end, kAccountBarHeight));
  if (m_end.GetSafeHwnd() != nullptr) m_end.MoveWindow(CRect(end, 0, end + kLedgerPickerWidth, kAccountBarHeight));
  CAccountReportView::LayoutBar(end + kLedgerPickerWidth + 4);
}

BOOL CModeViewStockMoneyBalance::OnInitDialog() {
  // Both pickers start at yesterday: the range is one day.
  const CTime yesterday(CTime::GetCurrentTime().GetTime() - kSecondsPerDay);
  const int x = BarStart();
  // Both pickers are created at the same place; LayoutBar moves the second one to its own. One
  // that fails is skipped: its date is then sent as 0 and MayQuery leaves the range unchecked.
  for (CDateTimeCtrl* picker : {&m_start, &m_end}) {
    const UINT id = picker == &m_start ? IDC_LEDGER_VIEW_START : IDC_LEDGER_VIEW_END;
    if (!picker->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(x, 0, x + kLedgerPickerWidth, kAccountBarHeight), this,
                        id)) {
      KVLogLine("AccountView", KVLOG_FAILURE, "CModeViewStockMoneyBalance::OnInitDialog() no date picker %u", id);
      continue;
    }
    picker->SetFormat(kLedgerDateFormat);
    picker->SetTime(yesterday);
  }
  // The base set-up runs last, when the pickers exist and have their dates.
  return CAccountReportView::OnInitDialog();
}
