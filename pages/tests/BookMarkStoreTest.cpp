// The bookmark file: its default, the model's rewrite and reload, the category operations and the bar's
// captions and drop-downs, on real files in a user folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/bookmarks/BookMarkPopups.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "pages/tests/BookMarkFixture.h"

namespace fs = std::filesystem;

namespace {

class BookMarkStoreTest : public BookMarkFixture {
 protected:
  // Reads the file again on each call, so it reports the stored state after an insert or a delete
  // and not a copy kept in memory.
  std::vector<std::string> CategoryNames() {
    BMCategories categories;
    BMLoadCategories(categories);
    std::vector<std::string> names;
    for (const auto& category : categories) names.push_back(category.name);
    return names;
  }
};

// Looks the five captions up in the string table, so it can be called only once SetUp has loaded
// that table.
std::vector<std::string> DefaultNames() {
  std::vector<std::string> names;
  for (UINT id = 62990; id <= 62994; ++id) names.push_back(LoadString(id));
  return names;
}

TEST_F(BookMarkStoreTest, TheDefaultFileTakesTheConfiguredBookmarksFirst) {
  const char* kAppXml =
      "<Configuration><BOOKMARK><CATEGORY Name='Demo'><ITEM Text='a' Url='page://500'/></CATEGORY></BOOKMARK>"
      "<VIP><BOOKMARK><CATEGORY Name='Vip'/></BOOKMARK></VIP><Plain><Other/></Plain>"
      "<Bare><BOOKMARK/></Bare></Configuration>";
  pugi::xml_document app;
  ASSERT_TRUE(app.load_string(kAppXml));
  // A match replaces the application's own bookmarks and is not merged with them: "VIP" leads with
  // "Vip" alone. In the last row the key, evaluated as XPath, would select existing elements;
  // taken as a plain name it finds none and falls back to "Demo".
  const struct {
    const char* name;
    bool withApp;
    const char* key;
    std::vector<std::string> leading;
  } rows[] = {
      {"no configuration", false, "", {}},
      {"the application's own", true, "", {"Demo"}},
      {"the key's element", true, "VIP", {"Vip"}},
      {"a key without bookmarks falls back", true, "Plain", {"Demo"}},
      {"a key naming no element falls back", true, "Nowhere", {"Demo"}},
      {"a key that is XPath text is only a name", true, "VIP | //Plain", {"Demo"}},
  };
  for (const auto& row : rows) {
    // The composed text is UTF-8 without a declaration; WriteFile puts the declaration in front
    // and converts to Big5 before the names are read back.
    WriteFile(BMComposeDefaultText(row.withApp ? &app : nullptr, row.key));
    std::vector<std::string> expected = row.leading;
    for (const auto& name : DefaultNames()) expected.push_back(name);
    EXPECT_EQ(CategoryNames(), expected) << row.name;
  }
  // An element written empty gets the categories as its only content.
  pugi::xml_document bare;
  ASSERT_TRUE(bare.load_string("<Configuration><BOOKMARK/></Configuration>"));
  // Position 0 means that the text starts with an opening tag followed directly by the first
  // category, so the empty element was not copied as it stood.
  EXPECT_EQ(BMComposeDefaultText(&bare, "").find("<BOOKMARK>\n<CATEGORY"), 0u);
}

TEST_F(BookMarkStoreTest, TheDefaultFileIsBig5WithFiveEmptyCategories) {
  ASSERT_TRUE(BMCreateDefaultFile());
  const std::string bytes = FileBytes();
  // rfind with position 0 can match at the very start only, which makes this a prefix test.
  EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='big5' ?>\n", 0), 0u);
  // The name is converted first because the file holds Big5 bytes; a search for the UTF-8 form
  // would test the wrong bytes.
  EXPECT_NE(bytes.find(FromUtf8(LoadString(62990), CodePage::Big5)), std::string::npos);
  BMCategories categories;
  BMLoadCategories(categories);
  ASSERT_EQ(categories.size(), 5u);
  for (const auto& category : categories) EXPECT_TRUE(category.children.empty()) << category.name;
}

TEST_F(BookMarkStoreTest, ARewriteKeepsNamesTextsAndAddressesThroughAReload) {
  BMCategories categories(1, TBBOOKMARKFOLDER(kBMKindCategory, "Cat 'A' & B"));
  auto folder = std::make_shared<TBBOOKMARKFOLDER>(kBMKindFolder, "Tom's & Jerry's");
  // Puts quotes, an ampersand and angle brackets into both attributes, because text and address
  // are treated differently: the text loses its ampersand to a replacement, while the address must
  // keep its own, as it separates parameters.
  folder->children.push_back(std::make_shared<TBBOOKMARKITEM>("say \"hi\" & <go>", "http://x/?a=1&b=<2>&c=\"q\""));
  folder->children.push_back(std::make_shared<TBBOOKMARKITEM>("中文頁面", "page://500"));
  categories[0].children.push_back(folder);
  ASSERT_TRUE(BMSaveCategories(categories, nullptr));

  BMCategories loaded;
  BMLoadCategories(loaded);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].name, "Cat 'A' & B");
  ASSERT_EQ(loaded[0].children.size(), 1u);
  // The kind is not checked before this cast; the test relies on the folder being the category's
  // single child.
  auto& reread = static_cast<TBBOOKMARKFOLDER&>(*loaded[0].children[0]);
  EXPECT_EQ(reread.name, "Tom's & Jerry's");
  ASSERT_EQ(reread.children.size(), 2u);
  const auto& item = static_cast<TBBOOKMARKITEM&>(*reread.children[0]);
  // The text's ampersand is written as its replacement; the quote comes back whole (it was "&quot;" text).
  EXPECT_EQ(item.text, "say \"hi\" " + LoadString(62996) + " <go>");
  // The address reads back with the quote's entity, which the opener turns back.
  EXPECT_EQ(item.url, "http://x/?a=1&b=<2>&c=&quot;q&quot;");
  EXPECT_EQ(BMUnescapeUrl(item.url), "http://x/?a=1&b=<2>&c=\"q\"");
  // These characters pass through Big5 on writing and back to UTF-8 on loading, so they show that
  // both conversions agree.
  EXPECT_EQ(static_cast<TBBOOKMARKITEM&>(*reread.children[1]).text, "中文頁面");
}

TEST_F(BookMarkStoreTest, TheReadingRulesDropWhatHasNoNameTextOrAddress) {
  // The unnamed folder takes its item with it: "lost" does not move up into the category. Of the
  // entries, one lacks a text and one an address, and both go. The tag counts for little: "folder"
  // in lower case is a folder, and LINK is an item because it has both attributes.
  WriteFile(
      "<BOOKMARK><CATEGORY Name='c'>"
      "<FOLDER Name=''><ITEM Text='lost' Url='u'/></FOLDER>"
      "<folder Name='kept'/>"
      "<ITEM Text='' Url='u'/><ITEM Text='t'/><LINK Text='other tag' Url='u'/>"
      "</CATEGORY><GROUP/></BOOKMARK>");
  BMCategories categories;
  BMLoadCategories(categories);
  ASSERT_EQ(categories.size(), 2u) << "any element under the root is a category";
  ASSERT_EQ(categories[0].children.size(), 2u);
  EXPECT_EQ(categories[0].children[0]->kind, kBMKindFolder);
  EXPECT_EQ(static_cast<TBBOOKMARKFOLDER&>(*categories[0].children[0]).name, "kept");
  EXPECT_EQ(categories[0].children[1]->kind, kBMKindItem);
  EXPECT_EQ(static_cast<TBBOOKMARKITEM&>(*categories[0].children[1]).text, "other tag");
  // The name rule does not reach categories: GROUP has none and is still listed, with an empty
  // name.
  EXPECT_EQ(categories[1].name, "");
}

TEST_F(BookMarkStoreTest, AnUnparsableFileIsLeftAsItIs) {
  // Written directly and not through WriteFile, so that the bytes compared at the end are exactly
  // these, without a declaration.
  ASSERT_TRUE(WriteFileAtomic(BMGetFilePath(), "<BOOKMARK><CATEGORY"));
  BMCategories categories;
  BMLoadCategories(categories);
  EXPECT_TRUE(categories.empty());
  int index = -1;
  // Both changes must fail without falling back to the default file, which would overwrite what
  // the user might still repair by hand.
  EXPECT_FALSE(BMInsertCategory(index, "x", nullptr));
  EXPECT_FALSE(BMDeleteCategory(0));
  EXPECT_EQ(FileBytes(), "<BOOKMARK><CATEGORY");
}

TEST_F(BookMarkStoreTest, CategoriesAreRefusedPastTwentyAndForATakenName) {
  std::string body = "<BOOKMARK>";
  // Creates c0 to c18, one short of the limit, so a single insertion still fits.
  for (int i = 0; i < 19; ++i) body += "<CATEGORY Name='c" + std::to_string(i) + "'/>";
  WriteFile(body + "</BOOKMARK>");
  const struct {
    const char* name;
    const char* category;
    BOOL added;
    int index;
    UINT message;
  } rows[] = {
      {"a name differing in case only", "C3", FALSE, -1, 62927},
      {"the twentieth", "new", TRUE, 19, 0},
      {"the twenty-first", "newer", FALSE, -1, 62925},
  };
  // The rows build on each other, as the file is not rewritten between them: "new" becomes number
  // 20 at index 19, and that is why "newer" is refused.
  for (const auto& row : rows) {
    messages_.clear();
    // Reset for each row, so an expected -1 shows that a refused insertion leaves the caller's
    // index untouched.
    int index = -1;
    EXPECT_EQ(BMInsertCategory(index, row.category, nullptr), row.added) << row.name;
    EXPECT_EQ(index, row.index) << row.name;
    EXPECT_EQ(messages_, Shown(row.message)) << row.name;
  }
  EXPECT_EQ(CategoryNames().size(), 20u);
  int found = -1;
  EXPECT_TRUE(BMGetCategoryIndex("NEW", found, nullptr));
  EXPECT_EQ(found, 19);
  // Takes the count from 20 to 19, so the highest index is now 18 and the next call, with 19, is
  // out of range.
  EXPECT_TRUE(BMDeleteCategory(0));
  EXPECT_FALSE(BMDeleteCategory(19));
  EXPECT_EQ(CategoryNames().front(), "c1");
}

TEST_F(BookMarkStoreTest, ItemTextsAreFoundAtAnyDepthAndAddedItemsStay) {
  WriteFile(
      "<BOOKMARK><CATEGORY Name='a'><FOLDER Name='f'><FOLDER Name='g'><ITEM Text='Deep' Url='u'/></FOLDER>"
      "</FOLDER></CATEGORY><CATEGORY Name='b'/></BOOKMARK>");
  // The item sits two folders down and is written "Deep", so the match ignores depth and case. The
  // search stays within the given category: index 1 has no such item, and index 2 does not exist,
  // which gives false and not an error.
  EXPECT_TRUE(BMHasItemText("deep", 0, nullptr));
  EXPECT_FALSE(BMHasItemText("deep", 1, nullptr));
  EXPECT_FALSE(BMHasItemText("deep", 2, nullptr));
  BMDocument doc;
  pugi::xml_node root;
  ASSERT_TRUE(BMLoadDocument(doc, root));
  ASSERT_TRUE(BMAddItem(doc, BMCategoryAt(root, 1), "page://501", "新頁"));
  EXPECT_FALSE(BMAddItem(doc, pugi::xml_node(), "page://501", "x"));
  // The call is given an index and not doc, so a hit shows that the added item is found without
  // the document it was added to.
  EXPECT_TRUE(BMHasItemText("新頁", 1, nullptr));
}

// The length counts Big5 bytes, with two for a Chinese character. In the last row "a" and seven
// characters fill 15 bytes and the eighth covers 16 and 17: it is kept whole, so 17 bytes are
// shown before the dots.
TEST(BookMarkCaption, CaptionsAreCutAtSixteenBytesOnACharacter) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } rows[] = {
      {"16 bytes stay whole", "abcdefghijklmnop", "abcdefghijklmnop"},
      {"17 single bytes show 16", "abcdefghijklmnopq", "abcdefghijklmnop..."},
      {"eight double-byte characters stay", "一二三四五六七八", "一二三四五六七八"},
      {"a double-byte character ending at byte 16", "一二三四五六七八九", "一二三四五六七八..."},
      {"a double-byte character straddling byte 16", "a一二三四五六七八九", "a一二三四五六七八..."},
  };
  for (const auto& row : rows) EXPECT_EQ(BMShortCaption(row.text), row.shown) << row.name;
  kvRCFileFini();
}

TEST_F(BookMarkStoreTest, DropDownsTakeIdsFromOneCounterUpTo25510) {
  std::string body = "<BOOKMARK><CATEGORY Name='c'><FOLDER Name='big'>";
  // With 200 items the folder holds more than the id range can serve: 25360 to 25510 is 151 ids,
  // so the menu ends with i150 and the other 49 items get no entry.
  for (int i = 0; i < 200; ++i) body += "<ITEM Text='i" + std::to_string(i) + "' Url='page://" + std::to_string(i) + "'/>";
  body += "</FOLDER><FOLDER Name='small'><ITEM Text='one' Url='u1'/><FOLDER Name='&amp;inner'>"
          "<ITEM Text='two' Url='u2'/><ITEM Text='three' Url='u3'/></FOLDER><FOLDER Name='other'>"
          "<ITEM Text='four' Url='u4'/></FOLDER><NOTE/></FOLDER></CATEGORY></BOOKMARK>";
  WriteFile(body);
  BMDocument doc;
  pugi::xml_node root;
  ASSERT_TRUE(BMLoadDocument(doc, root));
  pugi::xml_node category = BMCategoryAt(root, 0);
  BMCommandMap map;
  // The icon callback turns the number it is asked for into a name, so the checks below can read
  // which icon an entry requested: 25357 for an item, 25358 for a folder.
  const BMPopupContext context{&map, [](UINT icon) { return "icon-" + std::to_string(icon); }};

  CMenu big;
  big.CreatePopupMenu();
  ASSERT_TRUE(BMFillFolderPopup(big, {25311, TRUE, doc, category.first_child()}, context));
  EXPECT_EQ(big.GetMenuItemCount(), 151);
  EXPECT_EQ(big.GetMenuItemID(0), 25360u);
  EXPECT_EQ(big.GetMenuItemID(150), 25510u);
  EXPECT_EQ(big.GetItem(0)->icon, "icon-25357");
  EXPECT_EQ(map.size(), 151u);
  EXPECT_STREQ(map.at(25510).node.attribute("Text").value(), "i150");

  // Another top-level drop-down starts at 25360 again with a map of its own entries only; its folders fill
  // themselves as they open.
  CMenu small;
  small.CreatePopupMenu();
  ASSERT_TRUE(BMFillFolderPopup(small, {25312, TRUE, doc, category.last_child()}, context));
  ASSERT_EQ(small.GetMenuItemCount(), 3) << "an element of another tag gets no entry";
  EXPECT_EQ(small.GetMenuItemID(0), 25360u);
  // The ampersand is doubled because a menu takes a single one as the mark of an access key and
  // would not show it.
  EXPECT_EQ(small.GetItem(1)->text, "&&inner");
  EXPECT_EQ(small.GetItem(1)->icon, "icon-25358");
  // The 151 records of the first drop-down are gone: filling a top-level one clears the map it
  // shares through the context.
  EXPECT_EQ(map.size(), 3u);
  EXPECT_TRUE(map.at(25361).isFolder);
  CMenu* inner = small.GetSubMenu(1);
  CMenu* other = small.GetSubMenu(2);
  ASSERT_TRUE(inner != nullptr && other != nullptr);
  EXPECT_EQ(inner->GetMenuItemCount(), 0) << "nothing read before it opens";

  // Opening one sub-folder, closing it and opening its sibling: the sibling takes the ids given back.
  const struct {
    int position;
    BOOL opening;
    UINT next;
  } steps[] = {{1, TRUE, 25365}, {1, FALSE, 25363}, {2, TRUE, 25364}, {2, FALSE, 25363}, {1, TRUE, 25365}};
  // The top level used 25360 to 25362, so 25363 is next. Opening the first sub-folder takes two
  // ids, closing it gives them back, and its sibling with one item then starts at 25363 again.
  for (const auto& step : steps) {
    ASSERT_TRUE(small.NotifyPopup(step.position, step.opening));
    EXPECT_EQ(CBMPopupIds::Next(), step.next) << step.position << (step.opening ? " opened" : " closed");
    if (step.position == 2 && step.opening) {
      ASSERT_EQ(other->GetMenuItemCount(), 1);
      EXPECT_EQ(other->GetMenuItemID(0), 25363u);
      // The same id stood for "two" a moment ago; the record has to be replaced, or the command
      // would open the address from the folder that was closed.
      EXPECT_STREQ(map.at(25363).node.attribute("Url").value(), "u4");
    }
  }
  // This sub-folder has been opened twice, so a count of 2 and not 4 shows that reopening does not
  // add its entries a second time.
  ASSERT_EQ(inner->GetMenuItemCount(), 2);
  EXPECT_EQ(inner->GetMenuItemID(0), 25363u);
  EXPECT_EQ(inner->GetMenuItemID(1), 25364u);
  EXPECT_STREQ(map.at(25364).node.attribute("Url").value(), "u3");
  // The records keep their elements alive after the loader let go.
  doc.reset();
  EXPECT_STREQ(map.at(25360).node.attribute("Url").value(), "u1");
}

}  // namespace
