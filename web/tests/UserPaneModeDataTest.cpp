#include <string>

#include <gtest/gtest.h>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "web/UserPaneModeData.h"

namespace {

std::string UserPaneSaveText(CUserPaneModeData& data) {
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), kPageVersionNewest));
  return out.RawText();
}

TEST(UserPaneModeData, DefaultsKeptPartsAndAnEmptyAddress) {
  CUserPaneModeData fresh;
  EXPECT_EQ(fresh.GetLinkAddr(), "about:blank");
  EXPECT_EQ(fresh.GetShowScroll(), 1);
  EXPECT_EQ(UserPaneSaveText(fresh), "<Mode/>");

  const std::string kElement =
      "<Mode WFilterParam=\"a=1&amp;b=2\" ActiveItem=\"25221\" LinkAddr=\"file:///x.html\" Collapse=\"1\" "
      "PreClient=\"p\" ShowScroll=\"0\"><Shortcut Id=\"3\"/></Mode>";
  XmlDoc doc(kElement);
  ASSERT_TRUE(doc.ok);
  CUserPaneModeData loaded;
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  EXPECT_EQ(loaded.GetLinkAddr(), "file:///x.html");
  EXPECT_EQ(loaded.GetShowScroll(), 0);
  CUserPaneModeData copy;
  copy = loaded;
  EXPECT_EQ(UserPaneSaveText(copy), kElement);

  copy.SetLinkAddr("");
  copy.SetShowScroll(1);
  EXPECT_EQ(copy.GetLinkAddr(), "") << "an address stored empty stays empty";
  EXPECT_EQ(UserPaneSaveText(copy),
            "<Mode WFilterParam=\"a=1&amp;b=2\" ActiveItem=\"25221\" LinkAddr=\"\" Collapse=\"1\" PreClient=\"p\" "
            "ShowScroll=\"1\"><Shortcut Id=\"3\"/></Mode>");
}

TEST(UserPaneModeData, TakesModeThirteenInTheClassTable) {
  const CModeDataClass* before = GetModeDataClass(GetModeDataClassTable(), PM_USER);
  ASSERT_TRUE(RegisterUserPaneModeDataClass());
  auto object = GetModeDataClass(GetModeDataClassTable(), PM_USER)->CreateObject();
  EXPECT_NE(dynamic_cast<CUserPaneModeData*>(object.get()), nullptr);
  EXPECT_EQ(object->GetModeNo(), PM_USER);
  RegisterModeDataClass(PM_USER, before);
}

}  // namespace
