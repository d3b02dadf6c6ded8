#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "util/PageURL.h"

namespace {

struct ParseCase {
  const char* text;
  bool ok;
  int scheme;
  const char* sub;
  const char* target;
  const char* query;
};

class PageURLParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PageURLParseTest, SplitsTheLink) {
  const ParseCase& c = GetParam();
  CPageURL url;
  EXPECT_EQ(url.Parse(c.text), c.ok) << c.text;
  EXPECT_EQ(url.GetSchemeIndex(), c.scheme) << c.text;
  EXPECT_EQ(url.GetSubScheme(), c.sub) << c.text;
  EXPECT_EQ(url.GetTarget(), c.target) << c.text;
  EXPECT_EQ(url.GetQuery(), c.query) << c.text;
  EXPECT_EQ(url.GetText(), c.ok ? c.text : "") << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageURLParseTest,
    ::testing::Values(ParseCase{"page://123?a=1", true, 1, "", "123", "a=1"},
                      ParseCase{"PAGE://123", true, 1, "", "123", ""},
                      ParseCase{"ohttp/help://topic", true, 4, "help", "topic", ""},
                      ParseCase{"ohttps://h/p?x?y", true, 5, "", "h/p", "x?y"},
                      ParseCase{"http-F10://2330", true, 6, "", "2330", ""},
                      ParseCase{"module://5", true, 3, "", "5", ""}, ParseCase{"abc://x", false, 0, "", "", ""},
                      ParseCase{"no scheme", false, 0, "", "", ""}, ParseCase{"://x", false, 0, "", "", ""}));

TEST(PageURLTest, FormatAndSetFollowTheSchemeTable) {
  struct Case {
    int scheme;
    const char* text;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "page://t?q"}, Case{2, "http://t?q"}, Case{3, "module://t?q"},
                        Case{4, "http://t?q"}, Case{5, "https://t?q"}, Case{6, ""}, Case{7, "http2://t?q"},
                        Case{8, ""}, Case{-1, ""}}) {
    EXPECT_EQ(CPageURL::Format(c.scheme, "t", "q"), c.text) << c.scheme;
  }
  EXPECT_EQ(CPageURL::Format(4, "topic", ""), "http://topic");

  CPageURL url;
  ASSERT_TRUE(url.Parse("page://1"));
  for (int refused : {0, 4, 5, 6, 8}) {
    EXPECT_FALSE(url.Set(refused, "x", "y")) << refused;
    EXPECT_EQ(url.GetText(), "page://1");
    EXPECT_EQ(url.GetSchemeIndex(), 1);
  }
  ASSERT_TRUE(url.Set(7, "t", "q"));
  EXPECT_EQ(url.GetText(), "http2://t?q");
  EXPECT_EQ(BuildHelpURL("topic", ""), "ohttp/help://topic");
  EXPECT_EQ(BuildHelpURL("topic", "a=1"), "ohttp/help://topic?a=1");
}

TEST(PageURLTest, NamesAndLinkTest) {
  EXPECT_EQ(GetSchemeIndex("OHTTPS"), 5);
  EXPECT_EQ(GetSchemeIndex("HTTP-f10"), 6);
  EXPECT_EQ(GetSchemeIndex(""), 0);
  EXPECT_EQ(GetSchemeIndex("ftp"), 0);
  EXPECT_EQ(GetSchemeName(7), "http2");
  EXPECT_EQ(GetSchemeName(8), "");
  EXPECT_FALSE(IsURL("://x"));
  EXPECT_TRUE(IsURL("a://x"));
  EXPECT_FALSE(IsURL("plain"));
}

TEST(PageURLTest, ComparisonIgnoresCaseOfTargetAndQueryOnly) {
  CPageURL a, b, empty;
  ASSERT_TRUE(a.Parse("page://ABC?Q=1"));
  ASSERT_TRUE(b.Parse("PAGE://abc?q=1"));
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == std::string("page://abc?q=1"));
  EXPECT_FALSE(a == std::string("page://abc?q=2"));
  EXPECT_FALSE(a == std::string("not a link"));
  EXPECT_TRUE(a != std::string("http://abc?q=1"));
  EXPECT_FALSE(empty == empty);
  EXPECT_TRUE(empty != empty);
  b.SetExtra("different extra");
  EXPECT_TRUE(a == b);
}

TEST(PageURLTest, SubSchemeSurvivesAParseWithoutOne) {
  CPageURL url;
  EXPECT_EQ(url.GetSubScheme(), "");
  ASSERT_TRUE(url.Parse("ohttp/help://topic"));
  ASSERT_TRUE(url.Parse("page://1"));
  EXPECT_EQ(url.GetSubScheme(), "help");
  url.Clear();
  EXPECT_EQ(url.GetSubScheme(), "help");
  EXPECT_EQ(url.GetSchemeIndex(), 0);
  EXPECT_EQ(url.GetText(), "");
}

TEST(PageURLTest, LoadAndSaveTheLinkElement) {
  struct Case {
    const char* xml;
    bool ok;
  };
  for (const Case& c : {Case{"<Link Version='99'><Param Url='module://5'/></Link>", false},
                        Case{"<Link><Param Url='module://5'/></Link>", false},
                        Case{"<Link Version='100'/>", false}, Case{"<Link Version='100'><Param/></Link>", false},
                        Case{"<Link Version='100'><Param Url='abc://5'/></Link>", false}}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(c.xml));
    CPageURL url;
    ASSERT_TRUE(url.Parse("page://7"));
    EXPECT_FALSE(url.Load(doc.document_element())) << c.xml;
  }
  // A wrong version leaves the object untouched.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Link Version='99'><Param Url='module://5'/></Link>"));
  CPageURL kept;
  ASSERT_TRUE(kept.Parse("page://7"));
  kept.Load(doc.document_element());
  EXPECT_EQ(kept.GetText(), "page://7");

  ASSERT_TRUE(doc.load_string("<Link Version='100'><Param Url='module://5'/></Link>"));
  CPageURL url;
  ASSERT_TRUE(url.Load(doc.document_element()));
  EXPECT_EQ(url.GetSchemeIndex(), 3);
  EXPECT_EQ(url.GetTarget(), "5");

  CPageURL::SetCollapseMacros([](const std::string& text) {
    std::string out = text;
    size_t at = out.find("srv.example");
    if (at != std::string::npos) out.replace(at, 11, "%HTMLSERVER%");
    return out;
  });
  CPageURL web;
  ASSERT_TRUE(web.Parse("http://srv.example/a?b=1"));
  pugi::xml_document saved;
  pugi::xml_node link = saved.append_child("Link");
  ASSERT_TRUE(web.Save(link));
  CPageURL::SetCollapseMacros(nullptr);
  EXPECT_EQ(link.attribute("Version").as_int(), 100);
  EXPECT_STREQ(link.child("Param").attribute("Url").value(), "http://%HTMLSERVER%/a?b=1");
  CPageURL back;
  ASSERT_TRUE(back.Load(link));
  EXPECT_EQ(back.GetTarget(), "%HTMLSERVER%/a");
}

}  // namespace

TEST(PageURLTest, WebAddressesNeedAHostAndNoBlanks) {
  struct Row {
    std::string text;
    bool valid;
  };
  const Row kRows[] = {
      {"http://www.example.com", true},
      {"https://www.example.com:8443/a/b?c=1&d=2#e", true},
      {"http://user@host/x", true},
      {"HTTP://Host", true},
      {"http://", false},
      {"http:///path", false},
      {"http://bad host/", false},
      {"http://host:/", false},
      {"http://host:12ab/", false},
      {"ftp://host/", false},
      {"www.example.com", false},
      {"http://host/\x01", false},
      {"http://ho<st/", false},
      {"http://" + std::string(2050, 'a'), false},
      {"", false},
  };
  for (const Row& row : kRows) EXPECT_EQ(IsValidWebAddress(row.text) != FALSE, row.valid) << row.text;
}
