/*
 * Hosts one account report view in a popup window that closing only hides. Open turns a menu
 * command into a view through MakeView, hands it to the window and creates that window hidden;
 * OnInitDialog then makes the view's own window as a child and fits it to the client area. After
 * that OnSize keeps the fit and WM_PANE_RELOAD is passed on as Refresh. The view object can exist
 * without a window handle, so the later handlers test for both before using it.
 */
#include "trade/accounts/AccountReportWnd.h"

#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrameIds.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DialogTemplate.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountViewBase.h"
#include "trade/accounts/ModeViewFutOptPrivilege.h"
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"
#include "trade/accounts/ModeViewHKStockHolding.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/accounts/ModeViewStockBankBalance.h"
#include "trade/accounts/ModeViewStockMoneyBalance.h"
#include "trade/accounts/ModeViewStockTrans.h"
#include "trade/accounts/ModeViewStockUnGain.h"

namespace {
constexpr UINT IDD_ACCOUNT_REPORT_WND = 30090;
}  // namespace

CAccountReportWnd::CAccountReportWnd(std::unique_ptr<CAccountViewBase> view, std::string title)
    : CDialog(IDD_ACCOUNT_REPORT_WND, nullptr), m_view(std::move(view)), m_title(std::move(title)) {}

// Defaulted here because the header only forward declares CAccountViewBase, and the unique_ptr
// needs the complete type to delete the view.
CAccountReportWnd::~CAccountReportWnd() = default;

std::unique_ptr<CAccountViewBase> CAccountReportWnd::MakeView(UINT command) {
  switch (command) {
    case kCmdAccountSettlement: return std::make_unique<CModeViewStockTrans>();
    case kCmdAccountUnGains: return std::make_unique<CModeViewStockUnGain>();
    case kCmdAccountBankBalance: return std::make_unique<CModeViewStockBankBalance>();
    case kCmdAccountLedger: return std::make_unique<CModeViewStockMoneyBalance>();
    case kCmdAccountEquity: return std::make_unique<CModeViewFutOptPrivilege>();
    case kCmdAccountOpenInterest: return std::make_unique<CModeViewFutOptTFXQueryOI>();
    case kCmdAccountHolding: return std::make_unique<CModeViewStockHolding>(kHoldingModeStock);
    case kCmdAccountHKHolding: return std::make_unique<CModeViewHKStockHolding>();
    default: return nullptr;
  }
}

std::unique_ptr<CAccountReportWnd> CAccountReportWnd::Open(CWnd* owner, UINT command) {
  std::unique_ptr<CAccountViewBase> view = MakeView(command);
  if (view == nullptr) {
    KVLogLine("AccountView", KVLOG_FAILURE, "CAccountReportWnd::Open(%u) no such view", command);
    return nullptr;
  }
  // Titles follow the order of the commands: settlement takes kAccountWndTitleFirst itself, a
  // command two higher takes the string two further on. The subtraction is unsigned, so it relies
  // on MakeView having turned away unknown commands first.
  const UINT title = kAccountWndTitleFirst + (command - kCmdAccountSettlement);
  auto window = std::make_unique<CAccountReportWnd>(std::move(view), LoadString(title));
  if (!window->Create(IDD_ACCOUNT_REPORT_WND, owner)) {
    KVLogLine("AccountView", KVLOG_FAILURE, "CAccountReportWnd::Open(%u) the window was not made", command);
    return nullptr;
  }
  return window;
}

void CAccountReportWnd::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(m_title).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME).Size(kAccountWndWidth, kAccountWndHeight);
}

BOOL CAccountReportWnd::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowWindow(SW_HIDE);
  if (!m_view->Create(this, 1)) {
    KVLogLine("AccountView", KVLOG_FAILURE, "CAccountReportWnd::OnInitDialog() the view was not made");
    return FALSE;
  }
  m_view->ShowWindow(SW_SHOW);
  CRect client;
  GetClientRect(&client);
  // OnSize skips the view while it has no handle, so sizes that came during creation are made up
  // for here.
  m_view->MoveWindow(client);
  return TRUE;
}

void CAccountReportWnd::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // A minimised window has no useful client size, and the view keeps its last layout until the
  // window is restored.
  if (type == SIZE_MINIMIZED || m_view == nullptr || m_view->GetSafeHwnd() == nullptr) return;
  m_view->MoveWindow(CRect(0, 0, cx, cy));
}

// Hiding keeps the view and its state alive, so the same window can be shown again without another
// Open.
void CAccountReportWnd::OnCancel() { ShowWindow(SW_HIDE); }

void CAccountReportWnd::OnClose() { ShowWindow(SW_HIDE); }

// The view's window goes before the base handles the destruction; the view object itself lives on
// until m_view is released.
void CAccountReportWnd::OnDestroy() {
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->DestroyWindow();
  CDialog::OnDestroy();
}

LRESULT CAccountReportWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The reload (the frame's on showing, F5 in the view): the accounts again and a fresh query.
  if (message == WM_PANE_RELOAD) {
    if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->Refresh();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
