#include "services/TradeConfigUpdateDlg.h"

#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/WindowPlacement.h"
#include "services/MgrHV2.h"
#include "services/TradeSvcKvc2.h"

namespace {

constexpr UINT_PTR kPassTimer = 1;
constexpr UINT kPassDelayMs = 1;
constexpr UINT kBusyIntervalMs = 30;
constexpr UINT kIdsAppTitle = 57344;
// Why a server could not be set up, by the proxy's error type.
constexpr UINT kIdsNetworkError = 37365;
constexpr UINT kIdsServerError = 37366;
constexpr UINT kIdsNoService = 37367;
constexpr UINT kIdsModuleError = 37368;
constexpr UINT kIdsRetry = 37369;
constexpr UINT kIdsOK = 37148;

const CRect kMessageRect(10, 10, 290, 30);
const CRect kBarRect(10, 34, 290, 50);
const CRect kRetryRect(110, 58, 196, 82);
const CRect kOKRect(204, 58, 290, 82);

UINT ReasonOfErrorType(int type) {
  switch (type) {
    case HV_ERROR_NETWORK: return kIdsNetworkError;
    case HV_ERROR_SERVER: return kIdsServerError;
    case HV_ERROR_MODULE: return kIdsModuleError;
    case HV_ERROR_SERVICE: return kIdsNoService;
    default: return 0;
  }
}

}  // namespace

CTradeConfigUpdateDlg::CTradeConfigUpdateDlg(CMgrHV2& bridge, CWnd* parent)
    : CDialog(kTemplateId, parent), bridge_(bridge), bar_(kBusyIntervalMs, 0) {}

void CTradeConfigUpdateDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsAppTitle)).Size(300, 92);
  tpl.Button(kRetryId, LoadString(kIdsRetry), kRetryRect);
  tpl.Button(IDOK, LoadString(kIdsOK), kOKRect);
}

BOOL CTradeConfigUpdateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  GetWindowRect(&templateWindow_);
  GetClientRect(&templateClient_);
  if (!bar_.Create(this, kProgressId, kBarRect)) {
    EndDialog(kResultGoOn);
    return TRUE;
  }
  bar_.SetMode(CProgressCtrlEx::kModeBusy);
  if (messageCtrl_.Create(this, kMessageId, std::string(), kMessageRect)) {
    messageCtrl_.SetColors(kMessageTextColor, kMessageBackColor);
    messageCtrl_.GetWindowRect(&templateMessage_);
    ScreenToClient(GetSafeHwnd(), &templateMessage_);
  }
  ShowButtons(false);
  StartPass();
  return TRUE;
}

void CTradeConfigUpdateDlg::StartPass() {
  bar_.Start();
  SetTimer(kPassTimer, kPassDelayMs);
}

void CTradeConfigUpdateDlg::ShowButtons(bool show) {
  for (int id : {kRetryId, static_cast<int>(IDOK)}) {
    if (CWnd* button = GetDlgItem(id)) {
      button->EnableWindow(show ? TRUE : FALSE);
      button->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
  }
  if (show) GotoDlgCtrl(GetDlgItem(IDOK));
}

void CTradeConfigUpdateDlg::OnTimer(UINT_PTR id) {
  if (id != kPassTimer) {
    CDialog::OnTimer(id);
    return;
  }
  KillTimer(kPassTimer);
  RunPass();
}

TradeServerSetup CTradeConfigUpdateDlg::SetUpServer(int index, bool& found) {
  TradeServerSetup setup;
  CTradeSvcKvc2* server = bridge_.FindServer(bridge_.GetTSID(index));
  found = server != nullptr;
  if (!found) return setup;
  setup.name = server->TSName();
  setup.ok = server->InitTSObject(&bridge_) != FALSE;
  setup.hasObject = server->GetTSObject() != nullptr;
  if (!setup.ok) {
    setup.errorKnown =
        HVGetLastError(&setup.errorType, &setup.errorCode, &setup.errorText) != FALSE;
  }
  return setup;
}

void CTradeConfigUpdateDlg::RunPass() {
  message_.clear();
  successCount_ = 0;
  std::vector<TradeServerSetup> failed;
  const int count = bridge_.GetServerCount();
  for (int i = 0; i < count; ++i) {
    bool found = false;
    TradeServerSetup setup = SetUpServer(i, found);
    if (!found) continue;  // a server the bridge cannot find is passed over without a line
    if (setup.ok && setup.hasObject) ++successCount_;
    else failed.push_back(std::move(setup));
  }
  if (successCount_ == count) {
    EndDialog(kResultGoOn);
    return;
  }
  message_ = BuildMessage(failed);
  ShowFailures(count);
  ShowButtons(true);
}

std::string CTradeConfigUpdateDlg::BuildMessage(const std::vector<TradeServerSetup>& servers) {
  std::string text;
  for (const TradeServerSetup& s : servers) {
    if (s.ok || !s.errorKnown) {
      text += StrFormat("%s %s\n", s.name.c_str(), LoadString(kIdsNoService).c_str());
      continue;
    }
    UINT reason = ReasonOfErrorType(s.errorType);
    if (reason == 0) continue;
    std::string detail;
    if (!s.errorCode.empty() || !s.errorText.empty())
      detail = StrFormat("[%s] - %s\n", s.errorCode.c_str(), s.errorText.c_str());
    text += StrFormat("%s %s\n%s", s.name.c_str(), LoadString(reason).c_str(), detail.c_str());
  }
  return text;
}

int CTradeConfigUpdateDlg::GrowthInMessageHeights(int serverCount, int successCount) {
  int k = serverCount - successCount - 1;
  return k > 0 ? k : 0;
}

void CTradeConfigUpdateDlg::ShowFailures(int serverCount) {
  bar_.End();
  const int k = GrowthInMessageHeights(serverCount, successCount_);
  const int messageHeight = templateMessage_.Height();
  // A move takes the client area's size: the template's client grows, its top moves up by half the growth.
  MoveWindow(templateWindow_.left, templateWindow_.top - (k * messageHeight) / 2, templateClient_.Width(),
             templateClient_.Height() + k * messageHeight);
  CRect message = templateMessage_;
  message.bottom = message.top + (k + 1) * messageHeight;
  if (CWnd* control = GetDlgItem(kMessageId)) {
    control->MoveWindow(message);
    control->SetWindowText(message_);
    control->UpdateWindow();
  }
}

BOOL CTradeConfigUpdateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kRetryId) {
    ShowButtons(false);
    StartPass();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CTradeConfigUpdateDlg::OnOK() {
  if (successCount_ > 0) EndDialog(kResultGoOn);
  else CDialog::OnOK();
}

void CTradeConfigUpdateDlg::OnCancel() {
  if (successCount_ > 0) EndDialog(kResultGoOn);
  else CDialog::OnCancel();
}

void CTradeConfigUpdateDlg::OnDestroy() {
  KillTimer(kPassTimer);
  if (bar_.GetSafeHwnd() != nullptr) {
    bar_.End();
    bar_.DestroyWindow();
  }
  CDialog::OnDestroy();
}
