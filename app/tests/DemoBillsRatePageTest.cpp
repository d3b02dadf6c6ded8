// The bills-rate page of the demo's View menu in the program's own main frame, over the simulated market: the
// module opens on "SIRQ.TW" with its filter page over the chart; the page sends its filter through its script
// bridge when it loads and whenever the person applies another one, and the chart builds its minutes from the
// deals the filter shows. The page's link keeps the filter. A picture for a person to look at (bills-rate.png).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "data/StockMgr.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickChartBaseModuleWnd.h"
#include "tick/TickChartChequeRateBaseModuleWnd.h"
#include "tick/TickChartChequeRateModuleWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModuleConstants.h"
#include "util/PageURL.h"
#include "config/FontSize.h"
#include "controls/PaneNotifyMessages.h"
#include "platform/ui/Menu.h"
#include "app/tests/HtmlPageScript.h"
#include "web/TickChartChequeRateHtmlWnd.h"

namespace fs = std::filesystem;

namespace demobillsrate_test {

const bool kBillsPageEngine = SetTestBrowserEngine();
constexpr std::uint64_t kBillsMarketSeed = 59;
constexpr int kBillsMarketRate = 20;

CTickChartChequeRateBaseModuleWnd* ShownBillsModule(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CTickChartChequeRateBaseModuleWnd*>(view->GetContentWnd()) : nullptr;
}

TEST(DemoBillsRatePageTest, TheViewMenusBillsRatePageFiltersItsDealsThroughItsPage) {
  ASSERT_TRUE(kBillsPageEngine);
  DemoMarketClock market(kBillsMarketSeed, kBillsMarketRate);
  DemoProgram program{"bills-rate-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);

  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "票券成交利率");
  ASSERT_NE(command, 0u) << "the View menu offers the bills-rate page";
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownBillsModule(frame) != nullptr; }, kDemoWaitMs));
  CTickChartChequeRateBaseModuleWnd* module = ShownBillsModule(frame);
  auto* page = dynamic_cast<CTickChartChequeRateHtmlWnd*>(module->GetFilterWnd());
  ASSERT_NE(page, nullptr) << "the program makes the module's filter page";
  // The page is the login's HTML server's.
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_FALSE(g_pStockMgr->GetHtmlServer().empty());
  EXPECT_EQ(page->GetPageAddress(), "http://" + g_pStockMgr->GetHtmlServer() + "/veskaweb/kvv1.aspx?a=S&c=10");
  // The filter page takes the top third, the chart's pane the rest.
  CRect filter, pane, client;
  page->GetWindowRect(&filter);
  module->GetPane().GetWindowRect(&pane);
  module->GetClientRect(&client);
  EXPECT_EQ(filter.bottom, pane.top);
  EXPECT_EQ(filter.Height(), client.Height() / 3);
  // The page's own filter reached the module when it loaded: terms of 1 to 30 days, kinds 1 to 4, both classes.
  EXPECT_EQ(module->GetFilter().GetTermLow(), 1);
  EXPECT_EQ(module->GetFilter().GetTermHigh(), 30);
  EXPECT_FALSE(module->GetFilter().IsKindShown(5));

  auto* chart = dynamic_cast<CTickChartChequeRateModuleWnd*>(module->GetPane().GetPlaceChild(0));
  ASSERT_NE(chart, nullptr);
  // Forty minutes of the market's morning.
  market.Run(480, 5000);
  CStockKey* key = module->GetPane().GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetSymbolID(), "SIRQ.TW");
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetSeries().GetMinutes().size() >= 10; }, kDemoWaitMs))
      << chart->GetSeries().GetMinutes().size() << " minutes of " << key->GetTickCurrentIndex(kTickFreqTrade);
  double before = 0;
  for (const auto& minute : chart->GetSeries().GetMinutes()) before += minute.volume;

  // The person narrows the deals on the page: terms of 5 days and more, the first kind, the second class.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return HtmlPageEval(page, "typeof applyFilter", kDemoWaitMs) == "function"; }, kDemoWaitMs));
  HtmlPageEval(page,
               "document.getElementById('low').value = '5'; document.getElementById('high').value = '';"
               "checkOnly('kind', '1'); checkOnly('cls', '2'); document.getElementById('apply').click(); 'ok'",
               kDemoWaitMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return module->GetFilter().GetTermLow() == 5; }, kDemoWaitMs))
      << "the page's bridge sends the filter";
  EXPECT_EQ(module->GetFilter().GetTermHigh(), CBillsRateFilter::kOpenTerm);
  EXPECT_TRUE(module->GetFilter().IsKindShown(1));
  EXPECT_FALSE(module->GetFilter().IsKindShown(2));
  EXPECT_FALSE(module->GetFilter().IsClassShown(1));
  EXPECT_TRUE(module->GetFilter().IsClassShown(2));
  std::string state;
  ASSERT_TRUE(module->GetNavStateText(state));
  EXPECT_EQ(state, "0,5-1-2") << "the page's link keeps the filter";
  EXPECT_EQ(HtmlPageAsk(page, "window.external.HostCallB('', '', '')", kDemoWaitMs), "0,5-1-2");
  // What the page could send that is no filter: its message, and the module keeps its filter.
  struct Refused {
    const char* call;
    UINT message;
  };
  for (const Refused& r : {Refused{"window.external.HostCallA('0,a', '1', '2')", 60311},
                           Refused{"window.external.HostCallA('', '1', '2')", 60311},
                           Refused{"window.external.HostCallA('0,7', '', '2')", 60309},
                           Refused{"window.external.HostCallA('0,7', '1', '')", 60310}}) {
    SCOPED_TRACE(r.call);
    std::string shown;
    SetModalResponder([&shown](const ModalRequest& request) {
      shown = request.text;
      return IDOK;
    });
    HtmlPageAsk(page, r.call, kDemoWaitMs);
    SetModalResponder({});
    EXPECT_EQ(shown, LoadString(r.message));
    EXPECT_EQ(module->GetFilter().GetTermLow(), 5);
  }
  // The chart now holds only the deals of that kind and class.
  double after = 0;
  for (const auto& minute : chart->GetSeries().GetMinutes()) after += minute.volume;
  EXPECT_LT(after, before);
  const std::vector<BillsDeal> deals = CBillsRateSeries::ReadDeals(key);
  for (const auto& minute : chart->GetSeries().GetMinutes()) {
    ASSERT_LT(minute.firstTick, static_cast<int>(deals.size()));
    const BillsDeal& first = deals[static_cast<size_t>(minute.firstTick)];
    EXPECT_TRUE(first.kind == 1 && first.cls == 2 && first.term >= 5)
        << minute.time << ": kind " << first.kind << " class " << first.cls << " term " << first.term;
  }
  // A filter the page would refuse never reaches the chart: the module keeps its filter.
  const std::string bad = "0,5-1";
  module->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(bad.c_str()));
  EXPECT_EQ(module->GetFilter().GetTermLow(), 5);

  // A filter the page's link keeps is sent to the module when the page loads; a link text of other than three
  // pieces is no filter and the page's own goes again.
  CkvDoc* document = module->GetDocument();
  ASSERT_NE(document, nullptr);
  struct Linked {
    const char* extra;
    BOOL taken;
    int termLow;
  };
  for (const Linked& l : {Linked{"0,9-3-1", TRUE, 9}, Linked{"0,2-3", FALSE, 9}, Linked{"0,3--1-2", TRUE, 3},
                          Linked{"0,1-2-3-4", FALSE, 3}}) {
    SCOPED_TRACE(l.extra);
    CPageURL address = document->GetPageURL();
    address.SetExtra(l.extra);
    document->SetPageURL(address);
    EXPECT_EQ(page->LoadLinkSettings(), l.taken);
    EXPECT_EQ(module->GetFilter().GetTermLow(), l.termLow);
  }
  // Empty pieces of the link's text count as none: "0,3", "1" and "2".
  EXPECT_TRUE(module->GetFilter().IsKindShown(1) && !module->GetFilter().IsKindShown(3));
  EXPECT_TRUE(module->GetFilter().IsClassShown(2) && !module->GetFilter().IsClassShown(1));

  // Back to the page's first filter for the picture.
  HtmlPageEval(page,
               "document.getElementById('low').value = '1'; document.getElementById('high').value = '365';"
               "checkOnly('kind', '1,2,3,4,5'); checkOnly('cls', '1,2'); document.getElementById('apply').click(); 'ok'",
               kDemoWaitMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return module->GetFilter().GetTermHigh() == 365; }, kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 1500);
  module->UpdateWindow();
  const fs::path png = PictureFolder() / "bills-rate.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);
}

// The page follows the window's font commands and its colours: each change it is told of ("OnSetCSS") gives it
// the window's style sheet again, in the new size; a command that changes nothing tells it nothing.
TEST(DemoBillsRatePageTest, TheBillsRatePageTakesTheWindowsFontSizesAndColours) {
  ASSERT_TRUE(kBillsPageEngine);
  DemoProgram program{"bills-rate-style"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "票券成交利率");
  ASSERT_NE(command, 0u);
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownBillsModule(frame) != nullptr; }, kDemoWaitMs));
  auto* page = dynamic_cast<CTickChartChequeRateHtmlWnd*>(ShownBillsModule(frame)->GetFilterWnd());
  ASSERT_NE(page, nullptr);
  auto eval = [&](const std::string& script) { return HtmlPageEval(page, script, kDemoWaitMs); };
  // The page asked for the style sheet at its load.
  ASSERT_TRUE(PumpMessagesUntil([&] { return eval("document.getElementById('vkcss').textContent") == page->GetCss(); },
                                kDemoWaitMs))
      << eval("document.getElementById('vkcss').textContent").substr(0, 80);
  ASSERT_FALSE(page->GetCss().empty());
  eval("window.vkRestyled = 0; var vkRestyle = OnSetCSS;"
       "OnSetCSS = function () { window.vkRestyled++; return vkRestyle(); }; 'ok'");
  auto restyles = [&] { return eval("String(window.vkRestyled)"); };
  auto bodySize = [&] { return eval("getComputedStyle(document.body).fontSize"); };

  const int before = page->GetPageFontSize().GetSize();
  page->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  ASSERT_GT(page->GetPageFontSize().GetSize(), before);
  EXPECT_TRUE(PumpMessagesUntil([&] { return restyles() == "1"; }, kDemoWaitMs)) << restyles();
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return bodySize() == std::to_string(page->GetPageFontSize().GetSize()) + "px"; }, kDemoWaitMs))
      << bodySize();
  EXPECT_EQ(eval("document.getElementById('vkcss').textContent"), page->GetCss());
  // A kept filter with a part missing is none: the page's read leaves its text as it was.
  page->SetSettings("10,1,30", "", "1,2");
  std::string out = "as it was";
  page->HostCallB("", "", "", out);
  EXPECT_EQ(out, "as it was");
  // At the largest size the command is not offered and changes nothing.
  while (page->OnPageFontCommand(ID_FONT_LARGER)) {
  }
  PumpMessagesUntil([] { return false; }, 300);
  const std::string told = restyles();
  CCmdUI larger;
  larger.m_nID = ID_FONT_LARGER;
  ASSERT_TRUE(page->UpdateCommand(larger));
  EXPECT_FALSE(larger.m_enabled);
  page->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(restyles(), told);
  // The default size is always offered; the colours' change restyles the page once more.
  CCmdUI reset;
  reset.m_nID = ID_FONT_DEFAULT;
  ASSERT_TRUE(page->UpdateCommand(reset));
  EXPECT_TRUE(reset.m_enabled);
  page->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return restyles() != told; }, kDemoWaitMs)) << restyles();
}

// The filter page takes its style and colours from the colour set of the frame it lies in: a window outside every
// frame has none, and the page is not made there, while the module of the frame makes it.
TEST(DemoBillsRatePageTest, TheFilterPageIsNotMadeWhereNoFrameGivesItsColours) {
  DemoProgram program{"bills-rate-no-colours"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CWnd outside;
  ASSERT_TRUE(outside.Create(std::string(), std::string(), WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  EXPECT_EQ(CTickChartBaseModuleWnd::CreateFilterView(&outside, "CTickChartChequeRateHtmlWnd", 1), nullptr);
  EXPECT_EQ(CTickChartBaseModuleWnd::CreateFilterView(&outside, kTickModuleDetailClass, 1), nullptr);
  CWnd* inside = CTickChartBaseModuleWnd::CreateFilterView(frame, "CTickChartChequeRateHtmlWnd", 1);
  ASSERT_NE(inside, nullptr) << "the frame gives its colour set";
  inside->DestroyWindow();
  outside.DestroyWindow();
}

}  // namespace demobillsrate_test
