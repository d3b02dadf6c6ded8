// The help panel's tree providers on a real tree in a real window: the page's menu (its XML, the entries it
// keeps, what a chosen entry and a handed-over code do), the favourites folder on disk, the indicator families,
// and the tree's own mouse and keyboard handling by folder images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/Config.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "ta/IndicatorCatalog.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/TempFolder.h"
#include "web/TecPointTreeData.h"
#include "web/ZRHelpHTMLData.h"
#include "web/ZRHelpMyFavorite.h"
#include "web/ZRHelpTreeCtrl.h"

namespace {

// The tree's parent as the panel is: every tree notification goes to one provider; what the provider sends
// to its owner (this window too) is recorded.
class ProviderHostWnd : public CWnd {
 public:
  CZRHelpTreeDataBase* provider = nullptr;
  CZRHelpTreeCtrl* tree = nullptr;
  std::vector<std::string> helpUrls;
  std::vector<std::string> opened;
  std::vector<UINT> commands;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    LRESULT slot = 0;
    HelpTreeEvent event{tree, this, header, &slot};
    if (provider != nullptr) {
      if (header->code == CTreeCtrl::TVN_SELCHANGED) provider->OnSelChanged(event);
      if (header->code == CTreeCtrl::TVN_ITEMEXPANDING) provider->OnItemExpanding(event);
    }
    *result = 0;
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_OPEN_HELP_URL) {
      helpUrls.push_back(*reinterpret_cast<const std::string*>(wParam));
      return 1;
    }
    if (message == WM_MAINFRAME_OPENLINK) {
      opened.emplace_back(reinterpret_cast<const char*>(wParam));
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class HelpTreeProvidersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, "ProviderHostWnd", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 600),
                               nullptr, 0));
    ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | CTreeCtrl::TVS_SHOWSELALWAYS, CRect(0, 0, 280, 580), &host_, 1315));
    host_.tree = &tree_;
  }
  void TearDown() override {
    tree_.DestroyWindow();
    host_.DestroyWindow();
  }
  void Use(CZRHelpTreeDataBase& provider, int number) {
    host_.provider = &provider;
    provider.SetTreeCtrl(&tree_);
    tree_.SetProviderId(number);
  }
  // The items of the tree in display order (every branch), indented by depth, with their images.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (HTREEITEM item = tree_.GetRootItem(); item != nullptr; item = tree_.GetNextItemInOrder(item)) {
      int depth = 0;
      for (HTREEITEM up = tree_.GetParentItem(item); up != nullptr; up = tree_.GetParentItem(up)) ++depth;
      rows.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + tree_.GetItemText(item) + "#" +
                     std::to_string(const_cast<CZRHelpTreeCtrl&>(tree_).GetImage(item)));
    }
    return rows;
  }
  HTREEITEM Find(const std::string& text) const {
    for (HTREEITEM item = tree_.GetRootItem(); item != nullptr; item = tree_.GetNextItemInOrder(item))
      if (tree_.GetItemText(item) == text) return item;
    return nullptr;
  }
  // A left press on the item's label, as the user gives it.
  void PressLabel(HTREEITEM item) {
    CRect label;
    ASSERT_TRUE(tree_.EnsureVisible(item));
    ASSERT_TRUE(tree_.GetItemRect(item, &label, TRUE));
    tree_.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(label.left + 2, label.top + label.Height() / 2));
  }

  ProviderHostWnd host_;
  CZRHelpTreeCtrl tree_;
};

constexpr char kMenu[] =
    "<Menu>"
    "<PopupMenu Text=\"個股\">"
    "<MenuItem Text=\"基本資料\" Url=\"/z/base.htm\" Code=\"11\"/>"
    "<MenuItem Text=\"無網址\" Code=\"12\"/>"
    "<PopupMenu Text=\"財務\"><MenuItem Text=\"損益表\" Url=\"/z/pl.htm\" Code=\"21\"/></PopupMenu>"
    "</PopupMenu>"
    "<MenuItem Text=\"代碼不對\" Url=\"/z/bad.htm\" Code=\"12a\"/>"
    "<Separator Text=\"x\"><MenuItem Text=\"略過\" Url=\"/z/skip.htm\" Code=\"31\"/></Separator>"
    "<PopupMenu><MenuItem Text=\"無標題的資料夾\" Url=\"/z/none.htm\" Code=\"41\"/></PopupMenu>"
    "</Menu>";

TEST_F(HelpTreeProvidersTest, APagesMenuBecomesTheTreeAndAChosenEntryOpensItsAddress) {
  CZRHelpHTMLData menu;
  Use(menu, kHelpProviderHtml);
  ASSERT_TRUE(menu.DoCommand(kHelpCommandNewMenu, kMenu));
  // Folders closed, entries leaves; what lacks a required attribute is left out with all below it.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"個股#1", "  基本資料#2", "  財務#1", "    損益表#2", "代碼不對#2"}));
  EXPECT_EQ(tree_.GetItemData(Find("代碼不對")), kHelpNoCode) << "a code that is not all digits";
  EXPECT_EQ(menu.UrlOfCode(21), "/z/pl.htm");

  // Choosing an entry (the user's click on its label) tells the owner its address; a folder opens instead.
  PressLabel(Find("個股"));
  EXPECT_EQ(tree_.GetImage(Find("個股")), kHelpImageOpen);
  EXPECT_TRUE(host_.helpUrls.empty()) << "a folder opens nothing";
  PressLabel(Find("基本資料"));
  EXPECT_EQ(host_.helpUrls, std::vector<std::string>{"/z/base.htm"});
  EXPECT_EQ(menu.GetCodeText(), "11");
  PressLabel(Find("基本資料"));
  EXPECT_EQ(host_.helpUrls.size(), 1u) << "the same entry again is no new selection";
  PressLabel(Find("代碼不對"));
  EXPECT_EQ(host_.helpUrls.size(), 1u) << "an entry without a usable code opens nothing";
  // Closing the menu's folder keeps its entries (the menu is built once per menu).
  PressLabel(Find("個股"));
  EXPECT_EQ(tree_.GetImage(Find("個股")), kHelpImageClosed);
  EXPECT_NE(Find("基本資料"), nullptr);

  // A code handed over selects its entry, opening the folders above it, and opens nothing.
  EXPECT_TRUE(menu.DoCommand(kHelpCommandSelectCode, "21"));
  EXPECT_EQ(tree_.GetSelectedItem(), Find("損益表"));
  EXPECT_EQ(tree_.GetImage(Find("財務")), kHelpImageOpen);
  EXPECT_EQ(host_.helpUrls.size(), 1u);
}

TEST_F(HelpTreeProvidersTest, AMenuHandedOverAgainIsKeptAndAnUnusableOneEmptiesTheTree) {
  CZRHelpHTMLData menu;
  Use(menu, kHelpProviderHtml);
  // Before each row the first item is selected: a menu built again loses the selection, one kept keeps it.
  struct Row {
    const char* what;
    const char* text;
    BOOL answer;
    unsigned items;
    bool kept;
  };
  const Row rows[] = {
      {"a menu", kMenu, TRUE, 5, false},
      {"another menu", "<Menu><MenuItem Text=\"a\" Url=\"/a\"/></Menu>", TRUE, 1, false},
      {"the held text (a line feed ends it) in another case: kept",
       "<MENU><MenuItem Text=\"a\" Url=\"/a\"/></MENU>\n", TRUE, 1, true},
      {"the same menu without the line feed: built again", "<Menu><MenuItem Text=\"a\" Url=\"/a\"/></Menu>", TRUE, 1,
       false},
      {"an empty Menu element", "<Menu></Menu>", FALSE, 0, false},
      {"text that does not parse", "<Menu><MenuItem", FALSE, 0, false},
      {"no Menu element", "<Other><MenuItem Text=\"a\" Url=\"/a\"/></Other>", FALSE, 0, false},
  };
  for (const Row& row : rows) {
    tree_.SelectItem(tree_.GetRootItem());
    EXPECT_EQ(menu.DoCommand(kHelpCommandNewMenu, row.text), row.answer) << row.what;
    EXPECT_EQ(tree_.GetCount(), row.items) << row.what;
    EXPECT_EQ(tree_.GetSelectedItem() != nullptr, row.kept) << row.what;
  }
  // A code before any tree: remembered only while a menu is held, and selected by the next fill.
  menu.Reset();
  tree_.DeleteAllItems();
  EXPECT_FALSE(menu.DoCommand(kHelpCommandSelectCode, "11"));
  EXPECT_EQ(menu.GetCodeText(), "") << "no menu held";
  ASSERT_TRUE(menu.DoCommand(kHelpCommandNewMenu, kMenu));
  tree_.DeleteAllItems();
  EXPECT_FALSE(menu.DoCommand(kHelpCommandSelectCode, "11"));
  EXPECT_EQ(menu.GetCodeText(), "11");
  menu.FillTree(&tree_);
  EXPECT_EQ(tree_.GetSelectedItem(), Find("基本資料"));
  EXPECT_TRUE(host_.helpUrls.empty()) << "the remembered entry is selected without opening it";
  EXPECT_FALSE(menu.DoCommand(kHelpCommandClear, ""));
  EXPECT_TRUE(menu.DoCommand(7, ""));
}

TEST_F(HelpTreeProvidersTest, TheArrowKeysWalkTheItemsAsTheirImagesShowThem) {
  CZRHelpHTMLData menu;
  Use(menu, kHelpProviderHtml);
  ASSERT_TRUE(menu.DoCommand(kHelpCommandNewMenu, kMenu));
  HTREEITEM folder = Find("個股");
  PressLabel(folder);  // opened and selected
  ASSERT_EQ(tree_.GetSelectedItem(), folder);
  struct Step {
    UINT key;
    const char* selected;
  };
  const Step steps[] = {
      {VK_DOWN, "基本資料"}, {VK_DOWN, "財務"},      {VK_RIGHT, "財務"},    {VK_DOWN, "損益表"},
      {VK_DOWN, "代碼不對"}, {VK_DOWN, "代碼不對"},  {VK_UP, "損益表"},     {VK_UP, "財務"},
      {VK_LEFT, "財務"},     {VK_UP, "基本資料"},    {VK_UP, "個股"},       {VK_UP, "個股"},
  };
  for (const Step& step : steps) {
    tree_.SendMessage(WM_KEYDOWN, step.key, 0);
    EXPECT_EQ(tree_.GetItemText(tree_.GetSelectedItem()), step.selected) << "key " << step.key;
  }
  EXPECT_EQ(tree_.GetImage(Find("財務")), kHelpImageClosed) << "the left arrow closed it";
  // A press right of a label selects the row without opening or closing it.
  CRect row;
  ASSERT_TRUE(tree_.GetItemRect(Find("財務"), &row, TRUE));
  tree_.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(row.right + 30, row.top + 2));
  EXPECT_EQ(tree_.GetSelectedItem(), Find("財務"));
  EXPECT_EQ(tree_.GetImage(Find("財務")), kHelpImageClosed);
}

TEST_F(HelpTreeProvidersTest, TheFavouritesListFoldersThenFilesAndOpenALayoutLink) {
  TempFolder base("help-favourites");
  ScopedBaseFolder restore;
  ASSERT_TRUE(CConfig::SetBaseFolder(base.Path()));
  const std::filesystem::path favourites = CConfig::GetFavoritePath();
  std::filesystem::create_directories(favourites / "盤後" / "深層");
  std::filesystem::create_directories(favourites / "x.kvp");
  std::ofstream(favourites / "Mine.kvl") << "<Link/>";
  std::ofstream(favourites / "page.kvp") << "x";
  std::ofstream(favourites / "盤後" / "Night.kvl") << "<Link/>";
  std::ofstream(favourites / "abc.txt") << "x";

  CZRHelpMyFavorite provider;
  Use(provider, kHelpProviderFavorite);
  ASSERT_TRUE(provider.FillTree(&tree_));
  // Folders (each with a placeholder to open) before files; a page file is not listed, a folder of that name is.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"x.kvp#1", "  #-1", "盤後#1", "  #-1", "Mine#2", "abc#2"}));
  PressLabel(Find("盤後"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"x.kvp#1", "  #-1", "盤後#0", "  深層#1", "    #-1", "  Night#2",
                                              "Mine#2", "abc#2"}));
  PressLabel(Find("Night"));
  PressLabel(Find("abc"));
  EXPECT_EQ(host_.opened, (std::vector<std::string>{(favourites / "盤後" / "Night.kvl").string(),
                                                    (favourites / "abc.kvl").string()}))
      << "a listed file opens as the layout link of its title";
  PressLabel(Find("x.kvp"));
  EXPECT_EQ(host_.opened.size(), 2u) << "a folder opens nothing";
}

TEST_F(HelpTreeProvidersTest, OneIndicatorFamilyIsOpenAtATimeAndAChosenIndicatorRunsItsCommand) {
  CTecPointTreeData provider;
  Use(provider, kHelpProviderTecPoint);
  ASSERT_TRUE(provider.FillTree(&tree_));
  std::vector<std::string> families;
  for (HTREEITEM item = tree_.GetRootItem(); item != nullptr; item = tree_.GetNextSiblingItem(item))
    families.push_back(tree_.GetItemText(item));
  std::vector<std::string> expected;
  for (int family : {1000, 2000, 0, 100, 200}) expected.push_back(GetIndicatorFamilyInfo(family).second);
  EXPECT_EQ(families, expected);

  HTREEITEM first = tree_.GetRootItem();
  HTREEITEM second = tree_.GetNextSiblingItem(first);
  PressLabel(first);
  const int count = GetIndicatorFamilyInfo(1000).first;
  ASSERT_GT(count, 0);
  int children = 0;
  for (HTREEITEM child = tree_.GetChildItem(first); child != nullptr; child = tree_.GetNextSiblingItem(child)) ++children;
  EXPECT_EQ(children, count);
  PressLabel(second);
  EXPECT_EQ(tree_.GetChildItem(first), nullptr) << "the family opened before closes, its entries gone";
  EXPECT_EQ(tree_.GetImage(first), kHelpImageClosed);

  HTREEITEM indicator = tree_.GetChildItem(second);
  ASSERT_NE(indicator, nullptr);
  PumpMessagesUntil([] { return false; }, 50);
  EXPECT_TRUE(host_.commands.empty()) << "a family's number is no command";
  PressLabel(indicator);
  PumpMessagesUntil([&] { return !host_.commands.empty(); }, 2000);
  EXPECT_EQ(host_.commands, std::vector<UINT>{static_cast<UINT>(GetIndicatorCatalogEntry(2000, 0).commandId)});
}

}  // namespace
