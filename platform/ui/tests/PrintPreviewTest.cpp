// The print preview: its ten zoom states and their combo items, clicks that zoom in and out within the limits,
// page stepping in the page mode, and the tool bar's buttons reaching the document.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Screenshot.h"

namespace {

// SB_TOP and SB_BOTTOM.
constexpr UINT kPreviewScrollTop = 6;
constexpr UINT kPreviewScrollBottom = 7;

// A document of `pages` pages, each filled with its own grey; it records what the tool bar asked.
class PagesSource : public IPrintPreviewSource {
 public:
  explicit PagesSource(int pages) : pages_(pages) {}
  BOOL RenderPreview(CPrintDC* dc) override {
    ++renders;
    if (dc->StartDoc("pages") <= 0) return FALSE;
    for (int page = 0; page < pages_; ++page) {
      dc->StartPage();
      const int shade = 40 * page;
      dc->FillSolidRect(600, 600, dc->GetDeviceCaps(HORZRES) - 1200, 1200, RGB(shade, shade, shade));
      dc->EndPage();
    }
    dc->EndDoc();
    return pages_ > 0;
  }
  void OnPreviewPrint() override { ++prints; }
  void OnPreviewSetup() override { ++setups; }
  void OnPreviewClose() override { ++closes; }
  int renders = 0;
  int prints = 0;
  int setups = 0;
  int closes = 0;

 private:
  int pages_;
};

PreviewTexts Texts() {
  PreviewTexts texts;
  for (const char* item : {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "300%", "400%", "500%"})
    texts.zoomItems.push_back(item);
  texts.print = "Print";
  texts.close = "Close";
  texts.setup = "Setup";
  return texts;
}

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(std::string(), "owner", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
  }
  void TearDown() override {
    if (preview.GetSafeHwnd() != nullptr) preview.DestroyWindow();
    owner.DestroyWindow();
  }
  CWnd owner;
  CPrintPreviewWnd preview;
};

TEST(PreviewZoomTest, StatesItemsAndStepsStayWithinTheTenStates) {
  const struct {
    int state, item, num, den, in, out;
  } rows[] = {{9, 0, 25, 100, 0, 9}, {0, 1, 5, 10, 1, 9},   {1, 2, 75, 100, 2, 0}, {2, 3, 1, 1, 3, 1},
              {3, 4, 125, 100, 4, 2}, {4, 5, 15, 10, 5, 3}, {5, 6, 2, 1, 6, 4},    {6, 7, 3, 1, 7, 5},
              {7, 8, 4, 1, 8, 6},     {8, 9, 5, 1, 8, 7}};
  for (const auto& row : rows) {
    EXPECT_EQ(PreviewZoom::ComboItem(row.state), row.item) << row.state;
    EXPECT_EQ(PreviewZoom::StateOfItem(row.item), row.state) << row.state;
    int num = 0;
    int den = 0;
    PreviewZoom::Ratio(row.state, &num, &den);
    EXPECT_EQ(num * 1000 / den, row.num * 1000 / row.den) << row.state;
    EXPECT_EQ(PreviewZoom::In(row.state), row.in) << row.state;
    EXPECT_EQ(PreviewZoom::Out(row.state), row.out) << row.state;
  }
}

TEST_F(PrintPreviewTest, OpensInPageModeAndClicksZoomWithinTheLimits) {
  PagesSource source(3);
  ASSERT_TRUE(preview.CreatePreview(&owner, &source, Texts()));
  EXPECT_EQ(preview.GetZoomState(), kPreviewPageMode);
  EXPECT_EQ(preview.GetComboItem(), 1);
  EXPECT_EQ(preview.GetPageCount(), 3);
  const CRect half = preview.GetPageRect();
  CPoint inside = half.CenterPoint();
  preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(preview.GetZoomState(), 1);
  EXPECT_EQ(preview.GetComboItem(), 2);
  EXPECT_GT(preview.GetPageRect().Width(), half.Width());
  // A click beside the page changes nothing.
  preview.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(2, 40));
  EXPECT_EQ(preview.GetZoomState(), 1);

  preview.SetZoomState(kPreviewMostZoomed);
  inside = preview.GetPageRect().CenterPoint();
  preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(300, 300));
  EXPECT_EQ(preview.GetZoomState(), kPreviewMostZoomed) << "no zoom beyond 500 %";
  EXPECT_EQ(preview.GetComboItem(), 9);
  preview.SetZoomState(kPreviewLeastZoomed);
  inside = preview.GetPageRect().CenterPoint();
  preview.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(preview.GetZoomState(), kPreviewLeastZoomed) << "no zoom below 25 %";
  preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(preview.GetZoomState(), kPreviewPageMode) << "from 25 % one step in is the page mode";

  // The combo's choice sets the state of its item.
  CComboBox* combo = preview.GetZoomCombo();
  ASSERT_NE(combo, nullptr);
  combo->SelectAsUser(3);
  EXPECT_EQ(preview.GetZoomState(), 2);
}

TEST_F(PrintPreviewTest, PageModeScrollStepsThroughThePagesAndButtonsReachTheDocument) {
  PagesSource source(3);
  ASSERT_TRUE(preview.CreatePreview(&owner, &source, Texts()));
  const struct {
    UINT code;
    int pos;
    int page;
  } steps[] = {{SB_LINEDOWN, 0, 1}, {SB_LINEDOWN, 0, 2}, {SB_LINEDOWN, 0, 2}, {SB_PAGEUP, 0, 1},
               {SB_THUMBTRACK, 0, 1}, {SB_THUMBPOSITION, 0, 0}, {7, 0, 2}, {6, 0, 0}};
  for (const auto& step : steps) {
    preview.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(step.code), static_cast<WORD>(step.pos)), 0);
    EXPECT_EQ(preview.GetCurrentPage(), step.page) << step.code;
  }
  for (int id : {kPreviewPrintButton, kPreviewSetupButton, kPreviewCloseButton})
    preview.GetButton(id)->ClickAsUser();
  EXPECT_EQ(source.prints, 1);
  EXPECT_EQ(source.setups, 1);
  EXPECT_EQ(source.closes, 1);
  EXPECT_TRUE(preview.Refresh());
  EXPECT_EQ(source.renders, 2);

  QTemporaryDir dir;
  EXPECT_TRUE(RenderToPng(&preview, dir.filePath("preview.png").toStdString()));
}

TEST_F(PrintPreviewTest, ThePageModeShowsTwoPagesWhileLatchedAndClickingTheSecondMagnifiesIt) {
  PagesSource source(3);
  ASSERT_TRUE(preview.CreatePreview(&owner, &source, Texts()));
  ASSERT_EQ(preview.GetPagesShown(), 2);
  const CRect first = preview.GetPageRect(0);
  const CRect second = preview.GetPageRect(1);
  ASSERT_FALSE(second.IsRectEmpty());
  EXPECT_EQ(second.top, first.top);
  EXPECT_EQ(second.Size(), first.Size());
  EXPECT_GE(second.left, first.right) << "side by side";
  // The latched button toggles one page, centred, and back.
  preview.GetButton(kPreviewLatchedButton)->ClickAsUser();
  EXPECT_EQ(preview.GetPagesShown(), 1);
  EXPECT_TRUE(preview.GetPageRect(1).IsRectEmpty());
  EXPECT_GT(preview.GetPageRect(0).left, first.left);
  preview.GetButton(kPreviewLatchedButton)->ClickAsUser();
  EXPECT_EQ(preview.GetPageRect(1), second);
  // On the last page nothing shows beside it.
  preview.SendMessage(WM_VSCROLL, kPreviewScrollBottom, 0);
  EXPECT_EQ(preview.GetCurrentPage(), 2);
  EXPECT_TRUE(preview.GetPageRect(1).IsRectEmpty());
  preview.SendMessage(WM_VSCROLL, kPreviewScrollTop, 0);
  // A click on the second page magnifies that page.
  const CPoint onSecond = second.CenterPoint();
  preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(onSecond.x, onSecond.y));
  EXPECT_EQ(preview.GetZoomState(), 1);
  EXPECT_EQ(preview.GetCurrentPage(), 1);
}

TEST_F(PrintPreviewTest, ScrollBarsFollowTheStateAndTheMagnifierShowsOverPages) {
  SetCursorFolder(std::string(VK_RES_DIR) + "/cursors");
  PagesSource source(3);
  ASSERT_TRUE(preview.CreatePreview(&owner, &source, Texts()));
  CFlatScrollbar* vertical = preview.GetScrollBar(FALSE);
  CFlatScrollbar* horizontal = preview.GetScrollBar(TRUE);
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  // The page mode pages with the vertical bar: one position per page.
  EXPECT_TRUE(vertical->IsWindowVisible());
  EXPECT_FALSE(horizontal->IsWindowVisible());
  int low = -1;
  int high = -1;
  vertical->GetScrollRange(&low, &high);
  EXPECT_EQ(high - low, 2);
  preview.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(vertical->GetScrollPos(), 1);

  const HCURSOR magnifier = LoadCursorResource(kPreviewMagnifierCursor);
  ASSERT_NE(magnifier, nullptr);
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  EXPECT_EQ(preview.GetCursorAt(preview.GetPageRect().CenterPoint()), magnifier);
  EXPECT_EQ(preview.GetCursorAt(CPoint(2, kPreviewToolBarHeight + 2)), arrow) << "beside the pages";

  // Magnified, both bars show and scroll the page.
  preview.SetZoomState(5);
  EXPECT_TRUE(vertical->IsWindowVisible());
  EXPECT_TRUE(horizontal->IsWindowVisible());
  // The magnified page covers the view from its margin on.
  const CPoint onPage(100, kPreviewToolBarHeight + 100);
  EXPECT_EQ(preview.GetCursorAt(onPage), magnifier);
  const CRect before = preview.GetPageRect();
  preview.SendMessage(WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(horizontal->GetSafeHwnd()));
  EXPECT_LT(preview.GetPageRect().left, before.left);
  EXPECT_EQ(horizontal->GetScrollPos(), before.left - preview.GetPageRect().left);
  preview.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), reinterpret_cast<LPARAM>(vertical->GetSafeHwnd()));
  EXPECT_EQ(vertical->GetScrollPos(), 40);
  EXPECT_EQ(preview.GetPageRect().top, before.top - 40);
  // The most magnified state can go no further: the arrow.
  preview.SetZoomState(kPreviewMostZoomed);
  EXPECT_EQ(preview.GetCursorAt(onPage), arrow);
  SetCursorFolder(std::string());
}

TEST_F(PrintPreviewTest, ADocumentWithoutPagesMakesNoPreview) {
  PagesSource source(0);
  EXPECT_FALSE(preview.CreatePreview(&owner, &source, Texts()));
  EXPECT_EQ(preview.GetSafeHwnd(), nullptr);
}

}  // namespace
