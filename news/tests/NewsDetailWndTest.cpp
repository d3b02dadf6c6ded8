// The story view under a type-2 news pane's headline list, on a real page (offscreen) over the news store of the
// real market-data service: a click on a headline shows its story page, the title bar's height follows the
// pane's font, Space hands the keys to the list and back, the close box hides the view and the mail box hands
// the story to the user's mail program.
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/NewsArray.h"
#include "ext/base/RcFile.h"
#include "news/NewsDetailWnd.h"
#include "news/NewsGrid.h"
#include "news/NewsHtml.h"
#include "news/NewsSplitWnd.h"
#include "news/NewsStoryPage.h"
#include "news/tests/NewsPaneFixture.h"
#include "platform/core/Object.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "testsupport/RecordingMailer.h"
#include "testsupport/TempFolder.h"

namespace {

// The browser engine in a test run: no sandbox (tests may run as root) and no GPU; set before it starts.
const bool kStoryViewEngineSettings = [] {
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  return true;
}();

constexpr int kStoryPaneType = 2;

class NewsDetailWndTest : public NewsPaneTestBase {
 protected:
  void SetUp() override {
    // Start-up registers the story view by name; the pane finds it so.
    CRuntimeClass::Register(RUNTIME_CLASS(CNewsDetailWnd));
    NewsPaneTestBase::SetUp();
    if (HasFatalFailure()) return;
    data = pane->GetNewsModeData();
    data->SetType(kStoryPaneType);
    data->SetShowDetailWnd(1);
    pane->ApplyType();
    story = pane->GetStoryView();
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(pane->GetSplitWnd()->GetPaneCount(), 2);
    // The list and the story view take their places under the split before a click finds its row.
    ASSERT_TRUE(SpinUntil([&] {
      CRect view, list;
      story->GetWindowRect(&view);
      pane->GetGrid()->GetClientRect(&list);
      return view.Height() > 0 && list.Height() > 0 && pane->GetGrid()->GetPageSize() > 3;
    }));
  }
  void ClickRow(int row) {
    CNewsGrid* grid = pane->GetGrid();
    CRect rect;
    ASSERT_TRUE(grid->GetRowRect(row, &rect));
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
  }

  // The story view hidden and shown again: a new view, made as a page's start makes it.
  void RemakeStoryView() {
    data->SetShowDetailWnd(0);
    pane->ApplyType();
    data->SetShowDetailWnd(1);
    pane->ApplyType();
    story = pane->GetStoryView();
  }

  CNewsModeData* data = nullptr;
  CNewsDetailWnd* story = nullptr;
};

TEST_F(NewsDetailWndTest, AClickOnAHeadlineShowsItsStoryPage) {
  ClickRow(2);
  const CNewsArray& news = *pane->GetNewsArray();
  const int index = pane->GetTopIndex() + 2;
  ASSERT_EQ(pane->GetSelectedIndex(), index) << "the click selects the row";
  EXPECT_EQ(story->GetShownIndex(), index);
  EXPECT_EQ(std::string(story->GetShownRecord().headline), news.GetItemPtr(index)->Headline());
  char* text = nullptr;
  int length = 0;
  ASSERT_TRUE(news.GetDetail(index, &text, &length));
  const std::string detail(text, static_cast<size_t>(length));
  delete[] text;
  EXPECT_NE(story->GetPageContent().find(detail.substr(0, 20)), std::string::npos) << story->GetPageContent();
  EXPECT_EQ(story->GetPageContent().find("<html><head>"), 0u);
  // Another headline replaces it.
  ClickRow(0);
  EXPECT_EQ(story->GetShownIndex(), pane->GetTopIndex());
  // A reload empties the page.
  story->ShowBlankPage();
  EXPECT_NE(story->GetPageContent().find(CNewsStoryPage::kBlankPage), std::string::npos);
}

TEST_F(NewsDetailWndTest, APinnedStoryStaysWhileTheSelectionMovesAndAClickReplacesIt) {
  ClickRow(1);
  const int shown = story->GetShownIndex();
  const CRect pin = story->GetPinRect();
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pin.CenterPoint().x, pin.CenterPoint().y));
  ASSERT_TRUE(story->IsPinned());
  pane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  pane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(pane->GetSelectedIndex(), shown + 2) << "the selection moved";
  EXPECT_EQ(story->GetShownIndex(), shown) << "the pinned story stays";
  ClickRow(3);
  EXPECT_EQ(story->GetShownIndex(), pane->GetTopIndex() + 3) << "a click replaces it";
  // Unpinned, the story follows the keys again.
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pin.CenterPoint().x, pin.CenterPoint().y));
  EXPECT_FALSE(story->IsPinned());
  pane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(story->GetShownIndex(), pane->GetSelectedIndex());
}

TEST_F(NewsDetailWndTest, TheTitleBarFollowsTheFontAndNeverGoesBelowSixteen) {
  const struct {
    int size, height;
  } rows[] = {{6, 16}, {8, 16}, {14, 22}, {20, 28}};
  for (const auto& row : rows) {
    data->SetFontSize(row.size);
    EXPECT_EQ(story->GetTitleHeight(), row.height) << row.size;
    EXPECT_EQ(story->GetMinHeight(), row.height);
  }
  story->RefreshLayout();
  CRect page;
  story->GetHtmlView()->GetWindowRect(&page);
  CRect view;
  story->GetWindowRect(&view);
  EXPECT_EQ(page.top - view.top, story->GetTitleHeight());
}

TEST_F(NewsDetailWndTest, SpaceHandsTheKeysToTheListAndBack) {
  story->SetFocus();
  ASSERT_EQ(story->GetFocusMark(), 1);
  story->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(story->GetFocusMark(), 0);
  story->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(story->GetFocusMark(), 1);
}

TEST_F(NewsDetailWndTest, TheCloseBoxHidesTheStoryView) {
  const CRect close = story->GetCloseRect();
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(close.CenterPoint().x, close.CenterPoint().y));
  EXPECT_EQ(data->GetShowDetailWnd(), 0);
  EXPECT_EQ(pane->GetSplitWnd()->GetPaneCount(), 1);
}

TEST_F(NewsDetailWndTest, ThePinAndMailBoxesCarryTipsThatSayWhatTheyDo) {
  const CToolTipCtrl* tips = story->GetButtonTips();
  ASSERT_NE(tips, nullptr);
  const std::string pin = LoadString(CNewsDetailWnd::kPinTipString);
  const std::string mail = LoadString(CNewsDetailWnd::kMailTipString);
  ASSERT_FALSE(pin.empty());
  ASSERT_FALSE(mail.empty());
  EXPECT_NE(pin, mail);
  EXPECT_EQ(tips->GetTipTextAt(story->GetPinRect().CenterPoint()), pin);
  EXPECT_EQ(tips->GetTipTextAt(story->GetMailRect().CenterPoint()), mail);
  EXPECT_EQ(tips->GetTipTextAt(story->GetCloseRect().CenterPoint()), std::string()) << "the close box has none";
  EXPECT_EQ(tips->GetTipTextAt(CPoint(2, story->GetPinRect().CenterPoint().y)), std::string()) << "nor the title";
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

TEST_F(NewsDetailWndTest, TheMailBoxHandsTheStoryToTheMailProgramAndItsFileGoesAfterTheNextMailAndTheView) {
  RecordingMailer mailer;
  // The view finds the mail program as it is made.
  RemakeStoryView();
  ASSERT_NE(story, nullptr);
  ClickRow(1);
  ASSERT_GE(story->GetShownIndex(), 0);
  const std::string headline = TrimRightSpaces(story->GetShownRecord().headline);
  const CRect mail = story->GetMailRect();
  EXPECT_LT(mail.right, story->GetPinRect().left + 1);
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mail.CenterPoint().x, mail.CenterPoint().y));
  const std::string first = story->GetMailFilePath();
  ASSERT_FALSE(first.empty());
  const std::vector<std::string> expected{"--utf8", "--subject", headline, "--attach", first};
  EXPECT_EQ(mailer.TakeArguments(), expected);
  EXPECT_EQ(mailer.Attached(), story->GetPageContent()) << "the mail program reads the story after the hand-off";
  EXPECT_EQ(mailer.AttachedMode(), "600\n");
  // The next mail takes a new file and the old one goes.
  ClickRow(2);
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mail.CenterPoint().x, mail.CenterPoint().y));
  const std::string second = story->GetMailFilePath();
  ASSERT_FALSE(mailer.TakeArguments().empty());
  EXPECT_NE(second, first);
  EXPECT_FALSE(FileExists(first));
  EXPECT_TRUE(FileExists(second));
  // Closed, the view takes its file along.
  const CRect close = story->GetCloseRect();
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(close.CenterPoint().x, close.CenterPoint().y));
  ASSERT_TRUE(SpinUntil([&] { return !FileExists(second); }));
}

TEST_F(NewsDetailWndTest, WithoutAMailProgramOrAStoryTheMailBoxLeavesNoFile) {
  {
    // The fixture's view was made where PATH may name one: a new view looks again, with none there.
    RecordingMailer none(false);
    RemakeStoryView();
    ASSERT_NE(story, nullptr);
  }
  ClickRow(0);
  ASSERT_GE(story->GetShownIndex(), 0);
  const CRect mail = story->GetMailRect();
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mail.CenterPoint().x, mail.CenterPoint().y));
  EXPECT_EQ(story->GetMailFilePath(), "");
  // With a mail program but no story shown, nothing is handed on either.
  RecordingMailer mailer;
  RemakeStoryView();
  ASSERT_NE(story, nullptr);
  story->ResetChild();
  story->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mail.CenterPoint().x, mail.CenterPoint().y));
  EXPECT_EQ(story->GetMailFilePath(), "");
}

}  // namespace
