// The split page view on real offscreen windows with real tick panes: the first opening of an empty split
// page, paging through the watch list, frames past the list and a typed symbol reaching both rows of a column.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "controls/Layout.h"
#include "pages/model/PaneData.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SplitPageSheet.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageWindowConstants.h"
#include "pages/window/SplitPageView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"
#include "tick/TickConstants.h"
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
  // A second list ID_2 holds `second`.
  void UseList(const std::vector<std::string>& symbols, const std::vector<std::string>& second = {}) {
    auto join = [this](const std::vector<std::string>& ids) {
      std::string rows;
      for (const std::string& id : ids) {
        AddPageSymbol(id, 1, 1);
        rows += (rows.empty() ? "" : ",") + id;
      }
      return rows;
    };
    dir.Write("SymbolList.xml", "<SymbolLists Default='ID_1'><List ID='ID_1' Name='Mine' Type='1'>" + join(symbols) +
                                    "</List><List ID='ID_2' Name='Other' Type='1'>" + join(second) +
                                    "</List></SymbolLists>");
    ASSERT_TRUE(stockMgr.Init(dir.Path()));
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
  static std::vector<std::string> TenSymbols() {
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(Numbered(i));
    return ten;
  }
  // The centre of a frame in screen coordinates.
  CPoint FrameCentre(int frame) const {
    CRect rect;
    view->GetPaneFrame(frame)->GetWindowRect(&rect);
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }

  TempFolder dir;
  CkvDoc doc;
  CSplitPageView* view = nullptr;
};

TEST_F(SplitPageViewTest, AnEmptySplitPageShowsThreeSymbolsInSixFramesAndWritesItsSettings) {
  UseList({"2330.TW", "2317.TW", "2454.TW", "2603.TW"});
  OpenSplitPage(std::string());
  ASSERT_EQ(view->GetPaneFrameCount(), 6) << "the frames of 6_1.kvs";
  EXPECT_EQ(main.tradePaneHides, 0);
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
  view->SendMessage(WM_COMMAND, ID_PANE_PREV_SYMBOL, 0);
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
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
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
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(Tick(0)->GetSymbol(), Numbered(6)) << "pages now step by 6";
}

// The demo's split page (page number 503) is a page file the program takes, opening on the demo list.
TEST_F(SplitPageViewTest, TheShippedSplitPageOpensOnTheList) {
  UseList({"2330.TW", "2317.TW", "2454.TW", "2603.TW"});
  CMultiPageData set;
  ASSERT_TRUE(LoadShippedPageSet("User/Page/Split.kvp", set)) << "its check sum holds";
  ASSERT_NE(set.GetActivePage(), nullptr);
  // The set keeps a page whose own load failed; only a page that loaded in full has a frame.
  EXPECT_GE(set.GetActivePage()->GetPaneCount(), 1) << "the page itself loads";
  EXPECT_EQ(set.GetActivePage()->GetContent(), kSplitPageContent);
  OpenPageSet(set);
  ASSERT_EQ(view->GetPaneFrameCount(), 6);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2330.TW", "2317.TW", "2454.TW", "2330.TW", "2317.TW", "2454.TW"}));
  // A picture of the page for a person to look at.
  EXPECT_TRUE(RenderToPng(&main, "split-page.png"));
}

// Command 6115 runs the settings sheet on a copy: Cancel keeps the page as it is, OK stores the copy and
// rebuilds the page from the start of the list, even when nothing changed.
TEST_F(SplitPageViewTest, TheSettingsSheetRebuildsOnOkAndCancelChangesNothing) {
  UseList(TenSymbols());
  OpenSplitPage(std::string());
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  const std::string before = doc.GetActivePageData()->GetSplitData();
  const HWND firstFrame = view->GetPaneFrame(0)->GetSafeHwnd();
  struct Row {
    int clickIcon;  // -1 none
    int answer;
    int count;
    int base;
    BOOL rebuilt;
  };
  const Row rows[] = {{4, IDCANCEL, 3, 3, FALSE}, {-1, IDOK, 3, 0, TRUE}, {3, IDOK, 6, 0, TRUE}};
  for (const Row& row : rows) {
    view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
    if (row.answer == IDCANCEL) view->SendMessage(WM_COMMAND, ID_PANE_PREV_SYMBOL, 0);
    const HWND frameBefore = view->GetPaneFrame(0)->GetSafeHwnd();
    int sheets = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CPagePS_Split*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      ++sheets;
      if (row.clickIcon >= 0) sheet->GetSplitPage().GetCountIcon(row.clickIcon).ClickAsUser();
      sheet->GetDlgItemAs<CButton>(row.answer)->Click();
      return IDCANCEL;
    });
    view->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(view->GetSettings().SymbolCount, row.count) << row.answer;
    EXPECT_EQ(view->GetSettings().BaseSymbolIndex, row.base) << row.answer;
    EXPECT_EQ(view->GetPaneFrame(0)->GetSafeHwnd() != frameBefore, row.rebuilt) << row.answer;
    EXPECT_EQ(Tick(0)->GetSymbol(), Numbered(row.base));
    if (row.answer == IDCANCEL) {
      EXPECT_EQ(doc.GetActivePageData()->GetSplitData(), before) << "Cancel stores nothing";
      EXPECT_EQ(view->GetPaneFrame(0)->GetSafeHwnd(), firstFrame);
    }
  }
  EXPECT_EQ(view->GetPaneFrameCount(), 6);
  EXPECT_EQ(Shown(), (std::vector<std::string>{Numbered(0), Numbered(1), Numbered(2), Numbered(3), Numbered(4),
                                               Numbered(5)}));
}

// The main frame asks the page window for the states of its items; a split page answers for its own through
// the same call.
TEST_F(SplitPageViewTest, TheSplitPagesCommandStatesComeThroughThePageWindowsUpdate) {
  UseList({"2330.TW", "2317.TW", "2454.TW"});
  OpenSplitPage(std::string());
  CPageViewWnd& page = *view;
  struct Row {
    UINT id;
    BOOL enabled;
    BOOL checked;
  };
  const Row rows[] = {{ID_PANE_NEXT_SYMBOL, TRUE, FALSE},  {ID_PANE_PREV_SYMBOL, TRUE, FALSE},
                      {kCmdSplitCountFirst + 1, TRUE, TRUE}, {kCmdSplitCountFirst + 4, TRUE, FALSE},
                      {kSplitSubChartCommandBase + 3, TRUE, TRUE}, {kSplitSubChartCommandBase + 1, TRUE, FALSE},
                      {6103, FALSE, FALSE}, {6113, FALSE, FALSE}, {6117, FALSE, FALSE}};
  for (const Row& row : rows) {
    CCmdUI ui;
    ui.m_nID = row.id;
    ASSERT_TRUE(page.UpdateCommand(ui)) << row.id;
    EXPECT_EQ(ui.m_enabled, row.enabled) << row.id;
    EXPECT_EQ(ui.m_checked, row.checked) << row.id;
  }
  // The lower row's sub chart is checked while a lower frame is active.
  ASSERT_TRUE(view->SetActiveFrame(4, TRUE));
  CCmdUI lower;
  lower.m_nID = kSplitSubChartCommandBase + 1;
  ASSERT_TRUE(page.UpdateCommand(lower));
  EXPECT_TRUE(lower.m_checked);
}

// An empty list leaves nothing to page through.
TEST_F(SplitPageViewTest, PagingIsGreyOnAnEmptyList) {
  UseList({});
  OpenSplitPage(std::string());
  CCmdUI ui;
  ui.m_nID = ID_PANE_NEXT_SYMBOL;
  ASSERT_TRUE(view->UpdateCommand(ui));
  EXPECT_FALSE(ui.m_enabled);
  for (int i = 0; i < view->GetPaneFrameCount(); ++i) EXPECT_EQ(Tick(i)->GetShowTitle(), 0) << i;
}

// A right click in a pane opens the split page's menu: the frame under the cursor becomes active, the menu
// shows the page's states, and the chosen item runs. The special page's menu has no counts nor sub charts.
TEST_F(SplitPageViewTest, TheContextMenuActivatesTheFrameUnderTheCursorAndRunsTheChoice) {
  UseList(TenSymbols());
  OpenSplitPage(std::string());
  UINT answer = 0;
  BOOL hasCounts = FALSE;
  UINT countState = 0;
  UINT nextState = 0;
  std::map<UINT, UINT> states;
  auto menuStateOf = [&states](UINT id) { return states.count(id) != 0 ? states[id] : static_cast<UINT>(-1); };
  auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    states.clear();
    if (menu.GetMenuState(ID_PANE_SET, MF_BYCOMMAND) != static_cast<UINT>(-1))
      states[ID_PANE_SET] = menu.GetMenuState(ID_PANE_SET, MF_BYCOMMAND);
    hasCounts = menu.ContainsCommand(kCmdSplitCountFirst) && menu.ContainsCommand(kSplitSubChartCommandBase + 1);
    countState = menu.GetMenuState(kCmdSplitCountFirst + 1, MF_BYCOMMAND);
    nextState = menu.GetMenuState(ID_PANE_NEXT_SYMBOL, MF_BYCOMMAND);
    return answer;
  });
  const CPoint inFrame2 = FrameCentre(2);
  view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->GetPaneFrame(2)->GetSafeHwnd()),
                    MAKELPARAM(inFrame2.x, inFrame2.y));
  EXPECT_EQ(view->GetPaneFrameIndex(view->GetActivePaneFrame()), 2);
  EXPECT_TRUE(hasCounts);
  EXPECT_NE(countState & MF_CHECKED, 0u) << "count 3 is checked";
  EXPECT_EQ(nextState & MF_GRAYED, 0u);
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 0) << "nothing chosen, nothing run";
  UINT paneSetState = menuStateOf(ID_PANE_SET);
  EXPECT_EQ(paneSetState, static_cast<UINT>(-1)) << "no pane-set item while system pages may not be edited";
  PaneServices services;
  services.isEditSystemPage = [] { return TRUE; };
  SetPaneServices(services);
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(inFrame2.x, inFrame2.y));
  EXPECT_NE(menuStateOf(ID_PANE_SET), static_cast<UINT>(-1));
  SetPaneServices(PaneServices());

  answer = ID_PANE_NEXT_SYMBOL;
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(inFrame2.x, inFrame2.y));
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 3);
  answer = kCmdSplitCountFirst + 3;
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(inFrame2.x, inFrame2.y));
  EXPECT_EQ(view->GetSettings().SymbolCount, 6);
  CMenu::SetTrackResponder(previous);
}

// A right click on the active tick pane's title strip opens the pane's symbol menu instead of the page's; below
// the strip, and on a pane without a title, the page's menu opens.
TEST_F(SplitPageViewTest, TheActiveTickPanesTitleStripOpensItsSymbolMenu) {
  UseList(TenSymbols());
  OpenSplitPage(std::string());
  auto* pane = dynamic_cast<CTickPaneWnd*>(view->GetPaneFrame(2)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  if (!Tick(2)->GetShowTitle()) pane->SendMessage(WM_COMMAND, kTickCmdShowTitle, 0);
  view->GetPaneFrame(2)->RecalcLayout();
  const CRect title = pane->CalcTitleRect();
  ASSERT_FALSE(title.IsRectEmpty());
  CRect window;
  pane->GetWindowRect(&window);
  const CPoint onTitle(window.left + title.CenterPoint().x, window.top + title.CenterPoint().y);
  const CPoint belowTitle(onTitle.x, window.top + title.bottom + 20);
  bool pageMenu = false;
  bool symbolMenu = false;
  auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    pageMenu = menu.ContainsCommand(kCmdSplitCountFirst);
    symbolMenu = menu.ContainsCommand(ID_PANE_ADD_TO_LIST);
    return 0u;
  });
  const struct {
    CPoint at;
    bool symbol;
  } cases[] = {{belowTitle, false}, {onTitle, true}, {belowTitle, false}};
  for (const auto& c : cases) {
    pageMenu = symbolMenu = false;
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(c.at.x, c.at.y));
    EXPECT_EQ(view->GetPaneFrameIndex(view->GetActivePaneFrame()), 2);
    EXPECT_EQ(symbolMenu, c.symbol) << c.at.y;
    EXPECT_EQ(pageMenu, !c.symbol) << c.at.y;
  }
  // Without a title there is no strip.
  pane->SendMessage(WM_COMMAND, kTickCmdShowTitle, 0);
  ASSERT_FALSE(Tick(2)->GetShowTitle());
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(onTitle.x, onTitle.y));
  EXPECT_TRUE(pageMenu);
  EXPECT_FALSE(symbolMenu);
  CMenu::SetTrackResponder(previous);
}

// A list sent to the page (WM_PANE_LISTID) becomes its watch list, from its top.
TEST_F(SplitPageViewTest, AListSentToThePageBecomesItsWatchListFromTheTop) {
  UseList(TenSymbols(), {"2330.TW", "2317.TW"});
  OpenSplitPage(std::string());
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  CListID other(kListUser, "ID_2");
  EXPECT_EQ(view->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0), 1);
  EXPECT_EQ(view->GetSettings().WatchListID, "1,ID_2");
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2330.TW", "2317.TW", "Blank", "2330.TW", "2317.TW", "Blank"}));
  SplitPageSettings stored;
  ASSERT_TRUE(stored.LoadText(doc.GetActivePageData()->GetSplitData(), {}));
  EXPECT_EQ(stored.WatchListID, "1,ID_2") << "saved at once";
}

// The special page (Extra holds "ZEPSPPage"): nine frames, seven of them on the list, frame 3 a tick pane with
// its own sub chart and frame 4 the quick report; pages step by seven, Space leaves the sub charts alone and the
// settings sheet keeps the count at 9.
TEST_F(SplitPageViewTest, TheSpecialPageStepsBySevenAndKeepsItsFixedFrames) {
  std::vector<std::string> ten = TenSymbols();
  UseList(ten);
  SplitPageSettings special;
  special.SymbolCount = 9;
  special.SubChart1 = 3;
  special.FontSize = 16;
  special.WatchListID = "1,ID_1";
  special.Extra = "ZEPSPPage";
  auto page = std::make_unique<CPageData>();
  page->SetContent(kSplitPageContent);
  page->SetName("Special");
  page->SetSplitData(special.ToText());
  CLayout layout;
  ASSERT_TRUE(CkvDoc::LoadLayoutSystemFile("9.kvs", layout));
  const std::vector<std::string> list = ten;
  ASSERT_TRUE(special.BuildFrames(*page, layout, &list));
  CMultiPageData set;
  set.InsertPage(-1, std::move(page));
  OpenPageSet(set);
  ASSERT_EQ(view->GetPaneFrameCount(), 9);
  EXPECT_TRUE(view->IsSpecialPage());
  EXPECT_EQ(main.tradePaneHides, 1) << "the frame's trade pane is hidden";
  EXPECT_EQ(doc.GetActivePageData()->GetActivePaneData(4)->GetModeNo(), PM_QUICKREPORT);
  ASSERT_NE(Tick(3), nullptr);
  EXPECT_EQ(Tick(3)->GetSubchart(), kSplitSpecialChartSubchart);
  EXPECT_EQ(Tick(5)->GetSymbol(), Numbered(3)) << "frames 0, 1, 2, 5, 6, 7, 8 show positions 0, 1, 2, 3, 6, 5, 4";
  EXPECT_EQ(Tick(8)->GetSymbol(), Numbered(4));

  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 7);
  EXPECT_EQ(Tick(0)->GetSymbol(), Numbered(7));
  EXPECT_EQ(Tick(5)->GetSymbol(), "Blank") << "position 10 is past the list";
  MSG space{view->GetSafeHwnd(), WM_KEYDOWN, VK_SPACE, 0};
  view->PreTranslateMessage(&space);
  EXPECT_EQ(Tick(0)->GetSubchart(), 1) << "no sub-chart cycle on the special page";

  ResponderScope scope([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CPagePS_Split*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    sheet->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  view->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  EXPECT_EQ(view->GetSettings().SymbolCount, 9);
  EXPECT_EQ(view->GetSettings().BaseSymbolIndex, 0) << "OK rebuilds from the start";
  ASSERT_EQ(view->GetPaneFrameCount(), 9);
  EXPECT_EQ(doc.GetActivePageData()->GetActivePaneData(4)->GetModeNo(), PM_QUICKREPORT);
}

// Every pane back to the system fonts (6198): the page's fonts become the active pane's, and are saved.
TEST_F(SplitPageViewTest, SystemFontsReachEveryPaneAndThePageKeepsThem) {
  UseList({"2330.TW", "2317.TW", "2454.TW"});
  OpenSplitPage(std::string());
  for (int i = 0; i < view->GetPaneFrameCount(); ++i) {
    Tick(i)->SetFontSize(24);
    Tick(i)->SetTextFontFace("Other");
  }
  const int systemSize = CFontMgr2::GetUserDefaultSize();
  CFontMgr2::SetUserDefaultSize(18);
  view->SendMessage(WM_COMMAND, ID_PANE_DEFAULT_FONTS, 0);
  for (int i = 0; i < view->GetPaneFrameCount(); ++i) {
    EXPECT_EQ(Tick(i)->GetFontSize(), 18) << i;
    EXPECT_EQ(Tick(i)->GetTextFontFace(), CFontMgr2::GetTextFace()) << i;
  }
  SplitPageSettings stored;
  ASSERT_TRUE(stored.LoadText(doc.GetActivePageData()->GetSplitData(), {}));
  EXPECT_EQ(stored.FontSize, 18);
  EXPECT_EQ(stored.TextFontFace, CFontMgr2::GetTextFace());
  CFontMgr2::SetUserDefaultSize(systemSize);
}

// The font commands reach every tick pane of the page: each takes one step (or the system size) and the page
// keeps the active pane's size.
TEST_F(SplitPageViewTest, FontCommandsChangeEveryTickPanesSize) {
  UseList({"2330.TW", "2317.TW", "2454.TW"});
  OpenSplitPage(std::string());
  for (int i = 0; i < view->GetPaneFrameCount(); ++i) Tick(i)->SetFontSize(16);
  // The size each command should leave, stepped on settings of our own.
  CTickModeData expected;
  expected.SetFontSize(16);
  for (UINT command : {kCmdSplitFontFirst, kCmdSplitFontFirst, kCmdSplitFontLast, kCmdSplitFontFirst + 1}) {
    const int before = expected.GetFontSize();
    if (command == kCmdSplitFontFirst) expected.EnlargeFont();
    if (command == kCmdSplitFontFirst + 1) expected.ShrinkFont();
    if (command == kCmdSplitFontLast) expected.ResetFontSize();
    ASSERT_NE(expected.GetFontSize(), before) << command;
    view->SendMessage(WM_COMMAND, command, 0);
    for (int i = 0; i < view->GetPaneFrameCount(); ++i)
      EXPECT_EQ(Tick(i)->GetFontSize(), expected.GetFontSize()) << command << " " << i;
    EXPECT_EQ(view->GetSettings().FontSize, expected.GetFontSize()) << command;
  }
}

// A server-made list (type 3) takes its members from its source's ticks: a quote of the source that changes
// them gives the frames their new symbols; a quote that changes nothing leaves the frames alone.
TEST_F(SplitPageViewTest, AServerMadeListThatChangesGivesTheFramesTheirNewSymbols) {
  UseList({"2330.TW", "2317.TW", "2454.TW"});
  AddPageSymbol("RANK.TW", 1, 1);
  stockMgr.GetSymbolListMgr()->AddGroup(kGroupSpecial, "RANK.TW", "", {"RANK.TW"});
  auto member = [](const std::string& id) { return QuoteFields{{kTickFieldMember, QuoteValue{0, id, true}}}; };
  CQuoteStore::ClearTicks("RANK.TW", kSpecialListFrequency);
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("2317.TW"));
  OpenSplitPage(std::string());
  CListID ranking(kListSpecial, "RANK.TW");
  ASSERT_EQ(view->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&ranking), 0), 1);
  ASSERT_EQ(view->ReadList(), std::vector<std::string>{"2317.TW"}) << view->GetSettings().WatchListID;
  EXPECT_EQ(Tick(1)->GetSymbol(), "Blank");

  // A pane's own symbol stays while the list's members are unchanged.
  const std::string typed = "2454.TW";
  ASSERT_TRUE(view->SetActiveFrame(2, TRUE));
  view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(typed.c_str()), 0);
  EXPECT_EQ(view->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("RANK.TW")), 1);
  EXPECT_EQ(Tick(2)->GetSymbol(), "2454.TW") << "nothing changed in the list";

  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("2330.TW"));
  EXPECT_EQ(view->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("RANK.TW")), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2317.TW", "2330.TW", "Blank", "2317.TW", "2330.TW", "Blank"}));
  CQuoteStore::ClearTicks("RANK.TW", kSpecialListFrequency);
}

}  // namespace
