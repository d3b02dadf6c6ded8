/*
 * Keeps the selected day and its range in Impl and mirrors them into a QCalendarWidget. Changes
 * from code and picks by the user both update Impl first and then call Show; only SelectAsUser
 * goes on to notify the parent. A watch on the application's focus turns leaving the calendar into
 * WM_KILLFOCUS.
 */
#include "platform/ui/MonthCalCtrl.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/WndInternal.h"

namespace {

QDate DayOf(std::time_t t) {
  const CTime time(t);
  return QDate(time.GetYear(), time.GetMonth(), time.GetDay());
}

std::time_t MidnightOf(const QDate& day) { return CTime(day.year(), day.month(), day.day(), 0, 0, 0).GetTime(); }

}  // namespace

// The state stands on its own: the selection and range work with no widget. An invalid earliest or
// latest date means that side is open.
struct CMonthCalCtrl::Impl {
  QDate selected = QDate::currentDate();
  QDate earliest;
  QDate latest;
  QPointer<QCalendarWidget> calendar;
  QMetaObject::Connection focusWatch;

  // The latest day is applied last, so it wins if the two ends are reversed. In a range from the
  // 10th to the 20th, the 25th becomes the 20th.
  QDate Clamp(QDate day) const {
    if (earliest.isValid() && day < earliest) day = earliest;
    if (latest.isValid() && day > latest) day = latest;
    return day;
  }
  bool Inside(const QDate& day) const {
    return (!earliest.isValid() || day >= earliest) && (!latest.isValid() || day <= latest);
  }
  void Show() {
    if (!calendar) return;
    const QSignalBlocker block(calendar);
    // The range goes in before the selection, which the widget holds inside its range.
    // setDateRange ignores invalid dates, so an open side gets a far date that lifts any earlier
    // limit.
    calendar->setDateRange(earliest.isValid() ? earliest : QDate(1752, 9, 14),
                           latest.isValid() ? latest : QDate(9999, 12, 31));
    calendar->setSelectedDate(selected);
  }
};

CMonthCalCtrl::CMonthCalCtrl() : m_impl(std::make_unique<Impl>()) {}

CMonthCalCtrl::~CMonthCalCtrl() {
  // The watch hangs on the application object, which can outlive this control, and its lambda
  // holds this. It is cut before the window goes, since destroying the window can itself move the
  // focus.
  QObject::disconnect(m_impl->focusWatch);
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMonthCalCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("SysMonthCal32", std::string(), WS_CHILD | style, rect, parent, id)) return FALSE;
  m_impl->selected = QDate::currentDate();
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* calendar = new QCalendarWidget(frame);
  calendar->setLocale(QLocale::c());
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  layout->addWidget(calendar);
  frame->setFocusProxy(calendar);
  m_impl->calendar = calendar;
  m_impl->Show();
  QObject::connect(calendar, &QCalendarWidget::clicked, [this](const QDate& day) {
    SelectAsUser(CTime(MidnightOf(day)));
  });
  QObject::connect(calendar, &QCalendarWidget::activated, [this](const QDate& day) {
    SelectAsUser(CTime(MidnightOf(day)));
  });
  // The calendar's own parts (its month buttons, its day table) pass the focus among themselves; only a window
  // outside it takes the focus away.
  const QPointer<QWidget> watched(frame);
  m_impl->focusWatch = QObject::connect(qApp, &QApplication::focusChanged, [this, watched](QWidget* old, QWidget* now) {
    // Acts only when focus goes from inside to outside; a null new widget counts as outside.
    if (!watched || old == nullptr || !(old == watched || watched->isAncestorOf(old))) return;
    if (now != nullptr && (now == watched || watched->isAncestorOf(now))) return;
    SendMessage(WM_KILLFOCUS, 0, 0);
  });
  return TRUE;
}

BOOL CMonthCalCtrl::SetRange(const CTime* earliest, const CTime* latest) {
  m_impl->earliest = earliest != nullptr ? DayOf(earliest->GetTime()) : QDate();
  m_impl->latest = latest != nullptr ? DayOf(latest->GetTime()) : QDate();
  m_impl->selected = m_impl->Clamp(m_impl->selected);
  m_impl->Show();
  return TRUE;
}

// Refuses a day outside the range, where SelectAsUser moves it to the nearest end.
BOOL CMonthCalCtrl::SetCurSel(const CTime& time) {
  const QDate day = DayOf(time.GetTime());
  if (!day.isValid() || !m_impl->Inside(day)) return FALSE;
  m_impl->selected = day;
  m_impl->Show();
  return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(CTime& time) const {
  time = CTime(MidnightOf(m_impl->selected));
  return TRUE;
}

CTime CMonthCalCtrl::Today() { return CTime(MidnightOf(QDate::currentDate())); }

BOOL CMonthCalCtrl::SelectAsUser(const CTime& time) {
  if (!IsWindowEnabled()) return FALSE;
  const QDate day = DayOf(time.GetTime());
  if (!day.isValid()) return FALSE;
  // Stored before the parent is told, so a handler calling GetCurSel reads the new day. Picking
  // the same day again still notifies.
  m_impl->selected = m_impl->Clamp(day);
  m_impl->Show();
  NMHDR hdr{};
  SendNotifyToParent(this, MCN_SELECT, &hdr);
  return TRUE;
}
