// The HTML content window on real offscreen windows: what the page side relies on (its address, counted
// navigations and loads, reload, symbol acceptance, drawing into a DC), and the page view that reuses it for
// the next web address until it has navigated too often.
#include "pages/modules/HtmlAddressViewWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockAttr.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {

constexpr COLORREF kHtmlTestUnpainted = 0x00FF00FF;

class HtmlViewTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    // The page view makes a web page's window by the browser view's class name: here that name makes the
    // window without a browser.
    static constexpr CRuntimeClass kAsHtmlView{kHtmlWindowClass, &CHtmlAddressViewWnd::CreateNewObject,
                                               &CChildViewWnd::GetThisClass};
    CRuntimeClass::Register(&kAsHtmlView);
    CkvDoc::SetServices({nullptr, nullptr, [] { return TRUE; }});
    CStaticKey::Register(CStockAttr("2330.TW", 1, 2));
  }
  void TearDown() override {
    if (view && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    view.reset();
    CStaticKey::ClearAll();
    CkvDoc::SetServices({});
    PageWindowTestBase::TearDown();
  }
  // Opens the address into the document and runs the view's initial update (the view made on first use).
  IHtmlView* OpenAddress(const std::string& address) {
    EXPECT_TRUE(doc.OnOpenDocument(address)) << address;
    if (!view) {
      view = std::make_unique<CkvView>();
      EXPECT_TRUE(view->Create(&doc, CRect(0, 0, kWidth, kHeight), &main, 2));
    }
    view->OnInitialUpdate();
    return dynamic_cast<IHtmlView*>(view->GetContentWnd());
  }
  HWND ContentHandle() const { return view->GetContentWnd() != nullptr ? view->GetContentWnd()->GetSafeHwnd() : nullptr; }

  CkvDoc doc;
  std::unique_ptr<CkvView> view;
};

// What every HTML content window does for the page side; the browser window passes this too.
TEST_F(HtmlViewTest, TheWindowKeepsItsAddressAndCountsNavigationsButNotLoadsAgain) {
  IHtmlView* html = OpenAddress("http://www.example.com/a");
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->GetPageUrl(), "http://www.example.com/a");
  EXPECT_EQ(html->GetNavigateCount(), 0) << "the first page is not a navigation of the window";
  EXPECT_EQ(html->GetLoadCount(), 1);

  html->NavigatePage("http://www.example.com/b");
  html->NavigatePage(std::string());
  EXPECT_EQ(html->GetPageUrl(), "http://www.example.com/b");
  EXPECT_EQ(html->GetNavigateCount(), 1);
  EXPECT_EQ(html->GetLoadCount(), 2);

  EXPECT_EQ(view->GetContentWnd()->SendMessage(WM_PANE_RELOAD, 0, 0), 0);
  EXPECT_EQ(html->GetPageUrl(), "http://www.example.com/b");
  EXPECT_EQ(html->GetNavigateCount(), 1);
  EXPECT_EQ(html->GetLoadCount(), 3);

  // Hidden and shown again, the window keeps its page.
  view->ShowContent(FALSE);
  view->ShowContent(TRUE);
  EXPECT_EQ(html->GetPageUrl(), "http://www.example.com/b");
}

TEST_F(HtmlViewTest, AWebPageTakesTheSymbolsTheQuoteLibraryKnows) {
  IHtmlView* html = OpenAddress("http://www.example.com/a");
  ASSERT_NE(html, nullptr);
  const struct {
    const char* symbol;
    BOOL taken;
  } rows[] = {{"2330.TW", TRUE}, {"9999.TW", FALSE}, {"", FALSE}};
  for (const auto& row : rows) {
    EXPECT_EQ(html->HasSymbolArea(row.symbol), row.taken) << row.symbol;
    EXPECT_EQ(view->CanAcceptSymbol(row.symbol, TRUE), row.taken) << row.symbol;
    EXPECT_EQ(view->CanAcceptSymbol(row.symbol, FALSE), row.taken) << row.symbol;
  }
}

TEST_F(HtmlViewTest, TheWindowDrawsItsWholeAreaIntoADC) {
  IHtmlView* html = OpenAddress("http://www.example.com/a");
  ASSERT_NE(html, nullptr);
  CRect client;
  view->GetContentWnd()->GetClientRect(&client);
  CDC screen;
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height()));
  mem.SelectObject(&bitmap);
  mem.FillSolidRect(client, kHtmlTestUnpainted);
  html->DrawToDC(&mem, 1);
  for (const CPoint& at : {CPoint(0, 0), CPoint(client.right - 1, client.bottom - 1), CPoint(client.right / 2, 1)})
    EXPECT_NE(mem.GetPixel(at.x, at.y), kHtmlTestUnpainted) << at.x << "," << at.y;
}

TEST_F(HtmlViewTest, TheViewReusesItsHtmlWindowUntilFiveHundredNavigations) {
  IHtmlView* html = OpenAddress("http://www.example.com/a");
  ASSERT_NE(html, nullptr);
  const HWND first = ContentHandle();
  ASSERT_EQ(OpenAddress("http://www.example.com/b"), html);
  EXPECT_EQ(ContentHandle(), first);
  EXPECT_EQ(html->GetPageUrl(), "http://www.example.com/b");
  EXPECT_EQ(html->GetNavigateCount(), 1);

  while (html->GetNavigateCount() < kHtmlReuseNavigations - 1) html->NavigatePage("http://www.example.com/c");
  ASSERT_EQ(OpenAddress("http://www.example.com/d"), html) << "499 navigations: still reused";
  EXPECT_EQ(html->GetNavigateCount(), kHtmlReuseNavigations);

  IHtmlView* fresh = OpenAddress("http://www.example.com/e");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(ContentHandle(), first) << "500 navigations: a fresh window";
  EXPECT_EQ(fresh->GetNavigateCount(), 0);
  EXPECT_EQ(fresh->GetPageUrl(), "http://www.example.com/e");

  // An http2 address is shown as http in a window of its own.
  const HWND before = ContentHandle();
  IHtmlView* second = OpenAddress("http2://www.example.com/f");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(ContentHandle(), before);
  EXPECT_EQ(second->GetPageUrl(), "http://www.example.com/f");
}

}  // namespace
