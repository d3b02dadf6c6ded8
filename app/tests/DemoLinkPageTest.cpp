// The demo's link page (517) in the program's own main frame: a module page of the warrants' group whose links
// are the stocks with warrants; a click on one opens the quote table of that stock's warrants, a reload with the
// same members leaves the grid as it is, a changed group shows its new member, and a group the market does not
// have shows the caption text over an empty grid. A picture for a person to look at (link-page.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/LinkGridConstants.h"
#include "controls/LinkGridWnd.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/modules/LinkViewWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "quote/QuotePaneWnd.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"

namespace demo_link_page_test {

constexpr int kLinkPageWaitMs = 10000;
constexpr const char* kWarrantGroup = "WRT";

class DemoLinkPageTest : public DemoPageFixture {
 protected:
  CLinkViewWnd* OpenNumber(CMainFrame* frame, const std::string& number) {
    CNUXSymbolComboBox* box = frame->GetSymbolBox();
    if (box == nullptr) return nullptr;
    box->SetEditText(number);
    box->PressKey(VK_RETURN);
    return dynamic_cast<CLinkViewWnd*>(frame->GetActiveView()->GetContentWnd());
  }
  static std::vector<std::string> Texts(CKVLinkGridWnd& grid) {
    std::vector<std::string> texts;
    for (int i = 0; i < grid.GetItemCount(); ++i) {
      std::string text, key;
      grid.GetItem(i, text, key);
      texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(DemoLinkPageTest, Page517ShowsTheWarrantStocksAndAClickOpensTheirWarrants) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1000, 700);
  CLinkViewWnd* view = OpenNumber(frame, "517");
  ASSERT_NE(view, nullptr) << "page 517 is a link page";
  EXPECT_EQ(view->GetGroupType(), 1);
  EXPECT_EQ(view->GetGroupName(), kWarrantGroup);
  EXPECT_EQ(view->GetTarget(), 12);
  EXPECT_EQ(view->GetState(), 0);
  CKVLinkGridWnd& grid = view->GetGrid();
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  const std::vector<std::string> members = lists->GetSubGroups(1, kWarrantGroup);
  ASSERT_FALSE(members.empty()) << "the market has stocks with warrants";
  // Each member shows its code and the stock's name, and opens by its code.
  std::vector<std::string> titles;
  for (const std::string& member : members) {
    SymbolRecord stock;
    ASSERT_TRUE(lists->GetSymbolInfo(member + ".TW", stock)) << member;
    titles.push_back(member + " " + stock.GetName());
  }
  EXPECT_EQ(Texts(grid), titles);
  for (int i = 0; i < grid.GetItemCount(); ++i) {
    std::string text, key;
    ASSERT_TRUE(grid.GetItem(i, text, key));
    EXPECT_EQ(key, members[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(grid.GetCaption(), LoadString(47289)) << "the title of the warrants' group";
  EXPECT_EQ(grid.GetGrid().GetColumnCount(), 4);
  EXPECT_TRUE(grid.IsWindowVisible());
  CRect client, gridRect;
  view->GetClientRect(&client);
  grid.GetClientRect(&gridRect);
  EXPECT_EQ(gridRect.Size(), client.Size()) << "the grid covers the page";
  int index = -1;
  for (int i = 0; i < static_cast<int>(members.size()); ++i)
    if (members[static_cast<size_t>(i)] == "2330") index = i;
  ASSERT_GE(index, 0);

  // The page as a person sees it, with the member under the mouse in the link colour.
  CRect cell;
  ASSERT_TRUE(grid.GetGrid().GetCellRect(index, &cell));
  grid.GetGrid().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(grid.GetSelection(), index);
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(view, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "link-page.png").string()));

  // Printed (print mode 1) on a sheet: a header band on the paper, then the grid as large as whole steps allow,
  // 200 units down and centred across, in the page's own colours.
  {
    constexpr int kSheetWidth = 2400;
    constexpr int kSheetHeight = 3200;
    constexpr COLORREF kPaper = RGB(255, 255, 255);
    CDC sheet;
    sheet.CreateCompatibleDC(nullptr);
    CBitmap paper;
    ASSERT_TRUE(paper.CreateCompatibleBitmap(&sheet, kSheetWidth, kSheetHeight));
    sheet.SelectObject(&paper);
    sheet.FillSolidRect(CRect(0, 0, kSheetWidth, kSheetHeight), kPaper);
    CPrintInfo info;
    view->PrintView(&sheet, 1, DMORIENT_PORTRAIT, &info);
    CRect area;
    grid.GetClientRect(&area);
    const bool tall = kSheetHeight / area.Height() < kSheetWidth / area.Width();
    const int scale = std::max(1, tall ? (kSheetHeight - 400) / area.Height() : (kSheetWidth - 300) / area.Width());
    const int left = (kSheetWidth - area.Width() * scale) / 2;
    const COLORREF back = sheet.GetPixel(left + 2, 202);
    EXPECT_NE(back, kPaper) << "the page's background from 200 units down";
    EXPECT_EQ(sheet.GetPixel(left - 3, 202), kPaper) << "centred: paper beside it";
    EXPECT_EQ(sheet.GetPixel(left + area.Width() * scale + 2, 202), kPaper);
    EXPECT_EQ(sheet.GetPixel(left + area.Width() * scale - 3, 202), back);
    int header = 0;
    for (int x = 0; x < kSheetWidth; x += 2)
      for (int y = 0; y < 198; ++y)
        if (sheet.GetPixel(x, y) != kPaper) ++header;
    EXPECT_GT(header, 0) << "the frame's title, the page number and the time above the grid";
    ASSERT_TRUE(paper.SaveToFile((PictureFolder() / "link-page-printed.png").string()));
  }

  // Same members again: nothing changes, the highlight stays.
  view->SendMessage(WM_HQ_DATA_NOTIFY, kHqsGroup, 0);
  EXPECT_EQ(Texts(grid), titles);
  EXPECT_EQ(grid.GetSelection(), index);
  // A member added to the group shows once the group change is told.
  lists->AddGroup(1, kWarrantGroup, "9999", {"2330.TW"});
  view->SendMessage(WM_HQ_DATA_NOTIFY, kHqsGroupType, 0);
  std::vector<std::string> grown = titles;
  grown.push_back("9999");
  EXPECT_EQ(Texts(grid), grown);
  view->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE, 0);
  EXPECT_EQ(Texts(grid), grown) << "other notices reload nothing";

  // A click on 2330 opens the quote table of its warrants in the workspace.
  ASSERT_TRUE(grid.GetGrid().GetCellRect(index, &cell));
  grid.GetGrid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  CQuotePaneWnd* quote = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [frame, &quote] {
        auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
        quote = page != nullptr && page->GetPaneFrameCount() > 0
                    ? dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane())
                    : nullptr;
        return quote != nullptr;
      },
      kLinkPageWaitMs));
  ASSERT_NE(quote->GetListID(), nullptr);
  EXPECT_EQ(quote->GetListID()->ToString(), "2,WRT,2330");
  ASSERT_TRUE(PumpMessagesUntil([quote] { return !quote->GetRows().empty(); }, kLinkPageWaitMs));
  std::vector<std::string> ids;
  for (const QuoteRow& row : quote->GetRows()) ids.push_back(row.name);
  EXPECT_EQ(ids, (std::vector<std::string>{"031201.TW", "03401P.TW"})) << "the market's warrants on 2330.TW";
}

// The View menu's item opens the same page; a link page of a group the market lacks shows the caption text over
// an empty grid.
TEST_F(DemoLinkPageTest, TheMenuOpensTheLinkPageAndAMissingGroupShowsNothing) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->OpenPageURL("module://4?1,WRT?12,4");
  auto* view = dynamic_cast<CLinkViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->GetGrid().GetItemCount(), 0);
  // The page window's commands and the window's own font and refresh commands are greyed over the link page;
  // the frame's own commands stay.
  const struct {
    UINT id;
    BOOL enabled;
  } commands[] = {{6206, FALSE}, {6109, FALSE}, {6140, FALSE}, {6103, FALSE}, {6105, FALSE},
                  {6107, FALSE}, {6203, FALSE}, {5023, FALSE}, {6201, TRUE}};
  for (const auto& c : commands) {
    CCmdUI ui;
    ui.m_nID = c.id;
    frame->UpdateCommand(ui);
    EXPECT_EQ(ui.m_enabled, c.enabled) << c.id;
  }
  frame->OpenPageURL("module://4?1,NOSUCHGROUP?12,3");
  view = dynamic_cast<CLinkViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetState(), -1);
  EXPECT_EQ(view->GetGrid().GetState(), -1);
  EXPECT_EQ(view->GetGrid().GetItemCount(), 0);
  EXPECT_EQ(view->GetGrid().GetCaption(), LoadString(IDS_LINK_GRID_CAPTION));
  EXPECT_EQ(view->GetGrid().GetGrid().GetColumnCount(), 3);
}

// A link page of the option products' group (type 5) lists the market's products of a category by their names,
// without the one the product table hides; a link keeps the group's type.
TEST_F(DemoLinkPageTest, AnOptionProductsLinkPageLeavesTheHiddenProductOut) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->OpenPageURL("module://4?5,指數選擇權?12,3");
  auto* view = dynamic_cast<CLinkViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetState(), 0);
  CKVLinkGridWnd& grid = view->GetGrid();
  EXPECT_EQ(Texts(grid), (std::vector<std::string>{"臺指選擇權", "臺指週選擇權W1", "臺指週選擇權W2"}))
      << "電子選擇權 (TEO.TF) is hidden by the product table";
  std::vector<std::string> keys;
  for (int i = 0; i < grid.GetItemCount(); ++i) {
    std::string text, key;
    grid.GetItem(i, text, key);
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"TXO.TF", "TX1.TF", "TX2.TF"}));
  EXPECT_EQ(CLinkViewWnd::LinkText(view->GetGroupType(), view->GetGroupName(), keys[0], view->GetSuffix()),
            "5,指數選擇權,TXO.TF");
  // The hidden product's group is there: only the link page leaves it out.
  int handle = 0;
  std::string ids;
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_TRUE(lists->GetGroupHandle(5, "指數選擇權,TEO.TF", handle, 0));
  ASSERT_TRUE(lists->GetGroupListIDs(handle, ids));
  EXPECT_EQ(ids, "TEO.TF");
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(view, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "link-page-options.png").string()));
}

}  // namespace demo_link_page_test
