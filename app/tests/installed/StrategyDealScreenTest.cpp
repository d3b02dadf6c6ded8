// The option strategy group on the installed program: after the trade login, the group chosen from the order
// menu shows the bullish board's tiles; the first tile's (a bought call) bring-in button clicked with the mouse
// fills the deal view, which a person sees with its one leg listed and the strategy's red payoff curve drawn on
// the analysis graph's light blue ground.

#include <algorithm>
#include <cstdlib>

#include "app/tests/installed/OrderScreenTest.h"

namespace {

using namespace std::chrono_literals;

// The menu bar's order menu (下單): the application menu, 檔案, 檢視, 頁面, 工具, 視窗, 交易, 說明, 下單; the option
// strategy group (選擇權策略) is its sixth item.
constexpr size_t kOrderMenu = 8;
constexpr const char* kStrategyGroupItem = "Down Down Down Down Down Down Return";
// A tile's two buttons: faces about this wide, a few pixels apart; a band this tall runs through them.
constexpr int kTileButtonMinWidth = 38;
constexpr int kTileButtonMaxWidth = 54;
constexpr int kTileButtonGap = 2;
constexpr int kTileButtonsApart = 10;
constexpr int kTileButtonBand = 10;
// The first tile stands at the page's left, 232 pixels wide: the band looks no further right, so that each row's
// ground is the tile's own.
constexpr int kFirstTileReach = 300;
// The payoff graph's ground and the strategy's curve; the curve runs across at least this many columns.
constexpr COLORREF kGraphGround = RGB(225, 245, 255);
constexpr COLORREF kStrategyCurve = RGB(255, 0, 0);
constexpr size_t kCurveMinColumns = 100;
constexpr int kGraphMinWidth = 200;
// The legs' rows: a white field at least this large above the panes; rows this tall.
constexpr int kLegsMinWidth = 300;
constexpr int kLegsMinHeight = 40;
constexpr int kLegRowHeight = 18;
constexpr auto kBoardWait = 30s;
constexpr auto kDealWait = 30s;

class StrategyDealScreenTest : public OrderScreenTest {
 protected:
  // The first tile's buttons: the first band of the page's left holding two button faces of one width side by
  // side, a few pixels apart, left to right.
  static std::vector<CRect> FirstTileButtons(const ScreenPicture& p, const CRect& page) {
    const int right = std::min(page.right, page.left + kFirstTileReach);
    for (int top = page.top; top + kTileButtonBand < page.bottom; ++top) {
      std::vector<CRect> faces;
      for (const InkRun& run : FindInkRuns(p, CRect(page.left, top, right, top + kTileButtonBand), kTileButtonGap))
        if (run.rect.Width() >= kTileButtonMinWidth && run.rect.Width() <= kTileButtonMaxWidth) faces.push_back(run.rect);
      for (size_t i = 0; i + 1 < faces.size(); ++i) {
        const int apart = faces[i + 1].left - faces[i].right;
        if (std::abs(faces[i].Width() - faces[i + 1].Width()) <= 1 && apart >= kTileButtonGap && apart <= kTileButtonsApart)
          return {faces[i], faces[i + 1]};
      }
    }
    return {};
  }
  // The graph's ground and the columns of the red curve on it.
  static CRect GraphGround(const ScreenPicture& p, const CRect& area) { return ColourSpan(p, area, kGraphGround); }
  static size_t CurveColumns(const ScreenPicture& p, const CRect& area) {
    const CRect ground = GraphGround(p, area);
    return ground.IsRectEmpty() ? 0 : ColumnsOfColour(p, ground, kStrategyCurve).size();
  }
};

TEST_F(StrategyDealScreenTest, ATilesFirstButtonShowsTheDealViewsLegsAndItsPayoffCurve) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ScreenPicture workspace;
  ASSERT_EQ(OpenTradeWorkspace("trade-workspace", &workspace).size(), kOrderFormFields);
  ASSERT_TRUE(ChooseFromMenu(kOrderMenu, kStrategyGroupItem));
  const CRect client = frame_.client;
  const ScreenPicture board = CaptureWhen(
      "strategy-board", [&](const ScreenPicture& p) { return FirstTileButtons(p, client).size() >= 2; }, kBoardWait);
  const std::vector<CRect> buttons = FirstTileButtons(board, client);
  ASSERT_GE(buttons.size(), 2u) << "no tile's buttons in " << PicturePath("strategy-board");
  // The bring-in button stands right of the list button.
  desktop_.Click(buttons[1].CenterPoint());
  const ScreenPicture deal = CaptureWhen(
      "strategy-deal",
      [&](const ScreenPicture& p) {
        return GraphGround(p, client).Width() >= kGraphMinWidth && CurveColumns(p, client) >= kCurveMinColumns;
      },
      kDealWait);
  const CRect graph = GraphGround(deal, client);
  ASSERT_GE(graph.Width(), kGraphMinWidth) << "no payoff graph in " << PicturePath("strategy-deal");
  EXPECT_GE(CurveColumns(deal, client), kCurveMinColumns) << "no red strategy curve in " << PicturePath("strategy-deal");
  // The legs' list above the panes: the bought call's row drawn, no second row.
  CRect legs;
  for (const CRect& field : FindWhiteFields(deal, CRect(client.left, client.top, client.right, graph.top),
                                            kLegsMinWidth, kLegsMinHeight))
    if (field.Width() * field.Height() > legs.Width() * legs.Height()) legs = field;
  ASSERT_FALSE(legs.IsRectEmpty()) << "no list of legs in " << PicturePath("strategy-deal");
  // Row n of the list (0 the first under its heading).
  const auto row = [&](int n) {
    return CRect(legs.left, legs.top + n * kLegRowHeight, legs.right, legs.top + (n + 1) * kLegRowHeight);
  };
  EXPECT_GE(InkShare(deal, row(0)), kDrawnInkShare) << "the leg's row in " << PicturePath("strategy-deal");
  EXPECT_LT(InkShare(deal, row(1)), kDrawnInkShare) << "a second row in " << PicturePath("strategy-deal");
}

}  // namespace
