// The mode wizard's steps of a new news pane, on the real wizard over the news store's tables: the display type
// and what it saves with the story window and the speed, and a filter without a checked root refusing Finish.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_News_1.h"
#include "modes/wizard/WizardPP_News_2.h"
#include "news/NewsModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "testsupport/WizardUser.h"

namespace wizard_news_steps_test {

// Runs the two news steps against a started news store and checks either the mode data that Finish
// leaves in the sheet or the message that refuses it. The registered factory builds both pages for
// a wizard and keeps plain pointers to them, through which the test callbacks work the controls.
// The pages belong to the wizard, so step1_ and step2_ are meant for use while a run is going on.
// The display type is set on the first step and the filters on the second, so a test presses Next
// before it touches a filter.
class WizardNewsStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    stockMgr.StartNews();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetWizardModePages(PM_NEWS, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto first = std::make_unique<CWizardPP_News_1>();
      auto second = std::make_unique<CWizardPP_News_2>();
      step1_ = first.get();
      step2_ = second.get();
      pages.push_back(std::move(first));
      pages.push_back(std::move(second));
      return pages;
    });
  }
  // The factory captures this fixture and is emptied first, so that no later wizard can call it
  // with a dead pointer.
  void TearDown() override {
    SetWizardModePages(PM_NEWS, {});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  // CheckDlgButton sets the state without notifying the page, so the click is sent as well to run
  // the page's handler, such as the one that enables the speed box.
  static void Click(CDialog& page, int id, int check) {
    page.CheckDlgButton(id, check);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }

  CWizardPP_News_1* step1_ = nullptr;
  CWizardPP_News_2* step2_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
};

// Each row gives the radio button, the type and story window value to be saved, and whether the
// speed box is enabled. Only the detail type saves the story window as 1.
TEST_F(WizardNewsStepsTest, TheDisplayTypeSavesTheStoryWindowAndOnlyScrollingHasASpeed) {
  struct Row {
    int radio;
    int type;
    int detail;
    bool speed;
  };
  const Row rows[] = {{IDC_NEWS_TYPE_LIST, 1, 0, false}, {IDC_NEWS_TYPE_DETAIL, 2, 1, false}, {IDC_NEWS_TYPE_SCROLL, 3, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    CWizardPropertySheet sheet("", nullptr);
    const INT_PTR result = RunModeWizardSteps(sheet, choice_, PM_NEWS, {}, boxes_, [&] {
      Click(*step1_, row.radio, 1);
      EXPECT_EQ(step1_->GetDlgItem(IDC_NEWS_SPEED)->IsWindowEnabled() != FALSE, row.speed);
      // Index 2 is the third entry, as the list counts from 0, and it is saved as speed 3.
      if (row.speed) step1_->GetDlgItemAs<CComboBox>(IDC_NEWS_SPEED)->SelectAsUser(2);
      EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
      EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
      return static_cast<int>(ID_WIZFINISH);
    });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    auto* copy = dynamic_cast<CNewsModeData*>(sheet.GetModeData(PM_NEWS));
    EXPECT_EQ(copy->GetType(), row.type);
    EXPECT_EQ(copy->GetShowDetailWnd(), row.detail);
    if (row.speed) {
      EXPECT_EQ(copy->GetSpeed(), 3);
    }
  }
  EXPECT_TRUE(boxes_.empty());
}

// Each row turns on one filter while its tree has nothing checked, and expects that filter's own
// message.
TEST_F(WizardNewsStepsTest, AFilterWithNothingCheckedInItsTreeRefusesFinish) {
  struct Row {
    int box;
    UINT message;
  };
  for (const Row& row : {Row{IDC_NEWS2_FILTER_PROVIDER, IDS_NEWS_NO_PROVIDER}, Row{IDC_NEWS2_FILTER_CAT, IDS_NEWS_NO_CATEGORY}}) {
    SCOPED_TRACE(row.message);
    // The list is shared by both rows, while the comparison below expects exactly one message.
    boxes_.clear();
    CWizardPropertySheet sheet("", nullptr);
    RunModeWizardSteps(sheet, choice_, PM_NEWS, {}, boxes_, [&] {
      EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
      // Setting the state is enough here: Finish goes by the box being checked, so no click is
      // sent.
      step2_->CheckDlgButton(row.box, 1);
      PressWizardButton(&sheet, ID_WIZFINISH);
      EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(row.message)});
      EXPECT_EQ(sheet.GetActiveIndex(), 2) << "the filter step stays";
      return IDCANCEL;
    });
  }
}

// A stored root whose children are not all stored shows as partly checked on the filter step, and Finish saves it
// with its checked child.
TEST_F(WizardNewsStepsTest, APartlyCheckedRootShowsSoAndIsSaved) {
  CWizardPropertySheet sheet("", nullptr);
  const INT_PTR result = RunModeWizardSteps(
      sheet, choice_, PM_NEWS,
      [](CModeData* copy) {
        auto& news = dynamic_cast<CNewsModeData&>(*copy);
        news.SetFilterCat(1);
        // The lower-case id is deliberate test input: it is saved below as "TW01", so its case
        // must not stop it from being recognised.
        news.SetCategories({"tw01", "HK"});
      },
      boxes_, [&] {
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        CNewsTree& categories = step2_->GetCategoryTree();
        // GetRootItem gives the first top-level item, so its next sibling is the second root.
        HTREEITEM hk = categories.GetNextSiblingItem(categories.GetRootItem());
        EXPECT_EQ(categories.GetItemText(hk), "香港市場");
        EXPECT_EQ(categories.GetMark(hk), kNewsMarkPartly);
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        // Returns the sheet's own end result instead of a constant, so the check on result shows
        // that Finish really ended the wizard.
        return sheet.GetEndResult();
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_TRUE(boxes_.empty());
  auto& saved = dynamic_cast<CNewsModeData&>(*sheet.GetModeData(PM_NEWS));
  EXPECT_EQ(saved.GetFilterCat(), 1);
  // The partly checked root is saved under its own id, "HK", just as a stored id.
  EXPECT_EQ(saved.GetCategories(), (std::vector<std::string>{"TW01", "HK"}));
}

}  // namespace wizard_news_steps_test
