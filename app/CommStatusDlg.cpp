/*
 * Shows the state of the connection to the data servers and offers a network test of a chosen host
 * and a change of server group. Connection state arrives through SetConnState and is kept in
 * members, so it is not lost while no window exists; RefreshInfo and RefreshState copy it into the
 * controls. A timer that is set when the window is shown keeps the counters current. Test results
 * and login notices come back as window messages through WindowProc. OnDestroy ends the timers,
 * the test, the notice registration and the message window.
 */
#include "app/CommStatusDlg.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <utility>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/ChangeServerGroupDlg.h"
#include "app/ChangeServerGroupMsgDlg.h"
#include "app/CommStatusIds.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQObj.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"
#include "platform/ui/MessageBox.h"
#include "services/IServerGroupChangeSvc.h"
#include "services/MgrHqConstants.h"
#include "services/ServiceConstants.h"

namespace {

// The client area of template 374, in pixels: a label column and the values beside it, the test's host, button
// and result under them, the group button and OK along the bottom.
constexpr int kStatusWidth = 520;
constexpr int kStatusHeight = 560;
constexpr int kStatusLabelLeft = 12;
constexpr int kStatusLabelRight = 148;
constexpr int kStatusValueLeft = 152;
constexpr int kStatusValueRight = 508;
constexpr int kStatusRowTop = 12;
constexpr int kStatusRowHeight = 22;
constexpr int kStatusCounterWidth = 112;
const CRect kStatusHostLabelRect(12, 346, 148, 368);
const CRect kStatusHostRect(152, 344, 400, 368);
const CRect kStatusTestRect(408, 344, 508, 368);
const CRect kStatusResultRect(12, 376, 508, 476);
const CRect kStatusGroupRect(12, 484, 508, 512);
const CRect kStatusOkRect(428, 520, 508, 548);
constexpr const char* kStatusStateTimeFormat = "%Y/%m/%d %H:%M:%S";
constexpr const char* kStatusFrameTimeFormat = "%H:%M:%S";

// Row 4 starts at 12 + 4 * 22 = 100 and ends at 120; the 2 pixels taken off separate it from row
// 5.
CRect RowRect(int row, int left, int right) {
  const int top = kStatusRowTop + row * kStatusRowHeight;
  return CRect(left, top, right, top + kStatusRowHeight - 2);
}

// The rows of values, top down, with the label each row carries (0: none, a row that continues the one above).
struct ValueRow {
  int id;
  UINT label;
};
// A row's position in this table is its position on screen. OnInitDialog walks the same table to
// set how the values resize.
constexpr ValueRow kValueRows[] = {
    {IDC_COMM_LOGIN_SERVER, IDS_COMM_LABEL_LOGIN_SERVER},
    {IDC_COMM_HQS_FIRST, IDS_COMM_LABEL_HQS},
    {IDC_COMM_HQS_FIRST + 1, 0},
    {IDC_COMM_HQS_FIRST + 2, 0},
    {IDC_COMM_HQS_LAST, 0},
    {IDC_COMM_LOGIN_ITEM, IDS_COMM_LABEL_LOGIN_ITEM},
    {IDC_COMM_SERVER_STATE, IDS_COMM_LABEL_SERVER_STATE},
    {IDC_COMM_STATE_TEXT, IDS_COMM_LABEL_STATE},
    {IDC_COMM_STATE_TIME, IDS_COMM_LABEL_STATE_TIME},
    {IDC_COMM_FRAME_TIME, IDS_COMM_LABEL_FRAME_TIME},
    {IDC_COMM_COUNTER_1, IDS_COMM_LABEL_COUNTERS},
    {IDC_COMM_LOCAL_IP, IDS_COMM_LABEL_LOCAL_IP},
};
// The index of the IDC_COMM_COUNTER_1 entry in kValueRows; it must move with that entry when rows
// are added or removed above it.
constexpr int kStatusCounterRow = 10;

// The texts of the system-status codes.
struct StatusText {
  int code;
  UINT text;  // 0: no text
};
// A code listed with text 0 is known but shows an empty state, while a code that is not listed
// leaves the shown state alone.
constexpr StatusText kStatusTexts[] = {
    {kHqStatusConnected, IDS_SYSSTATUS_100},   {kHqStatusDisconnected, IDS_SYSSTATUS_101},
    {kHqStatusPushFailed, IDS_SYSSTATUS_102},  {kHqStatusSwapGroup, IDS_SYSSTATUS_102},
    {kHqStatusServerBusy, IDS_SYSSTATUS_103},  {kHqStatusCommWarning, IDS_SYSSTATUS_105},
    {kHqStatusReconnected, IDS_SYSSTATUS_106}, {kHqStatusLost, IDS_SYSSTATUS_107},
    {kHqStatusPullConnected, IDS_SYSSTATUS_108}, {kHqStatusPullLost, IDS_SYSSTATUS_109},
    {kHqStatusRefused, 0},                     {kHqStatusBadVersion, 0},
    {kHqStatusAliveError, 0},                  {kHqStatusUnknownError, 0},
};

// The login information text of an item, at most the item's size.
std::string LoginItem(int item) {
  // The buffer is zeroed and one byte longer than the size passed on, so a text that fills the
  // whole item still ends in a zero.
  char buffer[kCommLoginItemSize + 1] = {};
  if (!KVSGetLoginInfo(item, buffer, kCommLoginItemSize)) return std::string();
  return std::string(buffer, strnlen(buffer, kCommLoginItemSize));
}

// A tool's text as the result shows it: without the line end it closes with.
std::string WithoutLastLineEnd(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

// Until a system status gives another text, the server state shows the IDS_COMM_AUTO text.
CCommStatusDlg::CCommStatusDlg(CommStatusSources sources, std::shared_ptr<IServerGroupChangeSvc> groups, CWnd* parent)
    : CResizeDialog(IDD_COMM_STATUS, parent),
      sources_(std::move(sources)),
      groups_(std::move(groups)),
      serverState_(LoadString(IDS_COMM_AUTO)) {}

// Covers an object that goes without OnDestroy having run. After OnDestroy groupMsg_ is already
// null, but Stop is called a second time, so it must accept that no test is running.
CCommStatusDlg::~CCommStatusDlg() {
  netTest_.Stop();
  if (groupMsg_ != nullptr && groupMsg_->GetSafeHwnd() != nullptr) groupMsg_->DestroyWindow();
}

// TRUE means that out holds the text to show, which may be empty; FALSE means that out was not
// changed and the caller keeps its old text.
BOOL CCommStatusDlg::GetServerStateText(int code, const std::string& stateText, std::string& out) {
  // Before any connection state there is nothing to show in its place: the text stays.
  if (code == kSysStatusNone) {
    if (stateText.empty()) return FALSE;
    out = stateText;
    return TRUE;
  }
  for (const StatusText& s : kStatusTexts) {
    if (s.code != code) continue;
    out = s.text != 0 ? LoadString(s.text) : std::string();
    return TRUE;
  }
  return FALSE;
}

std::string CCommStatusDlg::ConnStateText(int state, const std::string& text, BOOL pulling) {
  return state == kConnConnected && pulling ? text + "(HTTP)" : text;
}

std::string CCommStatusDlg::HostOfServer(const std::string& server) {
  std::string host = TrimWhitespace(server);
  const size_t scheme = host.find("://");
  if (scheme != std::string::npos) host = host.substr(scheme + 3);
  host = host.substr(0, host.find_first_of("/\\"));
  // "[v6]:port" keeps the address in its brackets; "name:port" loses the port; a bare v6 address stays whole.
  if (!host.empty() && host.front() == '[') return host.substr(1, host.find(']') - 1);
  if (host.find(':') == host.rfind(':')) host = host.substr(0, host.find(':'));
  return host;
}

void CCommStatusDlg::SetConnState(int state, const std::string& text) {
  // Other states are ignored, so the last text and time stay on display.
  if (state != kConnConnected && state != kConnChannelOpened && state != kConnDisconnected) return;
  stateText_ = ConnStateText(state, text, state == kConnConnected ? HQRTGetPullState() : FALSE);
  // Only a connection sets the time, so after a disconnect the window still shows when the last
  // connection was made. The server rows are read again because the new connection may use other
  // servers.
  if (state == kConnConnected) {
    stateTime_ = CTime(std::time(nullptr)).Format(kStatusStateTimeFormat);
    if (GetSafeHwnd() != nullptr) RefreshInfo();
  }
  // Runs without a window too, as it also updates serverState_ for a window made later.
  RefreshState();
}

void CCommStatusDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_COMM_STATUS_CAPTION))
      .Size(kStatusWidth, kStatusHeight)
      .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  for (int row = 0; row < static_cast<int>(std::size(kValueRows)); ++row) {
    const ValueRow& value = kValueRows[row];
    if (value.label != 0) tpl.Static(0, LoadString(value.label), RowRect(row, kStatusLabelLeft, kStatusLabelRight));
    // The three counters share one row: the first spans 152 to 260, the second 264 to 372 and the
    // third 376 to 484. Their ids must follow each other from IDC_COMM_COUNTER_1.
    if (row == kStatusCounterRow) {
      for (int c = 0; c < 3; ++c)
        tpl.Static(IDC_COMM_COUNTER_1 + c, "0",
                   RowRect(row, kStatusValueLeft + c * kStatusCounterWidth, kStatusValueLeft + (c + 1) * kStatusCounterWidth - 4));
    } else {
      tpl.Static(value.id, std::string(), RowRect(row, kStatusValueLeft, kStatusValueRight));
    }
  }
  tpl.Static(0, LoadString(IDS_COMM_LABEL_TEST_HOST), kStatusHostLabelRect);
  tpl.ComboBox(IDC_COMM_TEST_HOST, kStatusHostRect, CBS_DROPDOWN);
  tpl.Button(IDC_COMM_TEST, LoadString(IDS_COMM_TEST), kStatusTestRect);
  tpl.Edit(IDC_COMM_RESULT, kStatusResultRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDC_COMM_CHANGE_GROUP, LoadString(IDS_COMM_CHANGE_GROUP), kStatusGroupRect);
  tpl.Button(IDOK, LoadString(IDS_COMM_OK), kStatusOkRect, BS_DEFPUSHBUTTON);
}

BOOL CCommStatusDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  // Each value grows with the window's width. The first counter is in the table as well, so it is
  // pinned again below; otherwise it would stretch over its neighbours.
  for (const ValueRow& value : kValueRows) SetResize(value.id, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_COMM_COUNTER_2, SZ_TOP_LEFT, SZ_TOP_LEFT);
  SetResize(IDC_COMM_COUNTER_3, SZ_TOP_LEFT, SZ_TOP_LEFT);
  SetResize(IDC_COMM_COUNTER_1, SZ_TOP_LEFT, SZ_TOP_LEFT);
  SetResize(IDOK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_COMM_CHANGE_GROUP, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  const std::string ip = CKvcUtil::GetLocalIP();
  SetDlgItemText(IDC_COMM_LOCAL_IP, ip.empty() ? LoadString(IDS_COMM_UNDEFINED) : ip);
  FillTestHosts();
  // RefreshInfo comes first because it writes the stored server state, which RefreshState then
  // brings up to date.
  RefreshInfo();
  RefreshState();
  // The relayed login notices tell when a new server group answers.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  return TRUE;
}

// Returns the text for display and, when host is given, also the bare host for the test. Without a
// source both server and path are empty and the text is just " - ".
std::string CCommStatusDlg::LoginServerText(std::string* host) const {
  std::string server, path;
  if (sources_.loginServer) sources_.loginServer(server, path);
  if (host != nullptr) *host = HostOfServer(server);
  return StrFormat("%s - %s", server.c_str(), path.c_str());
}

// The box and testHosts_ are filled in step, so a selected index is valid in both.
void CCommStatusDlg::FillTestHosts() {
  CComboBox* hosts = GetDlgItemAs<CComboBox>(IDC_COMM_TEST_HOST);
  if (hosts == nullptr) return;
  hosts->ResetContent();
  testHosts_.clear();
  // The four data servers, then the login server (entry 4, read again when the test starts).
  KVS_HQSINFO info{};
  const bool known = KVSGetHQSInfo(&info) != FALSE;
  // When the server information is not available, four empty entries are still added, which keeps
  // the login server at index 4. The size of rtServer bounds all four fields, so they must be
  // equally long.
  for (const char* server : {info.rtServer, info.rtServerPull, info.dbServer, info.htmlServer}) {
    const std::string host = known ? HostOfServer(std::string(server, strnlen(server, sizeof info.rtServer))) : "";
    hosts->AddString(host);
    testHosts_.push_back(host);
  }
  hosts->AddString(LoadString(IDS_COMM_CURRENT_SERVER));
  // An empty placeholder keeps the two lists the same length; ChosenTestHost reads the login
  // server instead of this entry.
  testHosts_.emplace_back();
}

void CCommStatusDlg::RefreshInfo() {
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(IDC_COMM_LOGIN_SERVER, LoginServerText(nullptr));
  const std::string group = LoginItem(kCommLoginItem);
  const std::string extra = LoginItem(kCommLoginItemExtra);
  // With group "A" and extra "B" the row reads "A[B]"; without an extra it is just "A".
  SetDlgItemText(IDC_COMM_LOGIN_ITEM, extra.empty() ? group : StrFormat("%s[%s]", group.c_str(), extra.c_str()));
  SetDlgItemText(IDC_COMM_SERVER_STATE, serverState_);
  KVS_HQSINFO info{};
  // If the call fails, the server rows keep what they showed before.
  if (KVSGetHQSInfo(&info)) {
    const char* texts[] = {info.rtServer, info.rtServerPull, info.dbServer, info.htmlServer};
    for (int i = 0; i <= IDC_COMM_HQS_LAST - IDC_COMM_HQS_FIRST; ++i)
      SetDlgItemText(IDC_COMM_HQS_FIRST + i, std::string(texts[i], strnlen(texts[i], sizeof info.rtServer)));
  }
}

void CCommStatusDlg::RefreshState() {
  // Done before the window check, so that serverState_ follows the system status even while
  // nothing is shown.
  if (sources_.systemStatus) {
    std::string text;
    if (GetServerStateText(sources_.systemStatus(), stateText_, text)) serverState_ = text;
  }
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(IDC_COMM_STATE_TEXT, stateText_);
  SetDlgItemText(IDC_COMM_STATE_TIME, stateTime_);
  SetDlgItemText(IDC_COMM_SERVER_STATE, serverState_);
}

void CCommStatusDlg::ShowCounters() {
  std::int64_t frameTime = 0;
  int first = 0, second = 0, third = 0;
  // Without a summary the boxes keep their last numbers.
  if (!HQGetFrameSummary(&frameTime, &first, &second, &third)) return;
  // The time is written only when it is set and differs from the last one shown, which avoids
  // rewriting the same text at each tick.
  if (frameTime != 0 && frameTime != lastFrameTime_) {
    SetDlgItemText(IDC_COMM_FRAME_TIME, CTime(static_cast<std::time_t>(frameTime)).Format(kStatusFrameTimeFormat));
    lastFrameTime_ = frameTime;
  }
  SetDlgItemText(IDC_COMM_COUNTER_1, StrFormat("%d", second));
  SetDlgItemText(IDC_COMM_COUNTER_2, StrFormat("%d", first));
  SetDlgItemText(IDC_COMM_COUNTER_3, StrFormat("%d", third));
}

LRESULT CCommStatusDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      // The timer is stopped on both showing and hiding and set again only for showing, so a
      // hidden window does no counter work. The values are refreshed at once because the first
      // tick comes only after a full interval.
      KillTimer(kCommStatusTimer);
      if (wParam != 0) {
        RefreshInfo();
        RefreshState();
        ShowCounters();
        SetTimer(kCommStatusTimer, kCommStatusTimerMs);
      }
      return CResizeDialog::WindowProc(message, wParam, lParam);
    case WM_NETTEST_DONE:
      OnNetTestDone(wParam, lParam);
      return 0;
    case WM_KVS_NOTIFY:
      OnKvsNotify(wParam, lParam);
      return 0;
    default:
      return CResizeDialog::WindowProc(message, wParam, lParam);
  }
}

void CCommStatusDlg::OnTimer(UINT_PTR id) {
  if (id == kCommStatusTimer && IsWindowVisible()) ShowCounters();
  // CloseGroupMessage kills this timer, so it acts once for each time it is set.
  if (id == kGroupMsgTimer) CloseGroupMessage();
}

BOOL CCommStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_COMM_TEST:
      OnTestButton();
      return TRUE;
    case IDC_COMM_CHANGE_GROUP:
      OnChangeGroupButton();
      return TRUE;
    default:
      return CResizeDialog::OnCommand(wParam, lParam);
  }
}

std::string CCommStatusDlg::ChosenTestHost() {
  CComboBox* hosts = GetDlgItemAs<CComboBox>(IDC_COMM_TEST_HOST);
  if (hosts == nullptr) return std::string();
  // A selection the user typed over afterwards no longer counts, as the box's own edit shows.
  const std::string typed = GetDlgItemText(IDC_COMM_TEST_HOST);
  // The selection counts only while the edit text still equals the chosen entry. If entry 1 is
  // picked and its text then changed, selected becomes CB_ERR and the typed text is used.
  int selected = hosts->GetCurSel();
  if (selected != CB_ERR && hosts->GetLBText(selected) != typed) selected = CB_ERR;
  std::string host;
  // The login server is asked for now and not taken from the list, since it may have changed after
  // the list was filled.
  if (selected == kTestHostCurrentServer)
    LoginServerText(&host);
  else if (selected >= 0 && selected < static_cast<int>(testHosts_.size()))
    host = testHosts_[static_cast<size_t>(selected)];
  else
    host = typed;
  return TrimWhitespace(host);
}

// One button both starts and stops: a click during a test ends it, and any other click checks the
// host and starts a new one.
void CCommStatusDlg::OnTestButton() {
  if (netTest_.IsRunning()) {
    EndTest();
    return;
  }
  const std::string host = ChosenTestHost();
  // A host goes to the tools only as a name or an address: nothing else reaches their argument lists.
  if (!CKvcUtil::IsNetworkHost(host)) {
    // An empty host is just a missing entry and is not logged. The log line leaves out the refused
    // text.
    if (!host.empty()) MainLog()(kLogInfo).Write("CCommStatusDlg network test of a refused host");
    MessageBoxA(GetSafeHwnd(), LoadString(IDS_NETTEST_NO_HOST), LoadString(IDS_COMM_STATUS_CAPTION),
                MB_OK | MB_TOPMOST);
    return;
  }
  // The button and the result change only after a successful start, so a failed one leaves the
  // window as it was.
  if (!netTest_.Start(host, GetSafeHwnd(), WM_NETTEST_DONE)) return;
  // The caption is saved before it is replaced by the stop text; EndTest and OnNetTestDone put it
  // back.
  testCaption_ = GetDlgItemText(IDC_COMM_TEST);
  SetDlgItemText(IDC_COMM_TEST, LoadString(IDS_NETTEST_STOP));
  SetDlgItemText(IDC_COMM_RESULT, std::string());
  AppendResult(GetDlgItemText(IDC_COMM_TEST_HOST) + "\n" + LoadString(IDS_NETTEST_RUNNING) + "\n");
}

void CCommStatusDlg::EndTest() {
  netTest_.Stop();
  // The saved caption is empty until a first test has started, and the button then already has its
  // own text.
  if (!testCaption_.empty()) SetDlgItemText(IDC_COMM_TEST, testCaption_);
}

void CCommStatusDlg::AppendResult(const std::string& text) {
  SetDlgItemText(IDC_COMM_RESULT, GetDlgItemText(IDC_COMM_RESULT) + text);
}

void CCommStatusDlg::OnNetTestDone(WPARAM wParam, LPARAM lParam) {
  // The result is owned here and freed on return. When Take gives null, neither the text nor the
  // button changes.
  std::unique_ptr<NetTestResult> result = netTest_.Take(wParam, lParam);
  if (result == nullptr) return;
  AppendResult(WithoutLastLineEnd(result->ping) + WithoutLastLineEnd(result->route) + "\n");
  if (!testCaption_.empty()) SetDlgItemText(IDC_COMM_TEST, testCaption_);
}

void CCommStatusDlg::OnChangeGroupButton() {
  if (groups_ == nullptr) return;
  CChangeServerGroupDlg dialog(groups_, sources_.systemStatus, this);
  if (kvDoModal(&dialog) != IDOK) return;
  // The status is read again after the dialog closes, because it may have changed while the dialog
  // was open.
  const int status = sources_.systemStatus ? sources_.systemStatus() : kSysStatusNone;
  if (CChangeServerGroupDlg::IsGroupChangeBlocked(status) || dialog.GetNewGroupId().empty()) return;
  // Kept in a member because the notice that the change took effect does not supply the group;
  // OnKvsNotify puts this id into its message.
  changingGroup_ = dialog.GetNewGroupId();
  if (groupMsg_ == nullptr) groupMsg_ = std::make_unique<CChangeServerGroupMsgDlg>(this);
  // The text is set before the window is created, so a new window opens with it and one that is
  // still open is updated in place.
  groupMsg_->SetText(FormatResource(LoadString(IDS_GROUP_CHANGING), {changingGroup_}));
  if (groupMsg_->GetSafeHwnd() == nullptr && !groupMsg_->Create(IDD_CHANGE_SERVER_GROUP_MSG, this)) {
    MainLog()(kLogFailure).Write("CCommStatusDlg the group-change message cannot be shown");
    // The message object stays without a window; OnKvsNotify checks for that and ignores the
    // notices.
    return;
  }
  groupMsg_->ShowWindow(SW_SHOW);
  Invalidate();
}

// Notices matter only while the group message is open. Among them only a connection-state notice
// whose number equals kGroupChangeConnectedState ends the wait.
void CCommStatusDlg::OnKvsNotify(WPARAM type, LPARAM payload) {
  if (type != static_cast<WPARAM>(KVS_NOTIFY_COMMAND) || payload == 0 || groupMsg_ == nullptr ||
      groupMsg_->GetSafeHwnd() == nullptr)
    return;
  const char* bytes = reinterpret_cast<const char*>(payload);
  std::int32_t item = 0;
  // The code is copied out bytewise, since the payload is a plain byte block and need not be
  // aligned for a 32-bit read.
  std::memcpy(&item, bytes + KVS_NOTICE_CODE_OFFSET, sizeof item);
  const char* text = bytes + KVS_NOTICE_TEXT_OFFSET;
  // The search for the end is limited to the bytes left after the text offset, so text without a
  // closing zero stays within the notice.
  const std::string state(text, strnlen(text, KVS_NOTICE_BYTES - KVS_NOTICE_TEXT_OFFSET));
  if (item != KVS_CALL_CONN_STATE || std::atoi(state.c_str()) != kGroupChangeConnectedState) return;
  groupMsg_->SetText(FormatResource(LoadString(IDS_GROUP_CHANGED), {changingGroup_}));
  // Paints the new text at once instead of waiting for the next paint message.
  groupMsg_->UpdateWindow();
  // The user reads that the new group answered before the window goes; a timer, so nothing waits in a loop.
  SetTimer(kGroupMsgTimer, kGroupChangedShowMs);
}

// Also called from OnDestroy, when the timer may not be set and the message may not exist. After
// the reset, the next group change makes a new message object.
void CCommStatusDlg::CloseGroupMessage() {
  KillTimer(kGroupMsgTimer);
  if (groupMsg_ != nullptr && groupMsg_->GetSafeHwnd() != nullptr) groupMsg_->DestroyWindow();
  groupMsg_.reset();
}

void CCommStatusDlg::CloseWindow() {
  KillTimer(kCommStatusTimer);
  // The test ends while the button still exists, so its caption can be restored; DestroyWindow
  // then leads to OnDestroy for the rest.
  EndTest();
  DestroyWindow();
}

// OK and Cancel both destroy the window and do not call the base handlers.
void CCommStatusDlg::OnOK() { CloseWindow(); }

void CCommStatusDlg::OnCancel() { CloseWindow(); }

// Repeats the stops of CloseWindow because the window can also be destroyed without passing
// through it, for example together with its parent.
void CCommStatusDlg::OnDestroy() {
  KillTimer(kCommStatusTimer);
  netTest_.Stop();
  if (CComboBox* hosts = GetDlgItemAs<CComboBox>(IDC_COMM_TEST_HOST)) hosts->ResetContent();
  testHosts_.clear();
  // Undoes the registration made in OnInitDialog. It has to happen while the window handle is
  // still valid, so before the base class call.
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CloseGroupMessage();
  CResizeDialog::OnDestroy();
}
