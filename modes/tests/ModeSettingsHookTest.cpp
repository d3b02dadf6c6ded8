// The settings command 6115 of the panes of the news, multi-chart, user-page, bar, breadth and sector modes: each
// runs its mode's sheet handed down through the panes' hook, on a copy that OK gives back to the pane and Cancel
// drops.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Adv.h"
#include "modes/ModePS_Bar.h"
#include "modes/ModePS_Sector.h"
#include "modes/ModePS_MultiChart.h"
#include "modes/ModePS_News.h"
#include "modes/ModePS_User.h"
#include "modes/ModeSheetFactory.h"
#include "modes/tests/ModeSheetFixture.h"
#include "news/NewsModeData.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/SectorModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "ta/kchart/MultiChartModeData.h"
#include "web/UserPaneModeData.h"

namespace {

// The fixture saves and restores these by position, and TearDown clears the sheets of just these
// modes. A mode added to HookCases has to be added here too, or its sheet stays set for later
// tests.
constexpr int kHookModes[] = {PM_NEWS, PM_MULTICHART, PM_USER, PM_BAR, PM_ADV, PM_SECTOR};

class ModeSettingsHookTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    // The classes are read before the three registrations below; read later, TearDown would put
    // back the test's own.
    for (int mode : kHookModes) m_classesBefore.push_back(GetModeDataClass(GetModeDataClassTable(), mode));
    ASSERT_TRUE(RegisterNewsModeDataClass());
    ASSERT_TRUE(RegisterMultiChartModeDataClass());
    ASSERT_TRUE(RegisterUserPaneModeDataClass());
  }
  void TearDown() override {
    // Entry i belongs to kHookModes[i]. The null sheet undoes what a test set, and the test of
    // modes without a sheet relies on that.
    for (size_t i = 0; i < m_classesBefore.size(); ++i) {
      SetModeSettingsSheet(kHookModes[i], nullptr);
      RegisterModeDataClass(kHookModes[i], m_classesBefore[i]);
    }
    ModeSheetTestBase::TearDown();
  }
  // Null when the frame's current pane is of another class, so the tests assert on it before they
  // send a command.
  CPlaceholderPaneWnd* Pane() const { return dynamic_cast<CPlaceholderPaneWnd*>(page->Frame(0)->GetCurPane()); }

  std::vector<const CModeDataClass*> m_classesBefore;
};

// One check box of each sheet's first page and the setting it writes.
struct HookCase {
  int mode;
  int checkBox;
  // An int so that the test can expect 1 - before, which holds only for settings that read 0 or 1.
  std::function<int(CModeData*)> setting;
  CPaneWnd::SheetFactory factory;
};

// Each lambda casts to a reference, so settings of the wrong class throw std::bad_cast instead of
// being read through a null pointer.
std::vector<HookCase> HookCases() {
  return {
      {PM_NEWS, IDC_NEWS_SHOW_TITLE, [](CModeData* d) { return dynamic_cast<CNewsModeData&>(*d).GetShowTitle(); },
       &MakeModeSheet<CModePS_News>},
      {PM_MULTICHART, IDC_MULTI_VOL_CHART,
       [](CModeData* d) { return dynamic_cast<CMultiChartModeData&>(*d).GetVolChart(); },
       &MakeModeSheet<CModePS_MultiChart>},
      {PM_USER, IDC_USER_SHOW_SCROLL,
       [](CModeData* d) { return dynamic_cast<CUserPaneModeData&>(*d).GetShowScroll(); },
       &MakeModeSheet<CModePS_User>},
      {PM_BAR, IDC_BAR_SHOW_TITLE, [](CModeData* d) { return dynamic_cast<CBarModeData&>(*d).GetShowTitle(); },
       &MakeModeSheet<CModePS_Bar>},
      {PM_ADV, IDC_ADV_SHOW_TITLE, [](CModeData* d) { return dynamic_cast<CAdvModeData&>(*d).GetShowTitle(); },
       &MakeModeSheet<CModePS_Adv>},
      {PM_SECTOR, IDC_SECTOR_SHOW_TITLE,
       [](CModeData* d) { return dynamic_cast<CSectorModeData&>(*d).GetShowTitle(); }, &MakeModeSheet<CModePS_Sector>},
  };
}

TEST_F(ModeSettingsHookTest, ThePanesSettingsCommandRunsItsModesSheetAndOnlyOkAppliesIt) {
  for (const HookCase& row : HookCases()) {
    SetModeSettingsSheet(row.mode, row.factory);
    // Each answer gets a page of its own and reads the setting afresh, so the OK run does not
    // build on the Cancel run.
    for (const int answer : {IDCANCEL, IDOK}) {
      SCOPED_TRACE(testing::Message() << "mode " << row.mode << (answer == IDOK ? " ok" : " cancel"));
      Open({{row.mode}});
      CPlaceholderPaneWnd* pane = Pane();
      ASSERT_NE(pane, nullptr);
      CModeData* data = pane->GetModeData(row.mode);
      ASSERT_NE(data, nullptr);
      const int before = row.setting(data);
      int sheets = 0;
      int boxes = 0;
      // Stands in for the user while the command below runs. A dialog that is not a settings sheet
      // is cancelled uncounted, which leaves sheets at 0 and fails the test.
      SetModalResponder([&](const ModalRequest& request) {
        if (request.kind == ModalRequest::Kind::MessageBox) {
          ++boxes;
          return IDOK;
        }
        auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
        if (sheet == nullptr) return IDCANCEL;
        ++sheets;
        EXPECT_NE(sheet->GetModeDataCopy(), data) << "the sheet works on a copy";
        CPropertyPage* first = sheet->GetActivePage();
        // CheckDlgButton changes the mark without notifying the page, so the click is sent by hand
        // after it.
        first->CheckDlgButton(row.checkBox, first->IsDlgButtonChecked(row.checkBox) ? 0 : 1);
        first->SendMessage(WM_COMMAND, MAKEWPARAM(row.checkBox, BN_CLICKED), 0);
        EXPECT_EQ(row.setting(data), before) << "the pane's own settings wait for OK";
        // This command decides the outcome: with IDOK the setting is expected to change although
        // the responder then returns IDCANCEL.
        sheet->SendMessage(WM_COMMAND, answer, 0);
        return IDCANCEL;
      });
      pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
      // The responder holds references to this run's locals and has to go before they do.
      SetModalResponder(nullptr);
      EXPECT_EQ(sheets, 1);
      EXPECT_EQ(boxes, 0);
      // Asked from the pane again, as OK may have put another object in the place of data. A
      // setting of 1 stays 1 after Cancel and becomes 1 - 1 = 0 after OK.
      EXPECT_EQ(row.setting(pane->GetModeData(row.mode)), answer == IDOK ? 1 - before : before);
      page->DestroyWindow();
    }
  }
}

TEST_F(ModeSettingsHookTest, AModeWithoutASheetOpensNothing) {
  SetModeSettingsSheet(PM_NEWS, &MakeModeSheet<CModePS_News>);
  for (int mode : {PM_MULTICHART, PM_USER}) {
    SCOPED_TRACE(mode);
    Open({{mode}});
    ASSERT_NE(Pane(), nullptr);
    int modals = 0;
    // Counts message boxes as well as sheets, so 0 means that the command opened nothing modal.
    SetModalResponder([&](const ModalRequest&) {
      ++modals;
      return IDCANCEL;
    });
    Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    EXPECT_EQ(modals, 0) << "another mode's sheet is not used";
    page->DestroyWindow();
  }
}

}  // namespace
