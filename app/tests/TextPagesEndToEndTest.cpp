// The exchange's text pages of the demo, from its installation through start-up: the View menu's item opens
// module 3 on the default page (the directory) in text mode; typed pages go to the directory's pages or are
// refused with their message; the page of 0005.HK follows the simulated market field by field, each changed
// field written into the grid at its place; writes run in reading order and stop at the page's end, a field
// pair past the page is cut to it; a window smaller than the page scrolls 6 pixels a line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/kvApp.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQFixPages.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "platform/core/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "web/TeleViewWnd.h"

namespace textpagesendtoend_test {

constexpr std::uint64_t kTextPageSeed = 78;
constexpr int kTextPageRate = 20;
constexpr const char* kTextPageMenuText = "港股文字頁";

CTeleViewWnd* ShownTextPages(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CTeleViewWnd*>(view->GetContentWnd()) : nullptr;
}

// The grid's rows one after another, as bytes.
std::string GridBytes(const CTextWnd& grid) {
  std::string bytes;
  for (int r = 0; r < grid.GetRowCount(); ++r) bytes += grid.GetRow(r)->text;
  return bytes;
}

std::string ServedPage(int pageId) {
  std::string page(23 * 80, '\0');
  const int read = HQReadFixPage(pageId, 0, static_cast<int>(page.size()), page.data());
  page.resize(static_cast<size_t>(std::max(read, 0)));
  return page;
}

// Types a page into the view's box and presses Enter, as the person does.
void TypePage(CTeleViewWnd* view, const std::string& text) {
  CEdit* edit = view->GetPageEdit();
  edit->SetText(text);
  edit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  PumpMessagesUntil([] { return false; }, 50);
}

TEST(TextPagesEndToEndTest, TheViewMenusTextPagesFollowTheMarketFieldByField) {
  DemoMarketClock market(kTextPageSeed, kTextPageRate);
  DemoProgram program{"text-pages"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  // Hong Kong trades from half an hour after the Taiwan open the market starts at.
  market.Run(36, 60 * 1000);

  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), kTextPageMenuText);
  ASSERT_NE(command, 0u) << "the View menu offers the text pages";
  frame->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownTextPages(frame) != nullptr; }, kDemoWaitMs));
  CTeleViewWnd* view = ShownTextPages(frame);
  ASSERT_NE(view->GetTextGrid(), nullptr);
  EXPECT_TRUE(view->IsTextMode());
  EXPECT_EQ(view->GetPageSymbol(), "9999");
  ASSERT_EQ(view->GetGroups().size(), 1u) << "the directory of the Hong Kong pages";
  EXPECT_NE(view->GetTextGrid()->GetRowText(0).find("港股報價頁"), std::string::npos) << "the default page lists it";

  // Typed pages: the directory's page of a number, with or without the exchange; others are refused.
  std::vector<std::string> messages;
  const ModalResponder before = SetModalResponder([&](const ModalRequest& request) {
    messages.push_back(request.text);
    return IDOK;
  });
  const struct {
    const char* typed;
    const char* symbol;
    bool refused;
  } cases[] = {
      {"5", "0005.HK", false},    {"5.TW", "0005.HK", true},  {"12345", "0005.HK", true},
      {"9999", "9999.HK", false}, {"5.hk", "0005.HK", false}, {"0005", "0005.HK", false},
  };
  const CStockKey* key = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    const CStockKey* keyBefore = view->GetStockKey();
    TypePage(view, c.typed);
    EXPECT_EQ(view->GetPageSymbol(), c.symbol);
    EXPECT_TRUE(view->IsTextMode());
    EXPECT_EQ(messages, c.refused ? std::vector<std::string>{LoadString(CTeleViewWnd::kStrInvalidPage)}
                                  : std::vector<std::string>{});
    if (std::string(c.typed) == "0005") { EXPECT_EQ(view->GetStockKey(), keyBefore) << "the current page again"; }
    key = view->GetStockKey();
  }
  SetModalResponder(before);
  ASSERT_NE(key, nullptr);
  const int pageId = view->GetPageId();
  ASSERT_GT(pageId, 0);
  EXPECT_EQ(view->GetPageColumns(), 80);
  EXPECT_EQ(view->GetPageRows(), 23);
  CTextWnd* grid = view->GetTextGrid();
  EXPECT_EQ(GridBytes(*grid), ServedPage(pageId));
  EXPECT_NE(grid->GetRowText(0).find("0005.HK"), std::string::npos);

  // The market trades: every changed field reaches the grid, and nothing else of it is written.
  const std::string start = GridBytes(*grid);
  int writes = 0;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) { writes += hwnd == grid->GetSafeHwnd() ? 1 : 0; });
  market.Run(30, 2000);
  CWnd::SetInvalidateObserver(nullptr);
  const std::string now = GridBytes(*grid);
  EXPECT_EQ(now, ServedPage(pageId));
  EXPECT_NE(now, start) << "a minute of trades changed the page";
  EXPECT_GT(writes, 0);
  EXPECT_EQ(now.substr(0, 60), start.substr(0, 60)) << "the title stays as it was";
  EXPECT_TRUE(RenderToPng(view, (PictureFolder() / "text-page.png").string()));

  // Writes run in reading order: position 85 is row 1, column 5; a run past a row's end goes on at the next
  // row; one past the last row stops there.
  ASSERT_TRUE(view->WritePageText(85, "ABC", 3));
  EXPECT_EQ(grid->GetRow(1)->text.substr(5, 3), "ABC");
  ASSERT_TRUE(view->WritePageText(2 * 80 + 77, "0123456", 7));
  EXPECT_EQ(grid->GetRow(2)->text.substr(77), "012");
  EXPECT_EQ(grid->GetRow(3)->text.substr(0, 4), "3456");
  ASSERT_TRUE(view->WritePageText(22 * 80 + 78, "WXYZ", 4));
  EXPECT_EQ(grid->GetRow(22)->text.substr(78), "WX");
  EXPECT_FALSE(view->WritePageText(0, "", 0));

  // A notification whose pair reaches past the page: only the page's own bytes are read and written.
  std::vector<char> payload(HQ_NOTIFY_SIZE, 0);
  std::memcpy(payload.data(), "0005.HK", 7);
  const std::uint16_t id = static_cast<std::uint16_t>(pageId);
  std::memcpy(payload.data() + HQ_OFS_FIX_PAGE_ID, &id, sizeof id);
  const std::string pairs = std::to_string(22 * 80 + 70) + ",500";
  std::memcpy(payload.data() + HQ_OFS_FIX_PAGE_FIELDS, pairs.data(), pairs.size());
  view->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_FIX_PAGE, reinterpret_cast<LPARAM>(payload.data()));
  EXPECT_EQ(grid->GetRow(22)->text, ServedPage(pageId).substr(22 * 80));
  EXPECT_EQ(grid->GetRowCount(), 23);

  // A window smaller than the page shows its bars; a line moves the page 6 pixels.
  frame->MoveWindow(20, 20, 520, 360);
  PumpMessagesUntil([] { return false; }, 100);
  CFlatScrollbar* vertical = view->GetScrollBar(TRUE);
  CFlatScrollbar* horizontal = view->GetScrollBar(FALSE);
  ASSERT_TRUE(vertical->IsWindowVisible());
  ASSERT_TRUE(horizontal->IsWindowVisible());
  const CRect top = view->GetGridRect();
  view->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(view->GetGridRect().top, top.top - 6);
  EXPECT_EQ(view->GetScrollOffset(TRUE), 6);
  view->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_EQ(view->GetGridRect().left, top.left - 6);
  view->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  view->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(view->GetScrollOffset(TRUE), 0) << "a line step stops at the top";
  view->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(view->GetScrollOffset(TRUE), view->GetContentSize().cy - (client.Height() - CTeleViewWnd::kBarSize));
  frame->MoveWindow(20, 20, 1100, 760);
  PumpMessagesUntil([] { return false; }, 100);
  EXPECT_FALSE(vertical->IsWindowVisible());
  EXPECT_EQ(view->GetScrollOffset(TRUE), 0);
}

}  // namespace textpagesendtoend_test
