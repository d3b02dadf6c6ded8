// Printing the demo page set in a real main frame: the print preview opens in the page mode over the frame and
// its picture is written for a person to look at, the print command writes a PDF of the page through the print
// dialog, and the bare full screen toggled twice gives back the frame as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/UrlMacros.h"
#include "config/FontMgr2.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PageNoList.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PrintViewToPdf.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class DemoPagePrintTest : public DemoPageFixture {
 protected:
  void SetUp() override {
    savedPrinter_ = AppPrinterDefaults();
    AppPrinterDefaults().outputFile = (program_.Root() / "demo-page.pdf").string();
  }
  void TearDown() override { AppPrinterDefaults() = savedPrinter_; }

  PrinterDefaults savedPrinter_;
};

TEST_F(DemoPagePrintTest, PreviewPrintAndFullScreenOfTheDemoPage) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(SW_RESTORE);
  frame->MoveWindow(20, 20, 1000, 700);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("500");
  box->PressKey(VK_RETURN);
  CkvView* view = frame->GetActiveView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(dynamic_cast<CPageViewWnd*>(view->GetContentWnd()), nullptr);

  // The preview: page mode, combo item 1, over the frame with its bars away.
  frame->SendMessage(WM_COMMAND, ID_VIEW_PRINT_PREVIEW, 0);
  CPrintPreviewWnd* preview = view->GetPreviewWnd();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetComboItem(), 1);
  EXPECT_EQ(preview->GetZoomState(), kPreviewPageMode);
  EXPECT_FALSE(frame->GetMenuBar()->IsVisible());
  const std::string png = (program_.Root() / "print-preview.png").string();
  ASSERT_TRUE(frame->WriteScreenshot(png));
  EXPECT_GT(fs::file_size(png), 0u);
  fs::copy_file(png, fs::current_path() / "print-preview.png", fs::copy_options::overwrite_existing);
  preview->GetButton(kPreviewCloseButton)->ClickAsUser();
  ASSERT_TRUE(SpinUntil([&] { return view->GetPreviewWnd() == nullptr; }));

  // Print: the dialog answered with OK writes one page to the PDF.
  const std::string bytes = PrintViewToPdf(frame);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);

  // Bare full screen twice: the same place, caption and bars.
  CRect before;
  frame->GetWindowRect(&before);
  const bool menuBefore = frame->GetMenuBar()->IsVisible() != FALSE;
  const bool statusBefore = frame->GetStatusBar() != nullptr && frame->GetStatusBar()->IsWindowVisible();
  frame->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_TRUE(frame->IsBareFullScreen());
  EXPECT_EQ(frame->GetStyle() & WS_CAPTION, 0u);
  frame->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  CRect now;
  ASSERT_TRUE(SpinUntil([&] {
    frame->GetWindowRect(&now);
    return now == before;
  })) << "at " << now.left << "," << now.top << " " << now.Width() << "x" << now.Height() << ", before at " << before.left
      << "," << before.top << " " << before.Width() << "x" << before.Height();
  EXPECT_NE(frame->GetStyle() & WS_CAPTION, 0u);
  EXPECT_EQ(frame->GetMenuBar()->IsVisible() != FALSE, menuBefore);
  EXPECT_EQ(frame->GetStatusBar() != nullptr && frame->GetStatusBar()->IsWindowVisible(), statusBefore);
}

}  // namespace
