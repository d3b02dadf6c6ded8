// The cross-rate page of the demo, from its installation through start-up: the Tools menu's item and page
// number 516 open module 6 with the demo's currencies, their names and their rates as the quote store holds
// them; while the simulated market quotes, the rates follow it and only changed cells (and ended marks) are
// repainted, one cell at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "app/kvApp.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/modules/FXTableViewWnd.h"
#include "platform/core/FileSystem.h"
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

// Each currency's rate in dollars and the dollar's in the currency, as the store's quotes give them.
std::vector<std::string> ExpectedRates() {
  std::vector<std::string> out;
  for (const SimCurrency& currency : SimCurrencies()) {
    const double mid = (StoredSide(currency.id, kFieldBid) + StoredSide(currency.id, kFieldAsk)) / 2;
    out.push_back(StrFormat("%.4f", currency.dollarFirst ? 1 / mid : mid));
    out.push_back(StrFormat("%.4f", currency.dollarFirst ? mid : 1 / mid));
  }
  return out;
}

std::vector<std::string> ShownRates(CFXTableWnd& table) {
  std::vector<std::string> out;
  for (int k = 1; k <= table.GetBuffer().GetSymbolCount(); ++k) {
    out.push_back(table.GetBuffer().GetCell(k, 0)->text);
    out.push_back(table.GetBuffer().GetCell(0, k)->text);
  }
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
  EXPECT_EQ(ShownRates(*table), ExpectedRates());

  // Two simulated minutes of dealers' quotes: the rates follow, and what is repainted is the changed cells.
  const std::vector<std::string> before = ShownRates(*table);
  std::vector<CRect> repainted;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == table->GetSafeHwnd()) repainted.push_back(rect);
  });
  market.Run(60, 2000);
  CWnd::SetInvalidateObserver(nullptr);
  const std::vector<std::string> after = ShownRates(*table);
  EXPECT_EQ(after, ExpectedRates());
  std::set<int> moved;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) moved.insert(static_cast<int>(i / 2) + 1);
  ASSERT_GE(moved.size(), 3u) << "most currencies were quoted in two minutes";
  // Every repaint is one cell off the diagonal (a quote's changed cell or a mark that ended), never the table.
  const int n = table->GetBuffer().GetSymbolCount();
  std::set<int> touched;
  for (const CRect& rect : repainted) {
    bool oneCell = false;
    for (int r = 0; r <= n && !oneCell; ++r)
      for (int c = 0; c <= n && !oneCell; ++c)
        if (r != c && table->GetCellRect(r, c) == rect) {
          oneCell = true;
          touched.insert(r);
          touched.insert(c);
        }
    EXPECT_TRUE(oneCell) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  }
  for (int k : moved) EXPECT_EQ(touched.count(k), 1u) << "the cells of currency " << k << " were repainted";
  EXPECT_TRUE(RenderToPng(table, (PictureFolder() / "fx-table-demo.png").string()));

  // The frame's larger-font command reaches the table through the view.
  const int width = table->GetColumnWidth();
  frame->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_GT(table->GetColumnWidth(), width);

  // The font commands are enabled while the size can still change that way; reload always is.
  const auto enabled = [&](UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    frame->UpdateCommand(ui);
    return ui.m_enabled;
  };
  EXPECT_TRUE(enabled(ID_FONT_SMALLER));
  EXPECT_TRUE(enabled(kCmdReload));
  for (int step = 0; step < 20; ++step) frame->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_FALSE(enabled(ID_FONT_LARGER)) << "the largest size";
  EXPECT_TRUE(enabled(ID_FONT_SMALLER));

  // The reload command (F5) reaches the table through the frame: the rates are read again and the whole table
  // repainted.
  bool wholeTable = false;
  CRect client;
  table->GetClientRect(&client);
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == table->GetSafeHwnd() && rect == client) wholeTable = true;
  });
  frame->SendMessage(WM_COMMAND, kCmdReload, 0);
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_TRUE(wholeTable) << "the reload repaints the table";
  EXPECT_EQ(ShownRates(*table), ExpectedRates());
}

// Started in Simplified Chinese, page number 516 opens the same table with the texts of that language.
TEST(FXTableEndToEndTest, Page516OpensInSimplifiedChinese) {
  DemoProgram program{"fx-table-cn"};
  const std::filesystem::path ini = program.Install() / "kv.ini";
  std::string text = ReadWholeFile(ini);
  const size_t lang = text.find("Lang=0");
  ASSERT_NE(lang, std::string::npos);
  text.replace(lang, 6, "Lang=2");
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << text;
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(theApp.GetLang(), "CN");
  frame->GetSymbolBox()->SetEditText("516");
  frame->GetSymbolBox()->PressKey(VK_RETURN);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownTable(frame) != nullptr; }, kDemoWaitMs));
  CFXTableWnd* table = ShownTable(frame);
  EXPECT_EQ(table->GetBuffer().GetSymbolCount(), static_cast<int>(SimCurrencies().size()));
  EXPECT_EQ(table->GetHeaderText(0), "美元");
  EXPECT_NE(MenuBarCommand(frame->GetMenuBarMenu(), "外汇交叉汇率"), 0u);
}

}  // namespace fxtableendtoend_test
