// The K-line chart's wizard steps on the real wizard: the general step (frequency 1 shown and written as one
// minute, the ex-rights switch of the frequencies it does not belong to, the lock and the rotation with its
// cycle time) and the font step (a face the font manager does not list gives way to the default), each written
// into the K-line copy at Finish.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/StockKey.h"
#include "modes/ModeConstants.h"
#include "modes/KMediatorKeys.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardKMainStep.h"
#include "modes/wizard/WizardPP_K_1.h"
#include "modes/wizard/WizardPP_K_2.h"
#include "modes/wizard/WizardPP_K_3.h"
#include "modes/wizard/WizardPP_K_4.h"
#include "modes/wizard/WizardPP_K_5.h"
#include "modes/wizard/WizardPP_K_6.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KIndicatorParamRows.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAIndexArgument.h"
#include "testsupport/WizardUser.h"

namespace wizard_k_steps_test {

constexpr const char* kStock = "2330.TW";
constexpr int kOneMinute = 2;
constexpr int kDaily = 8;
constexpr int kWeekly = 9;
// The averages step's page: after the choice page, the general and the chart-type steps.
constexpr int kAveragesStep = 3;
constexpr int kChartTypeStep = 2;
constexpr int kOverlayStep = 4;
constexpr int kSubChartStep = 5;
constexpr UINT IDS_NO_MAIN_NO_SUB = 43520;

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
      chartType_ = Find<CWizardPP_K_2>(pages);
      overlays_ = Find<CWizardPP_K_4>(pages);
      subs_ = Find<CWizardPP_K_5>(pages);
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
        messageTexts.push_back(request.text);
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

  CPropertyPage* SubCharts() const { return subs_; }
  static CComboBox* List(CPropertyPage* page, int id) { return page->GetDlgItemAs<CComboBox>(id); }
  static CKVSpinBox* Row(CPropertyPage* page, int sub, int r) {
    return page->GetDlgItemAs<CKVSpinBox>(IDC_K_SUB_PARAM + sub * kKChartSubRows + r);
  }
  static bool Visible(CPropertyPage* page, int id) { return page->GetDlgItem(id)->IsWindowVisible() != FALSE; }
  // An indicator of sub chart `sub` chosen as the user does: the family, then the entry.
  static void Choose(CPropertyPage* page, int sub, int family, int entry) {
    List(page, IDC_K_SUB_TYPE + sub)->SelectAsUser(family);
    List(page, IDC_K_SUB_INDICATOR + sub)->SelectAsUser(entry);
  }

  std::unique_ptr<CWizardPage> choice_;
  CWizardPP_K_1* general_ = nullptr;
  CWizardPP_K_3* averages_ = nullptr;
  CWizardPP_K_2* chartType_ = nullptr;
  CWizardPP_K_4* overlays_ = nullptr;
  CWizardPP_K_5* subs_ = nullptr;
  CWizardPP_K_6* fonts_ = nullptr;
  CKChartModeData written;
  int messages = 0;
  std::vector<std::string> messageTexts;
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

// The first step shows the copy's symbol only when it trades on an exchange of the feed's exchange table (no table
// yet: as the symbol library knows it).
TEST_F(WizardKStepsTest, TheGeneralStepShowsTheCopysSymbolOnlyWhenTheExchangeTableListsItsExchange) {
  ExpectShownOnlyOnListedExchanges(kStock, [&] {
    std::string shown = "unread";
    Run([](CKChartModeData& copy) { copy.SetSymbolID(kStock, TRUE, 0); }, [&](CWizardPropertySheet&) {
      shown = general_->GetDlgItemText(IDC_WIZARD_K_SYMBOL);
      return IDCANCEL;
    });
    return shown;
  });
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

TEST_F(WizardKStepsTest, TheSubChartStepTakesEachSlotsOwnRangeAndDecimals) {
  // Values the slots' own ranges allow (KD up to 720, volume lines from 0, the band's width with 2 decimals) pass;
  // one outside refuses the step with the range message.
  const struct {
    int family;
    int entry;
    int slot;
    const char* typed;
    bool passes;
    int id;
    int stored;
  } rows[] = {
      {0, 1, 0, "200", true, 1002, 200},   // KD 200
      {1, 0, 0, "0", true, 2001, 0},       // a volume line of 0
      {0, 32, 1, "2.00", true, 1033, 200}, // the band's width, 2 decimals
      {0, 1, 0, "800", false, 1002, 0},    // above KD's 720
      {0, 0, 0, "0", false, 1001, 0},      // RSI 0 is still refused
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " " + row.typed);
    messages = 0;
    Run([](CKChartModeData& copy) { copy.SetFreq(kDaily); }, [&](CWizardPropertySheet& sheet) {
      EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
      CPropertyPage* page = SubCharts();
      if ((page->IsDlgButtonChecked(IDC_K_SUB_SHOWN) == BST_CHECKED) == false)
        page->GetDlgItemAs<CButton>(IDC_K_SUB_SHOWN)->Click();
      Choose(page, 0, row.family, row.entry);
      Row(page, 0, row.slot)->TypeAsUser(row.typed);
      EXPECT_EQ(PressWizardButton(&sheet, ID_WIZNEXT) && sheet.GetActiveIndex() == kSubChartStep + 1, row.passes);
      if (!row.passes) {
        EXPECT_EQ(sheet.GetActiveIndex(), kSubChartStep) << "the step is not left";
        EXPECT_EQ(messages, 1);
        return IDCANCEL;
      }
      EXPECT_TRUE(Finish(sheet));
      return static_cast<int>(ID_WIZFINISH);
    });
    if (!row.passes) continue;
    const CKChartSubParam* sub = written.GetSubParam(kDaily, 0);
    EXPECT_EQ(sub->GetID(1), row.id);
    EXPECT_EQ(sub->GetNParam(row.slot), row.stored);
  }
}

TEST_F(WizardKStepsTest, TheSubChartStepShowsEachIndicatorsOptionPairAndDecimals) {
  Run([](CKChartModeData& copy) { copy.SetFreq(kDaily); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
    CPropertyPage* page = SubCharts();
    const struct {
      int family;
      int entry;
      bool kdjPair;     // 1178/1179
      bool symbolPair;  // 1188/1189
    } rows[] = {{0, 29, true, false}, {2, 24, false, true}, {0, 3, false, false}};
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(row.family) + "/" + std::to_string(row.entry));
      Choose(page, 1, row.family, row.entry);
      EXPECT_EQ(Visible(page, IDC_K_SUB_OPTION + 2), row.kdjPair);
      EXPECT_EQ(Visible(page, IDC_K_SUB_OPTION + 3), row.kdjPair);
      EXPECT_EQ(Visible(page, IDC_K_SUB_MODE + 2), row.symbolPair);
      EXPECT_EQ(Visible(page, IDC_K_SUB_MODE + 3), row.symbolPair);
    }
    // The band indicator's width rows show two decimals, its others none.
    Choose(page, 1, 0, 32);
    const int decimals[] = {0, 2, 2, 0};
    for (int r = 0; r < kKChartSubRows; ++r) EXPECT_EQ(Row(page, 1, r)->GetDecimals(), decimals[r]) << r;
    // Another family starts on its first entry, its rows set up for it.
    List(page, IDC_K_SUB_TYPE + 1)->SelectAsUser(1);
    EXPECT_EQ(List(page, IDC_K_SUB_INDICATOR + 1)->GetCurSel(), 0);
    EXPECT_EQ(Row(page, 1, 0)->GetLower(), 0) << "the volume lines start at 0";
    return IDCANCEL;
  });
}

TEST_F(WizardKStepsTest, NoMainChartNeedsASubChartAndAHiddenSubChartKeepsItsIndicator) {
  Run(
      [](CKChartModeData& copy) {
        copy.SetFreq(kDaily);
        copy.SetMainChartTypeAll(kchart::kChartTypeNone);
        CKChartSubParam* second = copy.GetSubParam(kDaily, 1);
        second->SetID(0, 1000);
        second->SetID(1, 1004);
        second->SetNParam(0, 7);
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
        CPropertyPage* page = SubCharts();
        for (int sub = 0; sub < kKChartSubChartsPage; ++sub)
          if (page->IsDlgButtonChecked(IDC_K_SUB_SHOWN + sub) == BST_CHECKED) page->GetDlgItemAs<CButton>(IDC_K_SUB_SHOWN + sub)->Click();
        EXPECT_FALSE(PressWizardButton(&sheet, ID_WIZNEXT) && sheet.GetActiveIndex() != kSubChartStep);
        EXPECT_EQ(sheet.GetActiveIndex(), kSubChartStep);
        EXPECT_FALSE(messageTexts.empty());
        if (!messageTexts.empty()) {
          EXPECT_EQ(messageTexts.back(), LoadString(IDS_NO_MAIN_NO_SUB));
        }
        page->GetDlgItemAs<CButton>(IDC_K_SUB_SHOWN)->Click();
        EXPECT_TRUE(Finish(sheet));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_TRUE(written.GetSubParam(kDaily, 0)->IsShown());
  const CKChartSubParam* hidden = written.GetSubParam(kDaily, 1);
  EXPECT_FALSE(hidden->IsShown());
  EXPECT_EQ(hidden->GetID(1), 1004) << "a sub chart switched off keeps its indicator";
  EXPECT_EQ(hidden->GetNParam(0), 7);
}

TEST_F(WizardKStepsTest, TheChartTypeGoesToEveryFrequencyAndFinishRefusesASarEndNotAboveItsStart) {
  Run([](CKChartModeData& copy) { copy.SetFreq(kDaily); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(sheet.SetActivePage(kChartTypeStep));
    EXPECT_FALSE(Visible(chartType_, IDC_K_TICK_SIGNAL)) << "no login here: no account with the tick signals";
    chartType_->GetDlgItemAs<CButton>(IDC_K_MAIN_TYPES[2])->Click();
    EXPECT_TRUE(sheet.SetActivePage(kOverlayStep));
    if (overlays_->IsDlgButtonChecked(IDC_K_SAR) != BST_CHECKED) overlays_->GetDlgItemAs<CButton>(IDC_K_SAR)->Click();
    overlays_->GetDlgItemAs<CKVSpinBox>(IDC_K_SAR_PARAM)->TypeAsUser("0.10");
    overlays_->GetDlgItemAs<CKVSpinBox>(IDC_K_SAR_PARAM + 2)->TypeAsUser("0.1");
    // Finish from the last step shows the refusing step again.
    EXPECT_FALSE(Finish(sheet) && sheet.GetEndResult() != -1);
    EXPECT_EQ(sheet.GetActiveIndex(), kOverlayStep) << "the SAR's end is not above its start";
    EXPECT_FALSE(messageTexts.empty());
    if (!messageTexts.empty()) {
      EXPECT_EQ(messageTexts.back(), LoadString(IDS_K_SAR_ORDER));
    }
    overlays_->GetDlgItemAs<CKVSpinBox>(IDC_K_SAR_PARAM + 2)->TypeAsUser("0.2");
    EXPECT_TRUE(Finish(sheet));
    EXPECT_NE(sheet.GetEndResult(), -1);
    return static_cast<int>(ID_WIZFINISH);
  });
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int freq = CFrequencyUtility::GetAt(i);
    EXPECT_EQ(written.GetMainChartType(freq), 2) << freq;
  }
}

TEST_F(WizardKStepsTest, TheSubChartStepsApplyLaysTheCopiedFrequenciesOutAfresh) {
  Run(
      [](CKChartModeData& copy) {
        copy.SetFreq(kDaily);
        for (int freq : {kDaily, kWeekly, kOneMinute}) {
          copy.SetMainYRatio(freq, 0.5);
          for (int i = 0; i < kKChartSubChartsPage; ++i) copy.SetSubYRatio(freq, i, 0.25);
        }
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
        CPropertyPage* page = SubCharts();
        Choose(page, 0, 0, 3);  // MACD on the first sub chart of the day
        otherDialogs = [&](const ModalRequest& request) {
          auto* dialog = dynamic_cast<CWizardApplyMainFreq*>(request.dialog);
          if (dialog == nullptr) return IDCANCEL;
          // Only the week stays ticked.
          for (int i = 0; i < CFrequencyUtility::size(); ++i)
            if (CFrequencyUtility::GetAt(i) != kWeekly) dialog->CheckDlgButton(IDC_K_APPLY_FREQ_FIRST + i, BST_UNCHECKED);
          dialog->SendMessage(WM_COMMAND, IDOK, 0);
          return IDOK;
        };
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_APPLY_FREQS, BN_CLICKED), 0);
        otherDialogs = nullptr;
        EXPECT_TRUE(Finish(sheet));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(written.GetMainYRatio(kDaily), 0.0) << "the shown frequency's main chart";
  for (int i = 0; i < kKChartSubChartsPage; ++i) {
    EXPECT_EQ(written.GetSubYRatio(kWeekly, i), 0.0) << i;
    EXPECT_EQ(written.GetSubYRatio(kOneMinute, i), 0.25) << "not copied to: " << i;
  }
  EXPECT_EQ(written.GetSubParam(kWeekly, 0)->GetID(1), 1004);
}

TEST_F(WizardKStepsTest, EnterInTheSymbolIndicatorsEditResolvesItAndDoesNotFinish) {
  Run([](CKChartModeData& copy) { copy.SetFreq(kDaily); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
    CPropertyPage* page = SubCharts();
    if (page->IsDlgButtonChecked(IDC_K_SUB_SHOWN) != BST_CHECKED) page->GetDlgItemAs<CButton>(IDC_K_SUB_SHOWN)->Click();
    Choose(page, 0, 2, 24);  // the symbol-price indicator
    CWnd* edit = page->GetDlgItem(IDC_K_SUB_SYMBOL);
    EXPECT_TRUE(edit->IsWindowVisible());
    edit->SetFocus();
    page->SetDlgItemText(IDC_K_SUB_SYMBOL, "2330");
    MSG enter{};
    enter.hwnd = edit->GetSafeHwnd();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_TRUE(page->PreTranslateMessage(&enter)) << "Enter is the edit's, not the wizard's default button";
    SpinFor(0);
    EXPECT_EQ(sheet.GetEndResult(), -1) << "the wizard stays open";
    std::string shown;
    FormatSymbolInfo(kStock, shown);
    EXPECT_EQ(page->GetDlgItemText(IDC_K_SUB_SYMBOL), shown);
    EXPECT_TRUE(Finish(sheet));
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_EQ(written.GetSubParam(kDaily, 0)->GetID(1), 37);
  EXPECT_EQ(written.GetSubParam(kDaily, 0)->GetParam(), kStock);
}

// The editor keys as one table: each key names the catalogue's indicator at its family and entry, the keys cover
// every entry but family 5's last five, and a kind with slots is exactly an indicator with parameter rows; the
// rows hold the ranges the sub charts are set up with.
TEST_F(WizardKStepsTest, TheEditorKeysNameTheCataloguesIndicatorsAndTheirParameterRows) {
  std::span<const KMediatorKey> keys = KMediatorKeys();
  EXPECT_EQ(keys.size(), 132u);
  std::set<int> seen;
  int perFamily[kKChartSubTypes] = {};
  for (const KMediatorKey& row : keys) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(seen.insert(row.key).second) << "a key once";
    const std::string digits = std::to_string(row.key);
    const int family = digits[0] - '0';
    const int entry = std::stoi(digits.substr(1));
    ASSERT_GE(family, 1);
    ASSERT_LE(family, kKChartSubTypes);
    ++perFamily[family - 1];
    EXPECT_EQ(entry, perFamily[family - 1]) << "the entries of a family in order, from 1";
    EXPECT_EQ(GetIndicatorCatalogEntry(kKChartSubFamilies[family - 1], entry - 1).indicatorId, row.indicatorId);
    const bool hasRows = CKIndicatorParamRows::Find(row.indicatorId, nullptr) != nullptr;
    const bool slotted = row.kind == KEditorKind::Parameters || row.kind == KEditorKind::SignalLines ||
                         row.kind == KEditorKind::VolumeLines;
    EXPECT_EQ(slotted, hasRows);
    const bool text = row.indicatorId == 37 || row.indicatorId == 38 || row.indicatorId == 39 ||
                      row.indicatorId == 40 || row.indicatorId == 46;
    EXPECT_EQ(row.kind == KEditorKind::Text, text);
    EXPECT_EQ(FindKMediatorKey(row.key), &row);
  }
  for (int f = 0; f < kKChartSubTypes; ++f) {
    const int size = GetIndicatorFamilySize(GetIndicatorFamilyIndex(kKChartSubFamilies[f]));
    EXPECT_EQ(perFamily[f], f == 4 ? size - 5 : size) << "family " << f + 1;
  }
  for (int key : {535, 536, 537, 538, 539, 0, 10, 60}) EXPECT_EQ(FindKMediatorKey(key), nullptr) << key;
  // Some of the ranges the sub charts are set up with: KD, the volume's lines, the band, TWR, TLB, Bias.
  const struct {
    int id;
    std::vector<std::array<int, 3>> slots;  // minimum, maximum, decimals
  } ranges[] = {
      {1002, {{2, 720, 0}, {2, 720, 0}, {2, 720, 0}}},
      {2001, {{0, 360, 0}, {0, 360, 0}, {0, 360, 0}, {0, 360, 0}}},
      {1033, {{1, 720, 0}, {1, 1000, 2}, {1, 1000, 2}, {1, 720, 0}}},
      {1020, {{1, 10, 0}}},
      {1031, {{1, 1000, 0}}},
      {1008, {{2, 45, 0}, {1, 90, 0}}},
  };
  for (const auto& range : ranges) {
    int count = 0;
    const KSubParamRow* rows = CKIndicatorParamRows::Find(range.id, &count);
    ASSERT_EQ(count, static_cast<int>(range.slots.size())) << range.id;
    for (int r = 0; r < count; ++r)
      EXPECT_EQ((std::array<int, 3>{rows[r].lo, rows[r].hi, rows[r].decimals}), range.slots[static_cast<size_t>(r)])
          << range.id << " slot " << r;
  }
}

// Every key chosen on a sub chart as the user chooses it: its slots show with the parameter rows' labels,
// ranges and decimals (two only for the band's width), the line switches only for the signal and volume
// lines (the previous indicator's hidden first), the text group only for the text indicators, the option pair
// only for key 130 and the symbol's pair only for key 325.
TEST_F(WizardKStepsTest, EachEditorKeySetsTheSubChartsSlotsLinesTextAndPairsUp) {
  Run([](CKChartModeData& copy) { copy.SetFreq(kDaily); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
    CPropertyPage* page = SubCharts();
    constexpr int sub = 1;
    for (const KMediatorKey& row : KMediatorKeys()) {
      SCOPED_TRACE(row.key);
      const std::string digits = std::to_string(row.key);
      Choose(page, sub, digits[0] - '0' - 1, std::stoi(digits.substr(1)) - 1);
      int count = 0;
      const KSubParamRow* rows = CKIndicatorParamRows::Find(row.indicatorId, &count);
      // The signal lines' fourth slot is their line switch, not a value.
      const int slots = row.kind == KEditorKind::SignalLines ? 3 : count;
      for (int r = 0; r < kKChartSubRows; ++r) {
        CKVSpinBox* spin = Row(page, sub, r);
        const int id = IDC_K_SUB_PARAM + sub * kKChartSubRows + r;
        EXPECT_EQ(Visible(page, id), r < slots) << "slot " << r;
        if (r < slots) {
          EXPECT_EQ(spin->GetLower(), rows[r].lo) << "slot " << r;
          EXPECT_EQ(spin->GetUpper(), rows[r].hi) << "slot " << r;
          EXPECT_GE(spin->GetValue(), rows[r].lo) << "slot " << r;
          EXPECT_LE(spin->GetValue(), rows[r].hi) << "slot " << r;
        }
        const bool bandWidth = row.indicatorId == 1033 && (r == 1 || r == 2);
        EXPECT_EQ(spin->GetDecimals(), bandWidth ? 2 : 0) << "slot " << r;
        const bool line = row.kind == KEditorKind::VolumeLines || (row.kind == KEditorKind::SignalLines && r == 3);
        EXPECT_EQ(Visible(page, IDC_K_SUB_LINE + sub * kKChartSubRows + r), line) << "line " << r;
      }
      EXPECT_EQ(Visible(page, IDC_K_SUB_SYMBOL + sub), row.kind == KEditorKind::Text);
      EXPECT_EQ(Visible(page, IDC_K_SUB_OPTION + 2 * sub), row.key == 130);
      EXPECT_EQ(Visible(page, IDC_K_SUB_OPTION + 2 * sub + 1), row.key == 130);
      EXPECT_EQ(Visible(page, IDC_K_SUB_MODE + 2 * sub), row.key == 325);
      EXPECT_EQ(Visible(page, IDC_K_SUB_MODE + 2 * sub + 1), row.key == 325);
    }
    return IDCANCEL;
  });
}

// Family 5's entries 35 to 39 have no key: choosing one leaves the slots as they were, where an entry with a key
// sets them up again. A value typed for KD that lies outside RSI's range is not carried over: RSI starts from the
// copy's value.
TEST_F(WizardKStepsTest, AnEntryWithoutAKeyChangesNothingAndAnotherIndicatorStartsFromTheCopy) {
  Run([](CKChartModeData& copy) { copy.SetFreq(kDaily); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(sheet.SetActivePage(kSubChartStep));
    CPropertyPage* page = SubCharts();
    constexpr int sub = 2;
    constexpr int kLeftOver = 77;
    List(page, IDC_K_SUB_TYPE + sub)->SelectAsUser(4);
    EXPECT_GE(List(page, IDC_K_SUB_INDICATOR + sub)->GetCount(), 39);
    const int cleared = Row(page, sub, 0)->GetValue();
    EXPECT_NE(cleared, kLeftOver);
    const struct {
      int entry;
      bool keyed;
    } rows[] = {{3, true}, {34, false}, {35, false}, {36, false}, {37, false}, {38, false}, {33, true}};
    for (const auto& row : rows) {
      SCOPED_TRACE(row.entry + 1);
      Row(page, sub, 0)->SetPos(kLeftOver);
      List(page, IDC_K_SUB_INDICATOR + sub)->SelectAsUser(row.entry);
      EXPECT_EQ(Row(page, sub, 0)->GetValue(), row.keyed ? cleared : kLeftOver);
    }
    // KD at 700, then RSI: the copy's RSI value, not 700.
    Choose(page, sub, 0, 1);
    Row(page, sub, 0)->TypeAsUser("700");
    Choose(page, sub, 0, 0);
    CTAIndexArgument rsi;
    EXPECT_TRUE(Copy(sheet)->GetSubChartArgs(kDaily, sub, 1001, rsi));
    EXPECT_FALSE(rsi.m_params.empty());
    if (!rsi.m_params.empty()) {
      EXPECT_EQ(Row(page, sub, 0)->GetValue(), rsi.m_params[0]);
    }
    EXPECT_NE(Row(page, sub, 0)->GetValue(), 700);
    return IDCANCEL;
  });
}

// Without the tick-signal feature its box stays hidden on the chart-type step. The compare chart needs a compare
// symbol: leaving the step with none opens the symbol search, and cancelling it keeps the step.
TEST_F(WizardKStepsTest, TheChartTypeStepHidesTheTickSignalsWithoutTheirFeatureAndAskForACompareSymbol) {
  int searches = 0;
  otherDialogs = [&](const ModalRequest& request) {
    if (dynamic_cast<CSymbolSearchDlg*>(request.dialog) != nullptr) ++searches;
    return IDCANCEL;
  };
  Run([](CKChartModeData& copy) {
        copy.SetFreq(kDaily);
        copy.SetCompareSymbol("");
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kChartTypeStep));
        CPropertyPage* page = chartType_;
        EXPECT_FALSE(Visible(page, IDC_K_TICK_SIGNAL)) << "no login with ZEP02";
        page->GetDlgItemAs<CButton>(IDC_K_MAIN_TYPES[kKChartMainTypeCompare])->Click();
        page->SetDlgItemText(IDC_K_COMPARE_SYMBOL, "");
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_EQ(searches, 1) << "the symbol search opened";
        EXPECT_EQ(sheet.GetActiveIndex(), kChartTypeStep) << "the step is kept";
        // Another main type leaves without asking.
        page->GetDlgItemAs<CButton>(IDC_K_MAIN_TYPES[0])->Click();
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_EQ(sheet.GetActiveIndex(), kChartTypeStep + 1);
        EXPECT_EQ(searches, 1);
        return IDCANCEL;
      });
}

}  // namespace wizard_k_steps_test
