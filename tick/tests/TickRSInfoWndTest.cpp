// The price-level list in a tick pane (offscreen): the levels of the symbol's database items, highest first,
// with the reference row among them; what a row shows; the locate button against scrolling by hand; the
// button column in bare full screen; and the table's 30 entries.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickRSInfoWnd.h"
#include "tick/tests/TickHostFixture.h"
#include "testsupport/PictureFolder.h"

namespace tickrsinfo_test {

using Rows = std::vector<std::vector<std::string>>;

class TickRSInfoWndTest : public TickHostTest {
 protected:
  // The list on the listed stock with these database items and a last price (two decimals).
  CTickRSInfoWnd* ListOn(const Rows& items, int last, int reference = 10000) {
    CQuoteStore::SetDBItems(kHostListed, CTickRSInfoWnd::kDBKindLevels, "", items);
    CQuoteStore::SetField(kHostListed, kFieldReference, reference);
    CQuoteStore::SetField(kHostListed, kFieldLast, last);
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, 11000);
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, 9000);
    OpenWith(RUNTIME_CLASS(CTickRSInfoWnd), kHostListed);
    auto* wnd = dynamic_cast<CTickRSInfoWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    Pane()->GetStockKey()->UpdateQuote();
    wnd->MoveWindow(CRect(0, 0, 300, 200));
    wnd->OnSymbolChanged();
    return wnd;
  }
  static std::vector<std::string> Names(const CTickRSInfoWnd& wnd) {
    std::vector<std::string> names;
    for (int i = 0; i < wnd.GetLevelCount(); ++i) names.push_back(wnd.GetLevel(i).name);
    return names;
  }
};

TEST_F(TickRSInfoWndTest, LevelsStandHighestFirstWithTheReferenceRowAmongThem) {
  const std::string last = LoadString(CTickRSInfoWnd::kStrLastPrice);
  CTickRSInfoWnd* wnd = ListOn({{"AH", "108.375"},
                                {"ZERO", "0"},
                                {"WORD", "abc"},
                                {"EMPTY", ""},
                                {"NL", "100.25"},
                                {"CDP", "102.875"},
                                {"H5", "102.88"},
                                {"AL", "97.375"},
                                {"BIG", "99999999999"}},
                               10025);
  ASSERT_NE(wnd, nullptr);
  // 102.875 rounds to 102.88: equal prices stand by name in falling order, the reference by its own name.
  EXPECT_EQ(Names(*wnd), (std::vector<std::string>{"AH", "H5", "CDP", last, "NL", "AL"}));
  EXPECT_EQ(wnd->GetLevel(1).price, 10288);
  EXPECT_EQ(wnd->GetLevel(2).price, 10288);
  EXPECT_EQ(wnd->GetLevel(3).price, 10025);

  const struct {
    int row;
    const char* text;
    int textColor;
  } rows[] = {
      {0, "108.38", 28},  // above the reference price field 6
      {1, "102.88", 28},
      {2, "", 27},        // the second of two equal prices shows none
      {3, "100.25", 117}, // the reference row's price
      {4, "", 27},        // a level at the reference price sorts next to it and shows none either
      {5, "97.38", 29},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    const CTickRSInfoWnd::RowLook look = wnd->LookOfRow(r.row);
    EXPECT_EQ(look.priceText, r.text);
    EXPECT_EQ(look.textColor, r.textColor);
  }
  EXPECT_GT(wnd->GetPriceColumnWidth(), 0);
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "price-levels-unit.png").string()));
}

TEST_F(TickRSInfoWndTest, ATableOfThirtyKeepsTheReferenceRow) {
  Rows items;
  for (int i = 0; i < 31; ++i) items.push_back({"L" + std::to_string(100 + i), std::to_string(90 + i) + ".00"});
  CTickRSInfoWnd* wnd = ListOn(items, 5000);
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->GetLevelCount(), CTickRSInfoWnd::kMaxLevels);
  EXPECT_EQ(wnd->FindLevel(LoadString(CTickRSInfoWnd::kStrLastPrice)), CTickRSInfoWnd::kMaxLevels - 1);
  EXPECT_EQ(wnd->FindLevel("L128"), 0) << "the 29th item is the highest kept";
  EXPECT_EQ(wnd->FindLevel("L129"), -1);
  EXPECT_EQ(wnd->FindLevel("L130"), -1);
  // A new last price replaces the reference row's price; the table stays at 30.
  CQuoteStore::SetField(kHostListed, kFieldLast, 13000);
  Pane()->GetStockKey()->UpdateQuote();
  ASSERT_TRUE(wnd->UpdateReference());
  EXPECT_EQ(wnd->GetLevelCount(), CTickRSInfoWnd::kMaxLevels);
  EXPECT_EQ(wnd->GetLevel(0).name, LoadString(CTickRSInfoWnd::kStrLastPrice));
}

TEST_F(TickRSInfoWndTest, ScrollingByHandReleasesTheLocateButtonUntilTheNextQuote) {
  Rows items;
  for (int i = 0; i < 20; ++i) items.push_back({"L" + std::to_string(10 + i), std::to_string(80 + 2 * i) + ".00"});
  CTickRSInfoWnd* wnd = ListOn(items, 10100);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsFollowing());
  ASSERT_EQ(wnd->GetLocateButton()->GetCheck(), 1);
  // The button's tip says what it does.
  CKVIconButton* button = wnd->GetLocateButton();
  CRect face;
  button->GetClientRect(&face);
  EXPECT_EQ(button->GetTipTextAt(face.CenterPoint()), LoadString(CTickRSInfoWnd::kStrLocateTip));
  EXPECT_FALSE(LoadString(CTickRSInfoWnd::kStrLocateTip).empty());
  const int followed = wnd->GetScrollPos();
  EXPECT_GT(followed, 0) << "the reference row in the middle";
  wnd->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_FALSE(wnd->IsFollowing());
  EXPECT_EQ(wnd->GetLocateButton()->GetCheck(), 0);
  EXPECT_EQ(wnd->GetScrollPos(), followed + 1);
  wnd->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_GT(wnd->GetScrollPos(), followed + 1);
  // The next quote reloads the list and follows the reference row again.
  wnd->OnDataNotify(kHqsQuote, kHostListed, 1);
  EXPECT_TRUE(wnd->IsFollowing());
  EXPECT_EQ(wnd->GetLocateButton()->GetCheck(), 1);
  EXPECT_EQ(wnd->GetScrollPos(), followed);
  // So does the locate button.
  wnd->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_FALSE(wnd->IsFollowing());
  wnd->GetLocateButton()->ClickAsUser();
  EXPECT_TRUE(wnd->IsFollowing());
  EXPECT_EQ(wnd->GetScrollPos(), followed);
}

TEST_F(TickRSInfoWndTest, InBareFullScreenTheButtonColumnIsOutOfSight) {
  CTickRSInfoWnd* wnd = ListOn({{"AH", "108.375"}, {"AL", "97.375"}}, 10025);
  ASSERT_NE(wnd, nullptr);
  CRect client;
  wnd->GetClientRect(&client);
  CRect column, list;
  wnd->GetButtonColumnRect(column);
  wnd->GetListRect(list, nullptr, TRUE);
  EXPECT_LT(column.right, client.right);
  EXPECT_EQ(list.right, client.right - 1 - CTickRSInfoWnd::kButtonColumn);
  main.bareFullScreen = TRUE;
  wnd->GetButtonColumnRect(column);
  wnd->GetListRect(list, nullptr, TRUE);
  EXPECT_GE(column.left, client.right);
  EXPECT_EQ(list.right, client.right - 1) << "the rows take the full width";
  main.bareFullScreen = FALSE;
}

}  // namespace tickrsinfo_test
