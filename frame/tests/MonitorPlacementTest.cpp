/*
 * Checks the placement arithmetic for windows on several monitors, using plain rectangles and no
 * window system. One group covers the cap on the monitor list and fitting a rectangle into a work
 * area. Another covers the choice of a monitor, where a table from frame to monitor says which
 * ones are taken. The last one saves and restores a window's place repeatedly to show that it does
 * not drift.
 */
#include "frame/MonitorPlacement.h"

#include <gtest/gtest.h>

// Monitor 15, the sixteenth, spans 1500 to 1600 and must be the last one kept. A shorter list
// passes through with its length unchanged.
TEST(MonitorPlacementTest, SeventeenMonitorsListSixteen) {
  std::vector<CRect> all;
  for (int i = 0; i < 17; ++i) all.emplace_back(i * 100, 0, i * 100 + 100, 100);
  const auto listed = CapMonitorList(all);
  ASSERT_EQ(listed.size(), 16u);
  EXPECT_EQ(listed.back(), CRect(1500, 0, 1600, 100));
  EXPECT_EQ(CapMonitorList(std::vector<CRect>(3)).size(), 3u);
}

TEST(MonitorPlacementTest, FitRectCases) {
  const CRect work(0, 0, 1280, 1000);
  // The reference supplies the size that is judged, and in is the rectangle that is changed. In
  // the intersection row the width of 1600 is cut to 1280, giving -100 to 1180. The height of 500
  // fits, so only the overlap remains: 0 to 1180 across and 600 to 1000 down.
  struct Row {
    const char* name;
    CRect reference;
    CRect in;
    CRect out;
  } rows[] = {
      {"inside is kept", {100, 100, 500, 500}, {100, 100, 500, 500}, {100, 100, 500, 500}},
      {"too wide and outside becomes the work area", {0, 0, 1600, 1000}, {-50, 0, 1550, 1000}, work},
      {"too wide but inside after the cut", {0, 0, 1600, 1000}, {0, 0, 1600, 1000}, {0, 0, 1280, 1000}},
      {"left of the work area moves right by the overhang", {-30, 10, 370, 410}, {-30, 10, 370, 410},
       {0, 10, 400, 410}},
      {"below and right moves up and left", {1000, 900, 1400, 1200}, {1000, 900, 1400, 1200}, {880, 700, 1280, 1000}},
      {"cut in one direction and outside: the intersection", {0, 0, 1600, 500}, {-100, 600, 1500, 1100},
       {0, 600, 1180, 1000}},
      {"empty becomes the work area", {0, 0, 0, 0}, {2000, 2000, 2000, 2000}, work},
  };
  for (const Row& row : rows) {
    CRect r = row.in;
    FitRect(work, row.reference, r);
    EXPECT_EQ(r, row.out) << row.name;
  }
}

TEST(MonitorPlacementTest, FreeMonitorsAndTheMonitorOfAWindow) {
  const std::vector<CRect> works = {{0, 0, 1000, 1000}, {1000, 0, 2000, 1000}, {2000, 0, 3000, 1000}};
  EXPECT_EQ(FindFreeMonitor(3, {}, -1), 0);
  // Each pair is a frame and the monitor it occupies. The last argument is a preferred monitor,
  // used when it is free; -1 prefers none, and a result of -1 means that no monitor is free.
  EXPECT_EQ(FindFreeMonitor(3, {{1, 0}}, -1), 1);
  EXPECT_EQ(FindFreeMonitor(3, {{1, 0}}, 2), 2);
  EXPECT_EQ(FindFreeMonitor(3, {{1, 2}}, 2), 0);
  EXPECT_EQ(FindFreeMonitor(2, {{1, 0}, {2, 1}}, -1), -1);

  EXPECT_EQ(MonitorFromWindowRect(works, {900, 0, 1100, 100}, false), 1) << "equal areas: the later monitor";
  // The window has 200 of its 300 pixels of width on monitor 0, so that one wins. With the flag
  // set, the same window gives -1, because it does not lie on one monitor alone.
  EXPECT_EQ(MonitorFromWindowRect(works, {800, 0, 1100, 100}, false), 0);
  EXPECT_EQ(MonitorFromWindowRect(works, {800, 0, 1100, 100}, true), -1);
  EXPECT_EQ(MonitorFromWindowRect(works, {5000, 0, 5100, 100}, false), -1);

  EXPECT_EQ(ChooseMonitorFor(works, {{1, 1}}, 2, {1100, 0, 1500, 500}), 0) << "monitor 1 taken by frame 1";
  EXPECT_EQ(ChooseMonitorFor(works, {{1, 1}}, 1, {1100, 0, 1500, 500}), 1) << "its own frame does not count";
  EXPECT_EQ(ChooseMonitorFor(works, {{1, 0}}, 2, {9000, 0, 9100, 100}), 1) << "no intersection: first free";
  // The window lies on monitor 0, but with all three taken there is no fallback to a shared
  // monitor.
  EXPECT_EQ(ChooseMonitorFor(works, {{1, 0}, {2, 1}, {3, 2}}, 4, {0, 0, 10, 10}), -1);
}

TEST(MonitorPlacementTest, AKeptPlaceComesBackUnmovedWhateverFrameTheWindowManagerDraws) {
  // What the window system makes of a place: the frame's corner at the place's corner, the client area of the
  // place's size, and the frame's extents around it (left, top with the title bar, right, bottom).
  struct Frame {
    const char* name;
    int left, top, right, bottom;
  };
  const Frame frames[] = {
      {"no window manager", 0, 0, 0, 0},
      {"a thin border all round", 2, 2, 2, 2},
      {"a title bar and a thicker bottom edge", 1, 20, 1, 5},
  };
  for (const Frame& f : frames) {
    const CRect first(33, 52, 1057, 772);
    CRect place = first;
    // Each round saves and restores once. With the title bar the window is 1026 by 745 around a
    // client area of 1024 by 720. Saving the outer size instead would add 2 and 25 pixels per
    // round, which five rounds make plain.
    for (int restart = 0; restart < 5; ++restart) {
      const CRect windowRect(place.left, place.top, place.left + f.left + place.Width() + f.right,
                             place.top + f.top + place.Height() + f.bottom);
      const CSize client = place.Size();
      place = FramePlace(windowRect, client);
    }
    EXPECT_EQ(place, first) << f.name;
  }
}
