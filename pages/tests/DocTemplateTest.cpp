/*
 * Opens page addresses through CkvDocTemplate into the numbered workspaces of a WorkspaceFrame and
 * checks which document ends up where. The frame owns the documents in its children map, so the
 * raw pointers the tests hold last only as long as that workspace's entry. The frame also logs
 * updates and recent addresses, which is how the tests see side effects of an open.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDocTemplate.h"
#include "pages/tests/DocTestSupport.h"

namespace {

class DocTemplateTest : public DocTestBase {
 protected:
  void SetUp() override {
    // The base goes first: PageSetText builds a real document, which relies on the resources and
    // settings prepared there.
    DocTestBase::SetUp();
    shown_ = WriteFile(dir_.Path() + "/User/shown.kvp", PageSetText("shown"));
    other_ = WriteFile(dir_.Path() + "/User/other.kvp", PageSetText("other"));
  }
  // Declared before tmpl, which keeps its address, so the frame is built first and destroyed last.
  WorkspaceFrame frame;
  CkvDocTemplate tmpl{&frame};
  std::string shown_;
  std::string other_;
};

TEST_F(DocTemplateTest, TheBarePageSchemeStartsANewSetInAUsedWorkspace) {
  // Workspace 0 is current but has no child yet, so the first open has to create its document.
  frame.current = 0;
  CkvDoc* doc = tmpl.OpenInCurrentWorkspace("page://" + shown_, 0);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(PageName(*doc), "shown");
  EXPECT_EQ(doc->GetTitle(), "shown");
  EXPECT_EQ(doc->GetWorkspace(), 0);

  CkvDoc* again = tmpl.OpenInCurrentWorkspace("page://", 0);
  EXPECT_EQ(again, doc) << "the workspace's document is reused";
  EXPECT_TRUE(doc->IsUntitledPage());
  ASSERT_NE(doc->GetMultiPageData(), nullptr);
  EXPECT_EQ(doc->GetMultiPageData()->GetStoredPageCount(), 1);
  EXPECT_EQ(PageName(*doc), "");
  EXPECT_EQ(frame.children.size(), 1u);
}

TEST_F(DocTemplateTest, AFailedOpenKeepsTheShownPage) {
  frame.current = 0;
  CkvDoc* doc = tmpl.OpenInCurrentWorkspace("page://" + shown_, 0);
  ASSERT_NE(doc, nullptr);
  // Counted after the good open, so any further entry would come from one of the failed ones.
  const size_t updates = frame.updates.size();
  for (const std::string address : {"module://17", "module://2x", "page://[VESKA.RCFILE]\\..\\x.kvp"}) {
    EXPECT_EQ(tmpl.OpenInCurrentWorkspace(address, 0), nullptr) << address;
    EXPECT_EQ(frame.GetWorkspaceDocument(0), doc);
    EXPECT_EQ(PageName(*doc), "shown") << address;
    EXPECT_EQ(doc->GetTarget(), shown_) << address;
  }
  EXPECT_EQ(frame.updates.size(), updates) << "the frame is not updated for a failed open";

  // A first open that fails in an empty workspace leaves it empty.
  EXPECT_EQ(tmpl.OpenInWorkspaceAndSwitch("module://17", 1, 0), nullptr);
  EXPECT_EQ(frame.GetWorkspaceDocument(1), nullptr);
  EXPECT_EQ(tmpl.GetCreatingWorkspace(), -1);
}

TEST_F(DocTemplateTest, WorkspacesFlagsAndCopies) {
  frame.current = -1;
  EXPECT_EQ(tmpl.OpenInCurrentWorkspace("page://" + shown_, 0), nullptr) << "no current workspace opens nothing";
  EXPECT_TRUE(frame.children.empty());

  CkvDoc* first = tmpl.OpenInWorkspaceAndSwitch("page://" + shown_, 0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(frame.recent.addresses, std::vector<std::string>{"page://" + shown_});
  ASSERT_NE(tmpl.OpenInCurrentWorkspace("page://" + other_, kOpenNoRecent), nullptr);
  EXPECT_EQ(frame.recent.addresses.size(), 1u) << "flag 4 keeps the address off the recent-file list";
  EXPECT_EQ(first->GetTitle(), "shown") << "and the title is not brought up to date either";

  // A hidden open fills another workspace without switching to it.
  CkvDoc* hidden = tmpl.OpenInWorkspaceHidden("page://" + shown_, 1, 0);
  ASSERT_NE(hidden, nullptr);
  // CreateWorkspaceFrame makes a new workspace current, so 0 is set again here; the next hidden
  // open finds workspace 1 in place and must leave the current one alone.
  frame.current = 0;
  ASSERT_NE(tmpl.OpenInWorkspaceHidden("page://" + other_, 1, 0), nullptr);
  EXPECT_EQ(frame.current, 0);
  EXPECT_EQ(PageName(*hidden), "other");
  EXPECT_FALSE(frame.updates.back().visible);

  // Makes SwitchWorkspace refuse even workspace 0, which exists and has a document.
  frame.switchable = false;
  EXPECT_EQ(tmpl.OpenInCurrentWorkspace("page://" + shown_, 0), nullptr) << "a workspace that cannot be shown";
  frame.switchable = true;

  // A copy of a set becomes a new untitled set of the current workspace.
  CMultiPageData copy(*hidden->GetMultiPageData());
  CkvDoc* made = tmpl.NewFromPageSet(copy);
  ASSERT_EQ(made, frame.GetWorkspaceDocument(0));
  EXPECT_TRUE(made->IsUntitledPage());
  EXPECT_EQ(PageName(*made), "other");
  // The document must hold a set of its own, since copy is a local that ends with the test.
  EXPECT_NE(made->GetMultiPageData(), &copy);
}

TEST_F(DocTemplateTest, ANewWorkspaceWithoutAnAddressGetsAnUntitledSet) {
  frame.current = 3;
  CkvDoc* doc = tmpl.OpenInWorkspaceHidden("", 3, 0);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsUntitledPage());
  EXPECT_EQ(tmpl.GetUntitledCount(), 1);
  // Compares just the first six bytes of the resource text as a prefix and leaves the rest of the
  // title open.
  EXPECT_EQ(doc->GetTitle().rfind(LoadString(IDS_DOC_UNTITLED).substr(0, 6), 0), 0u) << doc->GetTitle();
}

}  // namespace
