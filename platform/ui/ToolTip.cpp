#include "platform/ui/ToolTip.h"

#include <algorithm>
#include <map>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "platform/core/CodePage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {
QRect ToQ(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Qt lets a tip fade out a moment later; a tip whose item or tool is gone goes at once.
void HideQtTipNow() {
  QToolTip::hideText();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) w->hide();
}

// Breaks each line of a tip where it would pass the width in the tip's font, between words where it can and
// anywhere in a word longer than the width; the spaces at a break go.
QString WrapTipText(const QString& text, int width) {
  QStringList lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    if (paragraph.isEmpty()) {
      lines << paragraph;
      continue;
    }
    QTextLayout layout(paragraph, QToolTip::font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      QString part = paragraph.mid(line.textStart(), line.textLength());
      const bool broken = line.textStart() + line.textLength() < paragraph.size();
      while (broken && !part.isEmpty() && part.back().isSpace()) part.chop(1);
      lines << part;
    }
    layout.endLayout();
  }
  return lines.join(QLatin1Char('\n'));
}

// A window's tip as the tip window shows it: the control's own width when it set one, else the thread
// control's; '&' kept when either has the no-prefix style.
std::string LayOutTip(const std::string& text, int ownWidth, DWORD ownStyle) {
  const CToolTipCtrl* thread = GetThreadToolTip();
  const int width = ownWidth >= 0 ? ownWidth : thread->GetMaxTipWidth();
  const std::string styled = CToolTipCtrl::ApplyTipStyle(text, ownStyle | (thread->GetStyle() & TTS_NOPREFIX));
  return width < 0 ? styled : WrapTipText(Q(styled), width).toStdString();
}

// Shows a tip and returns its text: a control later takes down only a tip that still shows its own text.
QString ShowQtTip(const QPoint& globalPos, const std::string& text, QWidget* widget, const QRect& rect) {
  const QString shown = Q(text);
  QToolTip::showText(globalPos, shown, widget, rect);
  return shown;
}
}  // namespace

class TipFilter;

struct CToolTipCtrl::Impl {
  enum class Mode { None, Window, ComboList };
  Mode mode = Mode::None;
  HWND window = nullptr;
  QPointer<QWidget> widget;
  QPointer<QComboBox> combo;
  QPointer<QAbstractItemView> view;
  QPointer<TipFilter> filter;
  std::map<HWND, std::string> windowTools;
  std::map<UINT, std::string> idTools;
  NeedTextHandler needText;
  size_t maxChars = 0;
  HitTestHandler hitTest;
  bool active = true;
  int maxTipWidth = -1;
  DWORD style = 0;
  bool pointerInList = false;
  QString shown;  // the text of the tip this control put up, empty when none

  CWnd* Window() const { return CWnd::FromHandle(window); }
  std::string WindowTip(CPoint point, CRect* toolRect, bool* hasRect) const;
  std::string ListTip(const QModelIndex& index) const;
  QRect ListItemRect(const QModelIndex& index) const;
  void HideOwnTip() {
    if (!shown.isEmpty() && QToolTip::isVisible() && QToolTip::text() == shown) HideQtTipNow();
    shown.clear();
  }
  bool OnWindowEvent(QEvent* e);
  bool OnListEvent(QObject* watched, QEvent* e);
  void CheckList();
  void CapListWidth() {
    if (QWidget* container = view && combo ? view->parentWidget() : nullptr) container->setMaximumWidth(combo->width());
  }
};

// Watches the window (or the list's viewport) for the events that raise and drop a tip, and runs the list's
// check timer. A child of the watched widget, so it goes with it; the control deletes it when it goes first.
class TipFilter : public QObject {
 public:
  TipFilter(std::function<bool(QObject*, QEvent*)> onEvent, std::function<void()> onCheck, int checkMs, QObject* parent)
      : QObject(parent), onEvent_(std::move(onEvent)) {
    timer_.setInterval(checkMs);
    QObject::connect(&timer_, &QTimer::timeout, this, std::move(onCheck));
  }
  QTimer& Timer() { return timer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override { return onEvent_(watched, e); }

 private:
  std::function<bool(QObject*, QEvent*)> onEvent_;
  QTimer timer_;
};

std::string CToolTipCtrl::Impl::WindowTip(CPoint point, CRect* toolRect, bool* hasRect) const {
  *hasRect = false;
  CWnd* wnd = Window();
  if (!active || wnd == nullptr || !widget) return std::string();
  if (hitTest) {
    const int id = hitTest(point, toolRect);
    if (id < 0) return std::string();
    *hasRect = !toolRect->IsRectEmpty();
    auto fixed = idTools.find(static_cast<UINT>(id));
    if (fixed != idTools.end()) return fixed->second;
    return needText ? CutToChars(needText(static_cast<UINT>(id), point), maxChars) : std::string();
  }
  // The deepest window of the program under the point, and the child of the window that holds it.
  CWnd* deepest = wnd;
  for (QWidget* w = widget->childAt(QPoint(point.x, point.y)); w != nullptr && w != widget; w = w->parentWidget()) {
    auto* wndWidget = dynamic_cast<WndWidget*>(w);
    if (wndWidget != nullptr && wndWidget->Owner() != nullptr) {
      deepest = wndWidget->Owner();
      break;
    }
  }
  CWnd* child = nullptr;
  QWidget* childWidget = nullptr;
  for (CWnd* w = deepest; w != nullptr && w != wnd; w = w->GetParent()) {
    child = w;
    childWidget = wndlayer::WidgetOf(w);
  }
  if (childWidget != nullptr) {
    const QPoint topLeft = childWidget->mapTo(widget.data(), QPoint(0, 0));
    *toolRect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + childWidget->width(), topLeft.y() + childWidget->height());
    *hasRect = true;
  }
  // The innermost fixed text wins: a window's own, the child's by its id, then the window's.
  const UINT id = child != nullptr ? static_cast<UINT>(child->GetDlgCtrlID()) : 0;
  for (CWnd* w = deepest; w != nullptr; w = w->GetParent()) {
    auto fixed = windowTools.find(w->GetSafeHwnd());
    if (fixed != windowTools.end()) return fixed->second;
    if (w == wnd) break;
    if (w == child) {
      auto byId = idTools.find(id);
      if (byId != idTools.end()) return byId->second;
    }
  }
  if (child == nullptr) return std::string();  // the window itself is a tool only with a fixed text
  return needText ? CutToChars(needText(id, point), maxChars) : std::string();
}

bool CToolTipCtrl::Impl::OnWindowEvent(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return false;
  auto* help = static_cast<QHelpEvent*>(e);
  CRect toolRect;
  bool hasRect = false;
  const std::string text = WindowTip(CPoint(help->pos().x(), help->pos().y()), &toolRect, &hasRect);
  if (text.empty()) {
    HideOwnTip();
    return false;  // the window's parent may still have a tip for this place
  }
  // Laid out after the tool answered: the answer may set the widths and styles (the TTN_NEEDTEXT habit).
  shown = ShowQtTip(help->globalPos(), LayOutTip(text, maxTipWidth, style), widget, hasRect ? ToQ(toolRect) : QRect());
  return true;
}

QRect CToolTipCtrl::Impl::ListItemRect(const QModelIndex& index) const {
  if (!view || !index.isValid()) return QRect();
  QRect rect = view->visualRect(index);
  // An item spans the list's client width. A closed list is reckoned at the width it drops down at (the
  // combo's).
  rect.setLeft(0);
  if (view->isVisible())
    rect.setWidth(view->viewport()->width());
  else if (combo)
    rect.setWidth(combo->width());
  return rect;
}

std::string CToolTipCtrl::Impl::ListTip(const QModelIndex& index) const {
  if (!active || !view || !index.isValid()) return std::string();
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect rect = ListItemRect(index);
  const int width = QFontMetrics(view->font()).horizontalAdvance(text);
  if (width <= rect.width() - kListItemTextSlack) return std::string();
  return text.toStdString();
}

bool CToolTipCtrl::Impl::OnListEvent(QObject* watched, QEvent* e) {
  // The list drops down at the combo's width, as the list of a fitted combo does on Windows; an item wider
  // than that is what the tip is for.
  if (watched == combo.data()) {
    if (e->type() == QEvent::Resize) CapListWidth();
    return false;
  }
  switch (e->type()) {
    case QEvent::MouseMove: {
      auto* move = static_cast<QMouseEvent*>(e);
      const QPoint pos = move->position().toPoint();
      pointerInList = true;
      const QModelIndex index = view ? view->indexAt(pos) : QModelIndex();
      const std::string text = ListTip(index);
      if (text.empty()) {
        HideOwnTip();
        return false;
      }
      // Over the item, at its top-left corner; it stays while the pointer is on that item.
      const QRect rect = ListItemRect(index);
      shown = ShowQtTip(view->viewport()->mapToGlobal(rect.topLeft()), text, view->viewport(), rect);
      if (filter) filter->Timer().start();
      return false;
    }
    case QEvent::Leave:
      pointerInList = false;
      CheckList();
      return false;
    case QEvent::Hide:
      CheckList();
      return false;
    case QEvent::ToolTip:
      return true;  // item tips come from the pointer's moves only
    default:
      return false;
  }
}

void CToolTipCtrl::Impl::CheckList() {
  if (view && view->isVisible() && pointerInList) return;
  if (filter) filter->Timer().stop();
  HideOwnTip();
}

CToolTipCtrl::CToolTipCtrl() : m_impl(std::make_unique<Impl>()) {}

CToolTipCtrl::~CToolTipCtrl() { Destroy(); }

BOOL CToolTipCtrl::Create(CWnd* window) {
  if (m_impl->mode != Impl::Mode::None || window == nullptr) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(window);
  if (widget == nullptr) return FALSE;
  m_impl->window = window->GetSafeHwnd();
  m_impl->widget = widget;
  m_impl->mode = Impl::Mode::Window;
  Impl* impl = m_impl.get();
  m_impl->filter = new TipFilter([impl](QObject*, QEvent* e) { return impl->OnWindowEvent(e); }, [] {}, kListTipCheckMs, widget);
  widget->installEventFilter(m_impl->filter);
  return TRUE;
}

BOOL CToolTipCtrl::CreateForComboList(CComboBox* combo) {
  if (m_impl->mode != Impl::Mode::None || combo == nullptr) return FALSE;
  QComboBox* box = combo->GetComboWidget();
  QAbstractItemView* view = box ? box->view() : nullptr;
  if (view == nullptr || view->viewport() == nullptr) return FALSE;
  m_impl->window = combo->GetSafeHwnd();
  m_impl->combo = box;
  m_impl->view = view;
  m_impl->mode = Impl::Mode::ComboList;
  // The pointer's moves over the list come without a pressed button.
  view->setMouseTracking(true);
  Impl* impl = m_impl.get();
  m_impl->filter = new TipFilter([impl](QObject* watched, QEvent* e) { return impl->OnListEvent(watched, e); }, [impl] { impl->CheckList(); },
                                 kListTipCheckMs, view->viewport());
  view->viewport()->installEventFilter(m_impl->filter);
  view->installEventFilter(m_impl->filter);
  box->installEventFilter(m_impl->filter);
  m_impl->CapListWidth();
  return TRUE;
}

BOOL CToolTipCtrl::IsCreated() const { return m_impl->mode != Impl::Mode::None ? TRUE : FALSE; }

void CToolTipCtrl::Destroy() {
  m_impl->HideOwnTip();
  delete m_impl->filter.data();
  m_impl->filter.clear();
  m_impl->mode = Impl::Mode::None;
  m_impl->window = nullptr;
  m_impl->widget.clear();
  m_impl->combo.clear();
  m_impl->view.clear();
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, const std::string& text) {
  if (tool == nullptr || tool->GetSafeHwnd() == nullptr) return FALSE;
  m_impl->windowTools[tool->GetSafeHwnd()] = text;
  return TRUE;
}

BOOL CToolTipCtrl::AddTool(UINT controlId, const std::string& text) {
  m_impl->idTools[controlId] = text;
  return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* tool) {
  if (tool != nullptr) m_impl->windowTools.erase(tool->GetSafeHwnd());
}

void CToolTipCtrl::DelTool(UINT controlId) { m_impl->idTools.erase(controlId); }

void CToolTipCtrl::SetNeedTextHandler(NeedTextHandler handler, size_t maxChars) {
  m_impl->needText = std::move(handler);
  m_impl->maxChars = maxChars;
}

void CToolTipCtrl::SetHitTest(HitTestHandler handler) { m_impl->hitTest = std::move(handler); }

void CToolTipCtrl::Activate(BOOL active) {
  m_impl->active = active != FALSE;
  if (!m_impl->active) m_impl->HideOwnTip();
}

int CToolTipCtrl::SetMaxTipWidth(int width) {
  const int previous = m_impl->maxTipWidth;
  m_impl->maxTipWidth = width < 0 ? -1 : width;
  return previous;
}

int CToolTipCtrl::GetMaxTipWidth() const { return m_impl->maxTipWidth; }

void CToolTipCtrl::ModifyStyle(DWORD remove, DWORD add) { m_impl->style = (m_impl->style & ~remove) | add; }

DWORD CToolTipCtrl::GetStyle() const { return m_impl->style; }

std::string CToolTipCtrl::GetTipTextAt(CPoint point) const {
  if (m_impl->mode == Impl::Mode::ComboList) {
    if (!m_impl->view) return std::string();
    return m_impl->ListTip(m_impl->view->indexAt(QPoint(point.x, point.y)));
  }
  if (m_impl->mode != Impl::Mode::Window) return std::string();
  CRect rect;
  bool hasRect = false;
  return m_impl->WindowTip(point, &rect, &hasRect);
}

std::string CToolTipCtrl::GetListItemTip(int index) const {
  if (m_impl->mode != Impl::Mode::ComboList || !m_impl->combo || !m_impl->view) return std::string();
  if (index < 0 || index >= m_impl->combo->count()) return std::string();
  return m_impl->ListTip(m_impl->view->model()->index(index, m_impl->combo->modelColumn()));
}

BOOL CToolTipCtrl::GetListItemRect(int index, CRect* rect) const {
  if (rect == nullptr || m_impl->mode != Impl::Mode::ComboList || !m_impl->combo || !m_impl->view) return FALSE;
  if (!m_impl->view->isVisible() || index < 0 || index >= m_impl->combo->count()) return FALSE;
  const QRect r = m_impl->view->visualRect(m_impl->view->model()->index(index, m_impl->combo->modelColumn()));
  *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  return TRUE;
}

BOOL CToolTipCtrl::ShowTipAt(CPoint point) {
  const QPoint pos(point.x, point.y);
  if (m_impl->mode == Impl::Mode::ComboList) {
    if (!m_impl->view) return FALSE;
    QWidget* viewport = m_impl->view->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
  } else if (m_impl->mode == Impl::Mode::Window && m_impl->widget) {
    // The help event goes to the widget under the point and climbs its parents, as a resting pointer's does.
    QWidget* target = m_impl->widget->childAt(pos);
    if (target == nullptr) target = m_impl->widget;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(m_impl->widget.data(), pos), m_impl->widget->mapToGlobal(pos));
    QApplication::sendEvent(target, &help);
  } else {
    return FALSE;
  }
  return !m_impl->shown.isEmpty() && QToolTip::isVisible() && QToolTip::text() == m_impl->shown ? TRUE : FALSE;
}

std::string CToolTipCtrl::GetShownTipText() {
  return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

void CToolTipCtrl::HideTip() { HideQtTipNow(); }

std::string CToolTipCtrl::CutToChars(const std::string& text, size_t maxChars) {
  if (maxChars == 0) return text;
  size_t pos = 0;
  size_t chars = 0;
  while (pos < text.size() && chars < maxChars) {
    pos += Utf8SequenceLength(static_cast<unsigned char>(text[pos]));
    ++chars;
  }
  return text.substr(0, std::min(pos, text.size()));
}

std::string CToolTipCtrl::ApplyTipStyle(const std::string& text, DWORD style) {
  const bool prefix = (style & TTS_NOPREFIX) == 0;
  std::string out;
  out.reserve(text.size());
  // '&', '\t' and '\r' are single bytes that never occur inside a UTF-8 sequence, so bytes can be walked.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') out += '\n';
      continue;
    }
    if (prefix && c == '\t') break;
    if (prefix && c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') out += text[++i];
      continue;
    }
    out += c;
  }
  return out;
}

CToolTipCtrl* GetThreadToolTip() {
  thread_local CToolTipCtrl control;
  return &control;
}
