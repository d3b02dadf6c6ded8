// The user's settings dialogs in the demo program, started and logged in through its own start-up: the system
// parameter sheet from the 工具 menu (the exchange page's authorised exchanges written and broadcast, a sheet
// without a checked exchange refused, the keyboard type after which the page window's typed mode keys still
// switch the active pane), and the colour dialogs' reload reaching every main frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "config/SysParam.h"
#include "controls/ColorListCtrl.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/ui/MyXTColorPopup.h"
#include "platform/ui/ColorPopup.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/SelectFieldColorDlg.h"
#include "frame/SelectSymbolColorDlg.h"
#include "frame/SysparamDlg.h"
#include "frame/SysparamIds.h"
#include "pages/document/kvView.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ImageFileDialog.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/MenuBarCommand.h"

namespace {

class DemoSettingsDialogsTest : public DemoPageFixture {
 protected:
  // The exchanges the user is authorised for, as the exchange page takes them: the exchange table's ids in the
  // order of the authorisation list.
  static std::vector<UINT> AuthorisedExchanges() {
    std::vector<UINT> ids;
    HQExchange* table = nullptr;
    int tableCount = 0;
    BYTE* auth = nullptr;
    int authCount = 0;
    if (!HQGetExch(&table, &tableCount, 1)) return ids;
    std::unique_ptr<HQExchange[]> ownedTable(table);
    if (!KVSGetLoginInfoAuth(0, &auth, &authCount)) return ids;
    std::unique_ptr<BYTE[]> ownedAuth(auth);
    const auto* records = reinterpret_cast<const KVS_AUTHINFO*>(auth);
    for (int a = 0; a < authCount; ++a) {
      const UINT number = static_cast<UINT>(std::atoi(records[a].id)) & 0xFFFF;
      for (int i = 0; i < tableCount; ++i)
        if (table[i].id == number) ids.push_back(number);
    }
    return ids;
  }

  // Chooses the menu bar's item with that text as a user does (its command may run once the menu closed) and
  // waits until the dialog it opens was answered; false when there is no such item or nothing was answered.
  static bool ChooseMenuItem(CMainFrame* frame, const std::string& text, bool& answered) {
    answered = false;
    const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), text);
    if (command == 0) return false;
    frame->SendMessage(WM_COMMAND, command, 0);
    return PumpMessagesUntil([&answered] { return answered; }, kDemoWaitMs);
  }

  // Types the text into the frame's symbol box and presses Enter, as a user opens a page or types a key code.
  static void TypeIntoSymbolBox(CMainFrame* frame, const std::string& text) {
    CNUXSymbolComboBox* box = frame->GetSymbolBox();
    ASSERT_NE(box, nullptr);
    box->SetEditText(text);
    box->PressKey(VK_RETURN);
  }

  // The login service's calls from the index on, by their codes.
  static std::vector<int> BroadcastCodesFrom(size_t first) {
    std::vector<int> codes;
    const std::vector<KVSCallRecord> calls = KVSTestGetCalls();
    for (size_t i = first; i < calls.size(); ++i) codes.push_back(calls[i].code);
    return codes;
  }
};

TEST_F(DemoSettingsDialogsTest, TheExchangePageWritesTheAuthorisedExchangesAndRefusesAnEmptyChoice) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  bool answered = false;
  const std::vector<UINT> authorised = AuthorisedExchanges();
  ASSERT_FALSE(authorised.empty()) << "the demo user is authorised for exchanges";
  g_pSysParam->SetDefExchMode(0);

  // No checked exchange: refused with the page's message, nothing written.
  std::vector<std::string> messages;
  g_pSysParam->SetUserDefExch({999});
  {
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      auto* sheet = dynamic_cast<CSysparamDlg*>(request.dialog);
      if (sheet == nullptr) return static_cast<int>(IDCANCEL);
      EXPECT_TRUE(sheet->SetActivePage(2));
      CListCtrl& list = sheet->GetExchangePage().GetList();
      EXPECT_EQ(list.GetItemCount(), static_cast<int>(authorised.size()));
      for (int i = 0; i < list.GetItemCount(); ++i) list.SetCheck(i, FALSE);
      sheet->GetDlgItemAs<CButton>(IDOK)->Click();
      const bool stayed = sheet->IsModalRunning();
      EXPECT_TRUE(stayed) << "an empty choice keeps the sheet open";
      if (stayed) sheet->GetDlgItemAs<CButton>(IDCANCEL)->Click();
      answered = true;
      return static_cast<int>(IDCANCEL);
    });
    ASSERT_TRUE(ChooseMenuItem(frame, "系統參數", answered)) << "工具 > 系統參數";
  }
  EXPECT_EQ(messages.size(), 1u);
  std::vector<UINT> stored;
  g_pSysParam->GetUserDefExch(stored);
  EXPECT_EQ(stored, std::vector<UINT>{999}) << "nothing written";

  // OK in mode 0 writes the authorised exchanges as both lists and broadcasts the change.
  const size_t callsBefore = KVSTestGetCalls().size();
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CSysparamDlg*>(request.dialog);
      if (sheet == nullptr) return static_cast<int>(IDOK);
      EXPECT_TRUE(sheet->SetActivePage(2));
      sheet->GetDlgItemAs<CButton>(IDOK)->Click();
      answered = true;
      return static_cast<int>(IDOK);
    });
    ASSERT_TRUE(ChooseMenuItem(frame, "系統參數", answered));
  }
  g_pSysParam->GetUserDefExch(stored);
  EXPECT_EQ(stored, authorised);
  std::vector<UINT> order;
  g_pSysParam->GetUserDefExchOrder(order);
  EXPECT_EQ(order, authorised);
  const std::vector<int> codes = BroadcastCodesFrom(callsBefore);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kSettingsExchangesChanged), 1);
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  EXPECT_FALSE(lists->GetUseUserDefExch());
  EXPECT_EQ(lists->GetDefaultExchIds(), authorised);
}

TEST_F(DemoSettingsDialogsTest, UnderTheSecondKeyboardTypeTheTypedModeKeysStillSwitchTheActivePane) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1000, 700);
  g_pSysParam->SetKeyBoardType(0);
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CSysparamDlg*>(request.dialog);
      if (sheet == nullptr) return static_cast<int>(IDOK);
      EXPECT_TRUE(sheet->SetActivePage(1));
      EXPECT_TRUE(sheet->GetStartPage().IsDlgButtonChecked(IDC_SP2_KEYBOARD_0));
      sheet->GetStartPage().GetDlgItemAs<CButton>(IDC_SP2_KEYBOARD_1)->Click();
      sheet->GetDlgItemAs<CButton>(IDOK)->Click();
      return static_cast<int>(IDOK);
    });
    frame->SendMessage(WM_COMMAND, kCmdSysParams, 0);
  }
  ASSERT_EQ(g_pSysParam->GetKeyBoardType(), 1);
  TypeIntoSymbolBox(frame, "505");
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  CPaneWnd* before = page->GetActivePane();
  ASSERT_NE(before, nullptr);
  ASSERT_NE(before->GetModeNo(), PM_TICK);
  TypeIntoSymbolBox(frame, "*21");
  ASSERT_TRUE(PumpMessagesUntil(
      [page] { return page->GetActivePane() != nullptr && page->GetActivePane()->GetModeNo() == PM_TICK; }, 10000))
      << "the active pane switched to the tick mode";
}

TEST_F(DemoSettingsDialogsTest, TheColourDialogsOpenFromTheToolsMenuAndAReloadReachesEveryMainFrame) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CFrameMgr* manager = GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->CreateMainFrames(1, frame));
  ASSERT_EQ(manager->GetMainFrameCount(), 2);
  CMainFrame* second = manager->GetMainFrame(1);
  ASSERT_NE(second, nullptr);
  // The field colour dialog from the menu: its price group lists fields with six scheme cells each.
  bool answered = false;
  int rows = 0;
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSelectFieldColorDlg*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDOK);
      answered = true;
      dialog->GetDlgItemAs<CComboBox>(IDC_COLOR_DLG_GROUP)->SelectAsUser(1);
      rows = dialog->GetList().GetItemCount();
      dialog->GetDlgItemAs<CButton>(IDCANCEL)->Click();
      return static_cast<int>(IDCANCEL);
    });
    ASSERT_TRUE(ChooseMenuItem(frame, "欄位顏色", answered)) << "工具 > 欄位顏色";
  }
  EXPECT_GT(rows, 0);
  // What the dialogs' OK has the frame manager do: every main frame's own colour set takes the new tables.
  g_pSysParam->SetFieldColorText("6,1,2,3,4,5,6");
  g_pSysParam->SetSymbolColorText("2,255,65280");
  manager->ReloadFieldColors();
  manager->ReloadSymbolColors();
  for (CMainFrame* each : {frame, second}) {
    EXPECT_EQ(each->GetColorSet().GetFieldRuleTable(), (std::vector<UINT>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(each->GetColorSet().GetSymbolColorTable(), (std::vector<UINT>{255, 65280}));
  }
}

TEST_F(DemoSettingsDialogsTest, ASymbolColourChosenInTheDialogIsSavedAndShownAfterARestart) {
  // The colour the user picks in the second category's scheme-3 cell, and what the dialog shows in that cell.
  const auto chooseOrRead = [this](bool choose, COLORREF* seen, int* rows) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    bool answered = false;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSelectSymbolColorDlg*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDOK);
      answered = true;
      CColorListCtrl& list = dialog->GetList();
      *rows = list.GetItemCount();
      if (choose && list.OpenColorPopup(1, 4)) {
        CColorPopup* popup = list.GetColorPopup() != nullptr ? list.GetColorPopup()->GetPopup() : nullptr;
        if (popup != nullptr) {
          const CPoint centre = popup->GetCellRect(5).CenterPoint();
          popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
          popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        }
      }
      list.GetCellColor(1, 4, seen);
      const UINT button = choose ? IDOK : IDCANCEL;
      dialog->GetDlgItemAs<CButton>(button)->Click();
      return static_cast<int>(button);
    });
    ASSERT_TRUE(ChooseMenuItem(frame, "商品顏色", answered)) << "工具 > 商品顏色";
  };
  COLORREF chosen = 0, before = 0, shown = 0;
  int rows = 0;
  chooseOrRead(false, &before, &rows);
  ASSERT_GE(rows, 2) << "the login's symbol categories are the dialog's rows";
  chooseOrRead(true, &chosen, &rows);
  EXPECT_NE(chosen, before) << "the pick changed the cell";
  ASSERT_NE(g_pSysParam, nullptr);
  EXPECT_TRUE(std::filesystem::exists(g_pSysParam->GetSysColorPath())) << "the colour file is written";
  program_.Stop();
  chooseOrRead(false, &shown, &rows);
  EXPECT_EQ(shown, chosen) << "the saved colour is read again by the next start";
}

TEST_F(DemoSettingsDialogsTest, SaveAsPictureFromTheFileMenuWritesTheBitmapWhereTheDialogSays) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 900, 600);
  TypeIntoSymbolBox(frame, "505");
  bool answered = false;
  const std::string typed = program_.Root().string() + "/Report";
  std::string proposed;
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CKVImageFileDialog*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDOK);
      proposed = dialog->GetDlgItemText(IDC_IMAGEFILE_PATH);
      dialog->GetDlgItemAs<CEdit>(IDC_IMAGEFILE_PATH)->TypeText(typed);
      dialog->GetDlgItemAs<CButton>(IDOK)->Click();
      answered = true;
      return static_cast<int>(IDOK);
    });
    ASSERT_TRUE(ChooseMenuItem(frame, "另存為圖片", answered)) << "檔案 > 另存為圖片";
  }
  EXPECT_NE(proposed.find("*.bmp"), std::string::npos) << proposed;
  std::error_code error;
  EXPECT_GT(std::filesystem::file_size(typed + ".bmp", error), 0u) << "the picture went where the dialog said";
}

}  // namespace
