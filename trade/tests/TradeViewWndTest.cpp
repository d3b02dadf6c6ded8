// A trade view page (module 23) in a real main frame's workspaces, offscreen: the page's parameter names the
// view set by its leading number, the view-set window fills the page, the tab shown when the page closed comes
// back when it opens again in the same child frame (and only there), a typed space goes to the trade view
// rather than into the symbol entry, and the frame's reload, font and mode commands are greyed.

#include "trade/TradeViewWnd.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/ui/KvtMainTab.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "platform/core/Object.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"
#include "trade/KvtViewConstants.h"
#include "trade/KvtViewWnd.h"
#include "trade/tests/KeepingTradeView.h"
#include "trade/tests/TradeFrameServices.h"

namespace trade_view_wnd_test {

constexpr const char* kFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

const char* const kViewSets = R"(<YVConfig>
  <TradeViewSet ID='0' TradeBar='0'>
    <GroupDoc ID='520' ViewCount='2'>
      <View-0 Class='CKeepingTradeView' Description='快速下單'/>
      <View-1 Class='CKeepingTradeView' Description='快速委託'/>
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='1' TradeBar='0'>
    <GroupDoc ID='500' ViewCount='3'>
      <View-0 Class='CKeepingTradeView' Description='下單'/>
      <View-1 Class='CKeepingTradeView' Description='委託'/>
      <View-2 Class='CKeepingTradeView' Description='成交'/>
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='2' TradeBar='0'>
    <GroupDoc ID='501' ViewCount='3'>
      <View-0 Class='CKeepingTradeView' Description='期貨下單'/>
      <View-1 Class='CKeepingTradeView' Description='期貨委託'/>
      <View-2 Class='CKeepingTradeView' Description='期貨成交'/>
    </GroupDoc>
  </TradeViewSet>
</YVConfig>)";

class TradeViewWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CTradeViewWnd);
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    CTradeViewSetMgr& sets = ConfigXmlMgr().GetTradeViewSetMgr();
    sets.Clear();
    ASSERT_TRUE(sets.Load(kViewSets));
    SetMainFrameServices(TradeFrameServices(&layout_));
    SetModalResponderRequired(true);
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kFrameKey);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    ConfigXmlMgr().GetTradeViewSetMgr().Clear();
  }
  // Opens the address in the workspace, which becomes the current one first.
  void Open(int workspace, const std::string& address) {
    frame_->ActivateWorkspace(workspace, FALSE, FALSE);
    ASSERT_EQ(frame_->GetCurWorkspace(), workspace);
    ASSERT_TRUE(frame_->OpenPageURL(address, 0)) << address;
  }
  // The trade view window a workspace shows; null when it shows another window.
  CTradeViewWnd* Shown(int workspace) const {
    CChildFrame* child = frame_->GetWorkspaceWindow(workspace);
    CkvView* view = child != nullptr ? child->GetActiveView() : nullptr;
    return view != nullptr ? dynamic_cast<CTradeViewWnd*>(view->GetContentWnd()) : nullptr;
  }
  static int SelectedTab(CTradeViewWnd* wnd) { return wnd->GetContainer()->GetMainTab()->GetCurSel(); }
  static CKeepingTradeView* ActiveView(CTradeViewWnd* wnd) {
    return dynamic_cast<CKeepingTradeView*>(CWnd::FromHandle(wnd->GetContainer()->GetActiveViewWnd()));
  }

  MainFrameTestWorld world_{"trade-view-wnd-"};
  CKvtAppProp layout_{TRUE};
  CMainFrame* frame_ = nullptr;
};

TEST_F(TradeViewWndTest, TheParametersLeadingNumberNamesTheViewSet) {
  struct Row {
    const char* address;
    int viewSet;
    int tabs;  // -1: a set the layout lacks, which shows nothing
  };
  const Row rows[] = {
      {"module://23?1", 1, 3},       {"module://23?2,stock", 2, 3}, {"module://23?stock", 0, 2},
      {"module://23?", 0, 2},        {"module://23", 0, 2},         {"module://23?-1", -1, -1},
      {"module://23?7", 7, -1},      {"module://23?99999999999", INT_MAX, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.address);
    Open(0, row.address);
    CTradeViewWnd* wnd = Shown(0);
    ASSERT_NE(wnd, nullptr);
    CKvtViewWnd* container = wnd->GetContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetViewSetId(), row.viewSet);
    if (row.tabs < 0) {
      EXPECT_EQ(container->GetActiveViewWnd(), nullptr);
      continue;
    }
    ASSERT_EQ(container->GetMainTab()->GetItemCount(), row.tabs);
    EXPECT_EQ(container->GetTabCaption(0), row.viewSet == 0 ? "快速下單" : row.viewSet == 1 ? "下單" : "期貨下單");
    EXPECT_NE(ActiveView(wnd), nullptr);
  }
  // The view-set window is the page's one child, filling it at every size.
  CTradeViewWnd* wnd = Shown(0);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetContainer()->GetDlgCtrlID(), static_cast<int>(kTradeViewWndContainerId));
  for (const CRect& size : {CRect(0, 0, 640, 420), CRect(0, 0, 300, 200)}) {
    wnd->MoveWindow(size.left, size.top, size.Width(), size.Height());
    CRect outer, inner;
    wnd->GetWindowRect(&outer);
    wnd->GetContainer()->GetWindowRect(&inner);
    EXPECT_EQ(inner, outer);
    EXPECT_EQ(inner.Width(), size.Width());
  }
}

TEST_F(TradeViewWndTest, ReopeningTheSetInTheSameChildFrameShowsTheTabItClosedOn) {
  Open(0, "module://23?1");
  CTradeViewWnd* wnd = Shown(0);
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(SelectedTab(wnd), 0);
  ASSERT_TRUE(wnd->GetContainer()->GetMainTab()->SelectAsUser(2));  // the user turns to the fills tab
  ASSERT_EQ(SelectedTab(wnd), 2);
  ASSERT_NE(ActiveView(wnd), nullptr);
  EXPECT_EQ(ActiveView(wnd)->initialUpdates, 1);

  // Another page in the same child frame closes the trade view; the tab is kept under that frame and set.
  Open(0, "module://0");
  EXPECT_EQ(Shown(0), nullptr);
  const int frameId = frame_->GetWorkspaceWindow(0)->GetFrameId();
  int kept = -1;
  ASSERT_TRUE(frame_->LookupTabMemory(CTradeViewWnd::TabMemoryKey(frameId, 1), &kept));
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(CTradeViewWnd::TabMemoryKey(frameId, 1), std::to_string(frameId) + "_1");

  Open(0, "module://23?1");
  wnd = Shown(0);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(SelectedTab(wnd), 2);
  ASSERT_NE(ActiveView(wnd), nullptr);
  EXPECT_EQ(ActiveView(wnd)->initialUpdates, 1) << "the remembered tab's view is made and shown";

  // Another set in that frame, and the same set in another child frame, start on their first tab.
  Open(0, "module://23?2");
  EXPECT_EQ(SelectedTab(Shown(0)), 0);
  Open(1, "module://23?1");
  ASSERT_NE(Shown(1), nullptr);
  EXPECT_EQ(SelectedTab(Shown(1)), 0);
  EXPECT_NE(frame_->GetWorkspaceWindow(1)->GetFrameId(), frameId);

  // What set 1 closed on in the first frame was replaced when it closed there again, on tab 2 still.
  Open(0, "module://23?1");
  EXPECT_EQ(SelectedTab(Shown(0)), 2);
  ASSERT_TRUE(Shown(0)->GetContainer()->GetMainTab()->SelectAsUser(1));
  Open(0, "module://0");
  Open(0, "module://23?1");
  EXPECT_EQ(SelectedTab(Shown(0)), 1);
}

TEST_F(TradeViewWndTest, ATypedSpaceReachesTheTradeViewAndOtherCharactersTheSymbolEntry) {
  Open(0, "module://23?1");
  CTradeViewWnd* wnd = Shown(0);
  ASSERT_NE(wnd, nullptr);
  CKeepingTradeView* view = ActiveView(wnd);
  ASSERT_NE(view, nullptr);
  CNUXSymbolComboBox* box = frame_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("");

  // Typed as the message loop hands characters out, so the windows the view lies in are offered them first.
  view->PostMessage(WM_CHAR, ' ', 1);
  ASSERT_TRUE(SpinUntil([&] { return !view->chars.empty(); }));
  EXPECT_EQ(view->chars, std::vector<UINT>{' '});
  EXPECT_EQ(box->GetEditText(), "") << "a space starts no symbol typing";

  view->PostMessage(WM_CHAR, '2', 1);
  ASSERT_TRUE(SpinUntil([&] { return box->GetEditText() == "2"; }));
  EXPECT_EQ(view->chars, std::vector<UINT>{' '}) << "a digit is the symbol entry's";
}

TEST_F(TradeViewWndTest, TheFramesReloadFontAndModeCommandsAreGreyedAndTheModeComboLosesItsChoice) {
  const UINT commands[] = {kTradeViewWndReloadCommand, 6105, 6106, kTradeViewWndFontLast, kTradeViewWndComboFirst,
                           kTradeViewWndComboLast};
  Open(0, "module://0");
  for (UINT id : commands) EXPECT_TRUE(IsFrameCommandEnabled(*frame_, id)) << id << " on the empty module";
  Open(0, "module://23?1");
  ASSERT_NE(Shown(0), nullptr);
  for (UINT id : commands) EXPECT_FALSE(IsFrameCommandEnabled(*frame_, id)) << id << " on the trade view page";

  // A bar of the frame holding a mode combo, updated as the frame updates its bars.
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(frame_, 6993));
  CComboBox combo;
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::ComboBox;
  item.id = static_cast<int>(kTradeViewWndComboLast);
  item.style = CBS_DROPDOWNLIST;
  item.rect = CRect(0, 0, 120, 24);
  ASSERT_TRUE(combo.CreateFromTemplate(item, &bar));
  ASSERT_TRUE(bar.AddControl(&combo, kTradeViewWndComboLast));
  combo.AddString("報價");
  combo.AddString("走勢");
  combo.SetCurSel(1);
  bar.SetUpdateHandler([this](CCmdUI& ui) { frame_->UpdateCommand(ui); });
  bar.UpdateCommandUI();
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_FALSE(combo.IsWindowEnabled());
  bar.DestroyWindow();
}

}  // namespace trade_view_wnd_test
