/*
 * Runs the sign checks of one server's certificate records inside a dialog. OnInitDialog starts
 * the busy bar and a short timer, and the timer starts RunCheck once the dialog is up. RunCheck
 * collects the replies in message_ and count_, then either ends the dialog or lets ShowMessages
 * enlarge it around the text. SetServerName has to come before the dialog is run, since RunCheck
 * looks the server up by that name.
 */
#include "services/CASignCheck.h"

#include <set>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeRecords.h"
#include "frame/FrameConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Icon.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/TradeSvcKvc2.h"

namespace {

constexpr UINT_PTR kSignDlgCheckTimer = 1;
constexpr UINT kSignDlgCheckDelayMs = 1;
constexpr UINT kSignDlgBusyIntervalMs = 16;
constexpr UINT kSignDlgIdsAppTitle = 57344;
constexpr UINT kSignDlgIdsClose = 37073;

// The label is 20 high, which is also the height ShowMessages reserves for each message.
const CRect kSignDlgMessageRect(10, 10, 290, 30);
const CRect kSignDlgBarRect(10, 34, 290, 50);
const CRect kSignDlgCloseRect(204, 58, 290, 82);

}  // namespace

CCASignCheck::CCASignCheck(CMgrHV2& bridge, CWnd* parent)
    : CDialog(kTemplateId, parent), bridge_(bridge), bar_(kSignDlgBusyIntervalMs, 0) {}

bool CCASignCheck::IsCheckable(const HVP_CAINFO& record) {
  return record.require != 0 && !RecordFieldText(record.initSignString, sizeof record.initSignString).empty() &&
         !RecordFieldText(record.plugin, sizeof record.plugin).empty() &&
         !RecordFieldText(record.signer, sizeof record.signer).empty() &&
         (record.signMethod == 0 || record.signMethod == 1);
}

void CCASignCheck::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kSignDlgIdsAppTitle)).Size(300, 92);
  tpl.Button(IDCANCEL, LoadString(kSignDlgIdsClose), kSignDlgCloseRect);
}

BOOL CCASignCheck::OnInitDialog() {
  CDialog::OnInitDialog();
  // The program's icon, big and small.
  SetWindowIcon(this, LoadResIcon(IDR_MAINFRAME), TRUE);
  SetWindowIcon(this, LoadResIcon(IDR_MAINFRAME), FALSE);
  // Kept before anything moves the window, because ShowMessages works out the enlarged window from
  // this rectangle.
  GetWindowRect(&templateWindow_);
  // Without the bar the dialog ends before the timer is set, so RunCheck does not start.
  if (!bar_.Create(this, kProgressId, kSignDlgBarRect)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCASignCheck: the busy bar cannot be made");
    EndDialog(kResultNoBar);
    return TRUE;
  }
  bar_.SetMode(CProgressCtrlEx::kModeBusy);
  bar_.Start();
  // A label that cannot be made does not stop the checks; only its colours are skipped.
  if (messageCtrl_.Create(this, kMessageId, std::string(), kSignDlgMessageRect)) {
    messageCtrl_.SetColors(kMessageTextColor, kMessageBackColor);
    messageCtrl_.SetTransparent(TRUE);
  }
  templateMessage_ = kSignDlgMessageRect;
  // The check is left to a timer because this method must return before the dialog's message loop
  // can run and paint it.
  SetTimer(kSignDlgCheckTimer, kSignDlgCheckDelayMs);
  return TRUE;
}

void CCASignCheck::OnTimer(UINT_PTR id) {
  if (id != kSignDlgCheckTimer) {
    CDialog::OnTimer(id);
    return;
  }
  // A timer repeats until it is killed. Stopping it before the check keeps a second RunCheck from
  // starting if messages are handled meanwhile.
  KillTimer(kSignDlgCheckTimer);
  RunCheck();
}

void CCASignCheck::RunCheck() {
  // Hidden while the checks run; ShowMessages brings it back when there is something to read.
  if (CWnd* close = GetDlgItem(IDCANCEL)) close->ShowWindow(SW_HIDE);
  message_.clear();
  count_ = 0;
  CTradeSvcKvc2* server = bridge_.FindServer(serverName_);
  ITSObject* object = server != nullptr ? server->GetTSObject() : nullptr;
  bridge_.ForEachCertificateOf(object, kAllAccountTypes, "CCASignCheck::RunCheck()",
                               [&](const HVP_CAINFO& record, const std::string&) {
                                 if (!IsCheckable(record)) return;
                                 bridge_.SignCheck(object, record);
                                 // Read straight after the check it belongs to. An empty text adds
                                 // neither a line nor a count, so count_ stays equal to the number
                                 // of texts in message_.
                                 const std::string said = bridge_.GetLastError();
                                 if (said.empty()) return;
                                 message_ += said + "\r\n";
                                 ++count_;
                               });
  // The expiry reminder runs whatever the checks said, and before the dialog can end.
  bridge_.NotifyCertExpiry(kAllAccountTypes);
  if (count_ == 0) {
    EndDialog(IDOK);
    return;
  }
  ShowMessages();
}

void CCASignCheck::ShowMessages() {
  bar_.End();
  // The template has room for one message, so only further ones add height. With 3 messages and a
  // label 20 high the growth is 40, and the window's top moves up by 20.
  const int growth = count_ >= 2 ? (count_ - 1) * templateMessage_.Height() : 0;
  CRect client;
  GetClientRect(&client);
  // A move takes the client area's size; the window's place on the screen moves up by half of the growth.
  MoveWindow(templateWindow_.left, templateWindow_.top - growth / 2, client.Width(), client.Height() + growth);
  // The positions are worked out from the template values, not the current ones. For 3 messages
  // the label spans 10 to 70, and the bar's top goes from 34 to 74.
  CRect label = templateMessage_;
  label.bottom = label.top + count_ * templateMessage_.Height();
  messageCtrl_.MoveWindow(label);
  messageCtrl_.SetWindowText(message_);
  messageCtrl_.UpdateWindow();
  CRect bar = kSignDlgBarRect;
  bar.OffsetRect(0, growth);
  bar_.MoveWindow(bar);
  if (CWnd* close = GetDlgItem(IDCANCEL)) {
    CRect place = kSignDlgCloseRect;
    place.OffsetRect(0, growth);
    close->MoveWindow(place);
    close->SetWindowText(LoadString(kSignDlgIdsClose));
    close->ShowWindow(SW_SHOW);
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CCASignCheck: %d message(s) for server %s", count_, serverName_.c_str());
}

// Stops the timer and aborts a request still waiting before the window goes. The handle test
// covers the case where the bar was never made.
BOOL CCASignCheck::DestroyWindow() {
  KillTimer(kSignDlgCheckTimer);
  if (bridge_.IsWaitingForRequest()) bridge_.AbortRequest(REQUEST_ABORT_BY_USER);
  if (bar_.GetSafeHwnd() != nullptr) {
    bar_.End();
    bar_.DestroyWindow();
  }
  return CDialog::DestroyWindow();
}
