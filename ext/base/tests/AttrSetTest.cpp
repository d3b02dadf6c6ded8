/*
 * Checks how attribute sets over pugixml elements, and the typed helper on top of them, read,
 * write and walk an element. The cases parse a literal document or build one in memory, lay a set
 * over an element and compare what comes back through the set, the helper or pugixml itself. A
 * document is declared before the sets over it, so it outlives them; the sets hold handles into
 * its nodes. The flag given to CreatePtr separates loaders, whose lookups answer null for a
 * missing child, from savers, whose lookups append it.
 */
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ext/base/AttrSetHelper.h"
#include "ext/base/XmlAttrSet.h"
#include "ext/symbols/ListID.h"

namespace {

// A parse failure is reported with the XML text but does not stop the caller: ASSERT returns
// without a value, which a function that returns a document cannot do.
pugi::xml_document Parse(const char* xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml)) << xml;
  return doc;
}

TEST(AttrSetTest, RequiredGetsThrowForMissingOrUnreadableAttributes) {
  pugi::xml_document doc = Parse(R"(<Param Mode="4" Bad="4x" Rect="1,2,30,40" Size="7" Flag="1" Empty=""/>)");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  CAttrSetHelper helper(set.get());
  int mode = 0;
  helper.GetAttr("Mode", mode);
  EXPECT_EQ(mode, 4);
  CRect rect;
  helper.GetAttr("Rect", rect);
  EXPECT_EQ(rect, CRect(1, 2, 30, 40));
  bool flag = false;
  helper.GetAttr("Flag", flag);
  EXPECT_TRUE(flag);

  struct Row {
    const char* name;
    int kind;  // 0 int, 1 size, 2 rect, 3 uint list
  };
  // An int fails in three ways here: no attribute, a letter after the digits (4x) and an empty
  // text. The other rows are present but have the wrong shape: 7 is one number where a size takes
  // two, 4 is one where a rectangle takes four, and 4x is no number list.
  const Row kFailing[] = {{"Missing", 0}, {"Bad", 0}, {"Empty", 0}, {"Size", 1}, {"Mode", 2}, {"Bad", 3}};
  for (const Row& row : kFailing) {
    // No attribute holds -9, so finding it afterwards shows that the failed get wrote nothing.
    int number = -9;
    CSize size;
    CRect area;
    std::vector<UINT> list;
    switch (row.kind) {
      case 0:
        EXPECT_THROW(helper.GetAttr(row.name, number), CAttrSetError) << row.name;
        EXPECT_EQ(number, -9) << "a failed get leaves the value";
        break;
      case 1:
        EXPECT_THROW(helper.GetAttr(row.name, size), CAttrSetError) << row.name;
        break;
      case 2:
        EXPECT_THROW(helper.GetAttr(row.name, area), CAttrSetError) << row.name;
        break;
      default:
        EXPECT_THROW(helper.GetAttr(row.name, list), CAttrSetError) << row.name;
    }
  }
  // A helper over no set at all reports the same error as a missing attribute.
  CAttrSetHelper none(nullptr);
  EXPECT_THROW(none.GetAttr("Mode", mode), CAttrSetError);
}

TEST(AttrSetTest, OptionalGetsGiveTheirDefaultOnlyWhenAbsentOrUnreadable) {
  pugi::xml_document doc = Parse(R"(<M A="0" B="-12" D="2.5" T="x" L="3,5" E=""/>)");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  CAttrSetHelper helper(set.get());
  struct Row {
    const char* name;
    int def;
    int expected;
  };
  // A holds 0, which must come back as 0 and not be taken for a missing value. Z is absent, T
  // holds a letter and E is empty, and for a number these three give the default.
  const Row kRows[] = {{"A", 7, 0}, {"B", 7, -12}, {"Z", 7, 7}, {"T", 3, 3}, {"E", 10, 10}};
  for (const Row& row : kRows) {
    // None of the rows expects -1, so a get that leaves the value untouched fails the comparison.
    int value = -1;
    helper.GetOptionalAttr(row.name, value, row.def);
    EXPECT_EQ(value, row.expected) << row.name;
  }
  double d = 0;
  helper.GetOptionalAttr("D", d, 1.0);
  EXPECT_DOUBLE_EQ(d, 2.5);
  std::string text;
  helper.GetOptionalAttr("T", text, "def");
  EXPECT_EQ(text, "x");
  helper.GetOptionalAttr("None", text, "def");
  EXPECT_EQ(text, "def");
  // The text still holds "def" from the get before, so the empty result shows that the attribute's
  // own value was written over it.
  helper.GetOptionalAttr("E", text, "def");
  EXPECT_EQ(text, "") << "present but empty is not missing";
  std::vector<UINT> list;
  helper.GetOptionalAttr("L", list, {9});
  EXPECT_EQ(list, (std::vector<UINT>{3, 5}));
  // The list enters with 3 and 5 from the get before; the default has to replace them, not follow
  // them.
  helper.GetOptionalAttr("None", list, {9});
  EXPECT_EQ(list, (std::vector<UINT>{9}));
}

TEST(AttrSetTest, TypedValuesReadBackExactlyWhatWasWritten) {
  pugi::xml_document doc;
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.append_child("Mode"), true);
  CAttrSetHelper helper(set.get());
  // No items, one empty item and two empty items must stay three different lists once stored as
  // text. Items that hold the comma or the backslash themselves must not be split or shortened
  // when read back.
  const std::vector<std::vector<std::string>> kTextLists = {
      {}, {""}, {"", ""}, {"a"}, {"a,b", "c\\d", ""}, {"\\", ","}, {"漢字", "x y"}};
  // 4294967295 is the largest 32-bit unsigned value; a path through a signed int would lose it.
  const std::vector<std::vector<UINT>> kNumberLists = {{}, {3}, {0, 4294967295u, 12}};
  // The comparison below is exact, so the stored text needs enough digits to give the same double
  // again: 0.1 has no exact binary form, and 1e-300 would vanish in a fixed number of decimals.
  const double kDoubles[] = {0.1, -2147483648.0, 1e-300, 123456.789};
  for (size_t i = 0; i < std::size(kTextLists); ++i) {
    helper.SetAttr("S", kTextLists[i]);
    // Starting from a filled list shows that reading replaces the contents, also when the stored
    // list is empty.
    std::vector<std::string> back = {"junk"};
    helper.GetAttr("S", back);
    EXPECT_EQ(back, kTextLists[i]) << i;
  }
  for (const auto& list : kNumberLists) {
    helper.SetAttr("U", list);
    std::vector<UINT> back = {77};
    helper.GetAttr("U", back);
    EXPECT_EQ(back, list);
  }
  for (double value : kDoubles) {
    helper.SetAttr("D", value);
    double back = 0;
    helper.GetOptionalAttr("D", back, 0.0);
    EXPECT_EQ(back, value);
  }
  helper.SetAttr("R", CRect(-5, 0, 1000, 999));
  helper.SetAttr("Z", CSize(1000, 1));
  helper.SetAttr("B", false);
  const int kInts[] = {4, -1, 8};
  // The count of 2 leaves the third number out, so the text read below is "4,-1" and the 8 does
  // not appear.
  helper.SetAttr("I", kInts, 2);
  CRect rect;
  CSize size;
  bool flag = true;
  std::vector<UINT> ints;
  helper.GetAttr("R", rect);
  helper.GetAttr("Z", size);
  helper.GetAttr("B", flag);
  EXPECT_EQ(rect, CRect(-5, 0, 1000, 999));
  EXPECT_EQ(size, CSize(1000, 1));
  EXPECT_FALSE(flag);
  std::string intText;
  helper.GetAttr("I", intText);
  EXPECT_EQ(intText, "4,-1");
  // Writing an existing attribute replaces it in place: the order of attributes stays.
  helper.SetAttr("R", CRect(0, 0, 1, 1));
  auto attrs = set->GetAttrs();
  ASSERT_EQ(attrs.size(), 7u);
  EXPECT_EQ(attrs[3].first, "R");
  EXPECT_EQ(attrs[3].second, "0,0,1,1");
}

// A number list read over another: a text that reads replaces it whatever the lengths (over one of its own
// length in the list's own memory, as settings read over their defaults), one that does not leaves it as it was.
TEST(AttrSetTest, NumberListsReplaceTheListOnlyWhenTheyRead) {
  // The expected lists count only where reads is true; for the other rows the list must still hold
  // its starting numbers.
  struct Case {
    const char* text;
    bool reads;
    std::vector<UINT> unsignedList;
    std::vector<int> signedList;
  };
  // An empty text is a valid list of no numbers, but an empty item between two commas or after the
  // last one spoils the whole text. 4294967296 is one past the 32-bit unsigned range and so too
  // large for both kinds of list.
  const Case kCases[] = {
      {"", true, {}, {}},
      {"3", true, {3}, {3}},
      {"7,8", true, {7, 8}, {7, 8}},
      {"1,2,3,4", true, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"1,,2", false, {}, {}},
      {"1,x", false, {}, {}},
      {"9,", false, {}, {}},
      {"4294967296", false, {}, {}},
  };
  for (const Case& c : kCases) {
    std::vector<UINT> unsignedList = {5, 6};
    std::vector<int> signedList = {5, 6};
    // Taken before the parse, so that the row with two numbers, as many as the list holds already,
    // can be checked to reuse the same memory.
    const UINT* unsignedBlock = unsignedList.data();
    EXPECT_EQ(CAttrSetHelper::ParseUIntList(c.text, unsignedList), c.reads) << c.text;
    EXPECT_EQ(unsignedList, c.reads ? c.unsignedList : (std::vector<UINT>{5, 6})) << c.text;
    if (c.reads && c.unsignedList.size() == 2) {
      EXPECT_EQ(unsignedList.data(), unsignedBlock) << c.text;
    }
    EXPECT_EQ(CAttrSetHelper::ParseIntList(c.text, signedList), c.reads) << c.text;
    EXPECT_EQ(signedList, c.reads ? c.signedList : (std::vector<int>{5, 6})) << c.text;
  }
  std::vector<int> negative;
  // A leading plus is accepted as well as a minus.
  ASSERT_TRUE(CAttrSetHelper::ParseIntList("-1,+2", negative));
  EXPECT_EQ(negative, (std::vector<int>{-1, 2}));
  std::vector<UINT> unsignedNegative = {1};
  // A negative number is refused for an unsigned list; it does not wrap round to 4294967295.
  EXPECT_FALSE(CAttrSetHelper::ParseUIntList("-1", unsignedNegative));
  EXPECT_EQ(unsignedNegative, std::vector<UINT>{1});
}

TEST(AttrSetTest, SignedListsFillFromTheDefaultWithinTheirCounts) {
  pugi::xml_document doc = Parse(
      R"(<M Six="1,-2,3,4,5,6" Eight="1,2,3,4,5,6,7,8" Five="1,2,3,4,5" Nine="1,2,3,4,5,6,7,8,9" Bad="1,x,3,4,5,6")"
      R"( Gap="1,,3,4,5,6" Empty="" Plus="+4,-0,7,8,9,10"/>)");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  CAttrSetHelper helper(set.get());
  // The default also sets the upper limit: a stored list may hold from minCount up to these eight
  // numbers, and positions it does not reach are filled from here.
  const std::vector<int> def = {10, 20, 30, 40, 50, 60, 70, 80};
  struct Row {
    const char* name;
    size_t minCount;
    std::vector<int> expected;
  };
  // Six with a minimum of 6 gives its own six numbers and then 70 and 80 from the default. With a
  // minimum of 8 the same text is too short, and the whole default is used, as it is for nine
  // numbers, a bad item or a gap. An empty text gives the default even with a minimum of 0.
  const Row kRows[] = {
      {"Six", 6, {1, -2, 3, 4, 5, 6, 70, 80}},
      {"Eight", 6, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"Eight", 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"Six", 8, def},
      {"Five", 6, def},
      {"Nine", 6, def},
      {"Bad", 6, def},
      {"Gap", 6, def},
      {"Empty", 6, def},
      {"Empty", 0, def},
      {"Missing", 6, def},
      {"Plus", 6, {4, 0, 7, 8, 9, 10, 70, 80}},
  };
  for (const Row& row : kRows) {
    std::vector<int> value = {99};
    helper.GetOptionalAttr(row.name, value, def, row.minCount);
    EXPECT_EQ(value, row.expected) << row.name << " min " << row.minCount;
  }

  pugi::xml_document out;
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.append_child("M"), true);
  CAttrSetHelper saver(writer.get());
  saver.SetAttr("L", std::vector<int>{-1, 0, 2147483647});
  std::vector<int> back;
  // The stored count equals both the minimum and the default's length, the tightest case that
  // still reads. No 7 may show up in the result.
  saver.GetOptionalAttr("L", back, std::vector<int>{7, 7, 7}, 3);
  EXPECT_EQ(back, (std::vector<int>{-1, 0, 2147483647}));
}

TEST(AttrSetTest, ListIdsAreTypeAndText) {
  struct Row {
    const char* stored;
    bool reads;
    int type;
    const char* text;
  };
  // Only the first comma separates the type from the text, so "2,上市,水泥" is type 2 with the text
  // "上市,水泥". The comma is required even when the text is empty: "1," reads, "1" does not. Types 8
  // and -1 are refused.
  const Row kRows[] = {
      {"1,", true, 1, ""},        {"2,上市,水泥", true, 2, "上市,水泥"}, {"5,2330,2317", true, 5, "2330,2317"},
      {"0,abc", true, 0, "abc"}, {"8,abc", false, 0, ""},            {"-1,x", false, 0, ""},
      {"x,1", false, 0, ""},     {"1", false, 0, ""},                {"", false, 0, ""},
  };
  // Its type and text differ from those of the rows that read, so the default cannot be mistaken
  // for a value that was read.
  const CListID def(3, "default");
  for (const Row& row : kRows) {
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("M");
    node.append_attribute("W").set_value(row.stored);
    AttrSetPtr set = CXmlAttrSet::CreatePtr(node, false);
    CAttrSetHelper helper(set.get());
    CListID value;
    helper.GetOptionalAttr("W", value, def);
    const CListID expected = row.reads ? CListID(row.type, row.text) : def;
    EXPECT_EQ(value, expected) << row.stored;
    CListID parsed;
    EXPECT_EQ(CAttrSetHelper::ParseListID(row.stored, parsed), row.reads) << row.stored;
    // Formatting is compared only for rows that read, since for the others the value is the
    // default and not the stored text.
    if (row.reads) {
      EXPECT_EQ(CAttrSetHelper::FormatListID(value), row.stored);
    }
  }
  pugi::xml_document out;
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.append_child("M"), true);
  CAttrSetHelper saver(writer.get());
  // Type 7 still reads back, next to the 8 refused above, and the comma inside the text survives
  // the round trip.
  saver.SetAttr("W", CListID(7, "a,b"));
  CListID back;
  saver.GetOptionalAttr("W", back, def);
  EXPECT_EQ(back, CListID(7, "a,b"));
}

TEST(AttrSetTest, ChildrenByNameOrKeyAreCreatedOnlyBySavers) {
  pugi::xml_document doc = Parse(R"(<Pane><Param/><Mode Index="3" A="x"/><Mode Index="10" A="y">text</Mode></Pane>)");
  AttrSetPtr reader = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  ASSERT_NE(reader->GetChild("Param"), nullptr);
  EXPECT_EQ(reader->GetChild("Other"), nullptr);
  // The key is compared as text: 10 becomes "10" and is matched against the whole attribute value,
  // so neither number can match as the beginning of the other.
  IAttrSet* ten = reader->GetChild("Mode", "Index", 10);
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->GetText(), "text");
  std::string a;
  ASSERT_TRUE(reader->GetChild("Mode", "Index", 3)->GetAttrText("A", a));
  EXPECT_EQ(a, "x");
  EXPECT_EQ(reader->GetChild("Mode", "Index", 1), nullptr) << "Index 1 must not match 10";
  EXPECT_EQ(reader->GetChild("Param"), reader->GetChild("Param")) << "one set per element";
  EXPECT_EQ(reader->GetChildren().size(), 3u);

  // A second tree over the same element, this time creating. It keeps sets of its own, so its
  // pointers are not comparable with the reader's.
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  IAttrSet* made = writer->GetChild("Mode", "Index", 5);
  ASSERT_NE(made, nullptr);
  // The first lookup stored the key on the child it created. Without that, this one would find no
  // match and append a second element.
  EXPECT_EQ(writer->GetChild("Mode", "Index", 5), made);
  EXPECT_EQ(writer->GetChildren().size(), 4u);
  std::string index;
  ASSERT_TRUE(made->GetAttrText("Index", index));
  EXPECT_EQ(index, "5");
  ASSERT_NE(writer->GetChild("Rule"), nullptr);
  EXPECT_EQ(writer->GetChildren().size(), 5u);
  made->SetText("a<b");
  // Sets print without indentation, so the element can be searched for as one unbroken piece of
  // text.
  EXPECT_NE(writer->GetXml().find("<Mode Index=\"5\">a&lt;b</Mode>"), std::string::npos) << writer->GetXml();
  EXPECT_EQ(CXmlAttrSet::Create(pugi::xml_node(), true), nullptr);
}

// However a loader first asks for an element's children, each child has one set, and the children come in
// document order.
TEST(AttrSetTest, ChildSetsStayOnePerElementInDocumentOrder) {
  pugi::xml_document doc = Parse(R"(<P><A/><B i="1"/>text<C/><B i="2"/></P>)");
  AttrSetPtr reader = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  // The children are asked for out of order on purpose: the parent's list of sets now runs C,
  // second B, first B, and has none for A.
  IAttrSet* c = reader->GetChild("C");
  IAttrSet* secondB = reader->GetChild("B", "i", 2);
  IAttrSet* firstB = reader->GetChild("B");
  ASSERT_NE(c, nullptr);
  ASSERT_NE(secondB, nullptr);
  ASSERT_NE(firstB, nullptr);
  // The walk starts from C, second B, first B. It makes a set for A and puts it in front, moves
  // the first B ahead of C, then finds C and the second B in place. The text between the elements
  // is skipped and gets no set.
  const std::vector<IAttrSet*> children = reader->GetChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0]->GetName(), "A");
  EXPECT_EQ(children[1], firstB);
  EXPECT_EQ(children[2], c);
  EXPECT_EQ(children[3], secondB);
  // With the sets in order already, a second walk must neither move them nor make new ones.
  EXPECT_EQ(reader->GetChildren(), children);
  EXPECT_EQ(reader->GetChild("A"), children[0]);

  AttrSetPtr writer = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  // The writer begins with the fourth child. Its later listing has to put new sets for A, the
  // first B and C before this one and leave D and E behind it.
  IAttrSet* b = writer->GetChild("B", "i", 2);
  IAttrSet* d = writer->AppendChild("D");
  IAttrSet* e = writer->GetChild("E");
  const std::vector<IAttrSet*> written = writer->GetChildren();
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[3], b);
  EXPECT_EQ(written[4], d);
  EXPECT_EQ(written[5], e);
  // D exists by now, so a creating lookup hands out the appended child's set and adds no element.
  EXPECT_EQ(writer->GetChild("D"), d);
}

// Attributes are found by name however many an element holds and however alike their names are (these
// differ only in letters a cheap look at a name passes over); a name held twice gives its first value.
TEST(AttrSetTest, AttributesAreFoundByNameAmongManyAlikeNames) {
  // X stands before and after the hundred names, so the index meets its second occurrence only
  // after it has grown.
  std::string xml = "<M X=\"first\"";
  std::vector<std::string> names;
  for (char a = '0'; a <= '9'; ++a)
    for (char b = '0'; b <= '9'; ++b) names.push_back(std::string("S") + a + "w" + b + "T");
  // The hash reads a name's length and its first, middle and last letters. S0w0T and S9w9T agree
  // in all of these, so the hundred names share one hash and are told apart by comparing them in
  // full. Together with X there are 101 different names, which grows the table from 64 slots to
  // 256, as it stays at most half full.
  for (const std::string& name : names) xml += " " + name + "=\"" + name + "\"";
  xml += " X=\"second\"/>";
  pugi::xml_document doc = Parse(xml.c_str());
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  for (const std::string& name : names) {
    std::string value;
    ASSERT_TRUE(set->GetAttrText(name, value)) << name;
    EXPECT_EQ(value, name);
  }
  std::string value;
  // Two near misses: one name departs from S0w0T in its last letter only, and the other is just
  // the letter the hundred names begin with.
  EXPECT_FALSE(set->GetAttrText("S0w0X", value));
  EXPECT_FALSE(set->HasAttr("S"));
  ASSERT_TRUE(set->GetAttrText("X", value));
  EXPECT_EQ(value, "first");

  set->SetAttrText("S5w5T", "changed");
  // A new name goes into the element and the index in one step, so the next read finds it without
  // indexing the element again.
  set->SetAttrText("S5x5T", "added");
  ASSERT_TRUE(set->GetAttrText("S5w5T", value));
  EXPECT_EQ(value, "changed");
  ASSERT_TRUE(set->GetAttrText("S5x5T", value));
  EXPECT_EQ(value, "added");
  // Three more than the names: the two X attributes and the added S5x5T. Overwriting S5w5T added
  // nothing.
  EXPECT_EQ(set->GetAttrs().size(), names.size() + 3);
  // Removing makes the tree forget its index. The next lookup builds it anew and meets the second
  // X first.
  set->RemoveAttr("X");
  ASSERT_TRUE(set->GetAttrText("X", value));
  EXPECT_EQ(value, "second") << "the name's next attribute is its first now";
}

// Names come as views that need not end where the name does: each is read, written, typed and removed as
// exactly its own characters, never as a longer name it is the start of nor a shorter one it begins with.
TEST(AttrSetTest, NamesGivenAsViewsMatchOnlyTheirOwnCharacters) {
  pugi::xml_document doc = Parse(R"(<M Show="1" ShowTitle="2" ShowTitleBar="3" Rect="1,2,3,4"/>)");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  const std::string text = "ShowTitleBarX";
  struct Case {
    size_t length;
    const char* value;  // null: no attribute of that name
  };
  // The lengths cut Show, ShowTitle, ShowTitleBar, ShowTitleBarX and ShowT out of one string. The
  // last two name no attribute, though ShowT continues one name and begins two others.
  for (const Case& c : {Case{4, "1"}, Case{9, "2"}, Case{12, "3"}, Case{13, nullptr}, Case{5, nullptr}}) {
    const std::string_view name(text.data(), c.length);
    std::string_view view;
    ASSERT_EQ(set->GetAttrView(name, view), c.value != nullptr) << name;
    if (c.value != nullptr) {
      EXPECT_EQ(view, c.value) << name;
    }
    EXPECT_EQ(set->HasAttr(name), c.value != nullptr) << name;
  }
  CAttrSetHelper helper(set.get());
  const std::string rectName = "RectOfPane";
  CRect rect;
  // The view covers only Rect; the letters after it in the string must not be read as part of the
  // name. Six letters give RectOf, which is missing.
  helper.GetAttr(std::string_view(rectName.data(), 4), rect);
  EXPECT_EQ(rect, CRect(1, 2, 3, 4));
  int missing = 0;
  EXPECT_THROW(helper.GetAttr(std::string_view(rectName.data(), 6), missing), CAttrSetError);

  // pugixml takes names ended by a NUL, so the set copies the five characters first. Passing the
  // view's pointer on would name the attribute ShowTitleBarX.
  helper.SetAttr(std::string_view(text.data(), 5), 7);  // "ShowT", new
  set->RemoveAttr(std::string_view(text.data(), 9));    // "ShowTitle" only
  std::string value;
  ASSERT_TRUE(set->GetAttrText("ShowT", value));
  EXPECT_EQ(value, "7");
  EXPECT_FALSE(set->HasAttr("ShowTitle"));
  ASSERT_TRUE(set->GetAttrText("ShowTitleBar", value));
  EXPECT_EQ(value, "3");
  // The new attribute comes last and the others keep their order; only ShowTitle is gone.
  EXPECT_EQ(set->GetXml(), R"(<M Show="1" ShowTitleBar="3" Rect="1,2,3,4" ShowT="7"/>)");
}

// Names of one length that differ in a single letter mostly share their hash (it reads three of their letters),
// so telling them apart is the comparison's alone: for names of 1 to 40 letters, a name differing from another
// in any one letter is found as itself, and one differing in a letter no attribute has is found as none.
TEST(AttrSetTest, AlikeNamesOfEveryLengthAreToldApartByEveryLetter) {
  // Lengths up to 40 reach each way the names are compared: letter by letter below 4, as two
  // overlapping four-byte words from 4 to 7, and in eight-byte words from 8 on. At length 13 those
  // words cover letters 0 to 7 and 5 to 12, so an error in the overlap would miss a letter.
  for (size_t length = 1; length <= 40; ++length) {
    std::string base;
    for (size_t i = 0; i < length; ++i) base += static_cast<char>('a' + i % 26);
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("M");
    element.append_attribute(base.c_str()).set_value("base");
    for (size_t at = 0; at < length; ++at) {
      std::string variant = base;
      // The base name has only small letters, so a capital Z at one position makes a name that
      // differs from the base and from the other variants.
      variant[at] = 'Z';
      element.append_attribute(variant.c_str()).set_value(std::to_string(at).c_str());
    }
    AttrSetPtr set = CXmlAttrSet::CreatePtr(element, false);
    std::string value;
    ASSERT_TRUE(set->GetAttrText(base, value)) << base;
    EXPECT_EQ(value, "base");
    for (size_t at = 0; at < length; ++at) {
      std::string variant = base;
      variant[at] = 'Z';
      ASSERT_TRUE(set->GetAttrText(variant, value)) << variant;
      EXPECT_EQ(value, std::to_string(at)) << variant;
      // Y occurs in no attribute, so this name is one letter away from both the base and the Z
      // variant and must match neither.
      variant[at] = 'Y';
      EXPECT_FALSE(set->HasAttr(variant)) << variant;
    }
  }
}

// A set that read an element sees what the sets of another tree append to it afterwards.
TEST(AttrSetTest, AttributesAppendedThroughAnotherSetAreSeen) {
  pugi::xml_document doc = Parse(R"(<M A="1"/>)");
  AttrSetPtr reader = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  std::string value;
  ASSERT_TRUE(reader->GetAttrText("A", value));
  // This miss is answered from the index the read of A built, so the reader's index certainly
  // predates the append that follows.
  EXPECT_FALSE(reader->HasAttr("B"));
  writer->SetAttrText("B", "2");
  // The append changed the element's last attribute. The reader compares that with the one it
  // noted when indexing, sees the difference and indexes the element again.
  ASSERT_TRUE(reader->GetAttrText("B", value));
  EXPECT_EQ(value, "2");
}

TEST(AttrSetTest, XmlTextInPiecesIsTheXmlText) {
  pugi::xml_document doc;
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.append_child("Page"), true);
  // AppendChild links a set for the new element directly, without searching the siblings' sets, so
  // two thousand appends stay cheap.
  for (int i = 0; i < 2000; ++i) set->AppendChild("Mode")->SetAttrText("Index", std::to_string(i));
  std::string pieces;
  int count = 0;
  set->WriteXml([&](std::string_view piece) {
    pieces.append(piece);
    ++count;
  });
  // Joined in the order they arrived, the pieces must give the same text as GetXml, with nothing
  // lost or repeated where one ends.
  EXPECT_EQ(pieces, set->GetXml());
  EXPECT_GT(count, 1) << "a large element comes in several pieces";
}

// The indexed children are those GetChild(name, key, i) finds for each i below the count, whatever the count.
TEST(AttrSetTest, IndexedChildrenMatchTheLookupByKeyInOnePass) {
  pugi::xml_document doc = Parse(
      R"(<Pane><Mode Index="2" A="first2"/><Mode Index="0"/><Mode Index="2" A="second2"/><Mode Index="+1"/>)"
      R"(<Mode Index="01"/><Mode Index=" 3"/><Mode Index="-1"/><Other Index="1"/><Mode/><Mode Index="7"/></Pane>)");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  CAttrSetHelper helper(set.get());
  // Indexes must lie below the count: -1 and 0 give nothing, 7 still leaves out the child with
  // Index 7, and 8 takes it in. The largest int shows that the work does not depend on the count.
  const int kCounts[] = {-1, 0, 1, 3, 7, 8, 2147483647};
  for (int count : kCounts) {
    std::vector<std::pair<int, IAttrSet*>> expected;
    // Capped at 100, because asking for each index up to the largest int would take two billion
    // lookups; the highest index in the document is 7. The lookup compares texts, so "+1", "01"
    // and " 3" match no number.
    for (int i = 0; i < std::min(count, 100); ++i)
      if (IAttrSet* child = set->GetChild("Mode", "Index", i)) expected.emplace_back(i, child);
    const CIndexedChildren found = helper.GetIndexedChildren("Mode", "Index", count);
    const std::vector<std::pair<int, IAttrSet*>> listed(found.begin(), found.end());
    EXPECT_EQ(listed, expected) << count;
  }
  std::string a;
  ASSERT_TRUE(helper.GetIndexedChildren("Mode", "Index", 3).Find(2)->GetAttrText("A", a));
  EXPECT_EQ(a, "first2");
  // Only 0, 2 and 7 are left: the repeated 2 counts once, and the child without an Index and the
  // element named Other are passed over.
  EXPECT_EQ(helper.GetIndexedChildren("Mode", "Index", 2147483647).size(), 3u);
}

// Past the few children kept in place, out of order and repeated: still in index order, the first of an index
// kept, every index found, and an index that is not there not found.
TEST(AttrSetTest, ManyIndexedChildrenOutOfOrderComeInIndexOrder) {
  constexpr int kCount = 20;
  std::string xml = "<Page>";
  // Each round lists the indexes from 19 down to 0 without 7, so the input is in reverse order and
  // each index comes twice. Round tells the two copies apart.
  for (int round = 0; round < 2; ++round)
    for (int i = kCount - 1; i >= 0; --i)
      if (i != 7) xml += "<Pages Index=\"" + std::to_string(i) + "\" Round=\"" + std::to_string(round) + "\"/>";
  pugi::xml_document doc = Parse((xml + "</Page>").c_str());
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  const CIndexedChildren found = CAttrSetHelper(set.get()).GetIndexedChildren("Pages", "Index", kCount);
  ASSERT_EQ(found.size(), static_cast<size_t>(kCount - 1));
  // Starts below the lowest index, so that index 0 passes the strictly rising check too.
  int previous = -1;
  for (const auto& [index, child] : found) {
    EXPECT_GT(index, previous);
    previous = index;
    std::string round;
    ASSERT_TRUE(child->GetAttrText("Round", round));
    EXPECT_EQ(round, "0") << index;
    EXPECT_EQ(found.Find(index), child);
    EXPECT_EQ(child, set->GetChild("Pages", "Index", index));
  }
  EXPECT_EQ(found.back().first, kCount - 1);
  EXPECT_EQ(found.Find(7), nullptr);
  EXPECT_EQ(found.Find(kCount), nullptr);
}

// The walk over the children hands out the sets the list gives, in its order; a child appended meanwhile is
// left to the next walk.
TEST(AttrSetTest, ChildWalkHandsOutTheListedSets) {
  pugi::xml_document doc = Parse(R"(<Pane><Param/>text<Mode Index="1"/><!-- a note --><Mode Index="2"/></Pane>)");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  // Handing out the last child's set first means the walk cannot simply follow the order in which
  // sets were made.
  set->GetChild("Mode", "Index", 2);
  std::vector<IAttrSet*> walked;
  set->ForEachChild([&](IAttrSet* child) {
    walked.push_back(child);
    // Appending once, during the first visit, is enough: the number of children to visit was fixed
    // before it, so the walk ends after three.
    if (walked.size() == 1) set->AppendChild("Added");
  });
  const std::vector<IAttrSet*> listed = set->GetChildren();
  ASSERT_EQ(listed.size(), 4u);
  // The first three listed sets are the walked ones, pointer for pointer; the text between the
  // elements and the comment take no place in either.
  EXPECT_EQ(walked, std::vector<IAttrSet*>(listed.begin(), listed.begin() + 3));
  EXPECT_EQ(listed[3]->GetName(), "Added");
}

// The XML text of an element stays in proportion to the element however deep it nests.
TEST(AttrSetTest, XmlTextOfADeepElementGrowsWithItsSize) {
  for (int depth : {1, 100, 5000}) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<a>";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    pugi::xml_document doc = Parse(("<Mode Index=\"1\">" + xml + "</Mode>").c_str());
    AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
    const std::string text = set->GetXml();
    // At depth 5000 the nested text is 35000 characters, which allows 70064 here. Indented by one
    // character for each level, the opening and closing lines would add about 25 million.
    EXPECT_LE(text.size(), 2 * xml.size() + 64) << depth;
    pugi::xml_document again;
    ASSERT_TRUE(again.load_string(text.c_str())) << depth;
    int levels = 0;
    // Follows the first child down one level at a time, counting the nested elements, so a
    // shortened or flattened text would show as a different depth.
    for (pugi::xml_node node = again.document_element().first_child(); node; node = node.first_child()) ++levels;
    EXPECT_EQ(levels, depth);
  }
}

TEST(AttrSetTest, XmlTextEscapesWhatWouldChangeTheDocument) {
  pugi::xml_document doc;
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.append_child("Param"), true);
  CAttrSetHelper(set.get()).SetAttr("Name", std::string("a'b&c\"<d>"));
  std::string xml = set->GetXml();
  pugi::xml_document again;
  // Parsing the text again proves more than looking for certain escapes: the quote must not end
  // the value early, and the ampersand and angle brackets must come back as themselves.
  ASSERT_TRUE(again.load_string(xml.c_str())) << xml;
  EXPECT_STREQ(again.document_element().attribute("Name").value(), "a'b&c\"<d>");
}

}  // namespace
