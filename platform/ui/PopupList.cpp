/*
 * Runs a borderless list that paints its own rows and is sized by dragging its bottom band.
 * SetItems fills it, Popup places and shows it and starts an application-wide watch for mouse
 * presses, and Hide undoes both. A release on a row goes through RowFromPoint and ClickRow to the
 * choose handler, while a press on the band starts a drag that OnMouseMove and OnLButtonUp carry
 * on. Selection, top row and drag state live in Impl, where painting reads them. CreateList has to
 * come before Popup.
 */
#include "platform/ui/PopupList.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/WndInternal.h"

namespace {
// The command-bar theme's colours for the frame, the bottom band and its grip dots.
constexpr COLORREF kFrameColor = RGB(128, 128, 128);
constexpr COLORREF kBandColor = RGB(235, 235, 235);
constexpr COLORREF kGripColor = RGB(150, 150, 150);
constexpr COLORREF kGripLight = RGB(255, 255, 255);
constexpr COLORREF kListBack = RGB(255, 255, 255);
constexpr COLORREF kListText = RGB(0, 0, 0);
constexpr COLORREF kSelectedBack = RGB(51, 153, 255);
constexpr COLORREF kSelectedText = RGB(255, 255, 255);
constexpr int kDefaultItemHeight = 18;
// The grip: dots every 4 pixels over a half-width of at most 32 around the band's centre.
constexpr int kGripStep = 4;
constexpr int kGripHalfCap = 43;
constexpr int kGripHalfWide = 32;
constexpr int kGripHalfInset = 10;
}  // namespace

namespace {
// While the list is up, a mouse press anywhere but on the list or on the box it belongs to closes it, as a
// dropped-down list closes when the user clicks elsewhere; the press itself still goes where it was aimed.
class OutsidePressFilter : public QObject {
 public:
  OutsidePressFilter(QWidget* list, QWidget* box, std::function<void()> dismiss)
      : list_(list), box_(box), dismiss_(std::move(dismiss)) {}

 protected:
  // Installed on the application object, so presses aimed at other widgets pass here too;
  // positions are therefore compared in global coordinates. The base class answers false, which
  // lets the press travel on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || list_.isNull()) return QObject::eventFilter(watched, event);
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    const bool onList = list_->isVisible() && list_->rect().contains(list_->mapFromGlobal(at));
    const bool onBox = !box_.isNull() && box_->rect().contains(box_->mapFromGlobal(at));
    if (!onList && !onBox && dismiss_) dismiss_();
    return QObject::eventFilter(watched, event);
  }

 private:
  // These pointers turn null when Qt deletes the widget: a lost list ends the check, a lost box
  // just no longer counts as inside.
  QPointer<QWidget> list_;
  QPointer<QWidget> box_;
  std::function<void()> dismiss_;
};
}  // namespace

struct CPopupList::Impl {
  std::unique_ptr<OutsidePressFilter> outside;
  std::function<void()> dismissed;
  std::vector<std::string> items;
  std::string separator;
  std::string moreItem;
  std::string moreText;
  DrawItemHandler draw;
  std::function<void(int)> choose;
  std::function<void(int)> heightChanged;
  int sel = -1;
  int top = 0;
  int itemHeight = kDefaultItemHeight;
  int minHeight = 0;
  bool shown = false;
  bool resizing = false;
  int dragStartY = 0;
  int dragStartHeight = 0;

  // Matches by text, so every row equal to the separator text counts; an index out of range gives
  // false.
  bool IsSeparator(int i) const {
    return i >= 0 && i < static_cast<int>(items.size()) && items[static_cast<size_t>(i)] == separator;
  }
};

CPopupList::CPopupList() : m_impl(std::make_unique<Impl>()) {}

CPopupList::~CPopupList() {
  // The window goes while m_impl still exists; members are freed only after this body.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CPopupList::CreateList(CWnd* owner) {
  if (!CreateEx(0, "PopupList", std::string(), WS_POPUP, CRect(0, 0, 0, 0), owner, 0)) return FALSE;
  // The list never takes the focus from the box's edit, not even while the user drags its bottom edge.
  if (QWidget* widget = wndlayer::WidgetOf(this)) {
    // Changing window flags hides a widget that is showing, so this is done here, before the first
    // Popup.
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    m_impl->outside = std::make_unique<OutsidePressFilter>(widget, owner != nullptr ? wndlayer::WidgetOf(owner) : nullptr,
                                                           [this] {
                                                             // Another button pressed during a resize must not
                                                             // close the list. Hide runs before the handler,
                                                             // which therefore finds IsPoppedUp already false; a
                                                             // direct call to Hide reports no dismissal.
                                                             if (!m_impl->shown || m_impl->resizing) return;
                                                             Hide();
                                                             if (m_impl->dismissed) m_impl->dismissed();
                                                           });
  }
  return TRUE;
}

void CPopupList::SetDismissHandler(std::function<void()> handler) { m_impl->dismissed = std::move(handler); }

void CPopupList::SetItems(const std::vector<std::string>& items, const std::string& separatorText,
                          const std::string& moreText, const std::string& moreItem) {
  m_impl->items = items;
  m_impl->separator = separatorText;
  m_impl->moreText = moreText;
  m_impl->moreItem = moreItem;
  // Old indices mean nothing in the new rows, so selection and scroll position start over.
  m_impl->sel = -1;
  m_impl->top = 0;
  Invalidate();
}

const std::vector<std::string>& CPopupList::GetItems() const { return m_impl->items; }

int CPopupList::GetCount() const { return static_cast<int>(m_impl->items.size()); }

std::string CPopupList::GetText(int index) const {
  if (index < 0 || index >= GetCount()) return std::string();
  return m_impl->items[static_cast<size_t>(index)];
}

int CPopupList::GetCurSel() const { return m_impl->sel; }

void CPopupList::SetCurSel(int index) {
  // An index outside the rows clears the selection. The choose handler is not called here;
  // ClickRow does that.
  m_impl->sel = index >= 0 && index < GetCount() ? index : -1;
  if (m_impl->sel >= 0) EnsureVisible(m_impl->sel);
  Invalidate();
}

void CPopupList::MoveSelection(int delta) {
  const int count = GetCount();
  if (count == 0 || delta == 0) return;
  // With nothing selected the start lies just outside the list, so Down gives -1 + 1 = 0 and Up
  // gives count - 1.
  int next = m_impl->sel < 0 ? (delta > 0 ? -1 : count) : m_impl->sel;
  next += delta;
  if (next < 0) next = 0;
  if (next >= count) next = count - 1;
  if (m_impl->IsSeparator(next)) {
    const int step = delta > 0 ? 1 : -1;
    const int beyond = next + step;
    // With five rows, a separator at 3 and the selection at 2, Down lands on 3 and moves on to 4.
    // Were the separator the last row, 4, Down from 3 would find 5 out of range and return to 3.
    if (beyond >= 0 && beyond < count) next = beyond;
    else if (next - step >= 0 && next - step < count) next -= step;
  }
  SetCurSel(next);
}

void CPopupList::SetDrawItemHandler(DrawItemHandler handler) {
  m_impl->draw = std::move(handler);
  Invalidate();
}

void CPopupList::SetItemHeight(int height) {
  // Zero and negative heights are ignored, which keeps the divisions by itemHeight in
  // GetVisibleRows and RowFromPoint valid.
  if (height > 0) m_impl->itemHeight = height;
  Invalidate();
}

int CPopupList::GetItemHeight() const { return m_impl->itemHeight; }

int CPopupList::GetTopIndex() const { return m_impl->top; }

void CPopupList::SetTopIndex(int index) {
  // Scrolling stops once the last row is in view: 20 rows with 8 visible give a highest top index
  // of 12.
  const int last = std::max(0, GetCount() - std::max(1, GetVisibleRows()));
  m_impl->top = std::clamp(index, 0, last);
  Invalidate();
}

int CPopupList::GetVisibleRows() const {
  // Counts whole rows: a height of 152 leaves 152 - 2 - 6 = 144 pixels, or 8 rows of 18.
  const int rowsHeight = GetListHeight() - 2 * kBorder - kBottomBand;
  return std::max(0, rowsHeight / m_impl->itemHeight);
}

void CPopupList::EnsureVisible(int index) {
  const int rows = std::max(1, GetVisibleRows());
  // Scrolls by the least amount: with 8 rows visible from 0, index 10 makes the top 10 - 8 + 1 =
  // 3. A row already in view changes nothing.
  if (index < m_impl->top) m_impl->top = index;
  else if (index >= m_impl->top + rows) m_impl->top = index - rows + 1;
}

int CPopupList::RowFromPoint(CPoint point) const {
  const int width = [this] {
    CRect rect;
    GetWindowRect(&rect);
    return rect.Width();
  }();
  const int rowsBottom = GetListHeight() - kBorder - kBottomBand;
  if (point.x < kBorder || point.x >= width - kBorder || point.y < kBorder || point.y >= rowsBottom) return -1;
  // With the top at 5 and rows of 18, y = 40 gives 5 + 39 / 18 = 7. A partly shown last row can be
  // hit too.
  const int row = m_impl->top + (point.y - kBorder) / m_impl->itemHeight;
  return row < GetCount() ? row : -1;
}

void CPopupList::DrawList(CDC& dc, int width, int height) {
  const CRect all(0, 0, width, height);
  // The frame is what the later fills leave uncovered: the outer pixel and the slivers beside the
  // band.
  dc.FillSolidRect(all, kFrameColor);
  const CRect inside(kBorder, kBorder, width - kBorder, height - kBorder);
  const CRect rows(inside.left, inside.top, inside.right, inside.bottom - kBottomBand);
  dc.FillSolidRect(rows, kListBack);

  dc.SaveDC();
  // Clipping keeps a partly visible last row off the band and the frame.
  dc.IntersectClipRect(rows);
  const COLORREF oldText = dc.SetTextColor(kListText);
  const COLORREF oldBack = dc.SetBkColor(kListBack);
  // Only the rows there are get drawn: a list shorter than the window leaves the rest blank.
  for (int i = m_impl->top, y = rows.top; i < GetCount() && y < rows.bottom; ++i, y += m_impl->itemHeight) {
    const CRect item(rows.left, y, rows.right, y + m_impl->itemHeight);
    const std::string& text = m_impl->items[static_cast<size_t>(i)];
    const bool selected = i == m_impl->sel;
    // A draw handler receives separators and the selected row as well, so it has to paint the line
    // and the highlight itself.
    if (m_impl->draw) {
      m_impl->draw(dc, item, text, selected);
      continue;
    }
    if (m_impl->IsSeparator(i)) {
      dc.FillSolidRect(CRect(item.left, item.top + item.Height() / 2, item.right, item.top + item.Height() / 2 + 1),
                       kListText);
      continue;
    }
    if (selected) dc.FillSolidRect(item, kSelectedBack);
    dc.SetTextColor(selected ? kSelectedText : kListText);
    CRect textRect(item.left + 3, item.top, item.right, item.bottom);
    const bool more = text == m_impl->moreItem;
    dc.DrawText(more ? m_impl->moreText : text, &textRect,
                DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | (more ? DT_RIGHT : DT_LEFT));
  }
  dc.SetTextColor(oldText);
  dc.SetBkColor(oldBack);
  dc.RestoreDC(-1);

  // The bottom band, inset one pixel at both sides, with a grip of 2 x 2 dots in its middle.
  const CRect band(inside.left + 1, inside.bottom - kBottomBand, inside.right - 1, inside.bottom);
  dc.FillSolidRect(band, kBandColor);
  const int centre = (band.left + band.right) / 2;
  const int half = band.Width() / 2;
  // At width 100 the band runs from 2 to 98, so centre is 50, half 48 and a 32, and dots fall at x
  // = 21, 25 and so on to 81. A narrower band, with half at 30, gets a = 20.
  const int a = half < kGripHalfCap ? half - kGripHalfInset : kGripHalfWide;
  const int dotY = band.top + (band.Height() - 2) / 2;
  for (int x = centre - a + 3; x < centre + a; x += kGripStep) {
    dc.FillSolidRect(x - 1, dotY - 1, 2, 2, kGripLight);
    // Drawn second, one pixel down and right, the dark dot leaves a light edge at its upper left.
    dc.FillSolidRect(x, dotY, 2, 2, kGripColor);
  }
}

void CPopupList::OnPaint(CDC& dc) {
  CRect rect;
  GetClientRect(&rect);
  DrawList(dc, rect.Width(), rect.Height());
}

void CPopupList::Popup(const CRect& boxRect, int width, int height) {
  MoveWindow(boxRect.left, boxRect.bottom, width, std::max(height, m_impl->minHeight), TRUE);
  ShowWindow(SW_SHOWNOACTIVATE);
  // The filter is added on the change from hidden to shown; a repeated Popup just moves and
  // resizes the list.
  if (!m_impl->shown && m_impl->outside && qApp != nullptr) qApp->installEventFilter(m_impl->outside.get());
  m_impl->shown = true;
  // This follows MoveWindow because the number of visible rows is derived from the window's new
  // height.
  if (m_impl->sel >= 0) EnsureVisible(m_impl->sel);
}

void CPopupList::Hide() {
  if (m_impl->outside && qApp != nullptr) qApp->removeEventFilter(m_impl->outside.get());
  ShowWindow(SW_HIDE);
  m_impl->shown = false;
  m_impl->resizing = false;
}

BOOL CPopupList::IsPoppedUp() const { return m_impl->shown ? TRUE : FALSE; }

int CPopupList::GetListHeight() const {
  CRect rect;
  GetWindowRect(&rect);
  return rect.Height();
}

void CPopupList::SetMinHeight(int height) { m_impl->minHeight = std::max(0, height); }

int CPopupList::GetMinHeight() const { return m_impl->minHeight; }

void CPopupList::SetHeightChangedHandler(std::function<void(int)> handler) {
  m_impl->heightChanged = std::move(handler);
}

BOOL CPopupList::IsResizing() const { return m_impl->resizing ? TRUE : FALSE; }

void CPopupList::SetChooseHandler(std::function<void(int)> handler) { m_impl->choose = std::move(handler); }

BOOL CPopupList::ClickRow(int index) {
  if (index < 0 || index >= GetCount() || m_impl->IsSeparator(index)) return FALSE;
  SetCurSel(index);
  if (m_impl->choose) m_impl->choose(index);
  return TRUE;
}

void CPopupList::OnLButtonDown(UINT, CPoint point) {
  // Only the bottom edge sizes the list.
  const int height = GetListHeight();
  // A press on a row does nothing yet: the choice is made on release, for the row under the
  // pointer then.
  if (point.y >= height - kBorder - kBottomBand) {
    m_impl->resizing = true;
    m_impl->dragStartY = point.y;
    m_impl->dragStartHeight = height;
    // Capture keeps the moves coming when the pointer leaves the window during the drag.
    SetCapture();
  }
}

void CPopupList::OnMouseMove(UINT, CPoint point) {
  if (!m_impl->resizing) return;
  CRect rect;
  GetWindowRect(&rect);
  // The top edge stays put, so client y remains comparable with its start: from y 150 at height
  // 152, moving to 190 gives 192.
  const int height = std::max(m_impl->minHeight, m_impl->dragStartHeight + point.y - m_impl->dragStartY);
  if (height != rect.Height()) MoveWindow(rect.left, rect.top, rect.Width(), height, TRUE);
}

void CPopupList::OnLButtonUp(UINT flags, CPoint point) {
  if (m_impl->resizing) {
    // The final position is applied while resizing is still set, since OnMouseMove returns at once
    // without it.
    OnMouseMove(flags, point);
    m_impl->resizing = false;
    if (GetCapture() == this) ReleaseCapture();
    if (m_impl->heightChanged) m_impl->heightChanged(GetListHeight());
    return;
  }
  const int row = RowFromPoint(point);
  if (row >= 0) ClickRow(row);
}

BOOL CPopupList::OnMouseWheel(UINT, short delta, CPoint) {
  // A positive delta scrolls three rows up; SetTopIndex clamps the result, and the selection stays
  // as it was.
  SetTopIndex(m_impl->top + (delta > 0 ? -3 : 3));
  return TRUE;
}
