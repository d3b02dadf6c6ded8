/*
 * Keeps the button's state in flags for hover, press, check and hold, and derives the look from
 * them at each paint. The mouse handlers and WindowProc change the flags and invalidate; OnPaint
 * then hands the client area to DrawButton, which Printing uses too, so a printed button follows
 * the same rules as the one on screen. Clicks from the mouse and from ClickAsUser meet in Clicked,
 * which sends the parent WM_COMMAND. The image lists are borrowed, while the tip control is owned
 * and created when a text is first set on an existing window.
 */
#include "platform/ui/IconButton.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolTip.h"


CKVIconButton::CKVIconButton() = default;
CKVIconButton::~CKVIconButton() = default;

// The text is stored even when FALSE is answered. An empty text takes the button out of the tip
// control but keeps the control for the next text.
BOOL CKVIconButton::SetToolTipText(const std::string& text) {
  m_tipText = text;
  if (GetSafeHwnd() == nullptr) return FALSE;
  if (m_tip == nullptr) {
    // Held in a local until Create succeeds, so after a failure m_tip stays null and the next call
    // tries again.
    auto tip = std::make_unique<CToolTipCtrl>();
    if (!tip->Create(this)) return FALSE;
    m_tip = std::move(tip);
  }
  if (text.empty()) {
    m_tip->DelTool(this);
    return TRUE;
  }
  return m_tip->AddTool(this, text);
}

std::string CKVIconButton::GetTipTextAt(CPoint point) const {
  return m_tip != nullptr ? m_tip->GetTipTextAt(point) : std::string();
}

// The tip was created on this window, so it is taken down before the base class handles the
// destruction.
void CKVIconButton::OnDestroy() {
  if (m_tip != nullptr) m_tip->Destroy();
  m_tip.reset();
  CWnd::OnDestroy();
}

BOOL CKVIconButton::Create(const std::string& caption, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KVIconButton", caption, style, rect, parent, id);
}

// Only the pointer is stored, so the list must stay alive while the button can paint. An index
// outside the list is not refused here; DrawButton then draws the caption.
void CKVIconButton::SetIcon(const CImageList* images, int index) {
  m_images = images;
  m_index = index;
  Invalidate();
}

void CKVIconButton::SetActiveIcon(const CImageList* images, int index) {
  m_activeImages = images;
  m_activeIndex = index;
  Invalidate();
}

// The list and index are checked here, so DrawButton falls back to the picture of SetIcon when
// they are unusable, for example index 4 in a list of 4.
BOOL CKVIconButton::IsShowingActiveIcon() const {
  const bool active = m_hot || m_pressed || m_checked || m_held;
  return active && m_activeImages != nullptr && m_activeIndex >= 0 && m_activeIndex < m_activeImages->GetImageCount()
             ? TRUE
             : FALSE;
}

void CKVIconButton::SetBtnStyle(int style, int flags) {
  m_style = style;
  m_flags = flags;
  Invalidate();
}

void CKVIconButton::SetCheck(int check) {
  m_checked = check != 0;
  Invalidate();
}

BOOL CKVIconButton::ClickAsUser() {
  if (!IsWindowEnabled() || !IsWindowVisible()) return FALSE;
  Clicked();
  return TRUE;
}

// SendMessage returns after the parent has handled the click, and that handler may destroy the
// button, so nothing after a call to this should touch a member.
void CKVIconButton::Clicked() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  ::SendMessage(parent->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CKVIconButton::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawButton(dc, client);
}

void CKVIconButton::SetXButtonStyle(DWORD style, BOOL redraw) {
  m_xStyle = style;
  if (redraw && GetSafeHwnd() != nullptr) Invalidate();
}

// A separate flag marks the colour as set because 0, the initial m_face, is a colour too (black).
// A sunk button is filled with the shadow colour instead.
void CKVIconButton::SetColorFace(COLORREF color) {
  m_hasFace = true;
  m_face = color;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

namespace {
// A left-aligned button's room between its edge, its picture and its caption.
constexpr int kIconButtonEdgeGap = 3;
}  // namespace

void CKVIconButton::DrawButton(CDC& dc, const CRect& client) {
  const bool sunk = m_pressed || m_checked || m_held;
  dc.FillSolidRect(client, sunk ? GetSysColor(COLOR_BTNSHADOW) : m_hasFace ? m_face : GetSysColor(COLOR_BTNFACE));
  const bool edgeAtRest = (m_xStyle & kXButtonSemiFlat) != 0;
  if ((m_hot || sunk || edgeAtRest) && IsWindowEnabled()) {
    // A flat button shows its edge only under the mouse or while down.
    const COLORREF topLeft = GetSysColor(sunk ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    const COLORREF bottomRight = GetSysColor(sunk ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    dc.FillSolidRect(client.left, client.top, client.Width(), 1, topLeft);
    dc.FillSolidRect(client.left, client.top, 1, client.Height(), topLeft);
    dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, bottomRight);
    dc.FillSolidRect(client.right - 1, client.top, 1, client.Height(), bottomRight);
  }
  // A sunk button moves its picture and caption one pixel right and down: a picture 16 wide
  // centred in a client 24 wide starts at 4, or at 5 when sunk.
  const int shift = sunk ? 1 : 0;
  const bool active = IsShowingActiveIcon() != FALSE;
  const CImageList* images = active ? m_activeImages : m_images;
  const int index = active ? m_activeIndex : m_index;
  // A left-aligned button with a caption shows its picture at the left edge and the caption after it.
  const bool besideCaption = (GetStyle() & BS_LEFT) == BS_LEFT && !GetWindowText().empty();
  if (images != nullptr && index >= 0 && index < images->GetImageCount()) {
    const CSize size = images->GetImageSize();
    const CPoint at(besideCaption ? client.left + kIconButtonEdgeGap + shift
                                  : client.left + (client.Width() - size.cx) / 2 + shift,
                    client.top + (client.Height() - size.cy) / 2 + shift);
    images->Draw(&dc, index, at);
    if (!IsWindowEnabled()) {
      // Greyed: every other pixel of the picture's square in the face colour.
      const COLORREF face = GetSysColor(COLOR_BTNFACE);
      for (int y = 0; y < size.cy; ++y)
        for (int x = (y % 2); x < size.cx; x += 2) dc.FillSolidRect(at.x + x, at.y + y, 1, 1, face);
    }
    // A centred picture takes the caption's place; the code below runs for a caption beside the
    // picture or when there is no usable picture.
    if (!besideCaption) return;
  }
  CRect text = client;
  text.OffsetRect(shift, shift);
  UINT align = DT_CENTER;
  if (besideCaption) {
    // With a picture 16 wide the caption starts 3 + 16 + 3 = 22 pixels from the left edge, without
    // one at 3.
    const int picture = images != nullptr && index >= 0 && index < images->GetImageCount() ? images->GetImageSize().cx : 0;
    text.left += kIconButtonEdgeGap + (picture > 0 ? picture + kIconButtonEdgeGap : 0);
    align = DT_LEFT;
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  dc.DrawText(GetWindowText(), &text, align | DT_VCENTER | DT_SINGLELINE);
}

BOOL CKVIconButton::Printing(CDC* dc, int scale, int dx, int dy) {
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || scale < 1 || client.IsRectEmpty()) return FALSE;
  // Drawn once at its own size, then copied pixel by pixel at the scale: a printer's DC may map its units in
  // any way, and a run of one colour goes out as one rectangle.
  CBitmap picture;
  if (!picture.CreateCompatibleBitmap(nullptr, client.Width(), client.Height())) return FALSE;
  // Declared after the bitmap selected into it, so this DC is destroyed first.
  CDC mem;
  mem.CreateCompatibleDC(nullptr);
  mem.SelectObject(&picture);
  DrawButton(mem, client);
  for (int y = 0; y < client.Height(); ++y) {
    int x = 0;
    while (x < client.Width()) {
      const COLORREF color = mem.GetPixel(x, y);
      int end = x + 1;
      while (end < client.Width() && mem.GetPixel(end, y) == color) ++end;
      // At scale 3 a run from x = 2 up to, not including, 5 becomes one rectangle 9 wide and 3
      // high, 6 to the right of dx.
      dc->FillSolidRect(dx + x * scale, dy + y * scale, (end - x) * scale, scale, color);
      x = end;
    }
  }
  return TRUE;
}

void CKVIconButton::OnLButtonDown(UINT, CPoint) {
  if (!IsWindowEnabled()) return;
  m_pressed = true;
  // Capture brings the release to this button even when the pointer has left it; otherwise
  // m_pressed could stay set.
  SetCapture();
  Invalidate();
}

// A release outside the client area lifts the button without a click. The flag and the capture are
// cleared before Clicked, so the parent's handler meets a button already at rest.
void CKVIconButton::OnLButtonUp(UINT, CPoint point) {
  if (!m_pressed) return;
  m_pressed = false;
  ReleaseCapture();
  Invalidate();
  CRect client;
  GetClientRect(&client);
  if (client.PtInRect(point)) Clicked();
}

void CKVIconButton::OnMouseMove(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  const bool hot = client.PtInRect(point) != FALSE;
  if (hot != m_hot) {
    m_hot = hot;
    Invalidate();
  }
  // TME_LEAVE reports one leave and then ends, so it is asked for again at each move inside.
  // During capture, moves outside arrive here too and clear m_hot through the test above.
  if (hot) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    TrackMouseEvent(&track);
  }
}

// BM_SETSTATE has its own flag, so a mouse release does not lift a button held pushed. BM_GETSTATE
// merges press and hold into BST_PUSHED and adds BST_CHECKED for a checked button.
LRESULT CKVIconButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BM_SETSTATE) {
    m_held = wParam != 0;
    Invalidate();
    return 0;
  }
  if (message == BM_GETSTATE)
    return static_cast<LRESULT>((m_checked ? BST_CHECKED : BST_UNCHECKED) | (m_pressed || m_held ? BST_PUSHED : 0));
  if (message == WM_MOUSELEAVE && m_hot) {
    m_hot = false;
    Invalidate();
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
