// Printing a page document on real offscreen windows: the print command writes a PDF of one page through the
// print dialog, a zoomed frame opens the dialog on the selection, the page's placement on paper by orientation,
// and the documents that never print.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/panes/NewsPrintHandOff.h"
#include "pages/panes/PaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"

namespace {

// Drives the print and preview commands of CkvView on a page of two panes, with ResponderScope
// answering the dialogs that would otherwise wait for a user. The fixture points the default
// printer at a PDF in a temporary folder, so whether that file exists, and how many pages it
// holds, shows what was printed. Placement is checked separately by calling PrintView on a white
// bitmap and reading pixels. The printer defaults and the pane class registered for PM_TICK
// outlive a test, so TearDown puts both back.
int PrintedPdfPages(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that is missing reads as empty and so also ends here, which keeps "no PDF" (-1) apart
  // from a PDF without pages (0).
  if (bytes.rfind("%PDF", 0) != 0) return -1;
  // The last character class keeps the page tree out of the count: "/Type /Page" followed by a
  // line break counts, "/Type /Pages" does not.
  static const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// A white sheet of paper in memory, as large as asked.
struct WhitePaper {
  CDC screen;
  CDC dc;
  CBitmap bitmap;
  WhitePaper(int w, int h) {
    dc.CreateCompatibleDC(&screen);
    bitmap.CreateCompatibleBitmap(&screen, w, h);
    // The bitmap has to be selected before the fill, because it is the surface that the fill, the
    // printing and the later pixel reads work on.
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
  }
};

class KvViewPrintTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    REGISTER_RUNTIME_CLASS(CPageViewWnd);
    REGISTER_RUNTIME_CLASS(CNullViewWnd);
    // This pane prints in the one known colour kPrinted, which the pixel checks look for. It must
    // be registered before ShowTwoFrames makes the panes.
    ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPicturePrintPane)));
    // Saved before the next line changes the output file, so that TearDown can restore the whole
    // set.
    savedPrinter_ = AppPrinterDefaults();
    AppPrinterDefaults().outputFile = dir_.Path() + "/page.pdf";
  }
  void TearDown() override {
    AppPrinterDefaults() = savedPrinter_;
    // The window is destroyed while its view object still exists, and before the base class takes
    // its own windows down.
    if (view && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    view.reset();
    RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd));
    PageWindowTestBase::TearDown();
  }
  // A page of two frames side by side, each a pane that prints in its own colour.
  CPageViewWnd* ShowTwoFrames() {
    std::unique_ptr<CPageData> page = MakePage({{PM_TICK}, {PM_TICK}});
    // The two panes meet at half the width without a gap, so each covers exactly one half of the
    // page.
    page->GetFrame(0)->GetPanes().front()->SetRect(CRect(0, 0, kWidth / 2, kHeight));
    page->GetFrame(1)->GetPanes().front()->SetRect(CRect(kWidth / 2, 0, kWidth, kHeight));
    page->SetSize(CSize(kWidth, kHeight));
    CMultiPageData set;
    set.InsertPage(-1, std::move(page));
    // The document must hold the page before OnInitialUpdate runs, since the view builds its
    // content window from the document.
    doc.ReplacePageSet(set);
    view = std::make_unique<CkvView>();
    EXPECT_TRUE(view->Create(&doc, CRect(0, 0, kWidth, kHeight), &main, 2));
    view->OnInitialUpdate();
    auto* content = dynamic_cast<CPageViewWnd*>(view->GetContentWnd());
    CPaneWnd* pane = content != nullptr ? content->GetActivePane() : nullptr;
    // The pane may get its size only through later messages, so wait until it has an area. Without
    // that, the size and pixel checks would work on an empty rectangle.
    EXPECT_TRUE(pane != nullptr && SpinUntil([&] {
                  CRect rect;
                  pane->GetClientRect(&rect);
                  return !rect.IsRectEmpty();
                }));
    // Null when the content is not a page window, which is why the callers assert on the result
    // before using it.
    return content;
  }
  std::string PdfPath() const { return AppPrinterDefaults().outputFile; }

  TempFolder dir_;
  PrinterDefaults savedPrinter_;
  CkvDoc doc;
  std::unique_ptr<CkvView> view;
};

TEST_F(KvViewPrintTest, PrintingThePageWritesOnePdfPageAndCancelWritesNothing) {
  ASSERT_NE(ShowTwoFrames(), nullptr);
  {
    // The inner block ends this responder before the one that presses OK is set up.
    ResponderScope cancel([](const ModalRequest&) { return IDCANCEL; });
    EXPECT_FALSE(view->OnFilePrint());
  }
  // Checked before the second print, since from then on the file exists.
  EXPECT_FALSE(std::filesystem::exists(PdfPath()));
  EXPECT_EQ(view->GetPrintRange(), 0) << "a cancelled dialog leaves range 0";
  int dialogs = 0;
  ResponderScope ok([&](const ModalRequest& request) {
    ++dialogs;
    auto* dlg = static_cast<CDialog*>(request.dialog);
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgAll), BST_CHECKED);
    EXPECT_FALSE(dlg->GetDlgItem(kPrintDlgPages)->IsWindowEnabled()) << "pages print without page numbers";
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDOK;
  });
  // The cancelled dialog left range 0, so the range has to be set again before the command.
  view->SetPrintRange(kPrintRangePage);
  // Sent as a window message, so the route from the command id to the print handler is tested too,
  // not just the handler.
  view->SendMessage(WM_COMMAND, ID_VIEW_PRINT, 0);
  EXPECT_EQ(dialogs, 1) << "the dialog shows once";
  EXPECT_EQ(PrintedPdfPages(PdfPath()), 1) << "range 1 prints one page";
  EXPECT_EQ(view->GetPrintRange(), kPrintRangePage);
  EXPECT_EQ(view->GetPrinterColorCount(), -1) << "the colour printer's NUMCOLORS is kept for the panes";
}

TEST_F(KvViewPrintTest, AZoomedFrameOpensTheDialogOnSelectionWithAllDisabledAndPrintsThePane) {
  CPageViewWnd* page = ShowTwoFrames();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->ZoomActiveFrame(TRUE));
  ASSERT_TRUE(view->IsPaneMaximized());
  // The zoomed frame lays its pane out over the whole page once its new size has arrived.
  ASSERT_TRUE(SpinUntil([&] {
    CRect rect;
    page->GetActivePane()->GetClientRect(&rect);
    return rect.Width() > kWidth / 2;
  }));
  // The checks inside the responder run only if a dialog opens. This flag makes the test fail when
  // none does.
  bool asked = false;
  ResponderScope ok([&](const ModalRequest& request) {
    auto* dlg = static_cast<CDialog*>(request.dialog);
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgSelection), BST_CHECKED);
    EXPECT_FALSE(dlg->GetDlgItem(kPrintDlgAll)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(kPrintDlgPages)->IsWindowEnabled());
    asked = true;
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDOK;
  });
  EXPECT_TRUE(view->OnFilePrint());
  EXPECT_TRUE(asked);
  // The test never sets a range: the zoomed frame alone brings the print to the active pane.
  EXPECT_EQ(view->GetPrintRange(), kPrintRangeActivePane);
  EXPECT_EQ(PrintedPdfPages(PdfPath()), 1);

  // Asked for the whole page, a zoomed frame still prints as its pane alone: the pane's colour fills the
  // picture from its top left corner.
  WhitePaper paper(kWidth, kHeight);
  CDC& mem = paper.dc;
  // Orientation 0 adds no paper offset, so a point on the page can be used unchanged as a point on
  // the paper.
  page->PrintView(&mem, kPrintRangePage, 0, nullptr);
  EXPECT_EQ(mem.GetPixel(kWidth / 2 + 20, kHeight / 2), CPicturePrintPane::kPrinted)
      << "the zoomed pane covers the right half too";
}

TEST_F(KvViewPrintTest, OrientationZeroStartsAtTheCornerAndOneOrTwoAreCentredBelowTheTop) {
  CPageViewWnd* page = ShowTwoFrames();
  ASSERT_NE(page, nullptr);
  constexpr int kPaper = 1200;
  for (int orientation : {0, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
    // Each orientation gets a new sheet, as the picture of the round before would spoil the checks
    // for white.
    WhitePaper paper(kPaper, kPaper);
    CDC& mem = paper.dc;
    page->PrintView(&mem, kPrintRangeActivePane, orientation, nullptr);
    // Without print information the pane prints at scale 1; the paper offset alone moves it.
    CRect frameRect;
    // Centring goes by the frame's width but the painted area by the pane's client area, so the
    // two are measured separately.
    page->GetActiveFrame()->GetWindowRect(&frameRect);
    CRect paneRect;
    page->GetActivePane()->GetClientRect(&paneRect);
    // Portrait and landscape are placed alike. A frame 400 wide on this paper of 1200 would start
    // at x = (1200 - 400) / 2 = 400 and y = 200.
    const CPoint origin = orientation == 0 ? CPoint(0, 0) : CPoint((kPaper - frameRect.Width()) / 2, 200);
    EXPECT_EQ(mem.GetPixel(origin.x + 3, origin.y + 3), CPicturePrintPane::kPrinted) << orientation;
    EXPECT_EQ(mem.GetPixel(origin.x + paneRect.Width() - 2, origin.y + paneRect.Height() - 2),
              CPicturePrintPane::kPrinted)
        << orientation;
    // Two pixels past the right edge must be white, while two pixels inside it are painted, which
    // pins the width at scale 1.
    EXPECT_EQ(mem.GetPixel(origin.x + paneRect.Width() + 2, origin.y + 3), RGB(255, 255, 255)) << orientation;
    // For orientation 0 the origin is the corner itself, so the points to the left and above would
    // lie off the paper.
    if (orientation != 0) {
      EXPECT_EQ(mem.GetPixel(origin.x - 3, origin.y + 3), RGB(255, 255, 255)) << orientation;
      EXPECT_EQ(mem.GetPixel(origin.x + 3, origin.y - 3), RGB(255, 255, 255)) << orientation;
    }
  }
}

TEST(KvViewPrintPathTest, ModulesZeroThreeAndTwentyThreeNeitherPrintNorPreview) {
  // The print path and the preview path are separate answers: modules 9 and 14 can be previewed
  // (1) but not printed (0), and modules 2 and 22 take path 2 for both.
  const struct {
    const char* address;
    int print;
    int preview;
  } rows[] = {
      {"module://0", 0, 0},  {"module://3", 0, 0},  {"module://23", 0, 0}, {"module://9", 0, 1},
      {"module://14", 0, 1}, {"module://7", 1, 1},  {"module://2", 2, 2},  {"module://22", 2, 2},
  };
  for (const auto& row : rows) {
    CkvDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(row.address)) << row.address;
    EXPECT_EQ(CkvView::PrintPathOf(&doc, FALSE), row.print) << row.address;
    EXPECT_EQ(CkvView::PrintPathOf(&doc, TRUE), row.preview) << row.address;
  }
  // A document that never opened an address counts as a page and prints by path 1, while no
  // document at all gives 0.
  CkvDoc page;
  EXPECT_EQ(CkvView::PrintPathOf(&page, FALSE), 1);
  EXPECT_EQ(CkvView::PrintPathOf(nullptr, FALSE), 0);
}

}  // namespace

namespace {

TEST_F(KvViewPrintTest, PreviewOpensInPageModeOverTheFrameAndItsCloseButtonEndsIt) {
  ASSERT_NE(ShowTwoFrames(), nullptr);
  view->SendMessage(WM_COMMAND, ID_VIEW_PRINT_PREVIEW, 0);
  CPrintPreviewWnd* preview = view->GetPreviewWnd();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(view->IsInPrintPreview());
  EXPECT_EQ(preview->GetParent(), &main) << "the preview covers the main frame";
  EXPECT_EQ(preview->GetComboItem(), 1);
  EXPECT_EQ(preview->GetZoomState(), kPreviewPageMode);
  EXPECT_EQ(preview->GetPageCount(), 1);
  // The refused second call must leave the open preview as it is, because the steps below go on
  // using the same pointer.
  EXPECT_FALSE(view->OnFilePrintPreview()) << "one preview at a time";

  const std::string png = dir_.Path() + "/print-preview.png";
  ASSERT_TRUE(RenderToPng(preview, png));
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  // The copy in the working folder can be looked at after the run. Without the overwrite option,
  // copy_file would throw when an earlier run had left its picture there.
  std::filesystem::copy_file(png, std::filesystem::current_path() / "print-preview.png",
                             std::filesystem::copy_options::overwrite_existing);

  // Clicks on the page must stop at both ends of the zoom range: a left click at the largest zoom
  // and a right click at the smallest change nothing.
  preview->SetZoomState(kPreviewMostZoomed);
  const CPoint inside = preview->GetPageRect().CenterPoint();
  preview->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(preview->GetZoomState(), kPreviewMostZoomed);
  preview->SetZoomState(kPreviewLeastZoomed);
  // The page rectangle is read again because it depends on the zoom, and a point from the larger
  // page could miss the small one.
  const CPoint small = preview->GetPageRect().CenterPoint();
  preview->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(small.x, small.y));
  EXPECT_EQ(preview->GetZoomState(), kPreviewLeastZoomed);

  preview->GetButton(kPreviewCloseButton)->ClickAsUser();
  // The preview need not be gone when the click returns, so wait for the view to drop it. The
  // preview pointer must not be used after this.
  ASSERT_TRUE(SpinUntil([&] { return view->GetPreviewWnd() == nullptr; }));
  EXPECT_FALSE(view->IsInPrintPreview());
  EXPECT_FALSE(std::filesystem::exists(PdfPath())) << "a preview prints nothing";
}

TEST_F(KvViewPrintTest, ThePreviewsPrintButtonClosesItAndPrintsThroughTheDialog) {
  ASSERT_NE(ShowTwoFrames(), nullptr);
  ASSERT_TRUE(view->OnFilePrintPreview());
  int dialogs = 0;
  // The responder has to be in place before the click, since the print that follows opens the
  // dialog.
  ResponderScope ok([&](const ModalRequest& request) {
    ++dialogs;
    static_cast<CDialog*>(request.dialog)->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDOK;
  });
  view->GetPreviewWnd()->GetButton(kPreviewPrintButton)->ClickAsUser();
  // The PDF is the last result of the click, so once it exists the preview must be closed and the
  // dialog must have been shown.
  ASSERT_TRUE(SpinUntil([&] { return std::filesystem::exists(PdfPath()); }));
  EXPECT_EQ(view->GetPreviewWnd(), nullptr);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(PrintedPdfPages(PdfPath()), 1);
}

}  // namespace

namespace {

// Stands in for the news pane: found by its run-time class name, it takes the print over.
class CNewsPaneWnd : public CPaneWnd, public INewsPrintHandOff {
  // The macro records the bare class name for run-time lookup, so renaming this class would stop
  // the view from finding it as the news pane.
  DECLARE_DYNCREATE(CNewsPaneWnd, CPaneWnd)
 public:
  void PrintNews() override { ++printed; }
  // Counted on the class because the panes are made from the run-time class and not by the test.
  static inline int printed = 0;
};

TEST_F(KvViewPrintTest, AZoomedNewsPanePrintsItselfThePreviewDrawsItAndTheRangeBecomesTheWholePage) {
  // Replaces the pane class from SetUp, and must come before ShowTwoFrames because panes already
  // made would keep their class.
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CNewsPaneWnd)));
  CPageViewWnd* page = ShowTwoFrames();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(dynamic_cast<CNewsPaneWnd*>(page->GetActivePane()), nullptr);
  ASSERT_TRUE(page->ZoomActiveFrame(TRUE));
  ResponderScope ok([](const ModalRequest& request) {
    auto* dlg = static_cast<CDialog*>(request.dialog);
    EXPECT_FALSE(dlg->GetDlgItem(kPrintDlgPortrait)->IsWindowEnabled())
        << "the news pane keeps its orientation while the selection is chosen";
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDOK;
  });
  // FALSE here does not mean cancelled: the dialog was confirmed, but the pane took the print
  // over, so the view itself wrote no PDF.
  EXPECT_FALSE(view->OnFilePrint());
  EXPECT_EQ(CNewsPaneWnd::printed, 1);
  EXPECT_EQ(view->GetPrintRange(), kPrintRangePage);
  EXPECT_FALSE(std::filesystem::exists(PdfPath()));
  // The preview is the page view's own: it draws the pane, and the print it offers is not handed over.
  EXPECT_TRUE(view->OnFilePrintPreview());
  EXPECT_NE(view->GetPreviewWnd(), nullptr);
  // Still 1 from the print above, so opening the preview has not called PrintNews again.
  EXPECT_EQ(CNewsPaneWnd::printed, 1);
  // Ended directly, as no preview button is pressed in this test.
  view->OnEndPrintPreview();
}

TEST_F(KvViewPrintTest, APrinterThatCannotBeHadIsToldToTheUser) {
  ASSERT_NE(ShowTwoFrames(), nullptr);
  // A PDF target in a folder that does not exist: no printer DC can be made.
  AppPrinterDefaults().outputFile = dir_.Path() + "/no-such-folder/page.pdf";
  std::vector<std::string> messages;
  ResponderScope answer([&](const ModalRequest& request) {
    // The responder answers both the print dialog and the message box that follows it. The box is
    // dealt with first, because the code below treats the request as a CDialog with an OK button.
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    static_cast<CDialog*>(request.dialog)->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDOK;
  });
  EXPECT_FALSE(view->OnFilePrint());
  EXPECT_FALSE(std::filesystem::exists(PdfPath()));
  // Comparing the whole list demands exactly one message, so silence fails as well as telling the
  // user twice.
  EXPECT_EQ(messages, std::vector<std::string>{LoadString(IDS_COMMAND_FAILED)});
}

}  // namespace
