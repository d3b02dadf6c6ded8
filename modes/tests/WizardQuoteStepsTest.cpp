// The quote table's wizard steps on the real wizard: the list step's name of the list (the default list for a
// type without names or a symbol list the manager does not know, a lost group leaving the text), the edit
// button of user lists only, the locks, the accelerators added once, and the step list's closing entry.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/ListID.h"
#include "modes/ModeDataClasses.h"
#include "modes/ModePS_Quote.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "modes/wizard/WizardPP_Quote_1.h"
#include "modes/wizard/WizardPP_Quote_2.h"
#include "modes/wizard/WizardPP_Quote_3.h"
#include "modes/wizard/WizardPP_Quote_4.h"
#include "modes/wizard/WizardPP_Quote_5.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/WizardUser.h"

namespace wizard_quote_steps_test {

// Run opens a wizard on the quote mode, lets the test change the sheet's copy of the mode data,
// then plays the user inside the modal call. The factory set in SetUp keeps a pointer to each
// step, so a body can read and work a step's controls directly, even when another step is shown.
// When the modal call returns, the copy is saved in written, and the tests compare that with what
// they stored at the start. Symbol lists, groups and column titles come from the global stockMgr,
// so a test adds its own before it calls Run.
constexpr const char* kDefaultList = "ID_1";
constexpr const char* kDefaultListName = "Watch";
constexpr const char* kOtherList = "ID_2";
constexpr const char* kOtherListName = "Banks";
// The display step's page: after the choice page, the list and the columns steps.
constexpr int kDisplayStep = 3;

// The step pointers are borrowed from pages that go to the sheet, and are good only inside a body
// passed to Run. Afterwards the tests use written and messages, which belong to the fixture.
class WizardQuoteStepsTest : public ModeSheetTestBase {
 protected:
  // Two user lists are added so that a fallback to the default can be told from a list found by
  // its own id. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    ASSERT_NE(lists, nullptr);
    ASSERT_TRUE(lists->AddSymbolList(kDefaultList, kListUser, kDefaultListName, "2330.TW", 1));
    ASSERT_TRUE(lists->AddSymbolList(kOtherList, kListUser, kOtherListName, "2882.TW", 1));
    lists->SetDefaultListID(kDefaultList);
    SetWizardModePages(PM_QUOTE, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages = MakeQuoteWizardSteps();
      // The steps come in the order list, columns, display, groups, alerts. The casts tie each
      // pointer to its position: were the order to change, the pointer would be null instead of
      // naming the wrong step.
      list_ = dynamic_cast<CWizardPP_Quote_1*>(pages.front().get());
      display_ = dynamic_cast<CWizardPP_Quote_3*>(pages[2].get());
      groups_ = dynamic_cast<CWizardPP_Quote_4*>(pages[3].get());
      alerts_ = dynamic_cast<CWizardPP_Quote_5*>(pages[4].get());
      columns_ = dynamic_cast<CWizardPP_Quote_2*>(pages[1].get());
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    // The factory holds this fixture's address and must not outlive it.
    SetWizardModePages(PM_QUOTE, {});
    ModeSheetTestBase::TearDown();
  }
  // Returns the modal result and leaves the sheet's data in written. prepare works on the copy
  // before the steps are added, so the steps meet the prepared values. The body runs when the
  // sheet itself asks for its modal answer. The messages count is not reset here, so a test that
  // calls this in a loop clears it for each row.
  INT_PTR Run(const std::function<void(CQuoteModeData&)>& prepare, const std::function<int(CWizardPropertySheet&)>& body) {
    CWizardPropertySheet sheet("", nullptr);
    choice_ = std::make_unique<CWizardPage>();
    sheet.AddPage(choice_.get());
    sheet.SetTarget(nullptr);
    prepare(*dynamic_cast<CQuoteModeData*>(sheet.GetModeData(PM_QUOTE)));
    choice_->AddModePages(PM_QUOTE - 1);
    sheet.SetActivePage(1);
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        // Message boxes are counted, not recorded: the tests here ask whether the user was told,
        // not in which words.
        ++messages;
        return IDOK;
      }
      // Any dialog a step opens on top of the wizard is cancelled at once, so a click cannot leave
      // the test waiting.
      if (request.dialog != &sheet) return IDCANCEL;
      SpinFor(0);
      return body(sheet);
    });
    const INT_PTR result = kvDoModal(&sheet);
    SetModalResponder(nullptr);
    // Copied because the sheet and its data end with this function. It happens after a cancel too,
    // which lets a test show that a refused Finish wrote nothing.
    written = *dynamic_cast<CQuoteModeData*>(sheet.GetModeData(PM_QUOTE));
    return result;
  }
  // Changes the copy's list number 1 in place, and does nothing if the copy has none.
  static void SetList(CQuoteModeData& copy, int type, const std::string& name) {
    if (CListID* list = copy.GetListID(1)) copy.InitListID(*list, type, name);
  }

  std::unique_ptr<CWizardPage> choice_;
  CWizardPP_Quote_1* list_ = nullptr;
  CWizardPP_Quote_3* display_ = nullptr;
  CWizardPP_Quote_2* columns_ = nullptr;
  CWizardPP_Quote_4* groups_ = nullptr;
  CWizardPP_Quote_5* alerts_ = nullptr;
  int messages = 0;
  CQuoteModeData written;
};

TEST_F(WizardQuoteStepsTest, TheListStepNamesTheListAndKeepsTypeAndNameThroughFinish) {
  // The name shown and the edit button depend on different things. Types 4 and 5 show the default
  // list's name with the button off, whatever name is stored. Type 1 has the button on even when
  // its list is unknown: "ID_9" shows "Watch" and can still be clicked.
  const struct {
    int type;
    const char* name;
    const char* shown;
    bool editable;
  } rows[] = {
      {4, "whatever", kDefaultListName, false},  // no names of its own: the default list's
      {5, "", kDefaultListName, false},
      {1, "", kDefaultListName, true},           // a user list without a name
      {1, "ID_9", kDefaultListName, true},       // one the manager does not know
      {1, kOtherList, kOtherListName, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.type) + row.name);
    std::string held;  // the name the copy's list id holds before the wizard
    Run(
        [&](CQuoteModeData& copy) {
          SetList(copy, row.type, row.name);
          // Read back from the list id instead of using row.name, so the check at the end does not
          // depend on how InitListID stores a name.
          held = copy.GetListID(1)->GetText();
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_EQ(list_->GetDlgItemText(IDC_WIZARD_QUOTE_LIST_NAME), row.shown);
          EXPECT_EQ(list_->GetDlgItem(IDC_WIZARD_QUOTE_LIST_EDIT)->IsWindowEnabled() != FALSE, row.editable);
          // Editing a list the manager does not hold opens nothing.
          list_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_QUOTE_LIST_EDIT, BN_CLICKED), 0);
          EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 1));
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
          return static_cast<int>(ID_WIZFINISH);
        });
    const CListID* list = written.GetListID(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetType(), row.type);
    // The default's name is for display only. After Finish the "ID_9" row still holds the name it
    // began with, not the default list's id.
    EXPECT_EQ(list->GetText(), held);
  }
}

TEST_F(WizardQuoteStepsTest, ALostGroupLeavesTheNameAndTheLocksAreWrittenAtFinish) {
  Run([](CQuoteModeData& copy) { SetList(copy, 2, "NO_SUCH_GROUP"); }, [&](CWizardPropertySheet& sheet) {
    EXPECT_FALSE(list_->GetDlgItem(IDC_WIZARD_QUOTE_LIST_EDIT)->IsWindowEnabled()) << "a group is not edited here";
    list_->SetDlgItemText(IDC_WIZARD_QUOTE_LIST_NAME, "kept");
    // Called directly with the group that cannot be found: the text typed just before must
    // survive, neither emptied nor replaced by the default list's name.
    list_->ShowListName(2, "NO_SUCH_GROUP");
    EXPECT_EQ(list_->GetDlgItemText(IDC_WIZARD_QUOTE_LIST_NAME), "kept");
    list_->GetDlgItemAs<CButton>(IDC_WIZARD_QUOTE_LOCK_SYMBOL)->Click();
    list_->GetDlgItemAs<CButton>(IDC_WIZARD_QUOTE_LOCK_GROUP)->Click();
    EXPECT_EQ(written.IsSymbolLocked(), FALSE) << "nothing reaches the copy before Finish";
    // The step list's closing entry finishes as the Finish button does.
    list_->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(sheet.GetPageCount(), 0));
    SpinFor(0);
    // Hands back what the closing entry made of the sheet, so this body does not decide the
    // outcome itself.
    return sheet.GetEndResult();
  });
  EXPECT_TRUE(written.IsSymbolLocked());
  EXPECT_TRUE(written.GetLockGroup());
}

TEST_F(WizardQuoteStepsTest, FinishAndCancelGetTheirLettersOnce) {
  Run([](CQuoteModeData&) {}, [&](CWizardPropertySheet& sheet) {
    // Back to the choice page and on to the step again.
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_TRUE(sheet.SetActivePage(1));
    SpinFor(0);
    const std::string finish = sheet.GetDlgItem(ID_WIZFINISH)->GetWindowText();
    const std::string cancel = sheet.GetDlgItem(IDCANCEL)->GetWindowText();
    // The first and the last place being equal rules out a second letter, but it also holds when
    // there is none, as both searches then give npos. The next check rules that out.
    EXPECT_EQ(finish.find("(&K)"), finish.rfind("(&K)"));
    EXPECT_NE(finish.find("(&K)"), std::string::npos);
    EXPECT_EQ(cancel.find("(&C)"), cancel.rfind("(&C)"));
    EXPECT_NE(cancel.find("(&C)"), std::string::npos);
    return IDCANCEL;
  });
}

TEST_F(WizardQuoteStepsTest, TheDisplayStepGivesEmptyFacesTheDefaultsAndKeepsThePeriodWhileNotCycling) {
  // The stored period is 7 in each row, so a 7 afterwards means the typed number was ignored. In
  // the first row 60 is within range and still not written, because cycling is off; in the second
  // the click turns cycling on and 30 replaces the 7.
  const struct {
    int cycleMode;      // stored
    bool clickCycle;    // the cycling box clicked
    const char* typed;  // into the period
    bool refused;       // Finish keeps the step
    int cycleTime;      // written
  } rows[] = {
      {0, false, "60", false, 7},  // not cycling: the period is neither checked nor written
      {0, true, "30", false, 30},  // cycling switched on: it is written
      {1, false, "200", true, 7},  // outside 3 to 180 while cycling: refused
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.cycleMode) + row.typed);
    // Run adds to the count, and the rows expect exactly 0 or 1.
    messages = 0;
    Run(
        [&](CQuoteModeData& copy) {
          copy.SetTextFontFace("");
          copy.SetDigitFontFace("");
          copy.SetCycleMode(row.cycleMode);
          copy.SetCycleTime(7);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(kDisplayStep));
          // The period box follows the stored cycling mode when the step is shown, before any
          // click.
          EXPECT_EQ(display_->GetDlgItem(IDC_WIZARD_QUOTE_CYCLE_TIME)->IsWindowEnabled() != FALSE, row.cycleMode != 0);
          if (row.clickCycle) display_->GetDlgItemAs<CButton>(IDC_WIZARD_QUOTE_CYCLE)->Click();
          display_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_CYCLE_TIME)->TypeAsUser(row.typed);
          // Finish from the last step checks the display step too.
          if (!sheet.SetActivePage(sheet.GetPageCount() - 1)) {
            // A refusal may come at either of two points: here, when the display step will not be
            // left, or below at Finish. Both count as refused, with one message.
            EXPECT_TRUE(row.refused);
            EXPECT_EQ(messages, 1);
            return IDCANCEL;
          }
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
          SpinFor(0);
          // An end result of -1 means the sheet has not ended, so Finish was turned down.
          EXPECT_EQ(sheet.GetEndResult() == -1, row.refused);
          EXPECT_EQ(messages, row.refused ? 1 : 0);
          return row.refused ? IDCANCEL : static_cast<int>(ID_WIZFINISH);
        });
    if (row.refused) continue;
    EXPECT_EQ(written.GetCycleTime(), row.cycleTime);
    // The empty faces are filled with the resource defaults even though the user never touched
    // them.
    EXPECT_EQ(written.GetTextFontFace(), LoadString(IDS_TICK_DEFAULT_TEXT_FACE));
    EXPECT_EQ(written.GetDigitFontFace(), LoadString(IDS_TICK_DEFAULT_DIGIT_FACE));
  }
}

TEST_F(WizardQuoteStepsTest, TheColumnsStepTakesAKnownTitleTheLaterOfTwoChecksTheGridAndNumbersItDownTheColumns) {
  CKVTitleMgr* titles = stockMgr.GetTitleMgr();
  ASSERT_NE(titles, nullptr);
  CKVTitle first("T1", "Default", 0);
  first.AddColumn(1);
  // Two titles with the same id and different names, so the id alone does not settle which entry
  // the list selects.
  CKVTitle twinA("T2", "Twin A", 0);
  CKVTitle twinB("T2", "Twin B", 0);
  for (const CKVTitle* title : {&first, &twinA, &twinB}) titles->Add(*title);
  titles->SetDefaultID("T1");
  // An unknown stored id falls back to the default title T1, which is entry 0. For the twins -1
  // stands for the last entry, whose position is known only once the list has been filled.
  const struct {
    const char* stored;
    const char* saved;
    int selected;  // the entry chosen in the list
  } rows[] = {{"NO_SUCH", "T1", 0}, {"T2", "T2", -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stored);
    // GetCurSel gives -1 for no selection, so -2 marks a body that never got this far.
    int selected = -2;
    int entries = 0;
    messages = 0;
    Run(
        [&](CQuoteModeData& copy) {
          copy.SetTitleListID(row.stored);
          copy.SetRow(3);
          copy.SetColumn(2);
          copy.SetGridsByRow(1);
        },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(2));
          auto* combo = columns_->GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
          selected = combo->GetCurSel();
          entries = combo->GetCount();
          // A number outside 1 to 5 keeps the step open with the range message.
          columns_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_ROWS)->TypeAsUser("0");
          // The 0 keeps the step from being left and brings one message; after the 4 the same move
          // succeeds.
          EXPECT_FALSE(sheet.SetActivePage(sheet.GetPageCount() - 1));
          EXPECT_EQ(messages, 1);
          columns_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_ROWS)->TypeAsUser("4");
          EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 1));
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(written.GetTitleListID(), row.saved);
    // The twins' later entry (the list's last) is the one chosen.
    EXPECT_EQ(selected, row.selected >= 0 ? row.selected : entries - 1);
    EXPECT_EQ(written.GetRow(), 4);
    // The columns were not touched on the step and keep the stored 2, while the rows take the
    // typed 4.
    EXPECT_EQ(written.GetColumn(), 2);
    // The copy started with 1, so the 0 was written by the step and is not a leftover.
    EXPECT_EQ(written.GetGridsByRow(), 0) << "the sub-grids numbered column by column";
  }
}

TEST_F(WizardQuoteStepsTest, TheGroupsStepTicksByStoredPositionOffersNoEmptyGroupAndPutsARemovedOneBack) {
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  lists->AddGroup(kGroupSpecial, "S1", "", {"2330.TW"});
  // S0 has no symbols, which is what keeps it out of the offered entries below.
  lists->AddGroup(kGroupSpecial, "S0", "", {});
  lists->AddGroup(kGroupSpecial, "S2", "", {"2882.TW"});
  Run(
      [](CQuoteModeData& copy) {
        // A group that is gone stands first; the stored selection names the second stored entry.
        copy.SetGroupIDs({"GONE", "S1", "S2"});
        copy.GetGroupTypes() = {3, 3, 3};
        // The selection is a position in the stored list, so 1 means S1 and has to be matched
        // before GONE is dropped. Matched afterwards, 1 would point to S2 in the shorter list.
        copy.GetSelectedGroups() = {1};
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageIndex(groups_)));
        EXPECT_EQ(groups_->Texts(IDC_WIZARD_QUOTE_CHOSEN), (std::vector<std::string>{"S1", "S2"}));
        EXPECT_EQ(groups_->Ticks(), (std::vector<int>{1, 0})) << "S2 moved into position 1 but was not selected";
        const std::vector<std::string> available = groups_->Texts(IDC_WIZARD_QUOTE_AVAILABLE);
        EXPECT_EQ(std::count(available.begin(), available.end(), "S0"), 0) << "an empty group is not offered";
        // S1 removed goes back to its first place, ahead of the lists after it.
        auto* chosen = groups_->GetDlgItemAs<CListBox>(IDC_WIZARD_QUOTE_CHOSEN);
        chosen->SelectAsUser(0);
        groups_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_QUOTE_REMOVE, BN_CLICKED), 0);
        EXPECT_EQ(groups_->Texts(IDC_WIZARD_QUOTE_CHOSEN), (std::vector<std::string>{"S2"}));
        const std::vector<std::string> back = groups_->Texts(IDC_WIZARD_QUOTE_AVAILABLE);
        // back() on an empty vector is undefined, so an empty result is turned into a text that
        // fails the comparison.
        EXPECT_EQ(back.empty() ? std::string() : back.back(), "S1");
        // Added again: ticked, after the selected entry.
        auto* offered = groups_->GetDlgItemAs<CListBox>(IDC_WIZARD_QUOTE_AVAILABLE);
        // S1 was just seen to be the last entry offered, so the last one is picked.
        offered->SelectAsUser(offered->GetCount() - 1);
        groups_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_QUOTE_ADD, BN_CLICKED), 0);
        EXPECT_EQ(groups_->Texts(IDC_WIZARD_QUOTE_CHOSEN), (std::vector<std::string>{"S2", "S1"}));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(written.GetGroupIDs(), (std::vector<std::string>{"S2", "S1"}));
  EXPECT_EQ(written.GetGroupTypes(), (std::vector<UINT>{3, 3}));
  // Positions are counted in the new order: S1 was ticked when added and now stands at 1, while S2
  // at 0 was never ticked. The value equals the stored one but names another place in another
  // list.
  EXPECT_EQ(written.GetSelectedGroups(), (std::vector<UINT>{1}));
}

TEST_F(WizardQuoteStepsTest, TheAlertsStepOffersRedFirstDropsUnknownIdsAndFinishWritesTheOrderAndTicks) {
  // The groups must be in the manager before the sheet opens, since the step looks up the stored
  // ids in them.
  AddQuoteAlertGroups(stockMgr.GetSymbolListMgr());
  Run(
      [](CQuoteModeData& copy) {
        // Of the three ids GONE.TW is in no group and disappears. AL9.HK and AL1.TW keep their
        // order, and as only AL1.TW is checked the ticks read 0, 1.
        copy.SetSelectAlertIDs({"AL9.HK", "GONE.TW", "AL1.TW"});
        copy.SetCheckedAlertIDs({"AL1.TW"});
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageIndex(alerts_)));
        auto* categories = alerts_->GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP);
        EXPECT_EQ(categories->GetCount(), 2) << "no second family without its feature code";
        // Red before green before the rest; mark 3 never; what is chosen is not offered.
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_AVAILABLE), (std::vector<std::string>{"up", "down"}));
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_CHOSEN), (std::vector<std::string>{"big(港)", "flat(台)"}))
            << "an id no group holds is dropped";
        EXPECT_EQ(alerts_->Ticks(), (std::vector<int>{0, 1}));
        // Without a chosen selection an added alert goes to the end, ticked; Up without one does nothing.
        auto* chosen = alerts_->GetDlgItemAs<CListBox>(IDC_QUOTE_ALERT_CHOSEN);
        // Clears the selection so that the new alert has no entry to be placed after.
        chosen->SetCurSel(-1);
        alerts_->GetDlgItemAs<CListBox>(IDC_QUOTE_ALERT_AVAILABLE)->SetCurSel(0);
        alerts_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_ADD, BN_CLICKED), 0);
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_CHOSEN), (std::vector<std::string>{"big(港)", "flat(台)", "up(台)"}));
        EXPECT_EQ(alerts_->Ticks(), (std::vector<int>{0, 1, 1}));
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_AVAILABLE), (std::vector<std::string>{"down"}));
        chosen->SetCurSel(-1);
        alerts_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_UP, BN_CLICKED), 0);
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_CHOSEN), (std::vector<std::string>{"big(港)", "flat(台)", "up(台)"}));
        // Up swaps the texts with their ticks.
        chosen->SelectAsUser(0);
        // Down on the first entry exchanges it with the second. The tick belongs to the alert, not
        // to the row, so 0, 1, 1 becomes 1, 0, 1.
        alerts_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_DOWN, BN_CLICKED), 0);
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_CHOSEN), (std::vector<std::string>{"flat(台)", "big(港)", "up(台)"}));
        EXPECT_EQ(alerts_->Ticks(), (std::vector<int>{1, 0, 1}));
        // Removed, an alert is offered again in its place.
        chosen->SelectAsUser(2);
        alerts_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_REMOVE, BN_CLICKED), 0);
        EXPECT_EQ(alerts_->Texts(IDC_QUOTE_ALERT_AVAILABLE), (std::vector<std::string>{"up", "down"}));
        // The other market's group offers nothing: its only alert is chosen.
        categories->SelectAsUser(1);
        // AL9.HK is already among the chosen alerts, so its group has nothing left to offer.
        EXPECT_TRUE(alerts_->Texts(IDC_QUOTE_ALERT_AVAILABLE).empty());
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(messages, 0) << "a missing selection is not told";
  // The ids follow the order on screen after the swap. The "up" alert was added and removed again
  // and leaves no trace, neither here nor among the checked ids.
  EXPECT_EQ(written.GetSelectAlertIDs(), (std::vector<std::string>{"AL1.TW", "AL9.HK"}));
  EXPECT_EQ(written.GetCheckedAlertIDs(), (std::vector<std::string>{"AL1.TW"}));
}

TEST_F(WizardQuoteStepsTest, TheAlertsStepKeepsAnUncheckedMarketsThresholdsAndRefusesACheckedOneOutOfRange) {
  struct Row {
    const char* name;
    bool uncheckTaiwan;
    const char* taiwanValue;
    bool finishes;
    const char* stored;  // a market with no thresholds is not written
  };
  // In each item the first number is the market, the third whether it is checked and the last its
  // threshold. Unchecking Taiwan turns its third number from 1 to 0, and the 300 typed before is
  // dropped in favour of the stored 150. With Taiwan still checked, 50 is refused and the whole
  // text stays as loaded.
  const Row kRows[] = {{"as loaded", false, nullptr, true, "1,0,1,150;7,0,0,20"},
                       {"Taiwan unchecked after a new threshold", true, "300", true, "1,0,0,150;7,0,0,20"},
                       {"Taiwan checked below its minimum", false, "50", false, "1,0,1,150;7,0,0,20"}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    int activeAfter = -1;
    Run([](CQuoteModeData& copy) { copy.SetAlertConditions(CQuoteModeData::DecodeAlertConditions("1,0,1,150;7,0,0,20")); },
        [&](CWizardPropertySheet& sheet) {
          EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageIndex(alerts_)));
          EXPECT_TRUE(alerts_->IsDlgButtonChecked(IDC_QUOTE_ALERT_MARKET_TW));
          EXPECT_FALSE(alerts_->IsDlgButtonChecked(IDC_QUOTE_ALERT_MARKET_HK));
          auto spin = [&](int id) { return alerts_->GetDlgItemAs<CKVSpinBox>(id); };
          EXPECT_EQ(spin(IDC_QUOTE_ALERT_VALUE_TW)->GetValue(), 150);
          EXPECT_EQ(spin(IDC_QUOTE_ALERT_VALUE_HK)->GetValue(), 20);
          // The loaded text has items for Taiwan and Hong Kong alone.
          EXPECT_EQ(spin(IDC_QUOTE_ALERT_VALUE_SH)->GetValue(), 1000) << "no item: the market's default";
          if (row.taiwanValue != nullptr) spin(IDC_QUOTE_ALERT_VALUE_TW)->TypeAsUser(row.taiwanValue);
          if (row.uncheckTaiwan) {
            alerts_->CheckDlgButton(IDC_QUOTE_ALERT_MARKET_TW, 0);
            // CheckDlgButton sets the mark silently; the step learns of the change from this
            // click.
            alerts_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_MARKET_TW, BN_CLICKED), 0);
          }
          // An unchecked market's threshold out of range is not checked.
          spin(IDC_QUOTE_ALERT_VALUE_SH)->TypeAsUser("5");
          // Both parts are needed: the button must take the press and the sheet must end with
          // Finish, not stay on the step.
          const bool finished = PressWizardButton(&sheet, ID_WIZFINISH) && sheet.GetEndResult() == ID_WIZFINISH;
          activeAfter = sheet.GetActiveIndex();
          if (!finished) return IDCANCEL;
          return static_cast<int>(ID_WIZFINISH);
        });
    if (row.finishes) {
      // The 5 typed for the third market does not appear: that market is unchecked and had no
      // item, so none is made for it.
      EXPECT_EQ(CQuoteModeData::EncodeAlertConditions(written.GetAlertCondition()), row.stored);
    } else {
      // The choice page is 0 and the five steps follow, so 5 is the alerts step.
      EXPECT_EQ(activeAfter, 5) << "the refused step stays shown";
      EXPECT_EQ(CQuoteModeData::EncodeAlertConditions(written.GetAlertCondition()), row.stored) << "nothing written";
    }
  }
}


// A control's caption; empty for none.
std::string Caption(CPropertyPage* page, int id) {
  // A missing page or control gives an empty text instead of a crash; the test below then fails on
  // the empty caption.
  CWnd* control = page != nullptr ? page->GetDlgItem(id) : nullptr;
  return control != nullptr ? control->GetWindowText() : std::string();
}

// The steps name each switch as the settings sheet's first page does, and no two switches of a step alike.
TEST_F(WizardQuoteStepsTest, TheColumnsAndDisplayStepsNameEachSwitchAsTheSettingsSheetDoes) {
  // Each row pairs a step's control with the sheet control for the same setting. The captions are
  // gathered in row order on both sides, so the same index compares one pair.
  const struct {
    int step;    // the wizard page
    int stepId;  // the step's control
    int sheetId; // the sheet page's control of the same setting
  } rows[] = {
      {2, IDC_WIZARD_QUOTE_TITLE_NEW, IDC_QUOTE_TITLE_NEW},     {2, IDC_WIZARD_QUOTE_TITLE_EDIT, IDC_QUOTE_TITLE_EDIT},
      {2, IDC_WIZARD_QUOTE_SHOW_HEADER, IDC_QUOTE_SHOW_HEADER}, {2, IDC_WIZARD_QUOTE_SHOW_UPDOWN, IDC_QUOTE_SHOW_UPDOWN},
      {2, IDC_WIZARD_QUOTE_SHOW_SUTTLE, IDC_QUOTE_SHOW_SUTTLE}, {2, IDC_WIZARD_QUOTE_SHOW_CURSOR, IDC_QUOTE_SHOW_CURSOR},
      {2, IDC_WIZARD_QUOTE_SHOW_SUBTITLE, IDC_QUOTE_SHOW_SUBTITLE},
      {2, IDC_WIZARD_QUOTE_SORT_ALL, IDC_QUOTE_SORT_WHOLE},     {2, IDC_WIZARD_QUOTE_SORT_PARTIAL, IDC_QUOTE_SORT_PARTIAL},
      {kDisplayStep, IDC_WIZARD_QUOTE_SHOW_TITLE, IDC_QUOTE_SHOW_TITLE},
      {kDisplayStep, IDC_WIZARD_QUOTE_CYCLE, IDC_QUOTE_CYCLE_MODE},
      {kDisplayStep, IDC_WIZARD_QUOTE_BK_CUE, IDC_QUOTE_BK_CUE},
  };
  std::vector<std::string> sheetTexts;
  {
    // The block ends the settings sheet before the wizard opens; only the captions are kept.
    CModePS_Quote sheet(nullptr, std::make_unique<CQuoteModeData>());
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      for (const auto& row : rows) sheetTexts.push_back(Caption(sheet.GetActivePage(), row.sheetId));
      return IDCANCEL;
    });
  }
  std::vector<std::string> stepTexts;
  Run([](CQuoteModeData&) {}, [&](CWizardPropertySheet& sheet) {
    for (const auto& row : rows) {
      EXPECT_TRUE(sheet.SetActivePage(row.step));
      auto* step = dynamic_cast<CPropertyPage*>(sheet.GetActivePage());
      stepTexts.push_back(Caption(step, row.stepId));
    }
    return IDCANCEL;
  });
  // The loop indexes both lists and the rows together, so unequal lengths have to stop the test
  // here.
  ASSERT_EQ(stepTexts.size(), sheetTexts.size());
  for (size_t i = 0; i < stepTexts.size(); ++i) {
    SCOPED_TRACE(rows[i].stepId);
    // Two missing controls would give two empty captions and pass as equal.
    EXPECT_FALSE(stepTexts[i].empty());
    EXPECT_FALSE(sheetTexts[i].empty());
    EXPECT_EQ(stepTexts[i], sheetTexts[i]);
    // Looks back at earlier rows only, which covers each pair once. The same caption on two
    // different steps is allowed.
    for (size_t j = 0; j < i; ++j)
      if (rows[j].step == rows[i].step) {
        EXPECT_NE(stepTexts[j], stepTexts[i]) << rows[j].stepId;
      }
  }
}

// The columns step's preview: a set whose names fit in 370 pixels is one line, a wide set breaks into lines. A
// number of rows made 0 after the step was left (Finish on another step does not check it) keeps the stored rows.
TEST_F(WizardQuoteStepsTest, TheColumnsPreviewBreaksOnlyWideSetsAndFinishElsewhereKeepsTheStoredRows) {
  // Set S has two columns and set W eighteen, taking the same two names in turn, so the sets
  // differ in width and not in wording.
  ASSERT_TRUE(stockMgr.GetTitleMgr()->LoadText(
      "<TitleLists Default=\"S\"><Title ID=\"S\" Name=\"Short\"><Col F1=\"1\"/><Col F1=\"2\"/></Title>"
      "<Title ID=\"W\" Name=\"Wide\"><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"1\"/>"
      "<Col F1=\"2\"/><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"1\"/><Col F1=\"2\"/>"
      "<Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"1\"/><Col F1=\"2\"/><Col F1=\"1\"/><Col F1=\"2\"/></Title>"
      "<Field ID=\"1\" Text=\"代碼\"/><Field ID=\"2\" Text=\"商品名稱\"/></TitleLists>"));
  Run(
      [](CQuoteModeData& copy) {
        copy.SetTitleListID("S");
        copy.SetRow(3);
      },
      [&](CWizardPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(2));
        EXPECT_EQ(columns_->GetDlgItemText(IDC_WIZARD_QUOTE_FIELDS), "代碼 商品名稱");
        auto* sets = columns_->GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
        // The set is found by its name, so the test does not rely on the order of the entries.
        for (int i = 0; i < sets->GetCount(); ++i)
          if (sets->GetLBText(i) == "Wide") sets->SelectAsUser(i);
        const std::string wide = columns_->GetDlgItemText(IDC_WIZARD_QUOTE_FIELDS);
        EXPECT_NE(wide.find('\n'), std::string::npos) << wide;
        // rfind from position 0 tests the beginning of the text: the first two names still share a
        // line, so the break comes later and not after each name.
        EXPECT_EQ(wide.rfind("代碼 商品名稱", 0), 0u) << wide;
        EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 1));
        // The step has already been left, so this 0 does not meet the check that leaving it would
        // make.
        columns_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_ROWS)->TypeAsUser("0");
        // Shows that the box really holds 0. If the typing had been ignored, the stored 3 would
        // survive for the wrong reason.
        EXPECT_EQ(columns_->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_ROWS)->GetValue(), 0);
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        EXPECT_EQ(sheet.GetEndResult(), static_cast<INT_PTR>(ID_WIZFINISH)) << "Finish is taken";
        EXPECT_EQ(messages, 0);
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(written.GetRow(), 3);
  // Only the bad number is passed over; the set chosen on the same step is still written.
  EXPECT_EQ(written.GetTitleListID(), "W");
}

}  // namespace wizard_quote_steps_test
