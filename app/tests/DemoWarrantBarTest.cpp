// The demo's warrant search page (541) in the program's own main frame: its user pane is a warrant page, a side
// panel whose shortcut bar switches between the broker's warrant pages and the user's symbol lists. A chosen
// page opens in the pane; a chosen list sends its over-the-counter stocks to the quote table beside it; a change
// of the lists rebuilds the panel or sends the chosen list again; the collapse button folds the pane to a strip
// and gives it a third of a split too narrow for its old width. A picture for a person (warrant-bar.png).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/tests/HtmlPageScript.h"
#include "config/FontMgr2.h"
#include "controls/PaneNotifyMessages.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/ZRMemDC.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "quote/QuotePaneWnd.h"
#include "ta/objects/tests/PixelCount.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "web/UserHtmlSinkEx.h"
#include "web/UserPaneModeData.h"
#include "web/UserPaneWnd.h"
#include "web/WebConstants.h"

namespace {

constexpr int kWaitMs = 20000;
constexpr const char* kOtcListId = "DEMOOTC";

// Presses and releases the left button in the middle of a bar item, as the user clicks it.
void ClickBarItem(CShortcutBarCtrl& bar, UINT id) {
  CRect rect;
  ASSERT_TRUE(bar.GetItemRect(bar.FindItem(id), &rect)) << "item " << id << " is drawn";
  const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
  bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  bar.SendMessage(WM_LBUTTONUP, 0, at);
}

void ClickPanelItem(CTaskPanel& panel, const CTaskPanelItem* item) {
  CRect rect;
  ASSERT_TRUE(panel.GetItemRect(item, &rect));
  const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
  panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  panel.SendMessage(WM_LBUTTONUP, 0, at);
}

std::vector<std::string> RowNames(CQuotePaneWnd* quotes) {
  std::vector<std::string> names;
  for (const QuoteRow& row : quotes->GetRows()) names.push_back(row.name);
  return names;
}

// The list's item in the panel's group, or null.
CTaskPanelGroupItem* ListItem(CUserHtmlSinkEx* sink, const std::string& title) {
  CTaskPanelGroup* group = sink->GetPanel().FindGroup(kShortcutListGroup);
  for (int i = 0; group != nullptr && i < group->GetItemCount(); ++i)
    if (group->GetItem(i)->GetCaption() == title) return group->GetItem(i);
  return nullptr;
}

int ClientWidth(CWnd* wnd) {
  CRect client;
  wnd->GetClientRect(&client);
  return client.Width();
}

// The demo's warrant search page in the main frame of a started program, with its user pane and side panel.
struct WarrantPage {
  CMainFrame* frame = nullptr;
  CPageViewWnd* page = nullptr;
  CUserPaneWnd* pane = nullptr;
  CUserHtmlSinkEx* sink = nullptr;
};

WarrantPage OpenWarrantPage(DemoProgram& program) {
  WarrantPage opened;
  CMainFrame* frame = program.StartLoggedIn();
  if (frame == nullptr) return opened;
  opened.frame = frame;
  frame->MoveWindow(20, 20, 1100, 760);
  opened.page = OpenDemoPage(frame, "541");
  if (opened.page == nullptr || opened.page->GetPaneFrameCount() != 2) return opened;
  opened.pane = dynamic_cast<CUserPaneWnd*>(opened.page->GetPaneFrame(0)->GetCurPane());
  // The page's Content names a warrant page.
  opened.sink = opened.pane != nullptr ? dynamic_cast<CUserHtmlSinkEx*>(opened.pane->GetHtmlView()) : nullptr;
  return opened;
}

}  // namespace

TEST(DemoWarrantBarTest, Page541sShortcutBarOpensPagesAndSendsTheChosenListsOtcStocks) {
  DemoProgram program{"warrant-bar"};
  const WarrantPage opened = OpenWarrantPage(program);
  ASSERT_NE(opened.sink, nullptr);
  CPageViewWnd* page = opened.page;
  CUserPaneWnd* pane = opened.pane;
  CUserHtmlSinkEx* sink = opened.sink;
  auto* quotes = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(1)->GetCurPane());
  ASSERT_NE(quotes, nullptr);
  CUserPaneModeData* data = pane->GetUserModeData();
  ASSERT_NE(data, nullptr);

  // The page rule's items: the server page and the list panel, captioned by their strings.
  CShortCutBar& bar = sink->GetBar();
  ASSERT_EQ(bar.GetItemCount(), 2);
  const UINT kItems[] = {kShortcutItemPage1, kShortcutItemLists};
  const UINT kCaptions[] = {kStrShortcutPage1, kStrShortcutLists};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(bar.GetItem(i)->GetID(), kItems[i]);
    EXPECT_EQ(bar.GetItem(i)->GetCaption(), LoadString(kCaptions[i]));
    EXPECT_EQ(bar.GetItem(i)->GetTooltip(), bar.GetItem(i)->GetCaption());
    // Resting on an item's row shows its tip.
    CRect row;
    ASSERT_TRUE(bar.GetItemRect(bar.GetItem(i), &row));
    EXPECT_EQ(bar.GetTipTextAt(row.CenterPoint()), LoadString(kCaptions[i]));
  }
  EXPECT_EQ(bar.GetTipTextAt(bar.GetClientPaneRect().CenterPoint()), "") << "no item's tip over the chosen page";
  ASSERT_NE(bar.GetSelectedItem(), nullptr);
  EXPECT_EQ(bar.GetSelectedItem()->GetID(), kShortcutItemPage1) << "the pane's ActiveItem";
  CKVHtmlCtrl* html = sink->GetHtmlCtrl();
  ASSERT_NE(html, nullptr);
  EXPECT_TRUE(html->IsWindowVisible());
  EXPECT_FALSE(sink->GetPanel().IsWindowVisible());
  ASSERT_TRUE(PumpMessagesUntil([&] { return html->GetTitle() == "台積電 相關權證"; }, kWaitMs))
      << "the page of the broker's site loads: " << sink->GetUserAddress() << " " << html->GetTitle();
  EXPECT_NE(sink->GetUserAddress().find("warrant.htm?s=2330.TW"), std::string::npos);

  // The list item: the panel shows the user's lists, the page's own list among them.
  ClickBarItem(bar, kShortcutItemLists);
  EXPECT_EQ(data->GetActiveItem(), static_cast<int>(kShortcutItemLists));
  EXPECT_TRUE(sink->GetPanel().IsWindowVisible());
  EXPECT_FALSE(html->IsWindowVisible());
  ASSERT_NE(g_pStockMgr, nullptr);
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  CTaskPanelGroup* group = sink->GetPanel().FindGroup(kShortcutListGroup);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetItemCount(), lists->GetKVSymbolListCount(kListUser));
  CTaskPanelGroupItem* otc = ListItem(sink, "上櫃股");
  ASSERT_NE(otc, nullptr) << "the list the page file brings";
  // Resting on a list's row shows its title as the tip.
  CRect otcRow;
  ASSERT_TRUE(sink->GetPanel().GetItemRect(otc, &otcRow));
  EXPECT_EQ(sink->GetPanel().GetTipTextAt(otcRow.CenterPoint()), "上櫃股");

  // Choosing it sends its Taiwan over-the-counter stocks alone: the listed stock and the Hong Kong one stay out.
  ClickPanelItem(sink->GetPanel(), otc);
  const std::vector<std::string> kOtc = {"6488.TW", "5347.TW", "3105.TW", "8299.TW"};
  EXPECT_TRUE(PumpMessagesUntil([&] { return RowNames(quotes) == kOtc; }, kWaitMs))
      << "the quote table shows " << ::testing::PrintToString(RowNames(quotes));
  EXPECT_EQ(sink->GetShownSymbols().size(), kOtc.size());
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "warrant-bar.png").string()));

  // A symbol added to the chosen list: the list is sent again with it.
  const int otcIndex = lists->FindSymbolList(kListUser, kOtcListId);
  ASSERT_GE(otcIndex, 0);
  SymbolListInfo record;
  ASSERT_TRUE(lists->GetKVSymbolListInfo(kListUser, otcIndex, record));
  ASSERT_TRUE(lists->UpdateSymbolList(otcIndex, record.GetName(), "6488.TW,5347.TW,3105.TW,8299.TW,6274.TW,2330.TW"));
  ASSERT_TRUE(lists->SaveSymbolList()) << "the list editor saves what it changed";
  ASSERT_TRUE(KVSCall("", -1, KVS_CALL_SYMBOL_LISTS, ""));
  std::vector<std::string> grown = kOtc;
  grown.push_back("6274.TW");
  EXPECT_TRUE(PumpMessagesUntil([&] { return RowNames(quotes) == grown; }, kWaitMs))
      << ::testing::PrintToString(RowNames(quotes));

  // A new list: the panel is built again and shows it.
  ASSERT_FALSE(lists->AddUserListWithFreeID("權證標的", "3293.TW").empty());
  ASSERT_TRUE(lists->SaveSymbolList());
  ASSERT_TRUE(KVSCall("", -1, KVS_CALL_SYMBOL_LISTS, ""));
  EXPECT_TRUE(PumpMessagesUntil([&] { return ListItem(sink, "權證標的") != nullptr; }, kWaitMs));
  EXPECT_EQ(sink->GetPanel().FindGroup(kShortcutListGroup)->GetItemCount(), lists->GetKVSymbolListCount(kListUser));

  // Back to the page: the control shows again and opens the item's page anew.
  const int navigations = sink->GetUserNavigations();
  ClickBarItem(bar, kShortcutItemPage1);
  EXPECT_EQ(data->GetActiveItem(), static_cast<int>(kShortcutItemPage1));
  EXPECT_EQ(sink->GetUserNavigations(), navigations + 1);
  EXPECT_TRUE(html->IsWindowVisible());
  EXPECT_FALSE(sink->GetPanel().IsWindowVisible());
}

// The page rule's item lists as the side panel reads them: a server page's number chooses its item, any other
// link is the list panel, and what cannot be read adds nothing.
TEST(DemoWarrantBarTest, TheItemListGivesTheShortcutItemsAndTheirLinks) {
  DemoProgram program{"warrant-items"};
  const WarrantPage opened = OpenWarrantPage(program);
  ASSERT_NE(opened.sink, nullptr);
  CUserHtmlSinkEx* sink = opened.sink;
  struct Row {
    const char* list;
    std::vector<std::pair<int, std::string>> items;  // in the bar's order
  };
  const Row kRows[] = {
      {"0_http://[VESKA.HTMLSERVER]/w.htm?k1,3_ViVidoviv",
       {{kShortcutItemPage1, "http://[VESKA.HTMLSERVER]/w.htm?k1"}, {kShortcutItemLists, "ViVidoviv"}}},
      {"2_[VESKA.HTMLSERVER]/c,1_[VESKA.HTMLSERVER]/b,0_[VESKA.HTMLSERVER]/a",
       {{kShortcutItemPage3, "[VESKA.HTMLSERVER]/c"}, {kShortcutItemPage2, "[VESKA.HTMLSERVER]/b"},
        {kShortcutItemPage1, "[VESKA.HTMLSERVER]/a"}}},
      // A server page of another number has no item; an entry without "_" is not one; the link ends at the
      // second "_".
      {"7_[VESKA.HTMLSERVER]/x,nothing,,0_[VESKA.HTMLSERVER]/a_b", {{kShortcutItemPage1, "[VESKA.HTMLSERVER]/a"}}},
      {"", {}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.list);
    sink->SetPanelItems(row.list);
    std::vector<std::pair<int, std::string>> shown;
    for (int i = 0; i < sink->GetBar().GetItemCount(); ++i) {
      const int id = static_cast<int>(sink->GetBar().GetItem(i)->GetID());
      shown.emplace_back(id, sink->GetItemAddress(id));
    }
    EXPECT_EQ(shown, row.items);
  }
}

TEST(DemoWarrantBarTest, TheCollapseButtonFoldsThePaneAndAnExpandInANarrowSplitTakesAThird) {
  DemoProgram program{"warrant-collapse"};
  const WarrantPage opened = OpenWarrantPage(program);
  ASSERT_NE(opened.sink, nullptr);
  CPageViewWnd* page = opened.page;
  CUserPaneWnd* pane = opened.pane;
  CUserHtmlSinkEx* sink = opened.sink;
  CUserPaneModeData* data = pane->GetUserModeData();
  CPageSplitWnd* split = page->GetActiveSplit();
  ASSERT_NE(split, nullptr);
  const int wide = ClientWidth(sink);
  ASSERT_GT(wide, 100);
  EXPECT_EQ(sink->GetCollapseTip(), LoadString(kStrShortcutCollapseTip));

  // Folded: the client rectangle is kept, the pane is a strip with the button across it and no bar.
  CKVTwoStateBtn& button = sink->GetCollapseButton();
  CRect rect;
  button.GetWindowRect(&rect);
  const CPoint middle(rect.Width() / 2, rect.Height() / 2);
  button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
  button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(middle.x, middle.y));
  ASSERT_EQ(data->GetCollapse(), 1);
  CRect kept;
  data->GetPreClient(kept);
  EXPECT_EQ(kept.Width(), wide);
  EXPECT_TRUE(PumpMessagesUntil([&] { return ClientWidth(sink) == kShortcutCollapsedWidth; }, kWaitMs))
      << ClientWidth(sink);
  EXPECT_FALSE(sink->GetBar().IsWindowVisible());
  EXPECT_EQ(button.GetState(), 1);
  EXPECT_EQ(sink->GetCollapseTip(), LoadString(kStrShortcutExpandTip));

  // The split is narrower than the kept width: expanding gives the pane a third of the split.
  const int splitWidth = ClientWidth(split);
  data->SetPreClient(0, 0, splitWidth + 50, kept.Height());
  sink->SendMessage(WM_COMMAND, kShortcutCollapseId, 0);
  EXPECT_EQ(data->GetCollapse(), 0);
  data->GetPreClient(kept);
  EXPECT_EQ(kept.Width(), splitWidth / 3);
  EXPECT_TRUE(PumpMessagesUntil([&] { return ClientWidth(sink) == splitWidth / 3; }, kWaitMs)) << ClientWidth(sink);
  EXPECT_TRUE(sink->GetBar().IsWindowVisible());
  EXPECT_EQ(button.GetState(), 0);
}

// A click into the warrant page makes its pane's frame the active one, through the bar that holds the control;
// printed, the pane gives its title row in the colour set's background and the bar with its chosen row.
TEST(DemoWarrantBarTest, AClickIntoThePageActivatesThePaneAndPrintingDrawsThePanel) {
  DemoProgram program{"warrant-print"};
  const WarrantPage opened = OpenWarrantPage(program);
  ASSERT_NE(opened.sink, nullptr);
  CPageViewWnd* page = opened.page;
  CUserPaneWnd* pane = opened.pane;
  CUserHtmlSinkEx* sink = opened.sink;
  CPaneWnd* quotes = page->GetPaneFrame(1)->GetCurPane();
  ASSERT_NE(quotes, nullptr);
  quotes->ActivateFrame();
  ASSERT_EQ(page->GetActiveFrame(), page->GetPaneFrame(1));
  EXPECT_EQ(sink->GetBar().SendMessage(WM_HTMLCTRL_SETFOCUS, 0, 0), 1);
  EXPECT_TRUE(PumpMessagesUntil([&] { return page->GetActiveFrame() == page->GetPaneFrame(0); }, kWaitMs));

  CRect client;
  sink->GetClientRect(&client);
  MemoryCanvas canvas(client.Width(), client.Height());
  pane->PrintContent(&canvas.dc, 1);
  // The panel was put together in its class's memory picture, as large as the panel at least.
  const CSize picture = CZRMemDC::ForClass<CUserHtmlSinkEx>().GetBitmapSize();
  EXPECT_GE(picture.cx, client.Width());
  EXPECT_GE(picture.cy, client.Height());
  const COLORREF back = GetWndColor(sink, kShortcutColorBack);
  const CRect title = sink->GetTitleRect();
  EXPECT_GT(CountColour(canvas.dc, back, CRect(title.left, title.top, title.right - kShortcutButtonSize, title.bottom)),
            title.Width() * title.Height() / 2)
      << "the title row in the background colour, its text over it";
  CRect chosen;
  ASSERT_TRUE(sink->GetBar().GetItemRect(sink->GetBar().GetSelectedItem(), &chosen));
  CRect bar;
  sink->GetBar().GetWindowRect(&bar);
  ::ScreenToClient(sink->GetSafeHwnd(), &bar);
  chosen.OffsetRect(bar.left, bar.top);
  EXPECT_EQ(canvas.dc.GetPixel(chosen.right - 3, chosen.bottom - 3), GetSysColor(COLOR_HIGHLIGHT)) << "the chosen row";
}


TEST(DemoWarrantBarTest, AColourSchemeChangeRestylesThePanelAndItsPage) {
  DemoProgram program{"warrant-colours"};
  const WarrantPage opened = OpenWarrantPage(program);
  ASSERT_NE(opened.sink, nullptr);
  CUserHtmlSinkEx* sink = opened.sink;
  CKVHtmlCtrl* html = sink->GetHtmlCtrl();
  ASSERT_NE(html, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return html->GetTitle() == "台積電 相關權證"; }, kWaitMs));
  // The page asks for the program's style, as the warrant pages that follow the colour scheme do, and counts the
  // restyle events it is sent.
  HtmlCtrlEval(html, "window.external.EnableCss(0, 1); 'ok'", kWaitMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return sink->IsCssEnabled() != FALSE; }, kWaitMs));
  ASSERT_EQ(HtmlCtrlEval(html, "window.vkRestyles = 0; window.OnSetCSS = function () { window.vkRestyles++; }; 'ok'",
                         kWaitMs),
            "ok");
  CMainFrame* frame = opened.frame;
  ASSERT_NE(frame, nullptr);
  const COLORREF backBefore = GetWndColor(sink, kShortcutColorBack);
  const int scheme = frame->GetColorSet().GetStyle() == 1 ? 0 : 1;
  // The scheme the user picks reaches the page window's panes: the warrant page hears it.
  frame->SendMessage(WM_COMMAND, kCmdColorSchemeFirst + scheme, 0);
  std::string restyles;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        restyles = HtmlCtrlEval(html, "String(window.vkRestyles)", kWaitMs);
        return restyles != "0";
      },
      kWaitMs))
      << "the page heard OnSetCSS";
  std::string style;
  frame->GetColorSet().GetStyleText(style);
  CFontMgr2::ReplaceFontSizeMacros(style, CFontMgr2::GetUserDefaultSize());
  EXPECT_EQ(sink->GetCss().substr(0, 30), style.substr(0, 30)) << "the style of the new scheme";
  const COLORREF backAfter = GetWndColor(sink, kShortcutColorBack);
  EXPECT_NE(backAfter, backBefore);
  // The panel's title row is painted in the new scheme's background.
  CRect client;
  sink->GetClientRect(&client);
  MemoryCanvas canvas(client.Width(), client.Height());
  opened.pane->PrintContent(&canvas.dc, 1);
  const CRect title = sink->GetTitleRect();
  EXPECT_GT(CountColour(canvas.dc, backAfter, CRect(title.left, title.top, title.right - kShortcutButtonSize, title.bottom)),
            title.Width() * title.Height() / 2);
  frame->SendMessage(WM_COMMAND, kCmdColorSchemeFirst, 0);
}
