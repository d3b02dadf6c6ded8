#include "ext/ui/OwnerDrawCaptionDlg.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowFrameStyle.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The caption's colours: a dark band with light text, the frame line around the window, a button under the
// pointer.
constexpr COLORREF kCaptionFace = RGB(45, 62, 92);
constexpr COLORREF kCaptionText = RGB(240, 240, 240);
constexpr COLORREF kCaptionFrame = RGB(30, 40, 60);
constexpr COLORREF kCaptionHotButton = RGB(80, 100, 140);
// The title's left margin (the system menu's place before it).
constexpr int kCaptionIconWidth = 20;
// How far a glyph keeps from its button's edges.
constexpr int kCaptionGlyphInset = 4;
// The tip ids of the caption's own buttons (subclasses use their own ids).
constexpr UINT kCaptionTipClose = 1;
constexpr UINT kCaptionTipMinimize = 2;

CPoint CaptionScreenPoint(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

}  // namespace

COwnerDrawCaptionDlg::COwnerDrawCaptionDlg(UINT templateId, CWnd* parent) : CResizeDialog(templateId, parent) {}

COwnerDrawCaptionDlg::~COwnerDrawCaptionDlg() = default;

CRect COwnerDrawCaptionDlg::GetCaptionRect() const {
  CRect client;
  GetClientRect(&client);
  return CRect(0, 0, client.Width(), std::min(kOwnerCaptionHeight, client.Height()));
}

CRect COwnerDrawCaptionDlg::GetCloseButtonRect() const {
  const CRect caption = GetCaptionRect();
  const int top = std::max(0, (caption.Height() - kOwnerCaptionButtonSize) / 2);
  const int right = caption.right - kOwnerCaptionButtonGap;
  return CRect(right - kOwnerCaptionButtonSize, top, right, top + kOwnerCaptionButtonSize);
}

CRect COwnerDrawCaptionDlg::GetMinimizeButtonRect() const {
  CRect r = GetCloseButtonRect();
  r.OffsetRect(-(kOwnerCaptionButtonSize + kOwnerCaptionButtonGap), 0);
  return r;
}

CRect COwnerDrawCaptionDlg::GetTitleBarDetailRect() const {
  CRect r = GetCaptionRect();
  r.right = std::max(r.left, GetMinimizeButtonRect().left - kOwnerCaptionButtonGap);
  return r;
}

CRect COwnerDrawCaptionDlg::GetBodyRect() const {
  CRect client;
  GetClientRect(&client);
  CRect body(client.left + kOwnerCaptionBorder, client.top + kOwnerCaptionHeight, client.right - kOwnerCaptionBorder,
             client.bottom - kOwnerCaptionBorder);
  if (body.right < body.left) body.right = body.left;
  if (body.bottom < body.top) body.bottom = body.top;
  return body;
}

UINT COwnerDrawCaptionDlg::HitTest(CPoint point) const {
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point)) return HTNOWHERE;
  const bool left = point.x < client.left + kOwnerCaptionBorder;
  const bool right = point.x >= client.right - kOwnerCaptionBorder;
  const bool top = point.y < client.top + kOwnerCaptionBorder;
  const bool bottom = point.y >= client.bottom - kOwnerCaptionBorder;
  if (top && left) return HTTOPLEFT;
  if (top && right) return HTTOPRIGHT;
  if (bottom && left) return HTBOTTOMLEFT;
  if (bottom && right) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  if (GetCloseButtonRect().PtInRect(point)) return HTCLOSE;
  if (GetMinimizeButtonRect().PtInRect(point)) return HTMINBUTTON;
  const CRect caption = GetCaptionRect();
  if (!caption.PtInRect(point)) return HTCLIENT;
  return point.x < caption.left + kCaptionIconWidth ? HTSYSMENU : HTCAPTION;
}

void COwnerDrawCaptionDlg::BuildDefaultSystemMenu() {
  m_sysMenu.DestroyMenu();
  m_sysMenu.CreatePopupMenu();
  m_sysMenu.AppendMenu(MF_STRING, SC_MINIMIZE, LoadString(IDS_OWNER_CAPTION_MINIMIZE));
  m_sysMenu.AppendMenu(MF_SEPARATOR);
  m_sysMenu.AppendMenu(MF_STRING, SC_CLOSE, LoadString(IDS_OWNER_CAPTION_CLOSE));
}

CMenu* COwnerDrawCaptionDlg::GetSystemMenu(BOOL revert) {
  if (revert || !m_sysMenu.IsCreated()) BuildDefaultSystemMenu();
  return &m_sysMenu;
}

void COwnerDrawCaptionDlg::TrackSystemMenu(CPoint screen) {
  CMenu* menu = GetSystemMenu(FALSE);
  const UINT command = menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, screen.x, screen.y, this);
  if (command != 0) SendMessage(WM_SYSCOMMAND, command, MAKELPARAM(screen.x, screen.y));
}

BOOL COwnerDrawCaptionDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  GetSystemMenu(FALSE);
  if (!m_tips.Create(this)) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COwnerDrawCaptionDlg::OnInitDialog() no tool tips");
  // The caption's tips answer by the rectangles the caption drew last.
  m_tips.SetHitTest([this](CPoint point, CRect* toolRect) -> int {
    // The buttons' places follow the window's width: the tips are renewed as the pointer comes to rest.
    SetToolTips();
    for (const CaptionTip& tip : m_captionTips)
      if (tip.rect.PtInRect(point)) {
        if (toolRect != nullptr) *toolRect = tip.rect;
        return static_cast<int>(tip.id);
      }
    return -1;
  });
  m_tips.SetNeedTextHandler([this](UINT id, CPoint) {
    for (const CaptionTip& tip : m_captionTips)
      if (tip.id == id) return tip.text;
    return std::string();
  });
  SetToolTips();
  return TRUE;
}

void COwnerDrawCaptionDlg::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0) SetToolTips();
}

void COwnerDrawCaptionDlg::AddCaptionTip(UINT id, const CRect& rect, const std::string& text) {
  for (CaptionTip& tip : m_captionTips)
    if (tip.id == id) {
      tip.rect = rect;
      tip.text = text;
      return;
    }
  m_captionTips.push_back({id, rect, text});
}

void COwnerDrawCaptionDlg::SetToolTips() {
  AddCaptionTip(kCaptionTipClose, GetCloseButtonRect(), LoadString(IDS_OWNER_CAPTION_CLOSE));
  AddCaptionTip(kCaptionTipMinimize, GetMinimizeButtonRect(), LoadString(IDS_OWNER_CAPTION_MINIMIZE));
}

std::string COwnerDrawCaptionDlg::GetCaptionTipAt(CPoint point) const { return m_tips.GetTipTextAt(point); }

void COwnerDrawCaptionDlg::RedrawCaption() {
  if (GetSafeHwnd() == nullptr) return;
  const CRect caption = GetCaptionRect();
  InvalidateRect(&caption, FALSE);
}

void COwnerDrawCaptionDlg::DrawTitleBarDetail(CDC&, const CRect&) {}

void COwnerDrawCaptionDlg::DrawCaptionButton(CDC& dc, const CRect& rect, UINT hit) const {
  if (m_hot == hit) dc.FillSolidRect(rect, kCaptionHotButton);
  CRect glyph = rect;
  glyph.DeflateRect(kCaptionGlyphInset, kCaptionGlyphInset);
  CPen pen(PS_SOLID, 1, kCaptionText);
  CPen* old = dc.SelectObject(&pen);
  if (hit == HTCLOSE) {
    // Two strokes corner to corner; LineTo leaves out its end point.
    dc.MoveTo(glyph.left, glyph.top);
    dc.LineTo(glyph.right, glyph.bottom);
    dc.MoveTo(glyph.right - 1, glyph.top);
    dc.LineTo(glyph.left - 1, glyph.bottom);
  } else {
    dc.FillSolidRect(glyph.left, glyph.bottom - 2, glyph.Width(), 2, kCaptionText);
  }
  dc.SelectObject(old);
}

void COwnerDrawCaptionDlg::OnPaint(CDC& dc) {
  CResizeDialog::OnPaint(dc);
  CRect client;
  GetClientRect(&client);
  const CRect caption = GetCaptionRect();
  // The frame line the window manager no longer draws, then the caption band over its top.
  dc.Draw3dRect(client, kCaptionFrame, kCaptionFrame);
  dc.FillSolidRect(caption, kCaptionFace);
  CRect title = GetTitleBarDetailRect();
  title.left += kCaptionIconWidth;
  dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(kCaptionText);
  dc.DrawText(GetWindowText(), &title, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  dc.SetTextColor(oldText);
  // The system menu's place: a small square before the title.
  const int mark = kOwnerCaptionButtonSize / 2;
  const int top = caption.top + (caption.Height() - mark) / 2;
  dc.Draw3dRect(CRect(caption.left + (kCaptionIconWidth - mark) / 2, top, caption.left + (kCaptionIconWidth + mark) / 2,
                      top + mark),
                kCaptionText, kCaptionText);
  DrawCaptionButton(dc, GetMinimizeButtonRect(), HTMINBUTTON);
  DrawCaptionButton(dc, GetCloseButtonRect(), HTCLOSE);
  DrawTitleBarDetail(dc, GetTitleBarDetailRect());
}

bool COwnerDrawCaptionDlg::IsNonClientPoint(CPoint point, UINT* hit) const {
  // A drag that holds the mouse (a splitter) stays the client's wherever the pointer goes.
  if (CWnd::GetCapture() == this) return false;
  CPoint screen = point;
  if (!ClientToScreen(GetSafeHwnd(), &screen)) return false;
  *hit = static_cast<UINT>(
      const_cast<COwnerDrawCaptionDlg*>(this)->WindowProc(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
  return *hit != HTCLIENT && *hit != HTNOWHERE;
}

void COwnerDrawCaptionDlg::OnNcLButtonDown(UINT hit, CPoint screen) {
  switch (hit) {
    case HTCLOSE:
      SendMessage(WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(screen.x, screen.y));
      return;
    case HTMINBUTTON:
      SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(screen.x, screen.y));
      return;
    case HTSYSMENU:
      TrackSystemMenu(screen);
      return;
    default:
      // The caption moves the window, a border sizes it; the window manager runs the drag, or else the window
      // follows the pointer by itself while it holds the mouse.
      if (BeginWindowDrag(GetSafeHwnd(), hit)) return;
      if (hit == HTCAPTION) {
        BeginOwnMove(screen);
        return;
      }
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "COwnerDrawCaptionDlg: the window manager runs no drag of %u", hit);
      return;
  }
}

void COwnerDrawCaptionDlg::BeginOwnMove(CPoint screen) {
  CRect window;
  GetWindowRect(&window);
  m_moveStart = screen;
  m_moveOrigin = window.TopLeft();
  m_ownMove = true;
  SetCapture();
}

void COwnerDrawCaptionDlg::FollowOwnMove(CPoint client) {
  CPoint screen = client;
  if (!ClientToScreen(GetSafeHwnd(), &screen)) return;
  CRect window;
  GetWindowRect(&window);
  const CPoint to(m_moveOrigin.x + screen.x - m_moveStart.x, m_moveOrigin.y + screen.y - m_moveStart.y);
  if (to != window.TopLeft()) MoveWindow(to.x, to.y, window.Width(), window.Height());
}

void COwnerDrawCaptionDlg::OnNcMouseMove(UINT hit, CPoint) {
  const UINT hot = hit == HTCLOSE || hit == HTMINBUTTON ? hit : HTNOWHERE;
  if (hot != m_hot) {
    m_hot = hot;
    RedrawCaption();
  }
  if (hit == HTLEFT || hit == HTRIGHT) SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
  if (hit == HTTOP || hit == HTBOTTOM) SetCursor(LoadCursor(nullptr, IDC_SIZENS));
}

void COwnerDrawCaptionDlg::OnSysCommand(UINT command) {
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      SendMessage(WM_CLOSE, 0, 0);
      return;
    case SC_MINIMIZE:
      ShowWindow(SW_MINIMIZE);
      return;
    case SC_RESTORE:
      ShowWindow(SW_RESTORE);
      return;
    default:
      return;
  }
}

LRESULT COwnerDrawCaptionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      CPoint point = CaptionScreenPoint(lParam);
      if (!ScreenToClient(GetSafeHwnd(), &point)) return HTNOWHERE;
      return HitTest(point);
    }
    case WM_NCLBUTTONDOWN:
      OnNcLButtonDown(static_cast<UINT>(wParam), CaptionScreenPoint(lParam));
      return 0;
    case WM_NCMOUSEMOVE:
      OnNcMouseMove(static_cast<UINT>(wParam), CaptionScreenPoint(lParam));
      return 0;
    case WM_NCRBUTTONUP:
      if (wParam == HTCAPTION || wParam == HTSYSMENU) TrackSystemMenu(CaptionScreenPoint(lParam));
      return 0;
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wParam));
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (!m_ownMove) break;
      // The mouse taken away by another window ends the move where it stood.
      if (CWnd::GetCapture() != this) {
        m_ownMove = false;
        break;
      }
      if (message == WM_MOUSEMOVE) {
        FollowOwnMove(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
      }
      // The button released: the window stays where the pointer left it.
      FollowOwnMove(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      m_ownMove = false;
      if (CWnd::GetCapture() == this) ReleaseCapture();
      return 0;
    default:
      break;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_RBUTTONUP: {
      // The caption and the borders are this window's non-client area: their mouse goes as the non-client
      // messages, in screen coordinates.
      const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      UINT hit = HTNOWHERE;
      if (IsNonClientPoint(point, &hit)) {
        CPoint screen = point;
        ClientToScreen(GetSafeHwnd(), &screen);
        const LPARAM where = MAKELPARAM(screen.x, screen.y);
        m_overNonClient = true;
        if (message == WM_LBUTTONDOWN) return WindowProc(WM_NCLBUTTONDOWN, hit, where);
        if (message == WM_MOUSEMOVE) return WindowProc(WM_NCMOUSEMOVE, hit, where);
        if (message == WM_RBUTTONUP) return WindowProc(WM_NCRBUTTONUP, hit, where);
        return 0;
      }
      if (message == WM_MOUSEMOVE && m_overNonClient) {
        // Leaving the caption: its buttons show as the pointer left them.
        m_overNonClient = false;
        CPoint screen = point;
        ClientToScreen(GetSafeHwnd(), &screen);
        WindowProc(WM_NCMOUSEMOVE, HTNOWHERE, MAKELPARAM(screen.x, screen.y));
      }
      break;
    }
    default:
      break;
  }
  return CResizeDialog::WindowProc(message, wParam, lParam);
}
