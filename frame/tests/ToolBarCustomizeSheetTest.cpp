/*
 * Plays a user who fills two toolbars in the customise sheet, then reads the result from the
 * sheet's page models. A modal responder works the controls inside DoModal, by list clicks and
 * WM_COMMAND messages, and closes the sheet with OK. SetBar has to come first, since it creates
 * the page that GetPage later returns. A second test checks the real command list without showing
 * a window.
 */
#include "frame/ToolBarCustomizeSheet.h"

#include <gtest/gtest.h>

#include "frame/MainFrameIds.h"
#include "frame/ToolBarCommands.h"
#include "platform/ui/MessageBox.h"

namespace {
// Packs a WM_COMMAND wParam: control id in the low word, notification code in the high word, so id
// 5 with code 1 gives 0x10005.
WPARAM Cmd(int id, WORD code) { return static_cast<WPARAM>(static_cast<DWORD>(id) | (static_cast<DWORD>(code) << 16)); }
}  // namespace

TEST(ToolBarCustomizeSheetTest, TheUserAssemblesBothCustomBars) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
  auto load = [](UINT id) -> std::string {
    if (id == 6001) return "Quote\nQuote page";
    if (id == 6002) return "Tick\nTick page";
    return "text " + std::to_string(id);
  };
  CToolBarCustomizeSheet sheet(&frame, {0, 6001, 6002, 6003}, load);
  sheet.SetBar(0, {6002}, 0);
  sheet.SetBar(1, {}, 0);
  std::vector<std::string> availableTexts;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CToolBarCustomizeSheet*>(request.dialog);
    EXPECT_NE(dlg, nullptr);
    if (dlg == nullptr) return IDCANCEL;
    CListBox* available = dlg->GetList(kCustomizeAvailableList);
    for (int i = 0; i < available->GetCount(); ++i) availableTexts.push_back(available->GetText(i));
    EXPECT_EQ(available->GetItemData(0), kSeparatorPseudoId);
    // Page 0: double-click 6001 (row 1) onto the bar, after the selected 6002.
    available->DoubleClickAsUser(1);
    // The bar was {6002, 6001} with the added command selected; one step up makes it {6001, 6002}.
    dlg->SendMessage(WM_COMMAND, Cmd(kCustomizeUpButton, BN_CLICKED), 0);
    // Page 1: the separator and 6003 with texts below the icons.
    dlg->SendMessage(WM_COMMAND, Cmd(kCustomizePage1Button, BN_CLICKED), 0);
    EXPECT_EQ(dlg->GetActivePage(), 1);
    available->SelectAsUser(0);
    dlg->SendMessage(WM_COMMAND, Cmd(kCustomizeAddButton, BN_CLICKED), 0);
    // The last row is 6003; SaveIds later gives the separator as 0 again.
    available->SelectAsUser(available->GetCount() - 1);
    dlg->SendMessage(WM_COMMAND, Cmd(kCustomizeAddButton, BN_CLICKED), 0);
    dlg->SendMessage(WM_COMMAND, Cmd(kCustomizeTextOption0 + 2, BN_CLICKED), 0);
    EXPECT_EQ(dlg->GetList(kCustomizeBarList)->GetCount(), 2);
    dlg->SendMessage(WM_COMMAND, Cmd(IDOK, BN_CLICKED), 0);
    return IDOK;
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // The responder holds references to this test's locals, so it is removed before they end.
  SetModalResponder({});
  // 6002 is on the bar and not listed; 6003's text has no second line, hence the empty entry.
  EXPECT_EQ(availableTexts, (std::vector<std::string>{"text 36072", "Quote page", ""}));
  ASSERT_NE(sheet.GetPage(0), nullptr);
  EXPECT_EQ(sheet.GetPage(0)->SaveIds(), (std::vector<UINT>{6001, 6002}));
  EXPECT_EQ(sheet.GetPage(0)->GetTextOption(), 0);
  EXPECT_EQ(sheet.GetPage(1)->SaveIds(), (std::vector<UINT>{0, 6003}));
  EXPECT_EQ(sheet.GetPage(1)->GetTextOption(), 2);
  EXPECT_EQ(sheet.GetPage(2), nullptr);
  frame.DestroyWindow();
}

TEST(ToolBarCustomizeSheetTest, TheRealCustomisableListExcludesTheMenuButtons) {
  CToolBarCustomizeSheet sheet(nullptr, BuildCustomizableCommands(), {});
  sheet.SetBar(0, {}, 0);
  const auto& available = sheet.GetPage(0)->Available();
  EXPECT_EQ(std::count(available.begin(), available.end(), 5031u), 0);
  EXPECT_EQ(std::count(available.begin(), available.end(), 6017u), 0);
  EXPECT_EQ(std::count(available.begin(), available.end(), 25342u), 0);
}
