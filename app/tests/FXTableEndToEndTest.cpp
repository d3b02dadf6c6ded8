// The cross-rate page of the demo, from its installation through start-up: the Tools menu's item and page
// number 516 open module 6 with the demo's currencies, their names and their rates as the quote store holds
// them; while the simulated market quotes, the rates follow it and a quote repaints only its currency's row and
// column.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/modules/FXTableViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "sim/market/SimCurrencies.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"

namespace fxtableendtoend_test {

constexpr std::uint64_t kFXMarketSeed = 67;
constexpr int kFXMarketRate = 20;
constexpr const char* kFXMenuText = "外匯交叉匯率";

CFXTableWnd* ShownTable(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  auto* module = view != nullptr ? dynamic_cast<CFXTableViewWnd*>(view->GetContentWnd()) : nullptr;
  return module != nullptr ? &module->GetTable() : nullptr;
}

// A price of the store as its text reads, the reference price standing in for a side that is missing or 0.
double StoredSide(const std::string& id, int field) {
  QuoteValue value;
  if (CQuoteStore::GetQuoteField(id, field, value) && value.hasText && std::atof(value.text.c_str()) > 0)
    return std::atof(value.text.c_str());
  return CQuoteStore::GetQuoteField(id, kFieldReference, value) ? std::atof(value.text.c_str()) : 0;
}

// Each currency's rate in dollars, as the store's quotes give it.
std::vector<std::string> ExpectedInDollars() {
  std::vector<std::string> out;
  for (const SimCurrency& currency : SimCurrencies()) {
    const double mid = (StoredSide(currency.id, kFieldBid) + StoredSide(currency.id, kFieldAsk)) / 2;
    out.push_back(StrFormat("%.4f", currency.dollarFirst ? 1 / mid : mid));
  }
  return out;
}

std::vector<std::string> ShownInDollars(CFXTableWnd& table) {
  std::vector<std::string> out;
  for (int k = 1; k <= table.GetBuffer().GetSymbolCount(); ++k) out.push_back(table.GetBuffer().GetCell(k, 0)->text);
  return out;
}

TEST(FXTableEndToEndTest, TheToolsMenusItemAndPage516ShowTheDemosCrossRatesAsTheMarketQuotesThem) {
  DemoMarketClock market(kFXMarketSeed, kFXMarketRate);
  DemoProgram program{"fx-table"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);

  // The person chooses the item of the Tools menu.
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), kFXMenuText);
  ASSERT_NE(command, 0u) << "the Tools menu offers the cross rates";
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownTable(frame) != nullptr; }, kDemoWaitMs));
  CFXTableWnd* table = ShownTable(frame);
  ASSERT_EQ(table->GetSymbolIds().size(), SimCurrencies().size());
  for (size_t i = 0; i < SimCurrencies().size(); ++i) {
    SCOPED_TRACE(SimCurrencies()[i].id);
    EXPECT_EQ(table->GetSymbolIds()[i], SimCurrencies()[i].id);
    EXPECT_EQ(table->GetSymbolFlags()[i], SimCurrencies()[i].dollarFirst ? "t" : "f");
    EXPECT_NE(table->GetHeaderText(static_cast<int>(i) + 1), SimCurrencies()[i].id) << "the currency's name";
  }
  EXPECT_EQ(table->GetHeaderText(0), "美元");

  // Page number 516 opens the same page.
  frame->GetSymbolBox()->SetEditText("516");
  frame->GetSymbolBox()->PressKey(VK_RETURN);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownTable(frame) != nullptr; }, kDemoWaitMs));
  table = ShownTable(frame);
  ASSERT_EQ(table->GetBuffer().GetSymbolCount(), static_cast<int>(SimCurrencies().size()));
  EXPECT_EQ(ShownInDollars(*table), ExpectedInDollars());

  // A simulated minute of dealers' quotes: the rates follow, and each repaint lies in the row or the column of
  // a currency whose rates changed.
  const std::vector<std::string> before = ShownInDollars(*table);
  std::vector<CRect> repainted;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == table->GetSafeHwnd()) repainted.push_back(rect);
  });
  market.Run(30, 2000);
  CWnd::SetInvalidateObserver(nullptr);
  const std::vector<std::string> after = ShownInDollars(*table);
  EXPECT_EQ(after, ExpectedInDollars());
  std::set<int> moved;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) moved.insert(static_cast<int>(i) + 1);
  ASSERT_GE(moved.size(), 3u) << "most currencies were quoted in a minute";
  ASSERT_FALSE(repainted.empty());
  const CRect& frameRect = table->GetTableRect();
  for (const CRect& rect : repainted) {
    bool inCross = false;
    for (int k : moved) {
      const CRect cell = table->GetCellRect(k, k);
      const CRect row(frameRect.left, cell.top - 1, frameRect.right, cell.bottom + 1);
      const CRect column(cell.left - 1, frameRect.top, cell.right + 1, frameRect.bottom);
      CRect part;
      inCross = inCross || (part.IntersectRect(rect, row) && part == rect) ||
                (part.IntersectRect(rect, column) && part == rect);
    }
    EXPECT_TRUE(inCross) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  }
  EXPECT_TRUE(RenderToPng(table, (PictureFolder() / "fx-table-demo.png").string()));
}

}  // namespace fxtableendtoend_test
