// The user page sheet: the address stored as typed (an empty one too), the scroll switch written at once, and
// the defaults of def.xml stored by 5051 and loaded back into both controls by 5052 of a new sheet.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModePS_User.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "web/UserPaneModeData.h"

namespace {

class ModePSUserTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    m_before = GetModeDataClass(GetModeDataClassTable(), PM_USER);
    ASSERT_TRUE(RegisterUserPaneModeDataClass());
    CDefaultModeSet::Get().ResetAll();
  }
  void TearDown() override {
    RegisterModeDataClass(PM_USER, m_before);
    ModeSheetTestBase::TearDown();
  }
  const CModeDataClass* m_before = nullptr;
};

TEST_F(ModePSUserTest, TheAddressIsStoredAsTypedAndTheDefaultsGoThroughDefXml) {
  auto copy = std::make_unique<CUserPaneModeData>();
  copy->SetLinkAddr("https://example.invalid/a");
  CModePS_User sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  INT_PTR result = RunSettingsSheet(sheet, boxes, IDYES, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_EQ(page->GetDlgItemText(IDC_USER_LINK_ADDR), "https://example.invalid/a");
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_USER_SHOW_SCROLL));
    page->CheckDlgButton(IDC_USER_SHOW_SCROLL, 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USER_SHOW_SCROLL, BN_CLICKED), 0);
    EXPECT_EQ(sheet.GetUserData()->GetShowScroll(), 0) << "written at once";
    page->SetDlgItemText(IDC_USER_LINK_ADDR, "file:///typed here.html");
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    EXPECT_EQ(boxes.size(), 1u) << "the store question";
    page->SetDlgItemText(IDC_USER_LINK_ADDR, "");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet.GetUserData()->GetLinkAddr(), "") << "an empty address is stored empty";

  // The defaults reach a new sheet's controls through def.xml.
  CDefaultModeSet::Get().ResetAll();
  ASSERT_TRUE(CConfig::LoadDefaultPage());
  CModePS_User second(nullptr, std::make_unique<CUserPaneModeData>());
  boxes.clear();
  RunSettingsSheet(second, boxes, IDYES, [&] {
    CPropertyPage* page = second.GetActivePage();
    EXPECT_EQ(page->GetDlgItemText(IDC_USER_LINK_ADDR), "about:blank");
    second.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
    EXPECT_EQ(page->GetDlgItemText(IDC_USER_LINK_ADDR), "file:///typed here.html");
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_USER_SHOW_SCROLL));
    return IDCANCEL;
  });
}

}  // namespace
