// The quick-trade settings sheet on the demo: the quick-trade window opened from the order menu after the trade
// login opens its settings sheet, the pages show the window's own settings, and OK hands the edited quantity
// preset back to the window. Pictures of the general and the colour page are written for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FrameMgr.h"
#include "controls/AnnounceDlg.h"
#include "controls/ColorListCtrl.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/quicktrade/QTSettingDlg4.h"
#include "trade/quicktrade/QTSettingIds4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"

namespace quick_trade_settings_e2e {

constexpr const char* kOrderMenuCaption = "下單";
constexpr const char* kQuickTradeCaption = "閃電下單";

UINT OrderMenuItem(const CMenu& bar) {
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = bar.GetItem(i);
    if (item == nullptr || item->text != kOrderMenuCaption || !item->popup) continue;
    for (int j = 0; j < item->popup->GetMenuItemCount(); ++j) {
      const CMenu::Item* entry = item->popup->GetItem(j);
      if (entry != nullptr && entry->text == kQuickTradeCaption) return entry->id;
    }
  }
  return 0;
}

TEST(QuickTradeSettingsEndToEndTest, TheWindowsSettingsButtonOpensTheSheetAndOKTakesItsPages) {
  DemoProgram program{"quick-trade-settings"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  int sheets = 0;
  const std::string pictures = std::filesystem::current_path().string();
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr)
      return static_cast<int>(IDOK);
    auto* sheet = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CQTSettingDlg4*>(request.dialog) : nullptr;
    if (sheet == nullptr) return AnswerDemoStart(request);
    ++sheets;
    EXPECT_EQ(sheet->GetWindowText(), LoadString(59700));
    CQTModePP4_1& general = sheet->GetGeneralPage();
    EXPECT_EQ(general.GetDlgItemText(IDC_QT4_VOL_FIRST), "1");
    general.SetDlgItemText(IDC_QT4_VOL_FIRST, "9");
    EXPECT_TRUE(RenderToPng(sheet, pictures + "/quick-trade-settings.png"));
    EXPECT_TRUE(sheet->SetActivePage(2));
    auto* colours = sheet->GetColorsPage().GetDlgItemAs<CColorListCtrl>(IDC_QT4_LIST);
    EXPECT_NE(colours, nullptr);
    if (colours != nullptr) EXPECT_EQ(colours->GetItemCount(), CQTModeData4::kColorItems);
    EXPECT_TRUE(RenderToPng(sheet, pictures + "/quick-trade-settings-colours.png"));
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return static_cast<int>(IDCANCEL);
  });

  const UINT item = OrderMenuItem(*frame->GetMenuBarMenu());
  ASSERT_NE(item, 0u);
  frame->SendMessage(WM_COMMAND, item, 0);
  CFrameMgr* manager = program.FrameMgr();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return manager->GetQuickTradeWindow(0) != nullptr && manager->GetQuickTradeWindow(0)->IsWindowVisible(); },
      kDemoWaitMs));
  CQuickTradeWnd4* window = manager->GetQuickTradeWindow(0)->GetQuickTradeWnd();
  ASSERT_NE(window, nullptr);
  window->SendMessage(WM_COMMAND, CQuickTradeWnd4::kCmdSettings, 0);
  SetModalResponder(nullptr);
  EXPECT_EQ(sheets, 1);
  ASSERT_FALSE(window->GetSettings()->GetVolList().empty());
  EXPECT_EQ(window->GetSettings()->GetVolList().front(), 9u) << "OK handed the page back to the window";
}

}  // namespace quick_trade_settings_e2e
