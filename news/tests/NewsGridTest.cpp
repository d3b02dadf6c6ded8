// The news pane's headline grid on a real page (offscreen) over the news store of the real market-data service:
// the owner's navigation commands, an empty list, the cells that take hover and clicks, and the row tips. The
// page's pane and mode-data classes are registered here as start-up registers them (a unit test of the pane).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsCriteria.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "news/NewsGrid.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsTitleWnd.h"
#include "news/tests/NewsPaneFixture.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"

namespace newsgridtest {

// Counts code points rather than bytes: a UTF-8 continuation byte has the top bits 10 and adds
// nothing. The three bytes E6 96 B0 count as one, since just E6 passes the test. The tip limit
// below is given in characters, so a byte count would fail for headlines that are not ASCII.
size_t Utf8Chars(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The base fixture supplies the pane, the page, the main window and the news store; this class
// adds the grid inside the pane and a way to select an item through a real mouse message. Each
// test gets a fresh fixture, so the list changes one test makes do not reach the next.
class NewsGridTest : public NewsPaneTestBase {
 protected:
  void SetUp() override {
    NewsPaneTestBase::SetUp();
    // A fatal failure in the base SetUp ends that function alone, so without this check the next
    // line could use a pane that was never built.
    if (HasFatalFailure()) return;
    grid = pane->GetGrid();
    ASSERT_NE(grid, nullptr);
    // Paints a pending update now, so that tests which read what was drawn need not wait for the
    // message loop.
    grid->UpdateWindow();
  }
  // Selects an item as a person does: brings it to the first row and clicks its time cell.
  void Select(int index) {
    // Item index becomes row 0, so the click on row 0 hits it whatever the page size. The last
    // assertion needs SetTopIndex to take a first row beyond the last full page: for n - 1 the
    // grid shows a single item. A failed assertion leaves this helper but not the calling test.
    grid->SetTopIndex(index);
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(0, CNewsGrid::kColTime, &cell));
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
    ASSERT_EQ(grid->GetSelectedIndex(), index);
  }
  // Asks the pane for its array on each call, so the number is also right after a reload or a
  // rebuild.
  int Count() const { return pane->GetNewsArray()->GetCount(); }

  // Belongs to the pane; the fixture just borrows it from SetUp on.
  CNewsGrid* grid = nullptr;
};

TEST_F(NewsGridTest, NavigationCommandsMoveTheSelectionAndTheFirstRowAsTheOwnerAsks) {
  const int n = Count();
  const int p = grid->GetPageSize();
  // The table below counts on these sizes. Rows 1 to 3 must lie inside a page, and the fixed
  // positions around 10 must stay clear of the last page: with p = 5 and n = 21, "up below the
  // page" starts at item 18 and ends with first row 13, while the last page starts at 16.
  ASSERT_GT(p, 4);
  ASSERT_GT(n, 4 * p);
  // The state before the command, the command with its position (used by NavScrollTo), and the
  // state it must leave.
  struct Case {
    const char* name;
    int sel, top, command, position, wantSel, wantTop;
  };
  // Up and down move the selection and scroll just enough to show it. With p = 10, up from item 23
  // under first row 10 selects 22 and sets the first row to 13, so 22 sits on the last row. Plain
  // paging and line scrolling move the first row and leave the selection, even out of sight; the
  // selecting variants move both. The first row stops at 0 and at n - p.
  const Case cases[] = {
      {"up on the newest scrolls home", 0, 5, CNewsGrid::NavUp, 0, 0, 0},
      {"up on the first row scrolls one up", 10, 10, CNewsGrid::NavUp, 0, 9, 9},
      {"up inside the page", 12, 10, CNewsGrid::NavUp, 0, 11, 10},
      {"up above the page brings it to the top", 3, 10, CNewsGrid::NavUp, 0, 2, 2},
      {"up below the page makes it the last row", 10 + p + 3, 10, CNewsGrid::NavUp, 0, 12 + p, 13},
      {"down on the last row scrolls one down", 10 + p - 1, 10, CNewsGrid::NavDown, 0, 10 + p, 11},
      {"down inside the page", 11, 10, CNewsGrid::NavDown, 0, 12, 10},
      {"down on the last item stays", n - 1, n - p, CNewsGrid::NavDown, 0, n - 1, n - p},
      {"page up near the head goes home", 4, 3, CNewsGrid::NavPageUp, 0, 4, 0},
      {"page up", 4, 2 * p, CNewsGrid::NavPageUp, 0, 4, p},
      {"page down", 0, 0, CNewsGrid::NavPageDown, 0, 0, p},
      {"page down near the end stops at the last page", 0, n - p - 1, CNewsGrid::NavPageDown, 0, 0, n - p},
      {"selecting page up near the head selects the newest", 2, 0, CNewsGrid::NavSelectPageUp, 0, 0, 0},
      {"selecting page up", p + 3, p, CNewsGrid::NavSelectPageUp, 0, 3, 3},
      {"selecting page down", 0, 0, CNewsGrid::NavSelectPageDown, 0, p, p},
      {"selecting page down at the end selects the last", n - 2, n - p, CNewsGrid::NavSelectPageDown, 0, n - 1, n - p},
      {"a line up at the head stays", 0, 0, CNewsGrid::NavScrollLineUp, 0, 0, 0},
      {"a line up", 5, 4, CNewsGrid::NavScrollLineUp, 0, 5, 3},
      {"a line down on the last page stays", 0, n - p, CNewsGrid::NavScrollLineDown, 0, 0, n - p},
      {"a line down", 0, 0, CNewsGrid::NavScrollLineDown, 0, 0, 1},
      {"scrolled to a row", 0, 0, CNewsGrid::NavScrollTo, 7, 0, 7},
      {"scrolled past the end stops at the last page", 3, 0, CNewsGrid::NavScrollTo, n + 5, 3, n - p},
      {"a negative position does nothing", 0, 4, CNewsGrid::NavScrollTo, -1, 0, 4},
      {"home", 9, 6, CNewsGrid::NavHome, 0, 0, 0},
      {"end", 0, 0, CNewsGrid::NavEnd, 0, n - 1, n - p},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.sel);
    // Has to follow Select, which leaves the first row on the selected item itself.
    grid->SetTopIndex(c.top);
    // Navigate answers TRUE for a command that moves nothing as well, such as a negative position
    // or a line up at the head.
    EXPECT_TRUE(grid->Navigate(c.command, c.position));
    EXPECT_EQ(grid->GetSelectedIndex(), c.wantSel);
    EXPECT_EQ(grid->GetTopIndex(), c.wantTop);
    // The saved records follow the selection and the first row, so a rebuilt array finds them again.
    EXPECT_EQ(pane->GetNewsArray()->FindItem(&grid->GetSelectedRecord()), c.wantSel);
    EXPECT_EQ(pane->GetNewsArray()->FindItem(&grid->GetTopRecord()), c.wantTop);
  }
}

TEST_F(NewsGridTest, AnEmptyListDrawsNoRowAndItsCommandsSelectNothingBelowTheHead) {
  pane->SendMessage(WM_PANE_RELOAD, 0, 0);
  // Makes sure that the reload really left no items, as the checks below would mean little on a
  // filled list.
  ASSERT_EQ(Count(), 0);
  // The repaint comes before the entries are read, so that they belong to the empty list.
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  for (int column = 0; column < CNewsGrid::kColumns; ++column)
    for (int row = 0; row < grid->GetPageSize(); ++row)
      EXPECT_TRUE(grid->GetCellEntry(column, row).IsRectEmpty()) << column << "," << row;
  // With no items, the end positions of a filled list would fall below zero: n - 1 is -1 and n - p
  // is -p. Both the selection and the first row must be held at 0 instead.
  for (int command : {CNewsGrid::NavEnd, CNewsGrid::NavSelectPageDown, CNewsGrid::NavDown, CNewsGrid::NavUp}) {
    EXPECT_TRUE(grid->Navigate(command));
    EXPECT_EQ(grid->GetSelectedIndex(), 0) << command;
    EXPECT_EQ(grid->GetTopIndex(), 0) << command;
  }
  CRect cell;
  // Cell rectangles follow from the layout and not from the items, so row 1 has one even here, and
  // a click can be aimed at it.
  ASSERT_TRUE(grid->GetCellRect(1, CNewsGrid::kColTime, &cell));
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(grid->GetSelectedIndex(), 0) << "a click below the last item selects nothing";
  EXPECT_EQ(grid->TipTextOf(0), "");
}

TEST_F(NewsGridTest, OnlyTheDrawnTextTakesHoverWhileTheWholeRowTakesClicksAndEachRowHasItsTip) {
  const CNewsArray& array = *pane->GetNewsArray();
  // Two rectangles for one cell: GetCellRect takes the row first and gives the whole cell,
  // GetCellEntry takes the column first and gives the part covered by drawn text. Swapping the two
  // arguments compiles without a complaint.
  CRect headline;
  ASSERT_TRUE(grid->GetCellRect(2, CNewsGrid::kColHeadline, &headline));
  const CRect drawn = grid->GetCellEntry(CNewsGrid::kColHeadline, 2);
  ASSERT_FALSE(drawn.IsRectEmpty());
  EXPECT_EQ(drawn.left, headline.left);
  // Keeps the point called blank, two pixels inside the cell's right edge, outside the text. It
  // depends on item 2 having a headline shorter than its column.
  ASSERT_LT(drawn.right, headline.right - 2) << "the headline ends before its cell";
  EXPECT_TRUE(grid->GetCellEntry(CNewsGrid::kColMarker, 0).IsRectEmpty()) << "the marker takes no hover";
  const CPoint blank(headline.right - 2, headline.CenterPoint().y);
  // HitCell answers the row when the point is on drawn text and -1 otherwise; HitRow, used further
  // down, takes the whole width of the row.
  EXPECT_EQ(grid->HitCell(blank), -1);
  EXPECT_EQ(grid->HitCell(drawn.CenterPoint()), 2);
  EXPECT_EQ(grid->HitCell(grid->GetCellEntry(CNewsGrid::kColTime, 3).CenterPoint()), 3);
  // The mouse over the text marks the row; over the blank part of the cell it marks none.
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(drawn.CenterPoint().x, drawn.CenterPoint().y));
  EXPECT_EQ(grid->GetHoverRow(), 2);
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(blank.x, blank.y));
  EXPECT_EQ(grid->GetHoverRow(), -1);
  // A click on the blank part still selects the row.
  EXPECT_EQ(grid->HitRow(blank), 2);
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(blank.x, blank.y));
  EXPECT_EQ(grid->GetSelectedIndex(), 2);
  EXPECT_EQ(std::string(grid->GetSelectedRecord().headline), std::string(array.GetItemPtr(2)->Record.headline));
  // Tips: "MM/DD HH:MM" and the headline, never more than 80 characters.
  for (int i = 0; i < 40; ++i) {
    const CNewsItem* item = array.GetItemPtr(i);
    const std::string date = item->Date();
    const std::string time = item->TimeText();
    const std::string tip = grid->TipTextOf(i);
    // The date has its month at position 4 and its day at position 6, so 20240315 with the time
    // 093000 gives "03/15 09:30 " before the headline. That stamp takes 12 of the 80 characters
    // and leaves at most 68 for the headline.
    const std::string full = date.substr(4, 2) + "/" + date.substr(6, 2) + " " + time.substr(0, 2) + ":" +
                             time.substr(2, 2) + " " + item->Headline();
    EXPECT_LE(Utf8Chars(tip), CNewsGrid::kTipMaxChars) << i;
    EXPECT_EQ(tip, CToolTipCtrl::CutToChars(full, CNewsGrid::kTipMaxChars)) << i;
  }
  // The tool tip must use the same rectangles as the hover: text over the drawn headline, nothing
  // over the blank end of the cell.
  EXPECT_EQ(grid->GetToolTip()->GetTipTextAt(drawn.CenterPoint()), grid->TipTextOf(2));
  EXPECT_EQ(grid->GetToolTip()->GetTipTextAt(blank), "");
}

// The pixels of a cell that differ from its fill, as the grid paints itself into a picture.
int InkIn(CNewsGrid& grid, const CRect& cell, COLORREF fill) {
  CRect client;
  grid.GetClientRect(&client);
  CDC screen;
  CDC dc;
  CBitmap bitmap;
  // A failure gives -1, which fits none of the checks below: it is neither above 0 nor equal to 0,
  // and two failures multiplied give 1.
  if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height())) return -1;
  // The bitmap must be selected before the grid paints, and the old one goes back before the two
  // local objects are destroyed.
  CBitmap* old = dc.SelectObject(&bitmap);
  grid.Paint(dc);
  int ink = 0;
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left; x < cell.right; ++x) ink += dc.GetPixel(x, y) != fill ? 1 : 0;
  dc.SelectObject(old);
  return ink;
}

TEST_F(NewsGridTest, TheSelectedRowShowsItsMarkerExceptInBareFullScreenWhereTheMarkerColumnIsNarrow) {
  Select(3);
  // Item 3 under first row 1 lands on row 2, whose marker cell is measured next; row 1 then holds
  // item 2, which is not selected.
  grid->SetTopIndex(1);
  CRect marker;
  ASSERT_TRUE(grid->GetCellRect(2, CNewsGrid::kColMarker, &marker));
  const COLORREF fill = main.colors.GetColor(204);
  EXPECT_GT(InkIn(*grid, marker, fill), 0) << "\">>\" on the selected row";
  CRect other;
  ASSERT_TRUE(grid->GetCellRect(1, CNewsGrid::kColMarker, &other));
  // An unselected row is filled with one of two shades, and the test need not know which. If the
  // cell is plain, one of the two counts is 0 and so is the product; a single stray pixel makes
  // both counts positive.
  EXPECT_EQ(InkIn(*grid, other, main.colors.GetColor(58)) * InkIn(*grid, other, main.colors.GetColor(59)), 0)
      << "another row's marker cell shows only its shade";
  std::vector<UINT> widths;
  // The three widths must use up the 600 pixels exactly, so a wider marker column has to be taken
  // from the others.
  ASSERT_TRUE(pane->GetTitleWnd()->CalcWidths(600, widths));
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_GT(widths[0], 10u);
  EXPECT_EQ(widths[0] + widths[1] + widths[2], 600u);
  // InkIn calls Paint itself, so the flag takes effect without a repaint of the window. It is
  // cleared again before the printed rows are tested.
  main.bareFullScreen = TRUE;
  EXPECT_EQ(InkIn(*grid, marker, fill), 0) << "no marker in bare full screen";
  ASSERT_TRUE(pane->GetTitleWnd()->CalcWidths(600, widths));
  EXPECT_EQ(widths[0], 10u);
  main.bareFullScreen = FALSE;
  // The printed rows mark the selected one.
  std::string html;
  // The printout begins at the first visible row, so the selected item must be brought there for
  // the text to start with its marker.
  grid->SetTopIndex(3);
  grid->AppendRowsHtml(html);
  EXPECT_EQ(html.rfind("<tr><td>&gt;&gt;</td>", 0), 0u);
  // The search starts at the end of the first row and so passes over that row's own marker.
  EXPECT_EQ(html.find("&gt;&gt;", html.find("</tr>")), std::string::npos) << "only the selected row";
}

TEST_F(NewsGridTest, TheWheelAndTheRightButtonOverTheGridReachTheListAndThePane) {
  constexpr UINT kShowTitleCommand = 7502;
  // One wheel step as Windows counts it (WHEEL_DELTA).
  constexpr int kNotch = 120;
  // The distance sits in the high word and is read back as a signed number: two steps down are
  // -240, stored as 65296. Each step scrolls one line here.
  grid->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELPARAM(0, static_cast<WORD>(-2 * kNotch))), 0);
  EXPECT_EQ(grid->GetTopIndex(), 2) << "two notches down scroll two lines";
  grid->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELPARAM(0, static_cast<WORD>(kNotch))), 0);
  EXPECT_EQ(grid->GetTopIndex(), 1);
  std::vector<UINT> offered;
  // Answers in place of a person, so the menu does not wait for input: it notes the offered
  // commands and returns 0, for no choice. It refers to a local vector and is therefore removed
  // right after the click.
  CMenu::SetTrackResponder([&](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuItemID(i));
    return 0u;
  });
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(1, CNewsGrid::kColHeadline, &cell));
  grid->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  CMenu::SetTrackResponder(nullptr);
  EXPECT_NE(std::find(offered.begin(), offered.end(), kShowTitleCommand), offered.end()) << "the news pane's own menu";
  // The menu opens where the click was.
  CPoint screen = cell.CenterPoint();
  // Mouse messages carry client coordinates, but a menu is opened at a screen position, so the
  // click point is converted before the two are compared.
  ASSERT_TRUE(::ClientToScreen(grid->GetSafeHwnd(), &screen));
  EXPECT_EQ(CMenu::GetLastTrackPoint(), screen);
}

// GetWindowRect gives screen coordinates; the result is moved into the parent's client area, so it
// can be compared with layout numbers that start at 0.
CRect ChildRect(CWnd* parent, CWnd* child) {
  CRect rect;
  child->GetWindowRect(&rect);
  ::ScreenToClient(parent->GetSafeHwnd(), &rect);
  return rect;
}

TEST_F(NewsGridTest, TheListLaysOutItsTitleButtonAndScrollBarAndItsButtonGoesToTheNewest) {
  CNewsTitleWnd* list = pane->GetTitleWnd();
  ASSERT_NE(list, nullptr);
  CRect client;
  list->GetClientRect(&client);
  const int title = list->GetTitleHeight();
  ASSERT_GT(title, 0);
  // More headlines than fit: the button over the scroll bar at the right, the grid beside them.
  ASSERT_TRUE(list->GetNewestButton()->IsWindowVisible());
  ASSERT_TRUE(list->GetScrollBar()->IsWindowVisible());
  // The button and the bar share a strip 16 pixels wide. In a client area of 400 by 300 with a
  // title of 20, the grid is (0, 20, 384, 300), the button (384, 20, 400, 36) and the bar (384,
  // 36, 400, 300), with no gap or overlap.
  EXPECT_EQ(ChildRect(list, grid), CRect(0, title, client.right - 16, client.bottom));
  EXPECT_EQ(ChildRect(list, list->GetNewestButton()), CRect(client.right - 16, title, client.right, title + 16));
  EXPECT_EQ(ChildRect(list, list->GetScrollBar()), CRect(client.right - 16, title + 16, client.right, client.bottom));
  EXPECT_EQ(list->GetButtonTip()->GetTipTextAt(CPoint(client.right - 8, title + 8)), LoadString(43690));
  // The scroll bar follows the first row; the button brings the newest headline back.
  Select(30);
  // Selection and first row both start away from the head, so the button has to bring back each of
  // them.
  grid->SetTopIndex(25);
  // The grid was moved by a direct call, so the bar is updated by hand here. After the button
  // click no such call is made, and the bar must be at 0 by itself.
  list->UpdateScroll();
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), 25);
  ASSERT_TRUE(list->GetNewestButton()->ClickAsUser());
  EXPECT_EQ(grid->GetTopIndex(), 0);
  EXPECT_EQ(grid->GetSelectedIndex(), 0);
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), 0);
  // Without the title line the grid starts at the top.
  CNewsModeData* data = pane->GetNewsModeData();
  // The setting alone moves nothing; RefreshLayout reads it and places the windows anew.
  data->SetShowTitle(0);
  list->RefreshLayout();
  EXPECT_EQ(ChildRect(list, grid).top, 0);
  data->SetShowTitle(1);
  // Headlines that all fit: neither button nor scroll bar, the grid takes the whole width.
  pane->SendMessage(WM_PANE_RELOAD, 0, 0);
  ASSERT_EQ(Count(), 0);
  list->RefreshLayout();
  EXPECT_FALSE(list->GetNewestButton()->IsWindowVisible());
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(ChildRect(list, grid), CRect(0, title, client.right, client.bottom));
}

TEST_F(NewsGridTest, TheTitleLineNamesTheChosenProvidersInTheStoresOrderAndTheFilterMarks) {
  CNewsTitleWnd* list = pane->GetTitleWnd();
  CNewsModeData* data = pane->GetNewsModeData();
  CNewsCriteria criteria;
  ASSERT_TRUE(stockMgr.GetNewsCriteria(criteria));
  // With fewer than two providers the order of the names could not be tested.
  ASSERT_GE(criteria.GetProviderCount(), 2);
  char first[kNewsProviderRecordSize];
  char second[kNewsProviderRecordSize];
  ASSERT_TRUE(criteria.GetProvider(0, first));
  ASSERT_TRUE(criteria.GetProvider(1, second));
  const std::string all = LoadString(43692);
  const std::string cat = LoadString(43695);
  const std::string watch = LoadString(43694);
  struct Case {
    std::vector<std::string> providers;
    int filterCat, filterSymbol;
    std::string want;
  };
  // With no provider chosen, or just the code "9", the line shows the text for all providers.
  // Chosen names appear in the store's order: second then first is passed in, first then second
  // comes out, each followed by two spaces. The category mark stands before the watch list mark,
  // and each line ends in a space and a line break.
  const Case cases[] = {
      {{}, 0, 0, all + " \n"},
      {{}, 1, 1, all + cat + watch + " \n"},
      {{"9"}, 0, 1, all + watch + " \n"},
      {{CNewsCriteria::ProviderCode(second), CNewsCriteria::ProviderCode(first)}, 1, 0,
       CNewsCriteria::ProviderName(first) + "  " + CNewsCriteria::ProviderName(second) + "  " + cat + " \n"},
  };
  for (const Case& c : cases) {
    data->SetProviders(c.providers);
    data->SetFilterCat(c.filterCat);
    data->SetFilterSymbol(c.filterSymbol);
    EXPECT_EQ(list->BuildTitleText(), c.want);
  }
  std::string html;
  // The settings of the last case are still in force, so its text is the one expected inside the
  // table row.
  list->AppendTitleHtml(html);
  EXPECT_EQ(html, "<tr><td>" + cases[3].want + "</td></tr>");
  data->SetShowTitle(0);
  html.clear();
  list->AppendTitleHtml(html);
  EXPECT_EQ(html, "");
}

TEST_F(NewsGridTest, ThePanesFocusGoesToTheListWhoseKeysMoveTheSelectionAndWhoseFocusShowsIt) {
  CNewsTitleWnd* list = pane->GetTitleWnd();
  pane->SetFocus();
  // Waits with the message loop running, because the pane may hand the focus on after SetFocus has
  // returned.
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == list; }));
  EXPECT_EQ(grid->GetShowSelection(), 1);
  struct Case {
    UINT key;
    int wantSel;
  };
  const int p = grid->GetPageSize();
  // From the newest: down twice, page down, up, page up, and the keys the list leaves alone.
  const Case cases[] = {{VK_DOWN, 1}, {VK_DOWN, 2}, {VK_NEXT, 2 + p}, {VK_UP, 1 + p}, {VK_PRIOR, 1}, {VK_HOME, 1}};
  // The keys build on each other and are not separate cases. With p = 10 the selection runs 0, 1,
  // 2, 12, 11, 1, and Home leaves it at 1, so the order of the table matters.
  for (const Case& c : cases) {
    list->SendMessage(WM_KEYDOWN, c.key, 0);
    EXPECT_EQ(grid->GetSelectedIndex(), c.wantSel) << c.key;
  }
  // No UpdateScroll call is made here: the key handling itself must keep the bar in step with the
  // first row.
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), grid->GetTopIndex());
  // Another window takes the focus: the list no longer fills its selection.
  page->SetFocus();
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() != list; }));
  EXPECT_EQ(grid->GetShowSelection(), 0);
}

TEST_F(NewsGridTest, ARebuiltArrayKeepsASelectionAtTheHeadOnTheNewestAndOneFurtherDownOnItsHeadline) {
  CNewsModeData* data = pane->GetNewsModeData();
  const CNewsArray* before = pane->GetNewsArray();
  // An item of provider 1 further down, selected, with the first row above it.
  int chosen = -1;
  // Starts at 20 to stay well away from the head, where the selection follows another rule, tested
  // in the second half.
  for (int i = 20; i < before->GetCount() && chosen < 0; ++i)
    if (before->GetItemPtr(i)->ProviderCode() == "1") chosen = i;
  ASSERT_GE(chosen, 0);
  // Key, count and first record are copied before the rebuild, since the array they come from is
  // replaced or refilled by it.
  const std::string chosenKey = before->GetItemPtr(chosen)->Key;
  const int countBefore = before->GetCount();
  Select(chosen);
  grid->SetTopIndex(chosen - 2);
  const HQNewsHeadline topBefore = grid->GetTopRecord();
  // The settings now filter by provider 1, and the symbol tables change: the pane rebuilds its array.
  data->SetProviders({"1"});
  // The provider list takes effect with this switch on, and neither setter rebuilds the array; the
  // message sent below does.
  data->SetFilterProvider(1);
  constexpr WPARAM kDirectoryChange = 12;
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kDirectoryChange, 0);
  const CNewsArray* after = pane->GetNewsArray();
  ASSERT_LT(after->GetCount(), countBefore) << "the array was rebuilt under the filter";
  // Guards the next line, which uses the selected index to read an item of the shorter array.
  ASSERT_LT(grid->GetSelectedIndex(), after->GetCount());
  EXPECT_EQ(after->GetItemPtr(grid->GetSelectedIndex())->Key, chosenKey) << "the selection follows its headline";
  // FindItem gives a negative index when the filter has removed that headline; the first row then
  // has to be 0.
  const int topAt = after->FindItem(&topBefore);
  EXPECT_EQ(grid->GetTopIndex(), std::max(topAt, 0)) << "the first row is found again by its record, else the head";
  // At the head, the selection stays on the newest item of the rebuilt array (here the newest of every provider).
  grid->Navigate(CNewsGrid::NavHome);
  const std::string newestOfOne = pane->GetNewsArray()->GetItemPtr(0)->Key;
  data->SetProviders({});
  data->SetFilterProvider(0);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kDirectoryChange, 0);
  const CNewsArray* second = pane->GetNewsArray();
  ASSERT_EQ(second->GetCount(), countBefore);
  // Without this difference the test could not tell a selection that stays at the head from one
  // that follows its old headline, because both would end on item 0.
  ASSERT_NE(second->GetItemPtr(0)->Key, newestOfOne) << "the newest headline is another provider's";
  EXPECT_EQ(grid->GetSelectedIndex(), 0);
  EXPECT_EQ(grid->GetTopIndex(), 0);
  EXPECT_EQ(std::string(grid->GetSelectedRecord().headline), second->GetItemPtr(0)->Headline());
}

TEST_F(NewsGridTest, WithTheStoryViewLayoutEnterOpensThenClosesAndADoubleClickOnTheSelectionCloses) {
  CNewsModeData* data = pane->GetNewsModeData();
  CNewsTitleWnd* list = pane->GetTitleWnd();
  // Type 2 is the layout that has a story view beside the list; type 1, used at the end, is the
  // list alone.
  data->SetType(2);
  data->SetShowDetailWnd(0);
  list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(data->GetShowDetailWnd(), 1) << "Enter shows the story view";
  list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(data->GetShowDetailWnd(), 0) << "Enter again on the same headline hides it";
  list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(data->GetShowDetailWnd(), 1);
  list->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(data->GetShowDetailWnd(), 0) << "Escape hides it";
  // A click shows it; a double click (its first press selects the headline) hides it again.
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(1, CNewsGrid::kColTime, &cell));
  const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  EXPECT_EQ(grid->GetSelectedIndex(), 1);
  EXPECT_EQ(data->GetShowDetailWnd(), 1);
  grid->SendMessage(WM_LBUTTONUP, 0, at);
  // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of another
  // button-down. The first press has already selected the row, so this one falls on the selection
  // and hides the story.
  grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  EXPECT_EQ(data->GetShowDetailWnd(), 0);
  // In the list-only layout Enter and Escape leave the setting alone.
  data->SetType(1);
  list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  list->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(data->GetShowDetailWnd(), 0);
}

}  // namespace newsgridtest
