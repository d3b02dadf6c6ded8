// The menu bar's 回報 menu of the demo after its trade login, through the program's own start-up: it lists the
// report commands with their captions, greys those whose module has no window to show, and the typed page
// number of a greyed one leaves the page the trader watches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"

namespace {

struct ShownItem {
  UINT id = 0;
  std::string text;
  bool greyed = false;
};

// The items of the menu bar's 回報 menu as the menu shows them.
std::vector<ShownItem> ItemsOf(const CMenu& menu) {
  std::vector<ShownItem> items;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
    items.push_back({menu.GetMenuItemID(i), menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION),
                     (state & (MF_GRAYED | MF_DISABLED)) != 0});
  }
  return items;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(OrderReturnMenuEndToEndTest, TheReportMenuListsItsCommandsGreyedAndATypedNumberLeavesThePage) {
  DemoProgram program{"order-return-menu"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CMenu* bar = frame->GetMenuBarMenu();
  // The trade login rebuilds the menu bar with its 回報 menu.
  ASSERT_TRUE(PumpMessagesUntil([bar] { return bar->FindPopupControl(kServiceMenuControl) >= 0; }, kDemoWaitMs))
      << "no 回報 menu on the menu bar";
  const int position = bar->FindPopupControl(kServiceMenuControl);
  EXPECT_EQ(bar->GetMenuString(static_cast<UINT>(position), MF_BYPOSITION), "回報");

  // Opened as a click on the bar opens it: its states are taken as it shows.
  ASSERT_TRUE(frame->GetMenuBar()->OpenPopup(position)) << "the 回報 menu does not open";
  CMenu* menu = bar->GetSubMenu(position);
  ASSERT_NE(menu, nullptr);
  const std::vector<ShownItem> items = ItemsOf(*menu);
  frame->GetMenuBar()->ClosePopups();

  // None of the report modules has a window yet: each is listed, greyed.
  const struct {
    UINT id;
    const char* text;
  } expected[] = {{6275, "證券委託回報"}, {6276, "證券成交回報"}, {6277, "證券庫存"},   {6278, "期貨委託回報"},
                  {6279, "期貨成交回報"}, {6280, "期貨未平倉"},   {6281, "對帳單"}};
  ASSERT_EQ(items.size(), std::size(expected));
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].id, expected[i].id) << i;
    EXPECT_EQ(items[i].text, expected[i].text) << i;
    EXPECT_EQ(items[i].text, frame->GetCommandTip(expected[i].id)) << "the command's own caption " << i;
    EXPECT_TRUE(items[i].greyed) << items[i].text;
    EXPECT_FALSE(frame->GetMenuBar()->Choose(expected[i].id)) << items[i].text << " cannot be chosen";
  }

  // 98 is the securities order report's page number: the page shown stays, nothing new opens, one line says why.
  CkvDoc* shown = frame->GetActiveDocument();
  ASSERT_NE(shown, nullptr);
  const std::string address = shown->GetPageURL().GetText();
  const int workspace = frame->GetCurWorkspace();
  std::vector<std::string> opened;
  ResponderScope scope([&opened](const ModalRequest& request) {
    opened.push_back(request.kind == ModalRequest::Kind::MessageBox ? request.text : "a dialog");
    return IDCANCEL;
  });
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  const std::string refused = "module 8 is not available";
  const size_t before = Count(program.MainLogTail(400), refused);
  box->SetEditText("98");
  box->PressKey(VK_RETURN);
  auto moduleOpened = [frame] {
    CkvDoc* reports = frame->GetWorkspaceDocument(kReportModuleWorkspace);
    return reports != nullptr && reports->GetPageURL().GetText() == "module://8";
  };
  // The command either refuses (its line in the log) or puts another view in the page's place.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return Count(program.MainLogTail(400), refused) > before || moduleOpened() ||
               frame->GetCurWorkspace() != workspace || frame->GetActiveDocument() != shown ||
               shown->GetPageURL().GetText() != address;
      },
      kDemoWaitMs))
      << "the typed number did not reach its command";
  EXPECT_FALSE(moduleOpened()) << "an empty module view in the report workspace";
  EXPECT_EQ(Count(program.MainLogTail(400), refused), before + 1);
  EXPECT_EQ(frame->GetCurWorkspace(), workspace);
  ASSERT_EQ(frame->GetActiveDocument(), shown);
  EXPECT_EQ(shown->GetPageURL().GetText(), address);
  EXPECT_TRUE(opened.empty()) << opened.front();
}

}  // namespace
