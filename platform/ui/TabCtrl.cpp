/*
 * Keeps the tabs, their pages and the current index in Impl, with a QTabBar that displays them.
 * Changes go into the list first and are copied to the bar; those that affect the layout end in
 * ShowPages, which sizes the current page and hides the others. Mouse presses are caught before
 * the bar can act on them and go through OnTabRowButtonDown and TabAt to SelectAsUser, where the
 * parent may refuse the change. Without a bar the list still works, but its tabs have no width to
 * hit.
 */
#include "platform/ui/TabCtrl.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>

#include "platform/ui/DCInternal.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {

// The frame between the display area and the control's edges, in pixels.
constexpr int kPageMargin = 2;
// The tab row's height of a control without a face.
constexpr int kTabRowHeight = 24;

}  // namespace

struct CTabCtrl::Impl {
  struct Tab {
    std::string text;
    int image = -1;
    CWnd* page = nullptr;
    // Kept beside the pointer so that IsWindow can tell whether the page's window still lives
    // before page is followed.
    HWND pageHwnd = nullptr;
    DWORD_PTR data = 0;
  };
  std::vector<Tab> tabs;
  // It is -1 exactly while there are no tabs.
  int current = -1;
  QPointer<QTabBar> bar;
  std::unique_ptr<QObject> input;

  bool Valid(int item) const { return item >= 0 && item < static_cast<int>(tabs.size()); }
  int fixedRowHeight = 0;
  int headerMargin = 0;
  // Not owned: the list must outlive its use here, as icons are drawn from it again on later
  // inserts.
  const CImageList* images = nullptr;

  // The tab's picture from the image list, drawn as the list draws it (its mask colour left out).
  QIcon IconOf(int image) const {
    // No list, or an index outside it such as -1, gives an empty icon, which also clears one set
    // earlier.
    if (images == nullptr || image < 0 || image >= images->GetImageCount()) return QIcon();
    const CSize size = images->GetImageSize();
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
      // The inner scope ends the painting before the picture becomes a pixmap. Pixels the list
      // does not draw stay transparent from the fill above.
      QPainter painter(&picture);
      auto impl = std::make_unique<DCImpl>();
      impl->painter = &painter;
      CDC dc(std::move(impl));
      images->Draw(&dc, image, CPoint(0, 0));
    }
    return QIcon(QPixmap::fromImage(picture));
  }
  void ApplyIcons() {
    if (!bar) return;
    if (images != nullptr) {
      const CSize size = images->GetImageSize();
      bar->setIconSize(QSize(size.cx, size.cy));
    }
    for (int i = 0; i < static_cast<int>(tabs.size()) && i < bar->count(); ++i) bar->setTabIcon(i, IconOf(tabs[i].image));
  }

  // A height from SetItemSize wins, then the bar's own hint, then 24. Layout, hit testing and
  // AdjustRect share this figure, so they agree on where the row ends.
  int RowHeight() const {
    if (fixedRowHeight > 0) return fixedRowHeight;
    return bar ? bar->sizeHint().height() : kTabRowHeight;
  }
};

namespace {

// A press on a tab goes through the control's own choice, so the parent can keep the current tab.
class TabInput : public QObject {
 public:
  TabInput(CTabCtrl* tabs, QTabBar* bar) : tabs_(tabs), bar_(bar) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt delivers the second press of a quick pair as a double click, so both kinds count as
    // presses. Returning true for them keeps the bar from switching tabs by itself; a middle press
    // is swallowed without effect.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton) return true;
    // The bar starts at the header margin, while TabAt works in the control's coordinates.
    const QPoint at = bar_->mapToParent(mouse->position().toPoint());
    press_(CPoint(at.x(), at.y()), mouse->button() == Qt::RightButton);
    return true;
  }
  std::function<void(CPoint, bool)> press_;

 private:
  CTabCtrl* tabs_;
  QTabBar* bar_;
};

}  // namespace

CTabCtrl::CTabCtrl() : m_impl(std::make_unique<Impl>()) {}

CTabCtrl::~CTabCtrl() {
  // The window goes first, while m_impl still exists for handlers the destruction may call.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CTabCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("SysTabControl32", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* bar = new QTabBar(frame);
  bar->setDrawBase(true);
  bar->setExpanding(false);
  bar->setUsesScrollButtons(false);
  bar->setFocusPolicy(Qt::NoFocus);
  m_impl->bar = bar;
  m_impl->input = std::make_unique<TabInput>(this, bar);
  // Set before the filter is installed, since eventFilter calls press_ without testing it.
  static_cast<TabInput*>(m_impl->input.get())->press_ = [this](CPoint point, bool right) {
    OnTabRowButtonDown(point, right ? TRUE : FALSE);
  };
  bar->installEventFilter(m_impl->input.get());
  // Tabs inserted before the bar existed were kept in the list and reach it here.
  for (const Impl::Tab& tab : m_impl->tabs) bar->addTab(Q(tab.text));
  m_impl->ApplyIcons();
  bar->show();
  ShowPages();
  return TRUE;
}

int CTabCtrl::InsertItem(int item, const std::string& text, int image) {
  auto& tabs = m_impl->tabs;
  if (item < 0) return -1;
  // An index past the end appends.
  item = std::min(item, static_cast<int>(tabs.size()));
  tabs.insert(tabs.begin() + item, Impl::Tab{text, image, nullptr, nullptr, 0});
  if (m_impl->bar) {
    // QTabBar may choose a current tab by itself on insertion; ShowPages sets it back to the
    // control's own index.
    const QSignalBlocker block(m_impl->bar);
    m_impl->bar->insertTab(item, Q(text));
    m_impl->bar->setTabIcon(item, m_impl->IconOf(image));
  }
  // The first tab becomes the current one; a tab inserted before the current one moves it along.
  if (m_impl->current < 0) m_impl->current = 0;
  else if (item <= m_impl->current && tabs.size() > 1) ++m_impl->current;
  ShowPages();
  return item;
}

int CTabCtrl::AddControl(const std::string& text, CWnd* page, int index, int image) {
  // The page must already be a child window of this control, because ShowPages places it in this
  // control's client coordinates.
  if (page == nullptr || page->GetSafeHwnd() == nullptr || page->GetParent() != this) return -1;
  const int item = InsertItem(index < 0 ? GetItemCount() : index, text, image);
  if (item < 0) return -1;
  m_impl->tabs[item].page = page;
  m_impl->tabs[item].pageHwnd = page->GetSafeHwnd();
  // InsertItem laid the tabs out before this one had a page, so the page is placed or hidden now.
  ShowPages();
  return item;
}

BOOL CTabCtrl::DeleteItem(int item) {
  if (!m_impl->Valid(item)) return FALSE;
  auto& tabs = m_impl->tabs;
  if (IsWindow(tabs[item].pageHwnd)) tabs[item].page->ShowWindow(SW_HIDE);
  tabs.erase(tabs.begin() + item);
  if (m_impl->bar) {
    const QSignalBlocker block(m_impl->bar);
    m_impl->bar->removeTab(item);
  }
  // With three tabs, deleting 0 while 2 is current gives 1; deleting 1 while it is current keeps
  // 1, now the tab that followed; deleting 2 while it is current falls back to 1. The parent is
  // not notified.
  if (tabs.empty()) m_impl->current = -1;
  else if (item < m_impl->current || m_impl->current >= static_cast<int>(tabs.size())) --m_impl->current;
  ShowPages();
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  while (GetItemCount() > 0) DeleteItem(GetItemCount() - 1);
  return TRUE;
}

void CTabCtrl::SetImageList(const CImageList* images) {
  m_impl->images = images;
  m_impl->ApplyIcons();
  ShowPages();
}

const CImageList* CTabCtrl::GetImageList() const { return m_impl->images; }

int CTabCtrl::GetItemImage(int item) const { return m_impl->Valid(item) ? m_impl->tabs[item].image : -1; }

void CTabCtrl::SetFont(const CFont* font) {
  // Before Create there is no bar, and the font is not remembered for later.
  if (font == nullptr || !m_impl->bar) return;
  m_impl->bar->setFont(ToQFont(font, m_impl->bar->font()));
  // The new font can change the bar's height hint, and with it the room left for the pages.
  ShowPages();
}

std::string CTabCtrl::GetFontFace() const {
  return m_impl->bar ? m_impl->bar->font().family().toStdString() : std::string();
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(m_impl->tabs.size()); }

std::string CTabCtrl::GetItemText(int item) const {
  return m_impl->Valid(item) ? m_impl->tabs[item].text : std::string();
}

BOOL CTabCtrl::SetItemText(int item, const std::string& text) {
  if (!m_impl->Valid(item)) return FALSE;
  m_impl->tabs[item].text = text;
  if (m_impl->bar) m_impl->bar->setTabText(item, Q(text));
  return TRUE;
}

CWnd* CTabCtrl::GetPage(int item) const {
  if (!m_impl->Valid(item) || !IsWindow(m_impl->tabs[item].pageHwnd)) return nullptr;
  return m_impl->tabs[item].page;
}

BOOL CTabCtrl::SetPage(int item, CWnd* page) {
  if (!m_impl->Valid(item)) return FALSE;
  if (page != nullptr && (page->GetSafeHwnd() == nullptr || page->GetParent() != this)) return FALSE;
  Impl::Tab& tab = m_impl->tabs[item];
  // The outgoing page is hidden here, since ShowPages no longer knows it after the swap.
  if (tab.page != page && IsWindow(tab.pageHwnd)) tab.page->ShowWindow(SW_HIDE);
  tab.page = page;
  tab.pageHwnd = page != nullptr ? page->GetSafeHwnd() : nullptr;
  ShowPages();
  return TRUE;
}

int CTabCtrl::GetCurSel() const { return m_impl->current; }

// Selection from code: unlike SelectAsUser it sends no notification, and it works on a disabled
// control too.
int CTabCtrl::SetCurSel(int item) {
  if (!m_impl->Valid(item)) return -1;
  const int previous = m_impl->current;
  m_impl->current = item;
  ShowPages();
  return previous;
}

void CTabCtrl::AdjustRect(BOOL larger, CRect* rect) const {
  if (rect == nullptr) return;
  // With a row height of 24, shrinking (0, 0, 200, 100) gives the page area (2, 26, 198, 98), and
  // enlarging that gives the first rectangle back.
  const int top = m_impl->RowHeight() + kPageMargin;
  if (larger) {
    rect->InflateRect(kPageMargin, kPageMargin);
    rect->top -= top - kPageMargin;
  } else {
    rect->DeflateRect(kPageMargin, kPageMargin);
    rect->top += top - kPageMargin;
  }
}

BOOL CTabCtrl::SelectAsUser(int item) {
  if (!m_impl->Valid(item) || !IsWindowEnabled()) return FALSE;
  // Choosing the current tab again succeeds without a notification.
  if (item == m_impl->current) return TRUE;
  // A nonzero answer is the parent's refusal. Its handler may also have deleted tabs, so the index
  // is checked again before use.
  if (NotifyParent(TCN_SELCHANGING) != 0) return FALSE;
  if (!m_impl->Valid(item)) return FALSE;
  m_impl->current = item;
  ShowPages();
  NotifyParent(TCN_SELCHANGE);
  return TRUE;
}

BOOL CTabCtrl::GetItemRect(int item, CRect* rect) const {
  if (!m_impl->Valid(item) || rect == nullptr) return FALSE;
  const int height = m_impl->RowHeight();
  if (m_impl->bar) {
    // tabRect counts from the bar's left edge, so the header margin is added. The height is the
    // whole row's, not the single tab's.
    const QRect r = m_impl->bar->tabRect(item);
    const int left = m_impl->headerMargin + r.left();
    *rect = CRect(left, 0, left + r.width(), height);
  } else {
    *rect = CRect(m_impl->headerMargin, 0, m_impl->headerMargin, height);
  }
  return TRUE;
}

void CTabCtrl::SetHeaderMargin(int left) {
  m_impl->headerMargin = std::max(0, left);
  ShowPages();
}

int CTabCtrl::GetHeaderMargin() const { return m_impl->headerMargin; }

int CTabCtrl::GetTabRowHeight() const { return m_impl->RowHeight(); }

BOOL CTabCtrl::SetItemData(int item, DWORD_PTR data) {
  if (!m_impl->Valid(item)) return FALSE;
  m_impl->tabs[item].data = data;
  return TRUE;
}

DWORD_PTR CTabCtrl::GetItemData(int item) const { return m_impl->Valid(item) ? m_impl->tabs[item].data : 0; }

int CTabCtrl::TabAt(CPoint point) const {
  // The lower end is exclusive: a row height of 24 accepts y from 0 to 23.
  if (point.y < 0 || point.y >= m_impl->RowHeight()) return -1;
  for (int i = 0; i < GetItemCount(); ++i) {
    CRect rect;
    if (GetItemRect(i, &rect) && rect.Width() > 0 && rect.PtInRect(point)) return i;
  }
  return -1;
}

void CTabCtrl::OnTabRowButtonDown(CPoint point, BOOL rightButton) {
  if (rightButton) return;
  const int index = TabAt(point);
  if (index >= 0) SelectAsUser(index);
}

// Only the height is used; zero or less leaves the row as it was.
void CTabCtrl::SetItemSize(const CSize& size) {
  if (size.cy <= 0) return;
  m_impl->fixedRowHeight = size.cy;
  ShowPages();
}

void CTabCtrl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  ShowPages();
}

LRESULT CTabCtrl::NotifyParent(UINT code) {
  NMHDR nm;
  return SendNotifyToParent(this, code, &nm);
}

// Brings the bar and the pages in line with the stored state without changing that state, so it
// can be called after each step, even before there is a bar or a page.
void CTabCtrl::ShowPages() {
  CRect area;
  GetClientRect(&area);
  AdjustRect(FALSE, &area);
  if (m_impl->bar) {
    const QSignalBlocker block(m_impl->bar);
    CRect client;
    GetClientRect(&client);
    // Capped so the bar's width cannot turn negative: a margin of 80 in a client 50 wide puts the
    // bar at 50 with width 0.
    const int margin = std::min(m_impl->headerMargin, client.Width());
    m_impl->bar->setGeometry(margin, 0, client.Width() - margin, m_impl->RowHeight());
    m_impl->bar->setCurrentIndex(m_impl->current);
  }
  for (int i = 0; i < GetItemCount(); ++i) {
    // Null for a tab without a page or whose page window is gone; such a tab leaves the display
    // area bare when current.
    CWnd* page = GetPage(i);
    if (page == nullptr) continue;
    if (i == m_impl->current) {
      page->MoveWindow(area);
      page->ShowWindow(SW_SHOW);
    } else {
      page->ShowWindow(SW_HIDE);
    }
  }
}
