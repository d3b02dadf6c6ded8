#include "trade/matchreport/MatchReportBarWnd.h"

#include <algorithm>

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameServiceIds.h"
#include "frame/MainFrame.h"
#include "pages/model/MatchReportBarData.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "trade/matchreport/MatchReportBarGrid.h"
#include "trade/matchreport/MatchReportLinks.h"
#include "trade/matchreport/MatchReportViewConstants.h"


namespace {

constexpr int kGridTop = 2;
constexpr UINT IDS_MATCH_BAR_MENU_SHOW = 50272;
constexpr UINT IDS_MATCH_BAR_MENU_SETTINGS = 50273;

}  // namespace

CMatchReportBarWnd::CMatchReportBarWnd() : m_grid(std::make_unique<CMatchReportBarGrid>()) {}
CMatchReportBarWnd::~CMatchReportBarWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMatchReportBarWnd::CreateContent(CWnd* bar, UINT id) {
  return Create("MatchReportBarWnd", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), bar, id);
}

int CMatchReportBarWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (m_grid->Create(this, CRect(), kGridId) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarWnd: the fills grid is not made");
    return -1;
  }
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  m_grid->SetFocus();
  m_grid->EnableWindow(TRUE);
  return 0;
}

void CMatchReportBarWnd::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_channels.clear();
  Release();
  if (m_grid->GetSafeHwnd() != nullptr) m_grid->DestroyWindow();
  m_ready = FALSE;
  CWnd::OnDestroy();
}

void CMatchReportBarWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || m_grid->GetSafeHwnd() == nullptr) return;
  m_grid->MoveWindow(0, kGridTop, cx, std::max(0, cy - kGridTop));
  m_grid->ShowWindow(SW_SHOWNOACTIVATE);
}

CMainFrame* CMatchReportBarWnd::GetOwnerFrame() const { return FindOwnerMainFrame(this); }

void CMatchReportBarWnd::SetReady() {
  if (m_grid->GetSafeHwnd() == nullptr) return;
  m_grid->ApplyFonts();
  m_ready = TRUE;
}

int CMatchReportBarWnd::GetRowHeight() { return m_grid->GetSafeHwnd() != nullptr ? m_grid->GetRowHeight() : 0; }
int CMatchReportBarWnd::GetHeaderHeight() {
  return m_grid->GetSafeHwnd() != nullptr ? m_grid->GetHeaderHeight() : 0;
}

std::vector<std::string> CMatchReportBarWnd::KnownAccounts(const std::vector<std::string>& accounts) const {
  std::vector<std::string> known;
  if (g_pStockMgr == nullptr) return known;
  for (const std::string& account : accounts)
    if (g_pStockMgr->IsSubscribedSymbol(account)) known.push_back(account);
  return known;
}

void CMatchReportBarWnd::RebuildChannels(std::vector<UINT> types, BOOL loggedInOnly) {
  m_channels.clear();
  for (UINT type : types) {
    std::string server, channel;
    if (GetNebServerInfo(server, channel, static_cast<int>(type), loggedInOnly) && !channel.empty())
      m_channels.push_back(channel);
  }
}

void CMatchReportBarWnd::Subscribe(const std::vector<UINT>& types, const std::vector<std::string>& accounts,
                                   BOOL loggedInOnly) {
  if (g_pStockMgr == nullptr || accounts.empty()) return;
  for (UINT type : types)
    if (g_pStockMgr->UpdateReportSubscriptions(accounts, {}, static_cast<int>(type), loggedInOnly))
      m_held.emplace_back(static_cast<int>(type), accounts);
}

void CMatchReportBarWnd::Release() {
  if (g_pStockMgr != nullptr)
    for (const auto& [type, accounts] : m_held) g_pStockMgr->UpdateReportSubscriptions({}, accounts, type, FALSE);
  m_held.clear();
}

void CMatchReportBarWnd::OnNebLoginState(BOOL loggedIn) {
  CMainFrame* frame = GetOwnerFrame();
  CMatchReportBarData* data = frame != nullptr ? frame->GetMatchReportBarData() : nullptr;
  if (data == nullptr) return;
  std::vector<UINT> types;
  data->GetDisTypes(&types);
  if (!loggedIn) {
    m_channels.clear();
    Release();
    return;
  }
  std::vector<std::string> accounts;
  data->GetAccounts(&accounts);
  const std::vector<std::string> known = KnownAccounts(accounts);
  if (known.empty()) return;
  RebuildChannels(types, TRUE);
  // A second login notice subscribes again: what the window held goes back first, so each count stays one.
  Release();
  Subscribe(types, known, TRUE);
}

BOOL CMatchReportBarWnd::AcceptsMessage(const CMsgSymbol* message) const {
  CMainFrame* frame = GetOwnerFrame();
  CMatchReportBarData* data = frame != nullptr ? frame->GetMatchReportBarData() : nullptr;
  std::vector<std::string> accounts;
  if (message == nullptr || data == nullptr || m_channels.empty() || !data->GetAccounts(&accounts)) return FALSE;
  return ShowsReportOf(m_channels, accounts, *message) ? TRUE : FALSE;
}

BOOL CMatchReportBarWnd::SameDisTypes(std::vector<UINT> a, std::vector<UINT> b) {
  if (a.size() != b.size()) return FALSE;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b ? TRUE : FALSE;
}

BOOL CMatchReportBarWnd::ApplyAccounts(const CMatchReportBarData& oldSettings,
                                       const CMatchReportBarData& newSettings) {
  CMatchReportBarData before(oldSettings);
  CMatchReportBarData after(newSettings);
  std::vector<std::string> oldAccounts, newAccounts;
  before.GetAccounts(&oldAccounts);
  after.GetAccounts(&newAccounts);
  std::vector<UINT> oldTypes, newTypes;
  before.GetDisTypes(&oldTypes);
  after.GetDisTypes(&newTypes);
  const bool sameAccounts =
      oldAccounts.size() == newAccounts.size() &&
      std::all_of(newAccounts.begin(), newAccounts.end(), [&](const std::string& a) {
        return std::find(oldAccounts.begin(), oldAccounts.end(), a) != oldAccounts.end();
      });
  if (sameAccounts && SameDisTypes(oldTypes, newTypes)) return FALSE;
  m_grid->ClearItems();
  m_grid->Invalidate();
  const std::vector<std::string> known = KnownAccounts(newAccounts);
  RebuildChannels(newTypes, FALSE);
  // The old accounts go at every old type before the new ones come (the window holds exactly those).
  Release();
  Subscribe(newTypes, known, FALSE);
  return TRUE;
}

BOOL CMatchReportBarWnd::ApplySettings(const CMatchReportBarData* settings) {
  CMatchReportBarData* current = m_grid->GetSettings();
  if (!m_ready || current == nullptr || settings == nullptr) return FALSE;
  const CMatchReportBarData old(*current);
  const bool rowsChanged = old.MatchRows != settings->MatchRows;
  ApplyAccounts(old, *settings);
  const bool fontsChanged = old.GetFontSize() != settings->GetFontSize() ||
                            old.GetTextFontFace() != settings->GetTextFontFace() ||
                            old.GetDigitFontFace() != settings->GetDigitFontFace();
  m_grid->SetSettings(*settings);
  if (fontsChanged) m_grid->OnFontChanged();
  return rowsChanged || fontsChanged ? TRUE : FALSE;
}

LRESULT CMatchReportBarWnd::OnTradeMsg(WPARAM type, LPARAM lParam) {
  if (m_grid->GetSafeHwnd() == nullptr) return FALSE;
  return TakeReportNotice(*m_grid, type, reinterpret_cast<const CMsgSymbol*>(lParam),
                          [this](const CMsgSymbol& m) { return AcceptsMessage(&m) != FALSE; }, nullptr);
}

LRESULT CMatchReportBarWnd::OnKvsNotify(WPARAM type, LPARAM lParam) {
  int state = 0;
  if (!ReadNebLoginState(type, lParam, &state)) return 0;
  if (state == 2) {
    if (IsModuleEnabled(kModuleFillsReport)) OnNebLoginState(TRUE);
  } else if (state == 0) {
    OnNebLoginState(FALSE);
  }
  return 1;
}

void CMatchReportBarWnd::OnContextMenu(CPoint point) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  CMainFrame* frame = GetOwnerFrame();
  const bool shown = frame != nullptr && frame->IsMatchReportBarShown();
  menu.AppendMenu(MF_STRING | (shown ? MF_CHECKED : 0), kCmdFillsReportBar, LoadString(IDS_MATCH_BAR_MENU_SHOW));
  menu.AppendMenu(MF_STRING, kCmdFillsReportSettings, LoadString(IDS_MATCH_BAR_MENU_SETTINGS));
  menu.TrackPopupMenu(TPM_LEFTALIGN, point.x, point.y, this);
}

BOOL CMatchReportBarWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT command = LOWORD(wParam);
  if (command == kCmdFillsReportBar || command == kCmdFillsReportSettings) {
    // Both are the frame's: the bar's switch and its settings dialog.
    if (CMainFrame* frame = GetOwnerFrame()) frame->PostMessage(WM_COMMAND, command, 0);
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

LRESULT CMatchReportBarWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CONTEXTMENU:
      OnContextMenu(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_ENABLE:
      // The bar is never disabled, whatever its frame's modal dialogs do.
      if (wParam == 0) EnableWindow(TRUE);
      return 0;
    case WM_HQ_DATA_NOTIFY:
      if (wParam == 1 && m_grid->GetSafeHwnd() != nullptr) {
        m_grid->ClearItems();
        m_grid->Invalidate();
      }
      return 0;
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, lParam);
    case WM_TRADE_MSG_NOTIFY:
      return OnTradeMsg(wParam, lParam);
    case WM_PANE_COLORS_CHANGED:
    case WM_PANE_COLORS_CHANGED_ALT:
      if (m_grid->GetSafeHwnd() != nullptr) m_grid->OnColorsChanged();
      return 0;
    case WM_MATCHREPORT_BAR_LINK:
      return OpenLinkedReportPage(GetOwnerFrame(), wParam);
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
