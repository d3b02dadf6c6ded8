// The quote grid's tool tips on a real offscreen page: header titles with the sort direction and the symbol
// summary of a hovered link cell.
#include <string>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

class QuoteGridTipsTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    // The shipped field names (only read) and the language strings.
    SetUpQuotePane(std::string(), std::string(VK_SOURCE_DIR) + "/install/System");
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    for (const char* id : {"2330.TW", "2317.TW"}) AddQuoteSymbol(id);
    CQuoteStore::SetField("2330.TW", kFieldStatus, 2, "2");
    stockMgr.GetSymbolListMgr()->AddSymbolList("G1", kListUser, "Mine", "2330.TW,:Heading,2317.TW", 1);
    CKVTitle set("GT", "Tips", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
    OpenQuotePage(CListID(kListUser, "G1"), "GT", [](CQuoteModeData&) {});
    ASSERT_NE(Pane(), nullptr);
    grid = Pane()->GetGrid(0);
    grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    ASSERT_NE(grid->GetToolTip(), nullptr);
  }
  std::string TipAt(CPoint point) {
    grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    return grid->GetToolTip()->GetTipTextAt(point);
  }
  CPoint HeaderCentre(int column) {
    CGridColumn info;
    EXPECT_TRUE(grid->GetColumnInfo(column, &info));
    return info.rect.CenterPoint();
  }
  CQuoteGrid* grid = nullptr;
};

// A header column tips its title; the column clicked last that the rows are sorted by adds the direction.
TEST_F(QuoteGridTipsTest, AHeaderTipsItsTitleAndTheSortDirection) {
  CGridColumn price;
  ASSERT_TRUE(grid->GetColumnInfo(2, &price));
  ASSERT_FALSE(price.title.empty());
  const CPoint at = HeaderCentre(2);
  EXPECT_EQ(TipAt(at), price.title);
  struct Click {
    int dir;
    std::string suffix;
  };
  const Click kClicks[] = {{1, " " + LoadString(IDS_QUOTE_TIP_DESCENDING)},
                           {2, " " + LoadString(IDS_QUOTE_TIP_ASCENDING)},
                           {0, ""}};
  for (const Click& click : kClicks) {
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // The sort, and with it the grid's direction, waits for the whole-list fetch.
    FinishBackFetch(*Pane());
    ASSERT_EQ(Pane()->GetSortDir(), click.dir);
    EXPECT_EQ(TipAt(at), price.title + click.suffix) << click.dir;
  }
  EXPECT_EQ(TipAt(HeaderCentre(1)), [&] {
    CGridColumn name;
    grid->GetColumnInfo(1, &name);
    return name.title;
  }()) << "another column has no direction";
}

// A hovered code cell tips the symbol's summary: one line per field, a market state only when it has a text,
// "--" for a missing value. Cells that are no links tip nothing.
TEST_F(QuoteGridTipsTest, AHoveredLinkCellTipsTheSymbolSummary) {
  const CRect code = grid->GetLinkTextRect(2, 0);
  ASSERT_FALSE(code.IsRectEmpty());
  const std::string tip = TipAt(code.CenterPoint());
  auto line = [](UINT label, const std::string& value) { return LoadString(label) + " ： " + value + "\r\n"; };
  ASSERT_FALSE(LoadString(IDS_QUOTE_TIP_LABEL_FIRST).empty());
  EXPECT_NE(tip.find(line(IDS_QUOTE_TIP_LABEL_FIRST + 4, "600.00")), std::string::npos) << tip;
  EXPECT_NE(tip.find(line(IDS_QUOTE_TIP_LABEL_FIRST + 7, "--")), std::string::npos) << tip;
  EXPECT_EQ(tip.find(LoadString(IDS_QUOTE_TIP_LABEL_FIRST + 9)), std::string::npos) << "no market state";
  size_t lines = 0;
  for (size_t at = tip.find("\r\n"); at != std::string::npos; at = tip.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 9u);

  // Row 0's symbol has a market state with a text.
  const CRect first = grid->GetLinkTextRect(0, 0);
  ASSERT_FALSE(first.IsRectEmpty());
  EXPECT_NE(TipAt(first.CenterPoint()).find(line(IDS_QUOTE_TIP_LABEL_FIRST + 9, LoadString(IDS_QUOTE_TIP_STATE_2))),
            std::string::npos);

  CRect priceCell;
  ASSERT_TRUE(grid->GetCellRect(2, 2, &priceCell));
  EXPECT_EQ(TipAt(priceCell.CenterPoint()), "");
  CRect headingCell;
  ASSERT_TRUE(grid->GetCellRect(1, 0, &headingCell));
  EXPECT_EQ(TipAt(headingCell.CenterPoint()), "");
}

}  // namespace
