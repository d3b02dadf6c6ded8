#include "trade/quicktrade/QuickTradeDlg4.h"

#include <cstdlib>
#include <iterator>
#include <memory>

#include "controls/AnnounceDlg.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ZROrder.h"
#include "trade/BrokerAnnounce.h"
#include "trade/quicktrade/QTMITHooks.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

constexpr UINT IDS_QUICKTRADE_CAPTION = 37542;
constexpr UINT IDS_QUICKTRADE_RISK = 37543;
constexpr UINT IDS_QUICKTRADE_HELP_ITEM = 63516;
constexpr UINT IDS_QUICKTRADE_SETTINGS_ITEM = 63517;
constexpr UINT IDS_QUICKTRADE_HELP_TITLE = 59694;
constexpr UINT IDS_QUICKTRADE_HELP_TIP = 62723;
constexpr UINT IDS_QUICKTRADE_SETTINGS_TIP = 62724;
// The caption buttons' tip ids (the pin's is 16) and their pictures' mask colour; each button stands this far
// left of the one to its right.
constexpr UINT kSettingsTipId = 17;
constexpr UINT kHelpTipId = 18;
constexpr COLORREF kCaptionImageMask = RGB(192, 192, 192);
constexpr int kCaptionButtonStep = kCaptionPinSize + kCaptionPinRightGap;
// The broker's help page: its name and number in the service's messages.
constexpr const char* kHelpMsgName = "QTHelpMsg";
constexpr int kHelpMsgId = 10007;
constexpr const char* kNumberPlaceholder = "%d";
// The dialog's size by the font size of its settings.
constexpr int kTableSizes[][2] = {{541, 750}, {449, 650}, {365, 600}, {285, 600}};
constexpr int kDefaultFontSize = 1;
// The broker's quick-trade warning: its name in the service's messages and its numbers with and without
// keyboard trading.
constexpr const char* kRiskMsgName = "QuickTradeMsg";
constexpr int kRiskMsgKeyboard = 10004;
constexpr int kRiskMsgMouse = 10011;

// Asked once per run and again after every trade logout; kept nowhere.
int& RiskWarningPending() {
  static int pending = 1;
  return pending;
}

}  // namespace

CQuickTradeDlg4::CQuickTradeDlg4(CWnd* parent) : CCaptionPinDlg(IDD_QUICKTRADE, parent) {}

CQuickTradeDlg4::~CQuickTradeDlg4() { StopEvents(); }

void CQuickTradeDlg4::StopEvents() {
  // The helper tells its listeners under the lock its removal takes: once removed, no news is on its way here.
  if (m_events != nullptr) m_events->RemoveListener(this);
  m_events = nullptr;
  m_windowHandle = nullptr;
}

void CQuickTradeDlg4::OnDestroy() {
  StopEvents();
  CCaptionPinDlg::OnDestroy();
}

void CQuickTradeDlg4::OnQTEvent(int event, const ZRQTRecords& items) {
  const HWND window = m_windowHandle.load();
  const QTMITHooks& hooks = GetQTMITHooks();
  if (window == nullptr || hooks.readRow == nullptr) return;
  auto updates = std::make_unique<QTMITUpdates>();
  for (const IZRQTRecord* item : items) {
    QTMITRow row;
    if (!hooks.readRow(item, &row)) continue;
    auto update = std::make_unique<QTMITUpdate>();
    update->kind = row.kind;
    update->account = row.account;
    update->id = row.id;
    update->product = row.product;
    if (row.order != nullptr) {
      auto* copy = new CZROrder;
      row.order->CopyOrder(copy);
      update->order = copy;
    }
    updates->push_back(std::move(update));
  }
  QTMITUpdates* raw = updates.release();
  // A window gone before the news arrives: the layer frees the copies.
  if (!::PostMessage(window, WM_MIT_ORDER_UPDATE, static_cast<WPARAM>(event), reinterpret_cast<LPARAM>(raw),
                     [raw] { delete raw; }))
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeDlg4::OnMITOrderUpdate the quick-trade window is gone");
}

BOOL CQuickTradeDlg4::ShowMsg(CWnd* owner, int keyEnable) {
  if (RiskWarningPending() == 0) return TRUE;
  BrokerAnnounce warning;
  warning.number = keyEnable != 0 ? kRiskMsgKeyboard : kRiskMsgMouse;
  warning.name = kRiskMsgName;
  // A service without its own warning still has the user accept ours: orders leave on one click.
  warning.fallbackText = LoadString(IDS_QUICKTRADE_RISK);
  if (ShowBrokerAnnounce(owner, warning) != IDOK) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeDlg3::ShowMsg()--User unAccept The Risk Warning");
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuickTradeDlg3::ShowMsg()--User Accept The Risk Warning");
  RiskWarningPending() = 0;
  return TRUE;
}

int CQuickTradeDlg4::ResetRiskWarning(int state) {
  if (state == 0) RiskWarningPending() = 1;
  return RiskWarningPending();
}

BOOL CQuickTradeDlg4::TableSize(int fontSize, int* width, int* height) {
  if (fontSize < 0 || fontSize >= static_cast<int>(std::size(kTableSizes))) return FALSE;
  if (width != nullptr) *width = kTableSizes[fontSize][0];
  if (height != nullptr) *height = kTableSizes[fontSize][1];
  return TRUE;
}

void CQuickTradeDlg4::BuildTemplate(CDialogTemplate& tpl) {
  m_captionTemplate = LoadString(IDS_QUICKTRADE_CAPTION);
  tpl.Caption(m_captionTemplate).Style(kCaptionDlgStyle).Size(kTableSizes[kDefaultFontSize][0], kTableSizes[kDefaultFontSize][1]);
}

BOOL CQuickTradeDlg4::OnInitDialog() {
  CCaptionPinDlg::OnInitDialog();
  CMenu* menu = GetSystemMenu(FALSE);
  menu->AppendMenu(MF_STRING, kSysHelp, LoadString(IDS_QUICKTRADE_HELP_ITEM));
  menu->AppendMenu(MF_STRING, kSysSettings, LoadString(IDS_QUICKTRADE_SETTINGS_ITEM));
  if (!m_settingsImages.Create(GetResBitmapPath(kSettingsBitmap), kCaptionPinSize, kCaptionImageMask) ||
      !m_helpImages.Create(GetResBitmapPath(kHelpBitmap), kCaptionPinSize, kCaptionImageMask))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeDlg4::OnInitDialog the caption buttons' pictures are missing");
  SetToolTips();
  auto window = std::make_unique<CQuickTradeWnd4>();
  // A window that cannot be made leaves the dialog empty; it still opens.
  if (window->Create(this)) {
    m_window = std::move(window);
    m_window->MoveWindow(GetBodyRect());
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickTradeDlg4::OnInitDialog the quick-trade window cannot be made");
  }
  return TRUE;
}

void CQuickTradeDlg4::FormatCaption(int number) {
  std::string caption = m_captionTemplate.empty() ? LoadString(IDS_QUICKTRADE_CAPTION) : m_captionTemplate;
  // The resource text is never a format: only its placeholder is replaced.
  const std::size_t at = caption.find(kNumberPlaceholder);
  if (at != std::string::npos) caption.replace(at, std::char_traits<char>::length(kNumberPlaceholder), std::to_string(number));
  SetWindowText(caption);
}

void CQuickTradeDlg4::OnSize(UINT type, int cx, int cy) {
  CCaptionPinDlg::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_window != nullptr && m_window->GetSafeHwnd() != nullptr)
    m_window->MoveWindow(GetBodyRect());
}

const CQTModeData4& CQuickTradeDlg4::GetSlot() const {
  return m_window != nullptr ? *m_window->GetSettings() : m_fallback;
}

void CQuickTradeDlg4::Init(const CQTModeData4& slot, HWND notify, IMITHost* mit, IZRQTHelper* events) {
  m_notify = notify;
  m_fallback.Copy(slot);
  if (m_window == nullptr) return;
  if (events != nullptr && m_events == nullptr) {
    m_windowHandle = m_window->GetSafeHwnd();
    m_events = events;
    events->AddListener(this);
  }
  m_window->SetMITAccounts(events);
  m_window->SetNotifyWindow(notify);
  m_window->SetOwner(slot, mit);
  // The switch starts on; the slot says whether it stays so.
  if ((slot.GetTopMost() != 0) != IsTopmost()) SetTopmost();
  FitToSettings(TRUE);
  if (CQTPriceWnd4* ladder = m_window->GetLadder()) ladder->CenterLastPrice();
}

void CQuickTradeDlg4::FitToSettings(BOOL useTableHeight) {
  if (GetSafeHwnd() == nullptr) return;
  const int fontSize = m_window != nullptr ? m_window->GetSettings()->GetFontSize() : kDefaultFontSize;
  int width = 0, height = 0;
  if (!TableSize(fontSize, &width, &height)) return;
  CRect rect;
  GetWindowRect(&rect);
  if (m_window != nullptr) {
    // The order bar's fields must all show: its width, with the dialog's edges, is the least the dialog takes.
    const int report = m_window->GetToolBar()->GetReportWidth();
    if (report > 0) width = report + rect.Width() - GetBodyRect().Width();
    // A shown side bar takes its share beside the ladder, which keeps its width.
    if (m_window->HasSideBarShown()) {
      const double ratio = m_window->SideBarRatio();
      width += static_cast<int>(width * ratio / (1.0 - ratio));
    }
  }
  if (!useTableHeight) height = rect.Height();
  MoveWindow(CRect(rect.left, rect.top, rect.left + width, rect.top + height));
}

void CQuickTradeDlg4::ApplySlot(const CQTModeData4& slot) {
  if (m_window == nullptr) return;
  m_window->SaveLastEntry();
  m_window->ApplySettings(slot);
}

void CQuickTradeDlg4::OnTradeLoginChanged(const std::string& tsid, BOOL login) {
  if (!login) ResetRiskWarning(0);
  if (m_window != nullptr) m_window->OnTradeLogin(tsid, login ? 1 : 0);
}

void CQuickTradeDlg4::OnClose() {
  if (m_notify == nullptr) {
    ShowWindow(SW_HIDE);
    return;
  }
  // The slot keeps the last entry, where the window stood and that it is closed; then the frame manager frees
  // the window. A minimised window keeps no place: the next one opens where the default puts it.
  CQTModeData4 slot;
  slot.Copy(GetSlot());
  if (m_window != nullptr) {
    m_window->SaveLastEntry();
    slot.Copy(*m_window->GetSettings());
  }
  CRect rect;
  if (!IsIconic()) GetWindowRect(&rect);
  slot.SetDlgPos(rect.left, rect.top);
  slot.SetDlgSize(rect.Width(), rect.Height());
  slot.SetDlgShow(0);
  ::SendMessage(m_notify, WM_QUICKTRADE_SLOT_CHANGED, 0, reinterpret_cast<LPARAM>(&slot));
  ShowWindow(SW_HIDE);
  ::PostMessage(m_notify, WM_QUICKTRADE_CLOSED, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0);
}

BOOL CQuickTradeDlg4::ShowHelp() {
  BrokerAnnounce help;
  help.number = kHelpMsgId;
  help.name = kHelpMsgName;
  help.title = LoadString(IDS_QUICKTRADE_HELP_TITLE);
  help.buttonMode = CAnnounceDlg::kModeOKOnly;
  if (ShowBrokerAnnounce(this, help) != IDOK) return FALSE;
  RiskWarningPending() = 0;
  return TRUE;
}

void CQuickTradeDlg4::KeepTopmostSetting() {
  if (m_window == nullptr) return;
  CQTModeData4* settings = m_window->GetSettings();
  const int topMost = IsTopmost() ? 1 : 0;
  if (settings->GetTopMost() == topMost) return;
  CQTModeData4 changed;
  changed.Copy(*settings);
  changed.SetTopMost(topMost);
  m_window->SetSettings(&changed, 1);
}

CRect CQuickTradeDlg4::GetHelpButtonRect() const {
  CRect rect = GetPinRect();
  rect.OffsetRect(-kCaptionButtonStep, 0);
  return rect;
}

CRect CQuickTradeDlg4::GetSettingsButtonRect() const {
  CRect rect = GetPinRect();
  rect.OffsetRect(-2 * kCaptionButtonStep, 0);
  return rect;
}

void CQuickTradeDlg4::DrawTitleBarDetail(CDC& dc, const CRect& rect) {
  CCaptionPinDlg::DrawTitleBarDetail(dc, rect);
  m_settingsImages.Draw(&dc, GetButtonCell(true) / kCaptionPinSize, GetSettingsButtonRect().TopLeft());
  m_helpImages.Draw(&dc, GetButtonCell(false) / kCaptionPinSize, GetHelpButtonRect().TopLeft());
}

void CQuickTradeDlg4::SetToolTips() {
  CCaptionPinDlg::SetToolTips();
  AddCaptionTip(kSettingsTipId, GetSettingsButtonRect(), LoadString(IDS_QUICKTRADE_SETTINGS_TIP));
  AddCaptionTip(kHelpTipId, GetHelpButtonRect(), LoadString(IDS_QUICKTRADE_HELP_TIP));
}

BOOL CQuickTradeDlg4::OnCaptionButton(CPoint screen) {
  CPoint point = screen;
  if (!ScreenToClient(GetSafeHwnd(), &point)) return FALSE;
  if (GetSettingsButtonRect().PtInRect(point)) {
    if (m_window != nullptr) m_window->SendMessage(WM_COMMAND, CQuickTradeWnd4::kCmdSettings, 0);
    return TRUE;
  }
  if (GetHelpButtonRect().PtInRect(point)) {
    ShowHelp();
    return TRUE;
  }
  return FALSE;
}

void CQuickTradeDlg4::TrackCaptionButtons(CPoint screen) {
  CPoint point = screen;
  const bool inside = ScreenToClient(GetSafeHwnd(), &point);
  const bool settings = inside && GetSettingsButtonRect().PtInRect(point);
  const bool help = inside && GetHelpButtonRect().PtInRect(point);
  if (settings == m_settingsHot && help == m_helpHot) return;
  m_settingsHot = settings;
  m_helpHot = help;
  RedrawCaption();
}

int CQuickTradeDlg4::GetMinTrackHeight() const {
  CRect window;
  GetWindowRect(&window);
  const int frame = window.Height() - GetBodyRect().Height();
  return frame + CQuickTradeWnd4::ToolBarHeight(m_window != nullptr ? m_window->GetSettings() : nullptr);
}

bool CQuickTradeDlg4::OnEdgeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
      switch (wParam) {
        case HTTOP:
        case HTBOTTOM: {
          m_resizing = true;
          m_resizeTop = wParam == HTTOP;
          // The edge keeps its distance from the pointer: a press a pixel inside it does not make it jump.
          CRect rect;
          GetWindowRect(&rect);
          m_resizeOffset = (m_resizeTop ? rect.top : rect.bottom) - GET_Y_LPARAM(lParam);
          SetCapture();
          return true;
        }
        case HTLEFT:
        case HTRIGHT:
        case HTTOPLEFT:
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
        case HTBOTTOMRIGHT:
          return true;
        default:
          return false;
      }
    case WM_MOUSEMOVE: {
      if (!m_resizing) return false;
      CPoint cursor(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      ClientToScreen(GetSafeHwnd(), &cursor);
      CRect rect;
      GetWindowRect(&rect);
      (m_resizeTop ? rect.top : rect.bottom) = cursor.y + m_resizeOffset;
      // Below the least height the edge stays where it was.
      if (rect.Height() >= GetMinTrackHeight()) MoveWindow(rect);
      return true;
    }
    case WM_LBUTTONUP:
      if (!m_resizing) return false;
      m_resizing = false;
      if (CWnd::GetCapture() == this) ReleaseCapture();
      return true;
    default:
      return false;
  }
}

LRESULT CQuickTradeDlg4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (OnEdgeMessage(message, wParam, lParam)) return 0;
  // The side edges size nothing: no sizing pointer over them.
  if (message == WM_NCMOUSEMOVE && (wParam == HTLEFT || wParam == HTRIGHT)) wParam = HTNOWHERE;
  if (message == WM_NCLBUTTONDOWN && OnCaptionButton(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) return 0;
  if (message == WM_NCMOUSEMOVE) TrackCaptionButtons(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
  if (message == WM_SYSCOMMAND) {
    const UINT command = static_cast<UINT>(wParam);
    if (command == kSysHelp) {
      ShowHelp();
      return 0;
    }
    if (command == kSysSettings) {
      if (m_window != nullptr) m_window->SendMessage(WM_COMMAND, CQuickTradeWnd4::kCmdSettings, 0);
      return 0;
    }
  }
  const LRESULT result = CCaptionPinDlg::WindowProc(message, wParam, lParam);
  if (message == WM_SYSCOMMAND || message == WM_NCLBUTTONDOWN) KeepTopmostSetting();
  return result;
}
