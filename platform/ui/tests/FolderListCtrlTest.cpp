// The folder list of the page dialogs on a real folder tree: what it lists, where it may go, what its
// operation mask allows, the in-place rename, and the notifications its owner hears.
#include "platform/ui/FolderListCtrl.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

#include "platform/core/FileSystem.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One notification as the owner received it; tests clear the record before the steps they judge
// and then compare codes and indexes in order of arrival.
struct Heard {
  int code;
  int index;
};

// Gives each test a fresh folder tree and a created but still unfilled list: SetUp never calls
// Show, so a test sets the operation mask and shows a folder itself.
class FolderListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders come first because an ofstream does not create missing ones; "Sub/Deeper" makes
    // Sub as well.
    for (const char* dir : {"Sub/Deeper", "alpha", "Empty"}) fs::create_directories(fs::path(root) / dir);
    // A.KVP has its extension in capitals and note.txt has a foreign one, so a listing for "kvp"
    // must ignore case and still leave a file out.
    for (const char* file : {"b.kvp", "A.KVP", "note.txt", "Sub/inner.kvp", "Sub/Deeper/deep.kvp"})
      std::ofstream(fs::path(root) / file) << "x";
    // Switched off again in TearDown, because this setting is not part of the fixture and would
    // outlast the test.
    SetModalResponderRequired(true);
    ASSERT_TRUE(parent.CreateEx(0, "FolderListHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 420, 320), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1225));
    // The callback writes into the fixture's vectors, which are destroyed before the list, being
    // declared after it. TearDown destroys the windows while those vectors still exist.
    list.SetNotifyProc(
        [this](CKVFolderListCtrl*, int code, int index, FLCDrawItem* draw, LPARAM user) -> LRESULT {
          EXPECT_EQ(user, 77);
          heard.push_back({code, index});
          // Copied by value, so index and rectangle can be checked once painting is over; the
          // copied dc is then only compared with null.
          if (code == FLCN_DRAWITEM && draw != nullptr) drawn.push_back(*draw);
          // Only a draw request gets the answer the test chose; every other code is answered with
          // 0.
          return code == FLCN_DRAWITEM ? ownerDraws : 0;
        },
        77);
  }
  void TearDown() override {
    list.DestroyWindow();
    parent.DestroyWindow();
    SetModalResponderRequired(false);
  }
  // Names in display order, so comparing the result checks sorting and filtering together.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetItemCount(); ++i) names.push_back(list.GetItem(i)->name);
    return names;
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const Heard& h : heard) codes.push_back(h.code);
    return codes;
  }

  TempFolder temp{"vk_folderlist"};  // removed with what the test left in it
  // Initialised from temp, so it has to stay declared after it.
  const std::string root = temp.Path();
  CWnd parent;
  CKVFolderListCtrl list;
  std::vector<Heard> heard;
  std::vector<FLCDrawItem> drawn;
  LRESULT ownerDraws = 0;
};

// The order ignores case: by plain character codes "Empty" and "Sub" would come before "alpha",
// and here they follow it. Files inside Sub do not appear, since only the shown folder itself is
// listed.
TEST_F(FolderListTest, ListsFoldersFirstThenTheFilesOfItsExtensionWithoutIt) {
  const struct {
    BOOL subFolders;
    std::vector<std::string> names;
  } rows[] = {
      {TRUE, {"alpha", "Empty", "Sub", "A", "b"}},
      {FALSE, {"A", "b"}},
  };
  for (const auto& row : rows) {
    list.SetOp(FLC_OP_ALL);
    ASSERT_TRUE(list.Show(root, "", "kvp", row.subFolders));
    EXPECT_EQ(Names(), row.names);
  }
  std::string path, name;
  // Starts as TRUE so that the FALSE expected further down proves the call wrote it.
  BOOL folder = TRUE;
  EXPECT_EQ(list.GetCurSelInfo(path, name, folder), 0) << "nothing selected";
  // The lookup ignores case too: "a" finds the item "A", whose path keeps the spelling and
  // extension on disk.
  ASSERT_TRUE(list.ClickItemAsUser(list.GetSpecifiedIndex("a")));
  ASSERT_EQ(list.GetCurSelInfo(path, name, folder), 1);
  EXPECT_EQ(path, root + "/A.KVP");
  EXPECT_EQ(name, "A");
  EXPECT_FALSE(folder);
  EXPECT_EQ(heard.back().code, FLCN_SELCHANGED);
}

TEST_F(FolderListTest, MovesBetweenFoldersButNeverAboveTheRoot) {
  list.SetOp(FLC_OP_ALL);
  // A remembered folder outside the root is not used.
  ASSERT_TRUE(list.Show(root + "/Sub", "/tmp", "kvp", TRUE));
  EXPECT_EQ(list.GetCurrentFolder(), root + "/Sub");
  // The folder above exists on disk, but the root handed to Show is the limit.
  EXPECT_FALSE(list.CanMoveUp());
  // The remembered path is resolved before use: despite the wrong case and the step back through
  // "..", the list opens in Deeper.
  ASSERT_TRUE(list.Show(root, root + "/SUB/../Sub/Deeper", "kvp", TRUE));
  EXPECT_EQ(list.GetCurrentFolderName(), "Deeper");
  EXPECT_EQ(Names(), std::vector<std::string>{"deep"});
  heard.clear();
  ASSERT_TRUE(list.MoveUp());
  EXPECT_EQ(list.GetCurrentFolderName(), "Sub");
  EXPECT_EQ(list.GetItem(list.GetSelectedIndex())->name, "Deeper") << "the folder left is selected";
  ASSERT_TRUE(list.MoveUp());
  EXPECT_FALSE(list.CanMoveUp());
  EXPECT_FALSE(list.MoveUp());
  EXPECT_FALSE(list.MoveTo("..")) << "only sub-folders are entered";
  EXPECT_FALSE(list.MoveTo("missing"));
  ASSERT_TRUE(list.MoveTo("alpha"));
  // Two moves up and one into alpha succeeded, and each reports the refresh before the folder
  // change. The three refused moves in between add nothing.
  EXPECT_EQ(Codes(), (std::vector<int>{FLCN_REFRESHED, FLCN_FOLDERCHANGED, FLCN_REFRESHED, FLCN_FOLDERCHANGED,
                                       FLCN_REFRESHED, FLCN_FOLDERCHANGED}));
}

// The mask 51 is 1 + 2 + 16 + 32: with these bits deleting and renaming pass, while a new folder
// and moving up are refused.
TEST_F(FolderListTest, TheOperationMaskDecidesWhatTheListMayDo) {
  const struct {
    DWORD op;
    bool remove;
    bool rename;
    bool newFolder;
    bool moveUp;
  } rows[] = {
      {255, true, true, true, true},
      {51, true, true, false, false},
      {0, false, false, false, false},
  };
  for (const auto& row : rows) {
    // Written again for each row, because a row that may delete removes it, and before Show so
    // that the listing contains it.
    std::ofstream(fs::path(root) / "Sub" / "victim.kvp") << "x";
    list.SetOp(row.op);
    ASSERT_TRUE(list.Show(root, root + "/Sub", "kvp", TRUE));
    // The answer is yes in every row, so a file that survives was kept by the mask and not by the
    // reply.
    ResponderScope yes([](const ModalRequest&) { return IDYES; });
    EXPECT_EQ(list.CanMoveUp() != FALSE, row.moveUp) << row.op;
    EXPECT_EQ(list.DoDeleteItem(list.GetSpecifiedIndex("victim")) != FALSE, row.remove) << row.op;
    EXPECT_EQ(fs::exists(fs::path(root) / "Sub" / "victim.kvp"), !row.remove) << row.op;
    EXPECT_EQ(list.DoUIRenameItem(list.GetSpecifiedIndex("inner")) != FALSE, row.rename) << row.op;
    // Closes the edit without applying it, so that the new folder below does not start in the
    // middle of a rename.
    list.EndRename(FALSE);
    EXPECT_EQ(list.DoUINewFolder() != FALSE, row.newFolder) << row.op;
    list.EndRename(FALSE);
  }
}

TEST_F(FolderListTest, DeleteAsksFirstAndTellsTheOwner) {
  list.SetOp(FLC_OP_ALL);
  ASSERT_TRUE(list.Show(root, "", "kvp", TRUE));
  // No has to come before yes, since yes removes the folder both rounds need.
  for (int answer : {IDNO, IDYES}) {
    int asked = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      ++asked;
      // The question quotes the name as it is on disk, although the item was looked up as "sub".
      EXPECT_NE(request.text.find("\"Sub\""), std::string::npos);
      return answer;
    });
    heard.clear();
    const BOOL done = list.DoDeleteItem(list.GetSpecifiedIndex("sub"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(done != FALSE, answer == IDYES);
    // The file two levels down shows that a confirmed delete takes the whole subtree.
    EXPECT_EQ(fs::exists(fs::path(root) / "Sub" / "Deeper" / "deep.kvp"), answer != IDYES);
    // Silence counts as 0, which also keeps back() from being called on an empty vector.
    EXPECT_EQ(Codes().empty() ? 0 : Codes().back(), answer == IDYES ? FLCN_CONTENTCHANGED : 0);
  }
  EXPECT_EQ(list.GetSpecifiedIndex("Sub"), -1);
}

// The rows build on each other: the fourth turns b into Renamed and the fifth starts from that
// name. A change of case only must pass, although a comparison ignoring case would find the name
// taken by the item itself.
TEST_F(FolderListTest, RenameInPlaceRefusesNamesThatCannotBeUsed) {
  list.SetOp(FLC_OP_ALL);
  ASSERT_TRUE(list.Show(root, "", "kvp", TRUE));
  const struct {
    const char* from;
    const char* typed;
    bool accepted;
    const char* file;  // what exists afterwards
  } rows[] = {
      {"b", "A", false, "b.kvp"},          // taken by another page
      {"b", "x|y", false, "b.kvp"},        // a character no file name holds
      {"b", "   ", false, "b.kvp"},        // empty once trimmed
      {"b", "  Renamed ", true, "Renamed.kvp"},
      {"Renamed", "RENAMED", true, "RENAMED.kvp"},  // only the case changes
      {"alpha", "Beta", true, "Beta"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(list.DoUIRenameItem(list.GetSpecifiedIndex(row.from))) << row.from;
    ASSERT_NE(list.GetRenameEdit(), nullptr);
    // The edit opens with the item's title, and starting the rename has also selected the item.
    EXPECT_EQ(list.GetRenameEdit()->GetText(), list.GetItem(list.GetSelectedIndex())->title);
    list.GetRenameEdit()->SetText(row.typed);
    heard.clear();
    EXPECT_EQ(list.EndRename(TRUE) != FALSE, row.accepted) << row.typed;
    EXPECT_EQ(list.IsRenaming(), !row.accepted) << "a refused name keeps the edit open";
    // A refused name leaves the edit open, so it is cancelled here before the next row starts a
    // rename.
    if (!row.accepted) list.EndRename(FALSE);
    EXPECT_TRUE(fs::exists(fs::path(root) / row.file)) << row.typed;
    if (row.accepted) {
      EXPECT_EQ(Codes().back(), FLCN_CONTENTCHANGED);
    }
  }
  // Cancelling changes nothing; Enter on the list ends the rename as typed.
  ASSERT_TRUE(list.DoUIRenameItem(list.GetSpecifiedIndex("A")));
  list.GetRenameEdit()->SetText("Z");
  // Cancelling returns FALSE just as a refused name does; IsRenaming tells the two apart.
  EXPECT_FALSE(list.EndRename(FALSE));
  EXPECT_TRUE(fs::exists(fs::path(root) / "A.KVP"));
  ASSERT_TRUE(list.DoUIRenameItem(list.GetSpecifiedIndex("A")));
  list.GetRenameEdit()->SetText("Z");
  EXPECT_TRUE(list.KeyAsUser(VK_RETURN));
  // The renamed page takes the extension given to Show, so A.KVP becomes Z.kvp in small letters.
  EXPECT_TRUE(fs::exists(fs::path(root) / "Z.kvp"));
}

TEST_F(FolderListTest, NewFoldersGetAFreeNameAndStartRenamed) {
  list.SetOp(FLC_OP_ALL);
  list.SetNewFolderName("New");
  ASSERT_TRUE(list.Show(root, "", "kvp", TRUE));
  for (const char* expected : {"New", "New (2)", "New (3)"}) {
    heard.clear();
    ASSERT_TRUE(list.DoUINewFolder());
    EXPECT_TRUE(fs::is_directory(fs::path(root) / expected)) << expected;
    EXPECT_TRUE(list.IsRenaming());
    EXPECT_EQ(list.GetItem(list.GetSelectedIndex())->name, expected);
    EXPECT_EQ(Codes().back(), FLCN_CONTENTCHANGED);
    // Cancels only the rename; the folder stays on disk. That is why the next round finds "New"
    // taken and gets "New (2)", then "New (3)".
    list.EndRename(FALSE);
  }
}

// Items 0 to 2 are the folders, 3 and 4 the files A and b. The double click on 4 first moves the
// selection and then activates, so the activation is heard[2]; Home selects 0, and Enter activates
// it as heard[4]. Clicking -1 clears the selection, which is reported as a change.
TEST_F(FolderListTest, UserActionsReachTheOwnerWithTheirCodes) {
  list.SetOp(FLC_OP_ALL);
  ASSERT_TRUE(list.Show(root, "", "kvp", TRUE));
  heard.clear();
  list.ClickItemAsUser(3);
  list.ClickItemAsUser(3);  // no change, no word
  list.DoubleClickItemAsUser(4);
  list.KeyAsUser(VK_HOME);
  list.KeyAsUser(VK_RETURN);
  list.ClickItemAsUser(-1);
  EXPECT_EQ(Codes(), (std::vector<int>{FLCN_SELCHANGED, FLCN_SELCHANGED, FLCN_ACTIVATE, FLCN_SELCHANGED,
                                       FLCN_ACTIVATE, FLCN_SELCHANGED}));
  EXPECT_EQ(heard[2].index, 4);
  EXPECT_EQ(heard[4].index, 0);
  EXPECT_EQ(list.GetSelectedIndex(), -1);
  // A dialog that saves on Enter takes the key over.
  int enters = 0;
  list.SetReturnHandler([&] { ++enters; });
  // Selects before the record is cleared, so that only what Enter causes is left to check.
  list.ClickItemAsUser(0);
  heard.clear();
  list.KeyAsUser(VK_RETURN);
  EXPECT_EQ(enters, 1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(FolderListTest, ThumbnailsAskTheOwnerToDrawEachFileItem) {
  list.SetOp(FLC_OP_ALL);
  ASSERT_TRUE(list.Show(root, "", "kvp", TRUE));
  list.SetDispStyle(FLC_STYLE_THUMBNAIL);
  parent.ShowWindow(SW_SHOW);
  ownerDraws = 1;
  // Saved beside the test folder and not in it, so the listed tree stays as it was.
  const std::string picture = root + "/../vk_folderlist_thumbs.png";
  ASSERT_TRUE(RenderToPng(&parent, picture));
  fs::remove(picture);
  // Only the two files are the owner's to draw; the folders keep the list's own picture.
  std::vector<int> indexes;
  for (const FLCDrawItem& draw : drawn) {
    indexes.push_back(draw.index);
    EXPECT_NE(draw.dc, nullptr);
    const CRect cell = list.GetItemRect(draw.index);
    EXPECT_TRUE(cell.PtInRect(draw.rect.TopLeft()) && draw.rect.Width() > 40 && draw.rect.Height() > 30);
  }
  // An item may be painted more than once, and unique drops only neighbouring repeats, so the
  // indexes are sorted first.
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  EXPECT_EQ(indexes, (std::vector<int>{3, 4}));
  // Icons and details styles draw no thumbnails.
  drawn.clear();
  // ownerDraws is still 1 here, so the missing draw requests come from the style and not from the
  // owner's answer.
  list.SetDispStyle(FLC_STYLE_DETAILS);
  ASSERT_TRUE(RenderToPng(&parent, picture));
  fs::remove(picture);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(list.HitTest(list.GetItemRect(2).TopLeft()), 2);
  EXPECT_EQ(list.HitTest(CPoint(5, 5)), -1) << "the heading is no item";
}

// The keys a person presses in the rename box: Enter takes the name, Escape drops it.
TEST_F(FolderListTest, EnterAndEscapeInTheRenameBoxEndTheRename) {
  list.SetOp(FLC_OP_ALL);
  ASSERT_TRUE(list.Show(root, "", "kvp", TRUE));
  parent.ShowWindow(SW_SHOW);
  // Escape goes first because it leaves b.kvp in place for the Enter row, which renames it.
  const struct {
    Qt::Key key;
    const char* exists;
    const char* gone;
  } rows[] = {
      {Qt::Key_Escape, "b.kvp", "Dropped.kvp"},
      {Qt::Key_Return, "Typed.kvp", "b.kvp"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(list.DoUIRenameItem(list.GetSpecifiedIndex("b")));
    // The keys go to the Qt line edit itself and not through KeyAsUser, so the box's own key
    // handling is what is tested.
    auto* box = wndlayer::WidgetOf(&list)->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    // With the old name selected, the typed text replaces it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, row.key == Qt::Key_Escape ? "Dropped" : "Typed");
    QTest::keyClick(box, row.key);
    // The rename may end only after the key call has returned, so the test waits for that before
    // it looks at the disk.
    EXPECT_TRUE(SpinUntil([&] { return !list.IsRenaming(); }));
    EXPECT_TRUE(fs::exists(fs::path(root) / row.exists)) << row.exists;
    EXPECT_FALSE(fs::exists(fs::path(root) / row.gone)) << row.gone;
  }
}

}  // namespace
