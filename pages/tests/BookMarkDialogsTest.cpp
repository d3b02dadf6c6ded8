// The bookmark dialogs run as a user runs them: a name typed and OK pressed, against a real BookMark.xml.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "config/Config.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/bookmarks/BookMarkAdd.h"
#include "pages/bookmarks/BookMarkAddPageDlg.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "pages/bookmarks/BookMarkSetSequ.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "pages/tests/BookMarkFixture.h"

namespace fs = std::filesystem;

namespace {

// Dialogs get the typed name (the proposed one without) and OK, the add-page dialog its folder when asked.
class BookMarkDialogsTest : public BookMarkFixture {
 protected:
  int Answer(const ModalRequest& request) override {
    auto* dialog = dynamic_cast<CDialog*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    if (auto* page = dynamic_cast<CBookMarkAddPageDlg*>(dialog)) {
      proposed_.push_back(page->GetName());
      CTreeCtrl& tree = page->GetTree();
      if (inspect_) inspect_(tree);
      if (chooseFolder_) tree.SelectItem(tree.GetChildItem(tree.GetRootItem()));
    }
    if (typed_) dialog->SetDlgItemText(kBMNameEdit, *typed_);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return dialog->IsModalRunning() ? IDCANCEL : dialog->GetEndResult();
  }

  std::optional<std::string> typed_;
  bool chooseFolder_ = false;
  std::vector<std::string> proposed_;
  std::function<void(CTreeCtrl&)> inspect_;
};

// The image and selected image of an item, as "3/3".
std::string Images(const CTreeCtrl& tree, HTREEITEM item) {
  int image = -1;
  int selected = -1;
  tree.GetItemImage(item, image, selected);
  return std::to_string(image) + "/" + std::to_string(selected);
}

TEST_F(BookMarkDialogsTest, TheNameDialogTakesSixtyOneBytesAndRefusesBlanksAndMore) {
  const std::string twentyNine = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九";
  const struct {
    const char* name;
    std::string typed;
    INT_PTR result;
    UINT message;
  } rows[] = {
      {"61 bytes", twentyNine + "十a", IDOK, 0},
      {"62 bytes", twentyNine + "十ab", IDCANCEL, 62988},
      {"blanks", "   ", IDCANCEL, 62989},
      {"trimmed", "  name  ", IDOK, 0},
  };
  for (const auto& row : rows) {
    messages_.clear();
    typed_ = row.typed;
    CBookMarkAdd dialog(nullptr, "", 0);
    EXPECT_EQ(dialog.DoModal(), row.result) << row.name;
    EXPECT_EQ(messages_, Shown(row.message)) << row.name;
    if (row.result == IDOK) {
      EXPECT_EQ(dialog.GetName(), TrimWhitespace(row.typed)) << row.name;
    }
  }
}

TEST_F(BookMarkDialogsTest, AddingAPageProposesAFreeNameAndFilesItInTheChosenFolder) {
  WriteFile("<BOOKMARK><CATEGORY Name='c'><FOLDER Name='f'><ITEM Text='Quote' Url='u'/></FOLDER>"
            "<FOLDER Name=''><FOLDER Name='hidden'/></FOLDER></CATEGORY></BOOKMARK>");
  const std::string url = "page://x?a=1&b=<2>";
  // The folders show closed until the user opens one, then open.
  std::vector<std::string> images;
  inspect_ = [&](CTreeCtrl& tree) {
    HTREEITEM top = tree.GetRootItem();
    images.push_back(Images(tree, top));
    tree.SelectItem(top);
    tree.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    images.push_back(Images(tree, top));
    tree.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    images.push_back(Images(tree, top));
    inspect_ = nullptr;
  };
  for (int round = 0; round < 2; ++round) {
    CBookMarkAddPageDlg dialog(0, "Quote", url, nullptr);
    chooseFolder_ = true;
    EXPECT_EQ(kvDoModal(&dialog), IDOK);
    EXPECT_EQ(dialog.GetTree().GetCount(), 2u) << "the category and its one named folder";
  }
  EXPECT_EQ(proposed_, (std::vector<std::string>{"Quote(1)", "Quote(2)"}));
  EXPECT_EQ(images, (std::vector<std::string>{"3/3", "3/3", "4/4"}));
  BMDocument doc;
  pugi::xml_node root;
  ASSERT_TRUE(BMLoadDocument(doc, root));
  pugi::xml_node folder = BMCategoryAt(root, 0).first_child();
  ASSERT_EQ(std::distance(folder.begin(), folder.end()), 3);
  EXPECT_STREQ(folder.last_child().attribute("Text").value(), "Quote(2)");
  EXPECT_EQ(BMUnescapeUrl(folder.last_child().attribute("Url").value()), url);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(BookMarkDialogsTest, AFullFolderOrATakenNameIsRefusedAndTheDialogStillCloses) {
  std::string body = "<BOOKMARK><CATEGORY Name='c'><FOLDER Name='f'><ITEM Text='Taken' Url='u'/></FOLDER>";
  for (int i = 0; i < 29; ++i) body += "<ITEM Text='i" + std::to_string(i) + "' Url='u'/>";
  WriteFile(body + "</CATEGORY></BOOKMARK>");
  const std::string before = FileBytes();
  const struct {
    const char* name;
    bool chooseFolder;
    std::string typed;
    UINT message;
  } rows[] = {
      {"the category holds 30", false, "new", 62926},
      {"a name used in a folder of the category", true, "TAKEN", 62927},
  };
  for (const auto& row : rows) {
    messages_.clear();
    chooseFolder_ = row.chooseFolder;
    typed_ = row.typed;
    CBookMarkAddPageDlg dialog(0, "page", "page://1", nullptr);
    EXPECT_EQ(kvDoModal(&dialog), IDOK) << row.name;
    EXPECT_EQ(messages_, std::vector<std::string>{LoadString(row.message)}) << row.name;
    EXPECT_EQ(FileBytes(), before) << row.name;
  }
}

TEST_F(BookMarkDialogsTest, RenamingACategoryWritesOnlyARealChange) {
  WriteFile("<BOOKMARK><CATEGORY Name='Alpha'/><CATEGORY Name='Beta'/></BOOKMARK>");
  const std::string before = FileBytes();
  const struct {
    const char* name;
    std::string typed;
    BOOL renamed;
    UINT message;
  } rows[] = {
      {"the same name in other case", "ALPHA", FALSE, 0},
      {"another category's name", "beta", FALSE, 62927},
      {"a new name", "Gamma", TRUE, 0},
  };
  for (const auto& row : rows) {
    messages_.clear();
    typed_ = row.typed;
    EXPECT_EQ(BMRenameCategory(0, "Alpha", nullptr), row.renamed) << row.name;
    EXPECT_EQ(messages_, Shown(row.message)) << row.name;
    if (!row.renamed) {
      EXPECT_EQ(FileBytes(), before) << row.name;
    }
  }
  int index = -1;
  EXPECT_TRUE(BMGetCategoryIndex("gamma", index, nullptr));
  EXPECT_EQ(index, 0);
}

// The order dialog answered by a list of moves: "u" and "d" press up and down on the selected row, a digit
// selects that row first; the buttons' states are read after each step.
class BookMarkOrderTest : public BookMarkFixture {
 protected:
  int Answer(const ModalRequest& request) override {
    auto* dialog = dynamic_cast<CBookMarkSetSequ*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    states_.clear();
    for (char step : moves_) {
      if (step >= '0' && step <= '9') dialog->GetList().SelectAsUser(step - '0');
      if (step == 'u' || step == 'd')
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(step == 'u' ? kBMMoveUpButton : kBMMoveDownButton, BN_CLICKED), 0);
      std::string state;
      state += dialog->GetDlgItem(kBMMoveUpButton)->IsWindowEnabled() ? 'U' : '-';
      state += dialog->GetDlgItem(kBMMoveDownButton)->IsWindowEnabled() ? 'D' : '-';
      states_.push_back(state);
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ok_ ? IDOK : IDCANCEL, BN_CLICKED), 0);
    return dialog->IsModalRunning() ? IDCANCEL : dialog->GetEndResult();
  }

  static std::string Order() {
    BMCategories categories;
    BMLoadCategories(categories);
    std::string names;
    for (const TBBOOKMARKFOLDER& category : categories) names += category.name;
    return names;
  }

  std::string moves_;
  bool ok_ = true;
  std::vector<std::string> states_;
};

TEST_F(BookMarkOrderTest, GroupsMoveOnePlaceAtATimeAndAreWrittenOnlyOnOk) {
  const std::string body =
      "<BOOKMARK><CATEGORY Name='a'><ITEM Text='t' Url='u'/></CATEGORY><CATEGORY Name='b'/>"
      "<CATEGORY Name='c'><FOLDER Name='f'><ITEM Text='x' Url='y'/></FOLDER></CATEGORY></BOOKMARK>";
  const struct {
    const char* name;
    std::string moves;
    bool ok;
    std::string order;
    std::vector<std::string> states;
  } rows[] = {
      {"nothing selected", "", true, "abc", {}},
      {"the first cannot go up", "0u", true, "abc", {"-D", "-D"}},
      {"the last cannot go down", "2d", true, "abc", {"U-", "U-"}},
      {"first down then down again", "0dd", true, "bca", {"-D", "UD", "U-"}},
      {"last up", "2u", true, "acb", {"U-", "UD"}},
      {"cancel keeps the file", "0d", false, "abc", {"-D", "UD"}},
  };
  for (const auto& row : rows) {
    WriteFile(body);
    const std::string before = FileBytes();
    moves_ = row.moves;
    ok_ = row.ok;
    CBookMarkSetSequ dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), row.ok ? IDOK : IDCANCEL) << row.name;
    EXPECT_EQ(states_, row.states) << row.name;
    EXPECT_EQ(Order(), row.order) << row.name;
    if (!row.ok) {
      EXPECT_EQ(FileBytes(), before) << row.name;
    }
  }
  // A moved group keeps its entries.
  WriteFile(body);
  moves_ = "2uu";
  ok_ = true;
  CBookMarkSetSequ dialog(nullptr);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  BMDocument doc;
  pugi::xml_node root;
  ASSERT_TRUE(BMLoadDocument(doc, root));
  EXPECT_STREQ(BMCategoryAt(root, 0).attribute("Name").value(), "c");
  EXPECT_STREQ(BMCategoryAt(root, 0).child("FOLDER").child("ITEM").attribute("Text").value(), "x");
  EXPECT_STREQ(BMCategoryAt(root, 1).child("ITEM").attribute("Url").value(), "u");
}

}  // namespace
