// The symbol library's list editors on real offscreen dialogs answered through the modal responder: the
// symbol-list editor edits a copy that OK writes to the manager and its file and Cancel drops, and the title
// chooser hands the chosen default list to the manager.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolListDlg.h"
#include "ext/symbols/TitleListDlg.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

// Installs the answering function for its own lifetime. The responder is global, so clearing it in
// the destructor keeps a later test from being answered by a function whose captured variables are
// gone.
class EditorResponder {
 public:
  explicit EditorResponder(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~EditorResponder() { SetModalResponder(nullptr); }
};

std::vector<std::string> ListNames(const CKVSymbolListMgr& lists) {
  std::vector<std::string> names;
  for (int i = 0; i < lists.GetKVSymbolListCount(kListUser); ++i) {
    SymbolListInfo info;
    if (lists.GetKVSymbolListInfo(kListUser, i, info)) names.push_back(info.GetName());
  }
  return names;
}

TEST(ListEditorsTest, NewListIdsTakeTheSmallestFreeNumber) {
  // The number is the smallest not in use, not the highest plus one: ID_1 and ID_3 give ID_2. An
  // id such as X does not take part in the count.
  const struct {
    std::vector<std::string> ids;
    const char* next;
  } cases[] = {{{}, "ID_1"}, {{"ID_1", "ID_3"}, "ID_2"}, {{"ID_2", "X"}, "ID_1"}, {{"ID_1", "ID_2"}, "ID_3"}};
  for (const auto& c : cases) {
    std::vector<CSymbolListDlg::Entry> entries;
    for (const std::string& id : c.ids) entries.push_back({id, "n", ""});
    EXPECT_EQ(CSymbolListDlg::NewListId(entries), c.next);
  }
}

TEST(ListEditorsTest, TheSymbolListEditorWritesItsCopyOnOkAndDropsItOnCancel) {
  TempFolder folder("list-editor");
  const std::filesystem::path file = std::filesystem::path(folder.Path()) / "lists.xml";
  CKVSymbolListMgr lists;
  lists.AddSymbolList("ID_1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1);
  lists.AddSymbolList("ID_2", kListUser, "Other", "0700.HK", 1);
  ASSERT_TRUE(lists.SaveFile(file.string()));
  // Without a manager there is nothing to edit, and the call answers IDCANCEL even though no
  // responder is set yet.
  EXPECT_EQ(CKVSymbolListMgr::DoSymbolListUI(nullptr, nullptr, nullptr), IDCANCEL);

  // The same edits run twice, first cancelled and then confirmed. Its opening checks hold the
  // second time only if the cancelled run left the manager untouched.
  auto edit = [](CSymbolListDlg& dialog) {
    EXPECT_EQ(dialog.GetListBox().GetCount(), 2);
    EXPECT_EQ(dialog.GetDlgItemText(kIdListEditRows), "2330.TW,:Tech,2317.TW") << "the first list is shown";
    // Rename the second list, delete the first, and add one.
    dialog.GetListBox().SelectAsUser(1);
    EXPECT_EQ(dialog.GetDlgItemText(kIdListEditName), "Other");
    dialog.SetDlgItemText(kIdListEditName, "Renamed");
    dialog.SetDlgItemText(kIdListEditRows, "0700.HK,0005.HK");
    // Typing changes only the fields; Apply is what stores them in the dialog's copy of the
    // selected list, so it comes before the selection moves.
    dialog.SendMessage(WM_COMMAND, kIdListEditApply, 0);
    dialog.GetListBox().SelectAsUser(0);
    dialog.SendMessage(WM_COMMAND, kIdListEditDelete, 0);
    dialog.SetDlgItemText(kIdListEditName, "  ");
    dialog.SendMessage(WM_COMMAND, kIdListEditNew, 0);  // no name: nothing
    dialog.SetDlgItemText(kIdListEditName, "Added");
    dialog.SetDlgItemText(kIdListEditRows, "2454.TW");
    dialog.SendMessage(WM_COMMAND, kIdListEditNew, 0);
    // Two lists less the deleted one plus the added one make two; had the blank name been accepted
    // there would be three.
    EXPECT_EQ(dialog.GetListBox().GetCount(), 2);
  };
  {
    EditorResponder responder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSymbolListDlg*>(request.dialog);
      // This does not end the lambda on failure, so the null check after it is still needed before
      // the dialog is used.
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      edit(*dialog);
      return static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(CKVSymbolListMgr::DoSymbolListUI(&lists, &lists.GetSymbolTable(), nullptr), IDCANCEL);
  }
  EXPECT_EQ(ListNames(lists), (std::vector<std::string>{"Mine", "Other"})) << "Cancel leaves the manager";
  {
    EditorResponder responder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSymbolListDlg*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      edit(*dialog);
      // The save happens while the dialog handles this command. Returning IDOK from the responder
      // only sets the answer of the call, which is why both are needed.
      dialog->SendMessage(WM_COMMAND, IDOK, 0);
      EXPECT_TRUE(dialog->IsSaved());
      return static_cast<int>(IDOK);
    });
    EXPECT_EQ(CKVSymbolListMgr::DoSymbolListUI(&lists, &lists.GetSymbolTable(), nullptr), IDOK);
  }
  // ID_2 moved to the front when ID_1 was deleted, and the added list went in behind it.
  EXPECT_EQ(ListNames(lists), (std::vector<std::string>{"Renamed", "Added"}));
  EXPECT_EQ(lists.FindSymbolList(kListUser, "ID_1"), 1) << "the added list took the deleted list's free id";
  // Nothing here saved the lists after the dialog closed, so the new rows can be in the file only
  // if OK wrote them.
  CKVSymbolListMgr again;
  ASSERT_TRUE(again.LoadFile(file.string()));
  EXPECT_EQ(ListNames(again), (std::vector<std::string>{"Renamed", "Added"})) << "written to the list file";
  EXPECT_EQ(again.GetKVSymbolCount(kListUser, 0), 2);
}

TEST(ListEditorsTest, TheTitleChooserShowsTheColumnsAndHandsTheChosenDefaultOverOnOkOnly) {
  CKVTitleMgr titles;
  ASSERT_TRUE(titles.LoadText("<TitleLists Default='B'><Title ID='A' Name='Wide'><Col F1='6'/><Col F1='17'/></Title>"
                              "<Title ID='B' Name='Narrow'><Col F1='6'/></Title><Field ID='6' Text='Price'/>"
                              "</TitleLists>"));
  // Cancel goes first: it leaves B as the default, which the second round expects to find selected
  // again. The other order would start the cancelled round with A.
  for (int answer : {IDCANCEL, IDOK}) {
    EditorResponder responder([answer](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CTitleListDlg*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      EXPECT_EQ(dialog->GetLists().GetCurSel(), 1) << "the default list is selected";
      EXPECT_EQ(dialog->GetDlgItemText(kIdTitleListDefaultName), "預設：Narrow");
      dialog->GetLists().SelectAsUser(0);
      EXPECT_EQ(dialog->GetColumns().GetCount(), 2);
      EXPECT_EQ(dialog->GetColumns().GetText(0), "Price");
      // The file gives no caption for field 17, so the column shows its number.
      EXPECT_EQ(dialog->GetColumns().GetText(1), "17");
      dialog->SendMessage(WM_COMMAND, kIdTitleListDefault, 0);
      // The dialog already reports A here in both rounds, while the manager learns of it only
      // through OK.
      EXPECT_EQ(dialog->GetDefaultId(), "A");
      if (answer == IDOK) dialog->SendMessage(WM_COMMAND, IDOK, 0);
      return answer;
    });
    // The call passes on whatever the responder returned.
    EXPECT_EQ(titles.DoTitleListUI(nullptr), answer);
    std::unique_ptr<CKVTitle> chosen(titles.GetDefault());
    ASSERT_NE(chosen, nullptr);
    // The default read back from the manager is the real check: A after OK, still B after Cancel.
    EXPECT_EQ(chosen->GetID(), answer == IDOK ? "A" : "B");
  }
}

TEST(ListEditorsTest, TheChosenDefaultIsWrittenToTheUsersFile) {
  TempFolder folder("vk_title_default");
  const std::filesystem::path user = folder.Path();
  {
    // The inner block closes the stream, so the file is complete before Load reads it.
    std::ofstream out(user / CKVTitleMgr::kUserTitleFile);
    out << "<TitleLists Default='B'><Title ID='A' Name='Wide'><Col F1='6'/></Title>"
           "<Title ID='B' Name='Narrow'><Col F1='6'/></Title></TitleLists>";
  }
  CKVTitleMgr titles;
  // The first folder is left empty, so the lists come from the user's folder alone.
  ASSERT_TRUE(titles.Load("", user.string()));
  EditorResponder responder([](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CTitleListDlg*>(request.dialog);
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    dialog->GetLists().SelectAsUser(0);
    dialog->SendMessage(WM_COMMAND, kIdTitleListDefault, 0);
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    return static_cast<int>(IDOK);
  });
  ASSERT_EQ(titles.DoTitleListUI(nullptr), IDOK);
  // A second manager reads the folder again, so A can come only from the file that OK wrote and
  // not from memory.
  CKVTitleMgr again;
  ASSERT_TRUE(again.Load("", user.string()));
  std::unique_ptr<CKVTitle> chosen(again.GetDefault());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetID(), "A");
}

}  // namespace
