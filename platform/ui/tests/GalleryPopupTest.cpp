// The gallery pop-up: items flow in rows of the gallery's width (a label on a row of its own), a click on a
// button chooses its id and closes it, a click on a label or Esc chooses nothing, and its buttons are drawn.
#include "platform/ui/GalleryPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/WindowClick.h"
#include "platform/ui/testing/WindowPicture.h"

namespace {

using Item = CGalleryPopup::Item;

// A whole-width button, a label, then buttons of a third of the width: the count gallery's shape.
void FillCounts(CGalleryPopup& gallery, int width) {
  gallery.SetLayout(CSize(width + 16, 125), width);
  gallery.AddItem({1, "one", CSize(width, 24), false});
  gallery.AddItem({0, "caption", CSize(width, CGalleryPopup::kLabelHeight), true});
  for (UINT id = 2; id <= 10; ++id) gallery.AddItem({id, std::to_string(id), CSize(width / 3, 24), false});
}

TEST(GalleryPopupTest, ItemsFlowInRowsOfTheGallerysWidthAndALabelTakesARow) {
  CGalleryPopup gallery;
  FillCounts(gallery, 120);
  struct Case {
    int index;
    CRect rect;
  };
  const Case cases[] = {
      {0, CRect(0, 0, 120, 24)},   {1, CRect(0, 24, 120, 44)},  {2, CRect(0, 44, 40, 68)},
      {3, CRect(40, 44, 80, 68)},  {4, CRect(80, 44, 120, 68)}, {5, CRect(0, 68, 40, 92)},
      {10, CRect(80, 92, 120, 116)}, {11, CRect()},             {-1, CRect()},
  };
  for (const Case& c : cases) EXPECT_EQ(gallery.GetItemRect(c.index), c.rect) << c.index;
  // A label after buttons that do not fill their row still starts a row of its own.
  CGalleryPopup mixed;
  mixed.SetLayout(CSize(100, 100), 90);
  mixed.AddItem({1, "a", CSize(30, 24), false});
  mixed.AddItem({0, "label", CSize(90, 20), true});
  mixed.AddItem({2, "b", CSize(30, 24), false});
  EXPECT_EQ(mixed.GetItemRect(1), CRect(0, 24, 90, 44));
  EXPECT_EQ(mixed.GetItemRect(2), CRect(0, 44, 30, 68));

  struct Hit {
    CPoint point;
    int index;
  };
  const Hit hits[] = {{{5, 5}, 0}, {{60, 30}, -1}, {{45, 50}, 3}, {{119, 115}, 10}, {{125, 50}, -1}, {{5, 120}, -1}};
  for (const Hit& h : hits) EXPECT_EQ(gallery.ItemFromPoint(h.point), h.index) << h.point.x << "," << h.point.y;
}

TEST(GalleryPopupTest, AClickOnAButtonChoosesItsIdAndClosesAndALabelOrEscChoosesNothing) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CGalleryPopup gallery;
  FillCounts(gallery, 120);
  std::vector<UINT> chosen;
  ASSERT_TRUE(gallery.Popup(CPoint(20, 20), &frame, [&chosen](UINT id) { chosen.push_back(id); }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return gallery.IsWindowVisible() != FALSE; }, 5000));
  EXPECT_EQ(gallery.GetSize(), CSize(136, 125));

  // Drawn: each button's face in the button colour with its frame, the label's row in the face colour too, the
  // rest of the gallery in the window colour.
  {
    CWindowPicture picture(&gallery);
    const CRect six = gallery.GetItemRect(6);
    EXPECT_GT(picture.Count(six, GetSysColor(COLOR_BTNFACE)), six.Width() * six.Height() / 3);
    EXPECT_EQ(picture.Pixel(six.left + 1, six.top + 1), GetSysColor(COLOR_WINDOW)) << "the face is inset";
    EXPECT_EQ(picture.Pixel(six.left + 2, six.top + 2), GetSysColor(COLOR_BTNHIGHLIGHT)) << "its raised frame";
    EXPECT_EQ(picture.Pixel(130, 60), GetSysColor(COLOR_WINDOW)) << "the scroll bar's room";
  }

  const CRect label = gallery.GetItemRect(1);
  ASSERT_TRUE(ClickWindowAt(&gallery, label.CenterPoint()));
  EXPECT_TRUE(chosen.empty()) << "a label is no choice";
  EXPECT_TRUE(gallery.IsPoppedUp());

  ASSERT_TRUE(ClickWindowAt(&gallery, gallery.GetItemRect(5).CenterPoint()));
  EXPECT_EQ(chosen, std::vector<UINT>{5});
  EXPECT_FALSE(gallery.IsPoppedUp());
  EXPECT_FALSE(gallery.IsWindowVisible());

  // Open again: Esc closes it without a choice.
  ASSERT_TRUE(gallery.Popup(CPoint(20, 20), &frame, [&chosen](UINT id) { chosen.push_back(id); }));
  EXPECT_TRUE(gallery.IsPoppedUp());
  gallery.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(gallery.IsWindowVisible());
  EXPECT_FALSE(gallery.IsPoppedUp());
  EXPECT_EQ(chosen, std::vector<UINT>{5});
  gallery.DestroyWindow();
  frame.DestroyWindow();
}

}  // namespace
