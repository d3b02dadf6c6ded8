/*
 * Hosts one bucket window as the whole body of a caption dialog and stands between it and the rest
 * of the program. The child is made when the dialog is initialised, entered in the store's list of
 * sync windows and loaded with the stock set; it is taken off that list before it is destroyed. In
 * between, size changes, login changes, trade commands and enable requests are passed on to it.
 * Each of these paths first checks that the child and its handle exist, since messages can come
 * before it is made or after it is gone.
 */
#include "trade/buckets/OrderFolderDlg.h"

#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "platform/ui/Messages.h"
#include "trade/KvtContainerFace.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/KvtBucketWnd.h"

namespace {

constexpr UINT IDS_ORDER_FOLDER_CAPTION = 37552;
constexpr int kOrderFolderWidth = 600;
constexpr int kOrderFolderHeight = 300;

// The store of the run, as the bucket window's lists reach it; null without one.
CBucketOrderMgr* FolderStore() {
  const KvtContainerServices& services = CKvtContainerFace::Services();
  return services.bucketOrderMgr ? services.bucketOrderMgr() : nullptr;
}

}  // namespace

COrderFolderDlg::COrderFolderDlg(CWnd* parent) : CCaptionPinDlg(IDD_ORDER_FOLDER, parent) {}

COrderFolderDlg::~COrderFolderDlg() = default;

void COrderFolderDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ORDER_FOLDER_CAPTION)).Style(kCaptionDlgStyle).Size(kOrderFolderWidth, kOrderFolderHeight);
}

BOOL COrderFolderDlg::OnInitDialog() {
  CCaptionPinDlg::OnInitDialog();
  auto bucket = std::make_unique<CKvtBucketWnd>();
  if (!bucket->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kBucketWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COrderFolderDlg: the bucket window cannot be made");
    return FALSE;
  }
  // The member takes ownership only after Create succeeded, so a failed start leaves it null and
  // the later handlers skip the child.
  m_bucket = std::move(bucket);
  if (CBucketOrderMgr* store = FolderStore()) store->AddSyncWnd(m_bucket->GetSafeHwnd());
  PlaceBucket();
  // Inst has to be set before LoadViewSet, which loads the tabs under that instance name.
  m_bucket->Inst = std::string(kOrderFolderInst);
  m_bucket->LoadViewSet(CKvtBucketWnd::kStockSet);
  return TRUE;
}

void COrderFolderDlg::PlaceBucket() {
  if (m_bucket != nullptr && m_bucket->GetSafeHwnd() != nullptr) m_bucket->MoveWindow(GetBodyRect());
}

void COrderFolderDlg::OnSize(UINT type, int cx, int cy) {
  CCaptionPinDlg::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) PlaceBucket();
}

void COrderFolderDlg::OnDestroy() {
  if (m_bucket != nullptr && m_bucket->GetSafeHwnd() != nullptr) {
    // Unregister while the handle is still valid: after DestroyWindow there would be no handle
    // left to remove from the store.
    if (CBucketOrderMgr* store = FolderStore()) store->RemoveSyncWnd(m_bucket->GetSafeHwnd());
    m_bucket->DestroyWindow();
  }
  m_bucket.reset();
  CCaptionPinDlg::OnDestroy();
}

void COrderFolderDlg::OnTradeLoginChanged(const std::string& /*text*/, BOOL login) {
  if (m_bucket == nullptr || m_bucket->GetSafeHwnd() == nullptr) return;
  const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
  if (login) {
    // A login reloads the market on show; with none loaded yet (-1) it falls back to the stock
    // set, 21. A logout skips the reload and only notifies.
    const int shown = m_bucket->GetViewSetId();
    m_bucket->LoadViewSet(shown >= 0 ? shown : CKvtBucketWnd::kStockSet);
  }
  m_bucket->NotifyTradeLogin(login, tsid);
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
      // The cast through INT_PTR keeps the sign, so a negative command code is logged as such.
      m_lastCommand = static_cast<int>(static_cast<INT_PTR>(wParam));
      CWnd* bucket = m_bucket != nullptr && m_bucket->GetSafeHwnd() != nullptr ? m_bucket.get() : nullptr;
      if (bucket == nullptr) {
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "COrderFolderDlg command %d without a bucket window", m_lastCommand);
        return 1;
      }
      return bucket->SendMessage(message, wParam, lParam);
    }
    case WM_BUCKET_ENABLE:
      // Only exactly 1 enables; 0 or 2, say, disables.
      if (m_bucket != nullptr && m_bucket->GetSafeHwnd() != nullptr) m_bucket->EnableWindow(wParam == 1 ? TRUE : FALSE);
      return 1;
    default:
      break;
  }
  return CCaptionPinDlg::WindowProc(message, wParam, lParam);
}
