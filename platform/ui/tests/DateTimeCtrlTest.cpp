// Time pickers: the picture format shows the time as the user reads it, the parts it leaves out keep their
// values, and the user's change reaches the parent.

#include "platform/ui/DateTimeCtrl.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QTest>

#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdFrom = 6668;
constexpr int kIdTo = 6669;

// Hosts two pickers and records the changes they report, in order, as the control id from wParam
// with the time sent along.
class TimesDlg : public CDialog {
 public:
  TimesDlg() : CDialog(381) {}
  CDateTimeCtrl from, to;
  std::vector<std::pair<int, SYSTEMTIME>> changes;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Times").Size(240, 120);
    tpl.Button(IDOK, "OK", CRect(150, 80, 230, 105));
  }
  BOOL OnInitDialog() override {
    from.Create(DTS_UPDOWN | DTS_TIMEFORMAT, CRect(10, 10, 110, 35), this, kIdFrom);
    to.Create(DTS_UPDOWN | DTS_TIMEFORMAT, CRect(120, 10, 220, 35), this, kIdTo);
    from.SetFormat("HH:mm");
    to.SetFormat("HH:mm");
    // The two times differ in what HH:mm shows, so a test can find a picker's inner edit by its
    // text; the dates are set but stay hidden.
    from.SetTime(CTime(2024, 3, 5, 23, 0, 0));
    to.SetTime(CTime(2024, 3, 6, 6, 0, 0));
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT*) override {
    auto* nm = reinterpret_cast<NMDATETIMECHANGE*>(lParam);
    // The header is the first member of the structure, so the code can be read for any
    // notification; the time is read only once the code matches.
    if (nm->hdr.code == DTN_DATETIMECHANGE) changes.emplace_back(static_cast<int>(wParam), nm->st);
    return TRUE;
  }
};

TEST(DateTimeCtrlTest, PictureFormatsShowWhatTheUserReads) {
  struct Case {
    const char* format;
    const char* shown;
  };
  // Each row shows the same moment, 13:05:09 on 5 March 2024. With hh and tt the hour 13 becomes
  // 01 PM, and quoted text is copied as it stands instead of being read as date letters.
  const Case cases[] = {{"HH:mm", "13:05"}, {"yyyy/MM/dd", "2024/03/05"}, {"hh:mm tt", "01:05 PM"},
                        {"'Day' dd HH:mm:ss", "Day 05 13:05:09"}};
  TimesDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto* picker = d.GetDlgItemAs<CDateTimeCtrl>(kIdFrom);
    ASSERT_NE(picker, nullptr);
    picker->SetTime(CTime(2024, 3, 5, 13, 5, 9));
    for (const Case& c : cases) {
      picker->SetFormat(c.format);
      EXPECT_EQ(picker->GetShownText(), c.shown) << c.format;
    }
    // Covers the SetTime and SetFormat calls of OnInitDialog as well as those in the loop above.
    EXPECT_TRUE(static_cast<TimesDlg&>(d).changes.empty()) << "changes from code tell nobody";
  });
}

TEST(DateTimeCtrlTest, TheUsersChangeKeepsTheHiddenPartsAndReachesTheParent) {
  TimesDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<TimesDlg&>(d);
    EXPECT_EQ(host.from.GetShownText(), "23:00");
    EXPECT_EQ(host.to.GetShownText(), "06:00");
    QDateTimeEdit* edit = nullptr;
    for (QDateTimeEdit* e : VisibleTopLevel("Times")->findChildren<QDateTimeEdit*>())
      if (e->text() == "23:00") edit = e;
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The Down key steps the current section, so the hour must be chosen first for 23:00 to become
    // 22:00.
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(host.from.GetShownText(), "22:00");
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].first, kIdFrom);
    EXPECT_EQ(host.changes[0].second.wHour, 22);
    CTime value;
    EXPECT_EQ(host.from.GetTime(value), GDT_VALID);
    EXPECT_EQ(value, CTime(2024, 3, 5, 22, 0, 0)) << "the date the format leaves out stays";

    // Unlike SetTime, this call reports to the parent just as the key press did, which makes it
    // the second recorded change.
    host.to.SetTimeAsUser(CTime(2024, 3, 6, 5, 30, 0));
    ASSERT_EQ(host.changes.size(), 2u);
    EXPECT_EQ(host.changes[1].first, kIdTo);
    EXPECT_EQ(host.changes[1].second.wMinute, 30);
    EXPECT_EQ(host.to.GetShownText(), "05:30");
  });
}

}  // namespace

TEST(DateTimeCtrlTest, TheUserChoosesOnlyInsideTheRange) {
  TimesDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto* picker = d.GetDlgItemAs<CDateTimeCtrl>(kIdFrom);
    ASSERT_NE(picker, nullptr);
    CTime earliest, latest;
    // With no range set, neither flag is returned.
    EXPECT_EQ(picker->GetRange(&earliest, &latest), 0u);
    const CTime low(2024, 1, 10, 0, 0, 0);
    const CTime high(2024, 3, 10, 12, 0, 0);
    ASSERT_TRUE(picker->SetRange(&low, &high));
    EXPECT_EQ(picker->GetRange(&earliest, &latest), GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(earliest.GetTime(), low.GetTime());
    EXPECT_EQ(latest.GetTime(), high.GetTime());
    // A choice outside the range moves to the nearer end, time of day included: 1 May 08:00
    // becomes 10 March 12:00, and 1 December 2023 becomes 10 January 00:00. The call still returns
    // true when it moves the value.
    const struct {
      CTime chosen;
      CTime kept;
    } kChoices[] = {{CTime(2023, 12, 1, 8, 0, 0), low}, {CTime(2024, 2, 1, 8, 0, 0), CTime(2024, 2, 1, 8, 0, 0)},
                    {CTime(2024, 5, 1, 8, 0, 0), high}};
    for (const auto& c : kChoices) {
      ASSERT_TRUE(picker->SetTimeAsUser(c.chosen));
      CTime now;
      picker->GetTime(now);
      EXPECT_EQ(now.GetTime(), c.kept.GetTime());
    }
    // An open end lets every value through on that side.
    ASSERT_TRUE(picker->SetRange(nullptr, &high));
    // Null pointers are accepted here, and the flags alone tell which ends are set.
    EXPECT_EQ(picker->GetRange(nullptr, nullptr), GDTR_MAX);
    // This date lies before the earlier low end of 10 January 2024, so keeping it proves that the
    // null pointer removed that limit.
    ASSERT_TRUE(picker->SetTimeAsUser(CTime(2020, 1, 1, 0, 0, 0)));
    CTime now;
    picker->GetTime(now);
    EXPECT_EQ(now.GetTime(), CTime(2020, 1, 1, 0, 0, 0).GetTime());
  });
}
