#include <string>

#include <gtest/gtest.h>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "web/UserHtmlSinkEx.h"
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

TEST(UserPaneModeData, TheWarrantPagesSettingsRoundTripThroughThePageFile) {
  CUserPaneModeData fresh;
  EXPECT_EQ(fresh.GetActiveItem(), 25220);
  EXPECT_EQ(fresh.GetCollapse(), 0);
  EXPECT_EQ(fresh.GetWFilterParam(), "");
  CRect rect(1, 2, 3, 4);
  fresh.GetPreClient(rect);
  EXPECT_EQ(rect, CRect(0, 0, 0, 0));

  CUserPaneModeData data;
  data.SetWFilterParam("k1?x");
  data.SetWFilterParam("");
  EXPECT_EQ(data.GetWFilterParam(), "k1?x") << "an empty text leaves the filters";
  data.SetActiveItem(25224);
  data.SetCollapse(1);
  data.SetPreClient(10, 20, 310, 420);
  XmlDoc doc(UserPaneSaveText(data));
  ASSERT_TRUE(doc.ok);
  CUserPaneModeData loaded;
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  EXPECT_EQ(loaded.GetWFilterParam(), "k1?x");
  EXPECT_EQ(loaded.GetActiveItem(), 25224);
  EXPECT_EQ(loaded.GetCollapse(), 1);
  loaded.GetPreClient(rect);
  EXPECT_EQ(rect, CRect(10, 20, 310, 420));
}

TEST(UserPaneModeData, ValidationKeysAnOlderFilterByTheLinksQuery) {
  const struct {
    const char* link;
    const char* filter;
    const char* validated;
  } rows[] = {
      {"http://h/w.htm?t=1", "a=1&b=2", "t=1?a=1&b=2"},
      {"http://h/w.htm", "a=1&b=2", "a=1&b=2"},
      // A filter of the keyed form, an empty one, and a link of several queries are left alone.
      {"http://h/w.htm?t=1", "t=1?<![CDATA[a=1]]>", "t=1?<![CDATA[a=1]]>"},
      {"http://h/w.htm?t=1", "", ""},
      {"http://h/w.htm?t=1?u=2", "a=1", "a=1"},
  };
  for (const auto& row : rows) {
    CUserPaneModeData data;
    data.SetLinkAddr(row.link);
    data.SetWFilterParam(row.filter);
    data.Validate();
    EXPECT_EQ(data.GetWFilterParam(), row.validated) << row.link << " " << row.filter;
  }
}

TEST(UserPaneModeData, AWarrantPageReadsAndWritesOnlyItsOwnFilter) {
  const struct {
    const char* filter;
    const char* key;
    const char* value;
    const char* written;
  } writes[] = {
      {"k1?x;k2?y", "k2", "A", "k1?x;k2?A"},
      {"k1?x;k2?y", "k3", "A", "k1?x;k2?y;k3?A"},
      {"", "k1", "A", "k1?A"},
      // An entry that holds the key but no "?" names no parameters: kept, and the value added.
      {"k1;k2?y", "k1", "A", "k1;k2?y;k1?A"},
      // Another page's entry whose parameters hold a "?" stays whole.
      {"k2?a?b;k1?x", "k1", "A", "k2?a?b;k1?A"},
      {"k1?x", "", "A", "k1?x"},
  };
  for (const auto& row : writes)
    EXPECT_EQ(CUserHtmlSinkEx::WritePageFilter(row.filter, row.key, row.value), row.written)
        << row.filter << " " << row.key;
  const struct {
    const char* filter;
    const char* key;
    const char* read;
  } reads[] = {
      {"k1?x;k2?y", "k2", "y"}, {"k1?x;k2?y", "k3", ""}, {"k1?x;k1?z", "k1", "z"}, {"k1?x", "", ""},
  };
  for (const auto& row : reads)
    EXPECT_EQ(CUserHtmlSinkEx::ReadPageFilter(row.filter, row.key), row.read) << row.filter << " " << row.key;
  // What one page writes, that page reads back, and another page's entry is unchanged.
  const std::string both = CUserHtmlSinkEx::WritePageFilter("k1?x", "k2", "p=1");
  EXPECT_EQ(CUserHtmlSinkEx::ReadPageFilter(both, "k2"), "p=1");
  EXPECT_EQ(CUserHtmlSinkEx::ReadPageFilter(both, "k1"), "x");
}

}  // namespace
