// The trade windows that float above every main frame and outlive them: the five quick-trade windows with their
// settings slots, the trade book, the order folder and the mini trade window. The frames, their status bars and
// the trade views open them here; the quick-trade windows report their changes and their closing back.
#include <algorithm>
#include <string>
#include <vector>

#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/AppWindows.h"
#include "app/KvcLogin.h"
#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeUtility.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/core/FileSystem.h"
#include "trade/buckets/OrderFolderDlg.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/TradeBookBar.h"
#include "trade/quicktrade/TradeBookDlg.h"

namespace {

constexpr UINT IDS_QUICKTRADE_NOT_CONNECTED = 57602;
// The mini trade window shows the panes of every deal kind.
constexpr int kMiniTradeAllPanes = -1;
// Parts of the desktop the trade book and the order folder take when first made (per cent of width, height).
constexpr int kTradeBookWidthPercent = 90;
constexpr int kTradeBookHeightPercent = 60;
constexpr int kOrderFolderWidthPercent = 92;
constexpr int kOrderFolderHeightPercent = 60;
constexpr int kPercent = 100;

CRect DesktopRect() {
  CRect desktop;
  if (!CMonitor::GetMonitorRect(0, &desktop)) desktop = CRect(0, 0, 1024, 768);
  return desktop;
}

// A share of the desktop, centred on it: the frame manager's own window is never shown, so its centre is the
// desktop's.
void PlaceOnDesktop(CWnd& window, int widthPercent, int heightPercent) {
  const CRect desktop = DesktopRect();
  const int width = desktop.Width() * widthPercent / kPercent;
  const int height = desktop.Height() * heightPercent / kPercent;
  window.MoveWindow(CRect(desktop.left + (desktop.Width() - width) / 2, desktop.top + (desktop.Height() - height) / 2,
                          desktop.left + (desktop.Width() + width) / 2, desktop.top + (desktop.Height() + height) / 2),
                    FALSE);
}

// A window object whose window is gone goes before a new one is made.
template <class Window>
void DropGoneWindow(std::unique_ptr<Window>& window) {
  if (window != nullptr && window->GetSafeHwnd() == nullptr) window.reset();
}

// The window made hidden the first time (again when its window went), a share of the desktop; false when it
// cannot be made.
template <class Window>
bool MakeDesktopWindow(std::unique_ptr<Window>& window, CWnd* parent, UINT templateId, int widthPercent,
                       int heightPercent) {
  DropGoneWindow(window);
  if (window != nullptr) return true;
  auto made = std::make_unique<Window>(parent);
  if (!made->Create(templateId, parent)) {
    MainLog()(kLogFailure).Write("CFrameMgr tool window %u cannot be made", templateId);
    return false;
  }
  made->ShowWindow(SW_HIDE);
  PlaceOnDesktop(*made, widthPercent, heightPercent);
  window = std::move(made);
  return true;
}

}  // namespace

void CFrameMgr::CreateQuickTradeSlots() {
  for (int i = 0; i < kQuickTradeSlots; ++i)
    if (quickTradeSlots_[i] == nullptr) quickTradeSlots_[i] = std::make_unique<CQTModeData4>(i);
}

CQTModeData4* CFrameMgr::GetQuickTradeSlot(int index) const {
  return index >= 0 && index < kQuickTradeSlots ? quickTradeSlots_[index].get() : nullptr;
}

CQuickTradeDlg4* CFrameMgr::GetQuickTradeWindow(int index) const {
  return index >= 0 && index < static_cast<int>(quickTradeWnds_.size()) ? quickTradeWnds_[index].get() : nullptr;
}

BOOL CFrameMgr::OpenQuickTradeWindow(CWnd* owner) {
  if (quickTradeWnds_.empty()) quickTradeWnds_.resize(kQuickTradeSlots);
  if (!IsServiceConnected()) {
    ShowMessageStr(this, LoadString(IDS_QUICKTRADE_NOT_CONNECTED), 0);
    return TRUE;
  }
  int index = 0;
  while (index < kQuickTradeSlots && quickTradeWnds_[index] != nullptr &&
         quickTradeWnds_[index]->IsWindowVisible())
    ++index;
  CQTModeData4* slot = FindQuickTradeSlot(index);
  if (slot == nullptr) {
    MainLog()(kLogInfo).Write("CFrameMgr::OpenQuickTradeWindow() no free quick-trade window");
    return FALSE;
  }
  if (!CQuickTradeDlg4::ShowMsg(owner, slot->GetKeyEnable())) return TRUE;
  std::unique_ptr<CQuickTradeDlg4>& entry = quickTradeWnds_[index];
  if (entry == nullptr) {
    auto window = std::make_unique<CQuickTradeDlg4>(this);
    if (!window->Create(IDD_QUICKTRADE, this)) {
      MainLog()(kLogFailure).Write("CFrameMgr::OpenQuickTradeWindow() window %d cannot be made", index);
      return FALSE;
    }
    window->ShowWindow(SW_HIDE);
    window->FormatCaption(index + 1);
    entry = std::move(window);
  }
  entry->ShowWindow(SW_SHOW);
  slot->SetDlgShow(1);
  entry->Init(*slot, GetSafeHwnd(), zrApp_ != nullptr ? zrApp_->GetMITHost() : nullptr,
              zrApp_ != nullptr ? zrApp_->GetQTHelper() : nullptr);
  int x = 0, y = 0, cx = 0, cy = 0;
  slot->GetDlgPos(&x, &y);
  slot->GetDlgSize(&cx, &cy);
  if (cx > 0 && cy > 0) entry->MoveWindow(CRect(x, y, x + cx, y + cy));
  return TRUE;
}

CQTModeData4* CFrameMgr::FindQuickTradeSlot(int slotNo) const {
  for (const std::unique_ptr<CQTModeData4>& slot : quickTradeSlots_)
    if (slot != nullptr && slot->GetIndex() == slotNo) return slot.get();
  return nullptr;
}

LRESULT CFrameMgr::OnQuickTradeSettingsChanged(LPARAM settings) {
  const auto* from = reinterpret_cast<const CQTModeData4*>(settings);
  if (from == nullptr) return 1;
  if (CQTModeData4* slot = FindQuickTradeSlot(from->GetIndex())) slot->Copy(*from);
  SpreadQuickTradeSettings(*from);
  return 1;
}

LRESULT CFrameMgr::OnQuickTradeSlotChanged(LPARAM settings) {
  const auto* from = reinterpret_cast<const CQTModeData4*>(settings);
  if (from == nullptr) return 1;
  if (CQTModeData4* slot = FindQuickTradeSlot(from->GetIndex())) {
    slot->Copy(*from);
    SpreadQuickTradeSettings(*slot);
  }
  return 1;
}

void CFrameMgr::SpreadQuickTradeSettings(const CQTModeData4& from) {
  for (int i = 0; i < kQuickTradeSlots; ++i) {
    CQTModeData4* slot = quickTradeSlots_[i].get();
    if (slot == nullptr || slot->GetIndex() == from.GetIndex()) continue;
    slot->CopyGeneral(from);
    if (CQuickTradeDlg4* window = GetQuickTradeWindow(i)) window->ApplySlot(*slot);
  }
}

LRESULT CFrameMgr::OnQuickTradeClosed(WPARAM window) {
  const HWND closed = reinterpret_cast<HWND>(window);
  for (std::unique_ptr<CQuickTradeDlg4>& entry : quickTradeWnds_) {
    if (entry == nullptr || entry->GetSafeHwnd() != closed) continue;
    std::unique_ptr<CQuickTradeDlg4> gone = std::move(entry);
    gone->DestroyWindow();
    break;
  }
  return 1;
}

void CFrameMgr::ReloadQuickTradeSlots() {
  CreateQuickTradeSlots();
  // Read over the values the run holds: a slot the file lacks keeps them.
  for (int i = 0; i < kQuickTradeSlots; ++i) quickTradeSlots_[i]->Load(i);
  quickTradeSlotsLoaded_ = true;
}

void CFrameMgr::SaveQuickTradeSettings() {
  // Slots never read from the user's file hold only defaults: writing them would replace the user's settings.
  if (!quickTradeSlotsLoaded_) return;
  std::vector<const CQTModeData4*> slots;
  for (const std::unique_ptr<CQTModeData4>& slot : quickTradeSlots_) slots.push_back(slot.get());
  CQTModeData4::SaveSlots(ResolveWinPath(CConfig::GetUserDataPath(), kQuickTradeSettingsFile), slots);
}

BOOL CFrameMgr::ToggleTradeBook() {
  if (!MakeDesktopWindow(tradeBookDlg_, this, IDD_TRADEBOOK, kTradeBookWidthPercent, kTradeBookHeightPercent))
    return FALSE;
  if (tradeBookDlg_->IsIconic()) {
    tradeBookDlg_->ShowWindow(SW_RESTORE);
  } else {
    tradeBookDlg_->ShowWindow(tradeBookDlg_->IsWindowVisible() ? SW_HIDE : SW_SHOW);
  }
  return TRUE;
}

BOOL CFrameMgr::ToggleOrderFolder(CMainFrame* reference, BOOL forceShow) {
  if (!MakeDesktopWindow(orderFolderDlg_, this, IDD_ORDER_FOLDER, kOrderFolderWidthPercent, kOrderFolderHeightPercent))
    return FALSE;
  orderFolderDlg_->EnableWindow(TRUE);
  if (reference == nullptr && GetMainFrameCount() == 0) return FALSE;
  if (orderFolderDlg_->IsIconic()) {
    orderFolderDlg_->ShowWindow(SW_RESTORE);
    return TRUE;
  }
  if (!orderFolderDlg_->IsWindowVisible() || forceShow) {
    orderFolderDlg_->ShowWindow(SW_SHOW);
    orderFolderDlg_->SetForegroundWindow();
  } else {
    orderFolderDlg_->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

BOOL CFrameMgr::SendToOrderFolder(UINT message, WPARAM wParam, LPARAM lParam, CMainFrame* reference, BOOL open) {
  if (open) ToggleOrderFolder(reference, TRUE);
  if (orderFolderDlg_ != nullptr && orderFolderDlg_->GetSafeHwnd() != nullptr)
    orderFolderDlg_->SendMessage(message, wParam, lParam);
  return TRUE;
}

CMiniTradeDlg* CFrameMgr::PrepareMiniTrade(CMainFrame* frame, bool* created) {
  *created = false;
  DropGoneWindow(miniTradeDlg_);
  CMainFrame* reference = frame != nullptr ? frame : GetMainFrame(0);
  if (reference == nullptr) return nullptr;
  if (miniTradeDlg_ == nullptr) {
    auto window = std::make_unique<CMiniTradeDlg>(this);
    // Its quote pages take the frame's colours as they are made.
    window->SetRefFrame(reference);
    if (!window->Create(IDD_MINITRADE, this)) {
      MainLog()(kLogFailure).Write("CFrameMgr the mini trade window cannot be made");
      return nullptr;
    }
    window->ShowWindow(SW_HIDE);
    miniTradeDlg_ = std::move(window);
    *created = true;
  }
  miniTradeDlg_->SetRefFrame(reference);
  if (miniTradeDlg_->IsIconic()) {
    miniTradeDlg_->ShowWindow(SW_HIDE);
    miniTradeDlg_->ShowWindow(SW_SHOWNORMAL);
  }
  return miniTradeDlg_.get();
}

void CFrameMgr::OpenMiniTradePages(CMiniTradeDlg& window, bool created) {
  if (!created) return;
  window.HideTradePanes();
  window.ShorEvoruPanes(kMiniTradeAllPanes);
}

BOOL CFrameMgr::ToggleMiniTrade(CMainFrame* frame) {
  bool created = false;
  CMiniTradeDlg* window = PrepareMiniTrade(frame, &created);
  if (window == nullptr) return FALSE;
  window->SetOwnerWindow(GetSafeHwnd());
  window->CenterWindow(window->GetRefFrame());
  OpenMiniTradePages(*window, created);
  if (window->IsWindowVisible()) {
    window->ShowWindow(SW_HIDE);
  } else {
    window->ShowWindow(SW_SHOW);
    window->SetForegroundWindow();
    window->RefreshQuoteReport();
  }
  return TRUE;
}

BOOL CFrameMgr::OpenMiniTradeWithOrder(const COrder* order, CMainFrame* frame) {
  if (order == nullptr) return FALSE;
  int option = 0;
  CDealMgr* deal = DealMgr();
  CTradeUtility::GetPriceRuleOpt(order, deal != nullptr ? CDealMgr::TradeConnState(deal->GetActServiceTSID()) : kTradeStateLoggedOut, &option);
  bool created = false;
  CMiniTradeDlg* window = PrepareMiniTrade(frame, &created);
  if (window == nullptr) return FALSE;
  if (!window->IsWindowVisible()) window->CenterWindow(window->GetRefFrame());
  OpenMiniTradePages(*window, created);
  window->ShowWindow(SW_SHOW);
  window->SetForegroundWindow();
  return window->SelectOrderPane(order, option) != 0 ? TRUE : FALSE;
}

BOOL CFrameMgr::CreateTradeBookBar() {
  auto bar = std::make_unique<CTradeBookBar>();
  if (!bar->CreateFloating(this, CTradeBookBar::kTitleId, CTradeBookBar::kBarId)) return FALSE;
  tradeBookBar_ = std::move(bar);
  return TRUE;
}

void CFrameMgr::TradeWindowsLoginChanged(BOOL login, const std::string& text) {
  if (tradeBookBar_ != nullptr) tradeBookBar_->OnTradeLogin(login, text);
  if (miniTradeDlg_ != nullptr && miniTradeDlg_->GetSafeHwnd() != nullptr) {
    miniTradeDlg_->ShowWindow(SW_HIDE);
    miniTradeDlg_->OnTradeLoginChanged(text, login);
  }
  if (tradeBookDlg_ != nullptr && tradeBookDlg_->GetSafeHwnd() != nullptr) {
    tradeBookDlg_->ShowWindow(SW_HIDE);
    tradeBookDlg_->NotifyTradeLogin(login, text);
  }
  if (orderFolderDlg_ != nullptr && orderFolderDlg_->GetSafeHwnd() != nullptr) {
    orderFolderDlg_->ShowWindow(SW_HIDE);
    orderFolderDlg_->OnTradeLoginChanged(text, login);
  }
}

void CFrameMgr::DestroyTradeWindows() {
  for (std::unique_ptr<CQuickTradeDlg4>& window : quickTradeWnds_)
    if (window != nullptr && window->GetSafeHwnd() != nullptr) window->DestroyWindow();
  quickTradeWnds_.clear();
  if (tradeBookDlg_ != nullptr && tradeBookDlg_->GetSafeHwnd() != nullptr) tradeBookDlg_->DestroyWindow();
  if (orderFolderDlg_ != nullptr && orderFolderDlg_->GetSafeHwnd() != nullptr) orderFolderDlg_->DestroyWindow();
  if (miniTradeDlg_ != nullptr && miniTradeDlg_->GetSafeHwnd() != nullptr) miniTradeDlg_->DestroyWindow();
  tradeBookDlg_.reset();
  tradeBookBar_.reset();
  orderFolderDlg_.reset();
  miniTradeDlg_.reset();
}

void CFrameMgr::RefreshTradeBars() {
  for (CMainFrame* frame : mainFrames_)
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->ChangeTradeBarPaneType();
}

void CFrameMgr::ShorEvoruPanes() {
  for (CMainFrame* frame : mainFrames_)
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->ShowActiveTradePane();
}
