// The option chain's wizard steps on the real wizard: the display step's layouts and what each leaves enabled,
// and the product step, shown before the option product table came, filling its boxes when the table arrives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "modes/ModeDataClasses.h"
#include "modes/OptionSheetConstants.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_Option_1.h"
#include "modes/wizard/WizardPP_Option_2.h"
#include "modes/wizard/WizardPP_Option_3.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "quote/option/OptionModeData.h"
#include "testsupport/WizardUser.h"

namespace wizard_option_steps_test {

class WizardOptionStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    saved_ = CStockKey().GetInfoArray(kInfoOptionProducts);
    SetWizardModePages(PM_OPTION, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto product = std::make_unique<CWizardPP_Option_1>();
      product_ = product.get();
      pages.push_back(std::move(product));
      auto display = std::make_unique<CWizardPP_Option_2>();
      display_ = display.get();
      pages.push_back(std::move(display));
      pages.push_back(std::make_unique<CWizardPP_Option_3>());
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_OPTION, {});
    CStockKey::SetInfoArray(kInfoOptionProducts, saved_);
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  INT_PTR Run(CWizardPropertySheet& sheet, const std::function<void(CModeData*)>& prepare,
              const std::function<int()>& body) {
    return RunModeWizardSteps(sheet, choice_, PM_OPTION, prepare, boxes_, body);
  }

  // Two groups of products: the name, code, sub-group, product name, product code and hidden flag of each row.
  static CInfoArray ProductTable() {
    return {{"台指選擇權", "TXO", "指數", "台指選", "TXO.TW", "0"},
            {"台指選擇權", "TXO", "指數", "小台選", "MXO.TW", "0"},
            {"個股選擇權", "STO", "電子", "台積選", "CDO.TW", "0"}};
  }

  CWizardPP_Option_1* product_ = nullptr;
  CWizardPP_Option_2* display_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
  CInfoArray saved_;
};

// "ShowType" 4 greys the kind, order and field radios and both switches; 1 enables them all; 2 and 3 all but the
// arbitrage columns. Each is stored as the copy's layout on Finish.
TEST_F(WizardOptionStepsTest, EachLayoutEnablesWhatItUses) {
  CStockKey::SetInfoArray(kInfoOptionProducts, ProductTable());
  struct Row {
    int showType;
    bool choices;
    bool arbitrage;
  };
  const Row rows[] = {{4, false, false}, {1, true, true}, {2, true, false}, {3, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.showType);
    CWizardPropertySheet sheet("", nullptr);
    std::vector<bool> enabled;
    const INT_PTR result = Run(
        sheet,
        [&](CModeData* copy) {
          auto& option = dynamic_cast<COptionModeData&>(*copy);
          option.SetShowType(row.showType);
          },
        [&] {
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
          for (int id : {IDC_OPT1_TYPE_1, IDC_OPT1_TYPE_2, IDC_OPT1_SORT_1, IDC_OPT1_SORT_2, IDC_OPT1_FIELD_1,
                         IDC_OPT1_FIELD_2, IDC_OPT1_SHOW_QUOTE, IDC_OPT1_SHOW_ARBITRAGE})
            enabled.push_back(display_->GetDlgItem(id)->IsWindowEnabled() != FALSE);
          // Finished from the step list's closing entry: the column step, never shown, is not checked.
          sheet.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(sheet.GetPageCount(), 0));
          SpinFor(0);
          return static_cast<int>(sheet.GetEndResult());
        });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    EXPECT_TRUE(boxes_.empty());
    std::vector<bool> expected(7, row.choices);
    expected.push_back(row.arbitrage);
    EXPECT_EQ(enabled, expected);
    EXPECT_EQ(dynamic_cast<COptionModeData*>(sheet.GetModeData(PM_OPTION))->GetShowType(), row.showType);
  }
}

// Shown while the product table has not come, the product step's boxes are empty; the table's arrival, as the
// market data tells it, fills them along the copy's product, and Finish stores that product.
TEST_F(WizardOptionStepsTest, TheProductStepFillsItsBoxesWhenTheTableArrivesLater) {
  CWizardPropertySheet sheet("", nullptr);
  int productsBefore = -1;
  std::string preselected;
  const INT_PTR result = Run(
      sheet,
      [](CModeData* copy) {
        // The copy's product is one the table held when it was chosen; the table is gone when the step shows.
        auto& option = dynamic_cast<COptionModeData&>(*copy);
        CStockKey::SetInfoArray(kInfoOptionProducts, ProductTable());
        EXPECT_TRUE(option.SetSymbolID("CDO.TW", TRUE, 0));
        CStockKey::SetInfoArray(kInfoOptionProducts, {});
      },
      [&] {
        auto* products = product_->GetDlgItemAs<CComboBox>(IDC_WIZARD_OPTION_PRODUCT);
        productsBefore = products->GetCount();
        CStockKey::SetInfoArray(kInfoOptionProducts, ProductTable());
        // The table's notice names its kind in the payload's leading 16 bits.
        const unsigned char payload[4] = {static_cast<unsigned char>(kInfoOptionProducts), 0, 0, 0};
        product_->SendMessage(WM_HQ_DATA_NOTIFY, kHqsInfoData, reinterpret_cast<LPARAM>(payload));
        const std::vector<std::string>& codes = product_->GetPath().GetProductCodes();
        if (products->GetCurSel() >= 0 && products->GetCurSel() < static_cast<int>(codes.size()))
          preselected = codes[static_cast<size_t>(products->GetCurSel())];
        sheet.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(sheet.GetPageCount(), 0));
        SpinFor(0);
        return static_cast<int>(sheet.GetEndResult());
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(productsBefore, 0) << "no table, no product";
  EXPECT_EQ(preselected, "CDO.TW");
  auto* copy = dynamic_cast<COptionModeData*>(sheet.GetModeData(PM_OPTION));
  EXPECT_EQ(copy->SymbolID(), "CDO.TW");
  const std::string path = copy->GetSymbolGroupInfo();
  EXPECT_EQ(path.substr(path.rfind(',') + 1), "CDO.TW") << path;
}

}  // namespace wizard_option_steps_test
