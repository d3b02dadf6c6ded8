// The news sheet driven by control ids: the filters' refusals keep it open on page 2, the speed's reading, what
// the trees store, the watch list's type kept, and the type radios' hold on the speed box.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_News.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "news/NewsModeData.h"
#include "platform/ui/DlgControls.h"

namespace {

class ModePSNewsTest : public ModeSheetTestBase {
 protected:
  // The news tables come from the news store, which the program starts at the login step.
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    stockMgr.StartNews();
  }
  // A sheet over a copy prepared by the caller.
  std::unique_ptr<CModePS_News> MakeSheet(const std::function<void(CNewsModeData&)>& prepare) {
    // The caller's changes go in before the sheet takes ownership, so the pages are filled from
    // the prepared values.
    auto copy = std::make_unique<CNewsModeData>();
    prepare(*copy);
    return std::make_unique<CModePS_News>(nullptr, std::move(copy));
  }
  // Sends the click alone and leaves the mark as it is. For a radio button the page's handler
  // moves the marks; for a check box the caller sets the mark first.
  static void Press(CWnd& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
};

TEST_F(ModePSNewsTest, AFilterWithNothingCheckedIsRefusedAndTheSheetStaysOnPageTwo) {
  struct Row {
    int filterProvider, filterCat;
    UINT message;
  };
  // In the third row both filters are on with nothing checked. The provider is tested first and
  // its refusal ends the check, so one message appears and not two.
  const Row rows[] = {{1, 0, IDS_NEWS_NO_PROVIDER}, {0, 1, IDS_NEWS_NO_CATEGORY}, {1, 1, IDS_NEWS_NO_PROVIDER}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    auto sheet = MakeSheet([&](CNewsModeData& d) {
      d.SetFilterProvider(row.filterProvider);
      d.SetFilterCat(row.filterCat);
    });
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      // The selector commands run in page order from the first id, so first + 1 opens the page
      // with index 1.
      sheet->SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 1, 0);
      EXPECT_EQ(sheet->GetActiveIndex(), 1);
      // Going back to the first page makes the later index of 1 meaningful: only the refused OK
      // can have switched pages.
      sheet->SetActivePage(0);
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      EXPECT_EQ(boxes, std::vector<std::string>{LoadString(row.message)});
      EXPECT_EQ(sheet->GetActiveIndex(), 1) << "page 2 is shown again";
      // Store as default is refused too (no question asked).
      sheet->SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
      // Just one more box than before, so the refusal came without a question.
      EXPECT_EQ(boxes.size(), 2u);
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL) << "OK did not close the sheet";
    EXPECT_EQ(sheet->GetNewsData()->GetProviders(), std::vector<std::string>{});
  }
}

TEST_F(ModePSNewsTest, SpeedOutsideTheThreeShowsTheMiddleAndTheTypeRadiosHoldTheSpeedBox) {
  auto sheet = MakeSheet([](CNewsModeData& d) {
    // 7 matches none of the three choices. The combo box falls back to index 1, and OK then stores
    // that as speed 2, replacing the 7 even though the user never touched the box.
    d.SetSpeed(7);
    d.SetType(3);
  });
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_News_1& page = sheet->GetPage1();
    auto* speed = page.GetDlgItemAs<CComboBox>(IDC_NEWS_SPEED);
    EXPECT_EQ(speed->GetCurSel(), 1);
    EXPECT_TRUE(speed->IsWindowEnabled()) << "type 3 scrolls";
    Press(page, IDC_NEWS_TYPE_DETAIL);
    EXPECT_FALSE(speed->IsWindowEnabled());
    EXPECT_FALSE(page.IsDlgButtonChecked(IDC_NEWS_TYPE_SCROLL));
    Press(page, IDC_NEWS_TYPE_SCROLL);
    EXPECT_TRUE(speed->IsWindowEnabled());
    // The sheet is closed with the speed box disabled, so the checks below also show that a
    // disabled box still has its speed stored.
    Press(page, IDC_NEWS_TYPE_DETAIL);
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(sheet->GetNewsData()->GetSpeed(), 2);
  EXPECT_EQ(sheet->GetNewsData()->GetType(), 2);
  EXPECT_EQ(sheet->GetNewsData()->GetShowDetailWnd(), 1);
}

TEST_F(ModePSNewsTest, PartlyCheckedCategoriesAreStoredProvidersOnlyWhenCheckedAndTheListTypeIsKept) {
  auto sheet = MakeSheet([](CNewsModeData& d) {
    d.SetFilterProvider(1);
    d.SetFilterCat(1);
    // Starting with a provider stored means the empty list at the end proves that OK overwrote it.
    d.SetProviders({"2"});
    // The lower-case "tw01" still finds its tree item, and OK writes back the tree's own spelling,
    // "TW01".
    d.SetCategories({"tw01", "HK"});
    d.GetListID(1)->SetData(kListDefault, std::string());
  });
  std::vector<std::string> boxes;
  std::string shownList;
  const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    sheet->SetActivePage(1);
    CModePP_News_2& page = sheet->GetPage2();
    shownList = page.GetDlgItemText(IDC_NEWS2_LIST_NAME);
    CNewsTree& categories = page.GetCategoryTree();
    // The Hong Kong market is the second root. Its text is checked first so that the mark below is
    // known to belong to the right item.
    HTREEITEM hk = categories.GetNextSiblingItem(categories.GetRootItem());
    EXPECT_EQ(categories.GetItemText(hk), "香港市場");
    EXPECT_EQ(categories.GetMark(hk), kNewsMarkPartly) << "a stored root whose children are not";
    // Clearing the provider filter clears its tree; the category tree keeps its marks.
    page.CheckDlgButton(IDC_NEWS2_FILTER_PROVIDER, 0);
    Press(page, IDC_NEWS2_FILTER_PROVIDER);
    // Only the provider filter is switched off. The category filter stays on, which is why OK
    // still stores categories while the providers end up empty.
    EXPECT_FALSE(page.GetProviderTree().AnyChecked());
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  CNewsModeData& data = *sheet->GetNewsData();
  EXPECT_EQ(data.GetFilterProvider(), 0);
  EXPECT_TRUE(data.GetProviders().empty());
  EXPECT_EQ(data.GetCategories(), (std::vector<std::string>{"TW01", "HK"}))
      << "the partly checked root is stored with the checked child, whose own root is not";
  EXPECT_EQ(data.GetListID(0)->GetType(), kListDefault) << "a type-0 list stays type 0";
  // Resolves the default list's name through the settings' own InitListID, so the comparison holds
  // whatever the default list is called.
  CListID defaultList;
  data.InitListID(defaultList, kListDefault, std::string());
  EXPECT_EQ(shownList, defaultList.GetName());
}

}  // namespace
