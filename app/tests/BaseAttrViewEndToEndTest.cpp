// The basic-attribute view (module 7) in the demo over the simulated market: 2330.TW's symbol menu opens it in a
// page document, the quote strip follows the symbol's trades and the page below shows the data service's
// attribute block in the browser engine; a module-7 link with a list steps to the list's next symbol and rewrites
// only the link's symbol; the font commands rebuild the page's sizes; the key command "*999" and the open-link
// commands hand on only what they should; printing draws the header only for a print job (base-attr-view.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolAddDlg.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PagePrintLayout.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "util/PageURL.h"
#include "platform/ui/testing/ResponderScope.h"
#include "app/tests/HtmlPageScript.h"
#include "app/tests/SymbolListPick.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PaperSheet.h"
#include "testsupport/PictureFolder.h"
#include "tick/QuickWatchWnd.h"
#include "tick/TickPaneWnd.h"
#include "web/BaseAttrHtmlWnd.h"
#include "web/BaseAttrViewWnd.h"
#include "web/BaseAttrWnd.h"
#include "web/TickBaseAttrHtmlWnd.h"
#include "web/WebConstants.h"

namespace baseattrviewe2e_test {

const bool kEngineSettings = SetTestBrowserEngine();

constexpr const char* kMenuText = "基本屬性";
constexpr UINT kStrNoAltPage = 35082;

// Runs a script in a control's page and waits for its answer.
std::string PageScript(CKVHtmlCtrl& ctrl, const std::string& script) {
  auto result = std::make_shared<std::string>("(no answer)");
  auto done = std::make_shared<bool>(false);
  if (!ctrl.RunScript(script, [result, done](const std::string& value) {
        *result = value;
        *done = true;
      }))
    return "(not run)";
  PumpMessagesUntil([done] { return *done; }, kDemoWaitMs);
  return *result;
}

bool BodyHolds(CKVHtmlCtrl& ctrl, const std::string& text) {
  return PumpMessagesUntil(
      [&] { return PageScript(ctrl, "document.body ? document.body.innerHTML : ''").find(text) != std::string::npos; },
      kDemoWaitMs);
}

class BaseAttrViewEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kEngineSettings);
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(WaitForDataService());
    frame_->MoveWindow(20, 20, 1000, 700);
  }

  // The view the active workspace shows once it shows one; null when none came.
  CBaseAttrViewWnd* WaitForView() {
    CBaseAttrViewWnd* view = nullptr;
    PumpMessagesUntil(
        [&] {
          CkvView* active = frame_->GetActiveView();
          view = active != nullptr ? dynamic_cast<CBaseAttrViewWnd*>(active->GetContentWnd()) : nullptr;
          return view != nullptr;
        },
        kDemoWaitMs);
    return view;
  }
  CBaseAttrViewWnd* OpenLink(const std::string& link) {
    if (!frame_->OpenPageURL(link, 0)) return nullptr;
    return WaitForView();
  }
  static bool PageShows(CBaseAttrViewWnd* view, const std::string& code) {
    const std::string cell = "<td class=\"t\">" + code + "</td>";
    return PumpMessagesUntil([&] { return view->GetHtmlWnd()->GetPageText().find(cell) != std::string::npos; },
                             kDemoWaitMs);
  }
  std::string DocLink() const {
    CkvDoc* doc = frame_->GetActiveDocument();
    return doc != nullptr ? doc->GetPageURL().GetText() : std::string();
  }

  DemoProgram program_{"base-attr-view"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(BaseAttrViewEndToEndTest, TheSymbolMenuOpensTheViewWhoseStripFollowsTheSymbolsTrades) {
  std::unique_ptr<CMenu> menu = frame_->CreateSymbolMenuFor(CStockAttr("2330.TW", 1, 0));
  ASSERT_NE(menu, nullptr);
  UINT id = 0;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    if (menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION) == kMenuText) id = menu->GetMenuItemID(i);
  ASSERT_NE(id, 0u) << "the stock's menu offers its basic attributes";
  frame_->SendMessage(WM_COMMAND, id, 0);
  CBaseAttrViewWnd* view = WaitForView();
  ASSERT_NE(view, nullptr) << "module 7 shows the basic-attribute view";
  EXPECT_EQ(DocLink(), "module://7?;PG,2330.TW");
  EXPECT_EQ(view->GetDocSymbol(), "2330.TW");
  ASSERT_NE(view->GetStockKey(), nullptr);

  // The page: the service's block of 2330.TW in the browser engine, read-only, in the view's font sizes.
  CBaseAttrHtmlWnd* html = view->GetHtmlWnd();
  ASSERT_NE(html, nullptr);
  ASSERT_TRUE(PageShows(view, "2330")) << html->GetPageText();
  EXPECT_TRUE(BodyHolds(html->GetHtmlCtrl(), "台積電"));
  EXPECT_FALSE(html->GetHtmlCtrl().GetTakeFocus()) << "the page takes no focus";
  const std::string normal = "font-size:" + std::to_string(view->GetFontSize().GetSize()) + "px}";
  EXPECT_NE(html->GetPageText().find(normal), std::string::npos) << html->GetPageText();

  // The strip above it: the symbol, its name and the quote the store holds, drawn below nothing of the page.
  CBaseAttrWnd& strip = view->GetAttrWnd();
  CRect stripRect;
  strip.GetClientRect(&stripRect);
  EXPECT_GT(stripRect.Height(), 6);
  CRect page, whole;
  html->GetWindowRect(&page);
  view->GetWindowRect(&whole);
  EXPECT_EQ(page.top - whole.top, stripRect.Height()) << "the page sits below the strip";
  CStockKey* made = nullptr;
  ASSERT_TRUE(g_pStockMgr->CreateStockKey("2330.TW", &made, 1));
  const std::unique_ptr<CStockKey> store(made);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !strip.GetCells()[1].text.empty(); }, kDemoWaitMs)) << "the strip drew";
  EXPECT_NE(strip.GetCells()[0].text.find("2330"), std::string::npos) << strip.GetCells()[0].text;
  EXPECT_EQ(strip.GetCells()[1].text, "台積電");
  const std::string firstVolume = strip.GetCells()[11].text;
  std::string drawn, stored;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        store->UpdateQuote();
        store->GetFieldString(kFieldLast, stored, 0);
        drawn = strip.GetCells()[3].text;
        return strip.GetCells()[11].text != firstVolume && drawn == stored;
      },
      kDemoWaitMs))
      << "the strip follows the trades: drawn " << drawn << ", the store " << stored;

  // The smallest font size: the page's normal and small sizes are the same number, the large one a step up.
  while (view->GetFontSize().CanShrink()) view->SendMessage(WM_COMMAND, ID_FONT_SMALLER, 0);
  const std::string smallest = std::to_string(CFontMgr2::kSizes[0]);
  EXPECT_NE(html->GetPageText().find("font-size:" + smallest + "px}small{font-size:" + smallest +
                                     "px}big{font-size:" + std::to_string(CFontMgr2::kSizes[1]) + "px}"),
            std::string::npos)
      << html->GetPageText();
  view->SendMessage(WM_COMMAND, ID_FONT_DEFAULT, 0);
  PumpMessagesUntil([] { return false; }, 1000);
  EXPECT_TRUE(RenderToPng(frame_, (PictureFolder() / "base-attr-view.png").string()));
}

// A size outside the size table puts 0 into the small and the large sizes.
class SizedAttrWnd : public CBaseAttrHtmlWnd {
 public:
  int GetFontSize() override { return 17; }
};

TEST_F(BaseAttrViewEndToEndTest, ASizeOutsideTheTableLeavesTheSmallAndLargeSizesAtZero) {
  auto* wnd = new SizedAttrWnd;
  ASSERT_TRUE(wnd->Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 300, 200), frame_, 7602));
  std::string head;
  wnd->BuildHead(head);
  EXPECT_NE(head.find("font-size:17px}small{font-size:0px}big{font-size:0px}"), std::string::npos) << head;
  wnd->DestroyWindow();  // deletes itself
}

TEST_F(BaseAttrViewEndToEndTest, ALinksListStepsWithNextAndOnlyTheSymbolIsRewritten) {
  // A list of symbols whose id holds the shown symbol: stepping must leave the id alone.
  CBaseAttrViewWnd* view = OpenLink("module://7?;PG,2330.TW|5,2330.TW,2317.TW,2454.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PageShows(view, "2330"));
  EXPECT_TRUE(view->CanNext());
  EXPECT_FALSE(view->CanPrev());
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetDocSymbol(), "2317.TW");
  EXPECT_EQ(DocLink(), "module://7?;PG,2317.TW|5,2330.TW,2317.TW,2454.TW");
  EXPECT_TRUE(PageShows(view, "2317"));
  EXPECT_TRUE(view->CanPrev());
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetDocSymbol(), "2454.TW");
  EXPECT_FALSE(view->CanNext()) << "the last symbol: no next";
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetDocSymbol(), "2454.TW") << "stepping past the last does nothing";
  auto enabled = [view](UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    EXPECT_TRUE(view->UpdateCommand(ui)) << id;
    return ui.m_enabled != FALSE;
  };
  EXPECT_FALSE(enabled(ID_PANE_NEXT_SYMBOL)) << "the frame's next-symbol item is greyed there";
  EXPECT_TRUE(enabled(ID_PANE_PREV_SYMBOL));
  view->SendMessage(WM_COMMAND, ID_PANE_PREV_SYMBOL, 0);
  EXPECT_EQ(view->GetDocSymbol(), "2317.TW");

  // The add-to-list command: the symbol goes into the list the user picks.
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  ASSERT_TRUE(lists->AddSymbolList("VKATTR", kListUser, "屬性清單", "2330.TW", 0));
  {
    ResponderScope pick(PickSymbolList("VKATTR"));
    view->SendMessage(WM_COMMAND, ID_PANE_ADD_TO_LIST, 0);
  }
  std::vector<std::string> rows;
  ASSERT_TRUE(lists->GetSymbolListIDs(kListUser, lists->FindSymbolList(kListUser, "VKATTR"), rows));
  EXPECT_EQ(rows, (std::vector<std::string>{"2330.TW", "2317.TW"}));

  // The demo list from a symbol outside it: the first entry.
  view = OpenLink("module://7?;PG,TSE.TW|1,DEMO1");
  ASSERT_NE(view, nullptr);
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetDocSymbol(), "2330.TW") << "a symbol outside the list steps to its first";
  EXPECT_EQ(DocLink(), "module://7?;PG,2330.TW|1,DEMO1");
}

TEST_F(BaseAttrViewEndToEndTest, TheKeyCommandAndTheOpenLinkCommandsHandOnOnlyWhatTheyShould) {
  // "*999" on a stock: the message that it has no Hong Kong page.
  CBaseAttrViewWnd* view = OpenLink("module://7?;PG,2330.TW");
  ASSERT_NE(view, nullptr);
  std::string shown;
  {
    ResponderScope answer([&](const ModalRequest& request) {
      shown = request.text;
      return IDOK;
    });
    std::string text = kProfileAltPageCommand;
    EXPECT_TRUE(view->OnKeyText(text));
    std::string other = "*998";
    EXPECT_FALSE(view->OnKeyText(other)) << "another key text is not the view's";
  }
  EXPECT_EQ(shown, LoadString(kStrNoAltPage));
  EXPECT_FALSE(shown.empty());

  // On a Hong Kong share of the alternative page the module-16 page with the symbol and the list.
  view = OpenLink("module://7?;PG,0700.HK|1,DEMO1");
  ASSERT_NE(view, nullptr);
  std::string text = kProfileAltPageCommand;
  EXPECT_TRUE(view->OnKeyText(text));
  EXPECT_TRUE(PumpMessagesUntil([&] { return DocLink() == "module://16?0700.HK|1,DEMO1"; }, kDemoWaitMs)) << DocLink();

  // A crafted document link whose "symbol" is a command (the frame opens no such link itself; a page file could
  // hold one): 6481 and 6482 hand nothing to the frame, and the program keeps running.
  view = OpenLink("module://7?;PG,2330.TW");
  ASSERT_NE(view, nullptr);
  CPageURL crafted;
  ASSERT_TRUE(crafted.Parse("module://7?;PG,command://sz_Map_Exit"));
  frame_->GetActiveDocument()->SetPageURL(crafted);
  EXPECT_EQ(view->GetDocSymbol(), "command://sz_Map_Exit");
  view->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK_NEW, 0);
  view->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK, 0);
  PumpMessagesUntil([] { return false; }, 1000);
  ASSERT_NE(frame_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(WaitForView(), view) << "nothing else opened";
  EXPECT_EQ(DocLink(), "module://7?;PG,command://sz_Map_Exit");

  // A known symbol opens as the frame opens a symbol's link: the view gives way to the symbol's page.
  view = OpenLink("module://7?;PG,2330.TW");
  ASSERT_NE(view, nullptr);
  view->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK, 0);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        CkvView* active = frame_->GetActiveView();
        return active != nullptr && dynamic_cast<CBaseAttrViewWnd*>(active->GetContentWnd()) == nullptr;
      },
      kDemoWaitMs))
      << DocLink();
}

TEST_F(BaseAttrViewEndToEndTest, APrintJobHasAHeaderAndAPictureOfTheViewHasNone) {
  CBaseAttrViewWnd* view = OpenLink("module://7?;PG,2330.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PageShows(view, "2330"));
  CBaseAttrHtmlWnd* html = view->GetHtmlWnd();
  CRect page;
  html->GetClientRect(&page);
  // The page as the engine drew it, once it drew the block's text (not all one colour).
  CDC own;
  own.CreateCompatibleDC(nullptr);
  CBitmap ownBits;
  ASSERT_TRUE(ownBits.CreateCompatibleBitmap(&own, page.Width(), page.Height()));
  own.SelectObject(&ownBits);
  auto pageInked = [&] {
    if (!html->GetHtmlCtrl().Printing(&own, 1, 0, 0)) return 0;
    int inked = 0;
    for (int y = 2; y < page.Height(); y += 4)
      for (int x = 2; x < page.Width(); x += 4) inked += own.GetPixel(x, y) != own.GetPixel(1, 1) ? 1 : 0;
    return inked;
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return pageInked() > 20; }, kDemoWaitMs)) << "the engine drew the page";

  constexpr int kSheetWidth = 2400;
  constexpr int kSheetHeight = 3200;
  PaperSheet paperSheet;
  ASSERT_TRUE(paperSheet.Make(kSheetWidth, kSheetHeight));
  CDC& sheet = paperSheet.dc;
  CBitmap& paper = paperSheet.paper;
  view->PrintView(&sheet, 0, DMORIENT_PORTRAIT, nullptr);
  EXPECT_EQ(view->GetLastHeader(), "") << "no print information: no header and no footer";
  ASSERT_TRUE(paper.SaveToFile((PictureFolder() / "base-attr-printed.png").string()));
  // The view fitted to the sheet's width, centred, below a top margin of 200: each pixel of the page that is
  // not its background lands on its own colour.
  CRect client;
  view->GetClientRect(&client);
  const int scale = PagePrintScale(kSheetWidth, kSheetHeight, client.Width(), client.Height());
  const CPoint offset = PagePrintOffset(DMORIENT_PORTRAIT, kSheetWidth, scale, client.Width());
  CRect place, whole;
  html->GetWindowRect(&place);
  view->GetWindowRect(&whole);
  int inked = 0, matched = 0;
  const COLORREF background = own.GetPixel(1, 1);
  for (int y = 2; y < page.Height(); y += 4)
    for (int x = 2; x < page.Width(); x += 4) {
      const COLORREF mine = own.GetPixel(x, y);
      if (mine == background) continue;
      ++inked;
      const int sx = offset.x + (place.left - whole.left + x) * scale + scale / 2;
      const int sy = offset.y + (place.top - whole.top + y) * scale + scale / 2;
      if (sheet.GetPixel(sx, sy) == mine) ++matched;
    }
  ASSERT_GT(inked, 20);
  EXPECT_GT(matched * 10, inked * 9) << matched << " of " << inked << " (base-attr-printed.png)";
  for (int x = 0; x < kSheetWidth; x += 40) ASSERT_EQ(sheet.GetPixel(x, 100), RGB(255, 255, 255)) << "the margin, " << x;

  CPrintInfo print;
  print.m_pPD = std::make_unique<CKVPrintDialog>(FALSE, nullptr);
  print.m_pPD->m_pd.nMaxPage = 2;
  print.m_nCurPage = 1;
  view->PrintView(&sheet, 0, DMORIENT_PORTRAIT, &print);
  EXPECT_NE(view->GetLastHeader().find("第 1 頁，共 2 頁"), std::string::npos) << view->GetLastHeader();
  EXPECT_NE(view->GetLastHeader().find(frame_->GetWindowText()), std::string::npos);
}


// Inside a tick pane the page's control takes a left click as the pane's own: the pane becomes the selected one
// of its page, and the click goes no further into the page.
TEST_F(BaseAttrViewEndToEndTest, ALeftClickIntoATickPanesAttributePageSelectsThePane) {
  CPageViewWnd* page = OpenDemoPage(frame_, "522");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 2);
  CPaneFrame* first = page->GetPaneFrame(0);
  CPaneFrame* second = page->GetPaneFrame(1);
  auto* pane = dynamic_cast<CTickPaneWnd*>(second->GetCurPane());
  ASSERT_NE(pane, nullptr);
  page->ActivateFrame(first);
  ASSERT_EQ(page->GetActiveFrame(), first);
  auto* watch = new CQuickWatchWnd;
  watch->SetOwnerPane(pane);
  ASSERT_TRUE(watch->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), pane, 7603));
  auto* attr = dynamic_cast<CTickBaseAttrHtmlWnd*>(watch->GetAttrWnd());
  ASSERT_NE(attr, nullptr);
  MSG click{};
  click.hwnd = attr->GetHtmlCtrl().GetSafeHwnd();
  click.message = WM_LBUTTONDOWN;
  attr->GetHtmlCtrl().PreTranslateMessage(&click);
  EXPECT_EQ(page->GetActiveFrame(), second) << "the click selected the attribute page's pane";
  EXPECT_TRUE(attr->PreTranslateMessage(&click)) << "and the page's holder swallows it";
  watch->DestroyWindow();
  delete watch;
}

}  // namespace baseattrviewe2e_test
