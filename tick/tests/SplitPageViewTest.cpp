// The split page view on real offscreen windows with real tick panes: the first opening of an empty split
// page, paging through the watch list, frames past the list and a typed symbol reaching both rows of a column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageWindowConstants.h"
#include "pages/window/SplitPageView.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickModeData.h"
#include "tick/tests/ShippedPageSet.h"
#include "tick/tests/TickPageTestBase.h"
#include "tick/TickPaneWnd.h"

namespace {

class SplitPageViewTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    kvRcSetSysFilePath(std::string(VK_SOURCE_DIR) + "/install/System");
  }
  void TearDown() override {
    if (view != nullptr) view->DestroyWindow();
    view = nullptr;
    TickPageTestBase::TearDown();
    kvRcSetSysFilePath(std::string());
  }
  // The stock manager's default list holds these symbols (each a known symbol of the quote store).
  void UseList(const std::vector<std::string>& symbols) {
    std::string rows;
    for (const std::string& id : symbols) {
      AddPageSymbol(id, 1, 1);
      rows += (rows.empty() ? "" : ",") + id;
    }
    dir.Write("SymbolList.xml",
              "<SymbolLists Default='ID_1'><List ID='ID_1' Name='Mine' Type='1'>" + rows + "</List></SymbolLists>");
    ASSERT_TRUE(stockMgr.Init(dir.path()));
  }
  // A document of one split page with the given SplitData, shown in a split page view.
  void OpenSplitPage(const std::string& splitData) {
    auto page = std::make_unique<CPageData>();
    page->SetContent(kSplitPageContent);
    page->SetName("Split");
    page->SetSplitData(splitData);
    CMultiPageData set;
    set.InsertPage(-1, std::move(page));
    OpenPageSet(set);
  }
  void OpenPageSet(const CMultiPageData& set) {
    doc.ReplacePageSet(set);
    view = new CSplitPageView;
    ASSERT_TRUE(view->Create(std::string(), "split", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1,
                             &doc));
    view->InitialUpdate();
  }
  CTickModeData* Tick(int frame) const {
    CPaneWnd* pane = view->GetPaneFrame(frame)->GetCurPane();
    return dynamic_cast<CTickModeData*>(pane != nullptr ? pane->GetCurModeData() : nullptr);
  }
  // The symbols the frames show, in frame order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (int i = 0; i < view->GetPaneFrameCount(); ++i) shown.push_back(Tick(i) != nullptr ? Tick(i)->GetSymbol() : "-");
    return shown;
  }
  static std::string Numbered(int n) { return std::to_string(1000 + n) + ".TW"; }

  TempDir dir;
  CkvDoc doc;
  CSplitPageView* view = nullptr;
};

TEST_F(SplitPageViewTest, AnEmptySplitPageShowsThreeSymbolsInSixFramesAndWritesItsSettings) {
  UseList({"2330.TW", "2317.TW", "2454.TW", "2603.TW"});
  OpenSplitPage(std::string());
  ASSERT_EQ(view->GetPaneFrameCount(), 6) << "the frames of 6_1.kvs";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2330.TW", "2317.TW", "2454.TW", "2330.TW", "2317.TW", "2454.TW"}));
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(Tick(i), nullptr) << i;
    EXPECT_EQ(Tick(i)->GetSubchart(), i < 3 ? 3 : 1) << i;
    EXPECT_EQ(Tick(i)->GetShowTitle(), i < 3 ? 1 : 0) << i;
  }
  const std::string written = doc.GetActivePageData()->GetSplitData();
  SplitPageSettings stored;
  ASSERT_TRUE(stored.LoadText(written, {}));
  EXPECT_EQ(stored.SymbolCount, 3) << written;
  EXPECT_EQ(stored.WatchListID, "1,ID_1") << written;
  EXPECT_EQ(stored.FontSize, 16);
}

TEST_F(SplitPageViewTest, PagingStepsByTheCountAndFramesPastTheListShowBlankWithoutATitle) {
  std::vector<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(Numbered(i));
  UseList(ten);
  OpenSplitPage(std::string());
  ASSERT_EQ(view->GetPaneFrameCount(), 6);
  // Page Down goes through the view's key filter; the last page holds one symbol.
  for (int start : {3, 6, 9, 0}) {
    MSG key{view->GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0};
    EXPECT_TRUE(view->PreTranslateMessage(&key));
    EXPECT_EQ(view->GetSettings().BaseSymbolIndex, start);
    EXPECT_EQ(Tick(0)->GetSymbol(), Numbered(start));
    EXPECT_EQ(Tick(3)->GetSymbol(), Numbered(start)) << "the twin below shows the same symbol";
  }
  view->SendMessage(WM_COMMAND, kCmdSplitPreviousPage, 0);
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 9) << "backward from the start: the last page";
  EXPECT_EQ(Shown(), (std::vector<std::string>{Numbered(9), "Blank", "Blank", Numbered(9), "Blank", "Blank"}));
  EXPECT_EQ(Tick(0)->GetShowTitle(), 1);
  EXPECT_EQ(Tick(1)->GetShowTitle(), 0) << "Blank shows no title";
  EXPECT_EQ(Tick(2)->GetShowTitle(), 0);
  SplitPageSettings stored;
  ASSERT_TRUE(stored.LoadText(doc.GetActivePageData()->GetSplitData(), {}));
  EXPECT_EQ(stored.BaseSymbolIndex, 9) << "each page is saved";
}

TEST_F(SplitPageViewTest, ASymbolTypedInTheLowerFrameReachesBothFramesOfItsColumn) {
  UseList({"2330.TW", "2317.TW", "2454.TW"});
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2882.TW", "2882", "2882.TW"), CStockAttr("2882.TW", 1, 1));
  OpenSplitPage(std::string());
  ASSERT_EQ(view->GetPaneFrameCount(), 6);
  ASSERT_TRUE(view->SetActiveFrame(4, TRUE)) << "the lower frame of column 2";
  const std::string typed = "2882.TW";
  EXPECT_EQ(view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(typed.c_str()), 0), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2330.TW", "2882.TW", "2454.TW", "2330.TW", "2882.TW", "2454.TW"}));
  EXPECT_EQ(Tick(1)->GetShowTitle(), 1) << "the upper frame keeps its title";
}

TEST_F(SplitPageViewTest, AnotherCountRebuildsFromTheStartOfTheListAndTheSameCountKeepsThePage) {
  std::vector<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(Numbered(i));
  UseList(ten);
  OpenSplitPage(std::string());
  view->SendMessage(WM_COMMAND, kCmdSplitNextPage, 0);
  const HWND before = view->GetPaneFrame(0)->GetSafeHwnd();
  view->SendMessage(WM_COMMAND, kCmdSplitCountFirst + 1, 0);  // 3, the count it has
  EXPECT_EQ(view->GetPaneFrame(0)->GetSafeHwnd(), before);
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 3);

  ASSERT_TRUE(view->SetActiveFrame(2, TRUE));
  view->SendMessage(WM_COMMAND, kCmdSplitCountFirst + 3, 0);  // 6
  ASSERT_EQ(view->GetPaneFrameCount(), 6);
  EXPECT_EQ(view->GetSettings().SymbolCount, 6);
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 0);
  EXPECT_EQ(view->GetPaneFrameIndex(view->GetActivePaneFrame()), 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{Numbered(0), Numbered(1), Numbered(2), Numbered(3), Numbered(4),
                                               Numbered(5)}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Tick(i)->GetShowTitle(), 1) << i;
  view->SendMessage(WM_COMMAND, kCmdSplitNextPage, 0);
  EXPECT_EQ(Tick(0)->GetSymbol(), Numbered(6)) << "pages now step by 6";
}

// The demo's split page (page number 503) is a page file the program takes, opening on the demo list.
TEST_F(SplitPageViewTest, TheShippedSplitPageOpensOnTheList) {
  UseList({"2330.TW", "2317.TW", "2454.TW", "2603.TW"});
  CMultiPageData set;
  ASSERT_TRUE(LoadShippedPageSet("User/Page/Split.kvp", set)) << "its check sum holds";
  ASSERT_NE(set.GetActivePage(), nullptr);
  EXPECT_EQ(set.GetActivePage()->GetContent(), kSplitPageContent);
  OpenPageSet(set);
  ASSERT_EQ(view->GetPaneFrameCount(), 6);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2330.TW", "2317.TW", "2454.TW", "2330.TW", "2317.TW", "2454.TW"}));
  // A picture of the page for a person to look at.
  EXPECT_TRUE(RenderToPng(&main, "split-page.png"));
}

}  // namespace
