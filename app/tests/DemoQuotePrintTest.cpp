// Printing the demo's quote table (page 501) through the program's print road: the File menu's print with the
// print dialog's range on the active pane writes a PDF whose pages are the table's bands of columns and pages of
// rows, each with its band's column titles and its rows' symbols, read back from the PDF itself.

#include <gtest/gtest.h>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <filesystem>
#include <memory>
#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "data/PrintProgressDlg.h"
#include "ext/symbols/FieldNumbers.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuotePrintTable.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/PrintDialogAnswer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kQuotePageWaitMs = 10000;
// Rendering the first page for a person to look at.
constexpr double kPictureDpi = 100.0;

class DemoQuotePrintTest : public DemoPageFixture {
 protected:
  void SetUp() override { saved_ = AppPrinterDefaults(); }
  void TearDown() override { AppPrinterDefaults() = saved_; }
  PrinterDefaults saved_;
};

std::string PageText(const poppler::document& document, int index) {
  std::unique_ptr<poppler::page> page(document.create_page(index));
  if (!page) return std::string();
  const poppler::byte_array bytes = page->text().to_utf8();
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(DemoQuotePrintTest, Page501PrintsItsWholeTableInBandsAndPagesToAPdf) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1000, 700);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("501");
  box->PressKey(VK_RETURN);
  CkvView* view = frame->GetActiveView();
  ASSERT_NE(view, nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(view->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetActivePane());
  ASSERT_NE(pane, nullptr) << "page 501's active pane is its quote table";
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetRowsPerGrid() > 0; }, kQuotePageWaitMs));

  const fs::path pdf = program_.Root() / "quote-print.pdf";
  AppPrinterDefaults().outputFile = pdf.string();
  bool fetched = false;
  {
    // The print dialog answered as a user does (the active pane's range, then OK); the fetch's progress dialog
    // waited for until it closes itself.
    ResponderScope answer([&fetched](const ModalRequest& request) {
      if (auto* progress = dynamic_cast<CPrintProgressDlg*>(request.dialog)) {
        fetched = PumpMessagesUntil([progress] { return !progress->IsModalRunning(); }, kQuotePageWaitMs);
        return fetched ? progress->GetEndResult() : static_cast<int>(IDCANCEL);
      }
      AnswerPrintDialogForActivePane(request);
      return static_cast<int>(IDOK);
    });
    frame->SendMessage(WM_COMMAND, ID_VIEW_PRINT, 0);
  }
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(fetched) << "every item's quote was fetched before the pages were counted";
  std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf.string()));
  ASSERT_NE(document, nullptr);

  const QuotePrintTable& table = pane->GetPrintTable();
  ASSERT_FALSE(table.fields.empty()) << "the run collected the table";
  ASSERT_GT(table.rows.size(), static_cast<size_t>(pane->GetRowsPerGrid()) / 2);
  const int pages = table.layout.GetPageCount();
  ASSERT_EQ(document->pages(), pages);
  for (int number = 1; number <= pages; ++number) {
    CQuotePrintLayout::PageSpan span;
    ASSERT_TRUE(table.layout.GetPageSpan(number, span));
    const std::string text = PageText(*document, number - 1);
    for (int c = span.firstColumn; c < span.endColumn; ++c)
      EXPECT_NE(text.find(table.titles[static_cast<size_t>(c)]), std::string::npos)
          << "page " << number << " titles its column " << c << ": " << table.titles[static_cast<size_t>(c)];
    // Each symbol row of the page: one market suffix of its code, and its values of the band's price column.
    int symbolRows = 0;
    for (int r = span.firstRow; r < span.endRow; ++r) {
      const QuotePrintRow& row = table.rows[static_cast<size_t>(r)];
      if (row.subTitle || row.cells.empty()) continue;
      ++symbolRows;
      for (int c = span.firstColumn; c < span.endColumn; ++c) {
        if (table.fields[static_cast<size_t>(c)] != kFieldLast) continue;
        const std::string& price = row.cells[static_cast<size_t>(c)].text;
        if (price.empty() || price == "--") continue;
        EXPECT_NE(text.find(price), std::string::npos) << "page " << number << " row " << r << ": " << price;
      }
    }
    // (The PDF's text layer gives a code's digits apart from its suffix, so the suffixes are counted.)
    int suffixes = 0;
    for (size_t at = text.find(".TW"); at != std::string::npos; at = text.find(".TW", at + 3)) ++suffixes;
    EXPECT_EQ(suffixes, symbolRows) << "page " << number << " prints one row per symbol of its span";
  }
  // The first page for a person to look at.
  std::unique_ptr<poppler::page> first(document->create_page(0));
  ASSERT_NE(first, nullptr);
  poppler::page_renderer renderer;
  const poppler::image image = renderer.render_page(first.get(), kPictureDpi, kPictureDpi);
  ASSERT_TRUE(image.is_valid());
  EXPECT_TRUE(image.save((PictureFolder() / "quote-print.png").string(), "png"));
}

}  // namespace
