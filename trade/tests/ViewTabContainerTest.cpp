// The tab container trade view on the offscreen platform: its sub-views read from its View element's children
// (how many, which first), made once however often the settings are read, a missing class ending the list, the
// left sub-view told to drop its query on a tab change, the trade login passed to every sub-view, and the
// selected tab written back.

#include "trade/views/ViewTabContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/base/PropExchangeXMLNode.h"
#include "platform/core/Object.h"
#include "platform/ui/CommCtrl.h"
#include "trade/KvtPropExchangeXMLNode.h"

namespace tab_container_test {

// A sub-view that counts what its container tells it.
class CountingSubView : public CViewBase {
  DECLARE_DYNCREATE(CountingSubView, CViewBase)
  int initialUpdates = 0;
  int resetQuests = 0;
  int enabled = -1;
  DWORD viewData = 0;
  void ResetQuest() override { ++resetQuests; }
  void EnableDeal(const std::string&, int flag) override { enabled = flag; }
  void SetViewData(DWORD data) override { viewData = data; }

 protected:
  void OnInitialUpdate() override { ++initialUpdates; }
};

class ViewTabContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CountingSubView);
    RegisterViewTabContainer();
    ASSERT_TRUE(host_.Create("Frame", "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    MakeContainer();
  }
  void TearDown() override {
    container_.reset();
    host_.DestroyWindow();
  }
  void MakeContainer() {
    container_ = std::make_unique<CViewTabContainer>();
    ASSERT_TRUE(container_->CreateView(&host_, CRect(0, 0, 600, 400), 0xE900));
  }
  // Reads the container's settings from a View element as its host does.
  void Load(const std::string& viewElement) {
    CXTPPropExchangeXMLNode holder(TRUE, "Group");
    ASSERT_TRUE(holder.LoadFromString("<Group>" + viewElement + "</Group>"));
    CKvtPropExchangeXMLNode node(TRUE, holder, "View-0");
    int data = 0;
    PX_Int(&node, "ViewData", data, 0);
    container_->SetViewData(static_cast<DWORD>(data));
    container_->DoPropExchange(&node);
  }
  CountingSubView* Sub(int tab) { return dynamic_cast<CountingSubView*>(container_->GetSubView(tab)); }

  CWnd host_;
  std::unique_ptr<CViewTabContainer> container_;
};

const char* const kTwoSubViews = R"(<View-0 Class='CViewTabContainer' ViewData='2' InitView='1'>
  <View-0 Class='CountingSubView' Description='期貨' ViewData='5' />
  <View-1 Class='CountingSubView' Description='港股' ViewData='6' />
</View-0>)";

TEST_F(ViewTabContainerTest, TwoSubViewsAreMadeOnceAndTheInitialOneShows) {
  Load(kTwoSubViews);
  ASSERT_EQ(container_->GetTabCount(), 2);
  EXPECT_FALSE(container_->LoadFailed());
  EXPECT_EQ(container_->GetSelectedTab(), 1);
  EXPECT_EQ(container_->GetSelectedCaption(), "港股");
  ASSERT_NE(Sub(0), nullptr);
  ASSERT_NE(Sub(1), nullptr);
  EXPECT_EQ(Sub(0)->viewData, 5u);
  EXPECT_EQ(Sub(1)->viewData, 6u);
  EXPECT_EQ(Sub(1)->initialUpdates, 1);
  EXPECT_EQ(Sub(0)->initialUpdates, 0);
  EXPECT_EQ(container_->GetActiveSubView(), Sub(1));

  // Read again with another initial tab: no new tabs, only that tab selected.
  CountingSubView* first = Sub(0);
  Load(R"(<View-0 Class='CViewTabContainer' ViewData='2' InitView='0'>
  <View-0 Class='CountingSubView' Description='期貨' /><View-1 Class='CountingSubView' Description='港股' />
</View-0>)");
  EXPECT_EQ(container_->GetTabCount(), 2);
  EXPECT_EQ(Sub(0), first);
  EXPECT_EQ(container_->GetSelectedTab(), 0);
  EXPECT_EQ(Sub(1)->resetQuests, 1) << "the sub-view left behind drops its query";

  // The trade login reaches every sub-view.
  container_->EnableDeal("VELT", 1);
  EXPECT_EQ(Sub(0)->enabled, 1);
  EXPECT_EQ(Sub(1)->enabled, 1);

  // A user's tab change activates the other sub-view.
  container_->GetTabControl().SelectAsUser(1);
  EXPECT_EQ(container_->GetActiveSubView(), Sub(1));
  EXPECT_EQ(Sub(0)->resetQuests, 1);
  EXPECT_EQ(Sub(1)->initialUpdates, 2);

  // Stored into its View element, as its host stores it: the selected tab.
  CXTPPropExchangeXMLNode out(TRUE, "Group");
  // The element says 0 before: what is stored afterwards is the container's own choice.
  std::string element = kTwoSubViews;
  element.replace(element.find("InitView='1'"), 12, "InitView='0'");
  ASSERT_TRUE(out.LoadFromString("<Group>" + element + "</Group>"));
  out.SetLoading(FALSE);
  CKvtPropExchangeXMLNode node(FALSE, out, "View-0");
  container_->DoPropExchange(&node);
  const std::string stored = node.GetXML();
  EXPECT_NE(stored.find("InitView=\"1\""), std::string::npos) << stored;
  EXPECT_EQ(container_->GetTabCount(), 2) << "storing makes nothing";
}

TEST_F(ViewTabContainerTest, AMissingClassEndsTheListAndIsReported) {
  struct Row {
    const char* second;
    int tabs;
    bool failed;
  };
  for (const Row& row : {Row{"<View-1 Description='x' />", 1, true},
                         Row{"<View-1 Class='NoSuchView' Description='x' />", 1, true},
                         Row{"<View-1 Class='CountingSubView' Description='x' />", 2, false}}) {
    SCOPED_TRACE(row.second);
    MakeContainer();
    Load(std::string("<View-0 ViewData='2' InitView='0'><View-0 Class='CountingSubView' Description='a' />") +
         row.second + "</View-0>");
    EXPECT_EQ(container_->GetTabCount(), row.tabs);
    EXPECT_EQ(container_->LoadFailed() != FALSE, row.failed);
    EXPECT_EQ(container_->GetSelectedTab(), 0);
  }
}

}  // namespace tab_container_test
