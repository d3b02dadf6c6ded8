// The month calendar: its selection held inside its range, a day the user picks told to the parent, a bare popup
// dialog without a caption, and the focus leaving the calendar for a window outside it heard as WM_KILLFOCUS.

#include "platform/ui/MonthCalCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>

#include "platform/ui/Dialog.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace monthcal_test {

class CalendarHost : public CWnd {
 public:
  std::vector<UINT> codes;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    codes.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    return TRUE;
  }
};

class WatchedCalendar : public CMonthCalCtrl {
 public:
  int lost = 0;

 protected:
  void OnKillFocus(CWnd* newWnd) override {
    ++lost;
    CMonthCalCtrl::OnKillFocus(newWnd);
  }
};

CTime Day(int y, int m, int d) { return CTime(y, m, d, 0, 0, 0); }

TEST(MonthCalCtrlTest, TheSelectionStaysInTheRangeAndAPickIsToldToTheParent) {
  CalendarHost host;
  ASSERT_TRUE(host.CreateEx(0, "Host", "Calendar", WS_POPUP | WS_VISIBLE, CRect(0, 0, 320, 200), nullptr, 0));
  WatchedCalendar calendar;
  ASSERT_TRUE(calendar.Create(WS_VISIBLE, CRect(0, 0, 280, 160), &host, 5));
  CTime selected;
  ASSERT_TRUE(calendar.GetCurSel(selected));
  EXPECT_EQ(selected, CMonthCalCtrl::Today());
  const CTime first = Day(2024, 2, 1);
  const CTime last = Day(2024, 12, 20);
  ASSERT_TRUE(calendar.SetRange(&first, &last));
  calendar.GetCurSel(selected);
  // Today lies after the range: the selection is taken to its end.
  if (CMonthCalCtrl::Today() > last) { EXPECT_EQ(selected, last); }
  EXPECT_TRUE(calendar.SetCurSel(Day(2024, 6, 3)));
  EXPECT_FALSE(calendar.SetCurSel(Day(2024, 1, 31)));
  calendar.GetCurSel(selected);
  EXPECT_EQ(selected, Day(2024, 6, 3));
  // The user's pick outside the range is taken to the nearer end, and told.
  EXPECT_TRUE(calendar.SelectAsUser(CTime(2023, 5, 1, 15, 30, 0)));
  calendar.GetCurSel(selected);
  EXPECT_EQ(selected, first);
  ASSERT_EQ(host.codes.size(), 1u);
  EXPECT_EQ(host.codes[0], MCN_SELECT);
  // A click on a day of the shown month is a pick too.
  auto* widget = wndlayer::WidgetOf(&calendar)->findChild<QCalendarWidget*>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->minimumDate(), QDate(2024, 2, 1));
  EXPECT_EQ(widget->maximumDate(), QDate(2024, 12, 20));
  emit widget->clicked(QDate(2024, 3, 7));
  calendar.GetCurSel(selected);
  EXPECT_EQ(selected, Day(2024, 3, 7));
  EXPECT_EQ(host.codes.size(), 2u);
  calendar.DestroyWindow();
  host.DestroyWindow();
}

TEST(MonthCalCtrlTest, TheFocusLeavingForAnotherWindowIsHeard) {
  CalendarHost host;
  ASSERT_TRUE(host.CreateEx(0, "Host", "Calendar", WS_POPUP | WS_VISIBLE, CRect(0, 0, 320, 240), nullptr, 0));
  WatchedCalendar calendar;
  ASSERT_TRUE(calendar.Create(WS_VISIBLE, CRect(0, 0, 280, 160), &host, 5));
  CMonthCalCtrl other;  // another window that takes the focus
  ASSERT_TRUE(other.Create(WS_VISIBLE, CRect(0, 170, 280, 240), &host, 6));
  QWidget* top = wndlayer::WidgetOf(&host);
  top->activateWindow();
  QApplication::setActiveWindow(top);
  calendar.SetFocus();
  QApplication::processEvents();
  // A move inside the calendar (its own parts) is no loss of focus.
  auto* widget = wndlayer::WidgetOf(&calendar)->findChild<QCalendarWidget*>();
  ASSERT_NE(widget, nullptr);
  if (QWidget* part = widget->findChild<QWidget*>(); part != nullptr && part->focusPolicy() != Qt::NoFocus) {
    part->setFocus();
    QApplication::processEvents();
  }
  EXPECT_EQ(calendar.lost, 0);
  other.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(calendar.lost, 1);
  other.DestroyWindow();
  calendar.DestroyWindow();
  host.DestroyWindow();
}

TEST(MonthCalCtrlTest, ABarePopupDialogHasNoCaption) {
  class Bare : public CDialog {
   public:
    Bare() : CDialog(26070) {}

   protected:
    void BuildTemplate(CDialogTemplate& tpl) override { tpl.Style(WS_POPUP).Size(280, 160); }
  } bare;
  class Captioned : public CDialog {
   public:
    Captioned() : CDialog(26071) {}

   protected:
    void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Dialog").Size(280, 160); }
  } captioned;
  Qt::WindowFlags bareFlags;
  Qt::WindowFlags captionedFlags;
  RunDriven(bare, [&](CDialog& d) { bareFlags = wndlayer::WidgetOf(&d)->windowFlags(); });
  RunDriven(captioned, [&](CDialog& d) { captionedFlags = wndlayer::WidgetOf(&d)->windowFlags(); });
  EXPECT_TRUE(bareFlags.testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(captionedFlags.testFlag(Qt::FramelessWindowHint));
}

}  // namespace monthcal_test
