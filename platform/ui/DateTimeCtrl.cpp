/*
 * Keeps one time in seconds since the epoch and mirrors it in a Qt date-time edit when the window
 * has a widget. Changes from code go into the stored value and then to the edit with its signals
 * blocked, so the parent hears nothing. Changes by the user arrive through the edit's
 * dateTimeChanged, which stores the value and then notifies the parent. Create sets both the time
 * and the format, so either one set earlier is lost.
 */
#include "platform/ui/DateTimeCtrl.h"

#include <QDateTimeEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/ui/WndInternal.h"

namespace {

constexpr const char* kTimeFormat = "HH:mm:ss";
constexpr const char* kDateFormat = "yyyy/MM/dd";

// A Windows picture format in Qt's terms: the letters agree except the AM/PM marker (tt) and the 12-hour hours,
// which Qt writes only beside that marker.
QString QtFormat(const std::string& format) {
  // For example "hh:mm tt" becomes "hh:mm AP", while a t inside quotes stays a plain letter. The
  // quotes are copied too, as Qt marks literal text the same way.
  QString out;
  bool quoted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\'') {
      quoted = !quoted;
      out += c;
      continue;
    }
    if (!quoted && c == 't') {
      const bool twice = i + 1 < format.size() && format[i + 1] == 't';
      out += twice ? "AP" : "A";
      if (twice) ++i;
      continue;
    }
    out += QChar::fromLatin1(c);
  }
  return out;
}

// Uses the C locale, as the edit does, so names and AM/PM markers do not follow the user's
// language.
std::string Shown(const QDateTime& value, const std::string& format) {
  return QLocale::c().toString(value, QtFormat(format)).toStdString();
}

}  // namespace

// value is what GetTime reports, with or without an edit. The QPointer turns null when Qt deletes
// the widget, so each use tests it first. minValue and maxValue count only while their flags are
// set, since 0 is itself a valid time.
struct CDateTimeCtrl::Impl {
  std::time_t value = 0;
  std::string format = kDateFormat;
  QPointer<QDateTimeEdit> edit;
  bool hasMin = false;
  bool hasMax = false;
  std::time_t minValue = 0;
  std::time_t maxValue = 0;

  // With a range of 100 to 200, 50 becomes 100 and 250 becomes 200; an end that is not set limits
  // nothing.
  std::time_t Clamp(std::time_t t) const {
    if (hasMin && t < minValue) t = minValue;
    if (hasMax && t > maxValue) t = maxValue;
    return t;
  }
  void ApplyRange() {
    if (!edit) return;
    // A new limit can make Qt move the edit's date; blocked, that does not pass for a user's
    // change.
    const QSignalBlocker block(edit);
    // Both old limits go first, so an end no longer set falls back to Qt's default and an old
    // maximum cannot interfere with a new minimum.
    edit->clearMinimumDateTime();
    edit->clearMaximumDateTime();
    if (hasMin) edit->setMinimumDateTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(minValue)));
    if (hasMax) edit->setMaximumDateTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(maxValue)));
  }

  QDateTime Value() const { return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(value)); }
  void Show() {
    if (!edit) return;
    // Without the block, setDateTime would run the handler connected in Create and notify the
    // parent of a change made by code.
    const QSignalBlocker block(edit);
    edit->setDisplayFormat(QtFormat(format));
    edit->setDateTime(Value());
  }
};

CDateTimeCtrl::CDateTimeCtrl() : m_impl(std::make_unique<Impl>()) {}

CDateTimeCtrl::~CDateTimeCtrl() {
  // The window and its edit go while m_impl still exists, as the edit's handler reaches it through
  // this.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CDateTimeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("SysDateTimePick32", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id))
    return FALSE;
  m_impl->value = std::time(nullptr);
  // All bits are compared because DTS_TIMEFORMAT contains the DTS_UPDOWN bit: a test for any bit
  // would show a date picker with up-down arrows as a time.
  m_impl->format = (style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT ? kTimeFormat : kDateFormat;
  QWidget* frame = wndlayer::WidgetOf(this);
  // Without a widget the control still counts as created and works from the stored value alone.
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* edit = new QDateTimeEdit(frame);
  edit->setLocale(QLocale::c());
  layout->addWidget(edit);
  // Focus given to the control's own widget passes on to the edit, where the typing happens.
  frame->setFocusProxy(edit);
  m_impl->edit = edit;
  m_impl->Show();
  QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, [this](const QDateTime& value) {
    // Stored before the notification, because NotifyParent reads the time back from here.
    m_impl->value = static_cast<std::time_t>(value.toSecsSinceEpoch());
    NotifyParent();
  });
  return TRUE;
}

BOOL CDateTimeCtrl::SetFormat(const std::string& format) {
  m_impl->format = format.empty() ? kDateFormat : format;
  m_impl->Show();
  return TRUE;
}

std::string CDateTimeCtrl::GetFormat() const { return m_impl->format; }

BOOL CDateTimeCtrl::SetTime(const CTime& time) {
  m_impl->value = time.GetTime();
  m_impl->Show();
  return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time) {
  if (time == nullptr) return FALSE;
  return SetTime(CTime(*time));
}

DWORD CDateTimeCtrl::GetTime(CTime& time) const {
  time = CTime(m_impl->value);
  return GDT_VALID;
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const {
  if (time == nullptr) return GDT_ERROR;
  const CTime t(m_impl->value);
  *time = SYSTEMTIME{};
  time->wYear = static_cast<WORD>(t.GetYear());
  time->wMonth = static_cast<WORD>(t.GetMonth());
  // CTime counts the days from 1 for Sunday, SYSTEMTIME from 0: Sunday 1 becomes 0 and Saturday 7
  // becomes 6.
  time->wDayOfWeek = static_cast<WORD>(t.GetDayOfWeek() - 1);
  time->wDay = static_cast<WORD>(t.GetDay());
  time->wHour = static_cast<WORD>(t.GetHour());
  time->wMinute = static_cast<WORD>(t.GetMinute());
  time->wSecond = static_cast<WORD>(t.GetSecond());
  return GDT_VALID;
}

std::string CDateTimeCtrl::GetShownText() const {
  if (m_impl->edit) return m_impl->edit->text().toStdString();
  return Shown(m_impl->Value(), m_impl->format);
}

BOOL CDateTimeCtrl::SetTimeAsUser(const CTime& time) {
  if (!IsWindowEnabled()) return FALSE;
  // Clamped before the branch, so the range also holds where there is no edit to enforce it.
  const std::time_t value = m_impl->Clamp(time.GetTime());
  if (m_impl->edit) {
    // The signals stay open here, unlike in Show, so the handler from Create stores the value.
    m_impl->edit->setDateTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(value)));
    return TRUE;  // the edit's change tells the parent
  }
  m_impl->value = value;
  NotifyParent();
  return TRUE;
}

// The notification lies on the stack, so a parent that needs the time later must copy it.
void CDateTimeCtrl::NotifyParent() {
  NMDATETIMECHANGE nm;
  nm.dwFlags = GDT_VALID;
  GetTime(&nm.st);
  SendNotifyToParent(this, DTN_DATETIMECHANGE, &nm.hdr);
}

BOOL CDateTimeCtrl::SetRange(const CTime* earliest, const CTime* latest) {
  m_impl->hasMin = earliest != nullptr;
  m_impl->hasMax = latest != nullptr;
  m_impl->minValue = earliest != nullptr ? earliest->GetTime() : 0;
  m_impl->maxValue = latest != nullptr ? latest->GetTime() : 0;
  m_impl->ApplyRange();
  return TRUE;
}

// An end that is not set leaves the caller's variable untouched, so the returned bits tell which
// ones to read. Either pointer may be null.
DWORD CDateTimeCtrl::GetRange(CTime* earliest, CTime* latest) const {
  DWORD ends = 0;
  if (m_impl->hasMin) {
    ends |= GDTR_MIN;
    if (earliest != nullptr) *earliest = CTime(m_impl->minValue);
  }
  if (m_impl->hasMax) {
    ends |= GDTR_MAX;
    if (latest != nullptr) *latest = CTime(m_impl->maxValue);
  }
  return ends;
}
