// The trade safety sheet on the offscreen platform: Alt+S and Alt+T select the securities and the futures page
// by market, whichever of the pages the active service's markets put in the sheet.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/TradeSafeSettingDlg.h"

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
      {"all pages, Alt+T", 0, 2, kAltT, 1},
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

}  // namespace trade_safe_sheet_test
