// What the Traditional Chinese demo writes on its pages and dialogs, through the program's own start-up as its
// user meets it: every demo page opened by its number shows its own name in the title bar, on the workspace tab
// and in the recent pages; the bills-rate pages are named for bills rates; page 513's frames are tabbed with
// their symbols and tables; the new-page, page-number and history-schedule windows write Traditional Chinese,
// with every layout of the new-page list shown whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/HistScheduleDlg.h"
#include "data/StockMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoListDlg.h"
#include "pages/dialogs/LayoutFolderListCtrl.h"
#include "pages/dialogs/PageNewDlg.h"
#include "pages/document/RecentFileMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TaskPanel.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickPaneWnd.h"

namespace demotexts_test {

// A text a Traditional Chinese reader reads as written: no Latin letters, and every character one the Big5
// code page has (the Simplified forms it lacks would show as written in another script).
bool IsTraditional(const std::string& text) {
  for (unsigned char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
  return FromUtf8(text, CodePage::Big5, Unmappable::XmlReference).find("&#") == std::string::npos;
}

std::string WorkspaceTab(CMainFrame* frame) {
  CKVStatusBar* bar = frame->GetStatusBar();
  return bar != nullptr ? bar->GetTabCaption(bar->GetTabCtrl().GetCurSel()) : std::string();
}

class DemoTextsEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn([this](const ModalRequest& request) {
      if (request.dialog != nullptr && onDialog_) return onDialog_(request.dialog);
      return AnswerDemoStart(request);
    });
    ASSERT_NE(frame_, nullptr);
    frame_->MoveWindow(20, 20, 1100, 760);
  }

  // Types a page number into the symbol box and waits until the active document is titled as expected (or
  // the demo's wait ran out).
  CkvDoc* OpenNumber(const std::string& number, const std::string& title = std::string()) {
    CNUXSymbolComboBox* box = frame_->GetSymbolBox();
    if (box == nullptr) return nullptr;
    CkvDoc* before = frame_->GetActiveDocument();
    const std::string beforeAddress = before != nullptr ? before->GetPageURL().GetText() : std::string();
    box->SetEditText(number);
    box->PressKey(VK_RETURN);
    PumpMessagesUntil(
        [&] {
          CkvDoc* now = frame_->GetActiveDocument();
          if (now == nullptr) return false;
          return title.empty() ? now->GetPageURL().GetText() != beforeAddress : now->GetTitle() == title;
        },
        kDemoWaitMs);
    return frame_->GetActiveDocument();
  }

  DemoProgram program_{"demo-texts"};
  CMainFrame* frame_ = nullptr;
  std::function<int(CWnd*)> onDialog_;
};

TEST_F(DemoTextsEndToEndTest, EveryDemoPageShowsItsNameInTheTitleBarTheWorkspaceTabAndTheRecentPages) {
  const struct {
    const char* number;
    const char* name;
  } pages[] = {
      {"500", "示範頁面組"}, {"501", "報價表"},   {"502", "個股走勢"},     {"503", "分割輪播"},
      {"504", "技術分析"},   {"513", "委買賣明細"}, {"516", "外匯交叉匯率"}, {"517", "權證類股"},
      {"518", "即時新聞"},   {"520", "迷你下單頁"}, {"524", "證券多筆下單"}, {"525", "興櫃多筆下單"},
  };
  CRecentFileMgr& recent = frame_->GetRecentFiles();
  for (const auto& page : pages) {
    CkvDoc* document = OpenNumber(page.number, page.name);
    ASSERT_NE(document, nullptr) << page.number;
    EXPECT_EQ(document->GetTitle(), page.name) << page.number;
    EXPECT_EQ(frame_->GetWindowText().rfind(page.name, 0), 0u) << page.number << ": " << frame_->GetWindowText();
    EXPECT_EQ(WorkspaceTab(frame_), page.name) << page.number;
    // A page set is kept among the recent pages under its name.
    if (document->IsPageDocument()) {
      EXPECT_TRUE(PumpMessagesUntil(
          [&] { return recent.GetCount() > 0 && CRecentFileMgr::FileTitleOf(recent.GetAt(0)) == page.name; },
          kDemoWaitMs))
          << page.number << ": the last recent page is " << (recent.GetCount() > 0 ? recent.GetAt(0) : "none");
    }
  }
  for (int i = 0; i < recent.GetCount(); ++i)
    EXPECT_TRUE(IsTraditional(CRecentFileMgr::FileTitleOf(recent.GetAt(i)))) << recent.GetAt(i);

  // The View menu's bills-rate pages are titled for what they chart.
  for (const char* item : {"票券成交利率", "票券成交明細", "票券發行利率", "票券次級市場利率"}) {
    const UINT command = MenuBarCommand(frame_->GetMenuBarMenu(), item);
    ASSERT_NE(command, 0u) << item;
    frame_->SendMessage(WM_COMMAND, command, 0);
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return frame_->GetActiveDocument() != nullptr && frame_->GetActiveDocument()->GetTitle() == item; },
        kDemoWaitMs))
        << item << " titled " << (frame_->GetActiveDocument() ? frame_->GetActiveDocument()->GetTitle() : "");
    EXPECT_EQ(frame_->GetWindowText().find("匯率"), std::string::npos) << frame_->GetWindowText();
    EXPECT_EQ(WorkspaceTab(frame_), item);
  }
}

// Page 513's four frames each show one symbol's bid/ask table: each tab names its symbol and its table.
TEST_F(DemoTextsEndToEndTest, Page513TabsNameEachFramesSymbolAndTable) {
  ASSERT_NE(OpenNumber("513", "委買賣明細"), nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 4);
  std::vector<std::string> captions;
  for (int i = 0; i < page->GetPaneFrameCount(); ++i) {
    CPaneFrame* paneFrame = page->GetPaneFrame(i);
    ASSERT_NE(paneFrame, nullptr);
    auto* pane = dynamic_cast<CTickPaneWnd*>(paneFrame->GetCurPane());
    ASSERT_NE(pane, nullptr) << i;
    ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetStockKey() != nullptr; }, kDemoWaitMs)) << i;
    const std::string tab = paneFrame->GetTabCtrl()->GetItemText(paneFrame->GetCurTab());
    const std::string table = pane->GetCurrentTabName();
    ASSERT_FALSE(table.empty()) << i;
    EXPECT_NE(tab, "走勢圖") << i;
    EXPECT_NE(tab.find(table), std::string::npos) << i << ": " << tab << " for " << table;
    std::string name;
    ASSERT_TRUE(g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, pane->GetStockKey()->GetSymbolID(), "", name));
    EXPECT_EQ(tab.rfind(name + " ", 0), 0u) << i << ": " << tab;
    captions.push_back(tab);
  }
  EXPECT_NE(captions[0], captions[1]) << "each frame its own caption";
}

// The new-page dialog names its layouts in Chinese and shows every one whole; the page-number list's buttons
// say what they do; the history schedule names its exchanges in Traditional Chinese.
TEST_F(DemoTextsEndToEndTest, TheNewPagePageNumberAndHistoryScheduleWindowsWriteTraditionalChinese) {
  int runs = 0;
  onDialog_ = [&](CWnd* dialog) {
    ++runs;
    PumpMessagesUntil([] { return false; }, 300);  // laid out and painted as the user first sees it
    if (auto* fresh = dynamic_cast<CPageNewDlg*>(dialog)) {
      EXPECT_TRUE(RenderToPng(fresh, (PictureFolder() / "new-page.png").string()));
      CLayoutFolderListCtrl* list = fresh->GetLayoutList();
      CRect client;
      list->GetClientRect(&client);
      EXPECT_GE(list->GetItemCount(), 10);
      for (int i = 0; i < list->GetItemCount(); ++i) {
        EXPECT_TRUE(IsTraditional(list->GetItem(i)->title)) << i << ": " << list->GetItem(i)->title;
        const CRect item = list->GetItemRect(i);
        EXPECT_GE(item.top, client.top) << list->GetItem(i)->title;
        EXPECT_LE(item.bottom, client.bottom) << list->GetItem(i)->title << " is cut";
      }
    } else if (auto* numbers = dynamic_cast<CPageNoListDlg*>(dialog)) {
      EXPECT_TRUE(RenderToPng(numbers, (PictureFolder() / "page-numbers.png").string()));
      for (int id : {IDC_PAGELIST_BUTTON1, IDC_PAGELIST_BUTTON2}) {
        const std::string caption = numbers->GetDlgItemText(id);
        EXPECT_FALSE(caption.empty()) << id;
        EXPECT_TRUE(IsTraditional(caption)) << id << ": " << caption;
      }
    } else {
      ADD_FAILURE() << "an unexpected dialog";
    }
    return IDCANCEL;
  };
  for (const char* item : {"新增頁面", "頁面編號"}) {
    const UINT command = MenuBarCommand(frame_->GetMenuBarMenu(), item);
    ASSERT_NE(command, 0u) << item;
    const int before = runs;
    frame_->SendMessage(WM_COMMAND, command, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return runs > before; }, kDemoWaitMs)) << item;
  }
  onDialog_ = {};

  const UINT schedule = MenuBarCommand(frame_->GetMenuBarMenu(), "歷史資料排程");
  ASSERT_NE(schedule, 0u);
  frame_->SendMessage(WM_COMMAND, schedule, 0);
  CHistScheduleDlg* dialog = program_.FrameMgr()->GetHistScheduleDlg();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return dialog->GetSafeHwnd() != nullptr && dialog->GetTaskPanel().GetGroupCount() > 0; },
                                kDemoWaitMs));
  std::vector<std::string> shown;
  for (int g = 0; g < dialog->GetTaskPanel().GetGroupCount(); ++g) {
    CTaskPanelGroup* group = dialog->GetTaskPanel().GetGroup(g);
    shown.push_back(group->GetCaption());
    for (int i = 0; i < group->GetItemCount(); ++i) shown.push_back(group->GetItem(i)->GetCaption());
  }
  EXPECT_GE(shown.size(), 4u);
  for (const std::string& text : shown) EXPECT_TRUE(IsTraditional(text)) << text;
  EXPECT_NE(std::find(shown.begin(), shown.end(), "上海證券"), shown.end());
  EXPECT_TRUE(RenderToPng(dialog, (PictureFolder() / "history-schedule.png").string()));
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

}  // namespace demotexts_test
