#include "platform/ui/Menu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <QAction>
#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QPainter>
#include <QHBoxLayout>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>

#include "platform/ui/FontCache.h"
#include "platform/ui/IconThemeInternal.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MenuInternal.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {
std::mutex g_responderMutex;
CMenu::TrackResponder g_responder;
CPoint g_lastTrackPoint;

MenuLook g_menuLook;  // the user-interface thread's

bool HasFont(const MenuLook& look) { return !look.font.lfFaceName.empty(); }

QString ColourName(COLORREF colour) {
  return QString::asprintf("#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

bool HasGripper(const MenuLook& look) {
  return look.popupFill != CLR_INVALID_MENU && look.popupGripper != CLR_INVALID_MENU && look.gripperWidth > 0;
}

// Where a pop-up of a menu bar meets the bar entry that opened it, in the pop-up's coordinates: the part of its
// top (or, opened upwards, bottom) frame line under the entry, short of the frame's corners; empty for a pop-up
// of no bar or one placed away from its entry.
QRect JoinOf(QMenu* menu) {
  auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget());
  if (bar == nullptr) return QRect();
  for (QAction* action : bar->actions()) {
    if (action->menu() != menu) continue;
    const QRect local = bar->actionGeometry(action);
    const QRect entry(bar->mapToGlobal(local.topLeft()), local.size());
    const QRect popup = menu->geometry();
    int row = -1;
    if (std::abs(popup.top() - (entry.top() + entry.height())) <= 1)
      row = 0;
    else if (std::abs(entry.top() - (popup.top() + popup.height())) <= 1)
      row = popup.height() - 1;
    if (row < 0) return QRect();
    const int left = std::max(entry.left(), popup.left()) - popup.left() + 1;
    const int right = std::min(entry.left() + entry.width(), popup.left() + popup.width()) - popup.left() - 1;
    return right > left ? QRect(left, row, right - left, 1) : QRect();
  }
  return QRect();
}

// Paints a pop-up's fill and its gripper strip before the pop-up paints its frame and items over them, and the
// join over the frame after.
class PopupPainter : public QObject {
 public:
  PopupPainter(QMenu* menu, const MenuLook& look)
      : QObject(menu),
        gripper_(HasGripper(look)),
        fill_(ToQColor(look.popupFill)),
        strip_(ToQColor(look.popupGripper)),
        width_(look.gripperWidth),
        join_(look.popupJoin != CLR_INVALID_MENU),
        joinColour_(ToQColor(look.popupJoin)) {
    setObjectName(kName);
  }
  static constexpr const char* kName = "vkMenuPainter";

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || inOwnPaint_) return false;
    auto* menu = static_cast<QMenu*>(watched);
    if (gripper_) {
      QPainter painter(menu);
      painter.fillRect(menu->rect(), fill_);
      painter.fillRect(QRect(0, 0, width_, menu->height()), strip_);
    }
    if (!join_) return false;
    // The pop-up paints its frame and items first; the join goes over the frame.
    inOwnPaint_ = true;
    static_cast<QObject*>(menu)->event(event);
    inOwnPaint_ = false;
    const QRect join = JoinOf(menu);
    if (!join.isEmpty()) {
      QPainter painter(menu);
      painter.fillRect(join, joinColour_);
    }
    return true;
  }

 private:
  bool gripper_;
  QColor fill_;
  QColor strip_;
  int width_;
  bool join_;
  QColor joinColour_;
  bool inOwnPaint_ = false;
};

// A pop-up takes the look's font, fill, frame, gripper and join; a chosen item keeps the system's highlight.
void ApplyLook(QMenu* qmenu) {
  if (HasFont(g_menuLook)) qmenu->setFont(ToQFont(g_menuLook.font, 0, qmenu->font()));
  // A pop-up filled again keeps one painter, of the look it has now.
  delete qmenu->findChild<QObject*>(PopupPainter::kName, Qt::FindDirectChildrenOnly);
  if (g_menuLook.popupFill == CLR_INVALID_MENU && g_menuLook.popupFrame == CLR_INVALID_MENU) return;
  const bool gripper = HasGripper(g_menuLook);
  QString sheet = "QMenu {";
  // With a gripper the painter lays the fill and the strip, and the sheet leaves them showing.
  if (gripper)
    sheet += " background: transparent;";
  else if (g_menuLook.popupFill != CLR_INVALID_MENU)
    sheet += " background-color: " + ColourName(g_menuLook.popupFill) + ";";
  if (g_menuLook.popupFrame != CLR_INVALID_MENU) sheet += " border: 1px solid " + ColourName(g_menuLook.popupFrame) + ";";
  sheet += " } QMenu::item:selected { background-color: palette(highlight); color: palette(highlighted-text); }";
  qmenu->setStyleSheet(sheet);
  if (gripper || g_menuLook.popupJoin != CLR_INVALID_MENU)
    qmenu->installEventFilter(new PopupPainter(qmenu, g_menuLook));
}

// Fills a Qt menu from a CMenu; the chosen command is reported through onChoose.
// icons: the icon theme's name of a command's picture (empty: none); null for a menu without pictures.
void Fill(QMenu* qmenu, const CMenu& menu, const std::function<void(UINT)>& onChoose,
          const CMenuBar::IconNameSource* icons = nullptr) {
  ApplyLook(qmenu);
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    if ((item->flags & MF_SEPARATOR) != 0) {
      qmenu->addSeparator();
    } else if (item->popup) {
      QMenu* sub = qmenu->addMenu(Q(item->text));
      if (!item->icon.empty()) sub->setIcon(wndlayer::ThemeIcon(item->icon));
      sub->setEnabled((item->flags & (MF_GRAYED | MF_DISABLED)) == 0);
      if (item->onPopup) {
        // Filled as it opens, from what the handler puts in then; until then it holds a greyed stand-in, as an
        // empty menu would not open. The CMenu outlives the shown menu (its owner tracks it).
        CMenu* popup = item->popup.get();
        const CMenu::PopupHandler* handler = &item->onPopup;
        QObject::connect(sub, &QMenu::aboutToShow, [sub, popup, handler, onChoose, icons] {
          (*handler)(*popup, TRUE);
          sub->clear();
          Fill(sub, *popup, onChoose, icons);
          if (sub->actions().isEmpty()) sub->addAction(QString())->setEnabled(false);
        });
        QObject::connect(sub, &QMenu::aboutToHide, [popup, handler] { (*handler)(*popup, FALSE); });
        Fill(sub, *item->popup, onChoose, icons);
        if (sub->actions().isEmpty()) sub->addAction(QString())->setEnabled(false);
      } else {
        Fill(sub, *item->popup, onChoose, icons);
      }
    } else {
      QAction* action = qmenu->addAction(Q(item->text));
      const UINT id = item->id;
      action->setData(static_cast<uint>(id));
      const std::string iconName = !item->icon.empty() ? item->icon : (icons != nullptr && *icons ? (*icons)(id) : "");
      if (!iconName.empty()) {
        const QIcon icon = wndlayer::ThemeIcon(iconName);
        if (!icon.isNull()) action->setIcon(icon);
      }
      action->setEnabled((item->flags & (MF_GRAYED | MF_DISABLED)) == 0);
      action->setCheckable((item->flags & MF_CHECKED) != 0);
      action->setChecked((item->flags & MF_CHECKED) != 0);
      QObject::connect(action, &QAction::triggered, [onChoose, id] { onChoose(id); });
    }
  }
}

void UpdateItems(CMenu& menu, const CmdUIHandler& handler) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    if ((item->flags & MF_SEPARATOR) != 0) continue;
    if (item->popup) {
      UpdateItems(*item->popup, handler);
      continue;
    }
    CCmdUI ui;
    ui.m_nID = item->id;
    ui.m_enabled = (item->flags & (MF_GRAYED | MF_DISABLED)) == 0 ? TRUE : FALSE;
    ui.m_checked = (item->flags & MF_CHECKED) != 0 ? TRUE : FALSE;
    handler(ui);
    menu.EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (ui.m_enabled ? MF_ENABLED : MF_GRAYED));
    menu.CheckMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (ui.m_checked ? MF_CHECKED : MF_UNCHECKED));
    if (ui.m_textSet) menu.ModifyText(static_cast<UINT>(i), MF_BYPOSITION, ui.m_text);
  }
}
}  // namespace

namespace wndlayer {
void FillQtMenu(QMenu* qmenu, const CMenu& menu, const std::function<void(UINT)>& onChoose) {
  Fill(qmenu, menu, onChoose);
}
}  // namespace wndlayer

BOOL CMenu::CreateMenu() {
  DestroyMenu();
  m_created = true;
  m_popup = false;
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  DestroyMenu();
  m_created = true;
  m_popup = true;
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  const bool was = m_created;
  m_items.clear();
  m_created = false;
  return was ? TRUE : FALSE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const std::string& text) {
  if (!m_created) return FALSE;
  Item item;
  item.flags = flags & ~MF_POPUP;
  item.id = (flags & MF_SEPARATOR) != 0 ? 0 : id;
  if ((flags & MF_SEPARATOR) == 0) item.text = text;
  m_items.push_back(std::move(item));
  return TRUE;
}

BOOL CMenu::AppendPopup(std::unique_ptr<CMenu> popup, const std::string& text, UINT flags, UINT controlId) {
  if (!m_created || !popup) return FALSE;
  Item item;
  item.controlId = controlId;
  item.flags = (flags | MF_POPUP) & ~MF_SEPARATOR;
  item.id = static_cast<UINT>(-1);
  item.text = text;
  item.popup = std::move(popup);
  m_items.push_back(std::move(item));
  return TRUE;
}

int CMenu::FindPopupControl(UINT controlId) const {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (controlId != 0 && m_items[i].controlId == controlId) return static_cast<int>(i);
  return -1;
}

std::unique_ptr<CMenu> CMenu::Clone() const {
  auto copy = std::make_unique<CMenu>();
  copy->m_created = m_created;
  copy->m_popup = m_popup;
  for (const Item& it : m_items) {
    Item item;
    item.flags = it.flags;
    item.id = it.id;
    item.text = it.text;
    item.data = it.data;
    item.controlId = it.controlId;
    item.icon = it.icon;
    item.onPopup = it.onPopup;
    if (it.popup) item.popup = it.popup->Clone();
    copy->m_items.push_back(std::move(item));
  }
  return copy;
}

BOOL CMenu::InsertMenu(int position, UINT flags, UINT id, const std::string& text) {
  if (!m_created) return FALSE;
  Item item;
  item.flags = flags & ~(MF_POPUP | MF_BYPOSITION);
  item.id = (flags & MF_SEPARATOR) != 0 ? 0 : id;
  item.text = text;
  if (position < 0 || position > GetMenuItemCount()) position = GetMenuItemCount();
  m_items.insert(m_items.begin() + position, std::move(item));
  return TRUE;
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const {
  return const_cast<CMenu*>(this)->Find(item, flags);
}

CMenu::Item* CMenu::Find(UINT item, UINT flags) {
  if ((flags & MF_BYPOSITION) != 0) {
    return item < m_items.size() ? &m_items[item] : nullptr;
  }
  for (Item& it : m_items) {
    if (it.popup) {
      if (Item* inner = it.popup->Find(item, flags)) return inner;
    } else if ((it.flags & MF_SEPARATOR) == 0 && it.id == item) {
      return &it;
    }
  }
  return nullptr;
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags) {
  if ((flags & MF_BYPOSITION) != 0) {
    if (item >= m_items.size()) return FALSE;
    m_items.erase(m_items.begin() + item);
    return TRUE;
  }
  for (size_t i = 0; i < m_items.size(); ++i) {
    Item& it = m_items[i];
    if (it.popup) {
      if (it.popup->RemoveMenu(item, flags)) return TRUE;
    } else if ((it.flags & MF_SEPARATOR) == 0 && it.id == item) {
      m_items.erase(m_items.begin() + static_cast<long>(i));
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CMenu::ModifyText(UINT item, UINT flags, const std::string& text) {
  Item* it = Find(item, flags);
  if (it == nullptr) return FALSE;
  it->text = text;
  return TRUE;
}

BOOL CMenu::SetItemIcon(UINT item, UINT flags, const std::string& iconName) {
  Item* it = Find(item, flags);
  if (it == nullptr) return FALSE;
  it->icon = iconName;
  return TRUE;
}

BOOL CMenu::SetPopup(int position, std::unique_ptr<CMenu> popup) {
  if (position < 0 || position >= GetMenuItemCount()) return FALSE;
  Item& it = m_items[static_cast<size_t>(position)];
  it.popup = std::move(popup);
  it.flags = it.popup ? (it.flags | MF_POPUP) : (it.flags & ~MF_POPUP);
  it.id = it.popup ? static_cast<UINT>(-1) : it.id;
  return TRUE;
}

BOOL CMenu::SetPopupHandler(int position, PopupHandler handler) {
  if (position < 0 || position >= static_cast<int>(m_items.size()) || !m_items[position].popup) return FALSE;
  m_items[position].onPopup = std::move(handler);
  return TRUE;
}

BOOL CMenu::NotifyPopup(int position, BOOL opening) {
  if (position < 0 || position >= static_cast<int>(m_items.size()) || !m_items[position].popup) return FALSE;
  if (m_items[position].onPopup) m_items[position].onPopup(*m_items[position].popup, opening);
  return TRUE;
}

UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return static_cast<UINT>(-1);
  const Item& it = m_items[static_cast<size_t>(position)];
  if (it.popup) return static_cast<UINT>(-1);
  return it.id;
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const {
  const Item* it = Find(item, flags);
  return it ? it->text : std::string();
}

CMenu* CMenu::GetSubMenu(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return nullptr;
  return m_items[static_cast<size_t>(position)].popup.get();
}

const CMenu::Item* CMenu::GetItem(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return nullptr;
  return &m_items[static_cast<size_t>(position)];
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags) {
  Item* it = Find(item, flags);
  if (it == nullptr) return static_cast<UINT>(-1);
  const UINT previous = it->flags & MF_CHECKED;
  it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
  Item* it = Find(item, flags);
  if (it == nullptr) return static_cast<UINT>(-1);
  const UINT previous = it->flags & (MF_GRAYED | MF_DISABLED);
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const Item* it = Find(item, flags);
  if (it == nullptr) return static_cast<UINT>(-1);
  return it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
}

BOOL CMenu::SetItemData(int position, UINT_PTR data) {
  if (position < 0 || position >= GetMenuItemCount()) return FALSE;
  m_items[static_cast<size_t>(position)].data = data;
  return TRUE;
}

BOOL CMenu::ContainsCommand(UINT id) const { return Find(id, MF_BYCOMMAND) != nullptr ? TRUE : FALSE; }

void CMenu::UpdateCommandUI(const CmdUIHandler& handler) {
  if (handler) UpdateItems(*this, handler);
}

CMenu::TrackResponder CMenu::SetTrackResponder(TrackResponder responder) {
  std::lock_guard<std::mutex> lock(g_responderMutex);
  TrackResponder previous = std::move(g_responder);
  g_responder = std::move(responder);
  return previous;
}

CPoint CMenu::GetLastTrackPoint() {
  std::lock_guard<std::mutex> lock(g_responderMutex);
  return g_lastTrackPoint;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
  UINT chosen = 0;
  TrackResponder responder;
  {
    std::lock_guard<std::mutex> lock(g_responderMutex);
    responder = g_responder;
    g_lastTrackPoint = CPoint(x, y);
  }
  if (responder) {
    chosen = responder(*this);
    // A disabled or missing command cannot be chosen, as on screen.
    const UINT state = chosen != 0 ? GetMenuState(chosen, MF_BYCOMMAND) : static_cast<UINT>(-1);
    if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED)) != 0) chosen = 0;
  } else {
    if (IsModalResponderRequired()) {
      std::fprintf(stderr, "TrackPopupMenu: a pop-up menu opened with no responder installed\n");
      std::abort();
    }
    QMenu qmenu(wndlayer::WidgetOf(owner));
    Fill(&qmenu, *this, [&chosen](UINT id) { chosen = id; });
    qmenu.exec(QPoint(x, y));
  }
  if ((flags & TPM_RETURNCMD) != 0) return chosen;
  if (chosen != 0 && owner != nullptr && (flags & TPM_NONOTIFY) == 0) owner->SendMessage(WM_COMMAND, chosen, 0);
  return chosen != 0 ? TRUE : FALSE;
}

void SetMenuLook(const MenuLook& look) { g_menuLook = look; }

MenuLook GetMenuLook() { return g_menuLook; }

namespace {
// The border left and right of each window at the bar's right end (the kit's custom-control borders).
constexpr int kRightControlMargin = 2;

// Keeps a bar laid along the top edge of a frame without a layout as wide as the frame, so what stands at its
// right end stays at the frame's right edge.
class BarWidthFollower : public QObject {
 public:
  BarWidthFollower(QWidget* frame, QMenuBar* bar) : QObject(bar), bar_(bar) { frame->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && bar_ && watched == bar_->parentWidget())
      bar_->setGeometry(0, 0, bar_->parentWidget()->width(), bar_->sizeHint().height());
    return false;
  }

 private:
  QPointer<QMenuBar> bar_;
};
}  // namespace

struct CMenuBar::Impl {
  CWnd* frame = nullptr;
  CMenu* menu = nullptr;
  QPointer<QMenuBar> bar;
  CmdUIHandler update;
  PopupInitHandler init;
  IconNameSource icons;
  std::vector<CWnd*> rights;
  bool visible = true;

  void InitPopup(int position) {
    if (!init || menu == nullptr) return;
    CMenu* popup = menu->GetSubMenu(position);
    if (popup != nullptr) init(*popup, menu->GetItem(position)->controlId);
  }
  void PlaceRightControls() {
    if (!bar) return;
    if (rights.empty()) {
      bar->setCornerWidget(nullptr, Qt::TopRightCorner);
      return;
    }
    // The bar lays its corner out by the corner's size hint, which a window of ours does not give: a box with
    // a layout holds them and hints the sizes the windows were made with.
    auto* box = new QWidget(bar);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(kRightControlMargin, 0, kRightControlMargin, 0);
    layout->setSpacing(kRightControlMargin * 2);
    for (CWnd* right : rights) {
      QWidget* widget = wndlayer::WidgetOf(right);
      if (widget == nullptr) continue;
      widget->setMinimumSize(widget->size());
      // A window handed back by an earlier bar was hidden then: a layout leaves a hidden window out of its
      // size, and the bar sizes its corner once, as it takes it. So it is shown in its box before either asks.
      widget->setParent(box);
      widget->show();
      layout->addWidget(widget, 0, Qt::AlignVCenter);
    }
    box->adjustSize();
    bar->setCornerWidget(box, Qt::TopRightCorner);
    box->show();
  }
  // The corner's windows are the owner's: they go back under the owner's frame before their box or the bar is
  // deleted.
  void ReleaseRightControls() {
    if (!bar) return;
    QWidget* box = bar->cornerWidget(Qt::TopRightCorner);
    for (CWnd* right : rights) {
      QWidget* widget = wndlayer::WidgetOf(right);
      if (widget != nullptr && box != nullptr && widget->parentWidget() == box) {
        widget->hide();
        widget->setParent(frame != nullptr ? wndlayer::WidgetOf(frame) : nullptr);
      }
    }
    if (box != nullptr) {
      bar->setCornerWidget(nullptr, Qt::TopRightCorner);
      delete box;
    }
  }

  void Rebuild() {
    if (!bar) return;
    // The pop-ups of the previous build are children of the bar; clear() alone would leave them alive.
    for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) delete old;
    bar->clear();
    if (HasFont(g_menuLook)) bar->setFont(ToQFont(g_menuLook.font, 0, bar->font()));
    if (menu == nullptr) return;
    const HWND target = frame ? frame->GetSafeHwnd() : nullptr;
    auto choose = [target](UINT id) { ::SendMessage(target, WM_COMMAND, id, 0); };
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
      const CMenu::Item* item = menu->GetItem(i);
      if ((item->flags & MF_SEPARATOR) != 0) {
        bar->addSeparator();
      } else if (item->popup) {
        QMenu* sub = bar->addMenu(Q(item->text));
        sub->setEnabled((item->flags & (MF_GRAYED | MF_DISABLED)) == 0);
        Fill(sub, *item->popup, choose, &icons);
        const int position = i;
        QObject::connect(sub, &QMenu::aboutToShow, [this, sub, position, choose] {
          // The owner fills the pop-up, then the states are taken anew, each time it opens.
          InitPopup(position);
          if (update && menu != nullptr) menu->UpdateCommandUI(update);
          sub->clear();
          if (menu != nullptr && menu->GetSubMenu(position) != nullptr)
            Fill(sub, *menu->GetSubMenu(position), choose, &icons);
        });
      } else {
        QAction* action = bar->addAction(Q(item->text));
        const UINT id = item->id;
        action->setData(static_cast<uint>(id));
        action->setEnabled((item->flags & (MF_GRAYED | MF_DISABLED)) == 0);
        QObject::connect(action, &QAction::triggered, [choose, id] { choose(id); });
      }
    }
  }
};

CMenuBar::CMenuBar() : m_impl(std::make_unique<Impl>()) {}

CMenuBar::~CMenuBar() { Detach(); }

BOOL CMenuBar::Attach(CWnd* frame, CMenu* menu) {
  Detach();
  QWidget* widget = wndlayer::WidgetOf(frame);
  if (widget == nullptr || menu == nullptr) return FALSE;
  m_impl->frame = frame;
  m_impl->menu = menu;
  auto* bar = new QMenuBar(widget);
  if (auto* main = qobject_cast<QMainWindow*>(widget)) {
    main->setMenuBar(bar);
  } else if (widget->layout() != nullptr) {
    widget->layout()->setMenuBar(bar);
  }
  m_impl->bar = bar;
  m_impl->Rebuild();
  m_impl->PlaceRightControls();
  // A frame without a layout gets the bar along its top edge, sized once its menus are in and again with the
  // frame.
  if (qobject_cast<QMainWindow*>(widget) == nullptr && widget->layout() == nullptr) {
    bar->setGeometry(0, 0, widget->width(), bar->sizeHint().height());
    new BarWidthFollower(widget, bar);
  }
  bar->setVisible(m_impl->visible);
  return TRUE;
}

void CMenuBar::Detach() {
  m_impl->ReleaseRightControls();
  if (m_impl->bar) delete m_impl->bar.data();
  m_impl->bar = nullptr;
  m_impl->frame = nullptr;
  m_impl->menu = nullptr;
}

void CMenuBar::SetUpdateHandler(CmdUIHandler handler) { m_impl->update = std::move(handler); }

void CMenuBar::SetPopupInitHandler(PopupInitHandler handler) { m_impl->init = std::move(handler); }

BOOL CMenuBar::SetRightControls(const std::vector<CWnd*>& controls) {
  for (CWnd* control : controls)
    if (control == nullptr || wndlayer::WidgetOf(control) == nullptr) return FALSE;
  m_impl->ReleaseRightControls();
  m_impl->rights = controls;
  m_impl->PlaceRightControls();
  return TRUE;
}

std::vector<CWnd*> CMenuBar::GetRightControls() const { return m_impl->rights; }

BOOL CMenuBar::SetRightControl(CWnd* control) {
  return SetRightControls(control != nullptr ? std::vector<CWnd*>{control} : std::vector<CWnd*>());
}

CWnd* CMenuBar::GetRightControl() const { return m_impl->rights.empty() ? nullptr : m_impl->rights.front(); }

void CMenuBar::Refresh() { m_impl->Rebuild(); }

void CMenuBar::SetVisible(BOOL visible) {
  m_impl->visible = visible != FALSE;
  if (m_impl->bar) m_impl->bar->setVisible(m_impl->visible);
}

BOOL CMenuBar::IsVisible() const { return m_impl->bar && m_impl->visible ? TRUE : FALSE; }

namespace {
QAction* FindAction(const QList<QAction*>& actions, UINT id) {
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    if (action->menu() != nullptr) {
      if (QAction* inner = FindAction(action->menu()->actions(), id)) return inner;
    } else if (action->data().toUInt() == id) {
      return action;
    }
  }
  return nullptr;
}
}  // namespace

BOOL CMenuBar::Choose(UINT id) {
  if (!m_impl->bar || m_impl->menu == nullptr) return FALSE;
  for (int i = 0; i < m_impl->menu->GetMenuItemCount(); ++i) m_impl->InitPopup(i);
  if (m_impl->update) m_impl->menu->UpdateCommandUI(m_impl->update);
  m_impl->Rebuild();
  QAction* action = FindAction(m_impl->bar->actions(), id);
  if (action == nullptr || !action->isEnabled()) return FALSE;
  action->trigger();
  return TRUE;
}

BOOL CMenuBar::OpenPopup(int position) {
  if (!m_impl->bar || m_impl->menu == nullptr || m_impl->menu->GetSubMenu(position) == nullptr) return FALSE;
  const QList<QAction*> actions = m_impl->bar->actions();
  if (position < 0 || position >= actions.size()) return FALSE;
  QAction* action = actions[position];
  if (action->menu() == nullptr || !action->isEnabled()) return FALSE;
  // As a click on the bar's entry opens it: below the entry, the bar's own pop-up (so an Escape that closes it
  // leaves the entry highlighted, as a bar opened by hand does); the pop-up fills itself as it shows. A bar on a
  // frame never shown has no window to open from: its pop-up opens below the entry alone.
  if (m_impl->bar->isVisible() && m_impl->bar->window()->windowHandle() != nullptr) {
    m_impl->bar->setActiveAction(action);
  } else {
    const QRect entry = m_impl->bar->actionGeometry(action);
    action->menu()->popup(m_impl->bar->mapToGlobal(entry.bottomLeft()));
  }
  return action->menu()->isVisible() ? TRUE : FALSE;
}

void CMenuBar::ClosePopups() {
  if (!m_impl->bar) return;
  for (QAction* action : m_impl->bar->actions())
    if (action->menu() != nullptr) action->menu()->hide();
}

BOOL CMenuBar::IsPopupOpen() const {
  if (!m_impl->bar) return FALSE;
  for (QAction* action : m_impl->bar->actions())
    if (action->menu() != nullptr && action->menu()->isVisible()) return TRUE;
  return FALSE;
}

void CMenuBar::SetIconNameSource(IconNameSource source) {
  m_impl->icons = std::move(source);
  m_impl->Rebuild();
}

BOOL CMenuBar::HasItemIcon(UINT id) const {
  if (!m_impl->bar) return FALSE;
  QAction* action = FindAction(m_impl->bar->actions(), id);
  return action != nullptr && !action->icon().isNull() ? TRUE : FALSE;
}
