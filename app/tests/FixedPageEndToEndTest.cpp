// The data service's fixed page of the demo, from its installation through start-up: the View menu's item opens
// module 2 on 2330.TW; the view shows the service's template with every cell written from the page's records,
// and when the market trades the changed cells take their new texts and colours by partial updates, without a
// second load of the template. A restyle keeps the written cells; a notification pair that is not one record
// makes the whole page be written again. A reload while the view waits for a template that has not come is held
// and runs once, after the wait, never as a second wait inside the first. The bridged view (module 22) shows the
// same template with the login's HTML server as its base: its page reaches the few operations of the bridge,
// the plain view's page none.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/HtmlPageScript.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "pages/modules/ModuleConstants.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PrintViewToPdf.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "web/WebConstants.h"
#include "web/FixViewExWnd.h"
#include "web/FixViewWnd.h"

namespace fixedpageendtoend_test {

const bool kEngineSettings = SetTestBrowserEngine();

constexpr std::uint64_t kFixedPageSeed = 141;
constexpr int kFixedPageRate = 20;
constexpr const char* kFixedPageMenuText = "個股定格頁";

CFixViewWnd* ShownFixedPage(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CFixViewWnd*>(view->GetContentWnd()) : nullptr;
}

std::string PageEval(CKVHtmlCtrl* ctrl, const std::string& script) { return HtmlCtrlEval(ctrl, script, kDemoWaitMs); }

// A cell's text and class as the page shows them now ("text|class"); "<none>" without the cell.
std::string ShownCell(CFixViewWnd* view, int cell) {
  char id[16];
  std::snprintf(id, sizeof id, "sp%03d", cell + 1);
  return PageEval(view->GetHtmlCtrl(), std::string("(function(){var e=document.getElementById('") + id +
                                           "');return e?e.innerText+'|'+e.className:'<none>';})()");
}

// The cell as the service serves it now, in the same form.
std::string ServedCell(int pageId, int cell) {
  int kind = 0, length = 0, recordLength = 0;
  if (!HQGetFixPageAttr(pageId, &kind, &length, &recordLength) || recordLength < 2) return "<no page>";
  std::string record(static_cast<size_t>(recordLength), '\0');
  if (HQReadFixPage(pageId, cell, 1, record.data()) != recordLength) return "<no record>";
  std::uint16_t flag = 0;
  std::memcpy(&flag, record.data() + recordLength - 2, sizeof flag);
  const std::string text = ToUtf8(std::string(record.c_str(), strnlen(record.c_str(), recordLength - 2)), CodePage::Big5);
  return text + "|" + (flag == 1 ? "tr" : flag == 2 ? "tg" : "");
}

std::vector<std::string> ShownCells(CFixViewWnd* view, int count) {
  std::vector<std::string> cells;
  for (int i = 0; i < count; ++i) cells.push_back(ShownCell(view, i));
  return cells;
}

std::vector<std::string> ServedCells(int pageId, int count) {
  std::vector<std::string> cells;
  for (int i = 0; i < count; ++i) cells.push_back(ServedCell(pageId, i));
  return cells;
}

TEST(FixedPageEndToEndTest, TheViewMenusFixedPageShowsItsTemplateWithLiveCells) {
  ASSERT_TRUE(kEngineSettings);
  DemoMarketClock market(kFixedPageSeed, kFixedPageRate);
  DemoProgram program{"fixed-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1000, 700);
  market.Run(10, 1000);

  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), kFixedPageMenuText);
  ASSERT_NE(command, 0u) << "the View menu offers the fixed page";
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownFixedPage(frame) != nullptr; }, kDemoWaitMs));
  CFixViewWnd* view = ShownFixedPage(frame);
  EXPECT_EQ(view->GetPageSymbol(), "2330.TW");
  ASSERT_NE(view->GetStockKey(), nullptr) << "the symbol's fixed-page entry was bound";
  const int pageId = view->GetPageId();
  const int cells = view->GetPageAttr().cells;
  ASSERT_GT(pageId, 0);
  ASSERT_GT(cells, 3);
  EXPECT_EQ(view->GetTemplateLoads(), 1);

  // The template stands with every cell written from the page's records.
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownCells(view, cells) == ServedCells(pageId, cells); }, kDemoWaitMs))
      << ShownCell(view, 0) << " / " << ServedCell(pageId, 0);
  EXPECT_EQ(ShownCell(view, 0), "2330 台積電|");
  EXPECT_EQ(PageEval(view->GetHtmlCtrl(), "document.querySelectorAll('script').length"), "0");

  // The market trades 2330.TW: the last price's cell follows it through partial updates.
  const std::string before = ShownCell(view, 2);
  std::string now = before;
  for (int round = 0; round < 30 && now == before; ++round) {
    market.Run(5, 1000);
    PumpMessagesUntil([&] { return ShownCell(view, 2) == ServedCell(pageId, 2); }, kDemoWaitMs);
    now = ShownCell(view, 2);
  }
  EXPECT_NE(now, before) << "the last price's cell changed";
  EXPECT_EQ(now, ServedCell(pageId, 2));
  EXPECT_EQ(view->GetTemplateLoads(), 1) << "cells were written into the page shown, not by a reload";
  EXPECT_TRUE(PumpMessagesUntil([&] { return ShownCells(view, cells) == ServedCells(pageId, cells); }, kDemoWaitMs));

  // A larger font restyles the page in place: the written cells keep their texts.
  const std::vector<std::string> written = ShownCells(view, cells);
  const int size = view->GetFontSize().GetSize();
  view->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_GT(view->GetFontSize().GetSize(), size);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        return PageEval(view->GetHtmlCtrl(), "document.getElementById('fixview-css').textContent")
                   .find("font-size:" + std::to_string(view->GetFontSize().GetSize()) + "px") != std::string::npos;
      },
      kDemoWaitMs));
  EXPECT_EQ(ShownCells(view, cells), written);
  // At the smallest size the small text keeps the smallest size itself.
  for (int step = 0; step < 20 && view->GetFontSize().GetSize() > CFontMgr2::GetMinFontSize(); ++step)
    view->SendMessage(WM_COMMAND, ID_FONT_SMALLER, 0);
  ASSERT_EQ(view->GetFontSize().GetSize(), CFontMgr2::GetMinFontSize());
  const std::string smallest = "small{font-size:" + std::to_string(CFontMgr2::GetMinFontSize()) + "px}";
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        return PageEval(view->GetHtmlCtrl(), "document.getElementById('fixview-css').textContent").find(smallest) !=
               std::string::npos;
      },
      kDemoWaitMs));
  EXPECT_EQ(ShownCells(view, cells), written);

  // A pair covering two records: the whole page is written again.
  PageEval(view->GetHtmlCtrl(), "document.getElementById('sp001').innerText='x';document.getElementById('sp004')"
                                ".innerText='y';'ok'");
  std::vector<char> payload(HQ_NOTIFY_SIZE, 0);
  std::memcpy(payload.data(), "2330.TW", 7);
  const std::uint16_t id = static_cast<std::uint16_t>(pageId);
  std::memcpy(payload.data() + HQ_OFS_FIX_PAGE_ID, &id, sizeof id);
  const std::string pairs = "3,2";
  std::memcpy(payload.data() + HQ_OFS_FIX_PAGE_FIELDS, pairs.data(), pairs.size());
  view->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_FIX_PAGE, reinterpret_cast<LPARAM>(payload.data()));
  EXPECT_TRUE(PumpMessagesUntil([&] { return ShownCells(view, cells) == ServedCells(pageId, cells); }, kDemoWaitMs))
      << ShownCell(view, 0);
  EXPECT_TRUE(RenderToPng(view, (PictureFolder() / "fixed-page.png").string()));
}

TEST(FixedPageEndToEndTest, AReloadDuringTheTemplateWaitRunsOnceAfterIt) {
  ASSERT_TRUE(kEngineSettings);
  DemoMarketClock market(kFixedPageSeed, kFixedPageRate);
  DemoProgram program{"fixed-page-wait"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  // The service takes no request for the template now: the view finds none and waits for it.
  HQTestSetFail(HQOp::GetDBData, true);
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), kFixedPageMenuText);
  ASSERT_NE(command, 0u);
  // The reload is handled while the view's first wait runs.
  frame->PostMessage(WM_COMMAND, command, 0);
  frame->PostMessage(WM_COMMAND, kCmdReload, 0);
  CFixViewWnd* view = nullptr;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        view = ShownFixedPage(frame);
        return view != nullptr && view->GetWaitsRun() >= 2 && !view->IsWaitingForTemplate();
      },
      4 * CFixViewWnd::kWaitMs + kDemoWaitMs));
  HQTestSetFail(HQOp::GetDBData, false);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetReloadsHeld(), 1) << "the reload came during the wait";
  EXPECT_EQ(view->GetDeepestWait(), 1) << "no wait ran inside another";
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(view->GetWaitsRun(), 2) << "the held reload ran once, after the wait";
  EXPECT_EQ(view->GetTemplateLoads(), 0);
}

// The answer of a bridge call the page makes, as text; "<no bridge>" when the page has none.
std::string PageAsk(CKVHtmlCtrl* ctrl, const std::string& call) {
  const std::string started = PageEval(
      ctrl, "window.vkAsk = undefined; (window.external && typeof window.external.IsActiveWorkspace === 'function')"
            " ? ((" + call + ").then(function (v) { window.vkAsk = JSON.stringify(v); }), 'asked') : '<no bridge>'");
  if (started != "asked") return started;
  std::string answer;
  PumpMessagesUntil(
      [&] {
        answer = PageEval(ctrl, "window.vkAsk === undefined ? '<pending>' : window.vkAsk");
        return answer != "<pending>";
      },
      kDemoWaitMs);
  return answer;
}

TEST(FixedPageEndToEndTest, TheBridgedViewsTemplateReachesItsOperationsAndThePlainOnesDoesNot) {
  ASSERT_TRUE(kEngineSettings);
  DemoMarketClock market(kFixedPageSeed, kFixedPageRate);
  DemoProgram program{"fixed-page-bridge"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  market.Run(5, 1000);
  const struct {
    const char* link;
    bool bridged;
  } cases[] = {{"module://22?2330.TW", true}, {"module://2?2330.TW", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    frame->OpenPageURL(c.link);
    CFixViewWnd* view = nullptr;
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
          view = ShownFixedPage(frame);
          return view != nullptr && (dynamic_cast<CFixViewExWnd*>(view) != nullptr) == c.bridged;
        },
        kDemoWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([&] { return ShownCell(view, 0) == "2330 台積電|"; }, kDemoWaitMs))
        << ShownCell(view, 0);
    const std::string answer = PageAsk(view->GetHtmlCtrl(), "window.external.IsActiveWorkspace()");
    EXPECT_EQ(answer, c.bridged ? "1" : "<no bridge>");
    if (c.bridged) {
      std::string symbol = "x";
      EXPECT_FALSE(dynamic_cast<CFixViewExWnd*>(view)->GetSymbol(symbol));
      EXPECT_TRUE(symbol.empty());
    }
  }
}

// The page view's print and preview of a fixed page run through the page itself: the printout holds the page as
// its control shows it, and the preview opens over the frame.
TEST(FixedPageEndToEndTest, TheFixedPagePrintsAndPreviewsAsItsControlShowsIt) {
  ASSERT_TRUE(kEngineSettings);
  DemoMarketClock market(kFixedPageSeed, kFixedPageRate);
  DemoProgram program{"fixed-page-print"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1000, 700);
  frame->SendMessage(WM_COMMAND, MenuBarCommand(frame->GetMenuBarMenu(), kFixedPageMenuText), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownFixedPage(frame) != nullptr; }, kDemoWaitMs));
  CFixViewWnd* page = ShownFixedPage(frame);
  const int cells = page->GetPageAttr().cells;
  ASSERT_GT(cells, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownCells(page, cells) == ServedCells(page->GetPageId(), cells); },
                                kDemoWaitMs));

  // What the view prints: the page's cells over the view's white, nothing left of the canvas it was given.
  CRect client;
  page->GetClientRect(&client);
  const COLORREF untouched = RGB(1, 2, 3);
  // More pixels than this unlike the view's white: the cells' texts are there.
  constexpr int kPrintedTextPixels = 200;
  MemoryCanvas canvas(client.Width(), client.Height(), untouched);
  // The view prints what the engine last drew, and the engine draws the cells a moment after they reach the page:
  // the print is taken again (as a person sees the page before printing it) until it shows them.
  PumpMessagesUntil(
      [&] {
        canvas.dc.FillSolidRect(client, untouched);
        page->PrintView(&canvas.dc, 1, 0, nullptr);
        return CountPixelsUnlike(canvas.bitmap, client, kHtmlViewBack) > kPrintedTextPixels;
      },
      kDemoWaitMs);
  EXPECT_EQ(CountPixelsOf(canvas.bitmap, client, untouched), 0) << "the printout covers the view";
  EXPECT_GT(CountPixelsUnlike(canvas.bitmap, client, kHtmlViewBack), kPrintedTextPixels)
      << "the cells' texts are printed";

  const PrinterDefaults saved = AppPrinterDefaults();
  AppPrinterDefaults().outputFile = (program.Root() / "fixed-page.pdf").string();
  const std::string pdf = PrintViewToPdf(frame);
  AppPrinterDefaults() = saved;
  ASSERT_FALSE(pdf.empty()) << "the print command printed the page";
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);

  CkvView* view = frame->GetActiveView();
  frame->SendMessage(WM_COMMAND, ID_VIEW_PRINT_PREVIEW, 0);
  CPrintPreviewWnd* preview = view->GetPreviewWnd();
  ASSERT_NE(preview, nullptr) << "the preview opened";
  preview->GetButton(kPreviewCloseButton)->ClickAsUser();
  EXPECT_TRUE(PumpMessagesUntil([&] { return view->GetPreviewWnd() == nullptr; }, kDemoWaitMs));
}

}  // namespace fixedpageendtoend_test
