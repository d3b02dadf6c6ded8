// The bookmark organiser run as a user runs it, against a real BookMark.xml: leaves picked from a menu section
// of the configuration, folders made, entries renamed, moved and deleted, the file written on OK only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/BaseXMLInfo.h"
#include "pages/bookmarks/BookMarkAdd.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "pages/bookmarks/BookMarkSetCur.h"
#include "pages/tests/BookMarkFixture.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Wait.h"

namespace {

// With extType 0 the type stays as CreateItem set it; the tests pass 1 for a symbol group and 2
// for news.
std::unique_ptr<CBaseXMLInfo> Leaf(const std::string& text, const std::string& url, const std::string& desc,
                                   int extType = 0) {
  auto leaf = CBaseXMLInfo::CreateItem(text, url, desc);
  if (extType != 0) leaf->SetExtType(extType);
  return leaf;
}

// A section of the main menu: a page, a page for the feature the user has and one for a feature he lacks, a
// sub-menu for his feature, and the news.
std::unique_ptr<CBaseXMLInfo> MenuSection() {
  auto section = std::make_unique<CBaseXMLInfo>();
  section->SetText("Pages");
  // The third argument is what the source tree shows: this leaf is looked up as "報價", not
  // "Quotes". Where it is empty, as for "Ticks" below, the tree falls back to the first argument.
  section->AddChild(Leaf("Quotes", "page://quotes", "報價"));
  section->AddChild(Leaf("Gold", "page://gold;FUNC:Gold", "Gold page"));
  section->AddChild(Leaf("Lead", "page://lead;FUNC:Lead", "Lead page"));
  auto sub = std::make_unique<CBaseXMLInfo>();
  // A sub-menu made here has no address, so its feature marker sits in the text; the leaves above
  // carry theirs at the end of the address. The tree must show this one as "More".
  sub->SetText("More;FUNC:Gold");
  sub->AddChild(Leaf("Ticks", "page://ticks", ""));
  section->AddChild(std::move(sub));
  section->AddChild(Leaf("News", "news://%s/list", "新聞", 2));
  return section;
}

// The entries of a container as "text" and "folder(children)", comma-separated.
std::string Shape(const TBBOOKMARKFOLDER& folder) {
  // Recurses into folders but leaves out the name of the container it is given. A category holding
  // item a and a folder f with item x gives "a,f(x)", and an empty folder gives "f()".
  std::string out;
  for (const auto& child : folder.children) {
    if (!out.empty()) out += ",";
    if (child->kind == kBMKindItem) out += static_cast<const TBBOOKMARKITEM&>(*child).text;
    else {
      // The kind decides the cast: whatever is not kBMKindItem is taken for a folder, so a further
      // kind of entry would need a branch of its own here.
      const auto& sub = static_cast<const TBBOOKMARKFOLDER&>(*child);
      out += sub.name + "(" + Shape(sub) + ")";
    }
  }
  return out;
}

// Walks the whole tree with parents before their children and returns the first match, so a test
// that looks up an entry needs a caption that occurs once in that tree.
HTREEITEM FindItem(CTreeCtrl& tree, const std::string& text) {
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItemInOrder(item))
    if (tree.GetItemText(item) == text) return item;
  return nullptr;
}

// Flattens the tree in the same order as FindItem: a folder's caption is followed directly by
// those of its children, with nothing to mark the depth.
std::vector<std::string> Texts(CTreeCtrl& tree) {
  std::vector<std::string> texts;
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItemInOrder(item))
    texts.push_back(tree.GetItemText(item));
  return texts;
}

// The organiser gets the script's steps, then OK or Cancel; the name dialog of a new folder gets folderName_.
class BookMarkOrganiserTest : public BookMarkFixture {
 protected:
  void SetUp() override {
    BookMarkFixture::SetUp();
    section_ = MenuSection();
    // The dialog gets a bare pointer. The section stays owned by section_, which has to live until
    // Run returns.
    services_.mainMenus = [this] { return std::vector<const CBaseXMLInfo*>{section_.get()}; };
    services_.features = [] { return std::string("Silver;Gold"); };
    services_.hasMenuFunc = [](std::string& text) {
      const bool gold = text.find(";FUNC:Gold") != std::string::npos;
      text.erase(text.find(";FUNC:"));
      return gold;
    };
    services_.newsProviders = [this](std::vector<BMCodeName>& providers) {
      // Copied when the dialog asks, so a row can set providers_ just before its Run without
      // installing the service again.
      providers = providers_;
      return true;
    };
  }

  // Runs in place of the modal loop. It can be entered a second time from within itself: a script
  // that presses the new folder button opens the name dialog while the organiser's own call is
  // still waiting in script_. The type of the dialog tells the two apart.
  int Answer(const ModalRequest& request) override {
    if (auto* name = dynamic_cast<CBookMarkAdd*>(request.dialog)) {
      name->SetDlgItemText(kBMNameEdit, folderName_);
      name->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      // A dialog that refuses the OK is still running at this point. Nobody is there to correct
      // the input, so it is ended with IDCANCEL instead of a result it has not set.
      return name->IsModalRunning() ? IDCANCEL : name->GetEndResult();
    }
    auto* dialog = dynamic_cast<CBookMarkSetCur*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    // The script has to come before the closing command, since it works on the controls of a
    // dialog that is still open.
    if (script_) script_(*dialog);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ok_ ? IDOK : IDCANCEL, BN_CLICKED), 0);
    return dialog->IsModalRunning() ? IDCANCEL : dialog->GetEndResult();
  }

  // Picks the menu section as the source, then the leaf of that caption.
  static void PickLeaf(CBookMarkSetCur& dialog, const std::string& caption) {
    // Row 0 of the choice list is the user's own pages, so 1 is the first menu section. The leaf
    // can be looked up only after this choice has filled the source tree.
    dialog.GetSourceList()->SelectAsUser(1);
    HTREEITEM leaf = FindItem(dialog.GetSourceTree(), caption);
    // A fatal assertion needs a function returning void and leaves just that function: the script
    // that called the helper carries on after a missing caption, with the test marked as failed.
    ASSERT_NE(leaf, nullptr) << caption;
    dialog.GetSourceTree().ClickItemAsUser(leaf);
  }
  static void Press(CBookMarkSetCur& dialog, int button) {
    // The command goes straight to the dialog and not through the button, so it arrives even when
    // the button is disabled. Tests that care about the enabled state check it themselves.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  }
  static void Select(CBookMarkSetCur& dialog, const std::string& text) {
    // An empty text leaves the selection as the dialog opened it, which is how a table row asks
    // for "nothing selected".
    if (text.empty()) return;
    HTREEITEM item = FindItem(dialog.GetBookmarkTree(), text);
    ASSERT_NE(item, nullptr) << text;
    dialog.GetBookmarkTree().ClickItemAsUser(item);
  }
  // Loads the file afresh instead of asking the dialog, so it shows what was really written. A
  // category index past the end gives an empty string.
  static std::string FileShape(int category = 0) {
    BMCategories categories;
    BMLoadCategories(categories);
    return category < static_cast<int>(categories.size()) ? Shape(categories[static_cast<size_t>(category)]) : "";
  }
  // Each call builds a new dialog from the file as it stands. DoModal comes back once Answer has
  // played the script and sent OK or Cancel, so results can be checked right after it.
  int Run(int category = 0) {
    CBookMarkSetCur dialog(nullptr, category, "c", services_);
    return static_cast<int>(dialog.DoModal());
  }

  std::unique_ptr<CBaseXMLInfo> section_;
  BMSourceServices services_;
  std::vector<BMCodeName> providers_;
  // Scripts capture locals of the test by reference, so each must be replaced or finished with
  // before those locals go out of scope. An empty one just closes the dialog.
  std::function<void(CBookMarkSetCur&)> script_;
  std::string folderName_;
  bool ok_ = true;
};

TEST_F(BookMarkOrganiserTest, TheSourceTreeListsWhatTheUserMayBookmark) {
  WriteFile("<BOOKMARK><CATEGORY Name='c'/></BOOKMARK>");
  // The leaf for all providers appears in each row. With a single provider it stands alone,
  // without a folder and without a leaf for that provider; otherwise a folder caption comes first,
  // so three providers give 1 + 1 + 3 = 5 captions.
  const struct {
    const char* name;
    std::vector<BMCodeName> providers;
    std::vector<std::string> news;
  } rows[] = {
      {"one provider: one leaf", {{"P1", "One"}}, {"新聞 - 全部來源"}},
      {"none: a folder with the all-providers leaf", {}, {"新聞", "新聞 - 全部來源"}},
      {"three: a folder of four leaves",
       {{"P1", "One"}, {"P2", "Two"}, {"P3", "Three"}},
       {"新聞", "新聞 - 全部來源", "新聞 - One", "新聞 - Two", "新聞 - Three"}},
  };
  for (const auto& row : rows) {
    providers_ = row.providers;
    std::vector<std::string> shown;
    std::string goldUrl;
    script_ = [&](CBookMarkSetCur& dialog) {
      ASSERT_EQ(dialog.GetSourceList()->GetCount(), 2);
      EXPECT_EQ(dialog.GetSourceList()->GetLBText(0), LoadString(62924));
      dialog.GetSourceList()->SelectAsUser(1);
      shown = Texts(dialog.GetSourceTree());
      CTreeCtrl& tree = dialog.GetSourceTree();
      // The item data points to a bookmark record that belongs to the dialog's side, so the
      // address is copied out while the dialog is open.
      if (HTREEITEM gold = FindItem(tree, "Gold page"))
        goldUrl = reinterpret_cast<const TBBOOKMARKITEM*>(tree.GetItemData(gold))->url;
    };
    ASSERT_EQ(Run(), IDOK) << row.name;
    // "Lead page" is missing because hasMenuFunc answers false for it. "More" passes the same
    // check and keeps its child "Ticks".
    std::vector<std::string> expected = {"報價", "Gold page", "More", "Ticks"};
    expected.insert(expected.end(), row.news.begin(), row.news.end());
    EXPECT_EQ(shown, expected) << row.name;
    EXPECT_EQ(goldUrl, "page://gold") << "the feature marker leaves the address";
  }
}

TEST_F(BookMarkOrganiserTest, ASymbolGroupListsItsEntriesUnderTheGroupsNameWhenItHasOne) {
  WriteFile("<BOOKMARK><CATEGORY Name='c'/></BOOKMARK>");
  auto section = std::make_unique<CBaseXMLInfo>();
  auto group = Leaf("Lists", "page://lists?id=%s&x=%d", "清單", 1);
  group->SetExtParam("Tech");
  section->AddChild(std::move(group));
  services_.mainMenus = [&section] { return std::vector<const CBaseXMLInfo*>{section.get()}; };
  const struct {
    const char* name;
    std::string groupName;
    std::vector<std::string> captions;
  } rows[] = {
      {"a named group", "科技", {"科技 - 半導體", "科技 - 網通"}},
      {"a group without a name", "", {"半導體", "網通"}},
  };
  for (const auto& row : rows) {
    std::vector<std::string> asked;
    services_.groupEntries = [&](int kind, const std::string& list, std::string& groupName,
                                 std::vector<BMCodeName>& entries) {
      asked.push_back(std::to_string(kind) + ":" + list);
      groupName = row.groupName;
      // The middle entry has no code and must get no leaf, so three entries give two captions.
      entries = {{"S1", "半導體"}, {"", "no code"}, {"S2", "網通"}};
      return true;
    };
    std::vector<std::string> captions;
    std::string firstUrl;
    script_ = [&](CBookMarkSetCur& dialog) {
      dialog.GetSourceList()->SelectAsUser(1);
      CTreeCtrl& tree = dialog.GetSourceTree();
      captions = Texts(tree);
      if (HTREEITEM first = tree.GetRootItem())
        firstUrl = reinterpret_cast<const TBBOOKMARKITEM*>(tree.GetItemData(first))->url;
    };
    ASSERT_EQ(Run(), IDOK) << row.name;
    // One element means the service was asked exactly once per dialog, with the leaf's type and
    // its extra parameter.
    EXPECT_EQ(asked, std::vector<std::string>{"1:Tech"}) << row.name;
    EXPECT_EQ(captions, row.captions) << row.name;
    // The address's one "%s" takes the list; any other percent sign stays as it is.
    EXPECT_EQ(firstUrl, "page://lists?id=2,Tech,S1&x=%d") << row.name;
  }
}

TEST_F(BookMarkOrganiserTest, TheChoiceListOffersTheUsersPagesAndTenMenuSectionsAtMost) {
  WriteFile("<BOOKMARK><CATEGORY Name='c'/></BOOKMARK>");
  std::vector<std::unique_ptr<CBaseXMLInfo>> sections;
  for (int i = 0; i < 12; ++i) sections.push_back(MenuSection());
  services_.mainMenus = [&sections] {
    std::vector<const CBaseXMLInfo*> menus;
    for (const auto& section : sections) menus.push_back(section.get());
    return menus;
  };
  std::vector<std::string> names;
  script_ = [&](CBookMarkSetCur& dialog) {
    CComboBox* list = dialog.GetSourceList();
    for (int i = 0; i < list->GetCount(); ++i) names.push_back(list->GetLBText(i));
  };
  ASSERT_EQ(Run(), IDOK);
  // One row for the user's pages plus ids 5031 to 5040 makes 11, although 12 sections are offered.
  // The captions come from the string table: the sections' own text, "Pages", is not used.
  std::vector<std::string> expected = {LoadString(62924)};
  for (UINT id = 5031; id <= 5040; ++id) expected.push_back(LoadString(id));
  EXPECT_EQ(names, expected);
}

TEST_F(BookMarkOrganiserTest, ANewEntryGoesAfterTheSelectedItemIntoTheSelectedFolderOrAtTheEnd) {
  const struct {
    const char* name;
    std::string selected;
    int adds;  // presses of the add button; -1: a double click on the leaf instead
    std::string shape;
  } rows[] = {
      {"nothing selected: the end of the category", "", 1, "a,f(x),b,報價"},
      {"an item: right after it", "a", 1, "a,報價,f(x),b"},
      {"a folder: its end", "f", 1, "a,f(x,報價),b"},
      {"twice: the second is numbered", "b", 2, "a,f(x),b,報價,報價(1)"},
      {"a double click on the leaf", "x", -1, "a,f(x,報價),b"},
  };
  for (const auto& row : rows) {
    // Written again for each row, because the OK of the row before has saved its additions.
    WriteFile("<BOOKMARK><CATEGORY Name='c'><ITEM Text='a' Url='1'/><FOLDER Name='f'><ITEM Text='x' Url='2'/>"
              "</FOLDER><ITEM Text='b' Url='3'/></CATEGORY></BOOKMARK>");
    script_ = [&](CBookMarkSetCur& dialog) {
      // The target is chosen before the leaf: picking in the source tree must leave the selection
      // in the bookmark tree alone.
      Select(dialog, row.selected);
      PickLeaf(dialog, "報價");
      // In the "twice" row the second entry lands behind the first and not directly behind b, so
      // the shape ends in "報價,報價(1)". With -1 the loop does not run and the double click below
      // does the adding.
      for (int i = 0; i < row.adds; ++i) {
        EXPECT_TRUE(dialog.GetDlgItem(kBMAddButton)->IsWindowEnabled());
        Press(dialog, kBMAddButton);
      }
      if (row.adds < 0) {
        CTreeCtrl& source = dialog.GetSourceTree();
        source.DoubleClickItemAsUser(source.GetSelectedItem());
      }
    };
    ASSERT_EQ(Run(), IDOK) << row.name;
    EXPECT_EQ(FileShape(), row.shape) << row.name;
    // Searches the raw bytes, so it also fixes the Big5 encoding, the single quotes and the order
    // of the two attributes, none of which a reload would reveal.
    EXPECT_NE(FileBytes().find(FromUtf8("Text='報價' Url='page://quotes'", CodePage::Big5)), std::string::npos)
        << row.name;
  }
}

// f1, f2 and f3 sit at depths 1, 2 and 3. A folder made in f2 gets depth 3 and is accepted; one in
// f3 would get 4 and is refused. "F2" is refused inside f1 because names are compared without
// regard to case.
TEST_F(BookMarkOrganiserTest, FoldersNestThreeDeepAndNeverTwiceUnderOneName) {
  const struct {
    const char* name;
    std::string selected;
    std::string folder;
    UINT message;
    std::string shape;
  } rows[] = {
      {"inside depth 2", "f2", "new", 0, "f1(f2(f3(),new()))"},
      {"inside depth 3", "f3", "new", 62995, "f1(f2(f3()))"},
      {"a name the container has", "f1", "F2", 62927, "f1(f2(f3()))"},
      {"at the top", "", "top", 0, "f1(f2(f3())),top()"},
  };
  for (const auto& row : rows) {
    WriteFile("<BOOKMARK><CATEGORY Name='c'><FOLDER Name='f1'><FOLDER Name='f2'><FOLDER Name='f3'/></FOLDER>"
              "</FOLDER></CATEGORY></BOOKMARK>");
    messages_.clear();
    folderName_ = row.folder;
    script_ = [&](CBookMarkSetCur& dialog) {
      Select(dialog, row.selected);
      // The name dialog opens and is answered with folderName_ inside this call, so the new folder
      // or the refusal is complete when it returns.
      Press(dialog, kBMNewFolderButton);
    };
    ASSERT_EQ(Run(), IDOK) << row.name;
    EXPECT_EQ(messages_, Shown(row.message)) << row.name;
    EXPECT_EQ(FileShape(), row.shape) << row.name;
  }
}

TEST_F(BookMarkOrganiserTest, EnterEndsALabelEditAndOnlyOkWrites) {
  const std::string body =
      "<BOOKMARK><CATEGORY Name='c'><ITEM Text='a' Url='1'/><ITEM Text='b' Url='2'/></CATEGORY></BOOKMARK>";
  // Both passes run the same edits and differ in the closing button alone, so a change in the file
  // can be put down to OK.
  for (bool ok : {false, true}) {
    WriteFile(body);
    const std::string before = FileBytes();
    messages_.clear();
    ok_ = ok;
    bool stillOpen = false;
    std::string restarted;
    script_ = [&](CBookMarkSetCur& dialog) {
      CTreeCtrl& tree = dialog.GetBookmarkTree();
      auto typeAndEnter = [&](const std::string& text) {
        Select(dialog, "a");
        Press(dialog, kBMRenameButton);
        CEdit* edit = tree.GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText(text);
        // Enter as the message loop offers it: the organiser hands it to the edit.
        MSG enter{edit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1};
        EXPECT_TRUE(CWnd::WalkPreTranslateTree(&enter));
        // Waits for this particular edit to go, not for there to be none: a refused name opens
        // another edit at once, and waiting for null would then not end by itself.
        PumpMessagesUntil([&] { return tree.GetEditControl() != edit; }, 5000);
      };
      typeAndEnter("B");  // the other item's name
      // Read before the next typeAndEnter, which selects "a" again and starts an edit of its own.
      // An empty string would mean that no edit was reopened.
      restarted = tree.GetEditControl() != nullptr ? tree.GetItemText(tree.GetSelectedItem()) : "";
      typeAndEnter("  renamed ");
      stillOpen = dialog.IsModalRunning() != FALSE && tree.GetEditControl() == nullptr;
    };
    ASSERT_EQ(Run(), ok ? IDOK : IDCANCEL);
    EXPECT_EQ(messages_, Shown(62927)) << "a name the other item has";
    EXPECT_EQ(restarted, "a") << "the refused name opens the edit again";
    EXPECT_TRUE(stillOpen) << "Enter ended the edit, not the dialog";
    if (ok) {
      // The spaces around the typed name are kept, in the tree as well as in the file.
      EXPECT_EQ(FileShape(), "  renamed ,b");
    } else {
      EXPECT_EQ(FileBytes(), before) << "Cancel writes nothing";
    }
  }
}

TEST_F(BookMarkOrganiserTest, EntriesMoveWithTheirFoldersAndDeleteSelectsANeighbour) {
  WriteFile("<BOOKMARK><CATEGORY Name='c'><ITEM Text='a' Url='1'/><FOLDER Name='f'><ITEM Text='x' Url='2'/>"
            "</FOLDER><ITEM Text='b' Url='3'/></CATEGORY></BOOKMARK>");
  std::vector<std::string> steps;
  script_ = [&](CBookMarkSetCur& dialog) {
    CTreeCtrl& tree = dialog.GetBookmarkTree();
    // Records one step as the selection, the shown captions and the two move buttons: "a:a f x b
    // -D" means a is selected, the order is a, f, x, b, up is disabled and down enabled.
    auto state = [&] {
      std::string s = tree.GetItemText(tree.GetSelectedItem()) + ":";
      for (const std::string& text : Texts(tree)) s += text + " ";
      s += dialog.GetDlgItem(kBMEntryUpButton)->IsWindowEnabled() ? "U" : "-";
      s += dialog.GetDlgItem(kBMEntryDownButton)->IsWindowEnabled() ? "D" : "-";
      steps.push_back(s);
    };
    Select(dialog, "a");
    state();
    // Moving goes by siblings: a passes f together with its child x and does not enter the folder,
    // which gives f, x, a, b.
    Press(dialog, kBMEntryDownButton);  // a below the folder
    state();
    Press(dialog, kBMEntryUpButton);
    Press(dialog, kBMEntryUpButton);  // already first: nothing
    state();
    Select(dialog, "f");
    Press(dialog, kBMEntryUpButton);  // the folder with its item
    state();
    // Deleting f takes x with it, and the selection goes to a, the entry that followed.
    Press(dialog, kBMDeleteButton);  // the next shown item takes the selection
    state();
    Select(dialog, "b");
    // No entry follows b, so the selection falls back to a. As the sole entry left, a can move
    // neither way and the step ends in "--".
    Press(dialog, kBMDeleteButton);  // the last: the one before it
    state();
  };
  ASSERT_EQ(Run(), IDOK);
  EXPECT_EQ(steps, (std::vector<std::string>{"a:a f x b -D", "a:f x a b UD", "a:a f x b -D", "f:f x a b -D",
                                             "a:a b -D", "a:a --"}));
  EXPECT_EQ(FileShape(), "a");
}


// The tree selects no bookmark of its own accord (a key before any click, nothing selected): the user's click does,
// and from a selected bookmark the keys move on.
TEST_F(BookMarkOrganiserTest, NoBookmarkIsSelectedBeforeTheUserClicksOne) {
  WriteFile("<BOOKMARK><CATEGORY Name='c'><ITEM Text='a' Url='1'/><ITEM Text='b' Url='2'/></CATEGORY></BOOKMARK>");
  std::vector<std::string> selected;
  script_ = [&](CBookMarkSetCur& dialog) {
    CTreeCtrl& tree = dialog.GetBookmarkTree();
    auto note = [&] { selected.push_back(tree.GetSelectedItem() != nullptr ? tree.GetItemText(tree.GetSelectedItem()) : "-"); };
    // Clears whatever the dialog may have selected on opening, so that the first key really meets
    // a tree without a selection.
    tree.SelectItem(nullptr);
    note();
    tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    note();
    Select(dialog, "a");
    note();
    tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    note();
  };
  ASSERT_EQ(Run(), IDOK);
  EXPECT_EQ(selected, (std::vector<std::string>{"-", "-", "a", "b"}));
}

}  // namespace
