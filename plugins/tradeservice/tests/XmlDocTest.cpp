#include <gtest/gtest.h>

#include <stdexcept>

#include "plugins/tradeservice/XmlDoc.h"

TEST(XmlEscapeTest, EscapesTheFiveCharactersOnce) {
  struct Case { std::string in, out; } cases[] = {
      {"plain text", "plain text"},
      {"&lt;", "&amp;lt;"},
      {"<a href='x'>\"q\"</a>", "&lt;a href=&apos;x&apos;&gt;&quot;q&quot;&lt;/a&gt;"},
      {"a]]>b", "a]]&gt;b"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlEscaped(c.in), c.out);
}

TEST(XmlDocTest, ReadsTextsNumbersAndAttributes) {
  CXmlDoc doc;
  ASSERT_TRUE(doc.LoadXml("<R><N>007</N><M>12a</M><E/><Row A='' B='x'/></R>"));
  pugi::xml_node root = doc.Root();
  unsigned long n = 99;
  EXPECT_TRUE(XmlGetUInt(root, "/R/N", n));
  EXPECT_EQ(n, 7u);
  n = 99;
  EXPECT_FALSE(XmlGetUInt(root, "/R/M", n));
  EXPECT_EQ(n, 99u);
  std::string text = "kept";
  EXPECT_FALSE(XmlGetText(root, "/R/Missing", text));
  EXPECT_EQ(text, "kept");
  pugi::xml_node row = XmlSelectNode(root, "/R/Row");
  EXPECT_EQ(XmlAttrText(row, "A", "default"), "");
  EXPECT_EQ(XmlAttrText(row, "B", "default"), "x");
  EXPECT_EQ(XmlAttrText(row, "C", "default"), "default");
  EXPECT_THROW(XmlAttrText(pugi::xml_node(), "A", ""), std::invalid_argument);
}

TEST(XmlDocTest, MalformedTextKeepsThePreviousRoot) {
  CXmlDoc doc;
  ASSERT_TRUE(doc.LoadXml("<First/>"));
  EXPECT_FALSE(doc.LoadXml("<Broken>"));
  EXPECT_FALSE(doc.LoadXml(""));
  EXPECT_FALSE(doc.LoadXml(nullptr));
  EXPECT_STREQ(doc.Root().name(), "First");
}

TEST(XmlDocTest, AttributeViewsReadTheDocumentInPlace) {
  CXmlDoc doc;
  ASSERT_TRUE(doc.LoadXml("<R><Row A='' B='x &amp; y' C='20240102 093015'/></R>"));
  pugi::xml_node row = XmlSelectNode(doc.Root(), "/R/Row");
  EXPECT_EQ(XmlAttrView(row, "A"), "");
  EXPECT_EQ(XmlAttrView(row, "B"), "x & y");
  EXPECT_EQ(XmlAttrView(row, "Missing"), "");
  // The view is the document's own text, not a copy.
  EXPECT_EQ(XmlAttrView(row, "C").data(), row.attribute("C").value());
  EXPECT_THROW(XmlAttrView(pugi::xml_node(), "A"), std::invalid_argument);
}
