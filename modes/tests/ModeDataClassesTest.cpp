// The registration of the pane modes' settings classes that start-up (and whatever else reads page files as the
// program does) runs: each mode the terminal builds reads and writes its settings with its own class, not as
// kept settings.
#include <gtest/gtest.h>

#include "modes/ModeDataClasses.h"
#include "news/NewsModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/model/SeamModeData.h"
#include "ta/compare/EffectModeData.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/MultiChartModeData.h"
#include "tick/TickModeData.h"
#include "web/UserPaneModeData.h"

TEST(ModeDataClassesTest, EachModeTheTerminalBuildsTakesItsOwnSettingsClass) {
  ASSERT_TRUE(RegisterModeDataClasses());
  const struct {
    int mode;
    const CModeDataClass* cls;
  } kRows[] = {
      {PM_TICK, &CTickModeData::RuntimeClass()},          {PM_TS, &ZIVModeData::RuntimeClass()},
      {kchart::kKChartMode, &CKChartModeData::RuntimeClass()},    {PM_NEWS, &CNewsModeData::RuntimeClass()},
      {PM_MULTICHART, &CMultiChartModeData::RuntimeClass()}, {PM_USER, &CUserPaneModeData::RuntimeClass()},
      {PM_QUICKREPORT, &CQuickReportModeData::RuntimeClass()}, {PM_EFFECT, &CEffectModeData::RuntimeClass()},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.mode);
    const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), row.mode);
    ASSERT_EQ(cls, row.cls) << (cls != nullptr ? cls->className : "none");
    EXPECT_NE(cls->CreateObject(), nullptr);
  }
}
