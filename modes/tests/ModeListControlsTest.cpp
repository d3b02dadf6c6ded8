// The mode pages' coloured lists on real offscreen windows: the text colour each mark gives, in enabled and
// disabled lists, the selection rules that differ between the two, the focus-only and empty-list rows, the
// height of a plain list's entry and its byte-wise order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/CheckBox.h"
#include "modes/MyListBox.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/WindowPicture.h"

namespace {

constexpr UINT kCheckListId = 1301;
constexpr UINT kPlainListId = 1302;
const CRect kEntry(0, 0, 160, 24);

struct MarkedEntry : ModeListRecord {
  explicit MarkedEntry(std::int16_t m) { mark = m; }
};

class ModeListControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Create("ModeListHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(check_.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(4, 4, 180, 140), &host_, kCheckListId));
    ASSERT_TRUE(plain_.CreateListBox(&host_, kPlainListId, CRect(190, 4, 380, 140), LBS_OWNERDRAWVARIABLE));
    ASSERT_TRUE(bitmap_.CreateCompatibleBitmap(nullptr, kEntry.Width(), kEntry.Height()));
    dc_.CreateCompatibleDC(nullptr);
    dc_.SelectObject(&bitmap_);
  }
  void TearDown() override { host_.DestroyWindow(); }

  void Add(CListBox& list, const std::string& text, MarkedEntry* record) {
    const int index = list.AddString(text);
    list.SetItemData(index, reinterpret_cast<UINT_PTR>(record));
  }
  // Paints the entry on a known ground and answers whether the colour is in the picture.
  bool Draws(CListBox& list, int index, UINT state, COLORREF colour, UINT action = ODA_DRAWENTIRE) {
    dc_.FillSolidRect(kEntry, kGround);
    list.DrawItemAt(dc_, index, kEntry, state, action);
    for (int y = 0; y < kEntry.Height(); ++y)
      for (int x = 0; x < kEntry.Width(); ++x)
        if (dc_.GetPixel(x, y) == colour) return true;
    return false;
  }
  bool Untouched(CListBox& list, int index, UINT state, UINT action) {
    dc_.FillSolidRect(kEntry, kGround);
    list.DrawItemAt(dc_, index, kEntry, state, action);
    for (int y = 0; y < kEntry.Height(); ++y)
      for (int x = 0; x < kEntry.Width(); ++x)
        if (dc_.GetPixel(x, y) != kGround) return false;
    return true;
  }

  static constexpr COLORREF kGround = RGB(1, 2, 3);
  CWnd host_;
  CCheckBox check_;
  CMyListBox plain_;
  CBitmap bitmap_;
  CDC dc_;
};

// Marks 0 and 1 keep their colours in a disabled list; any other mark is the window text, grey when disabled.
TEST_F(ModeListControlsTest, EachMarkGivesItsTextColourInBothLists) {
  MarkedEntry red(0), green(1), other(5);
  for (CListBox* list : std::vector<CListBox*>{&check_, &plain_}) {
    Add(*list, "WWWW red", &red);
    Add(*list, "WWWW green", &green);
    Add(*list, "WWWW other", &other);
  }
  struct Case {
    int index;
    bool enabled;
    COLORREF text;
  };
  const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
  ASSERT_NE(windowText, RGB(128, 128, 128));
  for (const Case c : {Case{0, true, RGB(255, 0, 0)}, Case{0, false, RGB(255, 0, 0)}, Case{1, true, RGB(23, 123, 47)},
                       Case{1, false, RGB(23, 123, 47)}, Case{2, true, windowText}, Case{2, false, RGB(128, 128, 128)}}) {
    for (CListBox* list : std::vector<CListBox*>{&check_, &plain_}) {
      SCOPED_TRACE(::testing::Message() << "entry " << c.index << (c.enabled ? " enabled" : " disabled")
                                        << (list == &check_ ? " check list" : " plain list"));
      list->EnableWindow(c.enabled ? TRUE : FALSE);
      EXPECT_TRUE(Draws(*list, c.index, 0, c.text));
      EXPECT_TRUE(Draws(*list, c.index, 0, GetSysColor(COLOR_WINDOW))) << "on the window colour";
    }
  }
}

// A disabled check list shows no selection; a disabled plain list still highlights the selected entry.
TEST_F(ModeListControlsTest, TheSelectionShowsAsEachListDecides) {
  MarkedEntry other(7);
  Add(check_, "WWWW", &other);
  Add(plain_, "WWWW", &other);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  ASSERT_NE(highlight, GetSysColor(COLOR_WINDOW));
  EXPECT_TRUE(Draws(check_, 0, ODS_SELECTED, highlight));
  EXPECT_TRUE(Draws(plain_, 0, ODS_SELECTED, highlight));
  check_.EnableWindow(FALSE);
  plain_.EnableWindow(FALSE);
  EXPECT_FALSE(Draws(check_, 0, ODS_SELECTED, highlight));
  EXPECT_TRUE(Draws(check_, 0, ODS_SELECTED, GetSysColor(COLOR_WINDOW)));
  EXPECT_TRUE(Draws(plain_, 0, ODS_SELECTED, highlight));
}

// A focus-only action draws nothing in the check list; the plain list's empty-list row is the normal ground.
TEST_F(ModeListControlsTest, FocusOnlyAndEmptyListRows) {
  MarkedEntry red(0);
  Add(check_, "WWWW", &red);
  EXPECT_TRUE(Untouched(check_, 0, ODS_SELECTED | ODS_FOCUS, ODA_FOCUS));
  EXPECT_FALSE(Untouched(check_, 0, ODS_SELECTED | ODS_FOCUS, ODA_SELECT)) << "a selection change is drawn";
  EXPECT_TRUE(Untouched(check_, -1, ODS_FOCUS, ODA_DRAWENTIRE)) << "the empty list's row";
  ASSERT_EQ(plain_.GetCount(), 0);
  EXPECT_TRUE(Draws(plain_, -1, ODS_FOCUS, GetSysColor(COLOR_WINDOW)));
  EXPECT_FALSE(Draws(plain_, -1, ODS_FOCUS, GetSysColor(COLOR_HIGHLIGHT)));
}

// A plain list's entry is twice as high as its text; the order compares the item data as byte strings, the
// second against the first.
TEST_F(ModeListControlsTest, PlainEntriesAreTwiceTheirTextAndOrderDescending) {
  MarkedEntry other(3);
  Add(plain_, "Ag", &other);
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  const int text = measure.GetTextExtent("Ag").cy;
  ASSERT_GT(text, 0);
  EXPECT_EQ(plain_.GetItemHeight(0), 2 * text);

  const char alpha[] = "alpha";
  const char beta[] = "beta";
  const char alphaAgain[] = "alpha";
  for (const char* data : {alpha, beta, alphaAgain}) {
    const int index = plain_.AddString(data);
    plain_.SetItemData(index, reinterpret_cast<UINT_PTR>(data));
  }
  EXPECT_GT(plain_.CompareRows(1, 2), 0) << "alpha before beta compares above zero: beta comes first";
  EXPECT_LT(plain_.CompareRows(2, 1), 0);
  EXPECT_EQ(plain_.CompareRows(1, 3), 0);
  EXPECT_EQ(plain_.CompareRows(1, 9), 0) << "an entry that is none";
}

// On the window the check list draws each entry's box and the entry's red text to its right; checking the entry
// from code keeps the colours.
TEST_F(ModeListControlsTest, TheCheckListOnItsWindowDrawsTheBoxAndTheMarkedTextBesideIt) {
  MarkedEntry red(0);
  Add(check_, "WWWWWWWW", &red);
  check_.SetCheck(0, 1);
  CRect row;
  ASSERT_TRUE(check_.GetItemRect(0, &row));
  const int boxWidth = row.Height();  // the box is square, at most the row's height wide
  // Laid out at its width once the window has shown.
  ASSERT_TRUE(PumpMessagesUntil([&] { return check_.GetItemRect(0, &row) && row.Width() > 150; }, 5000));
  CWindowPicture picture(&check_);
  EXPECT_GT(picture.Count(CRect(row.left + boxWidth, row.top, row.right, row.bottom), RGB(255, 0, 0)), 10);
  EXPECT_EQ(picture.Count(CRect(row.left, row.top, row.left + 4, row.bottom), RGB(255, 0, 0)), 0)
      << "the box's side stays the box's";
  EXPECT_EQ(check_.GetCheck(0), 1);
}

}  // namespace
