#pragma once
// The fixture of the page-command and frame-command tests: a real page window over a page document of named
// pages, in the main frame of the page-window fixture, with helpers that read the pages and tabs back, ask a
// command's item state and answer the tab rename dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/TabReNameDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"

// A page of one frame of a tick pane, with a name.
inline std::unique_ptr<CPageData> NamedPage(const std::string& name, const std::vector<int>& tabs = {PM_TICK}) {
  std::unique_ptr<CPageData> page = MakePage({tabs});
  for (auto& pane : page->GetFrame(0)->GetPanes()) pane->SetRect(CRect(0, 0, kWidth, kHeight));
  page->SetSize(CSize(kWidth, kHeight));
  page->SetName(name);
  return page;
}

class PageDocWindowTest : public PageWindowTestBase {
 protected:
  void OpenPages(const std::vector<std::string>& names, BOOL showTab = TRUE) {
    CMultiPageData set;
    for (const std::string& name : names) set.InsertPage(-1, NamedPage(name));
    set.SetShowTab(showTab);
    OpenSet(set);
  }
  // A page window over a document of the page set, unmodified.
  void OpenSet(const CMultiPageData& set) {
    doc.ReplacePageSet(set);
    view = new CPageViewWnd;
    ASSERT_TRUE(view->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth + 28, kHeight), &main,
                             1, &doc));
    ASSERT_TRUE(view->BuildPages());
    doc.SetModifiedLevel(0, FALSE, TRUE);
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    if (view != nullptr) view->DestroyWindow();
    view = nullptr;
    PageWindowTestBase::TearDown();
  }
  void CloseView() {
    if (view != nullptr) view->DestroyWindow();
    view = nullptr;
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    CMultiPageData* set = doc.GetMultiPageData();
    for (int i = 0; i < set->GetPageCount(); ++i) names.push_back(set->GetPage(i)->GetName());
    return names;
  }
  std::vector<std::string> TabTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < view->GetTabCtrl()->GetItemCount(); ++i) texts.push_back(view->GetTabCtrl()->GetItemText(i));
    return texts;
  }
  BOOL Enabled(UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    EXPECT_TRUE(view->UpdateCommand(ui));
    return ui.m_enabled;
  }
  // Types the text into a rename dialog and presses OK; a dialog still open then is cancelled.
  static int TypeAndOk(CWnd* dialogWnd, const std::string& text) {
    auto* dialog = dynamic_cast<CTabReNameDlg*>(dialogWnd);
    auto* edit = dialog->GetDlgItemAs<CEdit>(IDC_TAB_RENAME_EDIT);
    edit->SetWindowText(text);
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    if (dialog->GetEndResult() != -1) return dialog->GetEndResult();
    EXPECT_EQ(edit->GetWindowText(), "") << "a refused name empties the field";
    return IDCANCEL;
  }

  CkvDoc doc;
  CPageViewWnd* view = nullptr;
  std::vector<std::string> boxes;
};
