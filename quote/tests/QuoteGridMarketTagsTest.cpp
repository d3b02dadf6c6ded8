// Market tags beside a symbol's code and name on a real offscreen page: which codes draw one, where the link text
// then starts, the tag's own tool and caption, a cell too narrow for it; and the summary tip's rules for a
// simulated quote and for the mouse over an alert mark.
#include <string>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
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

class QuoteGridTagsTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane(std::string(), std::string(VK_SOURCE_DIR) + "/install/System");
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    for (const char* id : {"2330.TW", "2317.TW"}) AddQuoteSymbol(id);
    stockMgr.GetSymbolListMgr()->AddSymbolList("M1", kListUser, "Mine", "2330.TW,2317.TW", 1);
    CKVTitle set("MT", "Tags", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  void OpenTags(int nameWidth = 0) {
    OpenQuotePage(CListID(kListUser, "M1"), "MT", [&](CQuoteModeData& data) {
      if (nameWidth == 0) return;
      data.SetColumnWidthCount(4);
      for (int c = 0; c < 4; ++c) data.SetColumnWidth(c, c == 1 ? static_cast<UINT>(nameWidth) : 120u, FALSE);
    });
    ASSERT_NE(Pane(), nullptr);
    grid = Pane()->GetGrid(0);
    grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    ASSERT_NE(grid->GetToolTip(), nullptr);
  }
  // The symbol's codes in the quote store; an open pane hears of the quote as the data service tells it.
  void SetCodes(const std::string& id, const char* field5, const char* field12) {
    CQuoteStore::SetField(id, kFieldStatus, field5[0] - '0', field5);
    CQuoteStore::SetField(id, kFieldPhase, field12[0] - '0', field12);
    if (page != nullptr && Pane() != nullptr)
      Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE, reinterpret_cast<LPARAM>(id.c_str()));
  }
  std::string TipAt(CPoint point) {
    grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    return grid->GetToolTip()->GetTipTextAt(point);
  }
  CQuoteGrid* grid = nullptr;
};

// Status codes '2', '3', '7' of field 5 and marks '1', '2' of field 12 draw a tag in the code and name columns (not
// in a price column); the link text starts after it; the tag is its own tool with its caption.
TEST_F(QuoteGridTagsTest, StatusCodesDrawATagThatTipsItsCaption) {
  struct Case {
    const char* field5;
    const char* field12;
    UINT tip;  // 0: no tag
  };
  const Case kCases[] = {{"2", "0", IDS_QUOTE_TIP_STATE_2}, {"3", "1", IDS_QUOTE_TIP_STATE_3},
                         {"7", "0", IDS_QUOTE_TIP_STATE_7}, {"0", "1", IDS_QUOTE_TIP_MARK_1},
                         {"1", "2", IDS_QUOTE_TIP_MARK_2},  {"0", "0", 0},
                         {"4", "0", 0},                      {"6", "3", 0}};
  OpenTags();
  for (const Case& c : kCases) {
    SetCodes("2330.TW", c.field5, c.field12);
    const std::string when = std::string(c.field5) + "/" + c.field12;
    for (int column : {0, 1}) {
      grid->GetCellText(0, column);  // paints the cell
      CRect tag;
      const BOOL has = grid->GetMarketTagRect("2330.TW", column, &tag);
      const CRect link = grid->GetLinkTextRect(0, column);
      ASSERT_FALSE(link.IsRectEmpty()) << when;
      CRect cell;
      ASSERT_TRUE(grid->GetCellRect(0, column, &cell));
      if (c.tip == 0) {
        EXPECT_FALSE(has) << when;
        EXPECT_EQ(link.left, grid->GetLinkTextRect(1, column).left) << when << ": as the symbol without codes";
        continue;
      }
      ASSERT_TRUE(has) << when;
      ASSERT_FALSE(tag.IsRectEmpty()) << when;
      EXPECT_EQ(tag.Width(), tag.Height()) << "a square";
      // One pixel inside the text rectangle (column 0's text starts after the cursor prefix); the text moves
      // right by the tag's width plus 2.
      if (column == 1) { EXPECT_EQ(tag.left, cell.left + 2); }
      EXPECT_EQ(link.left - tag.Width() - 2, tag.left - 1) << when;
      CRect toolRect;
      EXPECT_EQ(grid->OnToolHitTest(tag.CenterPoint(), &toolRect), 2 + kQuoteTipCellFirst + column) << when;
      EXPECT_EQ(toolRect, tag);
      ASSERT_FALSE(LoadString(c.tip).empty());
      EXPECT_EQ(TipAt(tag.CenterPoint()), LoadString(c.tip)) << when;
    }
    grid->GetCellText(0, 2);
    EXPECT_FALSE(grid->GetMarketTagRect("2330.TW", 2, nullptr)) << "no tag beside a price";
  }
  // The other symbol has no codes: its code cell is a cell tool.
  grid->GetCellText(1, 0);
  const CRect other = grid->GetLinkTextRect(1, 0);
  EXPECT_EQ(grid->OnToolHitTest(CPoint(other.left + 2, other.CenterPoint().y), nullptr), kQuoteTipCellFirst + 1);
}

// A name column narrower than the tag keeps an empty tag rectangle, draws none and gives no tag tool.
TEST_F(QuoteGridTagsTest, ACellTooNarrowKeepsAnEmptyTag) {
  SetCodes("2330.TW", "2", "0");
  OpenTags(12);
  grid->GetCellText(0, 1);
  CRect tag(1, 1, 2, 2);
  ASSERT_TRUE(grid->GetMarketTagRect("2330.TW", 1, &tag));
  EXPECT_TRUE(tag.IsRectEmpty());
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, 1, &cell));
  EXPECT_NE(grid->OnToolHitTest(CPoint(cell.left + 3, cell.CenterPoint().y), nullptr), 2 + kQuoteTipCellFirst + 1);
}

// A simulated quote (market state '6') has its summary line only where the system shows simulated quotes.
TEST_F(QuoteGridTagsTest, TheSimulatedStateLineFollowsTheSystemSwitch) {
  SetCodes("2330.TW", "6", "0");
  OpenTags();
  const std::string line = LoadString(IDS_QUOTE_TIP_LABEL_FIRST + 9) + " ： " + LoadString(IDS_QUOTE_TIP_STATE_6);
  ASSERT_FALSE(LoadString(IDS_QUOTE_TIP_STATE_6).empty());
  for (BYTE shown : {1, 0}) {
    g_pSysParam->SetShowSimQuote(shown);
    grid->GetCellText(0, 0);
    const CRect code = grid->GetLinkTextRect(0, 0);
    ASSERT_FALSE(code.IsRectEmpty());
    const std::string tip = TipAt(code.CenterPoint());
    ASSERT_FALSE(tip.empty());
    EXPECT_EQ(tip.find(line) != std::string::npos, shown == 1) << tip;
  }
}

// Over a symbol's alert mark, while the manager holds alerts for it, the summary stays silent (the manager tips).
TEST_F(QuoteGridTagsTest, NoSummaryOverAnAlertMarkWithAlerts) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  ASSERT_NE(alerts, nullptr);
  // A name column narrower than the name: its link text runs over the mark at the column's right end.
  OpenTags(30);
  for (bool withAlerts : {false, true}) {
    if (withAlerts) alerts->AddSymbolAlert("2330.TW", {"AL000134.TW", "漲幅超過5%", 1});
    grid->GetCellText(0, 1);
    const CRect link = grid->GetLinkTextRect(0, 1);
    ASSERT_FALSE(link.IsRectEmpty());
    const CPoint mark(link.right - 3, link.CenterPoint().y);
    ASSERT_EQ(alerts->HitTest(grid->GetSafeHwnd(), mark, nullptr), withAlerts ? TRUE : FALSE);
    EXPECT_EQ(TipAt(mark).empty(), withAlerts) << withAlerts;
  }
  alerts->ClearAllAlerts();
}

}  // namespace
