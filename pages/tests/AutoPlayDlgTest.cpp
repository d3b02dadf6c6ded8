// The play-list dialogs as the user drives them: a new list made in the page chooser and saved at once, the
// chooser's checks keeping it open, renames in place, deletion after the question, and OK picking the list for
// the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pages/AutoPlayDlg.h"
#include "pages/PageListConstants.h"
#include "pages/PlayList.h"
#include "pages/SubAutoDlg.h"
#include "pages/tests/DocTestSupport.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/testing/Spin.h"

namespace {

class AutoPlayDlgTest : public DocTestBase {
 protected:
  void SetUp() override {
    DocTestBase::SetUp();
    pages_ = CConfig::GetPagePath();
    for (const char* name : {"a.kvp", "b.kvp", "c.kvl", "Upper.KVP", "sub/d.kvp"}) WriteFile(pages_ + "/" + name, "<Page/>");
  }
  // Answers every modal run: the list dialog and the chooser by the handlers given, message boxes by recording
  // their text and answering `boxAnswer`.
  void Respond(std::function<int(CAutoPlayDlg&)> onList, std::function<int(CSubAutoDlg&)> onPages) {
    SetModalResponder([this, onList, onPages](const ModalRequest& request) {
      if (auto* list = dynamic_cast<CAutoPlayDlg*>(request.dialog)) return onList(*list);
      if (auto* sheet = dynamic_cast<CPropertySheet*>(request.dialog)) {
        auto* chooser = dynamic_cast<CSubAutoDlg*>(sheet->GetPage(0));
        EXPECT_EQ(sheet->GetPageCount(), 1) << "the chooser is alone in its sheet";
        if (chooser != nullptr) return onPages(*chooser);
      }
      boxes.push_back(request.text);
      return boxAnswer;
    });
  }
  static HTREEITEM Find(CTreeCtrl& tree, const std::string& name) {
    for (HTREEITEM at = tree.GetRootItem(); at != nullptr; at = tree.GetNextItemInOrder(at))
      if (tree.GetItemText(at) == name) return at;
    return nullptr;
  }
  static std::vector<std::string> TreeTexts(CTreeCtrl& tree) {
    std::vector<std::string> texts;
    for (HTREEITEM at = tree.GetRootItem(); at != nullptr; at = tree.GetNextItemInOrder(at)) texts.push_back(tree.GetItemText(at));
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  static void Press(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }
  static bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  std::string pages_;
  int boxAnswer = IDOK;
};

TEST_F(AutoPlayDlgTest, ANewListOfThreePagesIsSavedAndComesBackForChange) {
  CPlayListSet set;
  Respond(
      [&](CAutoPlayDlg& dlg) {
        EXPECT_TRUE(Enabled(dlg, IDC_PAGELIST_BUTTON1));
        EXPECT_FALSE(Enabled(dlg, IDOK)) << "nothing to play without a selected list";
        Press(dlg, IDC_PAGELIST_BUTTON1);
        EXPECT_EQ(dlg.GetList().GetItemCount(), 1);
        EXPECT_EQ(dlg.GetList().GetItemText(0, 0), "Tom's");
        dlg.GetList().ClickAsUser(0, 0);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        Press(dlg, IDOK);
        return IDOK;
      },
      [&](CSubAutoDlg& pages) {
        CTreeBox& tree = pages.GetTree();
        EXPECT_EQ(TreeTexts(tree), (std::vector<std::string>{"a", "b", "c", "d", "sub"})) << "a .KVP file is not offered";
        // The sheet: the new-list title, no Apply, and the chooser's own OK and Cancel.
        CPropertySheet& sheet = *pages.GetSheet();
        EXPECT_EQ(sheet.GetWindowText(), LoadString(IDS_PLAY_NEW_TITLE));
        EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
        EXPECT_EQ(sheet.GetDlgItemText(IDOK), LoadString(IDS_PLAY_OK));
        EXPECT_EQ(sheet.GetDlgItemText(IDCANCEL), LoadString(IDS_PLAY_CANCEL));
        EXPECT_EQ(pages.GetSecondsBox().GetPos(), kPlaySecondsDefault);
        tree.ClickItemAsUser(Find(tree, "sub"));
        EXPECT_FALSE(Enabled(pages, IDC_PAGELIST_BUTTON1)) << "a branch is no page";
        for (const char* name : {"c", "a"}) {
          tree.ClickItemAsUser(Find(tree, name));
          EXPECT_TRUE(Enabled(pages, IDC_PAGELIST_BUTTON1));
          Press(pages, IDC_PAGELIST_BUTTON1);
        }
        // A double click adds as the button does.
        tree.DoubleClickItemAsUser(Find(tree, "d"));
        EXPECT_TRUE(SpinUntil([&] { return pages.GetPageList().GetCount() == 3; })) << "the posted double click arrives";
        EXPECT_EQ(TreeTexts(tree), (std::vector<std::string>{"b"})) << "added pages and emptied branches leave the tree";
        pages.GetPageList().SelectAsUser(1);
        Press(pages, IDC_PAGELIST_BUTTON3);  // "a" moves up
        pages.SetDlgItemText(IDC_PLAY_NAME, "Tom's");
        // Seconds typed outside the range are refused with the range and keep the chooser open.
        pages.GetSecondsBox().TypeAsUser(std::to_string(kPlaySecondsMax + 1));
        Press(pages, IDOK);
        EXPECT_TRUE(pages.GetSheet()->IsModalRunning());
        EXPECT_EQ(boxes.size(), 1u);
        if (!boxes.empty()) {
          EXPECT_NE(boxes[0].find(std::to_string(kPlaySecondsMax)), std::string::npos) << boxes[0];
        }
        boxes.clear();
        pages.GetSecondsBox().SetPosAsUser(30);
        Press(pages, IDOK);
        return IDOK;
      });
  CAutoPlayDlg dialog(set, 4);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(set.GetListForFrame(4), 0);

  CPlayListSet loaded;
  ASSERT_TRUE(loaded.Load(CConfig::GetUserDataPath())) << "every change is saved at once";
  ASSERT_EQ(loaded.GetCount(), 1);
  const CPlayList* list = loaded.GetAt(0);
  EXPECT_EQ(list->GetName(), "Tom's");
  std::vector<std::string> items;
  CPlayItem item;
  for (int i = 0; list->GetItem(i, item); ++i) items.push_back(item.Name + "@" + std::to_string(item.Time));
  EXPECT_EQ(items, (std::vector<std::string>{"a@30", "c@30", "d@30"}));
  ASSERT_TRUE(list->GetItem(2, item));
  EXPECT_EQ(item.Url, pages_ + "/sub/d.kvp");

  // Change: the spin box shows the list's seconds; an emptied list is refused with 35084 and stays open.
  int chooserRuns = 0;
  Respond(
      [&](CAutoPlayDlg& dlg) {
        dlg.GetList().ClickAsUser(0, 0);
        Press(dlg, IDC_PAGELIST_BUTTON2);
        return IDCANCEL;
      },
      [&](CSubAutoDlg& pages) {
        ++chooserRuns;
        EXPECT_EQ(pages.GetSecondsBox().GetPos(), 30);
        EXPECT_FALSE(Enabled(pages, IDC_PLAY_NAME)) << "a changed list keeps its name";
        EXPECT_EQ(pages.GetPageList().GetCurSel(), 2) << "the last entry starts selected";
        while (pages.GetPageList().GetCount() > 0) Press(pages, IDC_PAGELIST_BUTTON2);
        EXPECT_EQ(pages.GetPageList().GetCurSel(), -1);
        EXPECT_EQ(TreeTexts(pages.GetTree()), (std::vector<std::string>{"a", "b", "c", "d", "sub"}));
        Press(pages, IDOK);
        EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_PLAY_LIST_EMPTY)});
        EXPECT_TRUE(pages.GetSheet()->IsModalRunning()) << "the chooser stays open";
        return IDCANCEL;
      });
  CAutoPlayDlg again(loaded, 4);
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(chooserRuns, 1);
  EXPECT_EQ(loaded.GetAt(0)->GetItemCount(), 3) << "a cancelled change changes nothing";
}

TEST_F(AutoPlayDlgTest, RenamesInPlaceAreCheckedAndDeletionAsks) {
  CPlayListSet set;
  set.Add(std::make_unique<CPlayList>("First", "ID-1"));
  set.Add(std::make_unique<CPlayList>("Second", "ID-2"));
  Respond(
      [&](CAutoPlayDlg& dlg) {
        CListCtrl& list = dlg.GetList();
        list.ClickAsUser(0, 0);
        struct Row {
          std::string typed;
          std::string shown;
          std::vector<std::string> boxes;
        };
        const std::vector<Row> rows = {
            {"", "First", {}},
            {"Second", "First", {LoadString(IDS_PLAY_NAME_TAKEN)}},
            {"My list", "First", {LoadString(IDS_PLAY_NAME_INVALID)}},
            {"Renamed", "Renamed", {}},
        };
        for (const Row& row : rows) {
          boxes.clear();
          Press(dlg, IDC_PAGELIST_BUTTON4);
          EXPECT_EQ(list.GetEditLabelItem(), 0);
          list.EndLabelEditAsUser(&row.typed);
          EXPECT_EQ(list.GetItemText(0, 0), row.shown) << row.typed;
          EXPECT_EQ(boxes, row.boxes) << row.typed;
        }
        list.ClickAsUser(1, 0);
        boxAnswer = IDNO;
        Press(dlg, IDC_PAGELIST_BUTTON3);
        EXPECT_EQ(list.GetItemCount(), 2) << "No keeps the list";
        boxAnswer = IDYES;
        Press(dlg, IDC_PAGELIST_BUTTON3);
        EXPECT_EQ(list.GetItemCount(), 1);
        EXPECT_FALSE(Enabled(dlg, IDC_PAGELIST_BUTTON2)) << "no selection after the rebuild";
        return IDCANCEL;
      },
      [](CSubAutoDlg&) { return IDCANCEL; });
  CAutoPlayDlg dialog(set, 0);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(set.GetListForFrame(0), -1);
  CPlayListSet loaded;
  ASSERT_TRUE(loaded.Load(CConfig::GetUserDataPath()));
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.GetAt(0)->GetName(), "Renamed");
  EXPECT_EQ(loaded.GetAt(0)->GetID(), "ID-1");
}

TEST_F(AutoPlayDlgTest, TheViewMenuSwitchesBetweenTheListAndTheDetailsForTheRun) {
  CPlayListSet set;
  set.Add(std::make_unique<CPlayList>("Morning", "ID-1"));
  set.Add(std::make_unique<CPlayList>("A much longer list name than the column", "ID-2"));
  std::vector<std::vector<UINT>> checkedWhenShown;
  UINT choice = 0;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    std::vector<UINT> checked;
    for (UINT id : {kPlayViewList, kPlayViewDetails})
      if ((menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0) checked.push_back(id);
    checkedWhenShown.push_back(checked);
    return choice;
  });
  Respond(
      [&](CAutoPlayDlg& dlg) {
        CListCtrl& list = dlg.GetList();
        EXPECT_EQ(list.GetView(), LV_VIEW_LIST) << "the list view first";
        EXPECT_FALSE(list.IsHeaderShown());
        choice = kPlayViewDetails;
        dlg.GetViewButton().ClickAsUser();
        EXPECT_EQ(list.GetView(), LV_VIEW_DETAILS);
        EXPECT_TRUE(list.IsHeaderShown());
        EXPECT_EQ(list.GetColumnHeading(0), "Name");
        const int fitted = list.GetColumnWidth(0);
        EXPECT_GT(fitted, 240) << "the column fits the longest name";
        // A rebuild (after a deletion) keeps the view.
        list.ClickAsUser(0, 0);
        boxAnswer = IDYES;
        Press(dlg, IDC_PAGELIST_BUTTON3);
        EXPECT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetView(), LV_VIEW_DETAILS);
        // Nothing chosen: the view stays; the list view again.
        choice = 0;
        dlg.GetViewButton().ClickAsUser();
        EXPECT_EQ(list.GetView(), LV_VIEW_DETAILS);
        choice = kPlayViewList;
        dlg.GetViewButton().ClickAsUser();
        EXPECT_EQ(list.GetView(), LV_VIEW_LIST);
        EXPECT_FALSE(list.IsHeaderShown());
        return IDCANCEL;
      },
      [](CSubAutoDlg&) { return IDCANCEL; });
  CAutoPlayDlg dialog(set, 0);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  CMenu::SetTrackResponder(previous);
  using Checked = std::vector<UINT>;
  EXPECT_EQ(checkedWhenShown, (std::vector<Checked>{{kPlayViewList}, {kPlayViewDetails}, {kPlayViewDetails}}));
  // Not stored: the next run starts in the list view again.
  Respond(
      [&](CAutoPlayDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetView(), LV_VIEW_LIST);
        return IDCANCEL;
      },
      [](CSubAutoDlg&) { return IDCANCEL; });
  CAutoPlayDlg again(set, 0);
  EXPECT_EQ(again.DoModal(), IDCANCEL);
}

}  // namespace
