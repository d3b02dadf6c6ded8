/*
 * Lays out, scrolls, draws and handles the mouse for a strip of text tabs, either stacked in a
 * column or set in a row. Changes to the tabs, the font or the caption go through RecalcLayout,
 * which measures the tab rectangles at scale 1 and then lets UpdateScroll decide whether the row
 * overflows. Painting, printing and hit testing read those stored rectangles through Impl::Placed
 * and Impl::Shown, so what is drawn and what can be clicked agree. A click runs from HitTest to
 * SelectByClick, which asks OnSelecting, changes the selection and then sends a message to the
 * owner window.
 */
#include "platform/ui/TabStrip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QList>
#include <QString>

#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kTextPad = 6;        // left and right of a horizontal tab's text
constexpr int kVerticalPad = 4;    // above and below a vertical tab's characters
constexpr int kCaptionGap = 4;     // between the last tab and the right-hand caption, and after it
constexpr int kDefaultFontHeight = -12;
// The menu of every tab numbers its tabs from here, so command 0 stays "nothing chosen".
constexpr UINT kTabMenuFirstCommand = 1;
// The least contrast ratio (1 for equal colours to 21 for black on white) at which a tab's text stays readable.
constexpr double kMinTextContrast = 3.0;

// The characters of a text, one UTF-8 string each (a vertical tab writes one under the other).
std::vector<std::string> Characters(const std::string& text) {
  // The split is by code point, not by byte or UTF-16 unit, so a character of several UTF-8 bytes
  // stays whole. RecalcLayout counts these pieces for a vertical tab's height and Draw writes the
  // same pieces, so the two must keep using the same split.
  std::vector<std::string> out;
  for (const char32_t cp : QString::fromStdString(text).toUcs4()) {
    out.push_back(QString::fromUcs4(&cp, 1).toStdString());
  }
  return out;
}

// Maps a scale 1 rectangle to the target DC: (10, 0, 40, 16) at scale 4 with offset (100, 50)
// becomes (140, 50, 260, 114). The offset itself is not scaled.
CRect Scaled(const CRect& r, int scale, CPoint offset) {
  return CRect(offset.x + r.left * scale, offset.y + r.top * scale, offset.x + r.right * scale,
               offset.y + r.bottom * scale);
}

// Relative luminance of a colour (sRGB, 0 for black to 1 for white).
double TabColorLuminance(COLORREF color) {
  // Undoes the sRGB gamma of one channel: a linear piece near black, a power curve above it. The
  // weights below sum to 1, so white gives 1.
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(color)) + 0.7152 * channel(GetGValue(color)) +
         0.0722 * channel(GetBValue(color));
}

double TabContrastRatio(COLORREF a, COLORREF b) {
  const double la = TabColorLuminance(a), lb = TabColorLuminance(b);
  // Putting the lighter colour on top makes the order of the arguments irrelevant. The 0.05 keeps
  // the divisor above zero for black; black on white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a tab's text is written in: the owner's, unless it is too close to the face to be read (owners
// often pass their background colour, which on a dark or a light scheme is near the tab face); then black or
// white, whichever stands out more from the face.
COLORREF ReadableTabText(COLORREF text, COLORREF face) {
  // Example: text RGB(128, 128, 128) on face RGB(224, 224, 224) has a ratio of about 2.99, just
  // under the limit. Black then reaches about 15.9 and white about 1.3, so black is returned.
  if (TabContrastRatio(text, face) >= kMinTextContrast) return text;
  const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
  return TabContrastRatio(black, face) >= TabContrastRatio(white, face) ? black : white;
}

// Draws the border as four filled bars inside the rectangle, so neighbouring tabs do not paint
// over each other. Draw passes the scale as width, which keeps the border in proportion when
// printing.
void Frame(CDC* dc, const CRect& r, int width, COLORREF color) {
  dc->FillSolidRect(r.left, r.top, r.Width(), width, color);
  dc->FillSolidRect(r.left, r.bottom - width, r.Width(), width, color);
  dc->FillSolidRect(r.left, r.top, width, r.Height(), color);
  dc->FillSolidRect(r.right - width, r.top, width, r.Height(), color);
}

}  // namespace

// The strip's state. rects runs parallel to texts, one entry per tab, and any change to the number
// of tabs has to be followed by RecalcLayout to keep it so. selected is -1 exactly when there are
// no tabs.
struct CMultiDocTabCtrl::Impl {
  bool vertical = false;
  // Kept as a handle and turned into a window object at each use; null means the parent.
  HWND owner = nullptr;
  std::vector<std::string> texts;
  std::vector<CRect> rects;  // at scale 1, from the last layout
  int selected = -1;
  // Not owned; FontAt reads it at each layout and each paint, so it has to outlive its use here.
  CFont* font = nullptr;
  Colors colors{RGB(128, 128, 128), RGB(224, 224, 224), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)};
  int sysStyle = 0;
  std::string caption;
  int captionWidth = 0;
  int lineHeight = 0;
  // Scrolling of a horizontal strip whose tabs do not fit: the first tab shown, where the tab area ends (the
  // buttons' left edge) and the buttons' squares.
  bool overflow = false;
  // Index of the leftmost tab in view; 0 while the tabs fit. Placed uses it as an index into rects
  // without a check, so UpdateScroll and OnScrollButton keep it in range.
  int first = 0;
  int listRight = 0;
  std::array<CRect, kButtonCount> buttons{};

  // A tab where it lies in the row (client coordinates at scale 1): moved left by the tabs scrolled away, so
  // it may lie left of the strip or beyond the buttons.
  CRect Placed(size_t i) const {
    if (i >= rects.size()) return CRect();
    CRect r = rects[i];
    // Subtracting the first tab's left edge puts that tab at 0. With tabs 50 wide and first = 2,
    // tab 4 moves from 200..250 to 100..150.
    if (overflow) r.OffsetRect(-rects[static_cast<size_t>(first)].left, 0);
    return r;
  }
  // The part of a tab that shows: cut at the buttons; empty for a tab out of view.
  CRect Shown(size_t i) const {
    CRect r = Placed(i);
    if (!overflow || r.IsRectEmpty()) return r;
    // Tabs before first have negative positions and tabs from listRight on would lie under the
    // buttons; both count as hidden.
    if (static_cast<int>(i) < first || r.left >= listRight) return CRect();
    r.right = std::min(r.right, listRight);
    return r;
  }
  // The last tab that can stand first and still leave every later tab in view.
  int LastFirst() const {
    // Walks back from the last tab while the stretch from the previous tab to the row's end still
    // fits. Six tabs 50 wide with listRight 152: starting at tab 4 needs 100, at tab 3 needs 150,
    // at tab 2 needs 200, so the answer is 3. A last tab wider than the area is still returned.
    if (rects.empty()) return 0;
    const int end = rects.back().right;
    int i = static_cast<int>(rects.size()) - 1;
    while (i > 0 && end - rects[static_cast<size_t>(i - 1)].left <= listRight) --i;
    return i;
  }

  LOGFONT FontAt(int scale) const {
    LOGFONT lf;
    if (font != nullptr && font->IsCreated()) font->GetLogFont(&lf);
    // The default has to go in before the multiplication, as a height of 0 would stay 0 at any
    // scale. A negative height keeps its sign: -12 at scale 4 gives -48.
    if (lf.lfHeight == 0) lf.lfHeight = kDefaultFontHeight;
    lf.lfHeight *= scale;
    return lf;
  }
};

CMultiDocTabCtrl::CMultiDocTabCtrl(int shape) : m_d(std::make_unique<Impl>()) { m_d->vertical = shape == kVertical; }

CMultiDocTabCtrl::~CMultiDocTabCtrl() = default;

BOOL CMultiDocTabCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  // Tabs may be inserted before the window exists; the layout is repeated here because only now is
  // there a client width to test for overflow.
  if (!CWnd::Create("MultiDocTabCtrl", "", style, rect, parent, id)) return FALSE;
  RecalcLayout();
  return TRUE;
}

bool CMultiDocTabCtrl::IsVertical() const { return m_d->vertical; }

void CMultiDocTabCtrl::SetOwner(CWnd* owner) { m_d->owner = owner ? owner->GetSafeHwnd() : nullptr; }

CWnd* CMultiDocTabCtrl::GetOwner() const { return m_d->owner ? CWnd::FromHandle(m_d->owner) : GetParent(); }

int CMultiDocTabCtrl::InsertItem(int index, const std::string& text) {
  // Clamping to the count, not the count less one, lets an index past the end append.
  const int at = std::clamp(index, 0, GetItemCount());
  m_d->texts.insert(m_d->texts.begin() + at, text);
  if (m_d->selected < 0) {
    m_d->selected = 0;
  } else if (at <= m_d->selected) {
    // The selected tab has moved one place to the right, so its index follows it.
    ++m_d->selected;
  }
  RecalcLayout();
  return at;
}

BOOL CMultiDocTabCtrl::DeleteItem(int index) {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  m_d->texts.erase(m_d->texts.begin() + index);
  // The item count is already the reduced one here. With three tabs and tab 2 selected, deleting
  // tab 2 leaves a count of 2, so the selection drops to 1. Deleting a selected tab that is not
  // the last leaves the index alone, and the tab that followed becomes the selected one.
  if (index < m_d->selected || (index == m_d->selected && index == GetItemCount())) --m_d->selected;
  if (GetItemCount() == 0) m_d->selected = -1;
  RecalcLayout();
  return TRUE;
}

void CMultiDocTabCtrl::DeleteAllItems() {
  m_d->texts.clear();
  m_d->selected = -1;
  RecalcLayout();
}

int CMultiDocTabCtrl::GetItemCount() const { return static_cast<int>(m_d->texts.size()); }

BOOL CMultiDocTabCtrl::SetItemText(int index, const std::string& text) {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  // Only the text is stored: the tab keeps its measured size, and nothing is repainted, until
  // RecalcLayout is called.
  m_d->texts[index] = text;
  return TRUE;
}

std::string CMultiDocTabCtrl::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? m_d->texts[index] : std::string();
}

int CMultiDocTabCtrl::GetCurSel() const { return m_d->selected; }

int CMultiDocTabCtrl::SetCurSel(int index) {
  if (index < 0 || index >= GetItemCount()) return -1;
  const int before = m_d->selected;
  m_d->selected = index;
  // Choosing the tab that is already selected neither scrolls it back into view nor repaints.
  if (before != index) {
    UpdateScroll(true);
    Invalidate();
  }
  return before;
}

void CMultiDocTabCtrl::RecalcLayout() {
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  CFont font;
  // Measuring uses the same font description as Draw at scale 1, so texts fit the rectangles
  // computed here.
  const LOGFONT lf = m_d->FontAt(1);
  font.CreateFontIndirect(&lf);
  measure.SelectObject(&font);
  m_d->lineHeight = std::max(1, static_cast<int>(measure.GetTextExtent("Ag").cy));
  m_d->rects.clear();
  int along = 0;
  for (const std::string& text : m_d->texts) {
    if (m_d->vertical) {
      // An empty text still gets the height of one line. Three characters at a line height of 14
      // give 3 * 14 + 2 * 4 = 50.
      const int lines = std::max<int>(1, static_cast<int>(Characters(text).size()));
      const int height = lines * m_d->lineHeight + 2 * kVerticalPad;
      m_d->rects.emplace_back(0, along, kVerticalWidth, along + height);
      along += height;
    } else {
      const int width = measure.GetTextExtent(text).cx + 2 * kTextPad;
      m_d->rects.emplace_back(along, 0, along + width, kHorizontalHeight);
      along += width;
    }
  }
  m_d->captionWidth = m_d->caption.empty() ? 0 : measure.GetTextExtent(m_d->caption).cx;
  // Has to come after the rectangles are rebuilt, since it takes the row's total width from the
  // last one and indexes them by first and selected.
  UpdateScroll(true);
  Invalidate();
}

void CMultiDocTabCtrl::UpdateScroll(bool showSelection) {
  Impl& d = *m_d;
  CRect client;
  // Without a window the client rectangle stays empty, its height is 0, and the strip counts as
  // not overflowing.
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  const int total = d.rects.empty() ? 0 : d.rects.back().right;
  const int h = client.Height();
  d.overflow = !d.vertical && !d.rects.empty() && h > 0 && client.Width() < total;
  d.buttons.fill(CRect());
  if (!d.overflow) {
    d.first = 0;
    d.listRight = client.Width();
    return;
  }
  // The buttons are squares as wide as the strip is high. A strip 200 wide and 16 high leaves 200
  // - 3 * 16 = 152 for tabs; one narrower than its buttons leaves 0.
  d.listRight = std::max(0, client.Width() - kButtonCount * h);
  for (int b = 0; b < kButtonCount; ++b)
    d.buttons[static_cast<size_t>(b)] = CRect(d.listRight + b * h, 0, d.listRight + (b + 1) * h, h);
  // Deleted tabs or a wider strip can leave first too far right, with empty room after the last
  // tab; this pulls it back.
  d.first = std::clamp(d.first, 0, d.LastFirst());
  if (!showSelection || d.selected < 0) return;
  const size_t sel = static_cast<size_t>(d.selected);
  if (d.selected < d.first) {
    d.first = d.selected;
  } else {
    // Scrolls only as far as needed for the selected tab's right edge to fit. Tabs 50 wide,
    // listRight 152, tab 4 selected, first 0: the spans are 250, 200, then 150, so first stops at
    // 2. A tab too wide to fit ends up first and is cut at the buttons.
    while (d.first < d.selected && d.rects[sel].right - d.rects[static_cast<size_t>(d.first)].left > d.listRight)
      ++d.first;
  }
}

BOOL CMultiDocTabCtrl::IsOverflow() const { return m_d->overflow ? TRUE : FALSE; }

CRect CMultiDocTabCtrl::GetButtonRect(int button) const {
  return button >= 0 && button < kButtonCount ? m_d->buttons[static_cast<size_t>(button)] : CRect();
}

int CMultiDocTabCtrl::GetFirstVisible() const { return m_d->first; }

CRect CMultiDocTabCtrl::GetItemRect(int index) const {
  // The sign is tested before the cast, because a negative index would turn into a huge size_t.
  return index >= 0 ? m_d->Placed(static_cast<size_t>(index)) : CRect();
}

BOOL CMultiDocTabCtrl::IsItemShown(int index) const {
  return index >= 0 && !m_d->Shown(static_cast<size_t>(index)).IsRectEmpty() ? TRUE : FALSE;
}

int CMultiDocTabCtrl::HitTest(CPoint point) const {
  CRect client;
  GetClientRect(&client);
  for (size_t i = 0; i < m_d->rects.size(); ++i) {
    CRect visible = m_d->Shown(i);
    // Cuts off what lies beyond the window, such as the lower tabs of a vertical strip that is too
    // short; those are not scrolled.
    visible.IntersectRect(visible, client);
    if (visible.PtInRect(point)) return static_cast<int>(i);
  }
  return -1;
}

void CMultiDocTabCtrl::SetTabFont(CFont* font) {
  m_d->font = font;
  RecalcLayout();
}

void CMultiDocTabCtrl::SetColorStyle(const Colors& colors) {
  m_d->colors = colors;
  Invalidate();
}

COLORREF CMultiDocTabCtrl::GetColor(int index) const {
  return index >= 0 && index < kColorCount ? m_d->colors[index] : CLR_INVALID;
}

void CMultiDocTabCtrl::SetSysColorStyle(int style) {
  m_d->sysStyle = style;
  Invalidate();
}

int CMultiDocTabCtrl::GetSysColorStyle() const { return m_d->sysStyle; }

void CMultiDocTabCtrl::SetDeleteStr(const std::string& text) {
  // An unchanged caption skips measuring all the tabs again.
  if (text == m_d->caption) return;
  m_d->caption = text;
  RecalcLayout();
}

std::string CMultiDocTabCtrl::GetDeleteStr() const { return m_d->caption; }

CRect CMultiDocTabCtrl::GetDeleteStrRect() const {
  // While the row overflows, the buttons take the right-hand end, so the caption gives way.
  if (m_d->vertical || m_d->caption.empty() || m_d->overflow) return CRect();
  CRect client;
  GetClientRect(&client);
  const int tabsEnd = m_d->rects.empty() ? 0 : m_d->rects.back().right;
  const int right = client.right - kCaptionGap;
  const int left = right - m_d->captionWidth;
  // Keeps a gap between tabs and caption. In a strip 200 wide, a caption of 40 spans 156..196 and
  // shows only if the tabs end at 152 or earlier.
  if (left < tabsEnd + kCaptionGap) return CRect();
  return CRect(left, 0, right, kHorizontalHeight);
}

BOOL CMultiDocTabCtrl::Printing(CDC* dc, int scale, int dx, int dy) {
  if (dc == nullptr || scale < 1) return FALSE;
  Draw(dc, scale, CPoint(dx, dy));
  return TRUE;
}

void CMultiDocTabCtrl::Draw(CDC* dc, int scale, CPoint offset) const {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // Paired with RestoreDC at the end, which takes the clip set below off the caller's DC again.
  const int saved = dc->SaveDC();
  const CRect area = Scaled(client, scale, offset);
  dc->IntersectClipRect(area);
  const Colors& c = m_d->colors;
  const COLORREF stripBack = m_d->sysStyle == 0 ? GetSysColor(COLOR_BTNFACE) : c[kColorFace];
  dc->FillSolidRect(area, stripBack);
  CFont font;
  const LOGFONT lf = m_d->FontAt(scale);
  font.CreateFontIndirect(&lf);
  CFont* oldFont = dc->SelectObject(&font);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc->GetTextColor();
  for (size_t i = 0; i < m_d->rects.size(); ++i) {
    const bool active = static_cast<int>(i) == m_d->selected;
    const CRect shown = m_d->Shown(i);
    if (shown.IsRectEmpty()) continue;
    // For a tab cut at the buttons this is the visible part only, so its text is centred in what
    // remains.
    CRect r = Scaled(shown, scale, offset);
    // Virtual, so a subclass can colour a single tab; the text colour it returns still passes
    // through ReadableTabText.
    const LabelColors label = GetLabelColors(static_cast<int>(i), active);
    dc->FillSolidRect(r, label.face);
    Frame(dc, r, scale, c[kColorBorder]);
    dc->SetTextColor(ReadableTabText(label.text, label.face));
    if (m_d->vertical) {
      int y = r.top + kVerticalPad * scale;
      for (const std::string& ch : Characters(m_d->texts[i])) {
        CRect line(r.left, y, r.right, y + m_d->lineHeight * scale);
        dc->DrawText(ch, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        y += m_d->lineHeight * scale;
      }
    } else {
      dc->DrawText(m_d->texts[i], &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  const CRect captionRect = GetDeleteStrRect();
  if (!captionRect.IsRectEmpty()) {
    CRect r = Scaled(captionRect, scale, offset);
    dc->SetTextColor(ReadableTabText(c[kColorText], stripBack));
    dc->DrawText(m_d->caption, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc->SetTextColor(oldColor);
  dc->SetBkMode(oldMode);
  // The local font must be out of the DC before it is destroyed at the end of this function.
  dc->SelectObject(oldFont);
  DrawButtons(dc, scale, offset);
  dc->RestoreDC(saved);
}

void CMultiDocTabCtrl::DrawButtons(CDC* dc, int scale, CPoint offset) const {
  if (!m_d->overflow) return;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int b = 0; b < kButtonCount; ++b) {
    const CRect square = Scaled(m_d->buttons[static_cast<size_t>(b)], scale, offset);
    if (square.IsRectEmpty()) continue;
    dc->FillSolidRect(square, face);
    dc->Draw3dRect(square, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    // A button that can move no further draws its arrow greyed.
    const bool enabled = b == kButtonMenu || (b == kButtonScrollLeft ? m_d->first > 0 : m_d->first < m_d->LastFirst());
    const COLORREF ink = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const CPoint c = square.CenterPoint();
    // Half the arrow's long side, growing with the scaled square: a 16 pixel button gives 3.
    const int r = std::max(2, square.Height() / 5);
    CBrush brush(ink);
    CPen pen(PS_SOLID, 1, ink);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    if (b == kButtonScrollLeft) {
      const CPoint tri[3] = {CPoint(c.x - r / 2 - 1, c.y), CPoint(c.x + r / 2, c.y - r), CPoint(c.x + r / 2, c.y + r)};
      dc->Polygon(tri, 3);
    } else if (b == kButtonScrollRight) {
      const CPoint tri[3] = {CPoint(c.x + r / 2 + 1, c.y), CPoint(c.x - r / 2, c.y - r), CPoint(c.x - r / 2, c.y + r)};
      dc->Polygon(tri, 3);
    } else {
      const CPoint tri[3] = {CPoint(c.x - r, c.y - r / 2), CPoint(c.x + r, c.y - r / 2), CPoint(c.x, c.y + r / 2 + 1)};
      dc->Polygon(tri, 3);
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  }
}

CMultiDocTabCtrl::LabelColors CMultiDocTabCtrl::GetLabelColors(int /*index*/, bool active) const {
  const Colors& c = m_d->colors;
  return {c[active ? kColorActiveFace : kColorFace], c[active ? kColorActiveText : kColorText]};
}

void CMultiDocTabCtrl::OnPaint(CDC& dc) { Draw(&dc, 1, CPoint(0, 0)); }

void CMultiDocTabCtrl::OnSize(UINT, int, int) {
  // Tab sizes depend on text and font alone, so a new window size needs only the scrolling worked
  // out again, not a new measurement.
  UpdateScroll(true);
  Invalidate();
}

void CMultiDocTabCtrl::OnScrollButton(int button) {
  Impl& d = *m_d;
  switch (button) {
    case kButtonScrollLeft:
      // Scrolling by button does not call UpdateScroll, so the selected tab may leave the view
      // until the next layout, resize or change of selection.
      d.first = std::max(0, d.first - 1);
      break;
    case kButtonScrollRight:
      d.first = std::min(d.LastFirst(), d.first + 1);
      break;
    case kButtonMenu: {
      CMenu menu;
      menu.CreatePopupMenu();
      for (int i = 0; i < GetItemCount(); ++i)
        menu.AppendMenu(MF_STRING | (i == d.selected ? MF_CHECKED : 0), kTabMenuFirstCommand + static_cast<UINT>(i),
                        d.texts[static_cast<size_t>(i)]);
      const CRect square = d.buttons[kButtonMenu];
      CPoint at(square.left, square.bottom);
      ClientToScreen(GetSafeHwnd(), &at);
      const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this);
      // Tab 2 was added as command 3 and comes back as index 2. A dismissed menu returns 0 and
      // selects nothing. The choice goes the same way as a click, so OnSelecting can refuse it and
      // the owner is told.
      if (chosen >= kTabMenuFirstCommand) SelectByClick(static_cast<int>(chosen - kTabMenuFirstCommand));
      break;
    }
    default:
      return;
  }
  Invalidate();
}

void CMultiDocTabCtrl::SelectByClick(int index) {
  // OnSelecting is tested last, so a subclass is asked only about an existing tab other than the
  // selected one.
  if (index < 0 || index >= GetItemCount() || index == m_d->selected || !OnSelecting(index)) return;
  // The selection changes before the message goes out, so an owner that calls GetCurSel while
  // handling it sees the new tab.
  const int before = SetCurSel(index);
  Notify(m_d->vertical ? WM_PAGE_TAB_CHANGED : WM_PANEFRAME_SELECT_TAB, static_cast<WPARAM>(index),
         static_cast<LPARAM>(before));
}

LRESULT CMultiDocTabCtrl::Notify(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* owner = GetOwner();
  return owner ? owner->SendMessage(message, wParam, lParam) : 0;
}

void CMultiDocTabCtrl::OnLButtonDown(UINT, CPoint point) {
  // Buttons are tested before tabs, and a press on one never selects a tab.
  for (int b = 0; b < kButtonCount; ++b) {
    if (m_d->overflow && m_d->buttons[static_cast<size_t>(b)].PtInRect(point)) {
      OnScrollButton(b);
      return;
    }
  }
  // A miss gives -1, which SelectByClick ignores.
  SelectByClick(HitTest(point));
}

void CMultiDocTabCtrl::OnLButtonDblClk(UINT, CPoint point) {
  // The second press of a quick double click on a scroll button scrolls again.
  for (int b = kButtonScrollLeft; b <= kButtonScrollRight; ++b) {
    if (m_d->overflow && m_d->buttons[static_cast<size_t>(b)].PtInRect(point)) {
      OnScrollButton(b);
      return;
    }
  }
  if (m_d->vertical) return;
  const int hit = HitTest(point);
  if (hit >= 0) Notify(WM_PANEFRAME_TAB_CMD, static_cast<WPARAM>(hit), 0);
}

void CMultiDocTabCtrl::OnRButtonUp(UINT, CPoint point) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  // The message carries a pointer to this local point. SendMessage returns only after the owner
  // has handled it, so the pointer is valid during the handler and must not be kept.
  CPoint inOwner = point;
  // Client coordinates of two windows are related through the screen: first out of the strip, then
  // into the owner.
  ClientToScreen(GetSafeHwnd(), &inOwner);
  ScreenToClient(owner->GetSafeHwnd(), &inOwner);
  Notify(WM_TAB_CONTEXT_MENU, reinterpret_cast<WPARAM>(&inOwner), 0);
}
