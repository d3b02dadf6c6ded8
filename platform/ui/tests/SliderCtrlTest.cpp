/*
 * Checks a slider from both sides: the values it reports to code and the scroll messages its
 * parent receives. A recording parent stores what arrives as WM_HSCROLL, and the tests compare
 * that record with the slider's own position. Setting a position from code must stay silent, while
 * a move by the user, simulated through the control or through the Qt slider inside it, must be
 * told. The record accumulates, so it is cleared between separate moves.
 */
#include "platform/ui/SliderCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include <QSlider>

#include "platform/ui/Messages.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// A parent that keeps the scroll messages its bar tells.
class ScrollParent : public CWnd {
 public:
  struct Told {
    UINT code;
    int pos;
    HWND bar;
  };
  std::vector<Told> told;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The low word carries the scroll code and the high word the position, read as signed 16 bits.
    if (message == WM_HSCROLL)
      told.push_back({LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam)});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(SliderCtrlTest, PositionsStayInTheRange) {
  struct RangeCase {
    int lower, upper, pos;
    int lowerSeen, upperSeen, posSeen;
  };
  // 45 is held to 30 and 0 is raised to 5. In the reversed range 8 to 3 the upper end becomes 8,
  // so 6 ends at 8.
  const RangeCase cases[] = {{1, 30, 12, 1, 30, 12}, {1, 30, 45, 1, 30, 30}, {5, 9, 0, 5, 9, 5}, {8, 3, 6, 8, 8, 8}};
  ScrollParent parent;
  ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr, 0));
  for (const RangeCase& c : cases) {
    CSliderCtrl bar;
    ASSERT_TRUE(bar.CreateSlider(&parent, 6951, CRect(10, 10, 210, 30)));
    bar.SetRange(c.lower, c.upper);
    bar.SetPos(c.pos);
    EXPECT_EQ(bar.GetRangeMin(), c.lowerSeen);
    EXPECT_EQ(bar.GetRangeMax(), c.upperSeen);
    EXPECT_EQ(bar.GetPos(), c.posSeen) << c.pos;
  }
  EXPECT_TRUE(parent.told.empty()) << "a position set from code tells nothing";
  parent.DestroyWindow();
}

TEST(SliderCtrlTest, AMoveByTheUserTellsTheParentThePositionAndTheEnd) {
  ScrollParent parent;
  ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr, 0));
  CSliderCtrl bar;
  ASSERT_TRUE(bar.CreateSlider(&parent, 6951, CRect(10, 10, 210, 30)));
  bar.SetRange(1, 20);
  bar.SetPosAsUser(25);
  ASSERT_EQ(parent.told.size(), 2u);
  EXPECT_EQ(parent.told[0].code, SB_THUMBPOSITION);
  EXPECT_EQ(parent.told[0].pos, 20) << "clamped to the range";
  EXPECT_EQ(parent.told[0].bar, bar.GetSafeHwnd());
  EXPECT_EQ(parent.told[1].code, SB_ENDSCROLL);
  // The toolkit's own bar moved as a mouse would move it.
  auto* slider = wndlayer::WidgetOf(&bar)->findChild<QSlider*>();
  ASSERT_NE(slider, nullptr);
  parent.told.clear();
  // A bare value change sends the position alone, without SB_ENDSCROLL.
  slider->setValue(7);
  ASSERT_EQ(parent.told.size(), 1u);
  EXPECT_EQ(parent.told[0].code, SB_THUMBPOSITION);
  EXPECT_EQ(parent.told[0].pos, 7);
  EXPECT_EQ(bar.GetPos(), 7);
  bar.DestroyWindow();
  parent.DestroyWindow();
}

}  // namespace
