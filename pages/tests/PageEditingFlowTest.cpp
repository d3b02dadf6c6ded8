// The page-editing road end to end on the demo installation's page set, in a real page window offscreen: split
// the active frame, give the new unassigned pane a mode through the wizard, drag a bar and undo the drag, copy
// a frame and paste it with choice 0, and insert the pages of another file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pages/dialogs/PageDlgConstants.h"
#include "pages/model/ModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "testsupport/WizardUser.h"
#include "pages/panes/PaneConstants.h"
#include "pages/tests/PageDocWindowFixture.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DlgControls.h"
#include "testsupport/TempFolder.h"
#include "util/PageURL.h"

namespace {

class PageEditingFlowTest : public PageDocWindowTest {
 protected:
  // The demo's page set, read from a copy of its file.
  void OpenDemo() {
    const std::string copy = dir.Path() + "/Demo.kvp";
    std::ifstream in(std::string(VK_SOURCE_DIR) + "/install/User/Page/Demo.kvp", std::ios::binary);
    std::ofstream(copy, std::ios::binary) << in.rdbuf();
    CPageURL url;
    ASSERT_TRUE(url.Parse("page://" + copy));
    std::unique_ptr<CMultiPageData> loaded;
    ASSERT_TRUE(doc.OpenPageSet(url, loaded));
    ASSERT_GE(loaded->GetPageCount(), 1);
    OpenSet(*loaded);
  }
  std::vector<CRect> Rects() const {
    std::vector<CRect> rects;
    CPageSplitWnd* split = view->GetActiveSplit();
    for (int i = 0; i < split->GetPaneCount(); ++i) rects.push_back(split->GetPaneRect(i));
    return rects;
  }
  TempFolder dir;
};

TEST_F(PageEditingFlowTest, SplitAssignDragUndoCopyPasteAndInsertOnTheDemoPage) {
  PaneServices services;
  services.isAppInitDone = [] { return TRUE; };
  SetPaneServices(services);
  OpenDemo();
  const int pagesBefore = doc.GetMultiPageData()->GetPageCount();
  const int framesBefore = view->GetPaneFrameCount();
  CPaneFrame* first = view->GetActivePaneFrame();
  ASSERT_NE(first, nullptr);

  // Split the active frame in two: the new frame is an unassigned pane and becomes active.
  view->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);
  ASSERT_EQ(view->GetPaneFrameCount(), framesBefore + 1);
  CPaneFrame* fresh = view->GetActivePaneFrame();
  ASSERT_NE(fresh, first);
  ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);

  // A double click on it asks the wizard, which gives it the tick mode.
  int wizards = 0;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    ++wizards;
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_TICK));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return static_cast<int>(ID_WIZFINISH);
  });
  fresh->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  ASSERT_TRUE(SpinUntil([&] { return fresh->GetCurPaneData()->GetModeNo() == PM_TICK; }));
  EXPECT_EQ(wizards, 1);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);

  // Drag the bar between the two halves and undo the drag.
  const std::vector<CRect> before = Rects();
  const int index = view->GetPaneFrameIndex(fresh);
  const CRect rect = view->GetActiveSplit()->GetPaneRect(index);
  CPageSplitWnd* split = view->GetActiveSplit();
  const int x = rect.left - 1;
  const int y = rect.top + rect.Height() / 2;
  split->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  split->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 20, y));
  split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 20, y));
  ASSERT_NE(Rects(), before) << "the drag moved the bar";
  EXPECT_TRUE(Enabled(kCmdPageUndoDrag));
  view->SendMessage(WM_COMMAND, kCmdPageUndoDrag, 0);
  EXPECT_EQ(Rects(), before);

  // Copy the tick frame and paste it, every tab, into the first frame.
  view->SendMessage(WM_COMMAND, ID_PANE_COPY, 0);
  ASSERT_TRUE(view->SetActiveFrame(view->GetPaneFrameIndex(first), TRUE));
  const int tabsBefore = first->GetTabCount();
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) return IDYES;
    request.dialog->SendMessage(WM_COMMAND, IDC_PASTE_CHOICE_FIRST + kPasteAllTabs, 0);
    return IDOK;
  });
  EXPECT_TRUE(Enabled(kCmdPagePasteChoice));
  view->SendMessage(WM_COMMAND, kCmdPagePasteChoice, 0);
  ASSERT_EQ(first->GetTabCount(), tabsBefore + 1);
  EXPECT_EQ(first->GetCurPaneData()->GetModeNo(), PM_TICK) << "the pasted tab is selected";

  // Insert the pages of another file after the active page.
  CMultiPageData other;
  other.InsertPage(-1, NamedPage("Other"));
  std::string text;
  ASSERT_TRUE(CkvDoc::WritePageSetText(other, text));
  const std::string path = dir.Path() + "/Other.kvp";
  std::ofstream(path, std::ios::binary) << text;
  SetModalResponder(nullptr);
  ASSERT_TRUE(view->InsertPagesFromFile(path));
  EXPECT_EQ(doc.GetMultiPageData()->GetPageCount(), pagesBefore + 1);
  EXPECT_EQ(doc.GetMultiPageData()->GetPage(view->GetActivePageIndex())->GetName(), "Other");
  EXPECT_EQ(view->GetTabCtrl()->GetItemCount(), pagesBefore + 1);
}

}  // namespace
