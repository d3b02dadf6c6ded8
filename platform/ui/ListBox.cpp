#include "platform/ui/ListBox.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/ui/WndInternal.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }
constexpr int kDataRole = Qt::UserRole + 1;
}  // namespace

struct CListBox::Impl {
  QPointer<QListWidget> list;
  // Rows are kept here as well so a list without a face (message-only parent) behaves the same.
  struct Row {
    std::string text;
    UINT_PTR data = 0;
  };
  std::vector<Row> rows;
  int sel = LB_ERR;
};

CListBox::CListBox() : m_impl(std::make_unique<Impl>()) {}

CListBox::~CListBox() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CListBox::CreateListBox(CWnd* parent, UINT id, const CRect& rect) {
  if (!Create("ListBox", std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(this);
  if (widget == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* list = new QListWidget(widget);
  layout->addWidget(list);
  QObject::connect(list, &QListWidget::itemClicked, [this, list](QListWidgetItem* item) {
    m_impl->sel = list->row(item);
    Notify(LBN_SELCHANGE);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [this, list](QListWidgetItem* item) {
    m_impl->sel = list->row(item);
    Notify(LBN_DBLCLK);
  });
  m_impl->list = list;
  return TRUE;
}

void CListBox::Notify(WORD code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  const WPARAM wp = static_cast<WPARAM>(static_cast<DWORD>(GetDlgCtrlID() & 0xFFFF) | (static_cast<DWORD>(code) << 16));
  ::SendMessage(parent->GetSafeHwnd(), WM_COMMAND, wp, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

int CListBox::InsertString(int index, const std::string& text) {
  auto& rows = m_impl->rows;
  if (index < 0 || index > static_cast<int>(rows.size())) index = static_cast<int>(rows.size());
  rows.insert(rows.begin() + index, Impl::Row{text, 0});
  if (m_impl->list) m_impl->list->insertItem(index, Q(text));
  if (m_impl->sel >= index) ++m_impl->sel;
  return index;
}

int CListBox::AddString(const std::string& text) { return InsertString(-1, text); }

int CListBox::DeleteString(int index) {
  auto& rows = m_impl->rows;
  if (index < 0 || index >= static_cast<int>(rows.size())) return LB_ERR;
  rows.erase(rows.begin() + index);
  if (m_impl->list) delete m_impl->list->takeItem(index);
  if (m_impl->sel == index) m_impl->sel = LB_ERR;
  else if (m_impl->sel > index) --m_impl->sel;
  return static_cast<int>(rows.size());
}

void CListBox::ResetContent() {
  m_impl->rows.clear();
  m_impl->sel = LB_ERR;
  if (m_impl->list) m_impl->list->clear();
}

int CListBox::GetCount() const { return static_cast<int>(m_impl->rows.size()); }

int CListBox::GetCurSel() const { return m_impl->sel; }

int CListBox::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) {
    m_impl->sel = LB_ERR;
    if (m_impl->list) m_impl->list->setCurrentRow(-1);
    return index == -1 ? 0 : LB_ERR;
  }
  m_impl->sel = index;
  if (m_impl->list) m_impl->list->setCurrentRow(index);
  return index;
}

std::string CListBox::GetText(int index) const {
  if (index < 0 || index >= GetCount()) return std::string();
  return m_impl->rows[static_cast<size_t>(index)].text;
}

int CListBox::SetItemData(int index, UINT_PTR data) {
  if (index < 0 || index >= GetCount()) return LB_ERR;
  m_impl->rows[static_cast<size_t>(index)].data = data;
  if (m_impl->list) m_impl->list->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

UINT_PTR CListBox::GetItemData(int index) const {
  if (index < 0 || index >= GetCount()) return static_cast<UINT_PTR>(LB_ERR);
  return m_impl->rows[static_cast<size_t>(index)].data;
}

BOOL CListBox::SelectAsUser(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  SetCurSel(index);
  Notify(LBN_SELCHANGE);
  return TRUE;
}

BOOL CListBox::DoubleClickAsUser(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  SetCurSel(index);
  Notify(LBN_DBLCLK);
  return TRUE;
}
