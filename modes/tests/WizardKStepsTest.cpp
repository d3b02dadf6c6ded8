// The K-line chart's wizard steps on the real wizard: the general step (frequency 1 shown and written as one
// minute, the ex-rights switch of the frequencies it does not belong to, the lock and the rotation with its
// cycle time) and the font step (a face the font manager does not list gives way to the default), each written
// into the K-line copy at Finish.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_K_1.h"
#include "modes/wizard/WizardPP_K_3.h"
#include "modes/wizard/WizardPP_K_6.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "testsupport/WizardUser.h"

namespace wizard_k_steps_test {

constexpr const char* kStock = "2330.TW";
constexpr int kOneMinute = 2;
constexpr int kDaily = 8;
constexpr int kWeekly = 9;
// The averages step's page: after the choice page, the general and the chart-type steps.
constexpr int kAveragesStep = 3;

class WizardKStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
    CSymbolTableMgr* table = stockMgr.GetSymbolTableMgr();
    ASSERT_NE(table, nullptr);
    AddPageSymbol(kStock, 1, 1);
    table->AddSymbol(kStock, kStock);
    table->SetValue(kStock, kSymbolFieldType, 1);
    // The steps as the program makes them.
    SetWizardModePages(PM_KCHART, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages = MakeKWizardSteps();
      general_ = Find<CWizardPP_K_1>(pages);
      averages_ = Find<CWizardPP_K_3>(pages);
      fonts_ = Find<CWizardPP_K_6>(pages);
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_KCHART, {});
    ModeSheetTestBase::TearDown();
  }
  // Runs the wizard on the K-line steps as the switch to the K-line mode opens it; `prepare` sets the copy up.
  INT_PTR Run(const std::function<void(CKChartModeData&)>& prepare, const std::function<int(CWizardPropertySheet&)>& body) {
    CWizardPropertySheet sheet("", nullptr);
    choice_ = std::make_unique<CWizardPage>();
    sheet.AddPage(choice_.get());
    sheet.SetTarget(nullptr);
    prepare(*Copy(sheet));
    choice_->AddModePages(PM_KCHART - 1);
    sheet.SetActivePage(1);
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        ++messages;
        return IDOK;
      }
      if (request.dialog != &sheet) return otherDialogs ? otherDialogs(request) : IDCANCEL;
      SpinFor(0);
      return body(sheet);
    });
    const INT_PTR result = kvDoModal(&sheet);
    SetModalResponder(nullptr);
    written = *Copy(sheet);
    return result;
  }
  static CKChartModeData* Copy(CWizardPropertySheet& sheet) { return dynamic_cast<CKChartModeData*>(sheet.GetModeData(PM_KCHART)); }
  static bool Finish(CWizardPropertySheet& sheet) {
    return sheet.SetActivePage(sheet.GetPageCount() - 1) && PressWizardButton(&sheet, ID_WIZFINISH);
  }
  static int ShownFreq(CDialog* page) {
    auto* combo = page->GetDlgItemAs<CComboBox>(IDC_WIZARD_K_FREQ);
    return combo->GetCurSel() >= 0 ? static_cast<int>(combo->GetItemData(combo->GetCurSel())) : 0;
  }
  static bool Enabled(CDialog* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  CKVSpinBox* Spin(int id) const { return averages_->GetDlgItemAs<CKVSpinBox>(id); }
  int Period(int line) const { return Spin(IDC_WIZARD_K_MA_PERIOD_FIRST + line)->GetValue(); }
  // The frequency list set to a code as the user picks it.
  void SwitchTo(int freq) {
    auto* combo = averages_->GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MAIN_FREQ);
    averages_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_K_MAIN_FREQ, CBN_DROPDOWN), 0);
    for (int i = 0; i < combo->GetCount(); ++i)
      if (static_cast<int>(combo->GetItemData(i)) == freq) combo->SetCurSel(i);
    averages_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_K_MAIN_FREQ, CBN_SELCHANGE), 0);
  }

  template <class Step>
  static Step* Find(const std::vector<std::unique_ptr<CPropertyPage>>& pages) {
    for (const auto& page : pages)
      if (auto* step = dynamic_cast<Step*>(page.get())) return step;
    return nullptr;
  }

  std::unique_ptr<CWizardPage> choice_;
  CWizardPP_K_1* general_ = nullptr;
  CWizardPP_K_3* averages_ = nullptr;
  CWizardPP_K_6* fonts_ = nullptr;
  CKChartModeData written;
  int messages = 0;
  // The answer of a dialog a step opens (the apply dialog); none cancels it.
  std::function<int(const ModalRequest&)> otherDialogs;
};

TEST_F(WizardKStepsTest, FrequencyOneShowsAsOneMinuteAndTheExRightsSwitchOnlyBelongsToLongFrequencies) {
  const struct {
    int freq;       // the copy's
    int showDR;     // stored
    int shownFreq;  // selected on the step
    bool drShown;   // 1203 checked
    int writtenFreq;
    int writtenDR;
  } rows[] = {
      {1, 1, kOneMinute, false, kOneMinute, 0},
      {kOneMinute, 1, kOneMinute, false, kOneMinute, 0},
      {kDaily, 1, kDaily, true, kDaily, 1},
      {16, 1, 16, true, 16, 1},
      {17, 1, 17, false, 17, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.freq);
    const INT_PTR result = Run(
        [&](CKChartModeData& copy) {
          copy.SetFreq(row.freq);
          copy.SetShowDR(row.showDR);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_EQ(ShownFreq(general_), row.shownFreq);
          EXPECT_EQ(general_->IsDlgButtonChecked(IDC_WIZARD_K_SHOW_DR) == BST_CHECKED, row.drShown);
          // Leaving the step writes its frequency into the copy at once.
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
          EXPECT_EQ(Copy(sheet)->GetFreqType(), row.writtenFreq);
          EXPECT_TRUE(Finish(sheet));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    EXPECT_EQ(written.GetFreqType(), row.writtenFreq);
    EXPECT_EQ(written.GetShowDR(), row.writtenDR);
  }
}

TEST_F(WizardKStepsTest, TheLockDisablesRotationAndTheCycleTimeCountsOnlyWhileRotating) {
  const struct {
    BOOL lock;
    BOOL rotate;
    bool typeRotate;  // the rotation box clicked
    const char* typed;
    bool rotationEnabled;
    int writtenCycle;
  } rows[] = {
      {TRUE, FALSE, false, nullptr, false, 7},   // locked: rotation and its seconds are off limits
      {FALSE, FALSE, false, "60", true, 7},      // rotation off: the spin's number is not written
      {FALSE, FALSE, true, "60", true, 60},      // rotation switched on: it is
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.lock) + std::to_string(row.typeRotate));
    Run(
        [&](CKChartModeData& copy) {
          copy.SetSymbolID(kStock, TRUE, 0);
          copy.SetLockSymbol(row.lock);
          copy.SetSymbolRotate(row.rotate);
          copy.SetSymbolCycleTime(7);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_EQ(Enabled(general_, IDC_WIZARD_K_SYMBOL_ROTATE), row.rotationEnabled);
          EXPECT_FALSE(Enabled(general_, IDC_WIZARD_K_SYMBOL_CYCLE)) << "the rotation is off";
          EXPECT_EQ(general_->IsDlgButtonChecked(IDC_WIZARD_K_LOCK) == BST_CHECKED, row.lock != FALSE);
          if (row.typeRotate) {
            general_->GetDlgItemAs<CButton>(IDC_WIZARD_K_SYMBOL_ROTATE)->Click();
            EXPECT_TRUE(Enabled(general_, IDC_WIZARD_K_SYMBOL_CYCLE));
          }
          if (row.typed != nullptr) general_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_K_SYMBOL_CYCLE)->TypeAsUser(row.typed);
          EXPECT_TRUE(Finish(sheet));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(written.GetSymbolCycleTime(), row.writtenCycle);
    EXPECT_EQ(written.GetSymbolRotate(), row.typeRotate ? TRUE : row.rotate);
  }
  // Unlocking on the step makes the rotation available at once.
  Run([](CKChartModeData& copy) { copy.SetLockSymbol(TRUE); }, [&](CWizardPropertySheet& sheet) {
    general_->GetDlgItemAs<CButton>(IDC_WIZARD_K_UNLOCK)->Click();
    EXPECT_TRUE(Enabled(general_, IDC_WIZARD_K_SYMBOL_ROTATE));
    EXPECT_TRUE(Finish(sheet));
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_FALSE(written.GetLockSymbol());
}

TEST_F(WizardKStepsTest, TheFontStepIsTheLastWithBackInNextsPlaceAndReplacesAnUnlistedFace) {
  const std::string defaultText = LoadString(IDS_TICK_DEFAULT_TEXT_FACE);
  const std::string listed = CFontMgr2::GetFaceMap().empty() ? defaultText : CFontMgr2::GetFaceMap().begin()->second;
  Run(
      [&](CKChartModeData& copy) {
        copy.SetTextFontFace("No Such Face");
        copy.SetDigitFontFace(listed);
      },
      [&](CWizardPropertySheet& sheet) {
        CRect next = WizardChildRect(&sheet, sheet.GetDlgItem(ID_WIZNEXT));
        EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 2));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_EQ(sheet.GetActivePage(), fonts_);
        SpinFor(0);
        EXPECT_FALSE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_EQ(WizardChildRect(&sheet, sheet.GetDlgItem(ID_WIZBACK)), next) << "Back stands in Next's place";
        EXPECT_EQ(fonts_->GetTextFace(), defaultText);
        EXPECT_EQ(fonts_->GetDigitFace(), listed);
        // Going back brings Next again.
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZBACK));
        SpinFor(0);
        EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_TRUE(Finish(sheet));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(written.GetTextFontFace(), defaultText);
  EXPECT_EQ(written.GetDigitFontFace(), listed);
}

TEST_F(WizardKStepsTest, TheAverageStepKeepsEachFrequencysLinesAndWritesOnlyTheLinesThatAreOn) {
  Run(
      [](CKChartModeData& copy) {
        copy.SetFreq(kDaily);
        CKChartMainParam* daily = copy.GetMainParam(kDaily);
        daily->SetMA(0, TRUE);
        daily->SetMAParam(0, 0);     // outside 1 to 2160: the line's default
        daily->SetMA(1, TRUE);
        daily->SetMAParam(1, 3000);
        daily->SetMA(2, FALSE);      // off: its stored period stays whatever the step shows
        daily->SetMAParam(2, 44);
        copy.GetMainParam(kWeekly)->SetMAParam(0, 9);
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kAveragesStep));
        EXPECT_EQ(sheet.GetActivePage(), averages_);
        EXPECT_EQ(ShownFreq(averages_), kDaily) << "the frequency chosen on the first step";
        EXPECT_EQ(Period(0), CWizardPP_K_3::DefaultPeriod(0));
        EXPECT_EQ(Period(1), CWizardPP_K_3::DefaultPeriod(1));
        Spin(IDC_WIZARD_K_MA_PERIOD_FIRST + 2)->TypeAsUser("55");
        Spin(IDC_WIZARD_K_MA_PERIOD_FIRST + 3)->TypeAsUser("33");
        // Away to the week and back: each frequency shows its own lines, the typed ones kept.
        SwitchTo(kWeekly);
        EXPECT_EQ(Period(0), 9);
        EXPECT_EQ(Period(3), averages_->Record(kWeekly).maPeriod[3]);
        SwitchTo(kDaily);
        EXPECT_EQ(Period(3), 33);
        // A drawn line outside its range keeps the step on its frequency.
        Spin(IDC_WIZARD_K_MA_PERIOD_FIRST + 1)->TypeAsUser("3000");
        SwitchTo(kWeekly);
        EXPECT_EQ(ShownFreq(averages_), kDaily);
        EXPECT_EQ(messages, 1);
        Spin(IDC_WIZARD_K_MA_PERIOD_FIRST + 1)->TypeAsUser("20");
        EXPECT_TRUE(Finish(sheet));
        return static_cast<int>(ID_WIZFINISH);
      });
  const CKChartMainParam* daily = written.GetMainParam(kDaily);
  EXPECT_EQ(daily->GetMAParam(0), CWizardPP_K_3::DefaultPeriod(0)) << "a line that is on takes the default";
  EXPECT_EQ(daily->GetMAParam(1), 20);
  EXPECT_EQ(daily->GetMAParam(2), 44) << "a line that is off keeps its period";
  EXPECT_FALSE(daily->IsMA(2));
}

TEST_F(WizardKStepsTest, TheApplyDialogCopiesTheShownLinesToTheTickedFrequenciesOnly) {
  const struct {
    bool tickAll;  // every box left ticked, else all but the shown one cleared
  } rows[] = {{false}, {true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.tickAll);
    std::map<int, int> before;
    Run(
        [&](CKChartModeData& copy) {
          copy.SetFreq(kDaily);
          for (int i = 0; i < CFrequencyUtility::size(); ++i) {
            const int freq = CFrequencyUtility::GetAt(i);
            before[freq] = copy.GetMainParam(freq)->GetMAParam(0);
          }
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(kAveragesStep));
          Spin(IDC_WIZARD_K_MA_PERIOD_FIRST)->TypeAsUser("77");
          otherDialogs = [&](const ModalRequest& request) {
            auto* dialog = dynamic_cast<CWizardApplyMainFreq*>(request.dialog);
            if (dialog == nullptr) return IDCANCEL;
            const int dailyBox = IDC_K_APPLY_FREQ_FIRST + CFrequencyUtility::GetPosition(kDaily);
            EXPECT_FALSE(dialog->GetDlgItem(dailyBox)->IsWindowEnabled()) << "the shown frequency";
            if (!row.tickAll)
              for (int i = 0; i < CFrequencyUtility::size(); ++i)
                if (IDC_K_APPLY_FREQ_FIRST + i != dailyBox) dialog->CheckDlgButton(IDC_K_APPLY_FREQ_FIRST + i, BST_UNCHECKED);
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
            return IDOK;
          };
          averages_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_K_MAIN_APPLY, BN_CLICKED), 0);
          otherDialogs = nullptr;
          EXPECT_TRUE(Finish(sheet));
          return static_cast<int>(ID_WIZFINISH);
        });
    for (int i = 0; i < CFrequencyUtility::size(); ++i) {
      const int freq = CFrequencyUtility::GetAt(i);
      // Frequency 1's box is hidden and unticked; a tick frequency's box stays ticked though it is disabled.
      const bool copied = freq == kDaily || (row.tickAll && freq != CFrequencyUtility::kTick);
      EXPECT_EQ(written.GetMainParam(freq)->GetMAParam(0), copied ? 77 : before[freq]) << freq;
    }
  }
}

}  // namespace wizard_k_steps_test
