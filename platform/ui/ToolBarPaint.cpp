#include "platform/ui/ToolBarPaint.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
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
#include "platform/ui/ToolBarInternal.h"
#include "platform/ui/WndInternal.h"

QPainter* DCPainter(DCImpl* d);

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

std::string Text(const QString& text) { return text.toUtf8().toStdString(); }

// A bar's own button (not an embedded control's inner button, nor the overflow button).
bool IsBarButton(const QWidget* widget) {
  return qobject_cast<const QToolButton*>(widget) != nullptr && widget->property(kToolBarCommandProperty).isValid();
}

bool IsBarSeparator(const QWidget* widget) { return widget->property(kToolBarSeparatorProperty).toBool(); }

}  // namespace

struct CToolBarPaintHook::Impl : QObject {
  // Where a button stands among the bar's shown items.
  struct Place {
    bool beginsGroup = false;
    bool endsGroup = false;
  };

  // The watched objects are told apart by the objects they were (the ...Id members): while one is destroyed its
  // last events still pass the filter, and a guarded pointer's cast to its own type would then name an object
  // that is no longer one.
  struct Combo {
    QPointer<QWidget> control;
    QPointer<QLineEdit> edit;
    QPointer<QToolButton> button;
    const QObject* controlId = nullptr;
    const QObject* editId = nullptr;
    const QObject* buttonId = nullptr;
    UINT id = 0;
    int thumbWidth = 0;
    bool hot = false;
    ComboHandler handler;
  };

  QPointer<QWidget> bar;
  BarHandler barHandler;
  std::vector<Combo> combos;
  bool handlerDrawsEditText = false;
  ButtonHandler buttonPaint;
  ButtonMeasure buttonMeasure;
  std::vector<QPointer<QToolButton>> buttons;  // the ones watched
  std::vector<const QObject*> buttonIds;        // the same, as the objects they were
  QPointer<QToolButton> keyboardPressed;
  CSize iconSize;
  int barPosition = kToolBarAtTop;
  bool measuring = false;

  // The bar's shown items in their order, each button with its place between the separators.
  Place PlaceOf(const QToolButton* button) const {
    Place place;
    QLayout* layout = bar ? bar->layout() : nullptr;
    if (layout == nullptr) return place;
    std::vector<QWidget*> shown;
    for (int i = 0; i < layout->count(); ++i) {
      QWidget* w = layout->itemAt(i)->widget();
      if (w != nullptr && !w->isHidden() && (IsBarButton(w) || IsBarSeparator(w))) shown.push_back(w);
    }
    const auto at = std::find(shown.begin(), shown.end(), button);
    if (at == shown.end()) return place;
    place.beginsGroup = at != shown.begin() && IsBarSeparator(*(at - 1));
    place.endsGroup = at + 1 == shown.end() || IsBarSeparator(*(at + 1));
    return place;
  }

  ToolBarPaintButton ButtonState(QToolButton* button, bool forMeasure) const {
    ToolBarPaintButton state;
    state.id = button->property(kToolBarCommandProperty).toUInt();
    if (!forMeasure) state.rect = ToCRect(button->rect());
    state.caption = Text(button->text());
    const Qt::ToolButtonStyle style = button->toolButtonStyle();
    state.showsCaption = style != Qt::ToolButtonIconOnly ? TRUE : FALSE;
    state.hasIcon = !button->icon().isNull() && style != Qt::ToolButtonTextOnly ? TRUE : FALSE;
    state.iconSize = iconSize.cx > 0 && iconSize.cy > 0
                         ? iconSize
                         : CSize(button->iconSize().width(), button->iconSize().height());
    state.enabled = button->isEnabled() ? TRUE : FALSE;
    // Hot while the pointer is inside it (the window system's enter mark alone may linger after a move).
    const bool hot = button->underMouse() && button->rect().contains(button->mapFromGlobal(QCursor::pos()));
    state.selected = state.enabled && hot ? TRUE : FALSE;
    state.pressed = button->isDown() ? (keyboardPressed == button ? 2 : 1) : 0;
    state.checked = button->isChecked() ? TRUE : FALSE;
    state.poppedUp = button->menu() != nullptr && button->menu()->isVisible() ? TRUE : FALSE;
    state.focused = button->hasFocus() ? TRUE : FALSE;
    const Place place = PlaceOf(button);
    state.beginsGroup = place.beginsGroup ? TRUE : FALSE;
    state.endsGroup = place.endsGroup ? TRUE : FALSE;
    state.barPosition = barPosition;
    if (state.hasIcon) {
      const QIcon icon = button->icon();
      const QSize size(state.iconSize.cx, state.iconSize.cy);
      const QIcon::Mode mode = state.enabled ? QIcon::Normal : QIcon::Disabled;
      state.drawIcon = [icon, size, mode](CDC& dc, CPoint topLeft) {
        if (QPainter* painter = DCPainter(dc.Impl()))
          painter->drawPixmap(QRect(QPoint(topLeft.x, topLeft.y), size), icon.pixmap(size, mode));
      };
    }
    return state;
  }

  // Gives every bar button the size the measure asks for; only changed sizes move the layout, so the layout
  // request this raises ends at once.
  void MeasureButtons() {
    if (!bar || !buttonMeasure || measuring) return;
    measuring = true;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (!IsBarButton(button)) continue;
      Watch(button);
      QPainter painter(&scratch);
      painter.setFont(button->font());
      auto impl = std::make_unique<DCImpl>();
      impl->painter = &painter;
      CDC dc(std::move(impl));
      const CSize size = buttonMeasure(dc, ButtonState(button, true));
      const QSize fixed(size.cx, size.cy);
      if (!fixed.isEmpty() && (button->minimumSize() != fixed || button->maximumSize() != fixed))
        button->setFixedSize(fixed);
    }
    measuring = false;
  }

  void Watch(QToolButton* button) {
    for (const auto& b : buttons)
      if (b == button) return;
    buttons.emplace_back(button);
    buttonIds.push_back(button);
    button->installEventFilter(this);
    button->update();
  }

  bool IsWatched(const QObject* watched) const {
    return std::find(buttonIds.begin(), buttonIds.end(), watched) != buttonIds.end();
  }

  // The bar's buttons' events: the handler paints them; a changed caption or picture measures them again.
  bool ButtonEvent(QToolButton* button, QEvent* event) {
    switch (event->type()) {
      case QEvent::Paint:
        if (!buttonPaint) return false;
        PaintThrough(button, static_cast<QPaintEvent*>(event),
                     [&](CDC& dc) { buttonPaint(dc, ButtonState(button, false)); });
        return true;
      case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (name == kToolBarCaptionProperty || name == kToolBarIconProperty) MeasureButtons();
        break;
      }
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) keyboardPressed = button;
        break;
      case QEvent::KeyRelease:
      case QEvent::FocusOut:
        if (keyboardPressed == button) keyboardPressed = nullptr;
        break;
      case QEvent::Enter:
      case QEvent::Leave:
        button->update();
        break;
      default:
        break;
    }
    return false;
  }

  Combo* FindCombo(QObject* watched) {
    for (Combo& c : combos)
      if (c.controlId == watched || c.editId == watched || c.buttonId == watched) return &c;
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
    // Buttons come and go through the bar's layout.
    if (watched == bar && event->type() == QEvent::LayoutRequest) {
      MeasureButtons();
      return false;
    }
    if (IsWatched(watched)) {
      // A button being destroyed is no longer one (its type's cast finds none): its last events pass unhandled.
      auto* button = qobject_cast<QToolButton*>(watched);
      return button != nullptr && ButtonEvent(button, event);
    }
    Combo* c = FindCombo(watched);
    if (c == nullptr || !c->control) return QObject::eventFilter(watched, event);
    // A part being destroyed is no longer of its type: its last events pass unhandled.
    if ((watched == c->editId && qobject_cast<QLineEdit*>(watched) == nullptr) ||
        (watched == c->buttonId && qobject_cast<QToolButton*>(watched) == nullptr))
      return QObject::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::Paint:
        if (watched == c->controlId && c->handler) {
          const ToolBarPaintCombo state = StateOf(*c);
          PaintThrough(c->control, static_cast<QPaintEvent*>(event), [&](CDC& dc) { c->handler(dc, state); });
          return false;
        }
        // The drop-down button is the handler's drawing; the edit line steps aside when the handler draws its
        // text and the user is not typing in it.
        if (watched == c->buttonId) return true;
        if (watched == c->editId && handlerDrawsEditText && !c->edit->hasFocus()) return true;
        break;
      case QEvent::Enter:
        if (watched == c->controlId) {
          c->hot = true;
          c->control->update();
        }
        break;
      case QEvent::Leave:
        if (watched == c->controlId) {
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
    for (auto& b : buttons) {
      if (!b) continue;
      b->removeEventFilter(this);
      // The platform's own face and size come back.
      b->setMinimumSize(0, 0);
      b->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    buttons.clear();
    buttonIds.clear();
    buttonPaint = nullptr;
    buttonMeasure = nullptr;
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
  combo->controlId = widget;
  combo->editId = combo->edit.data();
  combo->buttonId = combo->button.data();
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

BOOL CToolBarPaintHook::AttachButtons(ButtonHandler paint, ButtonMeasure measure) {
  if (!m_impl->bar) return FALSE;
  m_impl->buttonPaint = std::move(paint);
  m_impl->buttonMeasure = std::move(measure);
  m_impl->MeasureButtons();
  for (auto& b : m_impl->buttons)
    if (b) b->update();
  return TRUE;
}

void CToolBarPaintHook::SetIconSize(CSize size) {
  m_impl->iconSize = size;
  m_impl->MeasureButtons();
  Refresh();
}

void CToolBarPaintHook::SetBarPosition(int position) {
  m_impl->barPosition = position;
  Refresh();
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
  for (auto& b : m_impl->buttons)
    if (b) b->update();
  for (Impl::Combo& c : m_impl->combos) {
    if (c.control) c.control->update();
    if (c.edit) c.edit->update();
  }
}

void CToolBarPaintHook::Remove() {
  QPointer<QWidget> bar = m_impl->bar;
  std::vector<QPointer<QWidget>> controls;
  for (Impl::Combo& c : m_impl->combos) controls.push_back(c.control);
  for (auto& b : m_impl->buttons) controls.push_back(b.data());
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
