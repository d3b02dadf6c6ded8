// The system parameter sheet on a real offscreen sheet over a parameter store of its own: the general page's
// checks (equal hot keys, a custom page that names no file, the per-account question) and what it writes, a
// stored hot key outside F1 to F12, the start page's home-page slots and background choices, the page keys,
// and Cancel after every page was shown leaving the stored parameters as they were.
#include "frame/SysparamDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/SysparamIds.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace {

// Gives each test a parameter store in its own temporary folder and replaces the two hot-key hooks
// of the main frame services, so the sheet reads and writes keys_ instead of a running frame.
// Tests drive the sheet through Run, then check param_, setCalls_, messages_ and the broadcasts
// recorded meanwhile.
class SysparamDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    saved_ = GetMainFrameServices();
    // Starts from a copy of the current services, so that only the two hot-key hooks differ while
    // a test runs.
    MainFrameServices services = saved_;
    services.manager.frameMgrHotKeys = [this](UINT keys[2]) {
      keys[0] = keys_[0];
      keys[1] = keys_[1];
      return true;
    };
    // The call is recorded before the index is checked, so setCalls_ counts attempts; only index 0
    // or 1 changes keys_.
    services.manager.setFrameMgrHotKey = [this](int index, UINT vk) {
      setCalls_.push_back({index, vk});
      if (index < 0 || index > 1) return false;
      keys_[index] = vk;
      return true;
    };
    SetMainFrameServices(services);
    param_.SetFolder(folder_.Path());
    // With both custom pages empty and the account setting off, the general page has nothing to
    // refuse or ask until a test changes something.
    param_.SetCustomPage0("");
    param_.SetCustomPage1("");
    param_.SetSaveSettingByAcc(FALSE);
    KVSTestReset();
  }
  void TearDown() override {
    // The hooks installed by SetUp capture this fixture, so they must be gone before it is
    // destroyed.
    SetMainFrameServices(saved_);
    kvRCFileFini();
  }

  // Runs the sheet: `act` works on the shown sheet, then OK is pressed until the sheet ends or a message box
  // keeps it open; message boxes are answered with `answer` and their texts kept.
  int Run(const std::function<void(CSysparamDlg&)>& act, int answer = IDOK, int startPage = 0) {
    // Call records pile up over a test; keeping the count lets Broadcasts skip older ones. With 4
    // records here and 2 more from the run, it returns entries 4 and 5.
    callsBefore_ = KVSTestGetCalls().size();
    CSysparamDlg sheet("系統參數", nullptr, static_cast<UINT>(startPage), param_);
    // The responder must be in place before DoModal. It is entered again for a message box while
    // the OK click below is still being handled.
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return answer;
      }
      auto* shown = dynamic_cast<CSysparamDlg*>(request.dialog);
      // A modal dialog of another class is cancelled rather than handed to `act`.
      if (shown == nullptr) return static_cast<int>(IDCANCEL);
      act(*shown);
      // `act` may have closed the sheet itself; OK is clicked only if it is still running, and
      // only once.
      if (shown->IsModalRunning()) {
        // Zero stands for an OK that was not refused, so an id left by an earlier run cannot pass
        // for this one's.
        focusAfterOk_ = 0;
        shown->GetDlgItemAs<CButton>(IDOK)->Click();
        // A sheet still running after the click has refused OK. Its focus is noted and it is ended
        // with IDCANCEL, which is how a test recognises the refusal.
        if (shown->IsModalRunning()) {
          // The control's id, read while the sheet lives: the control goes with it.
          CWnd* focused = shown->GetGeneralPage().GetFocusedCtrl();
          focusAfterOk_ = focused != nullptr ? focused->GetDlgCtrlID() : -1;
          return static_cast<int>(IDCANCEL);
        }
      }
      return static_cast<int>(IDOK);
    });
    return static_cast<int>(sheet.DoModal());
  }

  // The settings broadcasts of the last run, in order.
  std::vector<int> Broadcasts() const {
    std::vector<int> codes;
    const std::vector<KVSCallRecord> calls = KVSTestGetCalls();
    // The loop begins at callsBefore_, so an empty result means that this run sent nothing.
    for (size_t i = callsBefore_; i < calls.size(); ++i) codes.push_back(calls[i].code);
    return codes;
  }
  // The display settings' codes among them (the general page tells of the font faces whenever it has them).
  std::vector<int> DisplayBroadcasts() const {
    std::vector<int> codes;
    for (int code : Broadcasts())
      if (code != kKvsKindStatusRefresh) codes.push_back(code);
    return codes;
  }

  // Set by Run; a test that runs a sheet by itself has to set it before calling Broadcasts.
  size_t callsBefore_ = 0;
  TempFolder folder_{"sysparam"};
  CSysParam param_;
  MainFrameServices saved_;
  // F1 and F2, the keys behind entries 0 and 1 of the hot-key lists.
  UINT keys_[2] = {112, 113};
  std::vector<std::pair<int, UINT>> setCalls_;
  // Run appends and never clears, so a test with several runs clears it between them.
  std::vector<std::string> messages_;
  int focusAfterOk_ = 0;  // the id of the control with the focus after a refused OK; -1 for none
};

// The rows show the order of the steps on OK: equal keys are refused before anything is written,
// then both keys are stored, then the custom page is checked. A bad path therefore leaves two
// hot-key calls behind, but an unchanged page and invalid-id type.
TEST_F(SysparamDlgTest, TheGeneralPageRefusesEqualKeysAndACustomPageThatIsNoFile) {
  const std::string page = folder_.Write("pages/mine.kvp", "<Page/>");
  struct Case {
    const char* name;
    // Entry n stands for key 112 + n, so entry 4 is 116, which is F5.
    int key0, key1;      // combo entries
    const char* path;    // typed into 1121 with its "file" radio button
    int result;
    UINT message;        // 0: none
    int focusId;         // the control with the focus after a refusal
    // The page's real path is known only once the temporary folder exists, so "@page" marks where
    // it goes.
    const char* stored;  // CustomPage0 afterwards
    size_t hotkeyCalls;
  } cases[] = {
      {"equal keys", 3, 3, "", IDCANCEL, IDS_SP_SAME_HOTKEYS, 0, "keep.kvp", 0},
      {"a missing file", 0, 1, "/no/such/page.kvp", IDCANCEL, IDS_SP_NO_CUSTOM_PAGE0, IDC_SP1_CUSTOM0_PATH, "keep.kvp", 2},
      {"a wildcard", 0, 1, "*", IDCANCEL, IDS_SP_NO_CUSTOM_PAGE0, IDC_SP1_CUSTOM0_PATH, "keep.kvp", 2},
      {"a folder", 0, 1, ".", IDCANCEL, IDS_SP_NO_CUSTOM_PAGE0, IDC_SP1_CUSTOM0_PATH, "keep.kvp", 2},
      {"an existing page", 4, 1, "@page", IDOK, 0, 0, "@page", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Known values for every row: "keep.kvp" shows whether the page was overwritten, and type 1
    // differs from the type 2 clicked below.
    param_.SetCustomPage0("keep.kvp");
    param_.SetInvalidIDType(1);
    messages_.clear();
    setCalls_.clear();
    // Turns the table's marks into paths. The wildcard would match mine.kvp and the folder does
    // exist, yet neither is itself a file, so both have to be refused.
    const std::string typed =
        std::string(c.path) == "@page" ? page : std::string(c.path) == "*" ? folder_ / "pages/*" : std::string(c.path) == "." ? folder_.Path() : c.path;
    const int result = Run([&](CSysparamDlg& sheet) {
      CSysparmTab1& general = sheet.GetGeneralPage();
      general.GetDlgItemAs<CButton>(IDC_SP1_INVALID_ID_2)->Click();
      // Both entries are chosen in every row because keys_ still holds what an earlier row stored.
      general.GetDlgItemAs<CComboBox>(IDC_SP1_HOTKEY0)->SelectAsUser(c.key0);
      general.GetDlgItemAs<CComboBox>(IDC_SP1_HOTKEY1)->SelectAsUser(c.key1);
      general.GetDlgItemAs<CButton>(IDC_SP1_CUSTOM0_FILE)->Click();
      if (*c.path != 0) general.GetDlgItemAs<CEdit>(IDC_SP1_CUSTOM0_PATH)->TypeText(typed);
    });
    EXPECT_EQ(result, c.result);
    if (c.message != 0) {
      EXPECT_EQ(messages_, std::vector<std::string>{LoadString(c.message)});
      EXPECT_EQ(param_.GetInvalidIDType(), 1) << "nothing after the failing step is written";
    } else {
      EXPECT_TRUE(messages_.empty());
      EXPECT_EQ(param_.GetInvalidIDType(), 2);
    }
    // The row with equal keys has focus id 0, so nothing is claimed about the focus there.
    if (c.focusId != 0) {
      EXPECT_EQ(focusAfterOk_, c.focusId);
    }
    EXPECT_EQ(param_.GetCustomPage0(), std::string(c.stored) == "@page" ? page : c.stored);
    EXPECT_EQ(setCalls_.size(), c.hotkeyCalls) << "the keys are written as soon as they pass";
    if (c.hotkeyCalls == 2) {
      // Slot 0 is written before slot 1. For the last row that is 112 + 4 = 116, then 112 + 1 =
      // 113.
      EXPECT_EQ(setCalls_[0], std::make_pair(0, 112u + static_cast<UINT>(c.key0)));
      EXPECT_EQ(setCalls_[1], std::make_pair(1, 112u + static_cast<UINT>(c.key1)));
    }
  }
}

TEST_F(SysparamDlgTest, TheNoneChoiceEmptiesTheCustomPageAndDisablesItsPath) {
  // This path names no file, so OK would be refused if the "file" choice stayed; choosing none
  // must skip that check.
  param_.SetCustomPage1("/gone/page.kvp");
  // Filled while the sheet runs, because its controls are gone once Run returns.
  BOOL pathEnabled = TRUE, browseEnabled = TRUE;
  std::string shownPath;
  ASSERT_EQ(Run([&](CSysparamDlg& sheet) {
              CSysparmTab1& general = sheet.GetGeneralPage();
              shownPath = general.GetDlgItemText(IDC_SP1_CUSTOM1_PATH);
              EXPECT_TRUE(general.IsDlgButtonChecked(IDC_SP1_CUSTOM1_FILE));
              EXPECT_FALSE(general.GetDlgItem(IDC_SP1_CUSTOM0_PATH)->IsWindowEnabled()) << "page 0 is none";
              general.GetDlgItemAs<CButton>(IDC_SP1_CUSTOM1_NONE)->Click();
              pathEnabled = general.GetDlgItem(IDC_SP1_CUSTOM1_PATH)->IsWindowEnabled();
              browseEnabled = general.GetDlgItem(IDC_SP1_CUSTOM1_BROWSE)->IsWindowEnabled();
            }),
            IDOK);
  EXPECT_EQ(shownPath, "/gone/page.kvp");
  EXPECT_FALSE(pathEnabled);
  EXPECT_FALSE(browseEnabled);
  EXPECT_EQ(param_.GetCustomPage1(), "") << "the path is ignored with no custom page";
  EXPECT_TRUE(messages_.empty());
}

// OK succeeds with either answer; the answer only decides whether the account setting is stored.
// The rows also store a key that the list cannot show and expect OK to write it back unchanged.
TEST_F(SysparamDlgTest, TheAccountQuestionDecidesAndAKeyOutsideTheFunctionKeysStaysAsStored) {
  const struct {
    int answer;
    BOOL stored;
  } cases[] = {{IDNO, FALSE}, {IDYES, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // The IDYES answer stores TRUE, so each row starts again from FALSE.
    param_.SetSaveSettingByAcc(FALSE);
    // 0x41 is 65, below 112, the key of the first entry, so the list has nothing to select.
    keys_[0] = 0x41;  // 'A', stored by another tool
    keys_[1] = 113;
    messages_.clear();
    setCalls_.clear();
    int shownSelection = 0;
    ASSERT_EQ(Run(
                  [&](CSysparamDlg& sheet) {
                    CSysparmTab1& general = sheet.GetGeneralPage();
                    shownSelection = general.GetDlgItemAs<CComboBox>(IDC_SP1_HOTKEY0)->GetCurSel();
                    general.GetDlgItemAs<CButton>(IDC_SP1_SAVE_BY_ACCOUNT)->Click();
                  },
                  c.answer),
              IDOK);
    EXPECT_EQ(shownSelection, CB_ERR) << "no entry stands for the stored key";
    EXPECT_EQ(messages_, std::vector<std::string>{LoadString(IDS_SP_SAVE_BY_ACCOUNT)});
    EXPECT_EQ(param_.GetSaveSettingByAcc(), c.stored);
    // Both keys are written although neither list was touched. The size is asserted first because
    // the next line indexes the vector.
    ASSERT_EQ(setCalls_.size(), 2u);
    EXPECT_EQ(setCalls_[0], std::make_pair(0, 0x41u)) << "kept as stored";
  }
}

// Slot 0 starts with type 1 and no address, slot 1 with type 2 and a named page. Switching between
// the slots must not mix their types, and only what is edited may change on OK.
TEST_F(SysparamDlgTest, TheStartPageKeepsEachSlotsTypeAndMapsTheBackgroundChoices) {
  param_.SetHomePageType(0, 1);
  param_.SetHomePageUrl(0, "");
  param_.SetHomePageType(1, 2);
  // A stored home page is its name, an "@" and its address; the name field shows just the part
  // before the "@", here "Mine".
  param_.SetHomePageUrl(1, "Mine@page://mine.kvp");
  param_.SetShowDataUpdateBkClr(3);
  param_.SetUseLastPage(FALSE);
  std::vector<int> typesShown;
  std::string customName;
  int backShown = -1;
  ASSERT_EQ(Run(
                [&](CSysparamDlg& sheet) {
                  // A failed ASSERT here leaves only the lambda; Run would go on to click OK.
                  ASSERT_TRUE(sheet.SetActivePage(1));
                  CSysparmTab2& start = sheet.GetStartPage();
                  // Gives the checked type as an offset from the first radio button's id: 0
                  // default, 1 last, 2 custom, or -1 if none is checked.
                  auto checked = [&start] {
                    for (int id : {IDC_SP2_TYPE_DEFAULT, IDC_SP2_TYPE_LAST, IDC_SP2_TYPE_CUSTOM})
                      if (start.IsDlgButtonChecked(id)) return id - IDC_SP2_TYPE_DEFAULT;
                    return -1;
                  };
                  typesShown.push_back(checked());
                  start.GetDlgItemAs<CComboBox>(IDC_SP2_SLOT)->SelectAsUser(1);
                  typesShown.push_back(checked());
                  customName = start.GetDlgItemText(IDC_SP2_CUSTOM_NAME);
                  start.GetDlgItemAs<CComboBox>(IDC_SP2_SLOT)->SelectAsUser(0);
                  typesShown.push_back(checked());
                  // Slot 0's text names the home page without an address: the custom type stays.
                  start.GetDlgItemAs<CButton>(IDC_SP2_TYPE_CUSTOM)->Click();
                  auto* back = start.GetDlgItemAs<CComboBox>(IDC_SP2_UPDATE_BACK);
                  backShown = back->GetCurSel();
                  back->SelectAsUser(3);
                },
                IDOK, 0),
            IDOK);
  EXPECT_EQ(typesShown, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(customName, "Mine");
  // The last two entries are crossed against their values: entry 2 holds value 3 and entry 3 holds
  // value 2. Using the index as the value would swap the two choices.
  EXPECT_EQ(backShown, 2) << "the value 3 is the third entry";
  EXPECT_EQ(param_.GetShowDataUpdateBkClr(), 2) << "the fourth entry stores 2";
  EXPECT_EQ(param_.GetHomePageType(1), 2u);
  EXPECT_EQ(param_.GetHomePageUrl(1), "Mine@page://mine.kvp");
  // Without a main frame the empty slot's text is the home-page name and no address.
  EXPECT_EQ(param_.GetHomePageUrl(0), LoadString(IDS_SP_HOME_PAGE) + "@");
  EXPECT_EQ(param_.GetHomePageType(0), 2u);
  EXPECT_EQ(DisplayBroadcasts(), std::vector<int>{kSettingsUpdateBackChanged}) << "only the changed setting is told";
}

TEST_F(SysparamDlgTest, AStartOnTheLastPagesDisablesTheHomePageChoices) {
  param_.SetUseLastPage(TRUE);
  param_.SetLastPage(TRUE);
  // Four states before the click, the same four after it, then whether the last-page box is
  // checked.
  std::vector<BOOL> enabled;
  ASSERT_EQ(Run([&](CSysparamDlg& sheet) {
              ASSERT_TRUE(sheet.SetActivePage(1));
              CSysparmTab2& start = sheet.GetStartPage();
              for (int id : {IDC_SP2_LAST_PAGE, IDC_SP2_TYPE_DEFAULT, IDC_SP2_TYPE_CUSTOM, IDC_SP2_USE_CURRENT})
                enabled.push_back(start.GetDlgItem(id)->IsWindowEnabled());
              start.GetDlgItemAs<CButton>(IDC_SP2_HOME_PAGES)->Click();
              for (int id : {IDC_SP2_LAST_PAGE, IDC_SP2_TYPE_DEFAULT, IDC_SP2_TYPE_CUSTOM, IDC_SP2_USE_CURRENT})
                enabled.push_back(start.GetDlgItem(id)->IsWindowEnabled());
              enabled.push_back(start.IsDlgButtonChecked(IDC_SP2_LAST_PAGE));
            }),
            IDOK);
  // The click turns the group round: the last-page box goes from enabled to disabled and is
  // cleared, while the three home-page controls become usable.
  EXPECT_EQ(enabled, (std::vector<BOOL>{TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, FALSE}));
  EXPECT_FALSE(param_.GetUseLastPage());
  EXPECT_FALSE(param_.GetLastPage());
  EXPECT_TRUE(DisplayBroadcasts().empty()) << "no display setting changed";
}

TEST_F(SysparamDlgTest, ThePageKeysChooseThePagesAndCancelAfterEveryPageChangesNothing) {
  param_.SetKeyBoardType(0);
  ASSERT_TRUE(param_.SaveFile());
  const std::string before = ReadWholeFile(folder_ / "SysParam.xml");
  ASSERT_FALSE(before.empty());
  std::vector<int> pages;
  // Run would press OK, so this test runs the sheet itself and has to note the call count too.
  callsBefore_ = KVSTestGetCalls().size();
  CSysparamDlg sheet("系統參數", nullptr, 0, param_);
  ResponderScope scope([&](const ModalRequest& request) {
    auto* shown = dynamic_cast<CSysparamDlg*>(request.dialog);
    if (shown == nullptr) return static_cast<int>(IDCANCEL);
    // Alt with E, A and G leads to pages 2, 1 and 0, so each page has been shown before Cancel.
    for (WPARAM key : {WPARAM('E'), WPARAM('A'), WPARAM('G')}) {
      MSG msg{};
      msg.hwnd = shown->GetSafeHwnd();
      msg.message = WM_SYSKEYDOWN;
      msg.wParam = key;
      // Called directly, in the place where the message loop would offer the key to the sheet.
      shown->PreTranslateMessage(&msg);
      pages.push_back(shown->GetActiveIndex());
    }
    // One edit on each page, so a page that wrote its values early would show up below.
    shown->GetStartPage().GetDlgItemAs<CButton>(IDC_SP2_KEYBOARD_1)->Click();
    shown->GetExchangePage().GetDlgItemAs<CButton>(IDC_SP3_SIM_QUOTE)->Click();
    shown->GetGeneralPage().GetDlgItemAs<CComboBox>(IDC_SP1_HOTKEY0)->SelectAsUser(5);
    shown->GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(Broadcasts().empty());
  EXPECT_EQ(pages, (std::vector<int>{2, 1, 0}));
  // Without this second save the file would be equal whatever the sheet did to the parameters in
  // memory.
  ASSERT_TRUE(param_.SaveFile());
  EXPECT_EQ(ReadWholeFile(folder_ / "SysParam.xml"), before);
  EXPECT_TRUE(setCalls_.empty());
}

}  // namespace
