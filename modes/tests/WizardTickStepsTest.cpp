// The tick mode's wizard steps on the real wizard: the symbol step (the copy's symbol or its watch list's
// first, a typed text looked up, no lookup when the focus goes to Cancel, the cycle time's range) and the
// layout step (the kind list's order and what a layout keeps or selects), each written into the tick copy at
// Finish.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_Tick_1.h"
#include "modes/wizard/WizardPP_Tick_2.h"
#include "modes/wizard/WizardPP_Tick_3.h"
#include "modes/wizard/WizardPP_Tick_4.h"
#include "modes/wizard/WizardPP_Tick_5.h"
#include "modes/ModeSheetHooks.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/WizardUser.h"
#include "tick/TickModeData.h"

namespace wizard_tick_steps_test {

// The symbol loaded into the copy; kOtherStock is the one typed, so a lookup shows as a change
// from the first to the second.
constexpr const char* kStock = "2330.TW";
constexpr const char* kOtherStock = "2317.TW";
// A symbol of a type without CDP levels.
constexpr const char* kNoCdpFuture = "TXFSP.TW";

// Each test hands Run one function that fills the tick copy and one that acts as the user while
// the wizard is open. The sheet lives only inside Run, so what a test checks afterwards is the
// snapshot in `written`. The step pointers own nothing and point at the pages made last.
class WizardTickStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    // Run dereferences the cast tick copy without a null check, so the mode-data classes must be
    // registered before any test body starts.
    ASSERT_TRUE(RegisterModeDataClasses());
    // Two stocks the symbol table knows, as the market's symbol file gives them.
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
    CSymbolTableMgr* table = stockMgr.GetSymbolTableMgr();
    ASSERT_NE(table, nullptr);
    for (const char* stock : {kStock, kOtherStock}) {
      AddPageSymbol(stock, 1, 1);
      table->AddSymbol(stock, stock);
      table->SetValue(stock, kSymbolFieldType, 1);
    }
    // The last argument is the symbol's type. Only the page symbols get this one; the typed lookup
    // test needs just the two stocks in the symbol table.
    AddPageSymbol(kNoCdpFuture, 1, kTickNoCdpTypeA);
    // Each call makes five new pages and points step1_ to step5_ at them, so the pointers follow
    // the current run. The function captures the fixture, which is why TearDown replaces it with
    // an empty one.
    SetWizardModePages(PM_TICK, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      step1_ = Keep<CWizardPP_Tick_1>(pages);
      step2_ = Keep<CWizardPP_Tick_2>(pages);
      step3_ = Keep<CWizardPP_Tick_3>(pages);
      step4_ = Keep<CWizardPP_Tick_4>(pages);
      step5_ = Keep<CWizardPP_Tick_5>(pages);
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_TICK, {});
    ModeSheetTestBase::TearDown();
  }
  // Runs the wizard on the tick steps as the switch to the tick mode opens it; `prepare` sets the copy up first.
  INT_PTR Run(const std::function<void(CTickModeData&)>& prepare, const std::function<int(CWizardPropertySheet&)>& body) {
    CWizardPropertySheet sheet("", nullptr);
    // Replaces the page of the run before, whose sheet is already gone. As a member it outlives
    // the local sheet that holds its plain pointer.
    choice_ = std::make_unique<CWizardPage>();
    sheet.AddPage(choice_.get());
    sheet.SetTarget(nullptr);
    // The copy is filled before the steps are added and shown, so they load the prepared values
    // and not the defaults.
    prepare(*dynamic_cast<CTickModeData*>(sheet.GetModeData(PM_TICK)));
    choice_->AddModePages(PM_TICK - 1);
    // The choice page has index 0, so the tick steps 1 to 5 have the same numbers as page indices,
    // and the tests pass those to SetActivePage.
    sheet.SetActivePage(1);
    // Answers each modal request of the run. A message box raised while the body is acting comes
    // here too: it is counted and answered with OK, so a refusing step cannot block the test. A
    // dialog other than the wizard is cancelled, and the wizard itself runs the body, whose return
    // value becomes its result.
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        ++messages;
        return IDOK;
      }
      if (request.dialog != &sheet) return IDCANCEL;
      // Lets the messages posted while the wizard opened be handled before the body looks at it.
      SpinFor(0);
      return body(sheet);
    });
    const INT_PTR result = kvDoModal(&sheet);
    SetModalResponder(nullptr);
    // Taken whatever the result was, also after a cancel, and by value, because the sheet and its
    // copies end with this function.
    written = *dynamic_cast<CTickModeData*>(sheet.GetModeData(PM_TICK));
    return result;
  }
  // Returns the kind numbers kept as item data, in the order shown, and not the row indices.
  // Without the combo the result is empty.
  static std::vector<int> Kinds(CDialog* page) {
    std::vector<int> kinds;
    auto* combo = page->GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_SUBCHART);
    for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i) kinds.push_back(static_cast<int>(combo->GetItemData(i)));
    return kinds;
  }
  // Gives the kind of the selected row, or 0 when no row is selected. The combo must exist, so the
  // step has to be created first.
  static int Selected(CDialog* page) {
    auto* combo = page->GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_SUBCHART);
    return combo->GetCurSel() >= 0 ? static_cast<int>(combo->GetItemData(combo->GetCurSel())) : 0;
  }
  // Finish from the last step.
  static bool Finish(CWizardPropertySheet& sheet) {
    // Going to the last page makes the current step give up the focus first. If it refuses, Finish
    // is not pressed and the result is false.
    return sheet.SetActivePage(sheet.GetPageCount() - 1) && PressWizardButton(&sheet, ID_WIZFINISH);
  }

  template <class Step>
  static Step* Keep(std::vector<std::unique_ptr<CPropertyPage>>& pages) {
    auto step = std::make_unique<Step>();
    // The plain pointer is taken before the move, since `step` is null after it.
    Step* kept = step.get();
    pages.push_back(std::move(step));
    return kept;
  }

  std::unique_ptr<CWizardPage> choice_;
  CWizardPP_Tick_1* step1_ = nullptr;
  CWizardPP_Tick_2* step2_ = nullptr;
  CWizardPP_Tick_3* step3_ = nullptr;
  CWizardPP_Tick_4* step4_ = nullptr;
  CWizardPP_Tick_5* step5_ = nullptr;
  CTickModeData written;
  // Counts over all runs of one test; Run does not reset it.
  int messages = 0;
};

// The first run only reads the list and cancels. The rows then load a layout and a kind, perhaps
// click another layout, and finish. For example {1, 1, 2, 2, 2} loads layout 1 with kind 1 and
// clicks layout 2; kind 1 does not exist there, so kind 2 is selected, and the copy ends with
// layout 2 and kind 2.
TEST_F(WizardTickStepsTest, TheKindListFollowsTheInsertTableAndEachLayoutKeepsOrSelectsItsKind) {
  // Layout 1 offers every kind but the never-offered ones, in the insert table's order.
  Run([](CTickModeData& copy) { copy.SetLayout(1); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(sheet.SetActivePage(2));
    const std::vector<int> kinds = Kinds(step2_);
    const std::vector<int> head(kinds.begin(), kinds.begin() + 9);
    // Only the first nine kinds are compared in order. Of the others the test fixes the kinds that
    // must be missing and the last one, 50.
    EXPECT_EQ(head, (std::vector<int>{1, 2, 3, 4, 21, 5, 30, 6, 31}));
    for (int never : {32, 33, 34, 35, 41, 43, 44}) EXPECT_EQ(std::count(kinds.begin(), kinds.end(), never), 0) << never;
    EXPECT_EQ(kinds.back(), 50);
    return IDCANCEL;
  });
  const struct {
    int layout;      // loaded
    int kind;        // loaded
    int click;       // a layout clicked, 0 none
    int shownKind;   // selected after it
    int savedKind;   // written at Finish
  } rows[] = {
      {5, 2, 0, 3, 3},  // layout 5 shows no kind 2: its own kind 3
      {1, 1, 2, 2, 2},  // kind 1 goes with layout 1 only
      {1, 7, 4, 7, 7},  // a kind every layout allows stays
      {2, 33, 0, 2, 2}, // a stored kind never offered: the layout's own
  };
  for (const auto& row : rows) {
    // Names the row by layout and kind: layout 5 with kind 2 gives 502, layout 2 with kind 33
    // gives 233.
    SCOPED_TRACE(row.layout * 100 + row.kind);
    const INT_PTR result = Run(
        [&](CTickModeData& copy) {
          copy.SetLayout(row.layout);
          copy.SetSubchart(row.kind);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(2));
          EXPECT_EQ(step2_->GetLayoutIcon(row.layout)->IsChecked(), TRUE);
          if (row.click != 0) { EXPECT_TRUE(step2_->GetLayoutIcon(row.click)->ClickAsUser()); }
          EXPECT_EQ(Selected(step2_), row.shownKind);
          EXPECT_TRUE(Finish(sheet));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    // Without a click the loaded layout must come back unchanged, even in the rows where the step
    // replaced its kind.
    EXPECT_EQ(written.GetStoredLayout(), row.click != 0 ? row.click : row.layout);
    EXPECT_EQ(written.GetSubchart(), row.savedKind);
  }
}

// One run goes through three stages that build on each other: a typed text that is left alone, the
// same text looked up with Enter, and a cycle time that is first refused and then accepted. The
// copy starts with kStock, so an unchanged symbol proves that no lookup took place.
TEST_F(WizardTickStepsTest, TheSymbolStepLooksUpTypedTextButNotOnTheWayToCancel) {
  const INT_PTR result = Run([](CTickModeData& copy) { copy.SetSymbolID(kStock, TRUE, 0); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(step1_->GetSymbol(), kStock);
    EXPECT_FALSE(step1_->GetDlgItemText(IDC_WIZARD_TICK_SYMBOL).empty()) << "the symbol's text shows";
    // Typed text, then the focus to Cancel: no lookup.
    CWnd* edit = step1_->GetDlgItem(IDC_WIZARD_TICK_SYMBOL);
    edit->SetFocus();
    step1_->SetDlgItemText(IDC_WIZARD_TICK_SYMBOL, kOtherStock);
    sheet.GetDlgItem(IDCANCEL)->SetFocus();
    // The notice is sent by hand after the focus has moved, so Cancel already has the focus when
    // the step decides whether to look the text up.
    step1_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_TICK_SYMBOL, EN_KILLFOCUS), 0);
    EXPECT_EQ(step1_->GetSymbol(), kStock);
    // The same text with Enter is looked up and goes into the copy at once.
    edit->SetFocus();
    MSG enter;
    enter.hwnd = edit->GetSafeHwnd();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    // A true result means the step used the key itself, so it does not travel on to the sheet's
    // default button.
    EXPECT_TRUE(step1_->PreTranslateMessage(&enter)) << "Enter presses neither Next nor Finish";
    EXPECT_EQ(step1_->GetSymbol(), kOtherStock);
    std::string inCopy;
    // Read while the wizard is still open, which shows that the lookup writes the symbol without
    // waiting for Finish.
    sheet.GetModeData(PM_TICK)->GetSymbolID(inCopy);
    EXPECT_EQ(inCopy, kOtherStock);
    // The symbol rotation's cycle time outside 3 to 180 keeps the wizard on the step, also when the step list's
    // closing entry asks for Finish.
    step1_->GetDlgItemAs<CButton>(IDC_WIZARD_TICK_SYMBOL_ROTATE)->Click();
    step1_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_TICK_SYMBOL_CYCLE)->TypeAsUser("200");
    // The low word carries the index of the clicked entry. The page count is 6 here, the choice
    // page and five steps, one past the last step's index 5, and so it names the closing entry.
    step1_->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(sheet.GetPageCount(), 0));
    SpinFor(0);
    // The sheet has not ended: -1 stands here instead of ID_WIZFINISH.
    EXPECT_EQ(sheet.GetEndResult(), -1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the refusing step is shown";
    EXPECT_EQ(messages, 1);
    // 30 lies inside the range, so the step can now be left and Finish goes through. The same
    // number is expected in the copy at the end.
    step1_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_TICK_SYMBOL_CYCLE)->TypeAsUser("30");
    EXPECT_TRUE(Finish(sheet));
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  std::string symbol;
  written.GetSymbolID(symbol);
  EXPECT_EQ(symbol, kOtherStock);
  EXPECT_EQ(written.GetSymbolRotate(), 1);
  EXPECT_EQ(written.GetSymbolCycleTime(), 30);
}

TEST_F(WizardTickStepsTest, TheSymbolStepShowsTheCopysSymbolOnlyWhenTheExchangeTableListsItsExchange) {
  ExpectShownOnlyOnListedExchanges(kStock, [&] {
    // The start value differs from an empty text, so a run whose body was never called is not
    // taken for a step that shows nothing.
    std::string shown = "unread";
    Run([](CTickModeData& copy) { copy.SetSymbolID(kStock, TRUE, 0); }, [&](CWizardPropertySheet&) {
      shown = step1_->GetDlgItemText(IDC_WIZARD_TICK_SYMBOL);
      return IDCANCEL;
    });
    return shown;
  });
}

// In the first row the focus alone moves the scale from 2 to 4, the percentage scale. The second
// keeps scale 5 because the box is not touched. The third loads a symbol without CDP levels, so
// the loaded CDP switch of 1 is written back as 0.
TEST_F(WizardTickStepsTest, TheChartStepTakesThePercentageScaleOnFocusAndDropsCdpForSymbolsWithout) {
  const struct {
    const char* symbol;
    int scale;       // loaded
    bool focus;      // the percentage box gets the focus
    int savedScale;
    int savedCdp;
  } rows[] = {{kStock, 2, true, 4, 1}, {kStock, 5, false, 5, 1}, {kNoCdpFuture, 1, false, 1, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol + std::to_string(row.scale));
    Run(
        [&](CTickModeData& copy) {
          copy.SetSymbolID(row.symbol, TRUE, 0);
          copy.SetYScale(row.scale);
          copy.SetShowCDP(1);
          // Loaded as 1, so the 0 expected after Finish can only come from the step.
          copy.SetShowAlertPrice(1);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(3));
          if (row.focus) {
            // The focus notice is sent to the page directly, so the scale changes without real
            // window focus. The value is typed only afterwards.
            step3_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_TICK_PERCENT, EN_SETFOCUS), 0);
            step3_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_TICK_PERCENT)->TypeAsUser("7");
          }
          EXPECT_EQ(step3_->IsDlgButtonChecked(IDC_WIZARD_TICK_SCALE_PERCENT) == BST_CHECKED, row.savedScale == 4);
          EXPECT_EQ(step3_->GetDlgItem(IDC_WIZARD_TICK_CDP)->IsWindowEnabled() != FALSE, row.savedCdp == 1);
          EXPECT_TRUE(Finish(sheet));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(written.GetYScale(), row.savedScale);
    // The percentage is compared only where the row typed one; the other rows leave it as loaded.
    if (row.focus) { EXPECT_EQ(written.GetPercent(), 7); }
    EXPECT_EQ(written.GetShowCDP(), row.savedCdp);
    EXPECT_EQ(written.GetShowAlertPrice(), 0) << "a shown chart step writes the alert price off";
  }
}

// All rows load volume 3, scale 1 and the largest-minute switch on. One click on the volume box
// must write 1, 2 and 0 for them. A second click must bring back the loaded 3, 1 and 1, as if the
// box had not been touched, which is what the last row compares with.
TEST_F(WizardTickStepsTest, TheVolumeStepBringsItsChoicesBackAndWritesNoVolumeAsOneZeroAndTwo) {
  const struct {
    bool switchOff;   // the volume box clicked once
    bool switchBack;  // and once more
    int volume;
    int maxMinute;
    int scale;
  } rows[] = {{true, false, 1, 0, 2}, {true, true, 3, 1, 1}, {false, false, 3, 1, 1}};
  for (const auto& row : rows) {
    // Gives 10 for one click, 11 for two and 0 for none.
    SCOPED_TRACE(row.switchOff * 10 + row.switchBack);
    Run(
        [](CTickModeData& copy) {
          copy.SetVolume(3);
          copy.SetVolumeScale(1);
          copy.SetShowMaxMinuteVol(1);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(4));
          for (int id : {IDC_WIZARD_TICK_VOLUME, IDC_WIZARD_TICK_VOLUME_LOTS, IDC_WIZARD_TICK_VOLUME_SEPARATE,
                         IDC_WIZARD_TICK_MAX_MINUTE_VOL})
            EXPECT_EQ(step4_->IsDlgButtonChecked(id), BST_CHECKED) << id;
          auto* volume = step4_->GetDlgItemAs<CButton>(IDC_WIZARD_TICK_VOLUME);
          if (row.switchOff) volume->Click();
          if (row.switchBack) volume->Click();
          EXPECT_TRUE(Finish(sheet));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(written.GetVolume(), row.volume);
    EXPECT_EQ(written.GetShowMaxMinuteVol(), row.maxMinute);
    EXPECT_EQ(written.GetVolumeScale(), row.scale);
  }
}

// Runs the same steps twice, with system pages editable or not. Only kind 46 in the offered list
// may differ; the stored kind 45 stays in the rotation both times.
TEST_F(WizardTickStepsTest, TheRotationStepOffersSystemKindsOnlyWhenAllowedAndARemovedKindReturnsToItsPlace) {
  for (const bool editSystem : {false, true}) {
    SCOPED_TRACE(editSystem);
    SetModeSheetHooks({[] { return std::optional<int>(0); }, [editSystem] { return editSystem; }});
    Run(
        [](CTickModeData& copy) {
          copy.SetRotatePaneID({45, 3, 7});
          copy.SetSelectRotatePaneID({7});
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(5));
          EXPECT_EQ(step5_->GetRotation(), (std::vector<int>{45, 3, 7})) << "a stored kind 45 shows in any case";
          EXPECT_EQ(step5_->GetChecked(), (std::vector<int>{7}));
          std::vector<int> offered = step5_->GetOffered();
          EXPECT_EQ(std::count(offered.begin(), offered.end(), 3), 0) << "a chosen kind is not offered";
          // Kind 3 removed: it is offered again where it stands among the kinds, right after kind 2.
          auto* rotation = step5_->GetDlgItemAs<CListBox>(IDC_WIZARD_TICK_ROTATION);
          // The rotation is {45, 3, 7}, so row 1 is kind 3.
          EXPECT_TRUE(rotation->SelectAsUser(1));
          step5_->GetDlgItemAs<CButton>(IDC_WIZARD_TICK_REMOVE)->Click();
          offered = step5_->GetOffered();
          const auto at = std::find(offered.begin(), offered.end(), 3);
          // The two checks on `at` come first, because reading the entry before it is valid only
          // when kind 3 was found and is not the first.
          EXPECT_TRUE(at != offered.begin() && at != offered.end() && *(at - 1) == 2);
          EXPECT_EQ(std::count(offered.begin(), offered.end(), 46), editSystem ? 1 : 0);
          // The checked kind moves up with its check.
          EXPECT_TRUE(rotation->SelectAsUser(1));
          // Removing kind 3 left {45, 7}, so row 1 is now the checked kind 7, and one step up
          // gives {7, 45}.
          step5_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_TICK_UP, BN_CLICKED), 0);
          EXPECT_EQ(step5_->GetRotation(), (std::vector<int>{7, 45}));
          // The rotation step is the last page and already shown, so Finish can be pressed
          // directly.
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(written.GetRotatePaneID(), (std::vector<UINT>{7, 45}));
    EXPECT_EQ(written.GetSelectRotatePaneID(), (std::vector<UINT>{7}));
  }
}

}  // namespace wizard_tick_steps_test
