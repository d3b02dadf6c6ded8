// The attributes a field table reads, found by the shape of each row: every entry's value is the one a search of
// the element by that name finds (the first of the name, none when the element lacks it), for names of every
// length around the words they are compared in, names that differ in one byte or are another's beginning, and
// names that end next to memory that cannot be read.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "plugins/tradeservice/AttributeShapes.h"
#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace attribute_shapes_test {
namespace {

// The table's entries as a field table (the names must outlive it).
std::vector<ParseField> TableOf(const std::vector<std::string>& names) {
  std::vector<ParseField> table;
  for (size_t k = 0; k < names.size(); ++k) table.push_back({names[k].c_str(), 1, static_cast<int>(k), -1});
  table.push_back({"", 0, 0, 0});
  return table;
}

// Checks every entry of every Row element under root against pugixml's own search by name.
void ExpectEveryValueAsSearched(CAttributeShapes& shapes, pugi::xml_node root, const std::vector<std::string>& names) {
  int row = 0;
  for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling(), ++row) {
    shapes.Read(element);
    ASSERT_EQ(shapes.Entries(), names.size());
    for (size_t k = 0; k < names.size(); ++k) {
      const pugi::xml_attribute expected = element.attribute(names[k].c_str());
      const char* got = shapes.Value(k);
      if (!expected) {
        EXPECT_EQ(got, nullptr) << "row " << row << " entry " << names[k];
      } else {
        ASSERT_NE(got, nullptr) << "row " << row << " entry " << names[k];
        EXPECT_STREQ(got, expected.value()) << "row " << row << " entry " << names[k];
      }
    }
  }
}

TEST(AttributeShapesTest, NamesAroundTheWordEdgesFindTheirOwnValues) {
  // Table names of 1 to 18 bytes; the rows carry them, names one byte off at the first, the seventh to ninth,
  // the fifteenth to seventeenth and the last byte, names that begin another or are begun by it, non-ASCII
  // names, the same name twice, and the shape before with one more or one fewer attribute at its end.
  std::vector<std::string> names;
  for (size_t length = 1; length <= 18; ++length) {
    std::string name;
    for (size_t i = 0; i < length; ++i) name += static_cast<char>('A' + (length + i) % 26);
    names.push_back(name);
  }
  names.push_back("\xe5\x83\xb9\xe6\xa0\xbc");
  std::vector<std::vector<std::string>> rows;
  rows.push_back(names);
  for (const size_t at : {size_t{0}, size_t{6}, size_t{7}, size_t{8}, size_t{14}, size_t{15}, size_t{16}}) {
    std::vector<std::string> off = names;
    for (std::string& name : off) {
      const size_t where = at < name.size() ? at : name.size() - 1;
      name[where] = name[where] == 'z' ? 'y' : 'z';
    }
    rows.push_back(off);
  }
  std::vector<std::string> longer = names;
  for (std::string& name : longer) name += "x";
  rows.push_back(longer);
  std::vector<std::string> shorter;
  for (const std::string& name : names) {
    if (name.size() > 1) shorter.push_back(name.substr(0, name.size() - 1));
  }
  rows.push_back(shorter);
  std::vector<std::string> twice = {names[7], names[8], names[7], names[15]};
  rows.push_back(twice);
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  rows.push_back(reversed);
  // The shape before with one attribute more at its end, and with its last one left out.
  std::vector<std::string> oneMore = names;
  oneMore.push_back("Extra");
  std::vector<std::string> lastLeftOut(names.begin(), names.end() - 1);
  for (const auto* shape : {&oneMore, &lastLeftOut}) {
    rows.push_back(names);
    rows.push_back(*shape);
  }

  std::string text = "<Data>";
  for (int round = 0; round < 3; ++round) {
    for (size_t r = 0; r < rows.size(); ++r) {
      text += "<Row";
      for (size_t i = 0; i < rows[r].size(); ++i) {
        text += " " + rows[r][i] + "='v" + std::to_string(round) + "-" + std::to_string(r) + "-" + std::to_string(i) + "'";
      }
      text += "/>";
    }
  }
  text += "</Data>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str()));
  const std::vector<ParseField> table = TableOf(names);
  CAttributeShapes shapes;
  shapes.SetTable(table.data());
  ExpectEveryValueAsSearched(shapes, doc.document_element(), names);
}

// Each document is parsed where it lies, ending at the last byte of a page whose next page cannot be read, so
// its last attribute's name ends a few bytes before that page.
TEST(AttributeShapesTest, ANameNextToUnreadableMemoryIsReadNoFurther) {
  PageEdge edge;
  ASSERT_TRUE(edge.Ready());
  for (size_t length = 1; length <= 12; ++length) {
    const std::string last(length, 'n');
    const std::vector<std::string> names = {"Ab", last, "ZZZZZZZZZZ"};
    const std::vector<ParseField> table = TableOf(names);
    CAttributeShapes shapes;
    shapes.SetTable(table.data());
    // The same row twice: the second is read against the shape the first taught.
    for (int twice = 0; twice < 2; ++twice) {
      const std::string text = "<Row Ab='1' " + last + "='2'/>";
      char* at = edge.End() - text.size();
      std::memcpy(at, text.data(), text.size());
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_buffer_inplace(at, text.size(), pugi::parse_default, pugi::encoding_utf8));
      shapes.Read(doc.document_element());
      ASSERT_NE(shapes.Value(0), nullptr);
      ASSERT_NE(shapes.Value(1), nullptr) << length;
      EXPECT_STREQ(shapes.Value(0), "1");
      EXPECT_STREQ(shapes.Value(1), "2") << length;
      EXPECT_EQ(shapes.Value(2), nullptr);
    }
  }
}

}  // namespace
}  // namespace attribute_shapes_test
