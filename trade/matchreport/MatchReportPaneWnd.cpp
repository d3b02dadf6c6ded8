/*
 * Runs the pane that shows order and fill lines as a grid, a marquee or order rows, one view at a
 * time. The grid holds the lines for all three: OnTradeMsg offers it each notice, and the marquee
 * and the visible order rows are then brought up to date from it. Accounts, display types, view,
 * speed and fonts live in the mode data, which the menu commands and ApplySettingsCopy change
 * before the children are told. Subscribe fills m_channels, which filters incoming lines, and
 * m_held, which records what Release must give back. Code that switches the view calls Layout
 * before ShowChild, because Layout sizes just the child of the current view.
 */
#include "trade/matchreport/MatchReportPaneWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include "config/ColorSet.h"
#include "config/Config.h"
#include "config/FontSize.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/messaging/MsgService.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameAddressServices.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "pages/model/MatchReportAccounts.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneHost.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneActivator.h"
#include "ext/base/KvMessage.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Messages.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/ReportFrameSettings.h"
#include "trade/matchreport/MatchReportGrid.h"
#include "trade/matchreport/MatchReportLinks.h"
#include "trade/matchreport/MatchReportMarquee.h"
#include "trade/matchreport/MatchReportOrderRows.h"
#include "trade/matchreport/MatchReportViewConstants.h"


namespace {

constexpr UINT kPaneGridId = 9191;
constexpr UINT kPaneMarqueeId = 9194;
// OnNotify compares the sender's id with this one to pick out the order rows' notices, so it must
// differ from the ids of the other children.
constexpr UINT kPaneOrderRowsId = 9195;
// The view types are stored in the mode data. The values 0 and 1 also have to match the distance
// of their menu commands from kCmdShowGrid, since OnCommand and the menu update work out the type
// by subtraction.
constexpr int kShowGrid = 0;
constexpr int kShowMarquee = 1;
constexpr int kShowOrderRows = CMatchReportModeData::kShowOrderRows;
constexpr int kShowFutOptOrderRows = CMatchReportModeData::kShowFutOptOrderRows;

bool IsOrderRowsView(int type) { return type == kShowOrderRows || type == kShowFutOptOrderRows; }
constexpr int kWheelNotch = 120;
constexpr UINT IDS_MATCH_PANE_TITLE = 50260;
constexpr int kTitleInset = 2;
// The title strip's height is measured from this one character and not from the loaded title, so
// it does not vary with the text of the string resource.
constexpr const char* kTitleProbe = "國";
// The command numbers of the pane's menu.
constexpr UINT kCmdShowTitle = 9224;
// These numbers serve as string resource ids too: BuildPaneMenu loads each item's text with
// LoadString(id). A changed number therefore needs its string moved with it.
constexpr UINT kCmdShowGrid = 9225;
constexpr UINT kCmdShowMarquee = 9226;
constexpr UINT kCmdSpeedFirst = 9221;  // 9221..9223: the marquee's speed 1, 2, 3
constexpr UINT kCmdSpeedLast = 9223;
constexpr int kModuleMatchReport = 14;
// Texts: the speed sub-menu, messages of the settings command.
constexpr UINT IDS_MATCH_MENU_SPEED = 50275;
constexpr UINT IDS_MATCH_NOT_LOGGED_IN = 57602;
constexpr UINT IDS_MATCH_NO_MODULE = 57603;


}  // namespace

CMatchReportPaneWnd::CMatchReportPaneWnd()
    : m_grid(std::make_unique<CMatchReportGrid>()), m_orderRows(std::make_unique<CMatchReportOrderRows>()) {}
CMatchReportPaneWnd::~CMatchReportPaneWnd() = default;

bool CMatchReportPaneWnd::Register() {
  return RegisterPaneWndClass(PM_MATCHREPORT, RUNTIME_CLASS(CMatchReportPaneWnd));
}

// Null when the pane has no mode data or data of another type. Callers test the result before use,
// as window messages can come in while there is none.
CMatchReportModeData* CMatchReportPaneWnd::GetMatchReportModeData() const {
  return dynamic_cast<CMatchReportModeData*>(GetModeData(PM_MATCHREPORT));
}

int CMatchReportPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  if (m_grid->Create(this, CRect(), kPaneGridId) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportPaneWnd: the fills grid is not made");
    return -1;
  }
  // The marquee is made by class name and used through its interface. m_marqueeObject owns it and
  // m_marquee is a second pointer to the same object, so the two are set and cleared together.
  m_marqueeObject.reset(CRuntimeClass::CreateObject(kMatchReportMarqueeClass));
  m_marquee = dynamic_cast<IMatchReportMarquee*>(m_marqueeObject.get());
  if (m_marquee == nullptr || !m_marquee->CreateMarquee(this, kPaneMarqueeId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportPaneWnd: the fills marquee (%s) is not made", kMatchReportMarqueeClass);
    // The interface pointer is cleared before its owner lets the object go, so that it does not
    // dangle. Returning -1 then makes the window's creation fail.
    m_marquee = nullptr;
    m_marqueeObject.reset();
    return -1;
  }
  if (!m_orderRows->Create(this, kPaneOrderRowsId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportPaneWnd: the order rows are not made");
    return -1;
  }
  if (CMainFrame* frame = FindOwnerMainFrame(this))
    m_orderRows->ApplyLayout(frame->GetFrameSettings().LoadString(kValReportColumnLayout, ""));
  return 0;
}

BOOL CMatchReportPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
  // The id is tested before OnLayoutNotify is asked, so notices from the other children go
  // straight to the base class. A notice of the order rows that changed no layout takes the same
  // way.
  if (static_cast<UINT>(wParam) != kPaneOrderRowsId || notice == nullptr || !m_orderRows->OnLayoutNotify(*notice))
    return CPaneWnd::OnNotify(wParam, lParam, result);
  // The heading's right click was the column chooser's.
  if (notice->code == XTP_NM_REPORT_HEADER_RCLICK) *result = 1;
  if (CMainFrame* frame = FindOwnerMainFrame(this)) {
    CFrameSettings& settings = frame->GetFrameSettings();
    // The stored text holds the layouts of several report kinds. It is loaded again and handed to
    // KeepLayout, which puts in the rows' own segment; saving that segment alone would lose the
    // other kinds' layouts.
    settings.SaveString(kValReportColumnLayout,
                        m_orderRows->KeepLayout(settings.LoadString(kValReportColumnLayout, "")));
  }
  return CPaneWnd::OnNotify(wParam, lParam, result);
}

void CMatchReportPaneWnd::OnDestroy() {
  CPaneWnd::OnDestroy();
  // The subscriptions go first, so the children are taken down after the pane has dropped its
  // channels and accounts. Each child is destroyed while it still has a window, and the marquee
  // may be missing when creation failed halfway.
  Unsubscribe();
  if (m_grid->GetSafeHwnd() != nullptr) m_grid->DestroyWindow();
  m_orderRows->Destroy();
  if (m_marquee != nullptr && m_marquee->GetMarqueeWnd()->GetSafeHwnd() != nullptr)
    m_marquee->GetMarqueeWnd()->DestroyWindow();
}

void CMatchReportPaneWnd::OnSuspend(BOOL suspend) {
  if (m_marquee == nullptr) return;
  m_marquee->Freeze(suspend);
  if (!suspend) m_marquee->GetMarqueeWnd()->Invalidate();
}

// Brings the visible child in line with the view type and hides the others. The order rows are
// filled before they are shown, because FollowGrid passes them by while another view is up and
// their content may be out of date.
void CMatchReportPaneWnd::ShowChild() {
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data == nullptr) return;
  const int type = data->GetShowType();
  if (m_marquee != nullptr) m_marquee->SetShown(type == kShowMarquee);
  if (m_grid->GetSafeHwnd() != nullptr) m_grid->ShowWindow(type == kShowGrid ? SW_SHOW : SW_HIDE);
  CWnd& rows = m_orderRows->GetControl();
  if (rows.GetSafeHwnd() == nullptr) return;
  if (IsOrderRowsView(type)) {
    const auto kind = type == kShowFutOptOrderRows ? CMatchReportOrderRows::Kind::FutOpt
                                                   : CMatchReportOrderRows::Kind::Stock;
    // A change of kind replaces the control's columns, so the user's layout has to be applied
    // again after SetKind and before the rows are loaded. When the kind stays the same, the
    // columns and their layout are left alone.
    if (kind != m_orderRows->GetKind()) {
      m_orderRows->SetKind(kind);
      if (CMainFrame* frame = FindOwnerMainFrame(this))
        m_orderRows->ApplyLayout(frame->GetFrameSettings().LoadString(kValReportColumnLayout, ""));
    }
    m_orderRows->Reload(m_grid->GetItems().Items());
  }
  rows.ShowWindow(IsOrderRowsView(type) ? SW_SHOW : SW_HIDE);
}

BOOL CMatchReportPaneWnd::CanEditSettings(BOOL hasModeData) const {
  return hasModeData && IsModuleEnabled(kModuleMatchReport) ? hasModeData : FALSE;
}

// The result keeps the order of the settings. It is empty when there is no mode data, no account
// or no stock manager, and Subscribe then does nothing.
std::vector<std::string> CMatchReportPaneWnd::AcceptedAccounts() const {
  std::vector<std::string> accepted;
  CMatchReportModeData* data = GetMatchReportModeData();
  std::vector<std::string> accounts;
  if (data == nullptr || !data->GetAccounts(&accounts) || g_pStockMgr == nullptr) return accepted;
  for (const std::string& account : accounts)
    if (g_pStockMgr->IsSubscribedSymbol(account)) accepted.push_back(account);
  return accepted;
}

void CMatchReportPaneWnd::Subscribe(BOOL loggedInOnly) {
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data == nullptr || g_pStockMgr == nullptr) return;
  const std::vector<std::string> accepted = AcceptedAccounts();
  // This return comes before Release, so with no accepted account the present channels and
  // holdings stay as they are. A caller that wants them gone has to call Unsubscribe itself, as
  // ApplySettingsCopy does.
  if (accepted.empty()) return;
  // A second login notice subscribes again: what this pane held is given back first, so the stock manager's
  // count of the pane's subscriptions stays one each.
  Release();
  std::vector<UINT> types;
  data->GetDisTypes(&types);
  // The channel list is complete before the first subscription is requested, because OnTradeMsg
  // checks incoming lines against it. Each type gets one entry, even an empty one.
  m_channels.clear();
  for (UINT type : types) {
    std::string server, channel;
    GetNebServerInfo(server, channel, static_cast<int>(type), loggedInOnly);
    m_channels.push_back(channel);
  }
  for (UINT type : types) {
    // Just the types whose subscription succeeded are remembered. If two types are asked for and
    // the second is refused, m_held has one entry and Release gives back that one alone.
    if (g_pStockMgr->UpdateReportSubscriptions(accepted, {}, static_cast<int>(type), loggedInOnly))
      m_held.emplace_back(static_cast<int>(type), accepted);
  }
}

// Works from m_held and not from the settings, which may have changed since. The accounts go in
// the second list here, the one for removal, where Subscribe puts them in the first.
void CMatchReportPaneWnd::Release() {
  if (g_pStockMgr != nullptr) {
    for (const auto& [type, accounts] : m_held) g_pStockMgr->UpdateReportSubscriptions({}, accounts, type, FALSE);
  }
  m_held.clear();
}

void CMatchReportPaneWnd::Unsubscribe() {
  // With the channels gone, Reload has nothing to walk and OnTradeMsg passes an empty channel list
  // to its test. Subscribe calls Release alone, as it rebuilds the channels itself.
  m_channels.clear();
  Release();
}

void CMatchReportPaneWnd::Reload() {
  if (!IsReady() || GetMatchReportModeData() == nullptr) return;
  const std::vector<std::string> accepted = AcceptedAccounts();
  // Runs a step for every pair of non-empty channel and accepted account. With three channels, one
  // of them empty, and two accounts, that is four calls.
  auto each = [&](const std::function<void(const std::string&, const std::string&)>& step) {
    for (const std::string& channel : m_channels)
      if (!channel.empty())
        for (const std::string& account : accepted) step(channel, account);
  };
  // Clearing is a full pass of its own, ahead of the requests below. If both were done in one
  // pass, records that came back for the first pair could be wiped again when the grid is emptied.
  each([](const std::string& channel, const std::string& account) {
    HQMsgClearBuffer(channel.c_str(), account.c_str());
    if (g_pStockMgr != nullptr) g_pStockMgr->ForgetReportRecords(channel, account);
  });
  m_grid->ClearItems();
  m_grid->Invalidate();
  FollowGrid();
  Invalidate(FALSE);
  each([](const std::string& channel, const std::string& account) {
    if (!HQMsgUpdateData(channel.c_str(), account.c_str()))
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMatchReportPaneWnd: %s is not connected, nothing to reload", channel.c_str());
  });
}

void CMatchReportPaneWnd::InitialUpdate() {
  CPaneWnd::InitialUpdate();
  std::string text;
  // The service name is read just when logged in and stays empty otherwise. It is the fallback for
  // the bid further down.
  if (KVSIsLogin()) ReadCurrentBid(m_serviceName, TRUE);
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data != nullptr && IsModuleEnabled(kModuleMatchReport)) {
    CMultiPageData* pageSet = GetPageSet();
    // On a system page set the saved bid and accounts replace those in the mode data, provided a
    // bid was saved. This has to come before Subscribe, which takes its accounts from the mode
    // data.
    if (pageSet != nullptr && pageSet->GetSystem()) {
      std::string bid;
      std::vector<std::string> accounts;
      if (CConfig::LoadMatchReport(bid, accounts) && !bid.empty()) {
        data->SetBid(bid);
        data->SetAccounts(&accounts);
      }
    }
    if (data->GetBid().empty()) data->SetBid(m_serviceName);
    Subscribe();
  }
  // The palette is set before ShowChild loads any order rows.
  m_orderRows->SetScheme(GetFrameMatchColorSet(FindOwnerMainFrame(this)));
  if (data != nullptr) {
    m_grid->ApplyFonts();
    if (m_marquee != nullptr) {
      m_marquee->OnFontsChanged();
      m_marquee->SetSpeed(data->Speed);
    }
    Layout();
    ShowChild();
  }
}

// Layout, OnDraw and PrintContent all take the height from here, so the strip and the child below
// it agree. It is 0 when the title is off or there is no font. Otherwise it is one and a half text
// heights in whole numbers: a text 15 high gives 15 + 7 = 22.
int CMatchReportPaneWnd::GetTitleHeight() {
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data == nullptr || !data->GetShowTitle()) return 0;
  CFontRef font = data->GetLargerFontRef(0);
  CDC dc;
  const int h = font ? static_cast<int>(font->CalcTextSizeCached(&dc, kTitleProbe).cy) : 0;
  return h + h / 2;
}

// Moves the child of the current view and leaves the hidden ones at their old size, which is why a
// change of view needs a new Layout. The grid and the order rows start below the title; the
// marquee covers the whole client area.
void CMatchReportPaneWnd::Layout() {
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int title = GetTitleHeight();
  // The height is held at 0 when the pane is lower than its title: a client height of 20 under a
  // title of 22 would otherwise give -2.
  if (data->GetShowType() == kShowGrid)
    m_grid->MoveWindow(0, title, client.Width(), std::max(0, client.Height() - title));
  if (data->GetShowType() == kShowMarquee && m_marquee != nullptr)
    m_marquee->GetMarqueeWnd()->MoveWindow(0, 0, client.Width(), client.Height());
  if (IsOrderRowsView(data->GetShowType()) && m_orderRows->GetControl().GetSafeHwnd() != nullptr) {
    m_orderRows->GetControl().MoveWindow(0, title, client.Width(), std::max(0, client.Height() - title));
    m_orderRows->FitToWidth();
  }
}

bool CMatchReportPaneWnd::ShowsOrderRows() const {
  CMatchReportModeData* data = GetMatchReportModeData();
  return data != nullptr && IsOrderRowsView(data->GetShowType());
}

// The order rows are reloaded just while they are the view, which saves rebuilding a hidden
// report. ShowChild makes up for it when they come up.
void CMatchReportPaneWnd::FollowGrid() {
  if (m_marquee != nullptr) m_marquee->ReloadItems(*m_grid);
  if (ShowsOrderRows()) m_orderRows->Reload(m_grid->GetItems().Items());
}

void CMatchReportPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimized or empty pane keeps its children's last size and does not squeeze them to nothing.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  Layout();
}

void CMatchReportPaneWnd::OnDraw(CDC* dc) {
  CColorSet* colors = m_grid->GetColorSet();
  CMatchReportModeData* data = GetMatchReportModeData();
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // WM_ERASEBKGND is answered without painting, so this fill is what gives the pane its
  // background. It has to run before the checks that skip the title.
  dc->FillSolidRect(client, colors->GetColor(kMatchClrBackground));
  const int title = GetTitleHeight();
  if (data == nullptr || title == 0) return;
  CFontRef font = data->GetLargerFontRef(0);
  if (!font) return;
  CRect strip(client.left + kTitleInset, client.top, client.right, client.top + title);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colors->GetColor(kMatchClrLink));
  dc->DrawText(LoadString(IDS_MATCH_PANE_TITLE), &strip, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The earlier font goes back into the DC before the font reference is released at the end of the
  // method.
  dc->SelectObject(old);
}

void CMatchReportPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  OnDraw(dc);
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data != nullptr && data->GetShowType() == kShowMarquee && m_marquee != nullptr) {
    m_marquee->PrintMarquee(*dc, scale);
    return;
  }
  if (data == nullptr || data->GetShowType() != kShowGrid) return;
  const int title = GetTitleHeight() * std::max(scale, 1);
  // The grid prints from its own zero point, so the viewport origin is moved down by the title for
  // the call and put back afterwards for whoever uses the DC next. A scale below 1 counts as 1 for
  // this offset.
  const CPoint origin = dc->GetViewportOrg();
  dc->SetViewportOrg(origin.x, origin.y + title);
  m_grid->Print(*dc, scale);
  dc->SetViewportOrg(origin.x, origin.y);
}

void CMatchReportPaneWnd::ApplySettings() {
  Layout();
  m_grid->OnFontChanged();
  if (m_marquee != nullptr) m_marquee->OnFontsChanged();
  Invalidate();
  // Changes made before the pane is ready belong to its set-up and do not mark it as modified.
  if (IsReady()) SetModified(2, TRUE, FALSE);
}

LRESULT CMatchReportPaneWnd::OnTradeMsg(WPARAM type, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CMsgSymbol*>(lParam);
  bool added = false;
  // The grid decides whether the notice is taken, using the lambda to test the line against the
  // pane's channels and accounts. The result says the notice was handled; added says that a line
  // came of it.
  const BOOL taken = TakeReportNotice(*m_grid, type, message, [this](const CMsgSymbol& m) {
    CMatchReportModeData* data = GetMatchReportModeData();
    std::vector<std::string> accounts;
    return data != nullptr && data->GetAccounts(&accounts) && ShowsReportOf(m_channels, accounts, m);
  }, &added);
  if (added) {
    // The marquee can append the single line. The order rows are built anew from all lines,
    // because a fill may change the state of an order that is already shown.
    if (m_marquee != nullptr) m_marquee->AddRecord(message);
    if (ShowsOrderRows()) m_orderRows->Reload(m_grid->GetItems().Items());
    Invalidate(FALSE);
  } else if (taken && (type == HVM_NOTIFY_HEADER || type == HVM_NOTIFY_RELOAD)) {
    FollowGrid();
  }
  return taken ? 1 : 0;
}

LRESULT CMatchReportPaneWnd::OnKvsNotify(WPARAM type, LPARAM lParam) {
  int number = 0;
  if (!IsReady() || !ReadNebLoginState(type, lParam, &number)) return 0;
  // States 2 and 3 both subscribe. If one follows the other, Subscribe gives back the first
  // holdings before it takes new ones. State 0 lets everything go, and other states are just
  // acknowledged.
  if (number == 2 || number == 3) {
    if (IsModuleEnabled(kModuleMatchReport)) Subscribe();
  } else if (number == 0) {
    Unsubscribe();
  }
  return 1;
}

// A command that belongs to the pane returns TRUE even when it changes nothing. OnPaneContextMenu
// relies on this, as it sends whatever is refused here to the main frame.
BOOL CMatchReportPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  CMatchReportModeData* data = GetMatchReportModeData();
  const UINT command = LOWORD(wParam);
  if (data == nullptr) return CPaneWnd::OnCommand(wParam, lParam);
  switch (command) {
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT: {
      if (!IsReady()) return TRUE;
      const BOOL changed = ApplyFontCommand(*data, command);
      if (changed) {
        // The title's height comes from the font, so the children are placed again before they
        // take the new fonts.
        Layout();
        m_grid->OnFontChanged();
        if (m_marquee != nullptr) m_marquee->OnFontsChanged();
        Invalidate();
        SetModified(2, TRUE, FALSE);
      }
      return TRUE;
    }
    case kCmdShowTitle:
      data->SetShowTitle(data->GetShowTitle() ? 0 : 1);
      Layout();
      Invalidate();
      SetModified(2, TRUE, FALSE);
      return TRUE;
    case ID_PANE_SETTINGS:
      EditSettings();
      return TRUE;
    case kCmdSpeedFirst:
    case kCmdSpeedFirst + 1:
    case kCmdSpeedLast: {
      // The speed is the command's place in its range, counted from 1: 9222 - 9221 + 1 = 2.
      const int speed = static_cast<int>(command - kCmdSpeedFirst) + 1;
      if (speed == data->Speed) return TRUE;
      data->Speed = speed;
      if (m_marquee != nullptr) m_marquee->SetSpeed(speed);
      SetModified(2, TRUE, FALSE);
      return TRUE;
    }
    case kCmdShowGrid:
    case kCmdShowMarquee: {
      // The view type is the distance from the grid's command: 9226 - 9225 = 1, the marquee. The
      // order rows views have no command here and come through the settings.
      const int type = static_cast<int>(command - kCmdShowGrid);
      if (type == data->GetShowType()) return TRUE;
      data->SetShowType(type);
      Layout();
      ShowChild();
      Invalidate();
      SetModified(2, TRUE, FALSE);
      return TRUE;
    }
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CMatchReportPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEWHEEL: {
      // The delta is the signed high word. Without the cast to short, a notch back of -120 would
      // read as 65416 and page the wrong way. One message scrolls one page at most, so 240 still
      // gives a single page, and less than a full notch scrolls nothing.
      const int delta = static_cast<short>(HIWORD(wParam));
      if (delta >= kWheelNotch) m_grid->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
      else if (delta <= -kWheelNotch) m_grid->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
      return 1;
    }
    case WM_SETCURSOR:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return 1;
    case WM_KEYDOWN:
      m_grid->PostMessage(WM_KEYDOWN, wParam, 0);
      return 0;
    case WM_HQ_DATA_NOTIFY:
      // Value 1 empties the grid and the views that follow it, but leaves the subscriptions in
      // place, so new lines can still come in.
      if (IsReady() && wParam == 1) {
        m_grid->ClearItems();
        m_grid->Invalidate();
        FollowGrid();
      }
      return 0;
    case WM_PANE_RELOAD:
      Reload();
      return 0;
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, lParam);
    case WM_TRADE_MSG_NOTIFY:
      return OnTradeMsg(wParam, lParam);
    case WM_PANE_COLORS_CHANGED:
      if (IsReady()) {
        Invalidate();
        m_grid->OnColorsChanged();
        if (m_marquee != nullptr) m_marquee->OnColorsChanged();
        // The order rows hold a palette of their own and do not read the grid's colour set, so
        // they are given the frame's scheme separately.
        m_orderRows->SetScheme(GetFrameMatchColorSet(FindOwnerMainFrame(this)));
      }
      return 0;
    case WM_MATCHREPORT_LINK:
      return OpenLinkedReportPage(FindOwnerMainFrame(this), wParam);
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- menu 9220 and the settings sheet ------------------------------------------------------------------------

std::unique_ptr<CMenu> CMatchReportPaneWnd::BuildPaneMenu() {
  auto menu = std::make_unique<CMenu>();
  // Null without mode data or when the popup cannot be made; OnPaneContextMenu then shows nothing.
  // Checks and greyed items are not set here but by OnUpdateMatchReportCommand just before the
  // menu opens.
  if (GetMatchReportModeData() == nullptr || !menu->CreatePopupMenu()) return nullptr;
  for (UINT id : {kCmdShowGrid, kCmdShowMarquee, kCmdShowTitle}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  auto speeds = std::make_unique<CMenu>();
  speeds->CreatePopupMenu();
  for (UINT id = kCmdSpeedFirst; id <= kCmdSpeedLast; ++id) speeds->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendPopup(std::move(speeds), LoadString(IDS_MATCH_MENU_SPEED));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_DEFAULT}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, ID_PANE_SETTINGS, LoadString(ID_PANE_SETTINGS));
  AppendPageMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  return menu;
}

BOOL CMatchReportPaneWnd::OnUpdateMatchReportCommand(CCmdUI& cmdUI) {
  CMatchReportModeData* data = GetMatchReportModeData();
  const UINT id = cmdUI.m_nID;
  if (data == nullptr) return FALSE;
  const int showType = data->GetShowType();
  // The speeds are enabled and checked just in the marquee view. At speed 3, for instance, 9223
  // gets the check, as 9223 - 9221 + 1 = 3.
  if (id >= kCmdSpeedFirst && id <= kCmdSpeedLast) {
    const bool marquee = showType == kShowMarquee;
    cmdUI.Enable(marquee ? TRUE : FALSE);
    cmdUI.SetCheck(marquee && data->Speed == static_cast<int>(id - kCmdSpeedFirst) + 1 ? 1 : 0);
    return TRUE;
  }
  if (id == kCmdShowTitle) {
    // The title command is greyed in the marquee view, where the marquee covers the strip.
    cmdUI.Enable(showType != 1 ? TRUE : FALSE);
    cmdUI.SetCheck(data->GetShowTitle() ? 1 : 0);
    return TRUE;
  }
  if (id == kCmdShowGrid || id == kCmdShowMarquee) {
    cmdUI.Enable(TRUE);
    // In an order rows view, such as type 2, neither command matches and both stay unchecked.
    cmdUI.SetCheck(static_cast<int>(id - kCmdShowGrid) == showType ? 1 : 0);
    return TRUE;
  }
  if (id == ID_PANE_SETTINGS) {
    cmdUI.Enable(CanEditSettings(TRUE) && !IsPageLocked() ? TRUE : FALSE);
    return TRUE;
  }
  return OnUpdatePaneCommand(cmdUI);
}

void CMatchReportPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetMatchReportModeData() == nullptr) return;
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildPaneMenu();
  if (!menu) return;
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateMatchReportCommand(cmdUI); });
  // The marquee stands still while the menu is open. The value Freeze returned is handed back to
  // it right after the menu closes, ahead of the test for 0, so that a dismissed menu goes through
  // it as well.
  const BOOL frozen = m_marquee != nullptr ? m_marquee->Freeze(TRUE) : FALSE;
  // With TPM_RETURNCMD the chosen id is returned and no WM_COMMAND is sent, so the command has to
  // be run by hand below. 0 means that nothing was picked.
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (m_marquee != nullptr) m_marquee->Freeze(frozen);
  if (id == 0) return;
  // The main frame's command routing takes what the pane does not.
  if (!OnCommand(id, 0))
    if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) main->SendMessage(WM_COMMAND, id, 0);
}

void CMatchReportPaneWnd::EditSettings() {
  if (!KVSIsLogin()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MATCH_NOT_LOGGED_IN), MB_OK);
    return;
  }
  if (!IsModuleEnabled(kModuleMatchReport)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MATCH_NO_MODULE), MB_OK);
    return;
  }
  CMatchReportModeData* data = GetMatchReportModeData();
  const CPaneWnd::SheetFactory& makeSheet = GetModeSettingsSheet(PM_MATCHREPORT);
  if (data == nullptr || IsPageLocked() || !makeSheet) return;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  // The sheet works on its own copy, so leaving it without IDOK does not touch the pane's
  // settings. The edited pointer comes from the sheet and is used while the sheet is still in
  // scope.
  auto copy = std::make_unique<CMatchReportModeData>();
  copy->Copy(*data);
  std::unique_ptr<CModeSettingsSheet> sheet = makeSheet(this, std::move(copy));
  auto* edited = sheet ? dynamic_cast<CMatchReportModeData*>(sheet->GetModeDataCopy()) : nullptr;
  if (edited == nullptr || kvDoModal(sheet.get()) != IDOK) return;
  ApplySettingsCopy(*edited);
  Invalidate(FALSE);
}

void CMatchReportPaneWnd::OnModeDataChanged(CModeData* copy) {
  // Mode data of another type gives null here and is ignored.
  if (auto* settings = dynamic_cast<CMatchReportModeData*>(copy)) ApplySettingsCopy(*settings);
}

void CMatchReportPaneWnd::ApplySettingsCopy(const CMatchReportModeData& source) {
  CMatchReportModeData* data = GetMatchReportModeData();
  if (data == nullptr) return;
  if (IsReady()) SetModified(2, TRUE, FALSE);
  // The old values are saved first because the live data is overwritten next, and every step below
  // compares old with new to update just what changed. If the source is the live data itself, no
  // difference is found and the method ends at the account check.
  CMatchReportModeData old;
  old.Copy(*data);
  if (data != &source) data->Copy(source);
  if (old.GetShowType() != data->GetShowType() || old.Speed != data->Speed) {
    Layout();
    ShowChild();
    if (m_marquee != nullptr && old.Speed != data->Speed) m_marquee->SetSpeed(data->Speed);
    Invalidate();
  }
  if (old.GetFontSize() != data->GetFontSize() || old.GetTextFontFace() != data->GetTextFontFace() ||
      old.GetDigitFontFace() != data->GetDigitFontFace()) {
    Layout();
    m_grid->OnFontChanged();
    if (m_marquee != nullptr) m_marquee->OnFontsChanged();
  }
  if (old.GetShowTitle() != data->GetShowTitle()) {
    Layout();
    Invalidate();
  }
  std::vector<std::string> oldAccounts, newAccounts;
  old.GetAccounts(&oldAccounts);
  data->GetAccounts(&newAccounts);
  std::vector<UINT> oldTypes, newTypes;
  old.GetDisTypes(&oldTypes);
  data->GetDisTypes(&newTypes);
  // Both type lists are sorted for the comparison, so {2, 1} against {1, 2} is no change and does
  // not cost a new subscription. The accounts are compared without regard to order as well.
  std::sort(oldTypes.begin(), oldTypes.end());
  std::vector<UINT> sortedNew = newTypes;
  std::sort(sortedNew.begin(), sortedNew.end());
  const bool sameAccounts =
      oldAccounts.size() == newAccounts.size() &&
      std::all_of(newAccounts.begin(), newAccounts.end(), [&](const std::string& account) {
        return std::find(oldAccounts.begin(), oldAccounts.end(), account) != oldAccounts.end();
      });
  if (sameAccounts && oldTypes == sortedNew) return;
  // The lines on show came from the old accounts and types, so the grid and its followers are
  // emptied before the subscriptions change.
  m_grid->ClearItems();
  m_grid->Invalidate();
  FollowGrid();
  if (!IsModuleEnabled(kModuleMatchReport)) return;
  CMultiPageData* pageSet = GetPageSet();
  // Only a system page set writes the accounts to the configuration, the counterpart of the load
  // in InitialUpdate. AcceptedAccounts already sees the new settings here. A failed write is
  // logged and the subscriptions still change.
  if (pageSet != nullptr && pageSet->GetSystem()) {
    if (!CConfig::SaveMatchReport(AcceptedAccounts()))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportPaneWnd: MatchReport.xml not written");
  }
  // The old accounts go at the old types (the pane holds exactly those), then the accepted new ones come.
  Unsubscribe();
  // The separate Unsubscribe before this matters when the new settings have no accepted account:
  // Subscribe would then return early and leave the old subscriptions held.
  Subscribe(FALSE);
}
