#include "trade/buckets/OrderFolderDlg.h"

#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT IDS_ORDER_FOLDER_CAPTION = 37552;
constexpr UINT IDS_ORDER_FOLDER_LOGGED_IN = 37546;
constexpr UINT IDS_ORDER_FOLDER_LOGGED_OUT = 37547;
constexpr int kOrderFolderWidth = 600;
constexpr int kOrderFolderHeight = 300;

}  // namespace

COrderFolderDlg::COrderFolderDlg(CWnd* parent) : CCaptionPinDlg(IDD_ORDER_FOLDER, parent) {}

void COrderFolderDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ORDER_FOLDER_CAPTION)).Style(kCaptionDlgStyle).Size(kOrderFolderWidth, kOrderFolderHeight);
  tpl.Static(kStateTextId, std::string(),
             CRect(10, kOwnerCaptionHeight + 10, kOrderFolderWidth - 10, kOwnerCaptionHeight + 34));
}

void COrderFolderDlg::OnTradeLoginChanged(const std::string& text, BOOL login) {
  if (GetSafeHwnd() != nullptr)
    SetDlgItemText(kStateTextId, text + " " + LoadString(login ? IDS_ORDER_FOLDER_LOGGED_IN : IDS_ORDER_FOLDER_LOGGED_OUT));
}

LRESULT COrderFolderDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // Minimised, the folder would linger on no task bar of its own: it hides instead.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        ShowWindow(SW_HIDE);
        return 0;
      }
      break;
    case WM_TRADE_VIEW_COMMAND: {
      ++m_commands;
      m_lastCommand = static_cast<int>(static_cast<INT_PTR>(wParam));
      CWnd* bucket = GetDlgItem(kBucketWndId);
      if (bucket == nullptr) {
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "COrderFolderDlg command %d without a bucket window", m_lastCommand);
        return 1;
      }
      return bucket->SendMessage(message, wParam, lParam);
    }
    case WM_BUCKET_ENABLE:
      if (CWnd* bucket = GetDlgItem(kBucketWndId)) bucket->EnableWindow(wParam == 1 ? TRUE : FALSE);
      return 1;
    default:
      break;
  }
  return CCaptionPinDlg::WindowProc(message, wParam, lParam);
}
