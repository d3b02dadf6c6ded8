/*
 * Runs two bars over Qt widgets: a tool bar of buttons, separators and embedded controls, and a
 * status bar of panes. Their state lives in the Impl structures, and the widgets mirror it, so a
 * bar whose window has no widget still answers questions and sends commands. In the tool bar,
 * adding or removing items goes through Rebuild, which refills the layout, and then Fit, which
 * moves what lacks room to the overflow menu. Button clicks reach the owner as synchronous
 * WM_COMMAND messages. The status bar keeps parallel lists indexed by pane. CreateToolBar or
 * CreateStatusBar must come before items or panes are added.
 */
#include "platform/ui/ToolBar.h"

#include <algorithm>
#include <memory>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/IconThemeInternal.h"
#include "platform/ui/ToolBarInternal.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuInternal.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {
// A child widget's rectangle in its parent's client coordinates, or FALSE when it has no face now.
BOOL WidgetRect(const QWidget* widget, CRect* rect) {
  // isHidden rather than isVisible: a child of a bar that is itself not shown yet still has its
  // rectangle.
  if (widget == nullptr || rect == nullptr || widget->isHidden()) return FALSE;
  // QRect::right() is the last column inside, while CRect's right edge lies just past it, so the
  // edges are built from the width: left 10 and width 20 give 30, not 29.
  const QRect g = widget->geometry();
  *rect = CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
  return TRUE;
}

// The width the bar's layout gives a widget: its wish within its bounds (a look may fix a button's size).
int LaidOutWidth(const QWidget* widget) {
  // A width set with setFixedWidth makes both bounds equal, so the clamp returns just that width.
  return std::clamp(widget->sizeHint().width(), widget->minimumWidth(), widget->maximumWidth());
}
}  // namespace

// The items in bar order, with what Qt shows of them. The layout, face, chevron and tips stay null
// when the bar has no widget, and the methods check for that.
struct CToolBar::Impl {
  struct Item {
    UINT id = 0;
    bool separator = false;
    std::string text;
    std::string tip;
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    bool overflow = false;  // hidden for lack of space: offered by the overflow button
    // Becomes null by itself when Qt deletes the widget, for instance together with the bar's
    // window.
    QPointer<QWidget> widget;
    CWnd* control = nullptr;
    DropDownHandler dropDown;
    // The drop-down's menu as it opened last: its pop-ups fill themselves from it while it shows.
    std::shared_ptr<CMenu> shown;
  };
  HWND owner = nullptr;
  QHBoxLayout* layout = nullptr;
  std::vector<Item> items;
  CmdUIHandler update;
  TipTextHandler tipText;
  std::unique_ptr<CToolTipCtrl> tips;
  ContextMenuHandler contextMenu;
  QPointer<QToolButton> chevron;
  QWidget* face = nullptr;
  // Set while Fit runs: showing and hiding widgets can resize the bar and call Fit again from
  // inside.
  bool fitting = false;

  // Shows what the user asked to see and what fits: walking the items in order, the first that does not fit
  // and every one after it are hidden for lack of space, and the overflow button offers them.
  void Fit() {
    if (face == nullptr || layout == nullptr || fitting) return;
    fitting = true;
    const QMargins margins = layout->contentsMargins();
    const int spacing = layout->spacing();
    const int chevronWidth = chevron ? LaidOutWidth(chevron) + spacing : 0;
    int needed = margins.left() + margins.right();
    // Each width is counted with a gap after it, so the last gap is one too many and is taken off
    // in the comparison below. With margins of 2 and gaps of 2, three buttons of 40 need 4 + 3 *
    // 42 = 130, less 2, so they fit in 128.
    for (const Item& it : items)
      if (it.visible && it.widget) needed += LaidOutWidth(it.widget) + spacing;
    // A width of 0 means the bar has not been laid out yet, and nothing is hidden then.
    const bool overflows = needed - spacing > face->width() && face->width() > 0;
    // The overflow button takes its share only when it is going to be shown. For a bar 100 wide
    // and an overflow button of 20, the room is 100 - 4 - 22 = 74: the first button of 40 fits,
    // the second would end at 82 and goes to the menu.
    const int room = face->width() - margins.left() - margins.right() - (overflows ? chevronWidth : 0);
    int used = 0;
    bool full = false;
    for (Item& it : items) {
      it.overflow = false;
      if (!it.visible || !it.widget) continue;
      const int width = LaidOutWidth(it.widget);
      // Once one item fails to fit, later ones are hidden even if they are narrower, so the
      // visible ones stay an unbroken run from the start.
      if (overflows && (full || used + width > room)) {
        full = true;
        it.overflow = true;
      }
      used += width + spacing;
      it.widget->setVisible(!it.overflow);
    }
    if (chevron) chevron->setVisible(overflows);
    fitting = false;
  }

  // Separators are passed over, as their id of 0 names no command. The pointer leads into the
  // vector and is good only until an item is added or removed.
  Item* Find(UINT id) {
    for (Item& it : items)
      if (!it.separator && it.id == id) return &it;
    return nullptr;
  }
  void Apply(Item& it) {
    if (!it.widget) return;
    it.widget->setEnabled(it.enabled);
    if (auto* button = qobject_cast<QToolButton*>(it.widget.data())) {
      // A button becomes checkable the first time it is checked and stays so. This has to come
      // before setChecked, which Qt ignores on a button that is not checkable.
      button->setCheckable(it.checked || button->isCheckable());
      button->setChecked(it.checked);
    }
  }
  void Rebuild() {
    if (layout == nullptr) return;
    while (layout->count() > 0) {
      // takeAt hands over the layout item, which must be deleted; the widget it refers to lives on
      // and is added again below.
      QLayoutItem* li = layout->takeAt(0);
      delete li;
    }
    for (Item& it : items)
      if (it.widget) layout->addWidget(it.widget);
    // The stretch takes the spare width, keeping the items at the left and the overflow button at
    // the right end.
    layout->addStretch(1);
    if (chevron) layout->addWidget(chevron);
    Fit();
  }
};

CToolBar::CToolBar() : m_impl(std::make_unique<Impl>()) {}

CToolBar::~CToolBar() {
  // The window goes first, while m_impl still exists: the handlers connected to its widgets reach
  // into it.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CToolBar::CreateToolBar(CWnd* owner, UINT id, DWORD style) {
  if (!Create("ToolBar", std::string(), style | WS_CHILD, CRect(0, 0, 0, 0), owner, id)) return FALSE;
  m_impl->owner = owner ? owner->GetSafeHwnd() : nullptr;
  QWidget* widget = wndlayer::WidgetOf(this);
  if (widget == nullptr) return TRUE;  // message-only parent: a bar without a face
  m_impl->layout = new QHBoxLayout(widget);
  m_impl->layout->setContentsMargins(2, 1, 2, 1);
  m_impl->layout->setSpacing(2);
  // The same order as Rebuild makes: stretch, then overflow button.
  m_impl->layout->addStretch(1);
  m_impl->face = widget;
  // The overflow button at the bar's end, shown while buttons are hidden for lack of space.
  auto* chevron = new QToolButton(widget);
  chevron->setText(QStringLiteral("»"));
  chevron->setAutoRaise(true);
  chevron->hide();
  // QRect::bottom() is the last row inside the button, so one more gives the row just below it,
  // where the menu opens.
  QObject::connect(chevron, &QToolButton::clicked, [this, chevron] {
    CPoint at(chevron->geometry().left(), chevron->geometry().bottom() + 1);
    ::ClientToScreen(GetSafeHwnd(), &at);
    ShowOverflowMenu(at);
  });
  m_impl->chevron = chevron;
  m_impl->layout->addWidget(chevron);
  // A right-click on a button is the bar's: the buttons leave the request to their parent.
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, [this](const QPoint& pos) {
    ContextMenuAsUser(CPoint(pos.x(), pos.y()));
  });
  // The buttons carry no tips of their own: the bar answers for them, so the owner can supply the text.
  m_impl->tips = std::make_unique<CToolTipCtrl>();
  if (m_impl->tips->Create(this)) {
    // The tip control asks for an id under the pointer first and then for that id's text; both
    // answers come from the bar.
    m_impl->tips->SetHitTest([this](CPoint point, CRect* rect) { return OnToolHitTest(point, rect); });
    m_impl->tips->SetNeedTextHandler([this](UINT id, CPoint) { return GetButtonTip(id); });
  }
  return TRUE;
}

BOOL CToolBar::InsertButton(int index, UINT id, const std::string& text, int style) {
  // Id 0 is refused because it stands for a separator in the id lists and for "nothing chosen" in
  // the menus.
  if (GetSafeHwnd() == nullptr || id == 0) return FALSE;
  Impl::Item item;
  item.id = id;
  item.text = text;
  if (QWidget* parent = wndlayer::WidgetOf(this)) {
    auto* button = new QToolButton(parent);
    button->setText(Q(text));
    button->setToolButtonStyle(style == 3 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    // A paint hook finds the bar's own buttons, and learns of their changes, by these.
    button->setProperty(kToolBarCommandProperty, id);
    button->setProperty(kToolBarCaptionProperty, Q(text));
    const HWND owner = m_impl->owner;
    // The handler holds the owner's handle and the id by value, not a pointer to the bar or to its
    // item, which may move within the vector.
    QObject::connect(button, &QToolButton::clicked, [owner, id] { ::SendMessage(owner, WM_COMMAND, id, 0); });
    item.widget = button;
  }
  // An index out of range, such as the -1 from AddButton, appends.
  if (index < 0 || index > static_cast<int>(m_impl->items.size())) index = static_cast<int>(m_impl->items.size());
  m_impl->items.insert(m_impl->items.begin() + index, item);
  m_impl->Rebuild();
  return TRUE;
}

BOOL CToolBar::AddButton(UINT id, const std::string& text, int style, const std::string& toolTip) {
  if (!InsertButton(-1, id, text, style)) return FALSE;
  if (!toolTip.empty()) {
    const int index = CommandToIndex(id);
    if (index >= 0) m_impl->items[static_cast<size_t>(index)].tip = toolTip;
  }
  return TRUE;
}

BOOL CToolBar::AddSeparator() {
  if (GetSafeHwnd() == nullptr) return FALSE;
  Impl::Item item;
  item.separator = true;
  if (QWidget* parent = wndlayer::WidgetOf(this)) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setProperty(kToolBarSeparatorProperty, true);
    item.widget = line;
  }
  m_impl->items.push_back(item);
  m_impl->Rebuild();
  return TRUE;
}

BOOL CToolBar::AddControl(CWnd* control, UINT id) {
  // The control must already be a child of this bar, since its widget is placed in the bar's own
  // layout.
  if (GetSafeHwnd() == nullptr || control == nullptr || control->GetParent() != this) return FALSE;
  Impl::Item item;
  item.id = id;
  item.control = control;
  item.widget = wndlayer::WidgetOf(control);
  m_impl->items.push_back(item);
  m_impl->Rebuild();
  return TRUE;
}

BOOL CToolBar::SetControlWidth(UINT id, int width) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr || it->control == nullptr || width <= 0) return FALSE;
  // Fixes both width bounds, which is what LaidOutWidth measures by.
  if (it->widget) it->widget->setFixedWidth(width);
  return TRUE;
}

BOOL CToolBar::RemoveButton(UINT id) {
  for (size_t i = 0; i < m_impl->items.size(); ++i) {
    Impl::Item& it = m_impl->items[i];
    if (it.separator || it.id != id) continue;
    // An embedded control stays its owner's window; only the bar's own buttons are deleted here.
    if (it.control == nullptr && it.widget) delete it.widget.data();
    m_impl->items.erase(m_impl->items.begin() + static_cast<long>(i));
    m_impl->Rebuild();
    return TRUE;
  }
  return FALSE;
}

void CToolBar::RemoveAll() {
  for (Impl::Item& it : m_impl->items)
    if (it.control == nullptr && it.widget) delete it.widget.data();
  m_impl->items.clear();
  m_impl->Rebuild();
}

int CToolBar::GetButtonCount() const { return static_cast<int>(m_impl->items.size()); }

// An index out of range gives the largest UINT, a separator gives 0.
UINT CToolBar::GetItemID(int index) const {
  if (index < 0 || index >= GetButtonCount()) return static_cast<UINT>(-1);
  const Impl::Item& it = m_impl->items[static_cast<size_t>(index)];
  return it.separator ? 0 : it.id;
}

// The index counts separators too, so it can be passed to GetItemID and GetItemRect.
int CToolBar::CommandToIndex(UINT id) const {
  for (size_t i = 0; i < m_impl->items.size(); ++i)
    if (!m_impl->items[i].separator && m_impl->items[i].id == id) return static_cast<int>(i);
  return -1;
}

std::vector<UINT> CToolBar::GetCommandIds() const {
  std::vector<UINT> ids;
  for (const Impl::Item& it : m_impl->items) ids.push_back(it.separator ? 0 : it.id);
  return ids;
}

BOOL CToolBar::SetButtonText(UINT id, const std::string& text) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr) return FALSE;
  // The text is kept here as well as on the button: the overflow menu and GetButtonTip read it,
  // also when the button shows only a picture.
  it->text = text;
  if (auto* button = qobject_cast<QToolButton*>(it->widget.data())) {
    button->setText(Q(text));
    button->setProperty(kToolBarCaptionProperty, Q(text));
  }
  return TRUE;
}

std::string CToolBar::GetButtonText(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  return it ? it->text : std::string();
}

BOOL CToolBar::SetButtonIcon(UINT id, const std::string& iconName) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr || it->control != nullptr) return FALSE;
  auto* button = qobject_cast<QToolButton*>(it->widget.data());
  if (button == nullptr) return FALSE;
  const QIcon icon = wndlayer::ThemeIcon(iconName);
  // An unknown icon name leaves the button as it was.
  if (icon.isNull()) return FALSE;
  button->setIcon(icon);
  // A caption-only button becomes a picture with the caption as its tip; one with the caption below keeps it.
  if (button->toolButtonStyle() == Qt::ToolButtonTextOnly) button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setProperty(kToolBarIconProperty, Q(iconName));
  return TRUE;
}

BOOL CToolBar::HasButtonIcon(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  auto* button = it != nullptr ? qobject_cast<QToolButton*>(it->widget.data()) : nullptr;
  return button != nullptr && !button->icon().isNull() && button->toolButtonStyle() != Qt::ToolButtonTextOnly
             ? TRUE
             : FALSE;
}

BOOL CToolBar::SetButtonVisible(UINT id, BOOL visible) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr) return FALSE;
  it->visible = visible != FALSE;
  // Fit passes over items that are switched off, so hiding has to happen here. For one switched
  // on, Fit then decides whether it has room.
  if (it->widget) it->widget->setVisible(it->visible);
  m_impl->Fit();
  return TRUE;
}

// Tells what was asked for, not what is on screen: a button moved to the overflow menu still
// counts as visible.
BOOL CToolBar::IsButtonVisible(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  return it && it->visible ? TRUE : FALSE;
}

BOOL CToolBar::IsButtonEnabled(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  return it && it->enabled ? TRUE : FALSE;
}

BOOL CToolBar::IsButtonChecked(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  return it && it->checked ? TRUE : FALSE;
}

void CToolBar::EnableButton(UINT id, BOOL enable) {
  if (Impl::Item* it = m_impl->Find(id)) {
    // The state is stored first and then applied, so a bar without widgets remembers it too.
    it->enabled = enable != FALSE;
    m_impl->Apply(*it);
  }
}

void CToolBar::CheckButton(UINT id, BOOL check) {
  if (Impl::Item* it = m_impl->Find(id)) {
    it->checked = check != FALSE;
    m_impl->Apply(*it);
  }
}

void CToolBar::SetUpdateHandler(CmdUIHandler handler) { m_impl->update = std::move(handler); }

// Asks the handler about each item except separators, starting from its present state, so whatever
// the handler leaves untouched stays as it was. The handler is called inside the loop over the
// items and must not add or remove any.
void CToolBar::UpdateCommandUI() {
  if (!m_impl->update) return;
  for (Impl::Item& it : m_impl->items) {
    if (it.separator) continue;
    CCmdUI ui;
    ui.m_nID = it.id;
    ui.m_pOther = it.control;
    ui.m_enabled = it.enabled ? TRUE : FALSE;
    ui.m_checked = it.checked ? TRUE : FALSE;
    m_impl->update(ui);
    it.enabled = ui.m_enabled != FALSE;
    it.checked = ui.m_checked != FALSE;
    if (ui.m_textSet) SetButtonText(it.id, ui.m_text);
    m_impl->Apply(it);
  }
}

// Acts as a user's click: a disabled button or an embedded control refuses. With a widget, the
// button's own clicked handler sends the command; without one, the command is sent directly.
BOOL CToolBar::ClickButton(UINT id) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr || !it->enabled || it->control != nullptr) return FALSE;
  if (auto* button = qobject_cast<QToolButton*>(it->widget.data())) {
    button->click();
    return TRUE;
  }
  ::SendMessage(m_impl->owner, WM_COMMAND, id, 0);
  return TRUE;
}

int CToolBar::GetBarHeight() const {
  QWidget* widget = wndlayer::WidgetOf(const_cast<CToolBar*>(this));
  return widget ? widget->sizeHint().height() : 0;
}

void CToolBar::SetTipTextHandler(TipTextHandler handler) { m_impl->tipText = std::move(handler); }

BOOL CToolBar::SetButtonTip(UINT id, const std::string& tip) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr) return FALSE;
  it->tip = tip;
  return TRUE;
}

// The button's own tip comes first, then a non-empty answer of the tip handler, then the caption.
// A button showing just a picture is thus still named.
std::string CToolBar::GetButtonTip(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr) return std::string();
  if (!it->tip.empty()) return it->tip;
  if (m_impl->tipText) {
    std::string text = m_impl->tipText(id);
    if (!text.empty()) return text;
  }
  return it->text;
}

// FALSE also for a button hidden for lack of space, so tips and hit tests pass it over.
BOOL CToolBar::GetItemRect(int index, CRect* rect) const {
  if (index < 0 || index >= GetButtonCount()) return FALSE;
  return WidgetRect(m_impl->items[static_cast<size_t>(index)].widget.data(), rect);
}

// Gives the command id rather than the index, and -1 over a separator or an empty spot.
int CToolBar::OnToolHitTest(CPoint point, CRect* toolRect) const {
  for (int i = 0; i < GetButtonCount(); ++i) {
    const Impl::Item& it = m_impl->items[static_cast<size_t>(i)];
    CRect rect;
    if (it.separator || !GetItemRect(i, &rect) || !rect.PtInRect(point)) continue;
    if (toolRect != nullptr) *toolRect = rect;
    return static_cast<int>(it.id);
  }
  return -1;
}

std::string CToolBar::GetTipTextAt(CPoint point) const {
  return m_impl->tips ? m_impl->tips->GetTipTextAt(point) : std::string();
}

CToolTipCtrl* CToolBar::GetToolTips() const { return m_impl->tips.get(); }

// The panes, tips, labels, controls and enabled flags are parallel: entry i of each belongs to
// pane i. SetPanes and InsertPane must keep them equally long, as the other methods check an index
// against the panes alone.
struct CStatusBar::Impl {
  QHBoxLayout* layout = nullptr;
  std::vector<Pane> panes;
  std::vector<std::string> tips;
  std::vector<QPointer<QLabel>> labels;
  std::vector<QPointer<QWidget>> controls;  // a pane's control in its label's place, or null
  std::vector<bool> enabled;
  int minHeight = 0;
  TipTextHandler tipText;
  size_t tipMaxChars = 0;
  std::unique_ptr<CToolTipCtrl> toolTips;
};

CStatusBar::CStatusBar() : m_impl(std::make_unique<Impl>()) {}

CStatusBar::~CStatusBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CStatusBar::CreateStatusBar(CWnd* owner, UINT id, DWORD style) {
  if (!Create("StatusBar", std::string(), style | WS_CHILD, CRect(0, 0, 0, 0), owner, id)) return FALSE;
  if (QWidget* widget = wndlayer::WidgetOf(this)) {
    m_impl->layout = new QHBoxLayout(widget);
    m_impl->layout->setContentsMargins(2, 1, 2, 1);
    m_impl->layout->setSpacing(4);
    m_impl->toolTips = std::make_unique<CToolTipCtrl>();
    if (m_impl->toolTips->Create(this)) {
      m_impl->toolTips->SetHitTest([this](CPoint point, CRect* rect) {
        const int index = HitTestPane(point);
        if (index < 0) return -1;
        GetItemRect(index, rect);
        // The tip control gets the pane's id, not its index.
        return static_cast<int>(m_impl->panes[static_cast<size_t>(index)].id);
      });
      m_impl->toolTips->SetNeedTextHandler([this](UINT id, CPoint point) {
        // The pane is found again from the point, because several panes may share an id. Its own
        // tip is returned whole; the length limit applies to the handler's text alone.
        const int index = HitTestPane(point);
        if (index >= 0 && !m_impl->tips[static_cast<size_t>(index)].empty())
          return m_impl->tips[static_cast<size_t>(index)];
        return m_impl->tipText ? CToolTipCtrl::CutToChars(m_impl->tipText(id), m_impl->tipMaxChars) : std::string();
      });
    }
  }
  return TRUE;
}

namespace {

// A pane's face: a sunken label of its text, of its width (stretching for a width of 0 or less).
QLabel* MakePaneLabel(QWidget* parent, const CStatusBar::Pane& pane) {
  auto* label = new QLabel(Q(pane.text), parent);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  // Three cases: a pane that fits its text takes the text's width but at least the given one, a
  // positive width such as 120 is fixed at 120, and 0 or less stretches with the bar.
  if (pane.fitsText) {
    // The layout gives it its text's width, and again whenever the text changes.
    label->setMinimumWidth(std::max(pane.width, 0));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  } else if (pane.width > 0) {
    label->setFixedWidth(pane.width);
  } else {
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }
  return label;
}

}  // namespace

// Replaces all panes; tips and enabled states start anew.
BOOL CStatusBar::SetPanes(const std::vector<Pane>& panes) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  for (auto& label : m_impl->labels)
    if (label) delete label.data();
  m_impl->labels.clear();
  // Controls are not the bar's to delete: they leave the layout and are hidden. The labels above
  // were its own and were deleted, including those standing hidden behind a control.
  for (auto& control : m_impl->controls) {
    if (!control || m_impl->layout == nullptr) continue;
    m_impl->layout->removeWidget(control.data());
    control->hide();
  }
  m_impl->controls.assign(panes.size(), nullptr);
  m_impl->enabled.assign(panes.size(), true);
  m_impl->panes = panes;
  m_impl->tips.assign(panes.size(), std::string());
  QWidget* widget = wndlayer::WidgetOf(this);
  for (const Pane& pane : panes) {
    QPointer<QLabel> label;
    if (widget != nullptr && m_impl->layout != nullptr) {
      label = MakePaneLabel(widget, pane);
      m_impl->layout->addWidget(label);
    }
    // Pushed even when null, so the labels stay in step with the panes on a bar without a widget.
    m_impl->labels.push_back(label);
  }
  return TRUE;
}

int CStatusBar::GetPaneCount() const { return static_cast<int>(m_impl->panes.size()); }

int CStatusBar::CommandToIndex(UINT id) const {
  for (size_t i = 0; i < m_impl->panes.size(); ++i)
    if (m_impl->panes[i].id == id) return static_cast<int>(i);
  return -1;
}

BOOL CStatusBar::SetPaneText(int index, const std::string& text) {
  if (index < 0 || index >= GetPaneCount()) return FALSE;
  m_impl->panes[static_cast<size_t>(index)].text = text;
  // The label follows the text even while a control covers it.
  if (auto& label = m_impl->labels[static_cast<size_t>(index)]) label->setText(Q(text));
  return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const {
  if (index < 0 || index >= GetPaneCount()) return std::string();
  return m_impl->panes[static_cast<size_t>(index)].text;
}

BOOL CStatusBar::InsertPane(int index, const Pane& pane) {
  // An index equal to the pane count is allowed and appends.
  if (GetSafeHwnd() == nullptr || index < 0 || index > GetPaneCount()) return FALSE;
  const auto at = static_cast<std::ptrdiff_t>(index);
  QPointer<QLabel> label;
  if (QWidget* widget = wndlayer::WidgetOf(this); widget != nullptr && m_impl->layout != nullptr) {
    label = MakePaneLabel(widget, pane);
    // The layout holds one item per pane, in pane order.
    m_impl->layout->insertWidget(index, label);
    label->show();
  }
  // All five lists grow at the same place, or later indexes would reach another pane's data.
  m_impl->panes.insert(m_impl->panes.begin() + at, pane);
  m_impl->labels.insert(m_impl->labels.begin() + at, label);
  m_impl->controls.insert(m_impl->controls.begin() + at, nullptr);
  m_impl->enabled.insert(m_impl->enabled.begin() + at, true);
  m_impl->tips.insert(m_impl->tips.begin() + at, std::string());
  return TRUE;
}

BOOL CStatusBar::SetPaneWidth(int index, int width) {
  if (index < 0 || index >= GetPaneCount()) return FALSE;
  const size_t at = static_cast<size_t>(index);
  m_impl->panes[at].width = width;
  // The width goes to whichever stands in the layout, the control or the label.
  QWidget* face = m_impl->controls[at] ? m_impl->controls[at].data() : m_impl->labels[at].data();
  if (face != nullptr && width > 0) face->setFixedWidth(width);
  return TRUE;
}

int CStatusBar::GetTextFitWidth(const std::string& text) const {
  QWidget* widget = wndlayer::WidgetOf(const_cast<CStatusBar*>(this));
  if (widget == nullptr) return 0;
  // A pane's face as the bar makes it, measured, never shown.
  Pane pane;
  pane.text = text;
  pane.fitsText = true;
  pane.width = 0;
  std::unique_ptr<QLabel> face(MakePaneLabel(nullptr, pane));
  // A label without a parent would measure with the application's font, so it is given the bar's.
  face->setFont(widget->font());
  return face->sizeHint().width();
}

// The width that was set, which for a stretching or text-fitting pane is not the width on screen.
int CStatusBar::GetPaneWidth(int index) const {
  if (index < 0 || index >= GetPaneCount()) return 0;
  return m_impl->panes[static_cast<size_t>(index)].width;
}

BOOL CStatusBar::SetPaneEnabled(int index, BOOL enabled) {
  if (index < 0 || index >= GetPaneCount()) return FALSE;
  const size_t at = static_cast<size_t>(index);
  m_impl->enabled[at] = enabled != FALSE;
  // Greys the label; a control in the pane keeps its own state.
  if (auto& label = m_impl->labels[at]) label->setEnabled(enabled != FALSE);
  return TRUE;
}

BOOL CStatusBar::IsPaneEnabled(int index) const {
  if (index < 0 || index >= GetPaneCount()) return FALSE;
  return m_impl->enabled[static_cast<size_t>(index)] ? TRUE : FALSE;
}

// Puts a child window of the bar in the pane's place. It fails on a bar without a widget, where
// there is no label to replace.
BOOL CStatusBar::SetPaneControl(int index, CWnd* control) {
  if (index < 0 || index >= GetPaneCount() || control == nullptr || control->GetParent() != this) return FALSE;
  const size_t at = static_cast<size_t>(index);
  QWidget* widget = wndlayer::WidgetOf(control);
  QLabel* label = m_impl->labels[at].data();
  if (widget == nullptr || label == nullptr || m_impl->layout == nullptr) return FALSE;
  // The layout hands back the label's item and no longer owns it.
  delete m_impl->layout->replaceWidget(label, widget);
  // The label is kept, hidden, in its list: it still takes the pane's text, and SetPanes deletes
  // it later. The control took its position, so the layout still has one item per pane.
  label->hide();
  m_impl->controls[at] = widget;
  const int width = m_impl->panes[at].width;
  if (width > 0) widget->setFixedWidth(width);
  widget->show();
  return TRUE;
}

int CStatusBar::GetBarHeight() const {
  QWidget* widget = wndlayer::WidgetOf(const_cast<CStatusBar*>(this));
  const int natural = widget ? widget->sizeHint().height() : 0;
  // Without a widget the natural height is 0 and the minimum alone counts.
  return std::max(natural, m_impl->minHeight);
}

void CStatusBar::SetMinHeight(int height) {
  m_impl->minHeight = height;
  if (QWidget* widget = wndlayer::WidgetOf(this)) widget->setMinimumHeight(height);
}

void CStatusBar::SetTipTextHandler(TipTextHandler handler, size_t maxChars) {
  m_impl->tipText = std::move(handler);
  m_impl->tipMaxChars = maxChars;
}

BOOL CStatusBar::SetPaneTip(int index, const std::string& tip) {
  if (index < 0 || index >= GetPaneCount()) return FALSE;
  m_impl->tips[static_cast<size_t>(index)] = tip;
  return TRUE;
}

std::string CStatusBar::GetPaneTip(int index) const {
  if (index < 0 || index >= GetPaneCount()) return std::string();
  return m_impl->tips[static_cast<size_t>(index)];
}

BOOL CStatusBar::GetItemRect(int index, CRect* rect) const {
  if (index < 0 || index >= GetPaneCount()) return FALSE;
  const size_t at = static_cast<size_t>(index);
  return WidgetRect(m_impl->controls[at] ? m_impl->controls[at].data() : m_impl->labels[at].data(), rect);
}

// The gaps between panes belong to none and give -1.
int CStatusBar::HitTestPane(CPoint point) const {
  for (int i = 0; i < GetPaneCount(); ++i) {
    CRect rect;
    if (GetItemRect(i, &rect) && rect.PtInRect(point)) return i;
  }
  return -1;
}

std::string CStatusBar::GetTipTextAt(CPoint point) const {
  return m_impl->toolTips ? m_impl->toolTips->GetTipTextAt(point) : std::string();
}

CToolTipCtrl* CStatusBar::GetToolTips() const { return m_impl->toolTips.get(); }

void CToolBar::SetContextMenuHandler(ContextMenuHandler handler) { m_impl->contextMenu = std::move(handler); }

// Takes a point in the bar's client coordinates and hands the handler a screen point. A real
// right-click comes through here as well.
BOOL CToolBar::ContextMenuAsUser(CPoint point) {
  if (!m_impl->contextMenu || GetSafeHwnd() == nullptr) return FALSE;
  CPoint screen = point;
  ::ClientToScreen(GetSafeHwnd(), &screen);
  // The handler may destroy the bar (a menu command that rebuilds the bars): it is called from a copy.
  const ContextMenuHandler handler = m_impl->contextMenu;
  // Nothing of the bar is touched after this call, for the same reason.
  handler(screen);
  return TRUE;
}

void CToolBar::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A new width can push buttons into the overflow menu or bring them back.
  m_impl->Fit();
}

// Embedded controls are listed here, although FillOverflowMenu leaves them out.
std::vector<UINT> CToolBar::GetOverflowIds() const {
  std::vector<UINT> ids;
  for (const Impl::Item& it : m_impl->items)
    if (it.overflow && !it.separator) ids.push_back(it.id);
  return ids;
}

// isHidden speaks of the button itself, so the answer holds while the whole bar is not shown.
BOOL CToolBar::IsOverflowShown() const { return m_impl->chevron && !m_impl->chevron->isHidden() ? TRUE : FALSE; }

BOOL CToolBar::SetButtonDropDown(UINT id, DropDownHandler handler) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr || it->control != nullptr) return FALSE;
  it->dropDown = std::move(handler);
  auto* button = qobject_cast<QToolButton*>(it->widget.data());
  if (button == nullptr) return TRUE;  // a bar without a face keeps the handler for FillDropDownMenu
  // An empty handler takes the arrow away and turns the button back into a plain one.
  if (!it->dropDown) {
    delete button->menu();
    button->setMenu(nullptr);
    button->setPopupMode(QToolButton::DelayedPopup);
    return TRUE;
  }
  // A menu made earlier is kept when the handler is replaced: it looks up the current handler each
  // time it opens.
  if (button->menu() == nullptr) {
    // The arrow's menu is made anew each time it opens, from what the handler puts in now.
    auto* qmenu = new QMenu(button);
    const HWND owner = m_impl->owner;
    QObject::connect(qmenu, &QMenu::aboutToShow, [this, qmenu, id, owner] {
      qmenu->clear();
      // Looked up by id at opening, as items may have been added or removed since the menu was
      // made.
      Impl::Item* shownItem = m_impl->Find(id);
      if (shownItem == nullptr) return;
      auto menu = std::make_shared<CMenu>();
      if (FillDropDownMenu(id, *menu))
        wndlayer::FillQtMenu(qmenu, *menu, [owner](UINT chosen) { ::SendMessage(owner, WM_COMMAND, chosen, 0); });
      // Replaces the menu of the previous opening, whose entries were cleared from qmenu above.
      shownItem->shown = std::move(menu);
    });
    button->setMenu(qmenu);
  }
  button->setPopupMode(QToolButton::MenuButtonPopup);
  return TRUE;
}

BOOL CToolBar::HasButtonDropDown(UINT id) const {
  Impl::Item* it = m_impl->Find(id);
  return it != nullptr && it->dropDown ? TRUE : FALSE;
}

BOOL CToolBar::FillDropDownMenu(UINT id, CMenu& menu) const {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr || !it->dropDown) return FALSE;
  menu.CreatePopupMenu();
  // The handler must not add or remove buttons while it fills the menu, because the item it was
  // called from lies in the vector.
  it->dropDown(id, menu);
  // Runs after the handler, so the bar's update handler can set the states of the entries just
  // added.
  if (m_impl->update) menu.UpdateCommandUI(m_impl->update);
  return menu.GetMenuItemCount() > 0 ? TRUE : FALSE;
}

// Opens the menu as the arrow would. It refuses a disabled button and one whose handler put
// nothing in.
BOOL CToolBar::DropDownAsUser(UINT id) {
  Impl::Item* it = m_impl->Find(id);
  if (it == nullptr || !it->dropDown || !it->enabled) return FALSE;
  CMenu menu;
  if (!FillDropDownMenu(id, menu)) return FALSE;
  // Below the button, where its arrow opens it.
  CPoint at(0, 0);
  CRect rect;
  const int index = CommandToIndex(id);
  // Without a rectangle, as for a button in the overflow menu, the menu opens at the bar's
  // top-left corner.
  if (GetItemRect(index, &rect)) at = CPoint(rect.left, rect.bottom);
  ::ClientToScreen(GetSafeHwnd(), &at);
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, this);
  // Sent straight to the owner: an entry's id need not belong to a button of the bar, so
  // ClickButton might not find it.
  if (chosen != 0) ::SendMessage(m_impl->owner, WM_COMMAND, chosen, 0);
  return TRUE;
}

BOOL CToolBar::FillOverflowMenu(CMenu& menu) const {
  // Copies of the buttons hidden for lack of space, in their states; their separators are left out, and so are
  // embedded controls, which a menu cannot hold.
  if (!menu.IsCreated()) menu.CreatePopupMenu();
  int added = 0;
  for (const Impl::Item& it : m_impl->items) {
    if (!it.overflow || it.separator || it.control != nullptr) continue;
    menu.AppendMenu(MF_STRING | (it.enabled ? 0 : MF_GRAYED) | (it.checked ? MF_CHECKED : 0), it.id, it.text);
    ++added;
  }
  // FALSE when just separators or controls lack room, and then no empty menu is opened.
  return added > 0 ? TRUE : FALSE;
}

BOOL CToolBar::ShowOverflowMenu(CPoint screen) {
  // The states are refreshed first, because the menu copies them from the items.
  UpdateCommandUI();
  CMenu menu;
  if (!FillOverflowMenu(menu)) return FALSE;
  // The chosen command goes to the owner, as the button's click would.
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, this);
  // These ids are the bar's own buttons, so the choice goes through ClickButton, which checks once
  // more that the button is enabled.
  if (chosen != 0) ClickButton(chosen);
  return TRUE;
}
