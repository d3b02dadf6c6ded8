// The trade safety sheet on the offscreen platform: Alt+S and Alt+T select the securities and the futures page
// by market, whichever of the pages the active service's markets put in the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/TradeSafeProdDlg.h"
#include "services/TradeSafeSettingDlg.h"
#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/CommCtrl.h"
#include "testsupport/TempFolder.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"

namespace trade_safe_sheet_test {

TEST(TradeSafeSettingDlgTest, TheAltKeysSelectTheirMarketsPageWhicheverPagesAreShown) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  constexpr int kAltS = 0, kAltT = 1;
  struct Row {
    const char* name;
    int mask;
    int startPage;  // the page shown before the key
    int key;
    int shown;  // the page shown after it
  } rows[] = {
      {"all pages, Alt+S", 0, 2, kAltS, 0},
      {"all pages, Alt+T", 0, 3, kAltT, 2},
      {"futures only, Alt+T: the futures page is the first", kTradeSafeFuturesPage | kTradeSafeSharedPage, 1, kAltT, 0},
      {"futures only, Alt+S: no securities page", kTradeSafeFuturesPage | kTradeSafeSharedPage, 1, kAltS, 1},
      {"securities only, Alt+T: no futures page", kTradeSafeStockPage | kTradeSafeSharedPage, 1, kAltT, 1},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    CTradeSafeSettingDlg sheet("safety", nullptr, row.mask, 0);
    sheet.SetSetting(&setting);
    int shown = -1;
    ResponderScope scope([&](const ModalRequest& request) {
      EXPECT_EQ(request.dialog, &sheet);
      sheet.SetActivePage(row.startPage);
      // A click (BN_CLICKED is 0), as the Alt key gives.
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDC_TRADE_SAFE_SHORTCUT_FIRST + row.key), 0);
      shown = sheet.GetActiveIndex();
      return static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL) << row.name;
    EXPECT_EQ(shown, row.shown) << row.name;
  }
}

// The securities page's checks, in the order the page runs them: each ticked limit in its range, each ticked
// restriction covering a kind, each ticked product list holding a product; a refused OK keeps the sheet open with
// the message; what OK takes leaves a limit typed while its box was clear as it was.
TEST(TradeSafeSettingDlgTest, TheSecuritiesPageRefusesEachTickedValueOutOfItsRangeAndKeepsUntickedLimits) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  using Tab = CTradeSafeStockTab;
  struct Row {
    const char* name;
    std::vector<int> ticked;
    const char* limit1;
    const char* limit2;
    std::vector<std::string> noProducts;
    UINT message;  // 0: OK closes the sheet
  } rows[] = {
      {"limit 1 of 499", {Tab::kFirstCheckBox}, "499", "5", {}, 0},
      {"limit 1 of 500", {Tab::kFirstCheckBox}, "500", "5", {}, 62703},
      {"limit 1 of 0", {Tab::kFirstCheckBox}, "0", "5", {}, 62706},
      {"limit 2 of 999", {Tab::kFirstCheckBox + 1}, "0", "999", {}, 0},
      {"limit 2 of 1000", {Tab::kFirstCheckBox + 1}, "0", "1000", {}, 62704},
      {"limit 2 of 0", {Tab::kFirstCheckBox + 1}, "0", "0", {}, 62707},
      {"credit without a kind", {Tab::kFirstCheckBox + 2}, "0", "0", {}, 62893},
      {"credit with margin", {Tab::kFirstCheckBox + 2, Tab::kCreditMarginBox}, "0", "0", {}, 0},
      {"day trade without a kind", {Tab::kFirstCheckBox + 3}, "0", "0", {}, 62894},
      {"day trade with cash", {Tab::kFirstCheckBox + 3, Tab::kDayTradeCashBox}, "0", "0", {}, 0},
      {"no product listed", {Tab::kFirstCheckBox + 4}, "0", "0", {}, 62895},
      {"a product listed", {Tab::kFirstCheckBox + 4}, "0", "0", {"2330.TW"}, 0},
      {"allowed products none listed", {Tab::kFirstCheckBox + 5}, "0", "0", {"2330.TW"}, 62895},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    setting.safe.stockLimit1 = 7;
    setting.safe.stockLimit2 = 9;
    setting.safe.SetArNoProd(row.noProducts);
    CTradeSafeSettingDlg sheet("safety", nullptr, kTradeSafeStockPage, 0);
    sheet.SetSetting(&setting);
    std::vector<std::string> boxes;
    bool openAfter = false;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &sheet) {
        boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      CDialog& page = *sheet.GetPage(0);
      for (int id : row.ticked) page.GetDlgItemAs<CButton>(id)->Click();
      page.SetDlgItemText(IDC_TRADE_SAFE_LIMIT, row.limit1);
      page.SetDlgItemText(Tab::kLimit2Edit, row.limit2);
      const bool noListTicked = std::find(row.ticked.begin(), row.ticked.end(), Tab::kFirstCheckBox + 4) != row.ticked.end();
      EXPECT_EQ(page.GetDlgItem(Tab::kNoProductsButton)->IsWindowEnabled() != FALSE, noListTicked) << row.name;
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0);
      openAfter = sheet.IsModalRunning() != FALSE;
      return static_cast<int>(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(boxes, row.message != 0 ? std::vector<std::string>{LoadString(row.message)} : std::vector<std::string>{})
        << row.name;
    EXPECT_EQ(openAfter, row.message != 0) << row.name;
    if (row.message != 0) continue;
    int checks = 0;
    for (int id : row.ticked)
      if (id < Tab::kFirstCheckBox + Tab::kCheckBoxes) checks |= 1 << (id - Tab::kFirstCheckBox);
    EXPECT_EQ(setting.safe.stockChecks, checks) << row.name;
    EXPECT_EQ(setting.safe.stockLimit1, checks & 0x01 ? std::atoi(row.limit1) : 7) << row.name;
    EXPECT_EQ(setting.safe.stockLimit2, checks & 0x02 ? std::atoi(row.limit2) : 9) << row.name;
    EXPECT_EQ(setting.safe.GetArNoProd(), row.noProducts) << row.name;
  }
}

// The futures and Hong Kong pages: the futures limit in 1 to 100 while ticked (a limit typed while clear is not
// taken), the sides of the options restriction offered only with it (the first assumed when none is stored); the
// Hong Kong choice offered and taken only while its box is ticked. Mask 0 shows every page built, in order.
TEST(TradeSafeSettingDlgTest, TheFuturesAndHongKongPagesTakeTheirValuesOnlyWhileTicked) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  using Fut = CTradeSafeFuturesTab;
  struct Row {
    const char* name;
    std::vector<int> ticked;  // futures page boxes clicked
    const char* limit;
    bool hkTicked;
    bool secondChoice;
    UINT message;
    int checksAfter, limitAfter, optionsAfter, hkChoiceAfter;
  } rows[] = {
      {"limit 100", {Fut::kFirstCheckBox}, "100", false, false, 0, 0x01, 100, 0x01, 1},
      {"limit 101", {Fut::kFirstCheckBox}, "101", false, false, 62705, 0, 0, 0, 0},
      {"limit 0", {Fut::kFirstCheckBox}, "0", false, false, 62708, 0, 0, 0, 0},
      {"clear limit keeps 7", {}, "55", false, false, 0, 0x00, 7, 0x01, 1},
      {"both sides", {Fut::kFirstCheckBox + 2, Fut::kFirstOptionBox + 1}, "0", true, false, 0, 0x04, 7, 0x03, 0},
      {"Hong Kong second choice", {}, "0", true, true, 0, 0x00, 7, 0x01, 1},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    setting.safe.futuresLimit = 7;
    setting.safe.hkChoice = 1;  // kept while the Hong Kong box is clear
    CTradeSafeSettingDlg sheet("safety", nullptr, 0, 0);
    sheet.SetSetting(&setting);
    std::vector<std::string> boxes, captions;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &sheet) {
        boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      for (int i = 0; i < sheet.GetPageCount(); ++i) {
        sheet.SetActivePage(i);
        captions.push_back(sheet.GetPage(i)->GetWindowText());
      }
      sheet.SetActivePage(2);
      CDialog& futures = *sheet.GetPage(2);
      EXPECT_EQ(futures.IsDlgButtonChecked(Fut::kFirstOptionBox), static_cast<UINT>(BST_CHECKED)) << "the first side";
      EXPECT_FALSE(futures.GetDlgItem(Fut::kFirstOptionBox)->IsWindowEnabled());
      for (int id : row.ticked) futures.GetDlgItemAs<CButton>(id)->Click();
      futures.SetDlgItemText(IDC_TRADE_SAFE_LIMIT, row.limit);
      sheet.SetActivePage(3);
      CDialog& hk = *sheet.GetPage(3);
      EXPECT_FALSE(hk.GetDlgItem(CTradeSafeHKTab::kFirstChoice)->IsWindowEnabled());
      if (row.hkTicked) hk.GetDlgItemAs<CButton>(IDC_TRADE_SAFE_CHECK)->Click();
      EXPECT_EQ(hk.GetDlgItem(CTradeSafeHKTab::kSecondChoice)->IsWindowEnabled() != FALSE, row.hkTicked);
      if (row.hkTicked) {
        hk.CheckDlgButton(CTradeSafeHKTab::kFirstChoice, row.secondChoice ? BST_UNCHECKED : BST_CHECKED);
        hk.CheckDlgButton(CTradeSafeHKTab::kSecondChoice, row.secondChoice ? BST_CHECKED : BST_UNCHECKED);
      }
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0);
      return static_cast<int>(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(captions, (std::vector<std::string>{LoadString(62658), LoadString(37963), LoadString(37925),
                                                  LoadString(37959), LoadString(37926)}))
        << row.name;
    EXPECT_EQ(boxes, row.message != 0 ? std::vector<std::string>{LoadString(row.message)} : std::vector<std::string>{})
        << row.name;
    if (row.message != 0) continue;
    EXPECT_EQ(setting.safe.futuresChecks, row.checksAfter) << row.name;
    EXPECT_EQ(setting.safe.futuresLimit, row.limitAfter) << row.name;
    EXPECT_EQ(setting.safe.futuresOptions, row.optionsAfter) << row.name;
    EXPECT_EQ(setting.safe.hkChecks, row.hkTicked ? 1 : 0) << row.name;
    EXPECT_EQ(setting.safe.hkChoice, row.hkChoiceAfter) << row.name;
  }
}

// The stock order page: the two amount boxes, their edits and labels hidden and the boxes under them moved into
// their rows; a click explains its box in label 651; a stored amount check without an amount refuses OK with
// 62706; what OK takes keeps an amount while its box is clear.
TEST(TradeSafeSettingDlgTest, TheStockOrderPageHidesItsAmountsExplainsEachBoxAndRefusesAnEmptyAmount) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  using Tab = CTradeSafeStockOrderTab;
  struct Row {
    const char* name;
    int storedChecks;
    std::vector<int> clicked;
    UINT message;
    int checksAfter;
  } rows[] = {
      {"two visible boxes ticked", 0, {Tab::kFirstCheckBox, Tab::kFirstCheckBox + 7}, 0, 0x81},
      {"a stored amount check without an amount", 0x04, {}, 62706, 0},
      {"a box cleared", 0x10, {Tab::kFirstCheckBox + 4}, 0, 0x00},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    setting.safe.stockOrderChecks = row.storedChecks;
    setting.safe.stockOrderLimit2 = 5;
    CTradeSafeSettingDlg sheet("safety", nullptr, kTradeSafeStockOrderPage, 0);
    sheet.SetSetting(&setting);
    std::vector<std::string> boxes, help;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &sheet) {
        boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      CDialog& page = *sheet.GetPage(0);
      for (int id : {Tab::kFirstCheckBox + 2, Tab::kFirstCheckBox + 3, static_cast<int>(IDC_TRADE_SAFE_LIMIT),
                     Tab::kLimit2Edit, Tab::kLimit1Label, Tab::kLimit2Label})
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << row.name << " control " << id;
      const auto top = [&](int id) { return TradeSheetChildRect(&page, page.GetDlgItem(id)).top; };
      EXPECT_EQ(top(Tab::kFirstCheckBox + 4), top(Tab::kFirstCheckBox + 2) - 0) << "1202 in the row of 1200";
      EXPECT_LT(top(Tab::kFirstCheckBox + 1), top(Tab::kFirstCheckBox + 4));
      EXPECT_EQ(top(Tab::kFirstCheckBox + 5) - top(Tab::kFirstCheckBox + 4),
                top(Tab::kFirstCheckBox + 1) - top(Tab::kFirstCheckBox)) << "the rows keep their pitch";
      help.push_back(page.GetDlgItemText(Tab::kHelpLabel));
      for (int id : row.clicked) {
        page.GetDlgItemAs<CButton>(id)->Click();
        help.push_back(page.GetDlgItemText(Tab::kHelpLabel));
      }
      page.SetDlgItemText(Tab::kLimit2Edit, "77");  // box 1201 clear: not taken
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0);
      return static_cast<int>(IDCANCEL);
    });
    sheet.DoModal();
    std::vector<std::string> expectedHelp{LoadString(Tab::kFirstHelpText)};
    for (int id : row.clicked) expectedHelp.push_back(LoadString(Tab::kFirstHelpText + (id - Tab::kFirstCheckBox)));
    EXPECT_EQ(help, expectedHelp) << row.name;
    EXPECT_EQ(boxes, row.message != 0 ? std::vector<std::string>{LoadString(row.message)} : std::vector<std::string>{})
        << row.name;
    EXPECT_EQ(setting.safe.stockOrderChecks, row.message != 0 ? row.storedChecks : row.checksAfter) << row.name;
    EXPECT_EQ(setting.safe.stockOrderLimit2, 5) << row.name;
  }
}

// The shared page's user value 18 and the reset: the login service's value changes only when OK closes the
// sheet; a reset or a changed box in a cancelled sheet leaves it as it was.
TEST(TradeSafeSettingDlgTest, UserValue18ChangesOnlyWithOkAndTheResetClearsItThen) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  constexpr int kBox = CTradeSafeSharedTab::kUserValueBox;
  struct Row {
    const char* name;
    const char* before;
    bool reset;
    bool clickBox;
    int closeWith;
    const char* after;
  } rows[] = {
      {"reset then cancel", "1", true, false, IDCANCEL, "1"},
      {"reset then OK", "1", true, false, IDOK, "0"},
      {"box ticked then cancel", "0", false, true, IDCANCEL, "0"},
      {"box ticked then OK", "0", false, true, IDOK, "1"},
      {"nothing changed, OK", "1", false, false, IDOK, "1"},
  };
  for (const Row& row : rows) {
    KVSTestReset();
    ASSERT_TRUE(KVSSetUserInfo(kTradeSafeUserValue, row.before, ""));
    CTradePriceSetting setting;
    setting.safe.stockLimit1 = 9;
    setting.safe.hkChoice = 1;
    CTradeSafeSettingDlg sheet("safety", nullptr, kTradeSafeStockPage | kTradeSafeSharedPage, 1);
    sheet.SetSetting(&setting);
    UINT tickedAfterReset = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &sheet) return static_cast<int>(IDYES);  // the reset's question
      CDialog& shared = *sheet.GetPage(1);
      EXPECT_EQ(shared.IsDlgButtonChecked(kBox) == BST_CHECKED, std::string(row.before) == "1") << row.name;
      if (row.reset) {
        sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDC_TRADE_SAFE_RESET), 0);
        tickedAfterReset = shared.IsDlgButtonChecked(kBox);
      }
      if (row.clickBox) shared.GetDlgItemAs<CButton>(kBox)->Click();
      char during[8] = {};
      KVSGetUserInfo(kTradeSafeUserValue, during, sizeof(during), "");
      EXPECT_STREQ(during, row.before) << row.name << ": nothing written while the sheet is open";
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(row.closeWith), 0);
      return row.closeWith;
    });
    EXPECT_EQ(sheet.DoModal(), row.closeWith) << row.name;
    char after[8] = {};
    ASSERT_TRUE(KVSGetUserInfo(kTradeSafeUserValue, after, sizeof(after), "")) << row.name;
    EXPECT_STREQ(after, row.after) << row.name;
    if (row.reset) {
      EXPECT_EQ(tickedAfterReset, static_cast<UINT>(BST_UNCHECKED)) << row.name << ": the page shows the reset";
      EXPECT_EQ(setting.safe.stockLimit1, 0) << row.name;
      EXPECT_EQ(setting.safe.hkChoice, 1) << row.name << ": the Hong Kong choice stays";
    }
  }
  KVSTestReset();
}

// The product lists dialog over the program's stock manager: a stock the broker trades joins a list and leaves
// the other; a product twice, a product of another kind or a full list is refused with its message and changes
// nothing; a selected row is removed; Enter in an entry describes the product and adds nothing.
TEST(TradeSafeProdDlgTest, AStockJoinsOneListLeavingTheOtherAndRefusalsChangeNothing) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  TempFolder data;
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->CreateHidden("TestStockMgrProducts"));
  ASSERT_TRUE(g_pStockMgr->Init(data.Path()));
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  table->AddSymbol("2330.TW", "台積電");
  table->SetValue("2330.TW", kSymbolFieldType, 1);
  table->AddSymbol("TXF00.TF", "台指近");
  table->SetValue("TXF00.TF", kSymbolFieldType, 3);
  using Dlg = CTradeSafeProdDlg;
  std::vector<std::string> boxes;
  std::vector<std::string> full;
  for (int i = 0; i < 20; ++i) full.push_back("X" + std::to_string(i) + ".TW");
  struct Step {
    const char* name;
    std::vector<std::string> no, use;  // the lists handed in
    int list;
    const char* typed;
    std::vector<std::string> noAfter, useAfter;
    UINT message;
  } steps[] = {
      {"an allowed product moves", {}, {"2330.TW"}, 0, "2330.TW", {"2330.TW"}, {}, 0},
      {"a product twice", {"2330.TW"}, {}, 0, "2330.TW", {"2330.TW"}, {}, 62702},
      {"not a stock", {}, {}, 1, "TXF00.TF", {}, {}, 62890},
      {"a full list", full, {}, 0, "2330.TW", full, {}, 62701},
  };
  for (const Step& step : steps) {
    boxes.clear();
    Dlg dialog;
    dialog.SetLists(step.no, step.use);
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &dialog) {
        boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      dialog.GetDlgItemAs<CEdit>(step.list == 0 ? Dlg::kNoEdit : Dlg::kUseEdit)->SetText(step.typed);
      dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(step.list == 0 ? Dlg::kNoAdd : Dlg::kUseAdd), 0);
      EXPECT_EQ(dialog.GetDlgItemAs<CEdit>(step.list == 0 ? Dlg::kNoEdit : Dlg::kUseEdit)->GetText(), "") << step.name;
      return static_cast<int>(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK) << step.name;
    EXPECT_EQ(dialog.GetNoProducts(), step.noAfter) << step.name;
    EXPECT_EQ(dialog.GetUseProducts(), step.useAfter) << step.name;
    EXPECT_EQ(boxes, step.message != 0 ? std::vector<std::string>{LoadString(step.message)} : std::vector<std::string>{})
        << step.name;
  }

  // A named product has a row that removes it; an unnamed one stays without a row. Enter adds nothing.
  Dlg dialog;
  dialog.SetLists({"NONAME.TW", "2330.TW"}, {});
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.dialog != &dialog) return static_cast<int>(IDOK);
    CListCtrl& rows = dialog.GetListView(0);
    EXPECT_EQ(rows.GetItemCount(), 1);
    EXPECT_EQ(rows.GetItemText(0, 0), "台積電");
    CEdit* entry = dialog.GetDlgItemAs<CEdit>(Dlg::kUseEdit);
    entry->SetText("2330.TW");
    MSG enter{entry->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(dialog.PreTranslateMessage(&enter));
    EXPECT_TRUE(dialog.GetUseProducts().empty()) << "Enter only describes";
    {
      WindowPicture picture(&dialog);
      EXPECT_TRUE(picture.ok);
      EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "trade-safety-products.png").string()));
    }
    rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(Dlg::kNoRemove), 0);
    EXPECT_EQ(rows.GetItemCount(), 0);
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetNoProducts(), std::vector<std::string>{"NONAME.TW"});

  // The securities page's button edits its lists in the dialog: after OK the page shows the product by name and
  // the sheet's OK keeps it.
  CTradePriceSetting setting;
  CTradeSafeSettingDlg sheet("safety", nullptr, kTradeSafeStockPage, 0);
  sheet.SetSetting(&setting);
  std::string shown;
  ResponderScope sheetScope([&](const ModalRequest& request) {
    if (auto* products = dynamic_cast<Dlg*>(request.dialog)) {
      products->GetDlgItemAs<CEdit>(Dlg::kNoEdit)->SetText("2330");
      products->SendMessage(WM_COMMAND, static_cast<WPARAM>(Dlg::kNoAdd), 0);
      return static_cast<int>(IDOK);
    }
    if (request.dialog != &sheet) return static_cast<int>(IDOK);
    CDialog& page = *sheet.GetPage(0);
    page.GetDlgItemAs<CButton>(CTradeSafeStockTab::kFirstCheckBox + 4)->Click();
    page.GetDlgItemAs<CButton>(CTradeSafeStockTab::kNoProductsButton)->Click();
    shown = page.GetDlgItemText(CTradeSafeStockTab::kNoProductsEdit);
    sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0);
    return static_cast<int>(IDOK);
  });
  sheet.DoModal();
  EXPECT_EQ(shown, "台積電");
  EXPECT_EQ(setting.safe.GetArNoProd(), std::vector<std::string>{"2330.TW"});
  g_pStockMgr->DestroyWindow();
  DestroyStockMgr();
}

}  // namespace trade_safe_sheet_test
