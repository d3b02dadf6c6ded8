#include "platform/ui/PopupList.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/WndInternal.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }
}  // namespace

struct CPopupList::Impl {
  QPointer<QListWidget> list;
  std::vector<std::string> items;
  std::string separator;
  std::function<void(int)> choose;
  int sel = -1;
  bool shown = false;

  bool IsSeparator(int i) const {
    return i >= 0 && i < static_cast<int>(items.size()) && items[static_cast<size_t>(i)] == separator;
  }
};

CPopupList::CPopupList() : m_impl(std::make_unique<Impl>()) {}

CPopupList::~CPopupList() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CPopupList::CreateList(CWnd* owner) {
  if (!CreateEx(0, "PopupList", std::string(), WS_POPUP, CRect(0, 0, 0, 0), owner, 0)) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(this);
  if (widget == nullptr) return TRUE;
  widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(1, 1, 1, 1);
  auto* list = new QListWidget(widget);
  layout->addWidget(list);
  QObject::connect(list, &QListWidget::itemClicked, [this, list](QListWidgetItem* item) { ClickRow(list->row(item)); });
  m_impl->list = list;
  return TRUE;
}

void CPopupList::SetItems(const std::vector<std::string>& items, const std::string& separatorText,
                          const std::string& moreText, const std::string& moreItem) {
  m_impl->items = items;
  m_impl->separator = separatorText;
  m_impl->sel = -1;
  if (!m_impl->list) return;
  m_impl->list->clear();
  for (const std::string& text : items) {
    if (text == separatorText) {
      auto* row = new QListWidgetItem(QString(), m_impl->list);
      row->setFlags(Qt::NoItemFlags);
      row->setSizeHint(QSize(0, 3));
    } else {
      auto* row = new QListWidgetItem(Q(text == moreItem ? moreText : text), m_impl->list);
      if (text == moreItem) {
        QFont font = row->font();
        font.setBold(true);
        font.setUnderline(true);
        row->setFont(font);
        row->setForeground(Qt::blue);
        row->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
    }
  }
}

const std::vector<std::string>& CPopupList::GetItems() const { return m_impl->items; }

int CPopupList::GetCount() const { return static_cast<int>(m_impl->items.size()); }

std::string CPopupList::GetText(int index) const {
  if (index < 0 || index >= GetCount()) return std::string();
  return m_impl->items[static_cast<size_t>(index)];
}

int CPopupList::GetCurSel() const { return m_impl->sel; }

void CPopupList::SetCurSel(int index) {
  m_impl->sel = index >= 0 && index < GetCount() ? index : -1;
  if (m_impl->list) m_impl->list->setCurrentRow(m_impl->sel);
}

void CPopupList::MoveSelection(int delta) {
  const int count = GetCount();
  if (count == 0 || delta == 0) return;
  int next = m_impl->sel < 0 ? (delta > 0 ? -1 : count) : m_impl->sel;
  next += delta;
  if (next < 0) next = 0;
  if (next >= count) next = count - 1;
  if (m_impl->IsSeparator(next)) {
    const int step = delta > 0 ? 1 : -1;
    const int beyond = next + step;
    if (beyond >= 0 && beyond < count) next = beyond;
    else if (next - step >= 0 && next - step < count) next -= step;
  }
  SetCurSel(next);
}

void CPopupList::Popup(const CRect& boxRect, int width, int height) {
  MoveWindow(boxRect.left, boxRect.bottom, width, height, TRUE);
  ShowWindow(SW_SHOWNOACTIVATE);
  m_impl->shown = true;
}

void CPopupList::Hide() {
  ShowWindow(SW_HIDE);
  m_impl->shown = false;
}

BOOL CPopupList::IsPoppedUp() const { return m_impl->shown ? TRUE : FALSE; }

int CPopupList::GetListHeight() const {
  CRect rect;
  GetWindowRect(&rect);
  return rect.Height();
}

void CPopupList::SetChooseHandler(std::function<void(int)> handler) { m_impl->choose = std::move(handler); }

BOOL CPopupList::ClickRow(int index) {
  if (index < 0 || index >= GetCount() || m_impl->IsSeparator(index)) return FALSE;
  SetCurSel(index);
  if (m_impl->choose) m_impl->choose(index);
  return TRUE;
}
