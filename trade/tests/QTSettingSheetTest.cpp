// The quick-trade settings sheet on the offscreen platform, driven by control ids as a person drives it: the
// quantity presets keep the user on a page until each holds 1 to 499, keyboard trading switches spread orders
// off and gives them back, the colour page edits the copy (its default button at once, a colour only for an
// item the copy's colour set has), the MIT controls show only with the grant and name the simulated prices
// under a simulated trade type, and OK hands the pages back into the copy.

#include "trade/quicktrade/QTSettingDlg4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/ColorListCtrl.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/MyXTColorPopup.h"
#include "platform/ui/ColorPopup.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/Spin.h"
#include "trade/quicktrade/QTSettingIds4.h"

namespace qt_setting_sheet_test {

// Each test runs the real sheet through Run, where a modal responder plays the user: it drives the
// pages while DoModal is running and answers the message boxes that come up. The sheet works on
// its own copy of the fixture's settings, so a test reads results from GetSettings or GetData and
// checks separately that the originals did not change. The sheet lives only inside Run, which is
// why results are copied out in the second callback. Controls are found by id and expected texts
// come from LoadString, so the resources have to be loaded first.
constexpr UINT kTitle = 59700;

class QTSettingSheetTest : public ::testing::Test {
 protected:
  // Expected texts and dialogs both depend on the resource folder; if it does not load, the
  // assertion ends the set-up and the test body is not run.
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // The source reads the member each time it is asked, so a test can change granted after SetUp
    // and the next query sees it.
    CQTModeData4::SetMITGrantSource([this] { return granted; });
  }
  // The grant source captures this fixture and the responder captures locals of Run, so both are
  // taken out before the objects they refer to are gone.
  void TearDown() override {
    SetModalResponder(nullptr);
    CQTModeData4::SetMITGrantSource(nullptr);
    kvRCFileFini();
  }
  // Runs the sheet over settings_; drive() acts while it shows; message boxes get answers_[text id] (OK by
  // default) and are recorded. Returns the sheet's result; after() reads the sheet before it goes.
  INT_PTR Run(const std::function<void(CQTSettingDlg4&)>& drive,
              const std::function<void(CQTSettingDlg4&)>& after = nullptr) {
    CQTSettingDlg4 sheet(nullptr, LoadString(kTitle), settings);
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        // The text is recorded before an answer is looked up, so boxes that get the default OK are
        // in the list too.
        shown.push_back(request.text);
        // Answers are matched by the text shown, and the first entry that matches wins.
        for (const auto& [id, answer] : answers)
          if (request.text == LoadString(id)) return answer;
        return static_cast<int>(IDOK);
      }
      // A dialog other than the sheet is cancelled at once, so drive is never called for it.
      if (request.dialog != &sheet) return static_cast<int>(IDCANCEL);
      drive(sheet);
      // This result counts only when drive has not ended the sheet itself: after an accepted OK,
      // DoModal returns IDOK, and after a refused one it returns IDCANCEL.
      return static_cast<int>(IDCANCEL);
    });
    const INT_PTR result = sheet.DoModal();
    // DoModal has returned, but the sheet object and its copy of the settings still exist until
    // the end of this function.
    if (after) after(sheet);
    return result;
  }
  // A failed assertion leaves only this helper, not the test that called it.
  static void Click(CDialog& page, int id) {
    CButton* button = page.GetDlgItemAs<CButton>(id);
    ASSERT_NE(button, nullptr) << id;
    button->Click();
  }
  static bool Checked(CDialog& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
  // A control that does not exist counts as disabled, so only an expected true also proves that
  // the control is there.
  static bool Enabled(CDialog& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    return control != nullptr && control->IsWindowEnabled();
  }

  // The settings as the window would hold them; the sheet gets them at the start of Run, and
  // changes made on its pages must not show up here.
  CQTModeData4 settings;
  bool granted = false;
  // Pairs of a text id and the button to answer with. The responder reads them when a box comes
  // up, so a test may replace them while the sheet is running.
  std::vector<std::pair<UINT, int>> answers;
  // Texts of the message boxes in the order they came. They add up over several runs, so tests
  // that loop clear the list first.
  std::vector<std::string> shown;
};

// The limits from both sides: an empty text and 1a are not numbers, 0 is below the range and 500
// is one above the largest preset, 499.
TEST_F(QTSettingSheetTest, APresetThatIsNoQuantityKeepsTheUserOnThePage) {
  struct Case {
    const char* typed;
    UINT message;
  };
  const Case cases[] = {{"", IDS_QT4_VOL_NOT_NUMBER}, {"1a", IDS_QT4_VOL_NOT_NUMBER}, {"0", IDS_QT4_VOL_ZERO},
                        {"500", IDS_QT4_VOL_TOO_LARGE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    shown.clear();
    Run([&](CQTSettingDlg4& sheet) {
      CQTModePP4_1& general = sheet.GetGeneralPage();
      // Edit ids follow one another from the first, so plus 4 is the fifth preset.
      general.SetDlgItemText(IDC_QT4_VOL_FIRST + 4, c.typed);
      EXPECT_FALSE(sheet.SetActivePage(1)) << "switching pages checks the presets";
      EXPECT_EQ(sheet.GetActiveIndex(), 0);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], LoadString(c.message));
    });
  }
}

// Presets 0 to 4 are filled from the list and the edits after them stay empty. An empty edit is
// not accepted as a number, so a short list has to be completed before OK works.
TEST_F(QTSettingSheetTest, FivePresetsLeaveThreeEditsEmptyAndOKStopsAtTheFirst) {
  settings.SetVolList({4, 8, 12, 16, 20});
  bool stillOpen = false;
  const INT_PTR result = Run([&](CQTSettingDlg4& sheet) {
    CQTModePP4_1& general = sheet.GetGeneralPage();
    EXPECT_EQ(general.GetDlgItemText(IDC_QT4_VOL_FIRST + 4), "20");
    for (int i = 5; i < kQT4VolEdits; ++i) EXPECT_EQ(general.GetDlgItemText(IDC_QT4_VOL_FIRST + i), "") << i;
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    // Read inside the callback, because after Run the sheet is closed in any case and could not
    // show that OK was refused.
    stillOpen = sheet.IsModalRunning();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDCANCEL);
  // Three edits are empty but one box comes up: the check ends at the first bad preset.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], LoadString(IDS_QT4_VOL_NOT_NUMBER));
}

TEST_F(QTSettingSheetTest, OKHandsEveryPageBackIntoTheCopy) {
  settings.SetKeyList({0, 2});
  std::vector<unsigned> vols, keys;
  // The start values differ from the expected results, so a value that was never read back cannot
  // pass; mitBuy needs 99 because -1 is what it should become.
  int dblClk = -1, spreadNum = -1, mitBuy = 99;
  const INT_PTR result = Run(
      [&](CQTSettingDlg4& sheet) {
        CQTModePP4_1& general = sheet.GetGeneralPage();
        general.SetDlgItemText(IDC_QT4_VOL_FIRST, "7");
        Click(general, IDC_QT4_SINGLE_CLICK);
        Click(general, IDC_QT4_SPREAD);
        EXPECT_TRUE(Enabled(general, IDC_QT4_SPREAD_NUM));
        // The list starts at one, so index 4 stands for a spread of 5.
        general.GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_NUM)->SetCurSel(4);
        ASSERT_TRUE(sheet.SetActivePage(1));
        CQTModePP4_2& keysPage = sheet.GetKeysPage();
        auto* list = keysPage.GetDlgItemAs<CListCtrl>(IDC_QT4_LIST);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), kQT4KeyRows);
        EXPECT_EQ(list->GetItemText(3, 1), LoadString(IDS_QT4_KEY_NAME_FIRST + 3));
        EXPECT_TRUE(list->GetCheck(0));
        EXPECT_FALSE(list->GetCheck(1));
        // The key list holds the numbers of the checked rows: rows 0 and 2 were set before, and
        // checking row 8 makes it 0, 2, 8.
        list->SetCheck(8, TRUE);
        sheet.SendMessage(WM_COMMAND, IDOK, 0);
      },
      [&](CQTSettingDlg4& sheet) {
        vols = sheet.GetSettings().GetVolList();
        keys = sheet.GetSettings().GetKeyList();
        dblClk = sheet.GetSettings().GetDblClk();
        spreadNum = sheet.GetSettings().GetSpreadNum();
        // Index 1 is the buy price; index 0 is the sell price, as the MIT test shows.
        mitBuy = sheet.GetSettings().GetMITPrice(1);
      });
  EXPECT_EQ(result, IDOK);
  // Only the first edit was typed into; the other seven presets come back as they were.
  EXPECT_EQ(vols, (std::vector<unsigned>{7, 2, 3, 5, 10, 15, 20, 50}));
  EXPECT_EQ(keys, (std::vector<unsigned>{0, 2, 8}));
  EXPECT_EQ(dblClk, 0);
  EXPECT_EQ(spreadNum, 5);
  EXPECT_EQ(mitBuy, -1) << "the MIT lists keep the copy's choice";
  EXPECT_EQ(settings.GetDblClk(), 1) << "the window's own settings are not the sheet's";
}

// The two pages act on each other: the box on the keys page changes the spread order in the
// sheet's copy and the state of three controls on the general page, without waiting for OK.
TEST_F(QTSettingSheetTest, KeyboardTradingSwitchesSpreadOrdersOffAndGivesThemBack) {
  settings.SetSpreadOrder(1);
  answers = {{IDS_QT4_ASK_KEYBOARD, IDYES}};
  Run([&](CQTSettingDlg4& sheet) {
    CQTModePP4_1& general = sheet.GetGeneralPage();
    EXPECT_TRUE(Checked(general, IDC_QT4_SPREAD));
    ASSERT_TRUE(sheet.SetActivePage(1));
    CQTModePP4_2& keys = sheet.GetKeysPage();
    Click(keys, IDC_QT4_KEY_ENABLE);
    EXPECT_TRUE(Checked(keys, IDC_QT4_KEY_ENABLE));
    EXPECT_EQ(sheet.GetData()->GetSpreadOrder(), 0);
    // The general page is not the active one here, yet its controls must already be disabled.
    for (int id : {IDC_QT4_SPREAD, IDC_QT4_SPREAD_PT, IDC_QT4_SPREAD_NUM}) EXPECT_FALSE(Enabled(general, id)) << id;
    Click(keys, IDC_QT4_KEY_ENABLE);
    EXPECT_EQ(sheet.GetData()->GetSpreadOrder(), 1) << "the spread order in effect before";
    for (int id : {IDC_QT4_SPREAD, IDC_QT4_SPREAD_PT, IDC_QT4_SPREAD_NUM}) EXPECT_TRUE(Enabled(general, id)) << id;
    // Refused, the box does not stay checked.
    answers = {{IDS_QT4_ASK_KEYBOARD, IDNO}};
    Click(keys, IDC_QT4_KEY_ENABLE);
    EXPECT_FALSE(Checked(keys, IDC_QT4_KEY_ENABLE));
    EXPECT_EQ(keys.GetKeyboardMode(), 0);
  });
}

// The box stays checked only if the question is answered with OK, and the stored value follows the
// box: 1 after OK, 0 after Cancel.
TEST_F(QTSettingSheetTest, TheConfirmationSwitchNeedsTheUsersOK) {
  for (int answer : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(answer);
    answers = {{IDS_QT4_ASK_NO_CONFIRM, answer}};
    shown.clear();
    int stored = -1;
    Run(
        [&](CQTSettingDlg4& sheet) {
          CQTModePP4_1& general = sheet.GetGeneralPage();
          Click(general, IDC_QT4_SHOW_COM);
          EXPECT_EQ(shown, std::vector<std::string>{LoadString(IDS_QT4_ASK_NO_CONFIRM)});
          EXPECT_EQ(Checked(general, IDC_QT4_SHOW_COM), answer == IDOK);
          sheet.SendMessage(WM_COMMAND, IDOK, 0);
        },
        [&](CQTSettingDlg4& sheet) { stored = sheet.GetSettings().GetShowCom(); });
    EXPECT_EQ(stored, answer == IDOK ? 1 : 0);
  }
}

TEST_F(QTSettingSheetTest, TheMITControlsShowOnlyWithTheGrantAndNameTheSimulatedPrices) {
  // The simulated trade type is kept by the deal manager, so one has to run before the type can be
  // set.
  CDealMgr* deals = StartDealMgr();
  ASSERT_NE(deals, nullptr);
  struct Case {
    bool granted;
    int simType;
    UINT buyFirst;
  };
  for (const Case& c : {Case{false, 0, IDS_QT4_MIT_BUY_MARKET}, Case{true, 0, IDS_QT4_MIT_BUY_MARKET},
                        Case{true, 1, IDS_QT4_MIT_BUY_SIM}}) {
    SCOPED_TRACE(testing::Message() << c.granted << " " << c.simType);
    granted = c.granted;
    deals->SetTradeSimType(c.simType);
    settings.SetMITEnable(1);
    // Index 0 is the sell price. The sell list must then select the row whose data is 3, whatever
    // its position.
    settings.SetMITPrice(0, 3);
    Run([&](CQTSettingDlg4& sheet) {
      CQTModePP4_1& general = sheet.GetGeneralPage();
      for (int id : {IDC_QT4_MIT, IDC_QT4_MIT_BUY, IDC_QT4_MIT_SELL, IDC_QT4_MIT_BUY_LABEL})
        EXPECT_EQ(general.GetDlgItem(id)->IsWindowVisible() != FALSE, c.granted) << id;
      // The lists are filled even while they are hidden, so these checks hold in the case without
      // the grant too.
      auto* buy = general.GetDlgItemAs<CComboBox>(IDC_QT4_MIT_BUY);
      auto* sell = general.GetDlgItemAs<CComboBox>(IDC_QT4_MIT_SELL);
      ASSERT_EQ(buy->GetCount(), 13);
      EXPECT_EQ(buy->GetLBText(0), LoadString(c.buyFirst));
      EXPECT_EQ(static_cast<int>(buy->GetItemData(1)), -2);
      EXPECT_EQ(static_cast<int>(sell->GetItemData(sell->GetCurSel())), 3);
      // Leaves the callback only; the loop goes on with the next case.
      if (!c.granted) return;
      EXPECT_TRUE(Checked(general, IDC_QT4_MIT));
      EXPECT_TRUE(Enabled(general, IDC_QT4_MIT_BUY));
      Click(general, IDC_QT4_MIT);
      EXPECT_FALSE(Enabled(general, IDC_QT4_MIT_BUY)) << "unchecked, the price lists are off";
    });
  }
  // TearDown knows nothing of the deal manager, so the test resets the trade type and stops it
  // itself.
  deals->SetTradeSimType(0);
  StopDealMgr();
}

TEST_F(QTSettingSheetTest, TheColourPagesDefaultButtonChangesTheCopyAtOnce) {
  // Font size and colour are moved off their defaults first, otherwise the default button would
  // have nothing to change.
  settings.SetFontSize(3);
  settings.SetItemColor(RGB(1, 2, 3), 4, CQTModeData4::kColorBackground);
  const std::string before = settings.GetColorSetText();
  std::string copied;
  int copiedFont = -1;
  const INT_PTR result = Run(
      [&](CQTSettingDlg4& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(2));
        CQTModePP4_3& colours = sheet.GetColorsPage();
        auto* list = colours.GetDlgItemAs<CColorListCtrl>(IDC_QT4_LIST);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), CQTModeData4::kColorItems);
        EXPECT_EQ(list->GetItemText(4, 0), LoadString(IDS_QT4_COLOR_ITEM_FIRST + 4));
        // The cell text is the colour in hex, red first: RGB(1, 2, 3) reads 010203.
        EXPECT_EQ(list->GetItemText(4, 1), "010203");
        EXPECT_EQ(colours.GetDlgItemAs<CComboBox>(IDC_QT4_FONT_SIZE)->GetCurSel(), 3);
        Click(colours, IDC_QT4_DEFAULT);
        EXPECT_EQ(list->GetItemText(4, 1), list->ColorToText(CQTModeData4::GetDefaultItemColor(4, 0)));
        EXPECT_EQ(colours.GetDlgItemAs<CComboBox>(IDC_QT4_FONT_SIZE)->GetCurSel(), 1);
        EXPECT_TRUE(RenderToPng(&sheet, testing::TempDir() + "quick-trade-settings-colours.png"));
      },
      [&](CQTSettingDlg4& sheet) {
        copied = sheet.GetSettings().GetColorSetText();
        copiedFont = sheet.GetSettings().GetFontSize();
      });
  EXPECT_EQ(result, IDCANCEL);
  // The sheet was cancelled and its copy still holds the defaults, which shows that the button
  // writes to it directly and not on OK.
  EXPECT_EQ(copied, CQTModeData4().GetColorSetText());
  EXPECT_EQ(copiedFont, 1);
  EXPECT_EQ(settings.GetColorSetText(), before) << "the window's settings stay as they were";
  EXPECT_EQ(settings.GetFontSize(), 3);
}

// The colour set is a flat list with three numbers for each item, the background first and the
// item's number last, so the nine numbers make three items and item 7 is not among them.
TEST_F(QTSettingSheetTest, AColourChosenForAnItemTheColourSetLacksIsNotStored) {
  // A colour set of three items: 0, 1 and 5.
  settings.SetColorSetText(CQTModeData4::ListToText({100, 0, 0, 101, 0, 1, 105, 0, 5}));
  std::string stored;
  Run(
      [&](CQTSettingDlg4& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(2));
        CQTModePP4_3& colours = sheet.GetColorsPage();
        auto* list = colours.GetDlgItemAs<CColorListCtrl>(IDC_QT4_LIST);
        ASSERT_NE(list, nullptr);
        // Picks a colour as the mouse does: a press on the list cell opens the popup, then a move
        // and a release choose one of its cells.
        auto choose = [&](int row, int column, int cell) {
          CRect rect;
          // Waits until the cell has a rectangle and a hit test at its centre finds the row, since
          // the click below uses that point.
          ASSERT_TRUE(SpinUntil([&] {
            return list->GetSubItemRect(row, column, LVIR_LABEL, rect) &&
                   list->SubItemHitTest(rect.CenterPoint(), nullptr) == row;
          }));
          list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
          CColorPopup* popup = list->GetColorPopup() != nullptr ? list->GetColorPopup()->GetPopup() : nullptr;
          ASSERT_NE(popup, nullptr);
          EXPECT_EQ(popup->GetCellCount(), kQT4PopupColors);
          const CPoint centre = popup->GetCellRect(cell).CenterPoint();
          popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
          popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
          // The list shows the chosen colour in either case, also for item 7, whose colour is not
          // stored afterwards.
          EXPECT_EQ(list->GetItemText(row, column), list->ColorToText(popup->GetCellColor(cell)));
        };
        choose(0, 1, 3);
        choose(7, 2, 5);
        sheet.SendMessage(WM_COMMAND, IDOK, 0);
      },
      [&](CQTSettingDlg4& sheet) { stored = sheet.GetSettings().GetColorSetText(); });
  const std::vector<unsigned> values = CQTModeData4::TextToList(stored);
  ASSERT_EQ(values.size(), 9u) << "no item is added";
  EXPECT_NE(values[0], 100u) << "item 0's background took the chosen colour";
  // Index 4 belongs to item 1 and index 6 is item 5's background; neither was chosen, so both keep
  // their numbers.
  EXPECT_EQ(values[4], 0u);
  EXPECT_EQ(values[6], 105u);
}

TEST_F(QTSettingSheetTest, TheSheetHasNoApplyAndItsPagesShow) {
  // With the grant the MIT controls are visible, so the picture of the general page includes them.
  granted = true;
  Run([&](CQTSettingDlg4& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), LoadString(kTitle));
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
    EXPECT_NE(sheet.GetDlgItem(IDCANCEL), nullptr);
    EXPECT_TRUE(RenderToPng(&sheet, testing::TempDir() + "quick-trade-settings-general.png"));
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_TRUE(RenderToPng(&sheet, testing::TempDir() + "quick-trade-settings-keys.png"));
  });
}

}  // namespace qt_setting_sheet_test
