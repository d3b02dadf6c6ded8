// The cheque-rate time-and-sales page of the demo's View menu in the program's own main frame, over the simulated
// market: the module opens on "SIRQ.TW" with its detail page in a band above the list; the page's filter reaches
// the list when it loads, the list shows the family's deal records that pass it, painted in their status's
// colours, and a deal the market trades next arrives as a new row; the page's script follows the trade date. The
// page's link keeps the list's kinds and class and gives them back. A picture for a person to look at (ts-module.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "data/StockMgr.h"
#include "frame/MainFrame.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvView.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPixels.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickConstants.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickPaneTSModuleWnd.h"
#include "tick/TickTSBaseModuleWnd.h"
#include "tick/TickChartChequeRateBaseModuleWnd.h"
#include "tick/TickTSModuleWnd.h"
#include "app/tests/HtmlPageScript.h"
#include "web/ZIVChequeRateDetailHtmlWnd.h"

namespace fs = std::filesystem;

namespace demotsmodule_test {

const bool kDetailPageEngine = SetTestBrowserEngine();
constexpr std::uint64_t kTSMarketSeed = 61;
constexpr int kTSMarketRate = 20;

CTickTSBaseModuleWnd* ShownTSModule(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CTickTSBaseModuleWnd*>(view->GetContentWnd()) : nullptr;
}

// A window the page may be told to send its filter to, keeping what it was sent.
class SettingsReceiver : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CHEQUERATE_SETTINGS && lParam != 0) texts.emplace_back(reinterpret_cast<const char*>(lParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<std::string> texts;
};

// The record a shown row reads, straight from the key the market fed.
std::int64_t RowField(CTickTSModuleWnd* list, int row, int field) {
  return list->GetStockKey()->GetTickField(kTickFreqTrade, list->GetShownList()[static_cast<size_t>(row)], field);
}

TEST(DemoTSModulePageTest, TheViewMenusDealListShowsTheFamilysRecordsAsTheyTrade) {
  ASSERT_TRUE(kDetailPageEngine);
  DemoMarketClock market(kTSMarketSeed, kTSMarketRate);
  DemoProgram program{"ts-module-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);

  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "票券成交明細");
  ASSERT_NE(command, 0u) << "the View menu offers the cheque-rate deal list";
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownTSModule(frame) != nullptr; }, kDemoWaitMs));
  CTickTSBaseModuleWnd* module = ShownTSModule(frame);
  auto* page = dynamic_cast<ZIVChequeRateDetailHtmlWnd*>(module->GetDetailWnd());
  ASSERT_NE(page, nullptr) << "the program makes the module's detail page";
  ASSERT_NE(g_pStockMgr, nullptr);
  EXPECT_EQ(page->GetPageAddress(), "http://" + g_pStockMgr->GetHtmlServer() + "/veskaweb/kvv1.aspx?a=S&c=12")
      << "the page is the login's HTML server's";
  CTickTSModuleWnd* list = module->GetList();
  ASSERT_NE(list, nullptr) << "the module's pane makes the deal list";
  // The page's band of eight lines sits at the top of the pane, over the list, both the pane's width.
  CRect band, pane, rows;
  page->GetWindowRect(&band);
  module->GetPane().GetWindowRect(&pane);
  list->GetWindowRect(&rows);
  EXPECT_EQ(page->GetParent(), &module->GetPane());
  EXPECT_EQ(band.top, pane.top);
  EXPECT_EQ(band.bottom, rows.top);
  EXPECT_EQ(band.Width(), pane.Width());
  EXPECT_EQ(rows.Width(), pane.Width());
  EXPECT_EQ(band.Height(), CTickPaneTSModuleWnd::DetailBandHeight(0));
  // The page's own filter reached the list when it loaded: range 1 to 180, kinds 1 to 5, every class, records
  // routed away by any status but 0.
  EXPECT_EQ(list->GetFilter().GetRangeLow(), 1);
  EXPECT_EQ(list->GetFilter().GetRangeHigh(), 180);
  EXPECT_EQ(list->GetFilter().GetKindMask(), 0x3E);
  EXPECT_EQ(list->GetFilter().GetClassFilter(), 0);
  EXPECT_EQ(list->GetFilter().GetStatusMode(), 0);

  // Twenty minutes of the market's morning.
  market.Run(240, 5000);
  CStockKey* key = list->GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetSymbolID(), "SIRQ.TW");
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->GetShownCount() >= 20; }, kDemoWaitMs))
      << list->GetShownCount() << " rows of " << key->GetTickCurrentIndex(kTickFreqTrade) << " trades";
  const int trades = key->GetTickCurrentIndex(kTickFreqTrade);
  EXPECT_LT(list->GetShownCount(), trades) << "corrections and cancellations are routed away, not listed";
  // Every row is a deal record of status 0, and its cells read the record's own fields.
  for (int row = 0; row < list->GetShownCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(RowField(list, row, CTickTSModuleWnd::kCodeStatus), 0);
    const std::int64_t kind = RowField(list, row, CTickTSModuleWnd::kCodeKind);
    EXPECT_TRUE(kind >= 1 && kind <= 5) << kind;
  }
  const int lastRow = list->GetShownCount() - 1;
  EXPECT_EQ(list->GetModuleCellText(lastRow, CTickTSModuleWnd::kCodeId),
            std::to_string(RowField(list, lastRow, CTickTSModuleWnd::kCodeId)));
  EXPECT_EQ(list->GetModuleCellText(lastRow, CTickTSModuleWnd::kCodeRanged),
            std::to_string(RowField(list, lastRow, CTickTSModuleWnd::kCodeRanged)));
  // A deal's amount, in hundreds of millions, is a tenth of one or more: its volume counts units of NT$100,000.
  for (int row = 0; row < list->GetShownCount(); ++row)
    EXPECT_GE(std::atof(list->GetModuleCellText(row, kTSCodeVolume).c_str()), 0.1) << row;

  // The rows are drawn in their status's colours: the newest row's ground at its left edge.
  CBitmap pixels;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        list->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return CopyWindowPixels(list, &pixels) != FALSE;
      },
      kDemoWaitMs));
  int first = -1, last = -1;
  list->GetVisibleRowRange(FALSE, first, last);
  ASSERT_GE(last, first);
  ASSERT_GE(first, 0);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&pixels);
  const CRect area = list->GetRowArea();
  const int pitch = list->GetRowPitch();
  CColorSet* colours = list->GetColorSet();
  ASSERT_NE(colours, nullptr);
  int painted = 0;
  for (int row = first; row <= last; ++row) {
    list->FindRowPartner(list->GetShownList()[static_cast<size_t>(row)]);
    const COLORREF ground = colours->GetColor(CTSModuleFilter::RowBackColour(list->GetRowStatus(), row));
    const int y = area.top + (row - first) * pitch + pitch / 2;
    if (y >= area.bottom) break;
    if (dc.GetPixel(area.left + 2, y) == ground) ++painted;
  }
  EXPECT_GT(painted, 0) << "rows " << first << " to " << last << " in their status colours";

  // The next deal the market trades arrives as a new row at the end.
  const int before = list->GetShownCount();
  const int tradesBefore = key->GetTickCurrentIndex(kTickFreqTrade);
  market.Run(24, 5000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->GetShownCount() > before; }, kDemoWaitMs))
      << key->GetTickCurrentIndex(kTickFreqTrade) - tradesBefore << " new trades";
  const int newest = list->GetShownList().back();
  EXPECT_GE(newest, tradesBefore) << "the new row is a trade that came in";
  EXPECT_EQ(key->GetTickField(kTickFreqTrade, newest, CTickTSModuleWnd::kCodeStatus), 0);

  // The page's script follows the trade date: the module hands it to the page's function as its argument.
  const std::string date = module->GetTradeDateText();
  EXPECT_EQ(date.size(), 10u) << date;
  EXPECT_NE(date, "--/--/--");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return HtmlPageEval(page, "typeof applyFilter", kDemoWaitMs) == "function"; }, kDemoWaitMs));
  HtmlPageEval(page, "window.chgTradeDateChange = function(d) { window.shownDate = d; }; 'ok'", kDemoWaitMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return HtmlPageEval(page, "String(window.shownDate)", kDemoWaitMs) == date; },
                                kDemoWaitMs))
      << HtmlPageEval(page, "String(window.shownDate)", kDemoWaitMs);

  // The person narrows the records on the page: its bridge hands the filter to the list.
  HtmlPageEval(page,
               "document.getElementById('low').value = '5'; document.getElementById('high').value = '90';"
               "checkOnly('kind', '1'); document.getElementById('apply').click(); 'ok'",
               kDemoWaitMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->GetFilter().GetRangeLow() == 5; }, kDemoWaitMs))
      << "the page's bridge sends the filter to the list";
  EXPECT_EQ(list->GetFilter().GetRangeHigh(), 90);
  EXPECT_EQ(list->GetFilter().GetKindMask(), 0x02);
  EXPECT_EQ(list->GetFilter().GetClassFilter(), 0) << "both classes checked: every class";
  EXPECT_EQ(list->GetFilter().GetStatusMode(), 0);
  ASSERT_GT(list->GetShownCount(), 0);
  for (int row = 0; row < list->GetShownCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(RowField(list, row, CTickTSModuleWnd::kCodeKind), 1);
    const std::int64_t term = RowField(list, row, CTickTSModuleWnd::kCodeRanged);
    EXPECT_TRUE(term >= 5 && term <= 90) << term;
  }

  // The page's link keeps the list's kinds and class, and a kept text comes back on the list.
  std::string state;
  ASSERT_TRUE(module->GetNavStateText(state));
  EXPECT_EQ(state, "2&0");

  // Back to every kind and class for the picture.
  const std::string all = "10,1,180-1,2,3,4,5-1,2,1";
  module->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(all.c_str()));
  EXPECT_EQ(list->GetFilter().GetKindMask(), 0x3E);
  PumpMessagesUntil([] { return false; }, 1500);
  module->UpdateWindow();
  const fs::path png = PictureFolder() / "ts-module.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);

  // A filter the page sets for the target goes to the window the page was last given, here another one and not
  // the list; the page's own filter goes to its pane, which hands it to the list; a target gone gets nothing.
  {
    // The pane gave the page the list.
    page->HostCallC("10,2,120", "3", "2");
    EXPECT_EQ(list->GetFilter().GetKindMask(), 0x08);
    EXPECT_EQ(list->GetFilter().GetClassFilter(), 2);
    page->HostCallC("10,1,180", "1,2,3,4,5", "1,2");
    EXPECT_EQ(list->GetFilter().GetKindMask(), 0x3E);
    SettingsReceiver other;
    ASSERT_TRUE(other.CreateHidden("Static", {}, frame));
    page->SetSettingsTarget(&other);
    page->HostCallC("10,3,60", "2", "1");
    EXPECT_EQ(other.texts, std::vector<std::string>{"10,3,60-2-1,1"});
    EXPECT_EQ(list->GetFilter().GetKindMask(), 0x3E) << "the list is not the target";
    page->HostCallA("10,3,60", "2", "1");
    EXPECT_EQ(other.texts.size(), 1u);
    EXPECT_EQ(list->GetFilter().GetKindMask(), 0x04);
    EXPECT_EQ(list->GetFilter().GetRangeLow(), 3);
    other.DestroyWindow();
    page->HostCallC("10,1,180", "1,2,3,4,5", "1,2");
    EXPECT_EQ(list->GetFilter().GetKindMask(), 0x04);
    page->SetSettingsTarget(list);
    page->HostCallC("10,1,180", "1,2,3,4,5", "1,2");
    EXPECT_EQ(list->GetFilter().GetKindMask(), 0x3E);
    EXPECT_EQ(list->GetFilter().GetRangeLow(), 1);
  }

  // Kinds and class the person left on the list come back when the person returns to the page: away to the
  // bills-rate page, back, forward and back again.
  // One class checked on the page is that class on the list.
  HtmlPageEval(page, "checkOnly('cls', '2'); document.getElementById('apply').click(); 'ok'", kDemoWaitMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->GetFilter().GetClassFilter() == 2; }, kDemoWaitMs));
  EXPECT_EQ(list->GetFilter().GetStatusMode(), 0);
  ASSERT_TRUE(list->RestoreParamText("63&2"));
  const UINT bills = MenuBarCommand(frame->GetMenuBarMenu(), "票券成交利率");
  ASSERT_NE(bills, 0u);
  auto shownBills = [&] {
    CkvView* view = frame->GetActiveView();
    return view != nullptr && dynamic_cast<CTickChartChequeRateBaseModuleWnd*>(view->GetContentWnd()) != nullptr;
  };
  auto listBack = [&] {
    CTickTSBaseModuleWnd* shown = ShownTSModule(frame);
    return shown != nullptr && shown->GetList() != nullptr ? shown->GetList() : nullptr;
  };
  frame->SendMessage(WM_COMMAND, bills, 0);
  ASSERT_TRUE(PumpMessagesUntil(shownBills, kDemoWaitMs));
  for (const UINT step : {ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_BACK}) {
    SCOPED_TRACE(step);
    frame->SendMessage(WM_COMMAND, step, 0);
    if (step == ID_NAV_FORWARD) {
      ASSERT_TRUE(PumpMessagesUntil(shownBills, kDemoWaitMs));
      continue;
    }
    ASSERT_TRUE(PumpMessagesUntil([&] { return listBack() != nullptr; }, kDemoWaitMs));
    CTickTSModuleWnd* again = listBack();
    EXPECT_EQ(again->GetFilter().GetKindMask(), 0x3F);
    EXPECT_EQ(again->GetFilter().GetClassFilter(), 2);
    // Its rows are the deals of that class only.
    ASSERT_TRUE(PumpMessagesUntil([&] { return again->GetShownCount() > 0; }, kDemoWaitMs));
    for (int row = 0; row < again->GetShownCount(); ++row)
      EXPECT_EQ(RowField(again, row, CTickTSModuleWnd::kCodeClass), 2) << row;
  }
}

}  // namespace demotsmodule_test
