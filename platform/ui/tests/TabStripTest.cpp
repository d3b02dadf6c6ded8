// The tab strip on real offscreen windows: its geometry in both shapes, how the selection follows inserts and
// deletes, what mouse clicks tell the owner, and that the five colours, the style and the right-hand caption
// show in what it paints and prints.
#include "platform/ui/TabStrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTest>
#include <QWidget>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"
#include "UiTestSupport.h"

namespace {

// Every text colour here is readable on its face, so the strip keeps it.
const CMultiDocTabCtrl::Colors kColors = {RGB(10, 10, 10), RGB(255, 200, 200), RGB(0, 0, 160), RGB(200, 255, 200),
                                          RGB(120, 0, 0)};

class TabStripTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("TabHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(strip_.Create(WS_CHILD | WS_VISIBLE, StripRect(), &parent_, 9300));
  }
  void TearDown() override {
    strip_.DestroyWindow();
    parent_.DestroyWindow();
  }
  bool Vertical() const { return GetParam() == CMultiDocTabCtrl::kVertical; }
  CRect StripRect() const {
    return Vertical() ? CRect(10, 20, 10 + CMultiDocTabCtrl::kVerticalWidth, 280)
                      : CRect(10, 20, 390, 20 + CMultiDocTabCtrl::kHorizontalHeight);
  }
  CPoint Centre(int tab) const {
    const CRect r = strip_.GetItemRect(tab);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Click(int tab, bool twice = false) {
    const CPoint c = Centre(tab);
    QWidget* w = wndlayer::WidgetOf(&strip_);
    if (twice) {
      QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    } else {
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    }
  }
  RecordingWnd parent_;
  CMultiDocTabCtrl strip_{GetParam()};
};

TEST_P(TabStripTest, TabsLineUpAlongTheStrip) {
  strip_.InsertItem(0, "AB");
  strip_.InsertItem(1, "\xE7\xAC\xAC\xE4\xB8\x80\xE9\xA0\x81\xE9\x9D\xA2");  // four CJK characters
  strip_.InsertItem(2, "");
  ASSERT_EQ(strip_.GetItemCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const CRect r = strip_.GetItemRect(i);
    ASSERT_FALSE(r.IsRectEmpty()) << i;
    if (Vertical()) {
      EXPECT_EQ(r.left, 0);
      EXPECT_EQ(r.Width(), CMultiDocTabCtrl::kVerticalWidth);
      EXPECT_EQ(r.top, i == 0 ? 0 : strip_.GetItemRect(i - 1).bottom) << "tabs follow one another";
    } else {
      EXPECT_EQ(r.top, 0);
      EXPECT_EQ(r.Height(), CMultiDocTabCtrl::kHorizontalHeight);
      EXPECT_EQ(r.left, i == 0 ? 0 : strip_.GetItemRect(i - 1).right) << "tabs follow one another";
    }
    EXPECT_EQ(strip_.HitTest(Centre(i)), i);
  }
  // A vertical tab grows with the characters it writes one under the other, a horizontal one with the text.
  const CRect two = strip_.GetItemRect(0), four = strip_.GetItemRect(1), none = strip_.GetItemRect(2);
  if (Vertical()) {
    EXPECT_GT(four.Height(), two.Height());
    EXPECT_GT(two.Height(), none.Height());
  } else {
    EXPECT_GT(four.Width(), two.Width());
    EXPECT_GT(two.Width(), none.Width());
  }
  EXPECT_EQ(strip_.HitTest(CPoint(-1, -1)), -1);
  EXPECT_TRUE(strip_.GetItemRect(3).IsRectEmpty());
}

TEST_P(TabStripTest, SelectionFollowsItsTab) {
  struct Step {
    char op;  // 'i' insert, 'd' delete, 's' select
    int index;
    int result;
    int selected;
    int count;
  };
  const Step steps[] = {
      {'s', 0, -1, -1, 0},  // nothing to select
      {'i', 5, 0, 0, 1},    // the first tab is selected; the index is clamped
      {'i', 1, 1, 0, 2},  {'i', 2, 2, 0, 3},
      {'s', 2, 0, 2, 3},    // returns the one before
      {'i', 0, 0, 3, 4},    // inserting before the selection keeps the same tab selected
      {'d', 0, 1, 2, 4 - 1}, {'d', 2, 1, 1, 2},  // deleting the selected last tab moves to the one before
      {'s', 7, -1, 1, 2},   {'d', 9, 0, 1, 2},
      {'d', 1, 1, 0, 1},    {'d', 0, 1, -1, 0},
  };
  for (const Step& s : steps) {
    int result = 0;
    if (s.op == 'i') result = strip_.InsertItem(s.index, "tab");
    if (s.op == 'd') result = strip_.DeleteItem(s.index);
    if (s.op == 's') result = strip_.SetCurSel(s.index);
    EXPECT_EQ(result, s.result) << s.op << s.index;
    EXPECT_EQ(strip_.GetCurSel(), s.selected) << s.op << s.index;
    EXPECT_EQ(strip_.GetItemCount(), s.count) << s.op << s.index;
  }
  EXPECT_TRUE(parent_.Log().empty()) << "the program's own changes tell nobody";
}

TEST_P(TabStripTest, ClicksTellTheOwner) {
  RecordingWnd owner;
  ASSERT_TRUE(owner.Create("TabOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(500, 0, 600, 100), nullptr, 0));
  for (const char* t : {"one", "two", "three"}) strip_.InsertItem(strip_.GetItemCount(), t);
  strip_.SetOwner(&owner);
  const UINT selectMessage = Vertical() ? WM_PAGE_TAB_CHANGED : WM_PANEFRAME_SELECT_TAB;

  Click(2);
  EXPECT_EQ(strip_.GetCurSel(), 2);
  Click(2);  // the selected tab again: nothing new
  std::vector<Received> log = owner.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].msg, selectMessage);
  EXPECT_EQ(log[0].wp, 2u);
  EXPECT_EQ(log[0].lp, 0);
  EXPECT_TRUE(parent_.Log().empty()) << "the owner, not the parent, hears it";

  Click(1);
  Click(1, true);
  log = owner.Log();
  if (Vertical()) {
    ASSERT_EQ(log.size(), 2u);  // the click selected tab 1; a page tab has no close request
    EXPECT_EQ(log[1].msg, WM_PAGE_TAB_CHANGED);
  } else {
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].msg, WM_PANEFRAME_SELECT_TAB);
    EXPECT_EQ(log[2].msg, WM_PANEFRAME_TAB_CMD);
    EXPECT_EQ(log[2].wp, 1u);
  }
  EXPECT_EQ(strip_.GetCurSel(), 1);
  owner.DestroyWindow();
}

TEST_P(TabStripTest, RightClickGivesThePointInTheOwnersCoordinates) {
  strip_.InsertItem(0, "one");
  CPoint received(-100, -100);
  UINT message = 0;
  parent_.onMessage = [&](UINT msg, WPARAM wp, LPARAM) {
    message = msg;
    received = *reinterpret_cast<const CPoint*>(wp);
  };
  QTest::mouseClick(wndlayer::WidgetOf(&strip_), Qt::RightButton, Qt::NoModifier, QPoint(5, 7));
  EXPECT_EQ(message, WM_TAB_CONTEXT_MENU);
  EXPECT_EQ(received, CPoint(StripRect().left + 5, StripRect().top + 7));
}

// Paints the strip through its printing call into a white bitmap at the scale; the colour at a point (in strip
// coordinates at scale 1, moved by the offset).
class Picture {
 public:
  Picture(CMultiDocTabCtrl& strip, int scale, CPoint offset) : scale_(scale), offset_(offset) {
    bitmap_.CreateCompatibleBitmap(nullptr, 900, 900);
    dc_.CreateCompatibleDC(nullptr);
    dc_.SelectObject(&bitmap_);
    dc_.FillSolidRect(CRect(0, 0, 900, 900), RGB(255, 255, 255));
    ok = strip.Printing(&dc_, scale, offset.x, offset.y);
  }
  COLORREF At(int x, int y) const { return dc_.GetPixel(offset_.x + x * scale_, offset_.y + y * scale_); }
  // Whether any pixel of a rectangle (strip coordinates) has the colour.
  bool Holds(const CRect& r, COLORREF color) const {
    for (int y = offset_.y + r.top * scale_; y < offset_.y + r.bottom * scale_; ++y)
      for (int x = offset_.x + r.left * scale_; x < offset_.x + r.right * scale_; ++x)
        if (dc_.GetPixel(x, y) == color) return true;
    return false;
  }
  BOOL ok = FALSE;

 private:
  int scale_;
  CPoint offset_;
  CBitmap bitmap_;
  CDC dc_;
};

TEST_P(TabStripTest, PaintsInItsFiveColoursAtAnyScale) {
  strip_.InsertItem(0, "MMM");
  strip_.InsertItem(1, "WWW");
  strip_.SetCurSel(1);
  strip_.SetColorStyle(kColors);
  EXPECT_EQ(strip_.GetColor(CMultiDocTabCtrl::kColorActiveFace), kColors[CMultiDocTabCtrl::kColorActiveFace]);
  EXPECT_EQ(strip_.GetColor(5), CLR_INVALID);
  const CRect inactive = strip_.GetItemRect(0), active = strip_.GetItemRect(1);
  const CRect beyond = Vertical() ? CRect(0, active.bottom + 2, 25, active.bottom + 20)
                                  : CRect(active.right + 2, 0, active.right + 20, 16);
  for (int style : {0, 3}) {
    strip_.SetSysColorStyle(style);
    for (int scale : {1, 3}) {
      Picture pic(strip_, scale, CPoint(30, 40));
      ASSERT_TRUE(pic.ok);
      EXPECT_EQ(pic.At(inactive.left, inactive.top), kColors[CMultiDocTabCtrl::kColorBorder]) << scale;
      EXPECT_EQ(pic.At(inactive.left + 2, inactive.top + 2), kColors[CMultiDocTabCtrl::kColorFace]) << scale;
      EXPECT_EQ(pic.At(active.left + 2, active.top + 2), kColors[CMultiDocTabCtrl::kColorActiveFace]) << scale;
      EXPECT_TRUE(pic.Holds(inactive, kColors[CMultiDocTabCtrl::kColorText])) << "inactive text, scale " << scale;
      EXPECT_FALSE(pic.Holds(inactive, kColors[CMultiDocTabCtrl::kColorActiveText])) << scale;
      EXPECT_TRUE(pic.Holds(active, kColors[CMultiDocTabCtrl::kColorActiveText])) << "active text, scale " << scale;
      const COLORREF empty = style == 0 ? GetSysColor(COLOR_BTNFACE) : kColors[CMultiDocTabCtrl::kColorFace];
      EXPECT_EQ(pic.At(beyond.left + 3, beyond.top + 3), empty) << "style " << style;
      EXPECT_EQ(pic.At(-1, -1), RGB(255, 255, 255)) << "nothing drawn outside the strip";
    }
  }
  CDC* none = nullptr;
  EXPECT_FALSE(strip_.Printing(none, 1, 0, 0));
}

TEST_P(TabStripTest, RightHandCaptionWhenThereIsRoom) {
  strip_.SetColorStyle(kColors);
  strip_.InsertItem(0, "tab");
  EXPECT_TRUE(strip_.GetDeleteStrRect().IsRectEmpty()) << "no caption set";
  strip_.SetDeleteStr("2330 TSMC");
  EXPECT_EQ(strip_.GetDeleteStr(), "2330 TSMC");
  const CRect caption = strip_.GetDeleteStrRect();
  if (Vertical()) {
    EXPECT_TRUE(caption.IsRectEmpty()) << "a page strip shows no caption";
    return;
  }
  ASSERT_FALSE(caption.IsRectEmpty());
  EXPECT_GT(caption.left, strip_.GetItemRect(0).right);
  EXPECT_GE(caption.right, StripRect().Width() - 8) << "at the right-hand end";
  EXPECT_TRUE(Picture(strip_, 1, CPoint(0, 0)).Holds(caption, kColors[CMultiDocTabCtrl::kColorText]));
  // Tabs that fill the strip leave no room: the caption is not drawn over them.
  for (int i = 0; i < 12; ++i) strip_.InsertItem(strip_.GetItemCount(), "long tab name");
  EXPECT_TRUE(strip_.GetDeleteStrRect().IsRectEmpty());
  strip_.SetDeleteStr("");
  EXPECT_TRUE(strip_.GetDeleteStrRect().IsRectEmpty());
}

// Owners pass their background colour as the text colour; on a face close to it the labels would vanish, so the
// strip writes them in black or white instead, on dark and light faces, active or not, and the caption too.
TEST_P(TabStripTest, TextTooCloseToItsFaceIsWrittenInBlackOrWhite) {
  struct {
    COLORREF back, face, activeFace, expected;
  } rows[] = {
      {RGB(0, 0, 0), RGB(40, 40, 40), RGB(40, 40, 40), RGB(255, 255, 255)},
      {RGB(255, 255, 255), RGB(220, 224, 232), RGB(220, 224, 232), RGB(0, 0, 0)},
      {RGB(0, 0, 64), RGB(0, 0, 96), RGB(0, 0, 128), RGB(255, 255, 255)},
  };
  strip_.InsertItem(0, "MMM");
  strip_.InsertItem(1, "WWW");
  strip_.SetCurSel(1);
  strip_.SetDeleteStr("2330");
  for (const auto& row : rows) {
    strip_.SetColorStyle({row.back, row.face, row.back, row.activeFace, row.back});
    strip_.SetSysColorStyle(1);
    Picture pic(strip_, 1, CPoint(0, 0));
    ASSERT_TRUE(pic.ok);
    for (int tab : {0, 1}) {
      CRect inner = strip_.GetItemRect(tab);
      inner.DeflateRect(1, 1);
      EXPECT_TRUE(pic.Holds(inner, row.expected)) << "tab " << tab << " face " << std::hex << row.face;
      EXPECT_FALSE(pic.Holds(inner, row.back)) << "no text in the owner's colour, tab " << tab;
    }
    const CRect caption = strip_.GetDeleteStrRect();
    if (!Vertical()) {
      ASSERT_FALSE(caption.IsRectEmpty());
      EXPECT_TRUE(pic.Holds(caption, row.expected)) << "caption on face " << std::hex << row.face;
    }
  }
}

// A pane frame's strip narrower than its tabs (ten of them, as a bid/ask frame holds): the three scroll buttons
// stand at its right end, the tabs stop before them, a click on the right-hand button brings the hidden last
// tab into view and a click on that tab selects it; the left-hand button scrolls back; the menu button lists
// every tab and picks one; widened so that every tab fits, the strip shows no buttons.
TEST(TabStripScrollTest, ANarrowStripScrollsToItsHiddenTabs) {
  RecordingWnd parent;
  ASSERT_TRUE(parent.Create("TabHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 200), nullptr, 0));
  CMultiDocTabCtrl strip(CMultiDocTabCtrl::kHorizontal);
  const int h = CMultiDocTabCtrl::kHorizontalHeight;
  ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, h), &parent, 9301));
  for (int i = 0; i < 10; ++i) strip.InsertItem(i, "tab " + std::to_string(i));
  strip.SetDeleteStr("2330");
  ASSERT_TRUE(strip.IsOverflow());
  EXPECT_TRUE(strip.GetDeleteStrRect().IsRectEmpty()) << "no room for the caption";
  for (int b = 0; b < CMultiDocTabCtrl::kButtonCount; ++b)
    EXPECT_EQ(strip.GetButtonRect(b), CRect(200 - (3 - b) * h, 0, 200 - (2 - b) * h, h)) << "button " << b;
  EXPECT_FALSE(strip.IsItemShown(9)) << "the last tab is out of view";
  EXPECT_GE(strip.GetItemRect(9).left, 200 - 3 * h) << "beyond the buttons";
  {
    Picture pic(strip, 1, CPoint(0, 0));
    ASSERT_TRUE(pic.ok);
    for (int b = 0; b < CMultiDocTabCtrl::kButtonCount; ++b) {
      CRect inner = strip.GetButtonRect(b);
      inner.DeflateRect(2, 2);
      EXPECT_TRUE(pic.Holds(inner, GetSysColor(COLOR_BTNFACE))) << "button " << b << " drawn";
      EXPECT_TRUE(pic.Holds(inner, GetSysColor(b == CMultiDocTabCtrl::kButtonScrollLeft ? COLOR_GRAYTEXT : COLOR_BTNTEXT)))
          << "button " << b << " has its arrow, greyed when it cannot scroll";
    }
  }
  for (int i = 0; i < 10; ++i)
    if (strip.IsItemShown(i)) { EXPECT_LT(strip.GetItemRect(i).left, 200 - 3 * h) << "tab " << i; }

  QWidget* w = wndlayer::WidgetOf(&strip);
  auto click = [&](const CRect& r) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  };
  // Scrolling moves the view, not the selection, and stops once the last tab shows whole.
  for (int n = 0; n < 12; ++n) click(strip.GetButtonRect(CMultiDocTabCtrl::kButtonScrollRight));
  EXPECT_EQ(strip.GetCurSel(), 0);
  EXPECT_TRUE(parent.Log().empty());
  const CRect last = strip.GetItemRect(9);
  ASSERT_TRUE(strip.IsItemShown(9)) << "the hidden tab came into view";
  EXPECT_LE(last.right, 200 - 3 * h) << "whole, left of the buttons";
  EXPECT_FALSE(strip.IsItemShown(0)) << "the first tab scrolled away";
  EXPECT_LT(strip.GetItemRect(0).right, 0) << "left of the strip";
  EXPECT_GT(strip.GetFirstVisible(), 0);
  click(last);
  EXPECT_EQ(strip.GetCurSel(), 9);
  std::vector<Received> log = parent.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].msg, WM_PANEFRAME_SELECT_TAB);
  EXPECT_EQ(log[0].wp, 9u);
  const int first = strip.GetFirstVisible();
  click(strip.GetButtonRect(CMultiDocTabCtrl::kButtonScrollLeft));
  EXPECT_EQ(strip.GetFirstVisible(), first - 1);

  // The program's own selection brings its tab into view.
  strip.SetCurSel(0);
  EXPECT_TRUE(strip.IsItemShown(0));
  EXPECT_EQ(strip.GetFirstVisible(), 0);

  // The menu button lists every tab; the one picked is selected and shown.
  int listed = 0;
  const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    listed = menu.GetMenuItemCount();
    return 1u + 7u;
  });
  click(strip.GetButtonRect(CMultiDocTabCtrl::kButtonMenu));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(listed, 10);
  EXPECT_EQ(strip.GetCurSel(), 7);
  EXPECT_TRUE(strip.IsItemShown(7));

  // Wide enough for every tab: no buttons, every tab where it lies.
  strip.MoveWindow(CRect(0, 0, 590, h));
  EXPECT_FALSE(strip.IsOverflow());
  EXPECT_EQ(strip.GetFirstVisible(), 0);
  EXPECT_TRUE(strip.GetButtonRect(CMultiDocTabCtrl::kButtonScrollLeft).IsRectEmpty());
  EXPECT_EQ(strip.GetItemRect(0).left, 0);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(strip.IsItemShown(i)) << i;
  strip.DestroyWindow();
  parent.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TabStripTest,
                         ::testing::Values(CMultiDocTabCtrl::kVertical, CMultiDocTabCtrl::kHorizontal),
                         [](const auto& info) { return info.param == 0 ? "Vertical" : "Horizontal"; });

}  // namespace
