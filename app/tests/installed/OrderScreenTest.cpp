#include "app/tests/installed/OrderScreenTest.h"

#include <algorithm>

#include "config/ColorIndex.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kConfirmationWait = 10s;
constexpr auto kAnswerWait = 20s;
// The quote table's prices arrive within this of the page's opening.
constexpr auto kQuotesWait = 20s;
// The trade workspace shows its form within this of its tab's click.
constexpr auto kWorkspaceWait = 10s;
// The order form shows what a click or an answer put into it within this.
constexpr auto kFormWait = 10s;
constexpr int kFieldInset = 3;
// A row of the quote table is about this tall.
constexpr int kPriceRowBand = 10;
// The answer beside the send button: what it adds to the form's row.
constexpr int kBandSlack = 3;
constexpr int kAnswerGap = 4;
// A report's rows area: a white field at least this large.
constexpr int kListMinWidth = 200;
constexpr int kListMinHeight = 40;
// The docked report's lists end within this many pixels of the frame's bottom: the status bar's height and a little.
constexpr int kReportBottomReach = 48;

}  // namespace

std::vector<CRect> OrderScreenTest::FormBelow(const ScreenPicture& picture, int from) const {
  return FormRowBelow(picture, frame_.client, from, kOrderFormFields, kOrderFieldMinWidth, kFieldMinHeight);
}

std::vector<CRect> OrderScreenTest::OpenTradeWorkspace(const std::string& name, ScreenPicture* shown) {
  const ScreenPicture before = Capture(name + "-before");
  const std::vector<CRect> tabs = FindStatusBarTabs(before, frame_.client);
  if (tabs.empty()) {
    ADD_FAILURE() << "no tabs on the status bar";
    return {};
  }
  desktop_.Click(tabs.back().CenterPoint());
  const auto symbolBoxOf = [&](const ScreenPicture& p) {
    return FieldRowBelow(FindWhiteFields(p, frame_.client, kOrderFieldMinWidth, kFieldMinHeight), frame_.client.top);
  };
  *shown = CaptureWhen(
      name,
      [&](const ScreenPicture& p) {
        const std::vector<CRect> box = symbolBoxOf(p);
        return !box.empty() && FormBelow(p, box.front().bottom).size() == kOrderFormFields;
      },
      kWorkspaceWait);
  const std::vector<CRect> symbolBox = symbolBoxOf(*shown);
  if (symbolBox.empty()) {
    ADD_FAILURE() << "no symbol box in the tool bar";
    return {};
  }
  std::vector<CRect> form = FormBelow(*shown, symbolBox.front().bottom);
  if (form.size() != kOrderFormFields) {
    ADD_FAILURE() << "the trade workspace's symbol, price and quantity fields: " << form.size() << " fields";
    return {};
  }
  return form;
}

ScreenPicture OrderScreenTest::CaptureQuoteTable(const std::string& name) {
  const COLORREF up = program_.SchemeColour(CLR_UP);
  const COLORREF down = program_.SchemeColour(CLR_DOWN);
  return CaptureWhen(
      name,
      [&](const ScreenPicture& p) {
        const CRect page = FindPageArea(p, frame_.client);
        return !page.IsRectEmpty() &&
               (!ColourSpan(p, page, up).IsRectEmpty() || !ColourSpan(p, page, down).IsRectEmpty());
      },
      kQuotesWait);
}

std::vector<CRect> OrderScreenTest::TakePriceFromQuoteTable(const ScreenPicture& quotes) {
  const CRect page = PageArea(quotes);
  if (page.IsRectEmpty()) return {};
  const COLORREF up = program_.SchemeColour(CLR_UP);
  const COLORREF down = program_.SchemeColour(CLR_DOWN);
  CRect prices = ColourSpan(quotes, page, up);
  prices.UnionRect(prices, ColourSpan(quotes, page, down));
  if (prices.IsRectEmpty()) {
    ADD_FAILURE() << "no price in the up or down colour in the quote table";
    return {};
  }
  // Its row: the band of text rows from the first coloured pixel down; its cell: the leftmost coloured one.
  CPoint price(prices.right, prices.top + kPriceRowBand / 2);
  for (int y = prices.top; y < prices.top + kPriceRowBand && y < prices.bottom; ++y)
    for (int x = prices.left; x < price.x; ++x)
      if (quotes.At(x, y) == up || quotes.At(x, y) == down) price.x = x;
  // The docked order pane lies between the page area and the status bar.
  const std::vector<CRect> form = FormBelow(quotes, page.bottom);
  if (form.size() != kOrderFormFields) {
    ADD_FAILURE() << "the order pane's symbol, price and quantity fields below the page: " << form.size()
                  << " fields";
    return {};
  }
  CRect symbol = form[kOrderSymbolField], priceField = form[kOrderPriceField];
  symbol.DeflateRect(kFieldInset, kFieldInset);
  priceField.DeflateRect(kFieldInset, kFieldInset);
  desktop_.DoubleClick(CPoint(price.x + kFieldInset, price.y));
  const ScreenPicture taken = CaptureWhen(
      "order-pane-price",
      [&](const ScreenPicture& p) {
        return InkShare(p, symbol) >= kDrawnInkShare && InkShare(p, priceField) >= kDrawnInkShare;
      },
      kFormWait);
  EXPECT_GE(InkShare(taken, symbol), kDrawnInkShare) << "the order pane shows no symbol after the double click";
  EXPECT_GE(InkShare(taken, priceField), kDrawnInkShare) << "the order pane shows no price after the double click";
  return form;
}

void OrderScreenTest::SendAndAnswer(const std::string& name, const std::vector<CRect>& form) {
  // From the quantity field the keyboard reaches the condition and then the send button.
  ClickField(form[kOrderQuantityField]);
  desktop_.Key("ctrl+a");
  desktop_.Type(kOneLot);
  const ScreenPicture filled = Capture(name + "-filled");
  // The form's row beside its send button is empty before the answer.
  CRect band(frame_.client.left, form.front().top - kBandSlack, frame_.client.right - kBandSlack,
             form.front().bottom + kBandSlack);
  band.left = RightmostInk(filled, band) + kAnswerGap;
  desktop_.Key("Tab Tab space");

  XWindow confirmation;
  ASSERT_TRUE(WaitForDialog(kConfirmationWait, &confirmation)) << "no confirmation after the send button";
  // A dialog may come up before it has painted its face: it is judged once drawn, within the wait.
  const ScreenPicture asked = CaptureWhen(
      name + "-confirmation",
      [&](const ScreenPicture& p) { return InkShare(p, confirmation.client) >= kDrawnInkShare; }, kConfirmationWait);
  EXPECT_GE(InkShare(asked, confirmation.client), kDrawnInkShare) << "the confirmation is one flat colour";
  ASSERT_TRUE(AnswerDialog(confirmation)) << "Enter (its default button) did not answer the confirmation";
  XWindow answer;
  ASSERT_TRUE(WaitForDialog(kAnswerWait, &answer)) << "no answer of the broker on the screen";
  const ScreenPicture answered = CaptureWhen(
      name + "-answer", [&](const ScreenPicture& p) { return InkShare(p, answer.client) >= kDrawnInkShare; },
      kAnswerWait);
  EXPECT_GE(InkShare(answered, answer.client), kDrawnInkShare) << "the answer is one flat colour";
  ASSERT_TRUE(AnswerDialog(answer)) << "Enter did not close the answer";
  ASSERT_GT(band.Width(), 0) << "no room beside the send button in " << Describe(form.front());
  const ScreenPicture after = CaptureWhen(
      name + "-answered", [&](const ScreenPicture& p) { return InkShare(p, band) >= kDrawnInkShare; }, kFormWait);
  EXPECT_GE(InkShare(after, band), kDrawnInkShare) << "the form shows no answer beside its send button in "
                                                    << Describe(band);
}

CRect OrderScreenTest::LowerHalf() const {
  return CRect(frame_.client.left, frame_.client.CenterPoint().y, frame_.client.right, frame_.client.bottom);
}

std::vector<CRect> OrderScreenTest::ReportLists(const ScreenPicture& picture) const {
  std::vector<CRect> fields = FindWhiteFields(picture, LowerHalf(), kListMinWidth, kListMinHeight);
  // The report is docked at the frame's bottom, its lists ending just above the status bar; a white field higher
  // up is the page's (a news story that brings its own layout, or one still loading, shows the browser's white).
  std::erase_if(fields, [&](const CRect& f) { return f.bottom < frame_.client.bottom - kReportBottomReach; });
  return fields;
}
