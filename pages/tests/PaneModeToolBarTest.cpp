// Every pane holds a mode tool bar of five drop-down buttons from its construction to its destruction, and no
// pane of any mode makes the bar's window.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "controls/DropDownButton.h"
#include "controls/ModeToolBar.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/Object.h"

namespace {

// A mode tool bar carries five drop-down buttons, each with a pop-up menu of its own.
constexpr int kPaneBarMenus = 5;

class PaneModeToolBarTest : public PageWindowTestBase {};

TEST_F(PaneModeToolBarTest, ConstructingAndDestroyingAPaneOfEveryClassMakesAndFreesFivePopupMenus) {
  // The live menu count is static and not tied to one pane, so each check compares with this
  // starting value instead of with zero.
  const int before = CDropDownButtonBase::GetLiveMenuCount();
  int classes = 0;
  // The range starts at the unassigned mode 0 and stops before PM_TRADE, which is why the number
  // of classes visited must equal PM_TRADE.
  for (int mode = PM_NONE; mode < PM_TRADE; ++mode) {
    SCOPED_TRACE(mode);
    const CRuntimeClass* cls = GetPaneWndClass(mode);
    ASSERT_NE(cls, nullptr);
    std::unique_ptr<CObject> object(cls->CreateObject());
    auto* pane = dynamic_cast<CPaneWnd*>(object.get());
    ASSERT_NE(pane, nullptr);
    ++classes;
    EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + kPaneBarMenus);
    ASSERT_NE(pane->GetModeToolBar(), nullptr);
    EXPECT_FALSE(pane->IsModeToolBarCreated());
    // Freeing the pane inside the loop ties a menu that stays behind to the mode named in the
    // trace.
    object.reset();
    EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before);
  }
  EXPECT_EQ(classes, PM_TRADE);
}

TEST_F(PaneModeToolBarTest, NoPaneOfAnyModeHasAModeToolBarWindow) {
  const int before = CDropDownButtonBase::GetLiveMenuCount();
  // Sixteen different modes, one to a tab, in four frames of four tabs.
  Open({{PM_TICK, PM_BAR, PM_ADV, PM_QUOTE},
        {PM_TS, PM_OPTION, PM_BIDASK, PM_SIGNAL},
        {PM_SECTOR, PM_KCHART, PM_NEWS, PM_MULTICHART},
        {PM_USER, PM_MATCHREPORT, PM_QUICKREPORT, PM_EFFECT}});
  // A bar shared by two panes would be stored once here and make the set smaller than the pane
  // count.
  std::set<const CModeToolBar*> bars;
  int panes = 0;
  for (int frame = 0; frame < 4; ++frame) {
    for (int tab = 0; tab < 4; ++tab) {
      CPaneWnd* pane = page->Frame(frame)->GetPane(tab);
      // A tab may have no pane window yet, so the later totals use the panes found and not 16.
      if (pane == nullptr) continue;
      SCOPED_TRACE(pane->GetModeNo());
      ++panes;
      EXPECT_FALSE(pane->IsModeToolBarCreated());
      ASSERT_NE(pane->GetModeToolBar(), nullptr);
      bars.insert(pane->GetModeToolBar());
    }
  }
  ASSERT_GE(panes, 4) << "every frame shows its current pane";
  EXPECT_EQ(bars.size(), static_cast<size_t>(panes)) << "one bar per pane";
  EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + panes * kPaneBarMenus);
  page->DestroyWindow();
  // The bars belong to the pane objects, so the count is compared only after the page object is
  // gone as well as its window.
  page.reset();
  EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before) << "the panes' bars went with them";
}

}  // namespace
