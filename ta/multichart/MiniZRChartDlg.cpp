#include "ta/multichart/MiniZRChartDlg.h"

#include <algorithm>
#include <utility>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/QuoteStatusCaption.h"
#include "controls/PaneNotifyMessages.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRChartWnd.h"
#include "ta/multichart/MiniZRQuoteWnd.h"
#include "ta/multichart/MiniZRTickChartWnd.h"

namespace {

constexpr UINT kCloseTipId = 1;

CPoint ScreenPointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// The code of a symbol id: the id up to its last ".".
std::string SymbolCode(const std::string& id) {
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(0, dot);
}

std::string ReplaceAmpersands(const std::string& text, const std::string& with) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += with;
    else
      out += c;
  }
  return out;
}

// The top edge and the caption strip together: what lies above the chart window.
int CaptionBottom() { return GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSIZE); }

}  // namespace

CMiniZRChartDlg::CMiniZRChartDlg(MiniZRChartLinks links, CWnd* parent)
    : COwnerDrawCaptionDlg(kMiniChartTemplateId, parent), m_links(std::move(links)) {}

CMiniZRChartDlg::~CMiniZRChartDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CMiniZRChartDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_POPUP | WS_CLIPCHILDREN);
  tpl.Size(kMiniChartWidth, kMiniChartHeight);
}

BOOL CMiniZRChartDlg::OnInitDialog() {
  COwnerDrawCaptionDlg::OnInitDialog();
  m_close.LoadFromFile(GetResBitmapPath(kMiniChartCloseBitmap));
  m_closeHotPicture.LoadFromFile(GetResBitmapPath(kMiniChartCloseHotBitmap));
  if (!m_close.IsLoaded()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniZRChartDlg::OnInitDialog() no close button picture");
  CRect window;
  GetClientRect(&window);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const CRect place(frame, CaptionBottom(), window.right - frame, window.bottom - GetSystemMetrics(SM_CYFRAME));
  auto chart = std::make_unique<CMiniZRChartWnd>();
  if (chart->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, place, this, kMiniChartWndId))
    m_chart = std::move(chart);
  else
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniZRChartDlg::OnInitDialog() the chart window is not made");
  SetTimer(kMiniChartFadeTimer, kMiniChartFadeMs);
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  // The window is shaped once it has its size.
  OnSize(SIZE_RESTORED, window.Width(), window.Height());
  return TRUE;
}

CColorSet* CMiniZRChartDlg::GetColorSet() const { return m_links.colorSet ? m_links.colorSet() : nullptr; }

void CMiniZRChartDlg::SetSymbol(const std::string& symbolId) {
  if (m_chart != nullptr) m_chart->SetSymbol(symbolId);
  std::string name = GetSymbolDisplayName(symbolId, std::string(), FALSE, FALSE);
  if (name.empty()) name = symbolId;
  m_caption = ReplaceAmpersands(FormatResource(kMiniChartCaptionFormat, {name, SymbolCode(symbolId)}),
                                LoadString(IDS_MINICHART_AMPERSAND));
  SetWindowText(m_caption);
  m_symbolId = symbolId;
  // A new symbol starts its caption's status and prices afresh.
  m_lastStatus = -1;
  m_lastBid = kMissingBidAsk;
  m_lastAsk = kMissingBidAsk;
  RedrawCaption();
  if (m_chart != nullptr && m_chart->GetTabContainer().GetSafeHwnd() != nullptr) m_chart->GetTabContainer().RecalcLayout();
}

void CMiniZRChartDlg::SetChartOption(int value) {
  if (m_chart != nullptr) m_chart->SetChartOption(value);
}

void CMiniZRChartDlg::SetFadeLevel(int level) {
  m_fadeLevel = std::max(0, level);
  ShowFadeTimer(m_fadeLevel > 0);
}

void CMiniZRChartDlg::ShowFadeTimer(bool on) {
  m_fadeTimer = on ? TRUE : FALSE;
  if (GetSafeHwnd() == nullptr) return;
  if (on)
    SetTimer(kMiniChartFadeTimer, kMiniChartFadeMs);
  else
    KillTimer(kMiniChartFadeTimer);
}

void CMiniZRChartDlg::SetTransparency(int alpha, BOOL quiet) {
  if (GetSafeHwnd() == nullptr) return;
  const BYTE value = static_cast<BYTE>(std::clamp(alpha, 0, 255));
  // Where the window system cannot draw a window see-through the window stays opaque, as it was.
  if (!::SetLayeredWindowAttributes(GetSafeHwnd(), 0, value, LWA_ALPHA))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMiniZRChartDlg::SetTransparency(%d) not applied", alpha);
  if (quiet) return;
  if (IMiniWindow* mini = MiniWindow()) mini->OnChartTransparency(value, m_fadePosition);
}

void CMiniZRChartDlg::RedrawCaption() {
  ++m_captionRedraws;
  if (GetSafeHwnd() == nullptr) return;
  CRect window;
  GetClientRect(&window);
  // The frame and caption only: the chart window covers the rest.
  const CRect caption(0, 0, window.right, CaptionBottom());
  InvalidateRect(&caption, FALSE);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const CRect left(0, 0, frame, window.bottom), right(window.right - frame, 0, window.right, window.bottom),
      bottom(0, window.bottom - GetSystemMetrics(SM_CYFRAME), window.right, window.bottom);
  InvalidateRect(&left, FALSE);
  InvalidateRect(&right, FALSE);
  InvalidateRect(&bottom, FALSE);
}

CRect CMiniZRChartDlg::GetCloseRect() const {
  CRect window;
  GetClientRect(&window);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int top = GetSystemMetrics(SM_CYFRAME);
  const int right = window.right - frame;
  return CRect(right - kMiniChartCloseLeft, top, right - kMiniChartCloseRight, top + kMiniChartCloseHeight);
}

void CMiniZRChartDlg::SetToolTips() { AddCaptionTip(kCloseTipId, GetCloseRect(), LoadString(IDS_MINICHART_CLOSE_TIP)); }

void CMiniZRChartDlg::OnPaint(CDC& dc) {
  if (IsIconic()) return;
  PaintFrame(dc);
}

void CMiniZRChartDlg::PaintFrame(CDC& dc) {
  CRect window;
  GetClientRect(&window);
  const CColorSet* colours = GetColorSet();
  const COLORREF frameColor = colours != nullptr ? colours->GetColor(kMiniChartFrameColor) : kMiniChartNoSetFrame;
  const COLORREF textColor = colours != nullptr ? GetSymbolColor(m_symbolId, colours) : kMiniChartNoSetText;
  const int fx = GetSystemMetrics(SM_CXFRAME);
  const int fy = GetSystemMetrics(SM_CYFRAME);
  dc.FillSolidRect(CRect(0, 0, window.right, fy), frameColor);
  dc.FillSolidRect(CRect(0, 0, fx, window.bottom), frameColor);
  dc.FillSolidRect(CRect(window.right - fx, 0, window.right, window.bottom), frameColor);
  dc.FillSolidRect(CRect(0, window.bottom - fy, window.right, window.bottom), frameColor);
  const CRect strip(fx, fy, window.right - fx, CaptionBottom());
  if (colours != nullptr)
    FillVerticalGradient(dc, strip, colours->GetColor(kMiniChartGradientTop), colours->GetColor(kMiniChartGradientBottom));
  else
    dc.FillSolidRect(strip, frameColor);
  const CRect close = GetCloseRect();
  const CBitmap& picture = m_closeHot && m_closeHotPicture.IsLoaded() ? m_closeHotPicture : m_close;
  if (picture.IsLoaded()) picture.DrawTransparent(&dc, close.left, close.top, kMiniChartBitmapKey);
  SetToolTips();
  PaintCaptionText(dc, strip, textColor);
}

void CMiniZRChartDlg::PaintCaptionText(CDC& dc, const CRect& strip, COLORREF textColor) {
  CRect text(2 * GetSystemMetrics(SM_CXFRAME) + kMiniChartCaptionTextInset, strip.top, GetCloseRect().left, strip.bottom);
  m_statusIconShown = FALSE;
  CStockKey* key = m_chart != nullptr ? m_chart->GetStockKey() : nullptr;
  std::string status;
  COLORREF statusText = 0, statusFill = 0;
  if (key != nullptr &&
      GetQuoteStatusCaptionColors(static_cast<char>(key->GetField(kFieldStatus)),
                                  static_cast<char>(key->GetField(kFieldPhase)), status, statusText, statusFill,
                                  GetColorSet())) {
    CFont small;
    LOGFONT lf;
    lf.lfHeight = -kMiniChartStatusFontHeight;
    lf.lfFaceName = kMiniChartCaptionFace;
    small.CreateFontIndirect(&lf);
    const int top = strip.top + (strip.Height() - kMiniChartStatusIconSize) / 2;
    const CRect icon(text.left, top, text.left + kMiniChartStatusIconSize, top + kMiniChartStatusIconSize);
    CDrawFunc::DrawContinuousTradeICON(&dc, icon, status, statusText, statusFill, &small);
    text.left += kMiniChartStatusShift;
    m_statusIconShown = TRUE;
  }
  CFont font;
  LOGFONT lf;
  lf.lfHeight = -kMiniChartCaptionFontHeight;
  lf.lfWeight = FW_BOLD;
  lf.lfFaceName = kMiniChartCaptionFace;
  font.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(textColor);
  const CSize size = dc.GetTextExtent(m_caption);
  dc.DrawText(m_caption, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SelectObject(old);
  m_captionTextRect = text;
  PaintAlertMarks(dc, std::min(static_cast<int>(text.right), static_cast<int>(text.left + size.cx)), strip);
}

void CMiniZRChartDlg::PaintAlertMarks(CDC& dc, int left, const CRect& strip) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  if (alerts == nullptr || m_symbolId.empty()) return;
  const int top = strip.top + (strip.Height() - kMiniChartAlertHeight) / 2;
  const CRect marks(left + kMiniChartAlertGap, top, left + kMiniChartAlertGap + kMiniChartAlertHeight,
                    top + kMiniChartAlertHeight);
  // Registered the first time, again for a new symbol (the old one's forgotten), moved when the text moved.
  if (m_alertKey != m_symbolId) {
    if (!m_alertKey.empty()) alerts->UnregisterSymbol(GetSafeHwnd(), m_alertKey);
    alerts->RegisterSymbol(GetSafeHwnd(), m_symbolId, marks);
  } else if (marks != m_alertRect) {
    alerts->RegisterSymbol(GetSafeHwnd(), m_symbolId, marks);
  }
  m_alertKey = m_symbolId;
  m_alertRect = marks;
  alerts->DrawMark(GetSafeHwnd(), dc, m_symbolId, marks);
}

void CMiniZRChartDlg::UnregisterAlertMarks() {
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->UnregisterWnd(GetSafeHwnd());
  m_alertKey.clear();
  m_alertRect = CRect();
}

void CMiniZRChartDlg::OnSize(UINT type, int cx, int cy) {
  COwnerDrawCaptionDlg::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  // Cut corners, as a window region shapes the window.
  const CPoint corners[] = {{3, 2}, {cx - 3, 2}, {cx - 2, 3}, {cx - 2, cy - 3}, {cx - 3, cy - 2}, {3, cy - 2},
                            {2, cy - 3}, {2, 3}};
  CRgn region;
  region.CreatePolygonRgn(corners, static_cast<int>(std::size(corners)), ALTERNATE);
  ::SetWindowRgn(GetSafeHwnd(), &region, TRUE);
  if (m_chart != nullptr && m_chart->GetSafeHwnd() != nullptr) {
    const int fx = GetSystemMetrics(SM_CXFRAME);
    m_chart->MoveWindow(CRect(fx, CaptionBottom(), cx - fx, cy - GetSystemMetrics(SM_CYFRAME)), TRUE);
  }
}

void CMiniZRChartDlg::OnTimer(UINT_PTR id) {
  if (id != kMiniChartFadeTimer) {
    COwnerDrawCaptionDlg::OnTimer(id);
    return;
  }
  if (IsWindowVisible()) StepFade();
}

void CMiniZRChartDlg::StepFade() {
  CPoint cursor;
  if (!GetCursorPos(&cursor)) return;
  CRect window;
  GetWindowRect(&window);
  const BOOL inside = window.PtInRect(cursor);
  IMiniWindow* mini = MiniWindow();
  CRect miniRect;
  if (CWnd* miniWnd = mini != nullptr ? CWnd::FromHandle(mini->GetMiniHwnd()) : nullptr) miniWnd->GetWindowRect(&miniRect);
  const int old = m_fadePosition;
  if (inside) {
    if (m_fadePosition > 0) --m_fadePosition;
    if (m_fadePosition != old) SetTransparency((kMiniChartFadeInBase - old) * kMiniChartAlphaStep / 100, FALSE);
  } else if (!miniRect.PtInRect(cursor)) {
    if (m_fadePosition < m_fadeLevel) ++m_fadePosition;
    if (m_fadePosition != old) SetTransparency((kMiniChartFadeOutBase - old) * kMiniChartAlphaStep / 100, FALSE);
  }
  if (mini != nullptr) mini->OnChartHover(inside);
}

void CMiniZRChartDlg::ReloadViews() { SendMessageToDescendants(GetSafeHwnd(), WM_PANE_RELOAD, 0, 0); }

BOOL CMiniZRChartDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
    ReloadViews();
    if (m_links.keySeen) m_links.keySeen(VK_F5);
    return TRUE;
  }
  return COwnerDrawCaptionDlg::PreTranslateMessage(msg);
}

LRESULT CMiniZRChartDlg::OnDataNotify(int type, const void* payload) {
  if (type != HQ_NOTIFY_QUOTE_OR_TICK && type != HQ_NOTIFY_TICK) return 0;
  CStockKey* key = m_chart != nullptr ? m_chart->GetStockKey() : nullptr;
  if (key == nullptr || key->OnHQSDataNotify(type, payload) == 0) return 0;
  key->UpdateQuote();
  bool changed = false;
  if (type == HQ_NOTIFY_QUOTE_OR_TICK) {
    const int bid = key->GetField(kFieldBid), ask = key->GetField(kFieldAsk);
    if (bid != m_lastBid || ask != m_lastAsk) {
      m_lastBid = bid;
      m_lastAsk = ask;
      changed = true;
    }
  }
  const int status = key->GetField(kFieldStatus);
  if (status != m_lastStatus) {
    m_lastStatus = status;
    changed = true;
  }
  if (changed) SendMessage(WM_NCPAINT, 0, 0);
  return 0;
}

UINT CMiniZRChartDlg::HitTestMini(CPoint client) const {
  if (GetCloseRect().PtInRect(client)) return HTCLOSE;
  const UINT hit = HitTest(client);
  // The base's own buttons and menu place are not drawn here: their places are the caption's.
  if (hit == HTCLOSE || hit == HTMINBUTTON || hit == HTSYSMENU) return HTCAPTION;
  if (hit == HTCLIENT && client.y < CaptionBottom()) return HTCAPTION;
  return hit;
}

void CMiniZRChartDlg::OnNcButtonDown(UINT hit, CPoint screen) {
  if (hit == HTCLOSE) {
    SendMessage(WM_CLOSE, 0, 0);
    return;
  }
  if (hit == HTCAPTION) m_movedByUser = TRUE;
  if (!IsZoomed()) COwnerDrawCaptionDlg::WindowProc(WM_NCLBUTTONDOWN, hit, MAKELPARAM(screen.x, screen.y));
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  CPoint client = screen;
  if (alerts == nullptr || GetSafeHwnd() == nullptr || !ScreenToClient(GetSafeHwnd(), &client)) return;
  std::string symbol;
  if (alerts->OnClick(GetSafeHwnd(), client) && alerts->HitTest(GetSafeHwnd(), client, &symbol) &&
      symbol == m_alertKey)
    OpenAlertSymbol();
}

void CMiniZRChartDlg::OpenAlertSymbol() {
  const HWND frame = m_links.mainFrame ? m_links.mainFrame() : nullptr;
  if (frame == nullptr) return;
  IMiniWindow* mini = MiniWindow();
  const std::string text =
      StrFormat("%s|%s", m_symbolId.c_str(), mini != nullptr ? mini->GetCurrentListIdText().c_str() : "");
  ::SendMessage(frame, WM_MAINFRAME_ACTION, kFrameActionOpenSymbol, reinterpret_cast<LPARAM>(text.c_str()));
}

void CMiniZRChartDlg::OnClose() {
  if (IMiniWindow* mini = MiniWindow()) {
    mini->OnChartHover(FALSE);
    mini->OnChartClosed();
    if (CWnd* window = CWnd::FromHandle(mini->GetMiniHwnd())) window->SetFocus();
  }
  KillTimer(kMiniChartFadeTimer);
  // The default: the dialog ends with cancel, which hides a modeless one until it is shown again.
  COwnerDrawCaptionDlg::OnClose();
}

void CMiniZRChartDlg::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  if (m_chart != nullptr && m_chart->GetSafeHwnd() != nullptr) m_chart->DestroyWindow();
  m_chart.reset();
  UnregisterAlertMarks();
  COwnerDrawCaptionDlg::OnDestroy();
}

LRESULT CMiniZRChartDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      CPoint point = ScreenPointOf(lParam);
      if (!ScreenToClient(GetSafeHwnd(), &point)) return HTNOWHERE;
      CRect window;
      GetClientRect(&window);
      return window.PtInRect(point) ? HitTestMini(point) : HTNOWHERE;
    }
    case WM_NCLBUTTONDOWN:
      OnNcButtonDown(static_cast<UINT>(wParam), ScreenPointOf(lParam));
      return 0;
    case WM_NCMOUSEMOVE: {
      const BOOL hot = wParam == HTCLOSE ? TRUE : FALSE;
      if (hot != m_closeHot) {
        m_closeHot = hot;
        RedrawCaption();
      }
      CPoint client = ScreenPointOf(lParam);
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && ScreenToClient(GetSafeHwnd(), &client))
        alerts->OnMouseMove(GetSafeHwnd(), client);
      return COwnerDrawCaptionDlg::WindowProc(message, wParam, lParam);
    }
    case WM_NCPAINT:
      RedrawCaption();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SHOWWINDOW:
      if (wParam != 0) {
        SetTimer(kMiniChartFadeTimer, kMiniChartFadeMs);
      } else {
        if (IMiniWindow* mini = MiniWindow()) mini->OnChartHover(FALSE);
        KillTimer(kMiniChartFadeTimer);
      }
      return COwnerDrawCaptionDlg::WindowProc(message, wParam, lParam);
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_TRADE_VIEW_COMMAND:
      // An order made in the chart's windows opens in the mini trade dialog (the order stays the sender's).
      if (wParam == kTradeViewCmdOrderEntry && lParam != 0 && m_links.openOrder)
        return m_links.openOrder(*reinterpret_cast<const COrder*>(lParam));
      return 0;
    case WM_PANE_RELOAD:
      ReloadViews();
      return 0;
    default:
      return COwnerDrawCaptionDlg::WindowProc(message, wParam, lParam);
  }
}
