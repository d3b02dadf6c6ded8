/*
 * Hosts one bucket window under a title label and ties it to the market group of the hosting view.
 * OnCreate builds the label and the bucket, then registers the view with the stock manager and the
 * bucket with the order store; OnDestroy takes both registrations back. ChooseViewSet turns the
 * host's group into a bucket market, at the first update and again at each EnableDeal. Size
 * changes, parsed results and updates all end in LayoutBody, which places the bucket under the
 * label.
 */
#include "trade/buckets/VierEvoruFolder.h"

#include <algorithm>

#include "controls/ControlCreate.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/KvtContainerFace.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/views/ViewGradient.h"

namespace {

constexpr UINT IDS_ORDER_FOLDER_TITLE = 37323;
constexpr DWORD kBucketStyle = 0x52000000;  // child, visible, clipping its children
constexpr int kTitleHeight = 24;
constexpr int kTitleMargin = 4;
constexpr int kGradientTopColor = 6;
constexpr int kGradientBottomColor = 4;
constexpr UINT_PTR kFolderTimerId = 9238;

// Looked up at each use and not kept. It is null when the service has no getter or the getter has
// no store, so callers test it.
CBucketOrderMgr* Store() {
  const KvtContainerServices& services = CKvtContainerFace::Services();
  return services.bucketOrderMgr ? services.bucketOrderMgr() : nullptr;
}

}  // namespace

CVierEvoruFolder::CVierEvoruFolder() : CViewStrategyTitleBase(kTemplateId) {}

CVierEvoruFolder::~CVierEvoruFolder() {
  // Destroyed here, while the object is still a CVierEvoruFolder and m_bucket is alive; from a
  // base destructor the OnDestroy override would no longer be reached.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CVierEvoruFolder::ViewSetOfGroup(int group) {
  switch (group) {
    case 0: return CKvtBucketWnd::kStockSet;
    case 1: return CKvtBucketWnd::kFutOptSet;
    case 9: return CKvtBucketWnd::kOverseasSet;
    case 11: return CKvtBucketWnd::kEmergingSet;
    default: return -1;
  }
}

int CVierEvoruFolder::OnCreate(LPCREATESTRUCT createStruct) {
  if (OnCreateBase(createStruct) == -1) return -1;
  // The label starts one pixel wide, from x 4 to 5; LayoutBody stretches it once the view has a
  // size.
  if (!CreateDlgControl(m_titleLabel, this, static_cast<int>(kTitleItemId), m_titleText,
                        CRect(kTitleMargin, 0, kTitleMargin + 1, kTitleHeight), WS_CHILD | WS_VISIBLE)) {
    return -1;
  }
  if (!m_bucket.Create(std::string(), std::string(), kBucketStyle, CRect(), this, kBucketWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CVierEvoruFolder: the bucket window cannot be made");
    return -1;
  }
  // Registration comes after both child windows exist, so the early returns above leave nothing
  // registered.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  if (CBucketOrderMgr* store = Store()) store->AddSyncWnd(m_bucket.GetSafeHwnd());
  // Each frame keeps its own folders: the frame's number names their groups in the store.
  if (CMainFrame* frame = CKvtContainerFace::FrameOf(this))
    m_bucket.Inst = StrFormat("%d", frame->GetFrameNumber());
  return 0;
}

void CVierEvoruFolder::OnDestroy() {
  CViewStrategyTitleBase::OnDestroy();
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  KillTimer(kFolderTimerId);
  if (m_bucket.GetSafeHwnd() != nullptr) {
    // The store knows the bucket by its window handle, so it is removed before DestroyWindow makes
    // that handle invalid.
    if (CBucketOrderMgr* store = Store()) store->RemoveSyncWnd(m_bucket.GetSafeHwnd());
    m_bucket.DestroyWindow();
  }
}

void CVierEvoruFolder::OnSize(UINT type, int cx, int cy) {
  CViewStrategyTitleBase::OnSize(type, cx, cy);
  // A minimised or empty view keeps its last layout.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  LayoutBody(CRect(0, 0, cx, cy));
}

void CVierEvoruFolder::LayoutBody(const CRect& rect) {
  if (rect.IsRectEmpty()) return;
  CRect body = rect;
  if (m_titleLabel.GetSafeHwnd() != nullptr) {
    CRect title;
    m_titleLabel.GetWindowRect(&title);
    ::ScreenToClient(GetSafeHwnd(), &title);
    // Only the right edge changes; left, top and height stay as they are. In a 300 x 200 view the
    // label (4, 0, 5, 24) becomes (4, 0, 300, 24) and the bucket gets (0, 24, 300, 200). The
    // maximum keeps the label at least one pixel wide.
    m_titleLabel.MoveWindow(CRect(title.left, title.top, std::max<int>(title.left + 1, rect.right), title.bottom));
    body.top = title.bottom;
  }
  if (m_bucket.GetSafeHwnd() != nullptr) m_bucket.MoveWindow(body);
}

int CVierEvoruFolder::OnResultParsed() {
  CRect client;
  GetClientRect(&client);
  LayoutBody(client);
  return 1;
}

void CVierEvoruFolder::EnableQueryControls(BOOL enable) {
  if (m_queryButton.GetSafeHwnd() != nullptr) m_queryButton.EnableWindow(enable);
}

void CVierEvoruFolder::SetViewData(DWORD data) {
  CViewStrategyTitleBase::SetViewData(data);
  // The text is kept as well as shown, so a call made before the label exists still reaches it
  // through OnCreate.
  m_titleText = LoadString(IDS_ORDER_FOLDER_TITLE);
  if (m_titleLabel.GetSafeHwnd() != nullptr) m_titleLabel.SetText(m_titleText);
}

void CVierEvoruFolder::ChooseViewSet() {
  m_bucket.SetFolderMode(TRUE);
  CKvtViewInterface* host = GetKvtViewFace();
  if (host == nullptr || m_bucket.GetSafeHwnd() == nullptr) return;
  const int set = ViewSetOfGroup(host->GetGroupIndex());
  // A group without a bucket market (-1) leaves the bucket on the market it already shows.
  if (set >= 0) m_bucket.LoadViewSet(set);
}

void CVierEvoruFolder::EnableDeal(const std::string& tsid, int flag) {
  ChooseViewSet();
  if (m_bucket.GetSafeHwnd() != nullptr) m_bucket.NotifyTradeLogin(flag != 0 ? TRUE : FALSE, tsid);
  CViewStrategyTitleBase::EnableDeal(tsid, flag);
}

void CVierEvoruFolder::OnInitialUpdate() {
  CViewStrategyTitleBase::OnInitialUpdate();
  // Later updates only lay the body out again, so they do not reload the market.
  if (m_firstUpdate == 0) {
    ChooseViewSet();
    m_firstUpdate = 1;
  }
  CRect client;
  GetClientRect(&client);
  LayoutBody(client);
}

void CVierEvoruFolder::OnPaintView(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  FillViewGradient(dc, client, GetColor(kGradientTopColor), GetColor(kGradientBottomColor));
}

LRESULT CVierEvoruFolder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_VIEW_COMMAND)
    return m_bucket.GetSafeHwnd() != nullptr ? m_bucket.SendMessage(message, wParam, lParam) : 0;
  return CViewStrategyTitleBase::WindowProc(message, wParam, lParam);
}

void RegisterOrderFolderView() { REGISTER_RUNTIME_CLASS(CVierEvoruFolder); }
