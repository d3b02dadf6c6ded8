// The web trade page's settings: the values a pane of mode 17 starts with, copies of every field, and that a
// page file keeps none of them.
#include <string>

#include <gtest/gtest.h>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "web/ZRTradePaneModeData.h"

namespace {

void ExpectStartValues(const CZRTradePaneModeData& data) {
  EXPECT_EQ(data.GetModeNo(), PM_TRADE);
  EXPECT_EQ(data.GetPage(), "about:blank");
  EXPECT_EQ(data.GetFlag(), 1);
  EXPECT_EQ(data.GetParamText(), "");
  EXPECT_EQ(data.GetResource(), 25220);
  EXPECT_EQ(data.GetValue1(), 0);
  EXPECT_TRUE(data.GetRect() == CRect());
  EXPECT_EQ(data.GetValue2(), 0);
}

CZRTradePaneModeData Changed() {
  CZRTradePaneModeData data;
  data.SetPage("https://b.example/wt");
  data.SetFlag(0);
  data.SetParamText("p=1");
  data.SetResource(7);
  data.SetValue1(8);
  data.SetRect(CRect(1, 2, 3, 4));
  data.SetValue2(9);
  return data;
}

TEST(ZRTradePaneModeData, StartsWithItsValuesAndAPageFileKeepsNoneOfThem) {
  CZRTradePaneModeData changed = Changed();
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  EXPECT_TRUE(changed.Save(writer.get(), kPageVersionNewest));
  EXPECT_EQ(out.RawText(), "<Mode/>");

  XmlDoc doc("<Mode LinkAddr=\"https://x.example/\" FontSize=\"12\"/>");
  ASSERT_TRUE(doc.ok);
  CZRTradePaneModeData loaded;
  AttrSetPtr reader = doc.Reader();
  EXPECT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  ExpectStartValues(loaded);

  changed.SetParamText("");
  EXPECT_EQ(changed.GetParamText(), "p=1") << "an empty parameter text keeps the one held";
}

TEST(ZRTradePaneModeData, CopyingTakesAllSevenFields) {
  const CZRTradePaneModeData source = Changed();
  CZRTradePaneModeData copy;
  copy.Copy(source);
  EXPECT_EQ(copy.GetPage(), "https://b.example/wt");
  EXPECT_EQ(copy.GetFlag(), 0);
  EXPECT_EQ(copy.GetParamText(), "p=1");
  EXPECT_EQ(copy.GetResource(), 7);
  EXPECT_EQ(copy.GetValue1(), 8);
  EXPECT_TRUE(copy.GetRect() == CRect(1, 2, 3, 4));
  EXPECT_EQ(copy.GetValue2(), 9);
  copy = copy;
  EXPECT_EQ(copy.GetValue2(), 9);
}

TEST(ZRTradePaneModeData, TakesModeSeventeenInTheClassTable) {
  const CModeDataClass* before = GetModeDataClass(GetModeDataClassTable(), PM_TRADE);
  ASSERT_TRUE(RegisterZRTradePaneModeDataClass());
  auto object = GetModeDataClass(GetModeDataClassTable(), PM_TRADE)->CreateObject();
  auto* data = dynamic_cast<CZRTradePaneModeData*>(object.get());
  ASSERT_NE(data, nullptr);
  ExpectStartValues(*data);
  RegisterModeDataClass(PM_TRADE, before);
}

}  // namespace
