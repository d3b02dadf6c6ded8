/*
 * Exercises play lists end to end: the set that saves and loads them, the editor that builds them,
 * the page tree that offers pages, and the player that opens them. File tests go through a
 * temporary folder, either saving a set and loading it again or writing raw text and checking what
 * the code makes of it. Lists pass from editor to set as owned pointers, and the player gets its
 * list from the set by frame number on each tick. Many tests are tables of rows, so a new case
 * usually means one more row.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BaseXMLInfo.h"
#include "config/Config.h"
#include "pages/AutoPlayer.h"
#include "pages/PageListConstants.h"
#include "pages/PlayList.h"
#include "pages/PlayListEditor.h"
#include "pages/PlayPageTree.h"
#include "platform/core/CodePage.h"
#include "testsupport/TempFolder.h"

namespace {

// GoogleTest builds a fresh fixture for each test, so each one starts with its own temporary
// folder.
class PlayListTest : public ::testing::Test {
 protected:
  // The declaration is static state of CConfig, shared by the whole test program. It must be set
  // before a save, because the declared encoding decides the bytes written, and cleared afterwards
  // so that it doesn't reach other tests.
  void SetUp() override { CConfig::SetXmlDeclaration("<?xml version=\"1.0\" encoding=\"big5\"?>\n"); }
  void TearDown() override { CConfig::SetXmlDeclaration(std::string()); }
  // Binary mode keeps line endings as they are on disk, which the exact comparisons rely on. A
  // file that can't be opened reads as an empty string.
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Parent folders are created first because an output stream doesn't make them. The stream is a
  // temporary, so it is flushed and closed at the end of the statement and the code under test
  // sees the complete file.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::unique_ptr<CPlayList> List(const std::string& name, const std::string& id, const std::vector<CPlayItem>& items) {
    auto list = std::make_unique<CPlayList>(name, id);
    for (const CPlayItem& item : items) list->AddItem(item);
    return list;
  }

  TempFolder dir_;
};

TEST_F(PlayListTest, ListsReadBackAsTheyWereSaved) {
  struct Row {
    std::string name;
    std::vector<CPlayItem> items;
  };
  // The rows cover what markup could spoil: both the quote that delimits attributes and the
  // characters & < >, text outside ASCII, an item with empty strings and zero time, and a list
  // with no items.
  const std::vector<Row> rows = {
      {"Tom's", {{"It's", "C:\\pages\\It's & <more>.kvp", 30}}},
      {"台股看盤", {{"大盤 & 類股", "Page://[VESKA.RCFILE]\\a.kvp?x=1&y='2'", 5}, {"", "", 0}}},
      {"empty", {}},
  };
  CPlayListSet set;
  for (const Row& row : rows) ASSERT_TRUE(set.Add(List(row.name, NewListID(), row.items)));
  ASSERT_TRUE(set.Save(dir_.Path()));
  // The raw bytes are checked as well, since a round trip alone would also pass if saving and
  // loading shared the same wrong encoding.
  const std::string bytes = Read(CPlayListSet::FilePath(dir_.Path()));
  EXPECT_NE(bytes.find(FromUtf8("台股看盤", CodePage::Big5)), std::string::npos) << "written in the declared code page";

  CPlayListSet loaded;
  ASSERT_TRUE(loaded.Load(dir_.Path()));
  ASSERT_EQ(loaded.GetCount(), static_cast<int>(rows.size()));
  for (int i = 0; i < loaded.GetCount(); ++i) {
    // Lists are compared by index, so this also requires that order survives the round trip.
    const Row& row = rows[static_cast<size_t>(i)];
    const CPlayList* list = nullptr;
    ASSERT_TRUE(loaded.GetAt(i, list));
    EXPECT_EQ(list->GetName(), row.name);
    EXPECT_EQ(list->GetID(), set.GetAt(i)->GetID());
    ASSERT_EQ(list->GetItemCount(), static_cast<int>(row.items.size())) << row.name;
    for (int k = 0; k < list->GetItemCount(); ++k) {
      CPlayItem item;
      ASSERT_TRUE(list->GetItem(k, item));
      EXPECT_EQ(item.Name, row.items[static_cast<size_t>(k)].Name);
      EXPECT_EQ(item.Url, row.items[static_cast<size_t>(k)].Url);
      EXPECT_EQ(item.Time, row.items[static_cast<size_t>(k)].Time);
    }
  }
}

TEST_F(PlayListTest, ANewListOfThreePagesWritesThreeItemLines) {
  CPlayListEditor editor;
  editor.Add("a", "/p/a.kvp");
  editor.Add("b", "/p/b.kvp");
  editor.Add("c", "/p/c.kvp");
  CPlayListSet set;
  ASSERT_EQ(editor.CheckApply(CPlayListEditor::kModeNew, "Morning", set), 0u);
  // A fixed identifier makes the whole text predictable. The single time of 30 is given to every
  // item.
  ASSERT_TRUE(set.Add(editor.MakeList("Morning", "0A1B2C3D-0001-00ab-0102-030405060708", 30)));
  EXPECT_EQ(set.FileText("<?xml?>\n"),
            "<?xml?>\n<AutoPlayList>\n"
            "\t<List Name = 'Morning' ID = '0A1B2C3D-0001-00ab-0102-030405060708' >\n"
            "\t\t<Item Name = 'a' Url = '/p/a.kvp' Time = '30' />\n"
            "\t\t<Item Name = 'b' Url = '/p/b.kvp' Time = '30' />\n"
            "\t\t<Item Name = 'c' Url = '/p/c.kvp' Time = '30' />\n"
            "\t</List>\n"
            "</AutoPlayList>\n");
  // The seconds stay within what the spin box allows.
  CPlayItem item;
  // The list is a temporary that dies with this statement, so the item is copied out before its
  // time is checked. 1 is raised to the minimum and, below, 500 is lowered to the maximum.
  ASSERT_TRUE(editor.MakeList("x", "y", 1)->GetItem(0, item));
  EXPECT_EQ(item.Time, kPlaySecondsMin);
  ASSERT_TRUE(editor.MakeList("x", "y", 500)->GetItem(0, item));
  EXPECT_EQ(item.Time, kPlaySecondsMax);
}

TEST_F(PlayListTest, AFileWithoutTheRootOrWithMissingValuesLoadsAsTheReaderSays) {
  struct Row {
    std::string text;
    bool loads;
    int lists;
    int firstTime;
  };
  const std::vector<Row> rows = {
      {"<Other/>", false, 0, 0},
      {"<AutoPlayList><L Name='x'><I Url='u' Time='abc'/></L><List/></AutoPlayList>", true, 2, 0},
      {"<AutoPlayList><List Name='x' ID='1'><Item Time='12'/></List></AutoPlayList>", true, 1, 12},
      {"<AutoPlayList><List", false, 0, 0},
      {"<AutoPlayList><List><Item Time='99999999999'/></List></AutoPlayList>", true, 1, 2147483647},
      {"<AutoPlayList><List><Item Time=' -7s'/></List></AutoPlayList>", true, 1, -7},
  };
  for (const Row& row : rows) {
    Write(CPlayListSet::FilePath(dir_.Path()), row.text);
    CPlayListSet set;
    // This earlier list shows that loading replaces the content. The counts below would be one
    // higher if it stayed, and a failed load must leave the set empty too.
    set.Add(List("old", "id", {}));
    EXPECT_EQ(set.Load(dir_.Path()) != FALSE, row.loads) << row.text;
    ASSERT_EQ(set.GetCount(), row.lists) << row.text;
    if (row.lists == 0) continue;
    CPlayItem item;
    ASSERT_TRUE(set.GetAt(0)->GetItem(0, item));
    EXPECT_EQ(item.Time, row.firstTime) << row.text;
    // No row gives its item a Name, so a missing attribute must read as an empty string.
    EXPECT_EQ(item.Name, "") << row.text;
  }
}

TEST_F(PlayListTest, IdentifiersAreGuidsWithALowerCaseThirdGroup) {
  // regex_match has to match the whole string, so extra characters such as braces would fail.
  const std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string id = NewListID();
    EXPECT_TRUE(std::regex_match(id, shape)) << id;
    seen.insert(id);
  }
  // The set drops duplicates, so 50 entries mean that no identifier came twice.
  EXPECT_EQ(seen.size(), 50u);
}

TEST_F(PlayListTest, SetOperationsFindByExactIdentifier) {
  CPlayListSet set;
  EXPECT_FALSE(set.Add(nullptr));
  set.Add(List("a", "ID-1", {}));
  set.Add(List("b", "id-2", {}));
  EXPECT_EQ(set.FindByID("ID-1"), 0);
  EXPECT_EQ(set.FindByID("id-1"), -1);
  EXPECT_EQ(set.FindByID(""), -1);
  // The replacement takes the old list's place: index 0 holds a2 afterwards. That matters because
  // frames refer to lists by index.
  EXPECT_TRUE(set.ReplaceByID("ID-1", List("a2", "ID-1", {{"n", "u", 7}})));
  EXPECT_EQ(set.GetAt(0)->GetName(), "a2");
  EXPECT_FALSE(set.ReplaceByID("none", List("x", "y", {})));
  // Frame 3 is given the list at index 1. A frame that was never given one reports -1.
  set.SetListForFrame(3, 1);
  EXPECT_EQ(set.GetListForFrame(3), 1);
  EXPECT_EQ(set.GetListForFrame(4), -1);
  EXPECT_TRUE(set.RemoveByID("id-2"));
  EXPECT_FALSE(set.RemoveByID("id-2"));
  EXPECT_EQ(set.GetCount(), 1);
  const CPlayList* list = nullptr;
  EXPECT_FALSE(set.GetAt(1, list));
  set.Clear();
  EXPECT_EQ(set.GetListForFrame(3), -1) << "a cleared set forgets the frames' choices";
}

TEST_F(PlayListTest, TheChooserOffersExactPageExtensionsOnly) {
  const std::string pages = dir_.Path() + "/Page";
  // Extensions match by case, so b.KVP and h.Kvl are left out, and e.kvp.bak fails because only
  // the last extension counts. This leaves the folder "empty" without pages although it holds a
  // file.
  for (const char* name : {"a.kvp", "b.KVP", "c.kvl", "d.txt", "e.kvp.bak", "sub/f.kvp", "sub/deeper/g.kvl", "empty/h.Kvl"})
    Write(pages + "/" + name, "<Page/>");
  std::filesystem::create_directories(pages + "/nothing");
  CPlayPageTree tree;
  tree.FillFromFolder(pages);
  std::set<std::string> leaves;
  for (const PlayPageNode* leaf : tree.GetLeaves()) leaves.insert(leaf->name + "=" + leaf->address);
  EXPECT_EQ(leaves, (std::set<std::string>{"a=" + pages + "/a.kvp", "c=" + pages + "/c.kvl", "f=" + pages + "/sub/f.kvp",
                                           "g=" + pages + "/sub/deeper/g.kvl"}));
  std::set<std::string> branches;
  // Roots mix pages and folders, so leaves are filtered out. Only the top level is looked at,
  // which is why "deeper" isn't expected here.
  for (const PlayPageNode& node : tree.GetRoots())
    if (!node.leaf) branches.insert(node.name);
  EXPECT_EQ(branches, (std::set<std::string>{"sub"})) << "folders without pages are not offered";

  // These are the only two pages below "sub", one of them a level deeper, so the removal has to
  // clear emptied branches from the inside out. The pages a and c remain.
  tree.RemoveAddresses({pages + "/sub/f.kvp", pages + "/sub/deeper/g.kvl"});
  branches.clear();
  for (const PlayPageNode& node : tree.GetRoots())
    if (!node.leaf) branches.insert(node.name);
  EXPECT_TRUE(branches.empty()) << "a branch emptied by the list's pages goes";
  EXPECT_EQ(tree.GetLeaves().size(), 2u);
}

TEST_F(PlayListTest, MenuSourcesFillTheirAddressesWithoutReadingFormats) {
  CBaseXMLInfo menu;
  auto branch = CBaseXMLInfo::CreateItem("Quotes", "", "");
  // The expected leaf takes its name from the third argument, "The board", not from "Board". The
  // next entry has an address but an empty first argument, and that is enough to skip it.
  branch->AddChild(CBaseXMLInfo::CreateItem("Board", "Page://board.kvp?pct=100%d", "The board"));
  branch->AddChild(CBaseXMLInfo::CreateItem("", "Page://no-text.kvp", "skipped"));
  auto group = CBaseXMLInfo::CreateItem("Groups", "Page://list.kvp?l=%s&w=50%", "");
  // The type and parameter are set before the entry is moved into its parent, because the local
  // pointer is null after the move.
  group->SetExtType(kMenuExtTypeSymbolGroup);
  group->SetExtParam("Tech");
  branch->AddChild(std::move(group));
  menu.AddChild(std::move(branch));
  auto empty = CBaseXMLInfo::CreateItem("Empty", "", "");
  empty->AddChild(CBaseXMLInfo::CreateItem("", "", ""));
  menu.AddChild(std::move(empty));

  std::vector<std::string> asked;
  CPlayPageTree tree;
  // The callback supplies the members of a symbol group as pairs of identifier and name. Pairs
  // with either part empty give no leaf, so four pairs yield two.
  tree.FillFromMenu(menu, [&asked](const std::string& name) {
    asked.push_back(name);
    return std::vector<std::pair<std::string, std::string>>{{"T1", "Chips"}, {"", "no id"}, {"T3", ""}, {"T%s", "Odd"}};
  });
  EXPECT_EQ(asked, std::vector<std::string>{"Tech"});
  ASSERT_EQ(tree.GetRoots().size(), 1u) << "an entry whose children give nothing is no branch";
  std::vector<std::string> leaves;
  for (const PlayPageNode* leaf : tree.GetLeaves()) leaves.push_back(leaf->name + "=" + leaf->address);
  // The %s in the group's address becomes "2,Tech,T1", while the lone % at its end stays. The
  // identifier T%s comes through unchanged, which shows that inserted text isn't expanded again.
  EXPECT_EQ(leaves, (std::vector<std::string>{"The board=Page://board.kvp?pct=100%d", "Chips=Page://list.kvp?l=2,Tech,T1&w=50%",
                                              "Odd=Page://list.kvp?l=2,Tech,T%s&w=50%"}));
}

TEST_F(PlayListTest, TheChooserEditsInsertAfterTheSelectionAndApplyChecksInOrder) {
  // The source list is destroyed at the end of this statement, so the editor must hold its own
  // copy of the entries.
  CPlayListEditor editor(*List("x", "id", {{"one", "u1", 5}, {"two", "u2", 5}}));
  EXPECT_EQ(editor.GetSelection(), 1) << "the last entry starts selected";
  editor.SetSelection(1);
  editor.Add("new", "u3");
  EXPECT_EQ(editor.GetSelection(), 2);
  EXPECT_EQ(editor.GetAddresses(), (std::vector<std::string>{"u1", "u2", "u3"}));
  editor.SetSelection(0);
  editor.Add("first+", "u4");
  EXPECT_EQ(editor.GetAddresses(), (std::vector<std::string>{"u1", "u4", "u2", "u3"}));
  // The selection moves along with the entry, from index 1 to 0, so a further move up is refused.
  editor.MoveUp();
  EXPECT_EQ(editor.GetAddresses(), (std::vector<std::string>{"u4", "u1", "u2", "u3"}));
  EXPECT_FALSE(editor.CanMoveUp());
  editor.SetSelection(3);
  EXPECT_FALSE(editor.CanMoveDown());
  // Remove returns the name of the entry it took out. The loop below then empties this editor,
  // which the table further down uses as its empty list.
  EXPECT_EQ(editor.Remove(), "new");
  EXPECT_EQ(editor.GetSelection(), 2) << "the previous entry after the last one went";
  while (editor.GetCount() > 0) editor.Remove();
  EXPECT_EQ(editor.GetSelection(), -1);
  EXPECT_FALSE(editor.CanRemove());

  CPlayListSet set;
  set.Add(List("Taken", "id1", {}));
  CPlayListEditor one;
  one.Add("p", "u");
  struct Row {
    int mode;
    std::string name;
    const CPlayListEditor* editor;
    UINT message;
  };
  // The first two rows pair a bad name with an empty list, and the name's message must win.
  // Spaces, dots and 260 characters are refused, while an apostrophe is allowed. Taken names are
  // compared by case, and change mode accepts a name that already exists.
  const std::vector<Row> rows = {
      {CPlayListEditor::kModeNew, "", &editor, IDS_PLAY_NAME_EMPTY},
      {CPlayListEditor::kModeNew, "a b", &editor, IDS_PLAY_NAME_INVALID},
      {CPlayListEditor::kModeNew, "a.b", &one, IDS_PLAY_NAME_INVALID},
      {CPlayListEditor::kModeNew, std::string(260, 'n'), &one, IDS_PLAY_NAME_INVALID},
      {CPlayListEditor::kModeNew, "Good", &editor, IDS_PLAY_LIST_EMPTY},
      {CPlayListEditor::kModeNew, "Taken", &one, IDS_PLAY_NAME_TAKEN},
      {CPlayListEditor::kModeNew, "taken", &one, 0},
      {CPlayListEditor::kModeChange, "Taken", &one, 0},
      {CPlayListEditor::kModeNew, "It's", &one, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.editor->CheckApply(row.mode, row.name, set), row.message) << row.name.substr(0, 20);

  // The result is -1 for an empty name, 0 for an acceptable one, and otherwise the message's
  // identifier. The index is the list being renamed, so "Taken" at index 0 may keep its own name
  // while "Other", held by index 1, is refused.
  struct Rename {
    std::string name;
    int index;
    int result;
  };
  set.Add(List("Other", "id2", {}));
  for (const Rename& row : std::vector<Rename>{{"", 0, -1}, {"Other", 0, static_cast<int>(IDS_PLAY_NAME_TAKEN)},
                                               {"Taken", 0, 0}, {"a|b", 1, static_cast<int>(IDS_PLAY_NAME_INVALID)},
                                               {"New one", 1, static_cast<int>(IDS_PLAY_NAME_INVALID)}, {"Fine", 1, 0}})
    EXPECT_EQ(CheckPlayListRename(row.name, row.index, set), row.result) << row.name;
}

TEST_F(PlayListTest, RewritingTheFolderTakesEveryLineTheLastOneToo) {
  struct Row {
    std::string before;
    std::string after;
  };
  // Each line is also normalised: leading blanks go, \r\n becomes \n, and the last line gains a
  // newline. The match is by case, so /OLD/ keeps its text.
  const std::vector<Row> rows = {
      // Every whole /old/ of a line; the x/old/ inside a path is a folder of its own.
      {"<a Url='/old/x.kvp'/>\n  <b Url='/old/x/old/y.kvp'/><c Url='/old/'/>",
       "<a Url='/new/x.kvp'/>\n<b Url='/new/x/old/y.kvp'/><c Url='/new/'/>\n"},
      {"\t<c Url='/old/z'/>\r\n", "<c Url='/new/z'/>\n"},
      {"/OLD/ stays", "/OLD/ stays\n"},
  };
  const std::string path = CPlayListSet::FilePath(dir_.Path());
  for (const Row& row : rows) {
    Write(path, row.before);
    CPlayListSet::RewriteFolder("/old/", "/new/", dir_.Path());
    EXPECT_EQ(Read(path), row.after) << row.before;
  }
  // An empty target must leave the file untouched. The missing newline at the end proves it, since
  // a rewrite would have added one.
  Write(path, "/old/");
  CPlayListSet::RewriteFolder("/old/", "", dir_.Path());
  EXPECT_EQ(Read(path), "/old/");
}

TEST_F(PlayListTest, ThePlayerOpensEachPageInTurnForItsTime) {
  CPlayListSet set;
  set.Add(List("two", "id", {{"a", "Page://a.kvp", 5}, {"b", "Page://b.kvp", 5}}));
  set.SetListForFrame(0, 0);
  CAutoPlayer player;
  std::string address;
  EXPECT_FALSE(player.Tick(set.GetFrameList(0), address)) << "nothing before it starts";
  player.Start();
  // A tick every half second: a page opens, stays its 5 seconds (10 ticks), and the next opens.
  std::vector<std::string> opened;
  // 34 ticks reach the openings at 0, 10, 20 and 30, so both entries play twice and the return to
  // the first one is covered.
  for (int tick = 0; tick < 34; ++tick) {
    // The address is reset before every tick, so a tick that opens nothing but still writes to it
    // is caught.
    address = "unset";
    if (player.Tick(set.GetFrameList(0), address))
      opened.push_back(std::to_string(tick) + ":" + address);
    else
      EXPECT_EQ(address, "unset");
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"0:Page://a.kvp", "10:Page://b.kvp", "20:Page://a.kvp", "30:Page://b.kvp"}));
  // Stop reports whether play was running: true here, false when called again below. After it the
  // countdown reads -1.
  EXPECT_TRUE(player.Stop());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.GetCountdown(), -1.0);
  EXPECT_FALSE(player.Stop());
  EXPECT_FALSE(player.Tick(set.GetFrameList(0), address));
}

TEST_F(PlayListTest, APositionPastAShortenedListOpensAnEmptyAddressOnce) {
  CPlayListSet set;
  set.Add(List("three", "id", {{"a", "A", 0}, {"b", "B", 0}, {"c", "C", 0}}));
  set.SetListForFrame(1, 0);
  CAutoPlayer player;
  player.Start();
  std::string address;
  // An entry of no time shows for one tick.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(player.Tick(set.GetFrameList(1), address));
  ASSERT_EQ(address, "C");
  // The position names the entry to open next, so after C it is already back at 0. Two more ticks
  // open A and B and leave it at 2.
  ASSERT_EQ(player.GetPosition(), 0);
  ASSERT_TRUE(player.Tick(set.GetFrameList(1), address));
  ASSERT_TRUE(player.Tick(set.GetFrameList(1), address));
  ASSERT_EQ(player.GetPosition(), 2);
  // The list loses its last entry while the frame plays it.
  ASSERT_TRUE(set.ReplaceByID("id", List("three", "id", {{"a", "A", 0}, {"b", "B", 0}})));
  // The missing entry counts as an empty one of ten seconds, then play goes on from the first entry.
  std::vector<std::string> opened;
  // Position 2 is now past the end, so tick 0 opens an empty address. Ten seconds at two ticks
  // each hold it until tick 20, when A opens, and the zero times then give one page per tick.
  for (int tick = 0; tick < 24; ++tick)
    if (player.Tick(set.GetFrameList(1), address)) opened.push_back(std::to_string(tick) + ":" + address);
  EXPECT_EQ(opened, (std::vector<std::string>{"0:", "20:A", "21:B", "22:A", "23:B"}));
  // A frame with no list of its own opens nothing; its clock runs on the default time.
  CAutoPlayer other;
  other.Start();
  address = "unset";
  EXPECT_FALSE(other.Tick(set.GetFrameList(7), address));
  EXPECT_EQ(address, "unset");
  EXPECT_EQ(other.GetPosition(), 0);
  // The first tick sets the countdown to the full default time without taking anything off it yet,
  // and the position stays at 0.
  EXPECT_EQ(other.GetCountdown(), kPlayItemDefaultTime);
}

}  // namespace
