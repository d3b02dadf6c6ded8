// The order folder dialog and the two dialogs of the bucket tabs on the offscreen platform, worked as a user
// works them: the folder's Enter and minimise, its pin and system-menu item in one state; a tab name refused when
// blank, too long or no file name, and accepted trimmed; the tab order moved up and down, kept on Cancel.

#include "trade/buckets/OrderFolderDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/buckets/CaptionDlg.h"
#include "trade/buckets/ChangeTabOrderDlg.h"
#include "trade/buckets/KvtBucketWnd.h"

namespace order_folder_test {

class OrderFolderDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetModalResponder([this](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return IDOK;
      }
      return onDialog ? onDialog(request.dialog) : IDCANCEL;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    kvRCFileFini();
  }
  std::vector<std::string> boxes;
  std::function<int(CWnd*)> onDialog;
};

TEST_F(OrderFolderDlgTest, EnterDoesNothingMinimisingHidesAndThePinAndMenuShowOneState) {
  COrderFolderDlg folder;
  ASSERT_TRUE(folder.Create(IDD_ORDER_FOLDER, nullptr));
  folder.ShowWindow(SW_SHOW);
  folder.SendMessage(WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(folder.IsWindowVisible()) << "Enter never closes the folder";

  const CRect pin = folder.GetPinRect();
  CPoint pinScreen = pin.CenterPoint();
  ASSERT_TRUE(ClientToScreen(folder.GetSafeHwnd(), &pinScreen));
  const auto menuChecked = [&] {
    return (folder.GetSystemMenu(FALSE)->GetMenuState(kCaptionPinCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  struct Step {
    const char* how;
    bool topmost;
    const char* tip;
  };
  for (const Step& step : {Step{"at first", true, "取消視窗置頂"}, Step{"pin", false, "視窗置頂"},
                           Step{"menu", true, "取消視窗置頂"}, Step{"menu", false, "視窗置頂"},
                           Step{"pin", true, "取消視窗置頂"}}) {
    SCOPED_TRACE(step.how);
    if (std::string(step.how) == "pin")
      folder.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pinScreen.x, pinScreen.y));
    if (std::string(step.how) == "menu") folder.SendMessage(WM_SYSCOMMAND, kCaptionPinCommand, 0);
    EXPECT_EQ(folder.IsTopmost(), step.topmost);
    EXPECT_EQ(IsWindowTopMost(folder.GetSafeHwnd()) != FALSE, step.topmost);
    EXPECT_EQ(menuChecked(), step.topmost);
    EXPECT_EQ(folder.GetPinCell(), step.topmost ? kCaptionPinCellOn : kCaptionPinCellOff);
    EXPECT_EQ(folder.GetCaptionTipAt(pin.CenterPoint()), step.tip);
  }

  // The views' commands reach the folder's bucket window: a request without orders stores nothing.
  ASSERT_NE(folder.GetBucketWnd(), nullptr);
  EXPECT_EQ(folder.GetBucketWnd()->GetDlgCtrlID(), COrderFolderDlg::kBucketWndId);
  EXPECT_EQ(folder.SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-14), 0), 0);
  EXPECT_EQ(folder.GetLastCommand(), -14);
  folder.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(folder.IsWindowVisible());
  EXPECT_FALSE(folder.IsIconic());
  folder.DestroyWindow();
}

TEST_F(OrderFolderDlgTest, ATabNameIsTrimmedAndRefusedWhenBlankTooLongOrNoFileName) {
  struct Row {
    const char* typed;
    UINT message;       // 0: accepted
    const char* result;
  };
  const Row rows[] = {
      {"   ", 38871, ""},
      {"", 38871, ""},
      {"一二三四五六七八九十一二三四五六X", 38872, ""},  // 33 bytes in Big5
      {"  週一 & 'open'  ", 0, "週一 & 'open'"},
      {"一二三四五六七八九十一二三四五六", 0, "一二三四五六七八九十一二三四五六"},  // 32 bytes
      {"a:b", 1, ""},                                         // the file-name check tells why itself
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    boxes.clear();
    int ended = 0;
    onDialog = [&](CWnd* dialog) {
      auto* caption = dynamic_cast<CCaptionDlg*>(dialog);
      if (caption == nullptr) return IDCANCEL;
      EXPECT_EQ(caption->GetDlgItemText(CCaptionDlg::kPromptId), "名稱");
      EXPECT_EQ(caption->GetDlgItemText(CCaptionDlg::kNameEditId), "舊名") << "the initial text";
      caption->SetDlgItemText(CCaptionDlg::kNameEditId, row.typed);
      caption->SendMessage(WM_COMMAND, IDOK, 0);
      ended = caption->IsModalRunning() ? 0 : 1;
      return row.message == 0 ? IDOK : IDCANCEL;
    };
    CCaptionDlg dialog(nullptr, "新增頁籤", "名稱");
    dialog.SetInitialText("舊名");
    dialog.SetCheckAsFileName(TRUE);
    const INT_PTR answer = dialog.DoModal();
    if (row.message == 0) {
      EXPECT_EQ(answer, IDOK);
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(dialog.GetResult(), row.result);
    } else {
      EXPECT_EQ(answer, IDCANCEL) << "a refused name keeps the dialog open";
      ASSERT_EQ(boxes.size(), 1u);
      if (row.message > 1) {
        EXPECT_EQ(boxes[0], LoadString(row.message));
      }
      EXPECT_EQ(dialog.GetResult(), "");
    }
    (void)ended;
  }
}

TEST_F(OrderFolderDlgTest, TheTabOrderMovesOneRowAtATimeAndCancelKeepsIt) {
  CBucketTabItem a, b, c;
  a.Name = "A";
  b.Name = "B";
  c.Name = "C";
  std::vector<CBucketTabItem*> tabs = {&a, &b, &c};
  struct Check {
    bool upEnabled;
    bool downEnabled;
  };
  const auto buttons = [](CChangeTabOrderDlg& dialog) {
    return Check{dialog.GetDlgItem(CChangeTabOrderDlg::kUpId)->IsWindowEnabled() != FALSE,
                 dialog.GetDlgItem(CChangeTabOrderDlg::kDownId)->IsWindowEnabled() != FALSE};
  };
  onDialog = [&](CWnd* window) {
    auto& dialog = *dynamic_cast<CChangeTabOrderDlg*>(window);
    CListBox& list = dialog.GetList();
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_FALSE(dialog.GetDlgItem(CChangeTabOrderDlg::kExtraId)->IsWindowVisible());
    list.SelectAsUser(0);
    EXPECT_FALSE(buttons(dialog).upEnabled);
    EXPECT_TRUE(buttons(dialog).downEnabled);
    dialog.SendMessage(WM_COMMAND, CChangeTabOrderDlg::kUpId, 0);
    EXPECT_EQ(list.GetText(0), "A") << "Up on the first row changes nothing";
    dialog.SendMessage(WM_COMMAND, CChangeTabOrderDlg::kDownId, 0);
    EXPECT_EQ(list.GetText(1), "A");
    EXPECT_EQ(list.GetCurSel(), 1);
    dialog.SendMessage(WM_COMMAND, CChangeTabOrderDlg::kDownId, 0);
    EXPECT_EQ(list.GetText(2), "A");
    EXPECT_TRUE(buttons(dialog).upEnabled);
    EXPECT_FALSE(buttons(dialog).downEnabled);
    dialog.SendMessage(WM_COMMAND, CChangeTabOrderDlg::kDownId, 0);
    EXPECT_EQ(list.GetText(2), "A") << "Down on the last row changes nothing";
    return IDCANCEL;
  };
  CChangeTabOrderDlg cancelled(&tabs, nullptr);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(tabs, (std::vector<CBucketTabItem*>{&a, &b, &c})) << "Cancel keeps the order";

  onDialog = [&](CWnd* window) {
    auto& dialog = *dynamic_cast<CChangeTabOrderDlg*>(window);
    dialog.GetList().SelectAsUser(2);
    dialog.SendMessage(WM_COMMAND, CChangeTabOrderDlg::kUpId, 0);
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  };
  CChangeTabOrderDlg accepted(&tabs, nullptr);
  EXPECT_EQ(accepted.DoModal(), IDOK);
  EXPECT_EQ(tabs, (std::vector<CBucketTabItem*>{&a, &c, &b}));
}

}  // namespace order_folder_test
