// The demo's page 511 in the program's own main frame: its second frame is the user pane showing the page shipped
// in System/. Every login-service notice, from the stock manager's relay too, runs the page's
// "OnUserListChange"; a list sent to the pane leaves the page; the settings' OK navigates again and marks the page
// set modified; the page's Content picks the view (a warrant page's, with the Hong Kong flag on "Warrant_HK").
// A picture for a person to look at (user-pane.png).

#include <gtest/gtest.h>

#include <string>

#include "app/tests/HtmlPageScript.h"
#include "data/StockMgr.h"
#include "ext/login/KvsConstants.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "modes/ModePS_User.h"
#include "pages/document/kvDoc.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/PictureFolder.h"
#include "web/UserHtmlSink.h"
#include "web/UserHtmlSinkEx.h"
#include "web/UserPaneModeData.h"
#include "web/UserPaneWnd.h"

namespace {

constexpr int kUserFrame = 1;
constexpr const char* kShippedTitle = "自訂網頁";
constexpr int kWaitMs = 20000;
constexpr int kChangedFontSize = 16;

// The text of the page's change counter, read through the page's script; empty until it answers.
std::string ChangeCount(CUserHtmlSink* view) {
  std::string answer;
  bool done = false;
  view->GetHtmlCtrl()->RunScript("document.getElementById('changes').textContent", [&](const std::string& result) {
    answer = result;
    done = true;
  });
  PumpMessagesUntil([&] { return done; }, kWaitMs);
  return answer;
}

}  // namespace

TEST(DemoUserPaneTest, Page511sUserPaneShowsItsPageAndHearsEveryLoginNotice) {
  DemoProgram program{"user-pane-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, "511");
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->GetPaneFrameCount(), kUserFrame);
  CPaneFrame* paneFrame = page->GetPaneFrame(kUserFrame);
  auto* pane = dynamic_cast<CUserPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(pane, nullptr) << "start-up registers the user pane for mode 13";
  CUserHtmlSink* view = pane->GetHtmlView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(dynamic_cast<CUserHtmlSinkEx*>(view), nullptr) << "not a warrant page";
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetHtmlCtrl()->GetTitle() == kShippedTitle; }, kWaitMs))
      << "the shipped page loads: " << view->GetUserAddress();
  EXPECT_NE(view->GetUserAddress().find("/System/UserPane.htm"), std::string::npos);
  EXPECT_EQ(ChangeCount(view), "0");

  // Whatever their type, the notices run the page's function: sent to the pane and relayed by the stock manager.
  pane->SendMessage(WM_KVS_NOTIFY, 3, 0);
  pane->SendMessage(WM_KVS_NOTIFY, 17, 0);
  EXPECT_EQ(ChangeCount(view), "2");
  ASSERT_NE(g_pStockMgr, nullptr);
  g_pStockMgr->SendNotifyWndMsg(WM_KVS_NOTIFY, 5, 0);
  EXPECT_EQ(ChangeCount(view), "3") << "the pane is registered with the stock manager";

  // A list leaves the page as it is.
  const int navigations = view->GetUserNavigations();
  CListID list(kListUser, "DEMO1");
  EXPECT_EQ(pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), 0), 0);
  EXPECT_EQ(view->GetUserNavigations(), navigations);

  // The settings' OK with only the font changed: the page is opened again and the page set marked modified.
  CkvDoc* document = frame->GetWorkspaceDocument(0);
  ASSERT_NE(document, nullptr);
  const ModalResponder answers = SetModalResponder([](const ModalRequest& request) {
    auto* sheet = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CModePS_User*>(request.dialog) : nullptr;
    if (sheet == nullptr || sheet->GetUserData() == nullptr) return IDCANCEL;
    sheet->GetUserData()->SetFontSize(kChangedFontSize);
    return IDOK;
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(answers);
  EXPECT_EQ(view->GetUserNavigations(), navigations + 1);
  EXPECT_EQ(pane->GetUserModeData()->GetFontSize(), kChangedFontSize);
  EXPECT_GE(document->GetModifiedLevel(), 2);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetHtmlCtrl()->GetTitle() == kShippedTitle; }, kWaitMs));
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "user-pane.png").string()));

  // The page's Content chooses the view the pane makes.
  struct Row {
    const char* content;
    bool warrant;
    BOOL hongKong;
  };
  const Row kRows[] = {{"Warrant_HK", true, TRUE}, {"Warrant", true, FALSE}, {"", false, FALSE}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.content);
    page->GetActivePageData()->SetContent(row.content);
    ASSERT_TRUE(paneFrame->ChangeMode(PM_TS, TRUE));
    ASSERT_TRUE(paneFrame->ChangeMode(PM_USER, TRUE));
    auto* user = dynamic_cast<CUserPaneWnd*>(paneFrame->GetCurPane());
    ASSERT_NE(user, nullptr);
    auto* warrant = dynamic_cast<CUserHtmlSinkEx*>(user->GetHtmlView());
    EXPECT_EQ(warrant != nullptr, row.warrant);
    if (warrant != nullptr) { EXPECT_EQ(warrant->IsHongKong(), row.hongKong); }
  }
}

// The pane's page keeps the warrant filters in the pane's settings through its bridge: the plain page reads and
// writes the whole text; a warrant page of the same pane reads and writes only the entry of its chosen item's
// page, and the settings go into the page file.
TEST(DemoUserPaneTest, APageKeepsTheWarrantFiltersInThePanesSettings) {
  ASSERT_TRUE(SetTestBrowserEngine());
  DemoProgram program{"user-pane-filters"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "511");
  ASSERT_NE(page, nullptr);
  CPaneFrame* paneFrame = page->GetPaneFrame(kUserFrame);
  auto* pane = dynamic_cast<CUserPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(pane, nullptr);
  CUserHtmlSink* view = pane->GetHtmlView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetHtmlCtrl()->GetTitle() == kShippedTitle; }, kWaitMs));
  EXPECT_EQ(HtmlPageAsk(view, "window.external.SetHostValue('WarrantSearch', 'k1?x;k2?y')", kWaitMs), "null");
  EXPECT_EQ(pane->GetUserModeData()->GetWFilterParam(), "k1?x;k2?y");
  EXPECT_EQ(HtmlPageAsk(view, "window.external.GetHostValue('WarrantSearchHK')", kWaitMs), "k1?x;k2?y");
  EXPECT_EQ(HtmlPageAsk(view, "window.external.SetHostValue('WarrantSearch', '')", kWaitMs), "null");
  EXPECT_EQ(pane->GetUserModeData()->GetWFilterParam(), "k1?x;k2?y") << "an empty value changes nothing";

  // The same pane as a warrant page whose chosen item opens the page of key k2.
  page->GetActivePageData()->SetContent("Warrant");
  page->GetActivePageData()->SetWebLinkAddrs("0_http://[VESKA.HTMLSERVER]/VESKAWeb/warrant.htm?k2,3_ViVidoviv");
  ASSERT_TRUE(paneFrame->ChangeMode(PM_TS, TRUE));
  ASSERT_TRUE(paneFrame->ChangeMode(PM_USER, TRUE));
  auto* user = dynamic_cast<CUserPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(user, nullptr);
  auto* warrant = dynamic_cast<CUserHtmlSinkEx*>(user->GetHtmlView());
  ASSERT_NE(warrant, nullptr);
  CUserPaneModeData* data = user->GetUserModeData();
  data->SetWFilterParam("k1?x;k2?y");
  ASSERT_EQ(data->GetActiveItem(), 25220);
  std::string out = "stale";
  warrant->GetHostValue("WarrantSearch", out);
  EXPECT_EQ(out, "y");
  warrant->SetHostValue("WarrantSearch", "A");
  EXPECT_EQ(data->GetWFilterParam(), "k1?x;k2?A");
  // The list panel's item opens no page: its page has no filter to read or write.
  data->SetActiveItem(25221);
  warrant->GetHostValue("WarrantSearch", out);
  EXPECT_EQ(out, "");
  warrant->SetHostValue("WarrantSearch", "B");
  EXPECT_EQ(data->GetWFilterParam(), "k1?x;k2?A");
}
