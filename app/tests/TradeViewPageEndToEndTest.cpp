// The demo's trade view page (524) through the program's own start-up and trade login: typed into the symbol
// box it opens module 23 on the securities view set, its multi-order list under the set's trade bar filling the
// page; a space typed in the list stays with the list while a digit starts the symbol entry; and the tab the page
// closed on is what the frame remembers for it. A picture for a person to look at (trade-view-page.png).

#include <gtest/gtest.h>

#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "ext/trade/TradeBar.h"
#include "ext/ui/KvtMainTab.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PictureFolder.h"
#include "trade/KvtViewWnd.h"
#include "trade/TradeViewWnd.h"
#include "trade/views/VierEvoruM.h"

namespace trade_view_page_e2e {

constexpr const char* kTradeViewPage = "524";
constexpr int kSecuritiesViewSet = 21;

// The trade view window the frame's active view shows after the page number was typed; null for another window.
CTradeViewWnd* OpenNumber(CMainFrame* frame, const std::string& number) {
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return nullptr;
  box->SetEditText(number);
  box->PressKey(VK_RETURN);
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CTradeViewWnd*>(view->GetContentWnd()) : nullptr;
}

TEST(TradeViewPageEndToEndTest, Page524ShowsTheSecuritiesViewSetAndKeepsItsTabAndTheSpace) {
  DemoProgram program{"trade-view-page"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1100, 700);

  CTradeViewWnd* page = OpenNumber(frame, kTradeViewPage);
  ASSERT_NE(page, nullptr) << "page 524 is a trade view page";
  CKvtViewWnd* sets = page->GetContainer();
  ASSERT_NE(sets, nullptr);
  EXPECT_EQ(sets->GetViewSetId(), kSecuritiesViewSet);
  ASSERT_TRUE(PumpMessagesUntil([&] { return sets->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  auto* list = dynamic_cast<CVierEvoruM*>(CWnd::FromHandle(sets->GetActiveViewWnd()));
  ASSERT_NE(list, nullptr) << "the securities set's multi-order list";
  EXPECT_EQ(sets->GetTabCaption(0), "證券清單");
  ASSERT_NE(sets->GetTradeBar(), nullptr) << "the set's trade bar";
  EXPECT_TRUE(sets->GetTradeBar()->IsWindowVisible());
  CRect pageRect, setsRect;
  page->GetWindowRect(&pageRect);
  sets->GetWindowRect(&setsRect);
  EXPECT_EQ(setsRect, pageRect) << "the view set fills the page";
  EXPECT_GT(pageRect.Width(), 800);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_TRUE(RenderToPng(frame, (PictureFolder() / "trade-view-page.png").string()));

  // A space typed in the list stays there; a digit opens the symbol entry as on any page.
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  box->SetEditText("");
  list->PostMessage(WM_CHAR, ' ', 1);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(box->GetEditText(), "") << "the space started no symbol typing";
  list->PostMessage(WM_CHAR, '2', 1);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !box->GetEditText().empty(); }, kDemoWaitMs));
  EXPECT_EQ(box->GetEditText(), "2");

  // The demo page set replaces the page in that child frame; the tab it closed on is kept for set 21 there.
  CkvView* view = frame->GetActiveView();
  CChildFrame* child = view != nullptr ? dynamic_cast<CChildFrame*>(view->GetParent()) : nullptr;
  ASSERT_NE(child, nullptr);
  const int shownTab = sets->GetMainTab()->GetCurSel();
  ASSERT_GE(shownTab, 0);
  box->SetEditText("500");
  box->PressKey(VK_RETURN);
  ASSERT_EQ(dynamic_cast<CTradeViewWnd*>(frame->GetActiveView()->GetContentWnd()), nullptr);
  int kept = -1;
  ASSERT_TRUE(frame->LookupTabMemory(CTradeViewWnd::TabMemoryKey(child->GetFrameId(), kSecuritiesViewSet), &kept));
  EXPECT_EQ(kept, shownTab);
  page = OpenNumber(frame, kTradeViewPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetContainer()->GetMainTab()->GetCurSel(), kept);
}

}  // namespace trade_view_page_e2e
