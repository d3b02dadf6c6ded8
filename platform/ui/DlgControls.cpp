/*
 * Puts a Qt widget inside the frame widget of a control window and translates between Win32-style
 * calls and that widget. CreateFromTemplate makes the window first, lets the class's BuildControl
 * make and embed the Qt widget, then routes the window text to it, so SetWindowText and GetText
 * meet in the same place. DlgControlImpl is the state the methods share; they test its pointers
 * before use, because a window without a widget has no Qt control. User actions travel the other
 * way, from Qt signals and event filters through the virtual hooks to NotifyParent, which sends
 * WM_COMMAND to the parent.
 */
#include "platform/ui/DlgControls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QPalette>
#include <QValidator>
#include <tuple>

#include "platform/ui/DCInternal.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"
#include "platform/ui/SysColor.h"

// The Qt control inside the window's widget (the widget is only its frame).
struct DlgControlImpl {
  // BuildControl sets one of these five pointers. The widget belongs to its Qt parent, the frame,
  // and a QPointer turns null when the widget is deleted, so a method called afterwards takes its
  // path for no control and touches no freed memory.
  QPointer<QAbstractButton> button;
  QPointer<QLineEdit> line;
  QPointer<QPlainTextEdit> text;
  QPointer<QComboBox> combo;
  QPointer<QLabel> label;
  // Owned here because the filter is made without a Qt parent; a QObject that is deleted takes
  // itself off the objects it filters.
  std::unique_ptr<QObject> keys;  // an editable combo box's key watcher
  std::string pendingText;  // the text while there is no Qt control (message-only windows in a worker)
  // While false, GetFont works out a description from the Qt font instead of returning the stored
  // one.
  bool hasFont = false;
  LOGFONT font;  // the font given with SetFont
};

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// A read-only edit stands on the face of the dialog (COLOR_BTNFACE), as Windows paints it, so an empty one is
// no white box among the controls; an edit that can be typed into keeps the window colour.
void ShowReadOnlyFace(QWidget* edit, bool readOnly) {
  // Only the active and inactive groups change, so a disabled edit keeps its own base colour.
  // Going back to writable takes the application's base colour, not the one the edit had before: a
  // background given with SetTextColors has to be set after the read-only state, or it is replaced
  // here.
  QPalette palette = edit->palette();
  const QColor base = readOnly ? ToQColor(GetSysColor(COLOR_BTNFACE)) : QApplication::palette().color(QPalette::Base);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::Base, base);
  edit->setPalette(palette);
}

// Puts the control into the frame widget, filling it, and hands it the frame's focus.
void Embed(CWnd* wnd, QWidget* control) {
  // The frame must exist, which CreateFromTemplate checks before it calls BuildControl. Adding the
  // control to the layout makes it a child of the frame, which then deletes it.
  QWidget* frame = wndlayer::WidgetOf(wnd);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(control);
  frame->setFocusProxy(control);
  // A child added to a widget already shown stays hidden until shown itself: a control made in a window that
  // shows (WS_VISIBLE into a visible parent) showed nothing, on the screen and in print.
  if (frame->isVisible()) control->show();
}

// Refuses, as it is typed, a text the edit does not take (the edit's own rule).
class EditTextValidator : public QValidator {
 public:
  EditTextValidator(QObject* parent, std::function<bool(const QString&)> accepts)
      : QValidator(parent), accepts_(std::move(accepts)) {}
  // The answer is never Intermediate, so QLineEdit drops a refused keystroke or paste at once and
  // keeps the text it had. The input is the whole text as it would become, not just the typed
  // part.
  State validate(QString& input, int&) const override { return accepts_(input) ? Acceptable : Invalid; }

 private:
  std::function<bool(const QString&)> accepts_;
};

// Tells an edit's parent of the focus its Qt control gains or loses as the focus moves between controls.
// Nothing is told while the control is hidden or its dialog is destroyed: the parent may be half gone by then.
class EditFocusFilter : public QObject {
 public:
  // Being a child of the control it watches, the filter is deleted with it, so the plain pointer
  // control_ stays valid for as long as events arrive.
  EditFocusFilter(QWidget* control, std::function<void(WORD)> notify)
      : QObject(control), control_(control), notify_(std::move(notify)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusEvent && watched == control_ && control_->isVisible() && !Silenced() &&
        !ActivationOnly(static_cast<QFocusEvent*>(event)->reason()))
      notify_(event->type() == QEvent::FocusIn ? EN_SETFOCUS : EN_KILLFOCUS);
    // The event is passed on, not consumed: the control still has to handle its focus change, to
    // show or hide the caret for instance.
    return QObject::eventFilter(watched, event);
  }
  // The window system's activation of the dialog (or of a pop-up over it) arrives at its own time; the focus
  // stays on the same control, so the dialog is told nothing.
  static bool ActivationOnly(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
  }
  // The property may stand on any ancestor, so marking the dialog's widget once silences the edits
  // inside it.
  bool Silenced() const {
    for (const QWidget* w = control_; w != nullptr; w = w->parentWidget())
      if (w->property(wndlayer::kEditFocusSilent).toBool()) return true;
    return false;
  }

 private:
  QWidget* control_;
  std::function<void(WORD)> notify_;
};

// Push buttons and check boxes share one class name, as on Windows; CButton::BuildControl tells
// them apart by kind and style.
const char* ClassOf(DlgItemTemplate::Kind kind) {
  switch (kind) {
    case DlgItemTemplate::Kind::Button:
    case DlgItemTemplate::Kind::CheckBox: return "Button";
    case DlgItemTemplate::Kind::Edit: return "Edit";
    case DlgItemTemplate::Kind::ComboBox: return "ComboBox";
    case DlgItemTemplate::Kind::Static: return "Static";
  }
  return "Static";
}

}  // namespace

CDlgControl::CDlgControl() : m_ctl(std::make_unique<DlgControlImpl>()) {}

// m_ctl is destroyed before the CWnd base, and both text callbacks reach into it through plain
// pointers. They are cleared here so that the base, which lives a little longer, cannot call them.
CDlgControl::~CDlgControl() {
  if (m_hWnd) DestroyWindow();
  // The control's text goes before the window that asks it for its text.
  WndImpl* impl = WndImpl::Of(this);
  impl->textSink = nullptr;
  impl->textSource = nullptr;
}

BOOL CDlgControl::CreateFromTemplate(const DlgItemTemplate& item, CWnd* parent) {
  // Only WS_DISABLED is taken from the template's style for the window. The bits particular to a
  // control, such as ES_READONLY or BS_PUSHLIKE, are read from the item by BuildControl.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (item.style & WS_DISABLED);
  if (!Create(ClassOf(item.kind), item.text, style, item.rect, parent, static_cast<UINT>(item.id))) return FALSE;
  // This has to come before the text is passed on below, since the sink picks its target by which
  // pointer BuildControl has set. Without a widget the step is left out and the text lives in
  // pendingText alone.
  if (wndlayer::WidgetOf(this) != nullptr) BuildControl(item);
  m_ctl->pendingText = item.text;
  // The window text is the control's own from now on (SetWindowText and GetWindowText reach it).
  WndImpl* impl = WndImpl::Of(this);
  DlgControlImpl* ctl = m_ctl.get();
  impl->textSink = [ctl](const std::string& text) {
    ctl->pendingText = text;
    if (ctl->line) ctl->line->setText(Q(text));
    else if (ctl->text) ctl->text->setPlainText(Q(text));
    else if (ctl->combo) ctl->combo->setEditText(Q(text));
    else if (ctl->button) ctl->button->setText(Q(text));
    else if (ctl->label) ctl->label->setText(Q(text));
  };
  // Captures the object and not just its state, so a class that overrides GetText is asked through
  // its override.
  impl->textSource = [this] { return GetText(); };
  // The template's text shows in the control as in the window (an edit created with a text holds it).
  if (!item.text.empty()) impl->textSink(item.text);
  return TRUE;
}

void CDlgControl::SetText(const std::string& text) {
  // The window text's own path shows it in the control.
  SetWindowText(text);
}

std::string CDlgControl::GetText() const {
  if (m_ctl->line) return S(m_ctl->line->text());
  if (m_ctl->text) return S(m_ctl->text->toPlainText());
  if (m_ctl->combo) return S(m_ctl->combo->currentText());
  if (m_ctl->button) return S(m_ctl->button->text());
  if (m_ctl->label) return S(m_ctl->label->text());
  return m_ctl->pendingText;
}

namespace {

// The Qt control whatever its kind, for work that is the same for all, such as fonts and colours;
// null when there is none.
QWidget* QtControlOf(const DlgControlImpl& ctl) {
  if (ctl.line) return ctl.line;
  if (ctl.text) return ctl.text;
  if (ctl.combo) return ctl.combo;
  if (ctl.button) return ctl.button;
  if (ctl.label) return ctl.label;
  return nullptr;
}

// COLORREF keeps red in the lowest byte: 0x000000FF becomes QColor(255, 0, 0).
QColor ColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

BOOL CDlgControl::GetFont(LOGFONT* lf) const {
  const QWidget* control = QtControlOf(*m_ctl);
  if (lf == nullptr || control == nullptr) return FALSE;
  if (m_ctl->hasFont) {
    *lf = m_ctl->font;
    return TRUE;
  }
  const QFont f = control->font();
  *lf = LOGFONT{};
  // Qt reports a pixel size of -1 for a font set in points, which is then converted and rounded: 9
  // points at 96 pixels an inch give 9 * 96 / 72 + 0.5 = 12.5, cut to 12, so lfHeight is -12.
  const int pixels = f.pixelSize() > 0 ? f.pixelSize()
                                       : static_cast<int>(f.pointSizeF() * GetScreenLogPixelsY() / 72.0 + 0.5);
  lf->lfHeight = -pixels;
  lf->lfWeight = f.weight();
  lf->lfItalic = f.italic() ? 1 : 0;
  lf->lfUnderline = f.underline() ? 1 : 0;
  lf->lfStrikeOut = f.strikeOut() ? 1 : 0;
  lf->lfFaceName = f.family().toStdString();
  return TRUE;
}

void CDlgControl::SetFont(const CFont* font, BOOL redraw) {
  QWidget* control = QtControlOf(*m_ctl);
  if (font == nullptr || control == nullptr) return;
  LOGFONT lf;
  font->GetLogFont(&lf);
  control->setFont(ToQFont(lf, font->PointSize10(), control->font()));
  // Keeping the LOGFONT lets GetFont return just what was given, without the losses of a way
  // through QFont and back.
  m_ctl->hasFont = true;
  m_ctl->font = lf;
  if (redraw) control->update();
}

void CDlgControl::SetTextColors(COLORREF text, COLORREF background, COLORREF disabledText,
                                COLORREF disabledBackground, BOOL transparent) {
  QWidget* control = QtControlOf(*m_ctl);
  if (control == nullptr) return;
  QPalette palette = control->palette();
  // An edit paints its ground in the base colour (which a button's indicator takes too: only edits set it).
  const bool edit = qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QPlainTextEdit*>(control) != nullptr;
  for (const auto& [group, fore, back] : {std::tuple{QPalette::Active, text, background},
                                          std::tuple{QPalette::Inactive, text, background},
                                          std::tuple{QPalette::Disabled, disabledText, disabledBackground}}) {
    // Qt widgets read their text colour from different roles (a label WindowText, a push button
    // ButtonText, an edit Text), so the colour goes into all three and the kind of control need
    // not be known.
    palette.setColor(group, QPalette::WindowText, ColorOf(fore));
    palette.setColor(group, QPalette::ButtonText, ColorOf(fore));
    palette.setColor(group, QPalette::Text, ColorOf(fore));
    palette.setColor(group, QPalette::Window, ColorOf(back));
    if (edit) palette.setColor(group, QPalette::Base, ColorOf(back));
  }
  control->setPalette(palette);
  control->setAutoFillBackground(transparent == FALSE);
  control->update();
}

// The id is the low word and the code the high word: id 1001 (0x03E9) with EN_CHANGE (0x0300)
// makes 0x030003E9. SendMessage returns after the parent has handled the message, so whatever the
// handler changes is already in force when this method returns.
void CDlgControl::NotifyParent(WORD code) {
  CWnd* parent = GetParent();
  if (parent == nullptr || m_hWnd == nullptr) return;
  ::SendMessage(parent->m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code),
                reinterpret_cast<LPARAM>(m_hWnd));
}

void CEdit::WatchFocus(QWidget* control) {
  control->installEventFilter(new EditFocusFilter(control, [this](WORD code) {
    OnEditFocus(code == EN_SETFOCUS ? TRUE : FALSE);
    NotifyParent(code);
  }));
}

// The keyboard focus is on the inner Qt control, or deeper still in the edit of a combo box, so
// the search climbs to the nearest frame and returns that frame's window.
CWnd* GetFocusWnd() {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* frame = dynamic_cast<WndWidget*>(w)) return frame->Owner();
  }
  return nullptr;
}

// ---- CButton ---------------------------------------------------------------------------------------------------

void CButton::BuildControl(const DlgItemTemplate& item) {
  // The button type is a number in the low four bits, not a set of flags, so it is masked and
  // compared as a whole.
  const bool radio = (item.style & 0x0F) == BS_AUTORADIOBUTTON;
  checkBox_ = radio || item.kind == DlgItemTemplate::Kind::CheckBox || (item.style & 0x0F) == BS_AUTOCHECKBOX;
  QAbstractButton* button = nullptr;
  if (radio) {
    auto* radioButton = new QRadioButton(Q(item.text));
    // Groups are the dialog's: a click checks this one and the dialog unchecks the rest of its group.
    radioButton->setAutoExclusive(false);
    // Without auto-exclusion a click on a checked radio button would uncheck it, so it is checked
    // again here. Qt runs slots in the order they were connected: this one precedes the
    // notification connected below, and the parent finds the button checked.
    QObject::connect(radioButton, &QAbstractButton::clicked, radioButton, [radioButton] { radioButton->setChecked(true); });
    button = radioButton;
  } else if (checkBox_ && (item.style & BS_PUSHLIKE) != 0) {
    auto* push = new QPushButton(Q(item.text));
    push->setCheckable(true);
    button = push;
  } else if (checkBox_) {
    button = new QCheckBox(Q(item.text));
  } else {
    button = new QPushButton(Q(item.text));
  }
  // Qt would otherwise let a push button in a QDialog become the default by having the focus, and
  // Enter would press it.
  if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
  m_ctl->button = button;
  Embed(this, button);
  // The clicked signal comes from the user or from click(), not from setChecked(), which is why
  // SetCheck tells the parent nothing.
  QObject::connect(button, &QAbstractButton::clicked, [this] { NotifyParent(BN_CLICKED); });
}

void CButton::Click() {
  // Visibility is asked relative to the top window, so a button in a dialog that is not on the
  // screen can still be clicked unless it, or something between it and the dialog, is hidden.
  if (!m_ctl->button || !IsWindowEnabled() || !m_ctl->button->isVisibleTo(m_ctl->button->window())) return;
  m_ctl->button->click();
}

BOOL CButton::SetImage(const CBitmap* picture, CSize size) {
  if (!m_ctl->button) return FALSE;
  if (picture == nullptr || !picture->IsLoaded() || size.cx <= 0 || size.cy <= 0) {
    m_ctl->button->setIcon(QIcon());
    m_ctl->button->setIconSize(QSize(0, 0));
    return TRUE;
  }
  m_ctl->button->setIcon(QIcon(QPixmap::fromImage(picture->Impl()->image)));
  m_ctl->button->setIconSize(QSize(size.cx, size.cy));
  return TRUE;
}

CSize CButton::GetImageSize() const {
  if (!m_ctl->button || m_ctl->button->icon().isNull()) return CSize(0, 0);
  const QSize size = m_ctl->button->iconSize();
  return CSize(size.width(), size.height());
}

UINT CButton::GetCheck() const {
  return m_ctl->button && m_ctl->button->isCheckable() && m_ctl->button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(UINT check) {
  // Any value other than BST_CHECKED unchecks; there is no third state. A plain push button is not
  // checkable and ignores the call.
  if (m_ctl->button && m_ctl->button->isCheckable()) m_ctl->button->setChecked(check == BST_CHECKED);
}

// ---- CEdit -----------------------------------------------------------------------------------------------------

void CEdit::BuildControl(const DlgItemTemplate& item) {
  if (item.style & ES_MULTILINE) {
    auto* edit = new QPlainTextEdit;
    edit->setReadOnly((item.style & ES_READONLY) != 0);
    if (edit->isReadOnly()) ShowReadOnlyFace(edit, true);
    m_ctl->text = edit;
    Embed(this, edit);
    // textChanged also fires when code sets the text, unlike the textEdited of a single-line edit,
    // so having the focus is taken as the sign that the user is typing.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] {
      if (edit->hasFocus()) NotifyParent(EN_CHANGE);
    });
    WatchFocus(edit);
    return;
  }
  auto* edit = new QLineEdit;
  if (item.style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
  edit->setReadOnly((item.style & ES_READONLY) != 0);
  if (edit->isReadOnly()) ShowReadOnlyFace(edit, true);
  if (item.style & ES_CENTER) edit->setAlignment(Qt::AlignCenter);
  edit->setValidator(new EditTextValidator(edit, [this](const QString& text) { return IsTextAcceptable(S(text)) != FALSE; }));
  m_ctl->line = edit;
  Embed(this, edit);
  QObject::connect(edit, &QLineEdit::textEdited, [this] { OnUserEdit(); });
  WatchFocus(edit);
}

void CEdit::SetReadOnly(BOOL readOnly) {
  for (QWidget* edit : {static_cast<QWidget*>(m_ctl->line.data()), static_cast<QWidget*>(m_ctl->text.data())}) {
    if (edit == nullptr) continue;
    if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setReadOnly(readOnly != FALSE);
    if (auto* text = qobject_cast<QPlainTextEdit*>(edit)) text->setReadOnly(readOnly != FALSE);
    ShowReadOnlyFace(edit, readOnly != FALSE);
  }
}

BOOL CEdit::IsReadOnly() const {
  if (m_ctl->line) return m_ctl->line->isReadOnly() ? TRUE : FALSE;
  return m_ctl->text && m_ctl->text->isReadOnly() ? TRUE : FALSE;
}

// Ends are clamped to the text and the start to the end. With five characters, (2, -1) selects
// from 2 for 3 characters, and (4, 2) becomes an empty selection at 2.
void CEdit::SetSel(int start, int end) {
  if (!m_ctl->line) return;
  const int length = static_cast<int>(m_ctl->line->text().size());
  const int to = end < 0 || end > length ? length : end;
  const int from = start < 0 ? 0 : std::min(start, to);
  m_ctl->line->setSelection(from, to - from);
}

void CEdit::SetLimitText(int chars) {
  // 32767 is QLineEdit's own default maximum, so zero or less puts that back.
  if (m_ctl->line) m_ctl->line->setMaxLength(chars > 0 ? chars : 32767);
}

void CEdit::SetDisplayOnly() {
  for (QWidget* edit : {static_cast<QWidget*>(m_ctl->line.data()), static_cast<QWidget*>(m_ctl->text.data())}) {
    if (edit == nullptr) continue;
    edit->setFocusPolicy(Qt::NoFocus);
    // The focus policy only keeps the focus from coming later; an edit that already has it must
    // give it up here.
    edit->clearFocus();
    edit->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  }
  SetReadOnly(TRUE);
}

BOOL CEdit::IsDisplayOnly() const {
  const QWidget* edit = m_ctl->line ? static_cast<QWidget*>(m_ctl->line.data()) : m_ctl->text.data();
  return edit != nullptr && edit->focusPolicy() == Qt::NoFocus && edit->testAttribute(Qt::WA_TransparentForMouseEvents)
             ? TRUE
             : FALSE;
}

BOOL CEdit::TypeText(const std::string& text) {
  // The user cannot type into a read-only edit.
  if (IsReadOnly() || (m_ctl->line && !IsTextAcceptable(text))) return FALSE;
  SetText(text);
  // Setting the text from code does not emit textEdited, so the hook is called by hand.
  OnUserEdit();
  return TRUE;
}

// ---- CComboBox -------------------------------------------------------------------------------------------------

namespace {

// Passes the keys of an editable combo box's edit part to the box before the edit handles them.
class ComboKeys : public QObject {
 public:
  explicit ComboKeys(std::function<void(UINT)> key) : key_(std::move(key)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const UINT vk = wndlayer::VirtualKeyOf(key->key(), key->modifiers());
      // Zero stands for a key without a virtual key code, which the box is not told of. The event
      // goes on to the edit in either case.
      if (vk != 0) key_(vk);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(UINT)> key_;
};

}  // namespace

BOOL CComboBox::CreateDropList(const CRect& rect, CWnd* parent, UINT id) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::ComboBox;
  item.id = static_cast<int>(id);
  item.style = CBS_DROPDOWNLIST;
  item.rect = rect;
  return CreateFromTemplate(item, parent);
}

QComboBox* CComboBox::GetComboWidget() const {
  QWidget* frame = wndlayer::WidgetOf(const_cast<CComboBox*>(this));
  return frame != nullptr ? frame->findChild<QComboBox*>() : nullptr;
}

void CComboBox::BuildControl(const DlgItemTemplate& item) {
  auto* combo = new QComboBox;
  // CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3, so a test of the single bit would make a
  // drop-down list editable too; the two bits are compared as a number.
  combo->setEditable((item.style & 0x03) == CBS_DROPDOWN);
  m_ctl->combo = combo;
  Embed(this, combo);
  // activated is emitted for a choice by the user, also of the item already selected, and not for
  // setCurrentIndex; selecting from code therefore stays silent.
  QObject::connect(combo, &QComboBox::activated, [this](int) { NotifyParent(CBN_SELCHANGE); });
  if (QLineEdit* edit = combo->lineEdit()) {
    QObject::connect(edit, &QLineEdit::textEdited, [this](const QString&) { OnEditUpdate(); });
    m_ctl->keys = std::make_unique<ComboKeys>([this](UINT vk) { OnEditKeyDown(vk); });
    edit->installEventFilter(m_ctl->keys.get());
  }
}

// Without a selection both ends are the caret's position. In "hello" with "ell" selected, start is
// 1 and end is 1 + 3 = 4. Either pointer may be null.
BOOL CComboBox::GetEditSel(int* start, int* end) const {
  QLineEdit* edit = m_ctl->combo ? m_ctl->combo->lineEdit() : nullptr;
  if (edit == nullptr) return FALSE;
  int from = edit->cursorPosition();
  int to = from;
  if (edit->hasSelectedText()) {
    from = edit->selectionStart();
    to = from + static_cast<int>(edit->selectedText().size());
  }
  if (start != nullptr) *start = from;
  if (end != nullptr) *end = to;
  return TRUE;
}

BOOL CComboBox::SetEditSel(int start, int end) {
  QLineEdit* edit = m_ctl->combo ? m_ctl->combo->lineEdit() : nullptr;
  if (edit == nullptr) return FALSE;
  const int length = static_cast<int>(edit->text().size());
  const int from = std::clamp(start, 0, length);
  // An end before the start is raised to it, the opposite of CEdit::SetSel: with five characters,
  // (4, 2) puts the caret at 4.
  const int to = end < 0 ? length : std::clamp(end, from, length);
  // The caret ends at the selection's end, as a selection dragged from start to end leaves it.
  edit->setSelection(from, to - from);
  if (to == from) edit->setCursorPosition(from);
  return TRUE;
}

int CComboBox::SelectString(int after, const std::string& text) {
  if (!m_ctl->combo) return CB_ERR;
  const QString prefix = Q(text);
  const int count = m_ctl->combo->count();
  for (int step = 1; step <= count; ++step) {
    // Counting starts one past `after` and wraps, so that item itself is tried last: with three
    // items and after = 1 the order is 2, 0, 1, and with -1 it is 0, 1, 2. An empty list never
    // enters the loop, so there is no division by zero.
    const int index = ((after < 0 ? -1 : after) + step) % count;
    if (!m_ctl->combo->itemText(index).startsWith(prefix, Qt::CaseInsensitive)) continue;
    m_ctl->combo->setCurrentIndex(index);
    return index;
  }
  return CB_ERR;
}

void CComboBox::SetEditText(const std::string& text) {
  if (m_ctl->combo && m_ctl->combo->lineEdit() != nullptr) m_ctl->combo->lineEdit()->setText(Q(text));
}

int CComboBox::GetListHighlight() const {
  // This also covers a missing box, so the view can be used below without another test.
  if (!GetDroppedState()) return -1;
  return m_ctl->combo->view()->currentIndex().row();
}

void CComboBox::SetListHighlight(int index) {
  if (!m_ctl->combo || m_ctl->combo->view() == nullptr) return;
  QAbstractItemView* list = m_ctl->combo->view();
  list->setCurrentIndex(list->model()->index(index, m_ctl->combo->modelColumn()));
}

void CComboBox::TurnOffBuiltInCompletion() {
  if (m_ctl->combo && m_ctl->combo->isEditable()) m_ctl->combo->setCompleter(nullptr);
}

int CComboBox::SetDroppedWidth(int width) {
  if (!m_ctl->combo || m_ctl->combo->view() == nullptr) return CB_ERR;
  m_ctl->combo->view()->setMinimumWidth(std::max(0, width));
  return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
  if (!m_ctl->combo || m_ctl->combo->view() == nullptr) return CB_ERR;
  // With a box 120 wide, a dropped width of 80 reads back as 120 and one of 200 as 200.
  return std::max(m_ctl->combo->width(), m_ctl->combo->view()->minimumWidth());
}

void CComboBox::PressKey(UINT vk) { OnEditKeyDown(vk); }

void CComboBox::TypeText(const std::string& text) {
  QLineEdit* edit = m_ctl->combo ? m_ctl->combo->lineEdit() : nullptr;
  if (edit == nullptr) return;
  edit->setText(Q(text));
  edit->end(false);
  OnEditUpdate();
}

int CComboBox::AddString(const std::string& text) {
  if (!m_ctl->combo) return CB_ERR;
  // This is -1 in an empty box, where QComboBox would select the first item added; putting it back
  // leaves nothing selected.
  const int keep = m_ctl->combo->currentIndex();
  m_ctl->combo->addItem(Q(text));
  // A new item never becomes the selection by itself, as on Windows.
  m_ctl->combo->setCurrentIndex(keep);
  return m_ctl->combo->count() - 1;
}

void CComboBox::ResetContent() {
  if (m_ctl->combo) m_ctl->combo->clear();
}

void CComboBox::ShowDropDown(BOOL show) {
  if (!m_ctl->combo) return;
  if (show) m_ctl->combo->showPopup();
  else m_ctl->combo->hidePopup();
}

BOOL CComboBox::GetDroppedState() const {
  return m_ctl->combo && m_ctl->combo->view() != nullptr && m_ctl->combo->view()->isVisible();
}

int CComboBox::GetCount() const { return m_ctl->combo ? m_ctl->combo->count() : 0; }

int CComboBox::GetCurSel() const {
  const int index = m_ctl->combo ? m_ctl->combo->currentIndex() : -1;
  return index < 0 ? CB_ERR : index;
}

// An index outside the list clears the selection as well as failing. Clearing with -1 also returns
// CB_ERR, so the result does not tell the two apart.
int CComboBox::SetCurSel(int index) {
  if (!m_ctl->combo) return CB_ERR;
  if (index < -1 || index >= m_ctl->combo->count()) {
    m_ctl->combo->setCurrentIndex(-1);
    return CB_ERR;
  }
  m_ctl->combo->setCurrentIndex(index);
  return index < 0 ? CB_ERR : index;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  // The error is CB_ERR widened to DWORD_PTR, all bits set, which looks the same as an item
  // storing that value. An item that was given no data yields 0.
  if (!m_ctl->combo || index < 0 || index >= m_ctl->combo->count()) return static_cast<DWORD_PTR>(CB_ERR);
  return static_cast<DWORD_PTR>(m_ctl->combo->itemData(index).toULongLong());
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  if (!m_ctl->combo || index < 0 || index >= m_ctl->combo->count()) return CB_ERR;
  m_ctl->combo->setItemData(index, QVariant::fromValue<qulonglong>(data));
  return 0;
}

std::string CComboBox::GetLBText(int index) const {
  if (!m_ctl->combo || index < 0 || index >= m_ctl->combo->count()) return std::string();
  return S(m_ctl->combo->itemText(index));
}

void CComboBox::SelectAsUser(int index) {
  if (!m_ctl->combo || !IsWindowEnabled() || index < 0 || index >= m_ctl->combo->count()) return;
  m_ctl->combo->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, so the parent has to be told here.
  NotifyParent(CBN_SELCHANGE);
}

// ---- CStatic ---------------------------------------------------------------------------------------------------

void CStatic::BuildControl(const DlgItemTemplate& item) {
  // A static text only shows: no signal is connected, so it sends its parent no notifications.
  auto* label = new QLabel(Q(item.text));
  label->setWordWrap(true);
  m_ctl->label = label;
  Embed(this, label);
}
