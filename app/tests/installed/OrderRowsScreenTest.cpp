// The orders page (529) on the installed program: a market order typed into the docked order pane and sent with
// the keyboard comes into the page's order rows as a person sees it once the status bar's page tab brings the page
// back from the trade workspace the answer opened: its row drawn on the order rows' dark ground with the buy's
// kind in the colour of a buy's order, above the futures account's rows.

#include "app/tests/installed/OrderScreenTest.h"
#include "controls/ReportColor.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kOrdersPage = "529";
constexpr const char* kSymbol = "2330";
// The stock account's order rows take the page's upper half; the futures account's rows and the fills marquee
// stand below them.
constexpr int kRowsShareTenths = 5;
// The dark palette's ids: the order rows' even ground, a buy's working and filled kind.
constexpr UINT kEvenGround = 19;
constexpr UINT kBuyWorking = 29;
constexpr UINT kBuyFilled = 31;
// A row around the kind's text: this many pixels above and below it.
constexpr int kRowSlack = 2;
constexpr auto kRowWait = 30s;

class OrderRowsScreenTest : public OrderScreenTest {};

TEST_F(OrderRowsScreenTest, AMarketOrderSentOnTheOrdersPageShowsAsItsOrderRow) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  OpenPage(kOrdersPage);
  const ScreenPicture opened = Capture("orders-page");
  const CRect page = PageArea(opened);
  ASSERT_FALSE(page.IsRectEmpty()) << "no page area in " << PicturePath("orders-page");
  const CRect rows(page.left, page.top, page.right, page.top + page.Height() * kRowsShareTenths / 10);
  CReportColor colours;
  colours.SetScheme(CReportColor::kSchemeDark);
  const COLORREF kinds[] = {colours.GetColor(kBuyWorking), colours.GetColor(kBuyFilled)};
  const auto kindSpan = [&](const ScreenPicture& p) {
    CRect span;
    for (COLORREF kind : kinds) span.UnionRect(span, ColourSpan(p, rows, kind));
    return span;
  };
  ASSERT_TRUE(kindSpan(opened).IsRectEmpty()) << "an order row before any order in " << PicturePath("orders-page");

  // The docked order pane below the page: the symbol typed, its price kind the market's, one lot sent.
  const std::vector<CRect> form = FormBelow(opened, page.bottom);
  ASSERT_EQ(form.size(), kOrderFormFields) << "the order pane's symbol, price and quantity fields below the page";
  ClickField(form[kOrderSymbolField]);
  desktop_.Type(kSymbol);
  desktop_.Key("Tab Down");
  SendAndAnswer("orders-page-order", form);
  if (HasFatalFailure()) return;

  // The answer brings up the trade workspace; the pages' tab on the status bar (the first) brings the page back.
  const ScreenPicture answered = Capture("orders-page-answered");
  const std::vector<CRect> tabs = FindStatusBarTabs(answered, frame_.client);
  ASSERT_FALSE(tabs.empty()) << "no workspace tabs on the status bar in " << PicturePath("orders-page-answered");
  desktop_.Click(tabs.front().CenterPoint());
  const ScreenPicture shown =
      CaptureWhen("orders-page-row", [&](const ScreenPicture& p) { return !kindSpan(p).IsRectEmpty(); }, kRowWait);
  const CRect kind = kindSpan(shown);
  ASSERT_FALSE(kind.IsRectEmpty()) << "no buy's kind in the order rows of " << PicturePath("orders-page-row");
  const CRect row(rows.left, kind.top - kRowSlack, rows.right, kind.bottom + kRowSlack);
  EXPECT_GE(InkShare(shown, row), kDrawnInkShare) << "the order's row is one flat colour: " << Describe(row);
  EXPECT_EQ(MainColour(shown, row), colours.GetColor(kEvenGround))
      << "the order's row stands on the order rows' ground: " << Describe(row);
  StopProgram();
}

}  // namespace
