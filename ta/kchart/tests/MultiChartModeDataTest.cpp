#include <string>

#include <gtest/gtest.h>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "ta/kchart/MultiChartModeData.h"

namespace {

std::string MultiChartSaveText(CMultiChartModeData& data) {
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), kPageVersionNewest));
  return out.RawText();
}

TEST(MultiChartModeData, DefaultsAndAnElementWithUnknownPartsSurvivesLoadAndSave) {
  CMultiChartModeData fresh;
  EXPECT_EQ(fresh.GetRow(), 3);
  EXPECT_EQ(fresh.GetCol(), 3);
  EXPECT_EQ(fresh.GetCycleMode(), 0);
  EXPECT_EQ(fresh.GetCycleTime(), 3);
  EXPECT_EQ(fresh.GetMark(), 0);
  EXPECT_EQ(fresh.GetMarkID(), "");
  EXPECT_EQ(fresh.GetVolChart(), 0);
  EXPECT_EQ(fresh.GetLineWidth(), 2);
  EXPECT_EQ(fresh.GetShowSymbolID(), 0);
  EXPECT_FALSE(fresh.IsSymbolLocked());
  EXPECT_EQ(MultiChartSaveText(fresh), "<Mode/>");

  const std::string kElement =
      "<Mode ListID=\"1,DEMO1\" SymbolID=\"2330.TW\" ScreenStart=\"9\" Row=\"2\" LockSymbol=\"1\" MarkID=\"0050.TW\" "
      "Unknown=\"u\"><Sub A=\"1\"><Deeper/></Sub></Mode>";
  XmlDoc doc(kElement);
  ASSERT_TRUE(doc.ok);
  CMultiChartModeData loaded;
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  EXPECT_EQ(loaded.GetRow(), 2);
  EXPECT_EQ(loaded.GetCol(), 3);
  EXPECT_TRUE(loaded.IsSymbolLocked());
  EXPECT_EQ(loaded.GetMarkID(), "0050.TW");
  EXPECT_EQ(loaded.GetListID(0)->GetText(), "DEMO1");
  CMultiChartModeData copy(loaded);
  EXPECT_EQ(MultiChartSaveText(copy), kElement);

  copy.SetLockSymbol(0);
  copy.SetCycleMode(1);
  copy.SetCycleTime(60);
  copy.SetMarkID("");
  EXPECT_EQ(MultiChartSaveText(copy),
            "<Mode ListID=\"1,DEMO1\" SymbolID=\"2330.TW\" ScreenStart=\"9\" Row=\"2\" LockSymbol=\"0\" MarkID=\"\" "
            "Unknown=\"u\" CycleMode=\"1\" CycleTime=\"60\"><Sub A=\"1\"><Deeper/></Sub></Mode>");
  EXPECT_FALSE(copy.IsSymbolLocked());
  EXPECT_EQ(copy.GetMarkID(), "");
}

TEST(MultiChartModeData, TakesModeTwelveInTheClassTable) {
  const CModeDataClass* before = GetModeDataClass(GetModeDataClassTable(), PM_MULTICHART);
  ASSERT_TRUE(RegisterMultiChartModeDataClass());
  auto object = GetModeDataClass(GetModeDataClassTable(), PM_MULTICHART)->CreateObject();
  EXPECT_NE(dynamic_cast<CMultiChartModeData*>(object.get()), nullptr);
  EXPECT_EQ(object->GetModeNo(), PM_MULTICHART);
  RegisterModeDataClass(PM_MULTICHART, before);
}

}  // namespace
