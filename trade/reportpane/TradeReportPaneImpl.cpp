/*
 * Keeps the trade service's accounts in step with the account box, runs the order and fills
 * reports of one market group, and reacts to login states, trade notices and timers. A change of
 * account or group cancels the running requests, rebuilds the reports when the group differs, and
 * queries again; answers come back through OnRequestDone or OnOrderRefreshed. Notices for the
 * selected account refresh its reports, while notices for another listed account put it in a
 * pending list that makes the switch icon blink. The account list must match the box entry for
 * entry, and the selected group may briefly differ from the group the reports were built for,
 * which is how a group change is noticed. Layout work goes to the style that the mode data
 * selects.
 */
#include "trade/reportpane/TradeReportPaneImpl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>
#include <vector>

#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/OwnerDrawCaptionDlg.h"
#include "frame/FrameStatusRules.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradePaneManager.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ResizeDialog.h"
#include "trade/reportpane/ReportPlaceholder.h"
#include "trade/reportpane/TradeReportLayoutStyle.h"
#include "trade/reports/ReportNotice.h"
#include "trade/reports/TradeAuthFutOptReport.h"
#include "trade/reports/TradeAuthOverseasReport.h"
#include "trade/reports/TradeAuthStockReport.h"
#include "trade/reports/TradeMatchFutOptReport.h"
#include "trade/reports/TradeMatchOverseasReport.h"
#include "trade/reports/TradeMatchStockReport.h"

namespace {

// The groups' buttons, the account kinds each lists and the account each group last traded with.
struct GroupInfo {
  int button;
  // Three fixed slots; a group with fewer kinds repeats its last one. Kind 0 stands in every
  // group's list.
  int kinds[3];
  // Points at the shared string itself, so a lookup sees the account traded last at that moment.
  std::string* lastTraded;
  int followKind;  // the kind a view's follow request names for the group
};
// Indexed by group number, so the entries must stay in the order of the kReportGroup constants: 0
// stock, 1 futures and options, 2 overseas.
const GroupInfo kGroups[] = {
    {IDC_TRADE_REPORT_GROUP_STOCK, {0, 1, 4}, &CDealMgr::strViewAccLastTradeID, 1},
    {IDC_TRADE_REPORT_GROUP_FUTOPT, {0, 2, 2}, &CDealMgr::strViewAccLastTradeIDFutOpt, 2},
    {IDC_TRADE_REPORT_GROUP_OVERSEAS, {0, 3, 3}, &CDealMgr::strViewAccLastTradeIDHK, 3},
};

// Guards every use of a group number as an index into kGroups where the number may be out of
// range.
bool ValidGroup(int group) { return group >= kReportGroupStock && group <= kReportGroupOverseas; }

bool KindInGroup(int kind, int group) {
  if (!ValidGroup(group)) return false;
  for (int k : kGroups[group].kinds)
    if (k == kind) return true;
  return false;
}

// The id field need not end with a zero when it is full, so the length is bounded by the array.
std::string IdOf(const AccInfo& account) { return std::string(account.tradeId, strnlen(account.tradeId, sizeof account.tradeId)); }

// Kind -1 with an empty id means no account. LoadAccounts admits kinds 0 to 4 only, so this value
// never equals a listed account.
AccInfo EmptyAccount() {
  AccInfo account{};
  account.kind = -1;
  return account;
}

// A 32-bit value of the notification record at a byte offset (the record is read as the broker sent it).
int IntAt(const HVP_NOTIFY& record, size_t offset) {
  // Copied bytewise because the offset need not suit an int's alignment. The caller must keep
  // offset plus four bytes inside the record.
  int value = 0;
  std::memcpy(&value, reinterpret_cast<const BYTE*>(&record) + offset, sizeof value);
  return value;
}

// A type 1 notice holds decimal text at this offset instead of an integer, so ClassifyNotice reads
// it differently for that type.
constexpr size_t kNoticeCodeOffset = 72;
constexpr size_t kNoticeFlagOffset = 76;
constexpr size_t kNoticeOnlyAccountOffset = 84;
// In a type 0 notice this code counts only together with a nonzero flag, and the reload code below
// needs no flag. Other type 0 codes are ignored.
constexpr int kStatusChanged = 100;
constexpr int kStatusReload = 300;
constexpr int kAllNoticeFlags = kNoticeFlagOrders | kNoticeFlagOrders2 | kNoticeFlagBoth;

// Read from the settings at every call, so switching the option takes effect without a reload.
// Without a deal manager it counts as off.
bool ViewSyncOn() {
  const CDealMgr* deal = DealMgr();
  return deal != nullptr && deal->GetTradeSetting()->GetViewSyncAccID() != 0;
}

}  // namespace

CTradeReportPaneImpl::CTradeReportPaneImpl(CResizeDialog* owner, CWnd* mainFrame)
    : m_owner(owner), m_mainFrame(mainFrame), m_current(EmptyAccount()) {
  // The view starts with no current account, so the first active LoadAccounts falls through to the
  // last traded account when view syncing is on.
  SetHostWindow(owner);
  m_styles.Create(this);
}

CTradeReportPaneImpl::~CTradeReportPaneImpl() = default;

// Null until a main frame can be found. Callers must allow for that: IsSplit then takes the layout
// as combined, and the layout switches do nothing.
CTradeReportModeData* CTradeReportPaneImpl::GetModeData() const {
  CMainFrame* main = FindMainFrame();
  return main != nullptr ? main->GetTradeReportModeData() : nullptr;
}

std::shared_ptr<CTradeReportLayoutStyle> CTradeReportPaneImpl::GetLayoutStyle() const { return m_styles.Get(GetModeData()); }

std::span<const VeskaFieldReport> CTradeReportPaneImpl::GetOrderColumnTable(int group) const {
  int count = 0;
  const VeskaFieldReport* table = group == kReportGroupStock    ? CTradeAuthStockReport::GetColumnTable(&count)
                                  : group == kReportGroupFutOpt ? CTradeAuthFutOptReport::GetColumnTable(&count)
                                  : group == kReportGroupOverseas ? CTradeAuthOverseasReport::GetColumnTable(&count)
                                                                  : nullptr;
  // An unknown group or an empty table gives an empty span. Otherwise the span refers to the
  // report class's own table and copies nothing.
  if (table == nullptr || count <= 0) return {};
  return std::span<const VeskaFieldReport>(table, static_cast<size_t>(count));
}

// Replaces both reports. The controls are emptied before the old reports are released, then the
// headings get the group's columns, then the new reports are made on the controls. An unknown
// group leaves both report pointers null but is still recorded as built, so SetGroupReports(false)
// does not try it again.
void CTradeReportPaneImpl::BuildGroupReports(int group) {
  ClearReport(m_orderCtrl);
  ClearReport(m_matchCtrl);
  m_orderReport.reset();
  m_matchReport.reset();
  m_reportGroup = group;
  m_reportsMade = true;
  int orderCount = 0, matchCount = 0;
  const VeskaFieldReport* orderTable = nullptr;
  const VeskaFieldReport* matchTable = nullptr;
  switch (group) {
    case kReportGroupStock:
      orderTable = CTradeAuthStockReport::GetColumnTable(&orderCount);
      matchTable = CTradeMatchStockReport::GetColumnTable(&matchCount);
      break;
    case kReportGroupFutOpt:
      orderTable = CTradeAuthFutOptReport::GetColumnTable(&orderCount);
      matchTable = CTradeMatchFutOptReport::GetColumnTable(&matchCount);
      break;
    case kReportGroupOverseas:
      orderTable = CTradeAuthOverseasReport::GetColumnTable(&orderCount);
      matchTable = CTradeMatchOverseasReport::GetColumnTable(&matchCount);
      break;
    default:
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::BuildGroupReports() no group %d", group);
      return;
  }
  // The two tables have their own lengths, and the overseas column order further down looks its
  // ids up among the columns set here.
  if (CCustomReportHeader* header = m_orderCtrl.GetReportHeader()) header->InitHeader(orderTable, orderCount);
  if (CCustomReportHeader* header = m_matchCtrl.GetReportHeader()) header->InitHeader(matchTable, matchCount);
  if (group == kReportGroupStock) {
    m_orderReport = std::make_shared<CTradeAuthStockReport>(&m_orderCtrl, this);
    m_matchReport = std::make_shared<CTradeMatchStockReport>(&m_matchCtrl, this);
  } else if (group == kReportGroupFutOpt) {
    m_orderReport = std::make_shared<CTradeAuthFutOptReport>(&m_orderCtrl, this);
    m_matchReport = std::make_shared<CTradeMatchFutOptReport>(&m_matchCtrl, this);
  } else {
    m_orderReport = std::make_shared<CTradeAuthOverseasReport>(&m_orderCtrl, this);
    m_matchReport = std::make_shared<CTradeMatchOverseasReport>(&m_matchCtrl, this);
    // The overseas fills show every column, in this order from the left.
    if (m_matchCtrl.GetSafeHwnd() != nullptr) {
      for (int c = 0; c < m_matchCtrl.GetColumnCount(); ++c) m_matchCtrl.GetColumn(c)->SetVisible(FALSE);
      int position = 0;
      // These are item ids, not positions. The position advances even for an id the control lacks:
      // 6, 3, 9 and 2 aim at 0, 1, 2 and 3, and 2 still aims at 3 when 9 is missing.
      for (int id : {6, 3, 9, 2, 5, 4, 1, 10, 11, 7, 8, 0, 12}) {
        if (CReportColumn* column = m_matchCtrl.FindColumn(id)) {
          column->SetVisible(TRUE);
          m_matchCtrl.MoveColumn(column, position);
        }
        ++position;
      }
    }
  }
}

void CTradeReportPaneImpl::SetGroupReports(bool always) {
  // Rebuilding would throw the rows away, so reports already made for the selected group are kept
  // unless the caller insists.
  if (!always && m_reportsMade && m_selectedGroup == m_reportGroup) return;
  BuildGroupReports(m_selectedGroup);
}

// ---- accounts ----

CComboBox* CTradeReportPaneImpl::AccountBox() const {
  return m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr ? m_owner->GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_ACCOUNT)
                                                                 : nullptr;
}

int CTradeReportPaneImpl::SelectedIndex() const {
  CComboBox* box = AccountBox();
  // The box and the list go together; a mismatch counts as no selection.
  if (box == nullptr || box->GetCount() != static_cast<int>(m_accounts.size())) return -1;
  // The box may have no current entry, which gives a negative index. Callers get either -1 or an
  // index that is valid in m_accounts.
  const int index = box->GetCurSel();
  return index >= 0 && index < static_cast<int>(m_accounts.size()) ? index : -1;
}

// Query disables these two buttons while an answer is awaited, and OnRequestDone enables them
// again. A button missing from the dialog is skipped.
void CTradeReportPaneImpl::SetButtonsEnabled(bool enabled) {
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) return;
  for (int id : {IDC_TRADE_REPORT_QUERY, IDC_TRADE_REPORT_LAYOUT})
    if (CWnd* button = m_owner->GetDlgItem(id)) button->EnableWindow(enabled ? TRUE : FALSE);
}

// Refills the box and the list from the service. An inactive service leaves both empty, forgets
// the current account and clears the reports; an active one keeps m_current through the refill so
// that the same account can be selected again. Without a stock manager or an account box nothing
// changes.
void CTradeReportPaneImpl::LoadAccounts(const std::string& tsid, bool active) {
  CComboBox* box = AccountBox();
  if (g_pStockMgr == nullptr || box == nullptr) return;
  m_accounts.clear();
  m_pending.clear();
  StopBlink();
  box->ResetContent();
  // A query interrupted by the reload may have left the buttons disabled, so they are released
  // here.
  SetButtonsEnabled(true);
  if (!active) {
    box->SetCurSel(-1);
    m_current = EmptyAccount();
    ClearReport(m_orderCtrl);
    ClearReport(m_matchCtrl);
    return;
  }
  ITSObject* service = CDealMgr::GetTSObject(tsid);
  if (service == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::LoadAccounts() no trade service %s", tsid.c_str());
    return;
  }
  const int count = service->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account = EmptyAccount();
    // Unreadable accounts and kinds outside 0 to 4 are left out. The kind tables know no others.
    if (!service->GetAccount(i, &account) || account.kind < 0 || account.kind > 4) continue;
    const std::string name(account.name, strnlen(account.name, sizeof account.name));
    // An account joins the list only when the box took its name. This keeps both counts equal,
    // which SelectedIndex and SelectAccount demand.
    if (box->AddString(name) >= 0) m_accounts.push_back(account);
  }
  // Gives back the reference taken by GetTSObject. The service must not be used after this.
  service->Release();
  if (box->GetCount() == 0) return;
  // The first account is the fallback: it stays selected when the account looked for below is no
  // longer listed.
  if (box->GetCurSel() < 0) box->SetCurSel(0);
  if (!IdOf(m_current).empty())
    SelectAccount(IdOf(m_current), m_current.kind);
  else if (ViewSyncOn() && ValidGroup(m_selectedGroup))
    SelectAccount(*kGroups[m_selectedGroup].lastTraded, kGroups[m_selectedGroup].followKind);
}

// Selects by id and kind together, since two listed accounts may share an id. On success the box
// and m_current agree; on failure both stay as they were.
bool CTradeReportPaneImpl::SelectAccount(const std::string& id, int kind) {
  CComboBox* box = AccountBox();
  if (box == nullptr || box->GetCount() != static_cast<int>(m_accounts.size())) return false;
  for (size_t i = 0; i < m_accounts.size(); ++i) {
    if (IdOf(m_accounts[i]) != id || m_accounts[i].kind != kind) continue;
    box->SetCurSel(static_cast<int>(i));
    // Zeroing the record first, then copying at most one byte less than the field, leaves an
    // ending zero. Only the id and the kind are filled; the full record comes from
    // GetSelectedAccount.
    m_current = EmptyAccount();
    std::strncpy(m_current.tradeId, id.c_str(), sizeof m_current.tradeId - 1);
    m_current.kind = kind;
    return true;
  }
  return false;
}

BOOL CTradeReportPaneImpl::GetSelectedAccount(AccInfo* out) const {
  const int index = SelectedIndex();
  // With no selection the output is still written, as the empty account of kind -1, so a caller
  // that ignores the result reads no stale data.
  if (index < 0) {
    if (out != nullptr) *out = EmptyAccount();
    return FALSE;
  }
  if (out != nullptr) *out = m_accounts[static_cast<size_t>(index)];
  return TRUE;
}

bool CTradeReportPaneImpl::IsSelectedAccount(const std::string& id, int kind) const {
  AccInfo selected{};
  return GetSelectedAccount(&selected) && IdOf(selected) == id && selected.kind == kind;
}

// Searches the list without touching the box or the current account. When nothing matches, the
// output becomes the empty account, and SwitchToPendingAccount relies on its kind of -1.
bool CTradeReportPaneImpl::FindAccount(const std::string& id, int kind, AccInfo* out) const {
  for (const AccInfo& account : m_accounts) {
    if (IdOf(account) != id || account.kind != kind) continue;
    if (out != nullptr) *out = account;
    return true;
  }
  if (out != nullptr) *out = EmptyAccount();
  return false;
}

bool CTradeReportPaneImpl::IsSelectionChanged() const {
  AccInfo selected{};
  // The box moves before m_current does, and the difference between them is the change. An empty
  // selection counts as no change, so the reports on view stay.
  if (!GetSelectedAccount(&selected)) return false;
  return IdOf(selected) != IdOf(m_current) || selected.kind != m_current.kind;
}

// Derives the group from the selected account and builds its reports if they differ. Kind 0
// belongs to every group but goes to stock here. Without a selection the group and the reports are
// left alone, and the result is false.
bool CTradeReportPaneImpl::SyncGroupToAccount() {
  AccInfo selected{};
  if (!GetSelectedAccount(&selected)) return false;
  if (selected.kind == 0 || selected.kind == 1 || selected.kind == 4)
    m_selectedGroup = kReportGroupStock;
  else if (selected.kind == 2)
    m_selectedGroup = kReportGroupFutOpt;
  else if (selected.kind == 3)
    m_selectedGroup = kReportGroupOverseas;
  SetGroupReports(false);
  return true;
}

// Picks the account to show after a group change. With view syncing on, the group's last traded
// account is preferred; otherwise, or when it is not listed, the first account of a fitting kind
// is taken. For futures and options, a list with kinds 1, 0, 2 gives the second account, because
// kind 0 fits every group.
bool CTradeReportPaneImpl::SelectGroupDefaultAccount() {
  if (!ValidGroup(m_selectedGroup)) return false;
  const GroupInfo& group = kGroups[m_selectedGroup];
  if (ViewSyncOn() && !m_accounts.empty()) {
    const AccInfo* last = nullptr;
    for (const AccInfo& account : m_accounts)
      if (KindInGroup(account.kind, m_selectedGroup) && IdOf(account) == *group.lastTraded) last = &account;
    if (last != nullptr) return SelectAccount(IdOf(*last), last->kind);
  }
  for (const AccInfo& account : m_accounts)
    if (KindInGroup(account.kind, m_selectedGroup)) return SelectAccount(IdOf(account), account.kind);
  return false;
}

void CTradeReportPaneImpl::OnAccountChanged() {
  // With automatic queries off, the pending mark also stays, since the account's reports were not
  // fetched.
  if (!m_autoQuery) return;
  RequeryAll();
  AccInfo selected{};
  if (GetSelectedAccount(&selected)) ClearPendingAccount(selected);
}

void CTradeReportPaneImpl::OnAccountSelChange() {
  if (IsSelectionChanged()) {
    // Requests of the old account are cancelled before the account and the reports change, so
    // their answers are not awaited by the new ones.
    CancelRequests();
    GetSelectedAccount(&m_current);
    SyncGroupToAccount();
    OnAccountChanged();
  }
  UpdateGroupButtonChecks();
}

void CTradeReportPaneImpl::OnGroupButton() {
  // The caller sets m_selectedGroup first, while m_reportGroup still names the group on view.
  // Choosing the same group again therefore queries nothing and only restores the buttons' check
  // marks.
  if (m_selectedGroup != m_reportGroup) {
    CancelRequests();
    SetGroupReports(false);
    SelectGroupDefaultAccount();
    OnAccountChanged();
  }
  UpdateGroupButtonChecks();
}

// Moves the view to the account used elsewhere, when syncing is on. A kind that belongs to another
// group switches the group first: kind 2 while stock is shown selects group 1, and the group's
// last traded account decides which account appears. Within the same group the account is selected
// directly.
void CTradeReportPaneImpl::FollowAccount(int kind, const std::string& id) {
  if (!ViewSyncOn() || id.empty()) return;
  if (IsSelectedAccount(id, kind)) return;
  for (int group = kReportGroupStock; group <= kReportGroupOverseas; ++group) {
    if (kind == kGroups[group].followKind && m_selectedGroup != group) {
      m_selectedGroup = group;
      OnGroupButton();
      return;
    }
  }
  if (SelectAccount(id, kind)) {
    OnAccountChanged();
    UpdateGroupButtonChecks();
  }
}

// Enabling and showing follow different rules. A group with accounts is enabled, but the buttons
// show only when at least two groups have accounts and hiding is not asked for. With stock
// accounts of kind 1 alone, the stock button is enabled yet hidden; one kind 0 account makes all
// three groups present.
void CTradeReportPaneImpl::UpdateGroupButtons() {
  bool present[3] = {false, false, false};
  for (const AccInfo& account : m_accounts)
    for (int group = 0; group < 3; ++group)
      if (KindInGroup(account.kind, group)) present[group] = true;
  const int presentCount = present[0] + present[1] + present[2];
  for (int group = 0; group < 3; ++group) {
    const bool enabled = present[group];
    const bool visible = present[group] && presentCount > 1 && !m_groupButtonsHidden;
    // FindItem's result is changed and then stored back with SetItem. A differing id means the
    // rows lack this button. The rows and the window must agree, because a layout rebuild shows
    // controls by the rows.
    CCtrlRowItem item = m_rows.FindItem(kGroups[group].button);
    if (item.GetID() == kGroups[group].button) {
      item.SetVisible(visible ? TRUE : FALSE);
      item.SetEnabled(enabled ? TRUE : FALSE);
      m_rows.SetItem(item);
    }
    if (CWnd* button = m_owner != nullptr ? m_owner->GetDlgItem(kGroups[group].button) : nullptr) {
      button->EnableWindow(enabled ? TRUE : FALSE);
      button->ShowWindow(visible ? SW_SHOW : SW_HIDE);
      button->Invalidate();
    }
  }
}

void CTradeReportPaneImpl::UpdateGroupButtonChecks() {
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) return;
  for (int group = 0; group < 3; ++group) {
    const UINT check = group == m_selectedGroup ? BST_CHECKED : BST_UNCHECKED;
    // The picture button is preferred. The template's own button is the fallback when the picture
    // button could not be made.
    if (m_groupButtons[group].GetSafeHwnd() != nullptr)
      m_groupButtons[group].SetCheck(static_cast<int>(check));
    else if (auto* button = m_owner->GetDlgItemAs<CButton>(kGroups[group].button))
      button->SetCheck(check);
  }
}

void CTradeReportPaneImpl::UpdateSwitchIcon() {
  // The icon switches to another account, so it has no use with fewer than two.
  const bool shown = m_accounts.size() > 1;
  CCtrlRowItem item = m_rows.FindItem(IDC_TRADE_REPORT_SWITCH_ICON);
  if (item.GetID() == IDC_TRADE_REPORT_SWITCH_ICON) {
    item.SetVisible(shown ? TRUE : FALSE);
    item.SetEnabled(shown ? TRUE : FALSE);
    m_rows.SetItem(item);
  }
  if (CWnd* icon = m_owner != nullptr ? m_owner->GetDlgItem(IDC_TRADE_REPORT_SWITCH_ICON) : nullptr) {
    icon->EnableWindow(shown ? TRUE : FALSE);
    icon->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
}

// Remembers an account that has news while another one is shown. It is refused when its group's
// button is disabled or its kind is unknown. The result is true only for a newly added id, so a
// second notice for the same account returns false.
bool CTradeReportPaneImpl::MarkPendingAccount(const std::string& id, int kind) {
  auto enabled = [this](int group) {
    CWnd* button = m_owner != nullptr ? m_owner->GetDlgItem(kGroups[group].button) : nullptr;
    return button != nullptr && button->IsWindowEnabled();
  };
  int stored = kind;
  if (kind == 1 || kind == 4) {
    if (!enabled(kReportGroupStock)) return false;
  } else if (kind == 2 || kind == 3) {
    // Kind 2 belongs to group 1 and kind 3 to group 2, hence the subtraction.
    if (!enabled(kind - 1)) return false;
  } else if (kind == 0) {
    // An account of every group is kept under the first group whose button is enabled.
    stored = -1;
    for (int group = 0; group < 3 && stored < 0; ++group)
      if (enabled(group)) stored = kGroups[group].followKind;
    if (stored < 0) return false;
  } else {
    return false;
  }
  // An id already present keeps its first stored kind, and the call then returns false.
  return m_pending.emplace(id, stored).second;
}

// Shows the first pending account with freshly built reports, queries it and takes it off the
// list. The blinking ends once no other account waits.
void CTradeReportPaneImpl::SwitchToPendingAccount() {
  if (m_pending.empty()) return;
  CancelRequests();
  const auto first = m_pending.begin();
  // Id and kind are copied because the entry is erased further down.
  const std::string id = first->first;
  const int kind = first->second;
  m_selectedGroup = kind == 2 ? kReportGroupFutOpt : kind == 3 ? kReportGroupOverseas : kReportGroupStock;
  // Forced, so the reports are rebuilt even when the pending account belongs to the group already
  // shown.
  SetGroupReports(true);
  // The account keeps the kind it is listed with; a kind-0 account was stored under its group's kind.
  AccInfo listed{};
  if (!FindAccount(id, kind, &listed)) FindAccount(id, 0, &listed);
  SelectAccount(id, listed.kind >= 0 ? listed.kind : kind);
  RequeryAll();
  m_pending.erase(id);
  if (m_pending.empty()) StopBlink();
  UpdateGroupButtonChecks();
}

void CTradeReportPaneImpl::ClearPendingAccount(const AccInfo& account) {
  // Erased by id alone, whatever kind it was stored under, because a kind 0 account is kept under
  // its group's kind.
  m_pending.erase(IdOf(account));
  if (m_pending.empty()) StopBlink();
}

void CTradeReportPaneImpl::StopBlink() {
  // The lit frame is restored after the timer ends; otherwise the icon could stay dim if the last
  // tick fell on an odd second.
  if (m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr) m_owner->KillTimer(kTimerReportBlink);
  ShowBlinkFrame(kSwitchIconLit);
}

// ---- queries and notifications ----

void CTradeReportPaneImpl::Reload(const std::string& tsid, bool active) {
  // The order matters. The buttons and the icon are worked out from the new list, the group from
  // the new selection, and the layout comes after them because they change which row items are
  // visible. The query goes last, when the group's reports exist.
  LoadAccounts(tsid, active);
  UpdateGroupButtons();
  UpdateSwitchIcon();
  SyncGroupToAccount();
  UpdateGroupButtonChecks();
  LayoutClient();
  if (!m_pending.empty() && m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr)
    m_owner->SetTimer(kTimerReportBlink, kReportBlinkMs);
  Query(true);
}

bool CTradeReportPaneImpl::IsSplit() const {
  const CTradeReportModeData* mode = GetModeData();
  const int layout = mode != nullptr ? mode->GetLayout() : kTradeReportCombined;
  return layout == kTradeReportVertical || layout == kTradeReportHorizontal;
}

// Asks the shown reports for their data and keeps the buttons disabled until an answer comes.
// While the global delay flag is 1 nothing is sent and the buttons are not touched.
void CTradeReportPaneImpl::Query(bool force) {
  if (CDealMgr::bDelayQuery == 1) return;
  SetForcedQuery(force ? TRUE : FALSE);
  SetButtonsEnabled(false);
  const bool orders = ShowsOrderReport();
  bool busy = orders && m_orderReport != nullptr && m_orderReport->RequestQuery(force ? TRUE : FALSE);
  if (ShowsMatchReport()) {
    // Called into its own variable so that the fills are requested even when the order report
    // answered false.
    const bool matchBusy = m_matchReport != nullptr && m_matchReport->RequestQuery(force ? TRUE : FALSE);
    // With both reports shown, both must report a running request for the buttons to stay
    // disabled. With only the fills shown, theirs alone decides.
    busy = orders ? busy && matchBusy : matchBusy;
  }
  if (!busy) SetButtonsEnabled(true);
}

void CTradeReportPaneImpl::RequeryAll() {
  // Zeroed keys make every row with a positive stamp count as new, so the newest rows of the
  // answer are marked again.
  m_lastOrderKey = 0;
  m_lastMatchKey = 0;
  Query(true);
}

void CTradeReportPaneImpl::OnQueryButton() {
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) return;
  // A disabled button means a query is running; the command can still arrive by another way than a
  // click.
  if (CWnd* button = m_owner->GetDlgItem(IDC_TRADE_REPORT_QUERY); button != nullptr && !button->IsWindowEnabled()) return;
  if (SelectedIndex() >= 0) {
    m_lastOrderKey = 0;
    m_lastMatchKey = 0;
    // The user's own query is not forced, unlike the ones started by account changes and notices.
    Query(false);
    return;
  }
  const CDealMgr* deal = DealMgr();
  // Without a selected account the connection state picks the message: not logged in, logged in
  // but with an empty list, or accounts listed with none selected.
  const int state = CDealMgr::TradeConnState(deal != nullptr ? deal->GetActServiceTSID() : std::string());
  CComboBox* box = AccountBox();
  UINT text = IDS_TRADE_REPORT_NOT_LOGGED_IN;
  if (state == kTradeStateLoggedIn || state == kTradeStateOnline)
    text = box == nullptr || box->GetCount() == 0 ? IDS_TRADE_REPORT_NO_ACCOUNT : IDS_TRADE_REPORT_NO_SELECTION;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::OnQueryButton() no account to query (state %d)", state);
  kvShowMessageStr(m_owner->GetSafeHwnd(), LoadString(text), MB_OK | MB_ICONWARNING);
  if (box != nullptr) box->SetFocus();
}

// Requests are cancelled before the list is emptied, so none is left waiting for an account that
// is gone.
void CTradeReportPaneImpl::EmptyService(const std::string& tsid) {
  CancelRequests();
  StopBlink();
  LoadAccounts(tsid, false);
}

// Reads a login change in either of two record forms, reduces it to a service id and an in-or-out
// flag, and then empties or reloads the view. Records of other types, and changes of services
// other than the active one, leave it as it is.
void CTradeReportPaneImpl::OnKvsNotify(int type, const BYTE* record) {
  if (record == nullptr || m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) return;
  std::string tsid;
  bool loggedIn = false;
  if (type == kKvsTypeCommand) {
    int kind = 0;
    std::memcpy(&kind, record + kKvsRecordKindOffset, sizeof kind);
    if (kind != kKvsKindLoginState) return;
    const char* start = reinterpret_cast<const char*>(record + kKvsRecordTextOffset);
    // The text runs at most to the end of the record, so a missing zero does not lead the read
    // beyond it.
    const std::string text(start, strnlen(start, kKvsRecordSize - kKvsRecordTextOffset));
    int action = 0;
    if (!ParseLoginStateText(text, &action, &tsid)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::OnKvsNotify() bad login state %s", text.c_str());
      return;
    }
    // The login service's own states (its connection's steps) name no trade service and are not the pane's:
    // only a login or a logout of a service changes its accounts.
    if (tsid.empty() || (action != kReportKvsActionLoggedOut && action != kReportKvsActionLoggedIn)) return;
    loggedIn = action == kReportKvsActionLoggedIn;
  } else if (type == kKvsTypeTradeLogin) {
    // The record is a plain byte buffer, so it is copied into the structure instead of being read
    // through a cast pointer.
    KVS_TSLOGIN_NOTIFY change{};
    std::memcpy(&change, record, sizeof change);
    tsid.assign(change.tsid, strnlen(change.tsid, sizeof change.tsid));
    if (tsid.empty()) return;
    loggedIn = change.loggedIn != 0;
  } else {
    return;
  }
  // The view lists the active service's accounts: the state notices also carry the data server's states and
  // the other services' logins, which must not empty or replace that list.
  const CDealMgr* deal = DealMgr();
  // Service ids are compared without regard to case here. From this point the deal manager's own
  // spelling is used.
  if (deal == nullptr || strcasecmp(deal->GetActServiceTSID().c_str(), tsid.c_str()) != 0) return;
  const std::string active = deal->GetActServiceTSID();
  if (!loggedIn) {
    EmptyService(active);
    return;
  }
  // A service still connecting has no accounts to query yet (its query would end in the box of a failed
  // answer): the frame reloads the pane once it is connected.
  const int state = CDealMgr::TradeConnState(active);
  if (state != kTradeStateLoggedIn && state != kTradeStateOnline) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTradeReportPaneImpl::OnKvsNotify() %s not connected yet (%d)", active.c_str(),
              state);
    return;
  }
  Reload(active, true);
}

// Covers both reports, because a change of account, group or layout makes both answers outdated.
void CTradeReportPaneImpl::CancelRequests() {
  CancelPendingRequest(kReportTagOrders);
  CancelPendingRequest(kReportTagFills);
}

// Turns a notice into a target, which says how to refresh, and flags, which say what to refresh.
// The empty result means no target and no flags. Most types count only for the selected account; a
// type 0 status change with a nonzero flag passes for other accounts too.
CTradeReportPaneImpl::NoticeClass CTradeReportPaneImpl::ClassifyNotice(int type, const HVP_NOTIFY& record) const {
  const ReportNoticeTarget target = ReadReportNoticeTarget(record);
  const CDealMgr* deal = DealMgr();
  if (deal == nullptr || target.tsid != deal->GetActServiceTSID()) return {};
  const bool selected = IsSelectedAccount(target.account, target.kind);
  const int code = IntAt(record, kNoticeCodeOffset);
  const int flag = IntAt(record, kNoticeFlagOffset);
  switch (type) {
    case 0:
      if (code == kStatusChanged && flag != 0) return {kNoticeTargetAccount, kAllNoticeFlags};
      if (code == kStatusReload && selected) return {kNoticeTargetAccount, kAllNoticeFlags};
      return {};
    case 1: {
      if (!selected) return {};
      // The change code comes as decimal text.
      char text[5] = {};
      // Four characters are copied into a zeroed array of five, so the text ends with a zero
      // before it is converted.
      std::memcpy(text, reinterpret_cast<const BYTE*>(&record) + kNoticeCodeOffset, sizeof text - 1);
      const CActReportConfig* config = GetActReportConfig(target.tsid);
      // Without a configuration for the service the flags are 0, and the notice refreshes nothing.
      return {kNoticeTargetAccount, config != nullptr ? config->GetActReportInfoFlags(target.kind, std::atoi(text)) : 0};
    }
    case 2:
      if (!selected) return {};
      // The code and the flag add up independently: a nonzero code alone gives 0x1 | 0x2 = 0x3, a
      // nonzero flag alone gives 0x4, and both together give 0x7.
      return {kNoticeTargetAccount, (code != 0 ? kNoticeFlagOrders | kNoticeFlagOrders2 : 0) | (flag != 0 ? kNoticeFlagBoth : 0)};
    case 3:
      return selected ? NoticeClass{kNoticeTargetNone, kNoticeFlagOrders2} : NoticeClass{};
    case 4:
      return selected ? NoticeClass{kNoticeTargetMulti, kAllNoticeFlags} : NoticeClass{};
    case 5:
      if (!selected) return {};
      return {kNoticeTargetSingle, record.match.refresh != 0 ? kAllNoticeFlags : kNoticeFlagOrders | kNoticeFlagOrders2};
    default:
      return {};
  }
}

// Does two separate things with a notice of the active service. If it concerns a listed account
// that is not selected, that account is marked pending and the icon starts to blink. Then the
// notice is classified, and the reports are queried again or asked for the orders it names.
void CTradeReportPaneImpl::OnTradeNotify(int type, const HVP_NOTIFY* record) {
  if (record == nullptr) return;
  const ReportNoticeTarget target = ReadReportNoticeTarget(*record);
  const CDealMgr* deal = DealMgr();
  if (deal == nullptr || target.tsid != deal->GetActServiceTSID()) return;
  const bool selected = IsSelectedAccount(target.account, target.kind);
  // The same two type 0 codes that ClassifyNotice accepts. Other type 0 notices must not make the
  // icon blink.
  const bool ignored = type == 0 && !((IntAt(*record, kNoticeCodeOffset) == kStatusChanged &&
                                       IntAt(*record, kNoticeFlagOffset) != 0) ||
                                      IntAt(*record, kNoticeCodeOffset) == kStatusReload);
  // A type 2 notice that concerns only the account it names is dropped for another account.
  const bool onlyOther = type == 2 && IntAt(*record, kNoticeOnlyAccountOffset) == 1 && !selected;
  // MarkPendingAccount changes the list, so it stands after the tests that can rule the notice
  // out. It is true only for a new entry, so repeated notices do not restart the blink timer.
  if (!ignored && !onlyOther && !selected && IsKnownAccount(target.account, target.kind) &&
      MarkPendingAccount(target.account, target.kind) && m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr)
    m_owner->SetTimer(kTimerReportBlink, kReportBlinkMs);
  const NoticeClass notice = ClassifyNotice(type, *record);
  AccInfo account{};
  // The overseas bits refresh orders only while an overseas account is selected; for other
  // accounts they are ignored.
  const bool overseas = GetSelectedAccount(&account) && account.kind == kReportAccountOverseas &&
                        (notice.flags & kNoticeFlagsOverseas) != 0;
  const bool orders = (notice.flags & (kNoticeFlagOrders | kNoticeFlagOrders2)) != 0 || overseas;
  if (notice.target == kNoticeTargetAccount) {
    // The flag for both reports is tested first, because a full query already includes the orders.
    if ((notice.flags & kNoticeFlagBoth) != 0) {
      Query(true);
    } else if (orders) {
      SetButtonsEnabled(false);
      const bool busy = m_orderReport != nullptr && m_orderReport->RequestQuery(TRUE);
      if (!busy) SetButtonsEnabled(true);
    }
  } else if (notice.target == kNoticeTargetSingle || notice.target == kNoticeTargetMulti) {
    if ((notice.flags & kNoticeFlagBoth) != 0)
      RefreshReports(ShowsOrderReport(), ShowsMatchReport(), notice.target, record);
    else if (orders)
      RefreshReports(true, false, notice.target, record);
  }
}

// The reports ask for the notice's orders together: one refresh answers both, and its answer marks them dirty
// when it comes (OnOrderRefreshed). A report that queries the day again instead is dirty at once.
void CTradeReportPaneImpl::RefreshReports(bool orders, bool matches, int target, const HVP_NOTIFY* record) {
  // The batch must live through both refresh calls, since it is what joins their requests; it ends
  // with the function.
  CTSOrderRefresh::CBatch batch(GetOrderRefresh());
  auto refresh = [&](CTradeAuthMatchReportInterface* report, bool* dirty) {
    if (report == nullptr) return;
    if (target == kNoticeTargetMulti)
      report->QueryMulti(record);
    else
      report->QuerySingle(record);
    *dirty = true;
  };
  if (orders) refresh(m_orderReport.get(), &m_orderDirty);
  if (matches) refresh(m_matchReport.get(), &m_matchDirty);
}

void CTradeReportPaneImpl::OnOrderRefreshed(WPARAM answer) {
  const RefreshTaken taken = TakeOrderRefresh(answer, m_orderReport.get(), m_matchReport.get());
  // Combined with the old value, so a mark still waiting for the next tick is not lost when this
  // answer concerns the other report.
  m_orderDirty = m_orderDirty || taken.orders;
  m_matchDirty = m_matchDirty || taken.fills;
}

// Answers a request to query again. A zero sender or a zero group means an unconditional query.
// Otherwise the view must be visible, must not be the sender itself, and must show the named
// group. The group travels plus one so that stock is not taken for zero: futures and options,
// group 1, arrives as 2.
void CTradeReportPaneImpl::OnRequery(WPARAM sender, LPARAM groupPlusOne) {
  if (sender == 0 || groupPlusOne == 0) {
    Query(true);
    return;
  }
  if (m_owner == nullptr || !m_owner->IsWindowVisible()) return;
  if (reinterpret_cast<HWND>(sender) == m_owner->GetSafeHwnd()) return;
  if (groupPlusOne == m_selectedGroup + 1) Query(true);
}

// Completes an answer in fixed order: columns arranged, rows taken over by the report, numbers
// trimmed, control refilled and new rows marked, buttons enabled.
void CTradeReportPaneImpl::OnRequestDone(int tag) {
  const bool orders = tag == kReportTagOrders || tag == 2;
  CTradeAuthMatchReportInterface* report = orders ? m_orderReport.get() : m_matchReport.get();
  std::shared_ptr<CTradeReportLayoutStyle> style = GetLayoutStyle();
  if (style != nullptr) style->ApplyColumns();
  if (report != nullptr) report->OnQueryDone();
  // After the answer: its rows come with a new row record, whose numbers the layout trims or not.
  if (style != nullptr) style->ApplyNumberTrim();
  ShowRefilled(!orders);
  SetButtonsEnabled(true);
}

void CTradeReportPaneImpl::ShowRefilled(bool matches) {
  CKvtReportCtrl& control = matches ? m_matchCtrl : m_orderCtrl;
  // Without its window a report has nothing to refill, and its last key stays unchanged, so the
  // rows still count as new later.
  if (control.GetSafeHwnd() == nullptr) return;
  control.Populate();
  MarkNewRows(matches);
}

// Runs on the repaint tick, so several notices within one tick cost a single refresh per report.
void CTradeReportPaneImpl::RepopulateDirty() {
  const std::pair<bool*, bool> reports[] = {{&m_orderDirty, false}, {&m_matchDirty, true}};
  for (const auto& [dirty, matches] : reports) {
    if (!*dirty) continue;
    std::shared_ptr<CTradeReportLayoutStyle> style = GetLayoutStyle();
    if (style != nullptr) style->ApplyColumns();
    if (CTradeAuthMatchReportInterface* report = matches ? m_matchReport.get() : m_orderReport.get()) report->Refresh();
    if (style != nullptr) style->ApplyNumberTrim();
    CKvtReportCtrl& control = matches ? m_matchCtrl : m_orderCtrl;
    if (control.GetSafeHwnd() != nullptr) {
      control.Populate();
      // Unlike after a query's answer, the view also goes back to the first row here.
      control.EnsureVisible(0);
      MarkNewRows(matches);
    }
    *dirty = false;
  }
}

// Gets the stamp that tells how new a row is. A virtual report looks it up itself; otherwise it
// comes from the row's order, with separate stamps for orders and fills. A row without an order
// returns false and leaves the key unset.
bool CTradeReportPaneImpl::RowKey(CKvtReportCtrl& control, int row, bool matches, std::int64_t* key) {
  if (control.IsVirtualMode()) {
    CTradeAuthMatchReportInterface* report = matches ? m_matchReport.get() : m_orderReport.get();
    return report != nullptr && report->GetRowStamp(row, key);
  }
  const COrder* order = nullptr;
  if (auto* record = dynamic_cast<CStockTradeRec*>(control.GetRowRecord(row))) order = record->GetOrder();
  if (order == nullptr) return false;
  *key = matches ? order->matchStamp : order->orderStamp;
  return true;
}

// Highlights what came since the last call. With a last key of 10 and rows stamped 12, 11, 12 and
// 9, the first three are marked and the last key becomes 12; the closing UnmarkRows with threshold
// 11 then takes the mark from 11, so both rows stamped 12 stay marked.
void CTradeReportPaneImpl::MarkNewRows(bool matches) {
  CKvtReportCtrl& control = matches ? m_matchCtrl : m_orderCtrl;
  std::int64_t& lastKey = matches ? m_lastMatchKey : m_lastOrderKey;
  if (control.GetSafeHwnd() == nullptr) return;
  // The newest key counts, whatever the rows' order: the newest rows come first under any sort.
  std::int64_t newest = lastKey;
  bool marked = false;
  // A virtual report marks by selecting: the focus goes to the last new row, every new row is selected.
  std::vector<int> selected;
  for (int row = 0; row < control.GetRowCount(); ++row) {
    std::int64_t key = 0;
    // Compared with the old key, which must stay unchanged during the loop; the newest stamp is
    // gathered apart and stored after it.
    if (!RowKey(control, row, matches, &key) || key <= lastKey) continue;
    if (control.IsVirtualMode()) {
      selected.push_back(row);
    } else if (auto* record = dynamic_cast<CStockTradeRec*>(control.GetRowRecord(row))) {
      record->SetSignal(TRUE);
    }
    newest = std::max(newest, key);
    marked = true;
  }
  if (!selected.empty()) {
    control.SetFocusedRow(selected.back());
    for (int row : selected) control.SetRowSelected(row, TRUE);
  }
  lastKey = newest;
  // Without new rows the timer is not restarted, so older marks still end on time.
  if (marked && m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr)
    m_owner->SetTimer(matches ? kTimerUnmarkMatches : kTimerUnmarkOrders, kReportUnmarkMs);
  // Only the newest rows stay marked until the timer.
  UnmarkRows(control, lastKey - 1, matches);
}

// Takes the marks from rows whose stamp is at or below the threshold. Passing the last key minus
// one spares the newest rows, and passing the last key itself clears them too. A row whose stamp
// cannot be read keeps its mark.
void CTradeReportPaneImpl::UnmarkRows(CKvtReportCtrl& control, std::int64_t threshold, bool matches) {
  if (control.GetSafeHwnd() == nullptr) return;
  // A virtual report's rows carry no mark of their own: its marks are its selected rows.
  const bool virtualRows = control.IsVirtualMode() != FALSE;
  for (int row = 0; row < control.GetRowCount(); ++row) {
    std::int64_t key = 0;
    if (virtualRows) {
      if (control.IsRowSelected(row) && RowKey(control, row, matches, &key) && key <= threshold)
        control.SetRowSelected(row, FALSE);
      continue;
    }
    auto* record = dynamic_cast<CStockTradeRec*>(control.GetRowRecord(row));
    if (record != nullptr && RowKey(control, row, matches, &key) && key <= threshold) record->SetSignal(FALSE);
  }
}

void CTradeReportPaneImpl::GetRowColors(const KvtReportMetricsNotify* notify) {
  if (notify == nullptr || notify->pMetrics == nullptr) return;
  const auto* record = dynamic_cast<const CStockTradeRec*>(notify->pRecord);
  // Rows without the mark keep the colours the control has already put in the metrics.
  if (record == nullptr || !record->IsSignal()) return;
  notify->pMetrics->foreground = kReportNewRowText;
  notify->pMetrics->background = kReportNewRowGround;
}

int CTradeReportPaneImpl::GetCellTip(const CPoint& point, KvtReportTip* tip) {
  const int orders = ShowsOrderReport() && m_orderReport != nullptr ? m_orderReport->GetCellTip(point, tip) : -1;
  // The fills are asked only when the order report answered -1. Any other answer, 0 included, is
  // final.
  if (orders != -1 || !ShowsMatchReport()) return orders;
  return m_matchReport != nullptr ? m_matchReport->GetCellTip(point, tip) : -1;
}

int CTradeReportPaneImpl::GetSortedRow(int row, bool matches) {
  CTradeAuthMatchReportInterface* report = matches ? m_matchReport.get() : m_orderReport.get();
  return report != nullptr ? report->GetSortedRow(row) : 0;
}

void CTradeReportPaneImpl::OnTimer(UINT_PTR id) {
  if (id == kTimerReportTick) {
    RepopulateDirty();
  } else if (id == kTimerUnmarkOrders || id == kTimerUnmarkMatches) {
    const bool matches = id == kTimerUnmarkMatches;
    // The timer would repeat, so it is ended at its first tick to act once per marking.
    if (m_owner != nullptr) m_owner->KillTimer(id);
    CKvtReportCtrl& control = matches ? m_matchCtrl : m_orderCtrl;
    // The threshold is the last key itself, so the newest rows lose their marks as well.
    UnmarkRows(control, matches ? m_lastMatchKey : m_lastOrderKey, matches);
    if (control.GetSafeHwnd() != nullptr) control.Invalidate(FALSE);
  } else if (id == kTimerReportBlink) {
    // Odd seconds show the dim frame, even ones the lit frame.
    ShowBlinkFrame(std::time(nullptr) % 2 != 0 ? kSwitchIconDim : kSwitchIconLit);
    // With this setting on, the tick acts like a click on the switch icon. The command is posted,
    // not sent, so this timer call finishes before the account changes.
    if ((GetUserSettings().GetLoginInfoInt(19) & kItem19AutoSwitchAccount) != 0 && m_owner != nullptr)
      m_owner->PostMessage(WM_COMMAND, IDC_TRADE_REPORT_SWITCH_ICON, 0);
  }
}

// ---- the pictures of the query bar ----

bool CTradeReportPaneImpl::CreatePictureButtons() {
  // An existing switch icon shows that the buttons were already made, so a second call does
  // nothing and returns false.
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr || m_switchIcon.GetSafeHwnd() != nullptr) return false;
  // A missing picture strip is logged but does not stop the work: the buttons are still made,
  // without their images.
  if (!m_groupImages.Create(GetResBitmapPath(IDB_TRADE_REPORT_GROUPS), kGroupImageWidth, kReportImageMask))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::CreatePictureButtons() no picture %u",
              IDB_TRADE_REPORT_GROUPS);
  if (!m_iconImages.Create(GetResBitmapPath(IDB_TRADE_REPORT_ICONS), kReportIconSize, kReportImageMask))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::CreatePictureButtons() no picture %u",
              IDB_TRADE_REPORT_ICONS);
  bool made = true;
  for (int group = 0; group < 3; ++group) {
    CRect rect;
    std::string caption;
    // One group's failure does not keep the others from being made; it only turns the result to
    // false. The checks and row updates cope with a missing button.
    if (!TakePlaceholder(m_owner, kGroups[group].button, &rect, &caption)) {
      made = false;
      continue;
    }
    // At least as large as its picture.
    rect.right = rect.left + std::max(rect.Width(), kGroupImageWidth);
    rect.bottom = rect.top + std::max(rect.Height(), kGroupImageHeight);
    CKVIconButton& button = m_groupButtons[group];
    if (!button.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, m_owner, kGroups[group].button)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::CreatePictureButtons() button %d not made",
                kGroups[group].button);
      made = false;
      continue;
    }
    if (m_groupImages.GetImageCount() > group) button.SetIcon(&m_groupImages, group);
  }
  CRect rect;
  if (!TakePlaceholder(m_owner, IDC_TRADE_REPORT_SWITCH_ICON, &rect)) return false;
  rect.right = rect.left + std::max(rect.Width(), kReportIconSize);
  rect.bottom = rect.top + std::max(rect.Height(), kReportIconSize);
  if (!m_switchIcon.Create(std::string(), WS_CHILD | WS_VISIBLE, rect, m_owner, IDC_TRADE_REPORT_SWITCH_ICON)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::CreatePictureButtons() switch icon not made");
    return false;
  }
  ShowBlinkFrame(kSwitchIconLit);
  return made;
}

void CTradeReportPaneImpl::ShowBlinkFrame(int frame) {
  m_blinkFrame = frame;
  // The strip must hold more images than the frame's index: the dim frame, 7, needs at least
  // eight. Otherwise the icon keeps its present image.
  if (m_switchIcon.GetSafeHwnd() != nullptr && m_iconImages.GetImageCount() > frame) {
    m_switchIcon.SetIcon(&m_iconImages, frame);
    m_switchIcon.Invalidate();
  }
}

// ---- the selection menu and the check marks ----

bool CTradeReportPaneImpl::CreateSelectButton() {
  // Refuses a second creation. A missing placeholder means that the dialog has no such button,
  // which is returned as false without a log line.
  if (m_owner == nullptr || m_selectButton.GetSafeHwnd() != nullptr) return false;
  CRect rect;
  std::string caption;
  if (!TakePlaceholder(m_owner, IDC_TRADE_REPORT_SELECT, &rect, &caption)) return false;
  if (!m_selectButton.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, m_owner, IDC_TRADE_REPORT_SELECT)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::CreateSelectButton() button %d not made",
              IDC_TRADE_REPORT_SELECT);
    return false;
  }
  return true;
}

void CTradeReportPaneImpl::BuildSelectMenu() {
  // The old items go first, so building the menu again does not double them.
  m_selectButton.ClearMenu();
  const std::pair<UINT, SelectButton::Handler> items[] = {
      {IDS_TRADE_REPORT_SELECT_BUYS, &CTradeReportPaneImpl::SelectBuys},
      {IDS_TRADE_REPORT_SELECT_SELLS, &CTradeReportPaneImpl::SelectSells},
      {IDS_TRADE_REPORT_CHECK_ALL, &CTradeReportPaneImpl::CheckAllOrders},
      {IDS_TRADE_REPORT_UNCHECK_ALL, &CTradeReportPaneImpl::UncheckAllOrders},
  };
  for (const auto& [id, handler] : items) {
    // One id serves as the text's resource number, the menu command and the handler's key, so the
    // three cannot drift apart.
    m_selectButton.GetMenu().AppendMenu(MF_STRING, id, LoadString(id));
    m_selectButton.SetHandler(id, handler);
  }
}

void CTradeReportPaneImpl::ShowSelectMenu() {
  if (m_selectButton.GetSafeHwnd() == nullptr) return;
  // The handlers are member functions, so the button is given this object to run them on.
  m_selectButton.DropDownBelow(this, m_owner);
}

// Checks the orders of one side. A virtual report keeps its own check marks and is asked to set
// them; otherwise each record with an order is set one by one, and those of the other side are
// unchecked.
void CTradeReportPaneImpl::SelectBySide(bool buy, bool all) {
  if (m_orderCtrl.GetSafeHwnd() == nullptr) return;
  if (m_orderCtrl.IsVirtualMode()) {
    if (m_orderReport != nullptr) m_orderReport->CheckAll(buy ? TRUE : FALSE, all ? TRUE : FALSE);
    m_orderCtrl.Populate();
    return;
  }
  const int check = m_orderReport != nullptr ? m_orderReport->GetCheckColumn() : -1;
  // Goes over records, not over the displayed rows, so the result does not depend on how the rows
  // are sorted.
  for (int i = 0; i < m_orderCtrl.GetRecordCount(); ++i) {
    auto* row = dynamic_cast<CStockTradeRec*>(m_orderCtrl.GetRecord(i));
    const COrder* order = row != nullptr ? row->GetOrder() : nullptr;
    if (order == nullptr) continue;
    // A two-leg order's side is its second leg's.
    const bool twoLeg = order->tradeType == kReportTwoLegTradeTypeA || order->tradeType == kReportTwoLegTradeTypeB;
    const char side = twoLeg ? order->side2 : order->side;
    row->SetItemChecked(check, (side == (buy ? kOrderSideBuy : kOrderSideSell)) ? TRUE : FALSE);
  }
  m_orderCtrl.Populate();
}

void CTradeReportPaneImpl::SetAllChecked(bool checked) {
  // Stored before the window test, so the header's next click reverses the state asked for last.
  m_allChecked = checked;
  if (m_orderCtrl.GetSafeHwnd() == nullptr) return;
  if (m_orderCtrl.IsVirtualMode()) {
    if (m_orderReport != nullptr) m_orderReport->CheckAll(checked ? TRUE : FALSE, TRUE);
    m_orderCtrl.Populate();
  } else if (m_orderReport != nullptr) {
    m_orderCtrl.CheckAllItems(checked ? TRUE : FALSE, m_orderReport->GetCheckColumn());
  }
}

// Clicks on other columns are left alone. The first click checks everything and the next one
// unchecks it; Relayout resets the state, so after a layout switch the first click checks again.
void CTradeReportPaneImpl::OnOrderHeaderClick(int itemIndex) {
  if (m_orderReport == nullptr || itemIndex != m_orderReport->GetCheckColumn()) return;
  SetAllChecked(!m_allChecked);
}

// ---- layout ----

void CTradeReportPaneImpl::GetBodyRect(CRect* rect) const {
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) {
    *rect = CRect();
    return;
  }
  // The floating dialog draws its own caption and frame: the reports go below and inside them.
  if (const auto* captioned = dynamic_cast<const COwnerDrawCaptionDlg*>(m_owner)) {
    *rect = captioned->GetBodyRect();
    return;
  }
  m_owner->GetClientRect(rect);
}

void CTradeReportPaneImpl::LayoutClient() {
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetBodyRect(&client);
  if (auto style = GetLayoutStyle()) style->Layout(client);
  // The whole window is repainted with its background, because moved controls uncover areas they
  // used to fill.
  m_owner->Invalidate(TRUE);
}

// Rebuild replaces the query-bar rows, so the visibility of the group buttons and the icon must be
// set again after it. The splitter's position is read before LayoutClient, which places the
// reports by it.
void CTradeReportPaneImpl::Relayout() {
  std::shared_ptr<CTradeReportLayoutStyle> style = GetLayoutStyle();
  if (style == nullptr) return;
  m_allChecked = false;
  style->Rebuild();
  UpdateGroupButtons();
  UpdateSwitchIcon();
  style->LoadSplitterPos();
  LayoutClient();
}

// Switches between the combined and the side-by-side layout. A stacked view keeps its layout but
// is still rebuilt and queried again.
void CTradeReportPaneImpl::ToggleLayout() {
  CTradeReportModeData* mode = GetModeData();
  if (mode == nullptr) return;
  CancelRequests();
  const int layout = mode->GetLayout();
  if (layout == kTradeReportCombined)
    mode->SetLayout(kTradeReportHorizontal);
  else if (layout == kTradeReportHorizontal)
    mode->SetLayout(kTradeReportCombined);
  Relayout();
  UpdateGroupButtonChecks();
  // The two zeros are the case that OnRequery answers with a forced query. Posting lets the layout
  // switch finish first.
  if (m_owner != nullptr) m_owner->PostMessage(WM_TRADE_REQUERY, 0, 0);
}

// Fits the layout to the dock direction. Directions 0 and 1 give the stacked layout; 2 and 3 turn
// a stacked view into a side-by-side one and leave a combined view combined.
void CTradeReportPaneImpl::ApplyDockRule(int direction) {
  CTradeReportModeData* mode = GetModeData();
  if (mode == nullptr) return;
  const int layout = mode->GetLayout();
  int wanted = layout;
  if (direction == 0 || direction == 1)
    wanted = kTradeReportVertical;
  else if ((direction == 2 || direction == 3) && layout == kTradeReportVertical)
    wanted = kTradeReportHorizontal;
  // Nothing is cancelled or rebuilt when the layout already fits, so running requests and the rows
  // survive.
  if (wanted == layout) return;
  CancelRequests();
  mode->SetLayout(static_cast<UINT>(wanted));
  Relayout();
  UpdateGroupButtonChecks();
}

void CTradeReportPaneImpl::Shutdown() {
  // Unregistered first, while the handle is still known, so that no further notices are sent to a
  // view that is being emptied.
  if (CStockMgr2* stock = StockMgr(); stock != nullptr && m_owner != nullptr) stock->RemoveNotifyWnd(m_owner->GetSafeHwnd());
  const CDealMgr* deal = DealMgr();
  // Loading as inactive empties the box, the lists and both reports, and stops the blinking.
  LoadAccounts(deal != nullptr ? deal->GetActServiceTSID() : std::string(), false);
  // The timers belong to the window, so they can be ended only while it exists.
  if (m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr)
    for (UINT_PTR id : {kTimerReportBlink, kTimerUnmarkOrders, kTimerUnmarkMatches, kTimerReportTick}) m_owner->KillTimer(id);
}
