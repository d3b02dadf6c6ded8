// The colour list on real offscreen windows: colour cells read their six hexadecimal digits in either case and
// draw them as swatches (a too-short text as the white-and-black mark), a click on a colour cell opens the pop-up
// over it when a palette is set, the chosen colour is written back and the parent told, a cancel leaves the text
// and still tells the parent, and the rows are four pixels taller than a plain list's.
#include "controls/ColorListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/ui/MyXTColorPopup.h"
#include "platform/ui/ColorPopup.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"

namespace color_list_test {

constexpr UINT kListId = 1225;
constexpr UINT kPlainListId = 1226;
// The order matters: tests choose and expect cells by index, with 1 as the text "008000" and 2 as
// "0000FF".
constexpr COLORREF kPalette[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255), RGB(255, 255, 0),
                                 RGB(0, 255, 255), RGB(255, 0, 255), RGB(128, 128, 128), RGB(10, 20, 30)};
constexpr COLORREF kDefault = RGB(255, 255, 255);

// Records the wParam of each command before passing it on. Tests compare the whole vector, so a
// missing, extra or repeated notification fails.
class ListHost : public CWnd {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back(wParam);
    return CWnd::OnCommand(wParam, lParam);
  }
  std::vector<WPARAM> commands;
};

// Gives each test a visible host with a three-column list: column 0 is plain, columns 1 and 2 hold
// colours. No palette is set here, so a test that wants the pop-up must call SetPalette itself.
class ColorListCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create("ColorListHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 420, 300), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_BORDER, CRect(5, 5, 405, 200), &host, kListId));
    list.InsertColumn(0, "Item", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Back", LVCFMT_CENTER, 120);
    list.InsertColumn(2, "Text", LVCFMT_CENTER, 120);
    // The columns have to be inserted first, since an index beyond the header is refused.
    ASSERT_TRUE(list.SetColorColumn(1));
    ASSERT_TRUE(list.SetColorColumn(2));
  }
  void TearDown() override { host.DestroyWindow(); }
  // A row, laid out as the user sees it once the window system has handled the change.
  int AddRow(const std::string& name, const std::string& back, const std::string& text) {
    const int row = list.InsertItem(list.GetItemCount(), name);
    list.SetItemText(row, 1, back);
    list.SetItemText(row, 2, text);
    // Waits, with a limit of 2000, until a hit test at the centre of the new row's first cell
    // finds that row; clicks and pixel reads afterwards depend on these positions.
    SpinUntil([&] { return list.SubItemHitTest(Cell(row, 0).CenterPoint(), nullptr) == row; }, 2000);
    return row;
  }
  CRect Cell(int row, int column) {
    CRect rect;
    // EXPECT is used because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_TRUE(list.GetSubItemRect(row, column, LVIR_LABEL, rect));
    return rect;
  }
  // SendMessage returns after the list has handled the press, so a test can look for the pop-up on
  // its next line.
  void Press(CPoint at) { list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
  // The object around the pop-up may not exist yet, so it is tested before its pop-up is asked
  // for; null means nothing is open.
  CColorPopup* OpenPopup() { return list.GetColorPopup() != nullptr ? list.GetColorPopup()->GetPopup() : nullptr; }
  // Moves the pointer to the middle of the cell and releases the button there; no button-down is
  // sent to the pop-up.
  static void ChooseCell(CColorPopup* popup, int cell) {
    const CPoint centre = popup->GetCellRect(cell).CenterPoint();
    popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  }
  // Builds the wParam a control's notification carries: the list's id in the low word, the code in
  // the high word.
  WPARAM Notification(WORD code) const { return MAKEWPARAM(static_cast<WORD>(kListId), code); }

  ListHost host;
  CColorListCtrl list;
};

TEST_F(ColorListCtrlTest, ColourTextsReadInEitherCaseAndWriteInUpperCase) {
  struct Case {
    const char* text;
    COLORREF colour;
  };
  // Fewer than six characters give the white-and-black mark instead of a colour, more than six are
  // read up to the sixth, and pairs that aren't hexadecimal count as 0.
  const Case cases[] = {
      {"FF0000", RGB(255, 0, 0)},   {"ff0000", RGB(255, 0, 0)},    {"00ff7F", RGB(0, 127 + 128, 127)},
      {"0A0b0C", RGB(10, 11, 12)},  {"FF00", kColorMarkWhiteBlack}, {"", kColorMarkWhiteBlack},
      {"GG00zz", RGB(0, 0, 0)},     {"123456789", RGB(0x12, 0x34, 0x56)},
  };
  for (const Case& c : cases) EXPECT_EQ(list.TextToColor(c.text), c.colour) << c.text;
  EXPECT_EQ(list.ColorToText(RGB(1, 171, 255)), "01ABFF");
  // Writing a colour and reading it back must give the same value, which would fail if red and
  // blue were swapped in only one direction.
  EXPECT_EQ(list.TextToColor(list.ColorToText(RGB(200, 100, 50))), RGB(200, 100, 50));

  const int row = AddRow("up", "FF00", "ff0000");
  COLORREF colour = 0;
  EXPECT_FALSE(list.GetCellColor(row, 1, &colour)) << "too short: no colour";
  EXPECT_TRUE(list.GetCellColor(row, 2, &colour));
  EXPECT_EQ(colour, RGB(255, 0, 0));
  EXPECT_FALSE(list.GetCellColor(row, 0, &colour)) << "not a colour column";
  // A refused write must also leave the plain column's text as it was, which the next line checks.
  EXPECT_FALSE(list.SetCellColor(row, 0, RGB(1, 2, 3)));
  EXPECT_EQ(list.GetItemText(row, 0), "up");
  EXPECT_TRUE(list.SetCellColor(row, 1, RGB(0, 0, 255)));
  EXPECT_EQ(list.GetItemText(row, 1), "0000FF");
}

TEST_F(ColorListCtrlTest, OnlyColumnsOfTheHeaderBecomeColourColumns) {
  // The header has columns 0 to 2, so 3 is the first index past its end.
  EXPECT_FALSE(list.SetColorColumn(3));
  EXPECT_FALSE(list.SetColorColumn(-1));
  EXPECT_FALSE(list.IsColorColumn(3));
  EXPECT_FALSE(list.IsColorColumn(0));
  EXPECT_TRUE(list.IsColorColumn(2));
  // A column taken away leaves its flag beyond the header: not a colour column any more.
  list.DeleteColumn(2);
  EXPECT_FALSE(list.IsColorColumn(2));
}

TEST_F(ColorListCtrlTest, ColourCellsDrawTheirSwatchesAndTwoToneMarks) {
  const int red = AddRow("lower case", "ff0000", "00FF00");
  const int marked = AddRow("too short", "FF00", "0000FF");
  list.ShowWindow(SW_SHOW);
  WindowPicture picture(&list);
  ASSERT_TRUE(picture.ok);
  // Gives a point on the cell's middle line, counted from the swatch's left edge, which lies
  // kCellInset inside the cell.
  auto swatchPoint = [&](int row, int column, int fromLeft) {
    const CRect cell = Cell(row, column);
    return CPoint(cell.left + CColorListCtrl::kCellInset + fromLeft, cell.CenterPoint().y);
  };
  EXPECT_EQ(picture.At(swatchPoint(red, 1, 10).x, swatchPoint(red, 1, 10).y), RGB(255, 0, 0));
  EXPECT_EQ(picture.At(swatchPoint(red, 2, 10).x, swatchPoint(red, 2, 10).y), RGB(0, 255, 0));
  // The mark: white on the left half of the swatch, black on the right.
  const CRect cell = Cell(marked, 1);
  // The swatch's right edge is found from the cell's right: the inset, one more pixel and the
  // arrow's width are taken off.
  const int swatchRight = cell.right - CColorListCtrl::kCellInset - 1 - CColorListCtrl::kArrowWidth;
  // Both samples lie 6 pixels inside the swatch, one from each end, well away from the border and
  // from the change of colour in the middle.
  EXPECT_EQ(picture.At(cell.left + CColorListCtrl::kCellInset + 6, cell.CenterPoint().y), RGB(255, 255, 255));
  EXPECT_EQ(picture.At(swatchRight - 6, cell.CenterPoint().y), RGB(0, 0, 0));
  // The arrow's tip at the middle of its area, in the button-text colour.
  const int arrowCentre = cell.right - CColorListCtrl::kCellInset - 1 - CColorListCtrl::kArrowWidth / 2;
  // Compares the tip with a point near the cell's top in the same pixel column, so the test needs
  // no fixed colour for the arrow.
  EXPECT_NE(picture.At(arrowCentre, cell.CenterPoint().y), picture.At(arrowCentre, cell.top + 3));
  EXPECT_TRUE(RenderToPng(&host, testing::TempDir() + "color-list.png"));
}

TEST_F(ColorListCtrlTest, WithoutAPaletteAClickOnlyMovesTheCurrentRow) {
  AddRow("a", "FF0000", "000000");
  const int second = AddRow("b", "00FF00", "000000");
  // No row is current until the first click, and -1 stands for that.
  EXPECT_EQ(list.GetCurRow(), -1);
  Press(Cell(second, 1).CenterPoint());
  EXPECT_EQ(list.GetCurRow(), second);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_FALSE(list.GetCurCell(nullptr, nullptr));
  // A palette of no colours is refused, so opening the pop-up directly must fail just as the click
  // did.
  EXPECT_FALSE(list.SetPalette(0, kPalette, kDefault));
  EXPECT_FALSE(list.OpenColorPopup(second, 1));
}

TEST_F(ColorListCtrlTest, AChosenColourIsWrittenIntoTheCellAndTheParentIsTold) {
  ASSERT_TRUE(list.SetPalette(8, kPalette, kDefault));
  AddRow("a", "FF0000", "000000");
  // "008000" is palette entry 1, which is why the pop-up is expected to mark cell 1 further down.
  const int second = AddRow("b", "008000", "000000");
  // A click on the plain column or on the cell's very edge opens nothing.
  Press(Cell(second, 0).CenterPoint());
  EXPECT_EQ(OpenPopup(), nullptr);
  // The leftmost pixel still belongs to the cell, yet a press there must not count as a click on
  // the swatch.
  Press(CPoint(Cell(second, 1).left, Cell(second, 1).CenterPoint().y));
  EXPECT_EQ(OpenPopup(), nullptr);

  Press(Cell(second, 1).CenterPoint());
  CColorPopup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetCellCount(), 8);
  EXPECT_EQ(popup->GetCellColor(CColorPopup::kDefaultCell), kDefault);
  EXPECT_EQ(popup->GetMarked(), 1) << "the cell's current colour";
  int row = -1, column = -1;
  // The current cell is known only while the pop-up is open: it is row 1, column 1 here, and
  // asking again after the choice fails.
  ASSERT_TRUE(list.GetCurCell(&row, &column));
  EXPECT_EQ(row, second);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(list.GetCurRow(), second);

  ChooseCell(popup, 2);
  EXPECT_EQ(list.GetItemText(second, 1), "0000FF");
  // Exactly one command in the whole test also shows that the two presses without a pop-up told
  // the parent nothing.
  EXPECT_EQ(host.commands, std::vector<WPARAM>{Notification(kColorListColorChosen)});
  EXPECT_FALSE(list.GetCurCell(nullptr, nullptr));
}

TEST_F(ColorListCtrlTest, ACancelledPopupLeavesTheCellAndStillTellsTheParent) {
  ASSERT_TRUE(list.SetPalette(8, kPalette, kDefault));
  const int row = AddRow("a", "ff0000", "000000");
  Press(Cell(row, 2).CenterPoint());
  CColorPopup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  // Escape goes to the pop-up itself, not to the list.
  popup->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_EQ(list.GetItemText(row, 2), "000000");
  // A cancel sends its own code and no colour-chosen notification, so the parent can tell the two
  // endings apart.
  EXPECT_EQ(host.commands, std::vector<WPARAM>{Notification(kColorListPopupCancelled)});
  EXPECT_FALSE(list.GetCurCell(nullptr, nullptr));
}

TEST_F(ColorListCtrlTest, RowsAreFourPixelsTallerThanAPlainListsAndAreMeasuredAgainOnRequest) {
  CListCtrl plain;
  // The plain list shares the host and has the same kind of column and one row, which leaves the
  // extra height as the difference to measure.
  ASSERT_TRUE(plain.Create(LVS_REPORT, CRect(5, 205, 405, 290), &host, kPlainListId));
  plain.InsertColumn(0, "Item", LVCFMT_LEFT, 120);
  plain.InsertItem(0, "a");
  AddRow("a", "FF0000", "000000");
  CRect plainRow, colourRow;
  ASSERT_TRUE(plain.GetItemRect(0, &plainRow, LVIR_BOUNDS));
  ASSERT_TRUE(list.GetItemRect(0, &colourRow, LVIR_BOUNDS));
  EXPECT_EQ(colourRow.Height(), plainRow.Height() + CColorListCtrl::kExtraRowHeight);
  // Measuring again must start from the plain height; if it started from the current one, the row
  // would grow by kExtraRowHeight with each request.
  list.RemeasureItems();
  ASSERT_TRUE(list.GetItemRect(0, &colourRow, LVIR_BOUNDS));
  EXPECT_EQ(colourRow.Height(), plainRow.Height() + CColorListCtrl::kExtraRowHeight) << "asked again, not added twice";
}

}  // namespace color_list_test
