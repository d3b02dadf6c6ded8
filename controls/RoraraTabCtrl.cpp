/*
 * Lays out, paints, hit-tests and prints a row of tabs whose edges and bodies are cut from one
 * strip picture. LayoutTabs drives the layout: it measures the tabs, picks the visible range, then
 * places the buttons. DrawTabList, GetItemRect and HitTestTab walk that range again with the same
 * arithmetic, an edge followed by a body cut at the list's right, so a change to one walk has to
 * be made in the others. PrintTo reuses the painting on a memory picture and stretches the result.
 */
#include "controls/RoraraTabCtrl.h"

#include <algorithm>
#include <new>
#include <vector>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dib.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"

namespace {

// A piece of the strip picture: its x offset and width; each is stretched to the strip's height.
struct StripPiece {
  int x;
  int width;
};
// The offsets are tied to the picture's layout: the selected tab's first edge, body and end lie
// side by side at 0, 10 and 52, so moving a part of the picture means changing its entry here.
constexpr StripPiece kFirstEdgeSelected{0, 10};
constexpr StripPiece kBodySelected{10, 42};
constexpr StripPiece kEndSelected{52, 10};
constexpr StripPiece kFirstEdge{72, 10};
constexpr StripPiece kBody{82, 56};
constexpr StripPiece kEdgeBetween{138, 10};
constexpr StripPiece kEdgeBeforeSelected{256, 10};
constexpr StripPiece kEdgeAfterSelected{308, 10};
constexpr StripPiece kEnd{440, 10};

// A font with less internal leading than this puts its text at the bottom of the body over two lines' room.
constexpr int kSmallLeading = 3;
// Room kept around the text of such a font.
constexpr int kTextMargin = 4;
// How far the text of such a font is lifted off the body's bottom.
constexpr int kTextRise = 2;

// Twice the signed area of the triangle (a, b, p): its sign tells on which side of a-b the point lies.
long long Cross(CPoint a, CPoint b, CPoint p) {
  // Widened before multiplying, so large coordinates do not overflow an int product.
  return static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(b.y - a.y) * (p.x - a.x);
}

// Whether the point lies inside the triangle or on its edges.
bool InTriangle(CPoint p, CPoint a, CPoint b, CPoint c) {
  const long long d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  // Only mixed signs put the point outside, so the corners may be given in either turning
  // direction. For (0,0), (0,20), (10,0) the point (2,5) gives -40, -110 and -50: inside.
  return !(negative && positive);
}

const CColorSet& DefaultTabColors() {
  static const CColorSet colors;
  return colors;
}

}  // namespace

CRoraraTabCtrl::CRoraraTabCtrl() = default;

CRoraraTabCtrl::~CRoraraTabCtrl() {
  // The tip's callbacks capture this control, so its window goes before the members they read.
  if (m_toolTip) m_toolTip->Destroy();
}

void CRoraraTabCtrl::SetTabFont(const CFont* font, BOOL redraw) {
  if (font == nullptr) return;
  LOGFONT lf{};
  font->GetLogFont(&lf);
  // The caller's font gives the face and style only; the height is the strip's own. LayoutTabs is
  // not run here, so the tabs keep their stored widths.
  lf.lfHeight = kTabFontHeight;
  m_tabFont.DeleteObject();
  m_tabFont.CreateFontIndirect(&lf);
  if (redraw && GetSafeHwnd() != nullptr) {
    Invalidate(TRUE);
    UpdateWindow();
  }
}

void CRoraraTabCtrl::SetSelectionMark(BOOL mark) {
  // Brought to TRUE or FALSE first, so that another non-zero value does not count as a change in
  // the comparison below.
  mark = mark ? TRUE : FALSE;
  if (m_highlight == mark) return;
  m_highlight = mark;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CRoraraTabCtrl::SetColorSet(const CColorSet* colors) {
  // Only the pointer is kept: the set has to outlive its use here. Null goes back to the shared
  // default colours.
  m_colorSet = colors;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

COLORREF CRoraraTabCtrl::GetTabColor(int index) const {
  return (m_colorSet != nullptr ? *m_colorSet : DefaultTabColors()).GetColor(index);
}

CRoraraTabCtrl::LabelColors CRoraraTabCtrl::GetLabelColors(int /*index*/, bool selected) const {
  return {GetTabColor(kColorBackground),
          GetTabColor(m_highlight && selected ? kColorSelectedText : kColorText)};
}

int CRoraraTabCtrl::GetButtonAreaWidth() {
  CRect client;
  GetClientRect(&client);
  // PlaceButtons makes each button as wide as the strip is high, so this is room for four and one
  // pixel more: 81 for a height of 20. It is reserved whether or not the rotation button shows.
  return 4 * client.Height() + 1;
}

std::string CRoraraTabCtrl::GetToolTipText(int button) const {
  if (button < 0 || button >= kButtonCount) return std::string();
  // The tip strings have consecutive ids in button order, so a new button needs its string at the
  // matching place.
  return LoadString(kToolTipFirst + static_cast<UINT>(button));
}

// Decides whether the tabs overflow and which of them show, keeping the selected one in the range.
// It reads the stored widths, so they have to be measured beforehand.
void CRoraraTabCtrl::ComputeVisibleRange(int clientWidth, int clientHeight, int total) {
  const int count = GetItemCount();
  // Besides the tabs and the closing edge, one square of the strip's height is counted: the place
  // PlaceButtons gives the rotation button after the last tab.
  m_bOverflow = count > 0 && clientWidth < clientHeight + total + kEdgeWidth ? TRUE : FALSE;
  if (!m_bOverflow) {
    m_nFirstVisible = 0;
    m_nVisibleCount = count;
    return;
  }
  // An overflowing strip needs a tab to keep in view, so a missing selection becomes the first
  // tab.
  if (m_nCurSel < 0) m_nCurSel = 0;
  m_nFirstVisible = std::clamp(m_nFirstVisible, 0, count - 1);
  const int available = clientWidth - GetButtonAreaWidth();
  auto need = [this](int i) { return m_items[static_cast<size_t>(i)].width + kEdgeWidth; };
  if (m_nCurSel < m_nFirstVisible) {
    m_nFirstVisible = m_nCurSel;
  } else {
    int fitting = 0;
    int room = available;
    for (int i = m_nFirstVisible; i < count; ++i) {
      if (need(i) > room) break;
      room -= need(i);
      ++fitting;
      if (room <= 0) break;
    }
    // Only tabs that fit whole count here. With 200 pixels available and three tabs needing 80
    // each, two fit from tab 0; if tab 2 is selected, it becomes the first visible.
    if (m_nCurSel >= m_nFirstVisible + fitting) m_nFirstVisible = m_nCurSel;
  }
  // The last tab counted may be cut at the right.
  int remaining = available;
  m_nVisibleCount = 0;
  for (int i = m_nFirstVisible; i < count && remaining > 0; ++i) {
    ++m_nVisibleCount;
    remaining -= need(i);
  }
  // Room left over after the last tab takes in earlier tabs from the left.
  if (remaining >= 0) {
    // Continuing that example, tab 2 leaves 120 pixels, so tab 1 is taken in and 40 remain, too
    // few for tab 0: tabs 1 and 2 show. A last tab that is cut leaves a negative rest and skips
    // this.
    while (m_nFirstVisible > 0 && need(m_nFirstVisible - 1) <= remaining) {
      remaining -= need(m_nFirstVisible - 1);
      --m_nFirstVisible;
      ++m_nVisibleCount;
    }
  }
}

// Creates the tip object once and attaches its window when there is none yet. FALSE comes back
// only when the object cannot be allocated; LayoutTabs then stops before placing the buttons.
BOOL CRoraraTabCtrl::MakeToolTip() {
  if (m_toolTip && m_toolTip->IsCreated()) return TRUE;
  if (!m_toolTip) {
    m_toolTip.reset(new (std::nothrow) CToolTipCtrl());
    if (!m_toolTip) return FALSE;
    // The button's index serves as the tool id in both callbacks, and -1 means no button is under
    // the point.
    m_toolTip->SetHitTest([this](CPoint point, CRect* toolRect) {
      for (int b = 0; b < kButtonCount; ++b) {
        if (IsButtonShown(b) && GetButtonRect(b).PtInRect(point)) {
          if (toolRect != nullptr) *toolRect = GetButtonRect(b);
          return b;
        }
      }
      return -1;
    });
    m_toolTip->SetNeedTextHandler([this](UINT id, CPoint) { return GetToolTipText(static_cast<int>(id)); });
  }
  // A strip not yet shown gets its tips attached on a later layout.
  m_toolTip->Create(this);
  return TRUE;
}

void CRoraraTabCtrl::PlaceButtons(int clientWidth, int clientHeight, int total) {
  const int h = clientHeight;
  if (m_bOverflow) {
    // Filled from the right end leftwards: in a strip 500 wide and 20 high the rotation button
    // takes 480 to 500 and the menu 460 to 480. Without rotation the menu moves to 480.
    int right = clientWidth;
    if (GetShowRotationBtn()) {
      PlaceButton(kButtonRotation, CRect(right - h, 0, right, h), TRUE);
      right -= h;
    } else {
      PlaceButton(kButtonRotation, CRect(), FALSE);
    }
    for (int b = kButtonMenu; b >= kButtonScrollLeft; --b) {
      PlaceButton(b, CRect(right - h, 0, right, h), TRUE);
      right -= h;
    }
    return;
  }
  const bool rotation = GetShowRotationBtn() && GetItemCount() > 0;
  PlaceButton(kButtonRotation, CRect(total + kEdgeWidth, 0, total + kEdgeWidth + h, h), rotation ? TRUE : FALSE);
  // The scroll and menu buttons serve an overflowing strip only; an empty rectangle and FALSE take
  // them away.
  for (int b = kButtonScrollLeft; b <= kButtonMenu; ++b) PlaceButton(b, CRect(), FALSE);
}

void CRoraraTabCtrl::LayoutTabs() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  int total = 0;
  for (size_t i = 0; i < m_items.size(); ++i) {
    // The width may depend on the selection, so it is measured with the selected state.
    // ComputeVisibleRange reads these widths, and PlaceButtons the overflow flag set there, which
    // fixes the order of the calls.
    m_items[i].width = GetTabWidth(static_cast<int>(i), static_cast<int>(i) == m_nCurSel, m_items[i].text);
    total += m_items[i].width + kEdgeWidth;
  }
  ComputeVisibleRange(client.Width(), client.Height(), total);
  if (!MakeToolTip()) return;
  PlaceButtons(client.Width(), client.Height(), total);
  Invalidate(FALSE);
}

// Gives a tab's body without its edges, cut at the list's right, or an empty rectangle when the
// tab is not in the visible range.
CRect CRoraraTabCtrl::GetItemRect(int index) const {
  CRect list;
  GetTabListRect(&list);
  int x = list.left;
  for (int i = m_nFirstVisible; i < m_nFirstVisible + m_nVisibleCount && i < GetItemCount(); ++i) {
    const CRect body(x + kEdgeWidth, list.top, std::min(x + kEdgeWidth + m_items[static_cast<size_t>(i)].width, list.right),
                     list.bottom);
    if (i == index) return body;
    x = body.right;
  }
  return CRect();
}

// Finds the tab under a point, or -1. The hit rectangle is written for a body or the closing edge
// only; a hit in one of the other edges leaves it untouched.
int CRoraraTabCtrl::HitTestTab(CPoint point, CRect* hit) {
  if (m_items.empty()) return -1;
  CRect list;
  GetTabListRect(&list);
  int x = list.left;
  const int last = std::min(m_nFirstVisible + m_nVisibleCount, GetItemCount()) - 1;
  for (int i = m_nFirstVisible; i <= last; ++i) {
    const CRect edge(x, list.top, x + kEdgeWidth, list.bottom);
    const CPoint lt(edge.left, edge.top), lb(edge.left, edge.bottom), rt(edge.right, edge.top),
        rb(edge.right, edge.bottom), mid = edge.CenterPoint();
    // Neighbours share an edge, split by its diagonals. The selected tab takes the upper right
    // half and leaves its left neighbour the left quarter; otherwise the left tab has the upper
    // left half and the right tab the right quarter. The bottom quarter belongs to neither.
    if (i == 0) {
      if (InTriangle(point, lt, lb, rt)) return 0;
    } else if (i == m_nCurSel) {
      if (InTriangle(point, lt, rb, rt)) return i;
      if (InTriangle(point, lt, mid, lb)) return i - 1;
    } else {
      if (InTriangle(point, lt, lb, rt)) return i - 1;
      if (InTriangle(point, rt, mid, rb)) return i;
    }
    CRect body(x + kEdgeWidth, list.top, std::min(x + kEdgeWidth + m_items[static_cast<size_t>(i)].width, list.right),
               list.bottom);
    if (body.PtInRect(point)) {
      if (hit != nullptr) *hit = body;
      return i;
    }
    x = body.right;
  }
  if (last < 0 || x >= list.right) return -1;
  const int endRight = std::min(x + kEdgeWidth, list.right);
  if (InTriangle(point, CPoint(x, list.top), CPoint(x, list.bottom), CPoint(endRight, list.top))) {
    if (hit != nullptr) *hit = CRect(x, list.top, endRight, list.bottom);
    return last;
  }
  return -1;
}

void CRoraraTabCtrl::DrawTabText(CDC* dc, int index, const CRect& body) {
  const bool selected = index == m_nCurSel;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetLabelColors(index, selected).text);
  const std::string& text = m_items[static_cast<size_t>(index)].text;
  CRect measure(0, 0, 0, 0);
  // An empty label is measured as a blank, so the height is still that of a line.
  const int textHeight = dc->DrawText(text.empty() ? std::string(" ") : text, &measure, DT_CALCRECT | DT_SINGLELINE);
  // Without text metrics the internal leading is what the cell height adds to the font's character height.
  LOGFONT lf{};
  const bool hasFont = m_tabFont.IsCreated() && m_tabFont.GetLogFont(&lf) != 0 && lf.lfHeight < 0;
  // A height of 14 with lfHeight -12 gives a leading of 2 and takes the first branch below if the
  // body is higher than 18; a height of 15 gives 3 and takes the second. Without a usable font
  // height the second is taken too.
  const int leading = hasFont ? textHeight + static_cast<int>(lf.lfHeight) : kSmallLeading;
  CRect rect = body;
  if (leading < kSmallLeading && textHeight + kTextMargin < body.Height()) {
    // DT_BOTTOM works only together with DT_SINGLELINE, so this branch sets the top itself to
    // reach the bottom of the body.
    rect.top = body.bottom - textHeight - kTextRise;
    dc->DrawText(text, &rect, DT_CENTER | DT_END_ELLIPSIS);
  } else {
    dc->DrawText(text, &rect, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
}

void CRoraraTabCtrl::DrawTabList(CDC* dc, const CRect& list) {
  if (dc == nullptr || m_items.empty()) return;
  CFont* oldFont = m_tabFont.IsCreated() ? dc->SelectObject(&m_tabFont) : nullptr;
  const COLORREF background = GetTabColor(kColorBackground);
  dc->FillSolidRect(list, background);
  CBitmap* strip = GetTagBitmap();
  if (strip == nullptr) {
    // Without the strip picture only the background is painted, with no labels; the old font still
    // has to go back into the caller's DC.
    if (oldFont != nullptr) dc->SelectObject(oldFont);
    return;
  }
  CDC pieces;
  pieces.CreateCompatibleDC(dc);
  pieces.SelectObject(strip);
  const int stripHeight = strip->GetSize().cy;
  auto put = [&](const StripPiece& piece, const CRect& rect) {
    // A tab cut at the right can leave nothing of its body or of the closing edge to draw.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    dc->TransparentBlt(rect.left, rect.top, rect.Width(), rect.Height(), &pieces, piece.x, 0, piece.width, stripHeight,
                       kTagBitmapMask);
  };
  int x = list.left;
  const int last = std::min(m_nFirstVisible + m_nVisibleCount, GetItemCount()) - 1;
  for (int i = m_nFirstVisible; i <= last; ++i) {
    const bool selected = i == m_nCurSel;
    const CRect edge(x, list.top, x + kEdgeWidth, list.bottom);
    // The first tab is tested before the selection, since it has no left neighbour and needs edge
    // pieces of its own.
    if (i == 0)
      put(selected ? kFirstEdgeSelected : kFirstEdge, edge);
    else if (selected)
      put(kEdgeBeforeSelected, edge);
    else if (i == m_nCurSel + 1)
      put(kEdgeAfterSelected, edge);
    else
      put(kEdgeBetween, edge);
    const CRect body(x + kEdgeWidth, list.top, std::min(x + kEdgeWidth + m_items[static_cast<size_t>(i)].width, list.right),
                     list.bottom);
    put(selected ? kBodySelected : kBody, body);
    DrawTabText(dc, i, body);
    x = body.right;
  }
  put(last == m_nCurSel ? kEndSelected : kEnd, CRect(x, list.top, std::min(x + kEdgeWidth, list.right), list.bottom));
  if (x + kEdgeWidth < list.right) dc->FillSolidRect(CRect(x + kEdgeWidth, list.top, list.right, list.bottom), background);
  pieces.SelectObject(static_cast<CBitmap*>(nullptr));
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

BOOL CRoraraTabCtrl::PrintTo(CDC* dc, int scale, int dx, int dy) {
  if (dc == nullptr || scale < 1 || GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return FALSE;
  // Declared before the DC, so that on an early return the DC is destroyed first, while the bitmap
  // selected into it still exists.
  CBitmap picture;
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  if (!picture.CreateCompatibleBitmap(&memory, client.Width(), client.Height())) return FALSE;
  memory.SelectObject(&picture);
  memory.FillSolidRect(client, GetBKColor());
  CRect list;
  GetTabListRect(&list);
  DrawTabList(&memory, list);
  PrintingScrollControl(&memory, TRUE);
  BITMAP info{};
  if (GetObject(&picture, sizeof(info), &info) == 0) return FALSE;
  // The copy takes the picture's depth: 1, 4 or 8 bits for shallow pictures, 24 above. The platform's pictures
  // are 32-bit and it copies rows of 24 or 32 bits only, so a shallower picture cannot be printed.
  const WORD bits = info.bmBitsPixel < 2 ? 1 : info.bmBitsPixel <= 4 ? 4 : info.bmBitsPixel <= 8 ? 8 : 24;
  if (bits != 24) return FALSE;
  BITMAPINFO header{};
  header.bmiHeader.biWidth = client.Width();
  header.bmiHeader.biHeight = client.Height();
  header.bmiHeader.biBitCount = bits;
  header.bmiHeader.biCompression = BI_RGB;
  // DIB rows are padded to four bytes: 101 pixels of 24 bits take 304 bytes, not 303.
  const size_t bytes = static_cast<size_t>(DibRowBytes(client.Width(), 24)) * static_cast<size_t>(client.Height());
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[bytes]);
  if (!buffer) return FALSE;
  if (GetDIBits(&memory, &picture, 0, static_cast<UINT>(client.Height()), buffer.get(), &header, DIB_RGB_COLORS) == 0)
    return FALSE;
  memory.SelectObject(static_cast<CBitmap*>(nullptr));
  // The scale enlarges the target only: 300 by 20 pixels at scale 2 cover 600 by 40 from (dx, dy).
  // No lines copied counts as failure.
  return StretchDIBits(dc, dx, dy, client.Width() * scale, client.Height() * scale, 0, 0, client.Width(),
                       client.Height(), buffer.get(), &header, DIB_RGB_COLORS, SRCCOPY) > 0
             ? TRUE
             : FALSE;
}

void CRoraraTabCtrl::PrintCtrl(CDC* printerDC, int /*unused*/) { PrintTo(printerDC, 1, 0, 0); }

LRESULT CRoraraTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    if (HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW)) {
      SetCursor(arrow);
      // TRUE tells the system that the cursor is set and ends the handling; if the arrow cannot be
      // loaded, the base class decides.
      return TRUE;
    }
  }
  return CKVTabCtrl::WindowProc(message, wParam, lParam);
}
