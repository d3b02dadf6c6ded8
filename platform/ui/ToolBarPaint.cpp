#include "platform/ui/ToolBarPaint.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

#include "platform/ui/DCInternal.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/WndInternal.h"

namespace {

// The edit line's inset inside a painted combo control, in pixels.
constexpr int kEditInsetLeft = 2;
constexpr int kEditInsetTopBottom = 1;
constexpr int kEditButtonGap = 2;

CRect ToCRect(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// Runs a handler with a CDC over the widget being painted.
template <typename Fn>
void PaintThrough(QWidget* widget, QPaintEvent* event, Fn&& fn) {
  QPainter painter(widget);
  auto impl = std::make_unique<DCImpl>();
  impl->painter = &painter;
  impl->paintBox = event->rect();
  CDC dc(std::move(impl));
  fn(dc);
}

}  // namespace

struct CToolBarPaintHook::Impl : QObject {
  struct Combo {
    QPointer<QWidget> control;
    QPointer<QLineEdit> edit;
    QPointer<QToolButton> button;
    UINT id = 0;
    int thumbWidth = 0;
    bool hot = false;
    ComboHandler handler;
  };

  QPointer<QWidget> bar;
  BarHandler barHandler;
  std::vector<Combo> combos;
  bool handlerDrawsEditText = false;

  Combo* FindCombo(QObject* watched) {
    for (Combo& c : combos)
      if (c.control == watched || c.edit == watched || c.button == watched) return &c;
    return nullptr;
  }

  ToolBarPaintCombo StateOf(const Combo& c) const {
    ToolBarPaintCombo state;
    state.id = c.id;
    state.rect = ToCRect(c.control->rect());
    state.editRect = c.edit ? ToCRect(c.edit->geometry()) : state.rect;
    state.thumbWidth = c.thumbWidth;
    state.enabled = c.control->isEnabled() ? TRUE : FALSE;
    state.hot = c.hot ? TRUE : FALSE;
    state.focused = c.edit && c.edit->hasFocus() ? TRUE : FALSE;
    return state;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == bar && event->type() == QEvent::Paint && barHandler) {
      ToolBarPaintBar state;
      state.client = ToCRect(bar->rect());
      state.floating = bar->isWindow() ? TRUE : FALSE;
      PaintThrough(bar, static_cast<QPaintEvent*>(event), [&](CDC& dc) { barHandler(dc, state); });
      return false;  // the bar's own WM_PAINT handling follows
    }
    Combo* c = FindCombo(watched);
    if (c == nullptr || !c->control) return QObject::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::Paint:
        if (watched == c->control && c->handler) {
          const ToolBarPaintCombo state = StateOf(*c);
          PaintThrough(c->control, static_cast<QPaintEvent*>(event), [&](CDC& dc) { c->handler(dc, state); });
          return false;
        }
        // The drop-down button is the handler's drawing; the edit line steps aside when the handler draws its
        // text and the user is not typing in it.
        if (watched == c->button) return true;
        if (watched == c->edit && handlerDrawsEditText && !c->edit->hasFocus()) return true;
        break;
      case QEvent::Enter:
        if (watched == c->control) {
          c->hot = true;
          c->control->update();
        }
        break;
      case QEvent::Leave:
        if (watched == c->control) {
          c->hot = false;
          c->control->update();
        }
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::EnabledChange:
        c->control->update();
        if (c->edit) c->edit->update();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

  void Detach() {
    if (bar) bar->removeEventFilter(this);
    for (Combo& c : combos) {
      if (c.control) c.control->removeEventFilter(this);
      if (c.edit) c.edit->removeEventFilter(this);
      if (c.button) c.button->removeEventFilter(this);
    }
    combos.clear();
    bar = nullptr;
    barHandler = nullptr;
  }
};

CToolBarPaintHook::CToolBarPaintHook() : m_impl(std::make_unique<Impl>()) {}

CToolBarPaintHook::~CToolBarPaintHook() { m_impl->Detach(); }

BOOL CToolBarPaintHook::Install(CWnd* bar, BarHandler handler) {
  QWidget* widget = wndlayer::WidgetOf(bar);
  if (widget == nullptr) return FALSE;
  if (m_impl->bar && m_impl->bar != widget) m_impl->bar->removeEventFilter(m_impl.get());
  m_impl->bar = widget;
  m_impl->barHandler = std::move(handler);
  widget->installEventFilter(m_impl.get());
  widget->update();
  return TRUE;
}

BOOL CToolBarPaintHook::AttachCombo(CWnd* control, UINT id, int thumbWidth, ComboHandler handler) {
  QWidget* widget = wndlayer::WidgetOf(control);
  if (widget == nullptr) return FALSE;
  Impl::Combo* combo = m_impl->FindCombo(widget);
  if (combo == nullptr) {
    m_impl->combos.emplace_back();
    combo = &m_impl->combos.back();
  }
  combo->control = widget;
  combo->edit = widget->findChild<QLineEdit*>();
  combo->button = widget->findChild<QToolButton*>();
  combo->id = id;
  combo->thumbWidth = std::max(0, thumbWidth);
  combo->handler = std::move(handler);
  combo->hot = widget->underMouse();
  if (auto* layout = qobject_cast<QHBoxLayout*>(widget->layout())) {
    layout->setContentsMargins(kEditInsetLeft, kEditInsetTopBottom, 0, kEditInsetTopBottom);
    layout->setSpacing(kEditButtonGap);
  }
  if (combo->edit) {
    combo->edit->setFrame(false);
    // The line fills the control's height less the inset, as the painted face expects.
    combo->edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    combo->edit->installEventFilter(m_impl.get());
  }
  if (combo->button) {
    combo->button->setFixedWidth(combo->thumbWidth);
    combo->button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    combo->button->installEventFilter(m_impl.get());
  }
  widget->installEventFilter(m_impl.get());
  if (widget->layout()) widget->layout()->activate();
  widget->update();
  return TRUE;
}

BOOL CToolBarPaintHook::SetBarBorder(const CRect& border) {
  if (!m_impl->bar || m_impl->bar->layout() == nullptr) return FALSE;
  m_impl->bar->layout()->setContentsMargins(border.left, border.top, border.right, border.bottom);
  return TRUE;
}

void CToolBarPaintHook::SetHandlerDrawsEditText(BOOL set) {
  m_impl->handlerDrawsEditText = set != FALSE;
  Refresh();
}

BOOL CToolBarPaintHook::GetHandlerDrawsEditText() const { return m_impl->handlerDrawsEditText ? TRUE : FALSE; }

void CToolBarPaintHook::Refresh() {
  if (m_impl->bar) m_impl->bar->update();
  for (Impl::Combo& c : m_impl->combos) {
    if (c.control) c.control->update();
    if (c.edit) c.edit->update();
  }
}

void CToolBarPaintHook::Remove() {
  QPointer<QWidget> bar = m_impl->bar;
  std::vector<QPointer<QWidget>> controls;
  for (Impl::Combo& c : m_impl->combos) controls.push_back(c.control);
  m_impl->Detach();
  if (bar) bar->update();
  for (auto& w : controls)
    if (w) w->update();
}

BOOL IsToolBarFloating(const CWnd* bar) {
  QWidget* widget = wndlayer::WidgetOf(const_cast<CWnd*>(bar));
  return widget != nullptr && widget->isWindow() ? TRUE : FALSE;
}

BOOL RenderWindowToBitmap(CWnd* wnd, CBitmap* bitmap) {
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (widget == nullptr || bitmap == nullptr) return FALSE;
  QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return FALSE;
  BitmapImpl* b = bitmap->Impl();
  if (b->selectedInto) b->selectedInto->Impl()->EndBitmapPainter();
  b->image = std::move(image);
  return TRUE;
}

int GetAverageCharWidth(const CDC& dc) {
  const DCImpl* d = dc.Impl();
  const QFont base = d && d->painter ? d->painter->font() : QGuiApplication::font();
  return QFontMetrics(ToQFont(d ? d->font : nullptr, base)).averageCharWidth();
}
