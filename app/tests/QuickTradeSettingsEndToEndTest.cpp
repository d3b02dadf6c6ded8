// The quick-trade settings sheet on the demo: the quick-trade window opened from the order menu after the trade
// login opens its settings sheet, the pages show the window's own settings, and OK hands the edited quantity
// preset back to the window. Pictures of the general and the colour page are written for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "controls/AnnounceDlg.h"
#include "controls/ColorListCtrl.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/ui/HtmlMessageWnd.h"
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

// The quick-trade window the order menu's item opens, as a person opens it; null when none shows.
CQuickTradeWnd4* OpenFromOrderMenu(CMainFrame* frame, DemoProgram& program) {
  const UINT item = OrderMenuItem(*frame->GetMenuBarMenu());
  if (item == 0) return nullptr;
  frame->SendMessage(WM_COMMAND, item, 0);
  CFrameMgr* manager = program.FrameMgr();
  if (!PumpMessagesUntil(
          [&] { return manager->GetQuickTradeWindow(0) != nullptr && manager->GetQuickTradeWindow(0)->IsWindowVisible(); },
          kDemoWaitMs))
    return nullptr;
  return manager->GetQuickTradeWindow(0)->GetQuickTradeWnd();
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
    if (colours != nullptr) { EXPECT_EQ(colours->GetItemCount(), CQTModeData4::kColorItems); }
    EXPECT_TRUE(RenderToPng(sheet, pictures + "/quick-trade-settings-colours.png"));
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return static_cast<int>(IDCANCEL);
  });

  CQuickTradeWnd4* window = OpenFromOrderMenu(frame, program);
  ASSERT_NE(window, nullptr);
  window->SendMessage(WM_COMMAND, CQuickTradeWnd4::kCmdSettings, 0);
  SetModalResponder(nullptr);
  EXPECT_EQ(sheets, 1);
  ASSERT_FALSE(window->GetSettings()->GetVolList().empty());
  EXPECT_EQ(window->GetSettings()->GetVolList().front(), 9u) << "OK handed the page back to the window";
}

// Asked for MIT orders the login no longer grants (the grant went while the sheet was open), the general page
// shows the trade service's MIT authorisation warning in the announcement dialog, OK alone under the program's
// title, and the box does not stay checked.
TEST(QuickTradeSettingsEndToEndTest, MITAskedWithoutTheGrantShowsTheServicesWarning) {
  DemoProgram program{"quick-trade-settings-mit"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(CQTModeData4::IsMITGranted()) << "the demo's trade login grants MIT orders";
  std::vector<std::string> warnings;
  std::string title;
  bool cancelShown = true;
  bool checkedAfter = true;
  bool listsEnabled = true;
  int sheets = 0;
  bool asking = false;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog) {
      if (auto* announce = dynamic_cast<CAnnounceDlg*>(request.dialog)) {
        // The window's own risk warning before it opens is no answer to the click.
        if (!asking) return static_cast<int>(IDOK);
        if (announce->GetHtmlWnd() != nullptr) warnings.push_back(announce->GetHtmlWnd()->GetShownHtml());
        title = announce->GetWindowText();
        CWnd* cancel = announce->GetDlgItem(IDCANCEL);
        cancelShown = cancel != nullptr && cancel->IsWindowVisible();
        return static_cast<int>(IDOK);
      }
    }
    auto* sheet = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CQTSettingDlg4*>(request.dialog) : nullptr;
    if (sheet == nullptr) return AnswerDemoStart(request);
    ++sheets;
    CQTModePP4_1& general = sheet->GetGeneralPage();
    if (general.IsDlgButtonChecked(IDC_QT4_MIT) == BST_CHECKED) general.GetDlgItemAs<CButton>(IDC_QT4_MIT)->Click();
    EXPECT_EQ(general.IsDlgButtonChecked(IDC_QT4_MIT), BST_UNCHECKED);
    CQTModeData4::SetMITGrantSource([] { return false; });
    asking = true;
    general.GetDlgItemAs<CButton>(IDC_QT4_MIT)->Click();
    asking = false;
    CQTModeData4::SetMITGrantSource(nullptr);
    checkedAfter = general.IsDlgButtonChecked(IDC_QT4_MIT) == BST_CHECKED;
    listsEnabled = general.GetDlgItem(IDC_QT4_MIT_BUY)->IsWindowEnabled() != FALSE;
    return static_cast<int>(IDCANCEL);
  });
  CQuickTradeWnd4* window = OpenFromOrderMenu(frame, program);
  ASSERT_NE(window, nullptr);
  window->SendMessage(WM_COMMAND, CQuickTradeWnd4::kCmdSettings, 0);
  SetModalResponder(nullptr);
  ASSERT_EQ(sheets, 1);
  ASSERT_EQ(warnings.size(), 1u) << "one warning, no question";
  EXPECT_NE(warnings[0].find("MIT"), std::string::npos) << warnings[0];
  EXPECT_EQ(title, kvGetCaption());
  EXPECT_FALSE(cancelShown) << "OK alone";
  EXPECT_FALSE(checkedAfter);
  EXPECT_FALSE(listsEnabled);
}

}  // namespace quick_trade_settings_e2e
