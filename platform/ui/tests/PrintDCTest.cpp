// Printing's drawing context: mapping modes on any DC, 3-D frames and ExtTextOut, the printer DC writing a PDF
// file and the preview DC drawing pages as pictures with the printer's capabilities.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/testing/MemoryCanvas.h"

namespace {

constexpr COLORREF kPrintRed = RGB(200, 0, 0);
constexpr COLORREF kPrintBlue = RGB(0, 0, 200);
constexpr COLORREF kPrintWhite = RGB(255, 255, 255);


// Counts the page objects in the raw bytes, or gives -1 if the file cannot be opened or does not
// start as a PDF. The [^s] keeps the page tree's /Type /Pages from counting as a page. Latin-1
// turns each byte into one character, so binary streams in the file do not upset the search.
int PdfPageCount(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("%PDF")) return -1;
  static const QRegularExpression page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

TEST(DCMappingTest, ExtentsAndOriginsPlaceLogicalUnits) {
  struct Row {
    const char* what;
    int mode;
    CSize windowExt, viewportExt;
    CPoint viewportOrg, windowOrg;
    CPoint inside, outside;  // device pixels of a logical 2 x 2 square at (0, 0)
  };
  const Row rows[] = {
      {"text mode ignores extents", MM_TEXT, {10, 10}, {50, 50}, {0, 0}, {0, 0}, {1, 1}, {2, 2}},
      {"anisotropic scales by five", MM_ANISOTROPIC, {10, 10}, {50, 50}, {0, 0}, {0, 0}, {9, 9}, {10, 10}},
      {"each axis on its own", MM_ANISOTROPIC, {10, 10}, {20, 50}, {0, 0}, {0, 0}, {3, 9}, {4, 5}},
      {"isotropic takes the smaller scale for both", MM_ISOTROPIC, {10, 10}, {20, 50}, {0, 0}, {0, 0}, {3, 3}, {3, 5}},
      {"isotropic whichever axis is larger", MM_ISOTROPIC, {10, 20}, {50, 20}, {0, 0}, {0, 0}, {1, 1}, {2, 1}},
      {"viewport origin moves device", MM_ANISOTROPIC, {10, 10}, {50, 50}, {20, 10}, {0, 0}, {29, 19}, {30, 15}},
      {"window origin moves logical", MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {-5, -5}, {6, 6}, {4, 4}},
  };
  // A device position is (logical - window origin) * viewport extent / window extent + viewport
  // origin. With extents 10 and 50 the 2-unit square covers device pixels 0 to 9, so 9 is red and
  // 10 is not. In text mode a window origin of -5 puts logical 0 at 5, so the square covers 5 and
  // 6.
  for (const Row& row : rows) {
    MemoryCanvas canvas(100, 100);
    CDC& dc = canvas.dc;
    // The mode goes first, since MM_TEXT ignores new extents. The window extent goes before the
    // viewport extent, which isotropic mode fits to the window extent already set.
    dc.SetMapMode(row.mode);
    dc.SetWindowExt(row.windowExt.cx, row.windowExt.cy);
    dc.SetViewportExt(row.viewportExt.cx, row.viewportExt.cy);
    dc.SetViewportOrg(row.viewportOrg.x, row.viewportOrg.y);
    dc.SetWindowOrg(row.windowOrg.x, row.windowOrg.y);
    dc.FillSolidRect(0, 0, 2, 2, kPrintRed);
    EXPECT_EQ(dc.GetPixel(row.inside.x, row.inside.y), kPrintRed) << row.what;
    EXPECT_EQ(dc.GetPixel(row.outside.x, row.outside.y), kPrintWhite) << row.what;
  }
}

TEST(DCMappingTest, SettersAnswerThePreviousValuesAndOffsetAdds) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
  EXPECT_EQ(dc.SetWindowExt(30, 40), CSize(1, 1));
  // The refused call still answers the current extent, 30 x 40, and changes nothing.
  EXPECT_EQ(dc.SetWindowExt(0, 5), CSize(30, 40)) << "a zero extent is refused";
  EXPECT_EQ(dc.GetWindowExt(), CSize(30, 40));
  dc.SetViewportOrg(7, 8);
  // The answer is the origin before the move; 7 + 3 and 8 - 2 then give 10, 6.
  EXPECT_EQ(dc.OffsetViewportOrg(3, -2), CPoint(7, 8));
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(10, 6));
  EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
  EXPECT_EQ(dc.SetViewportExt(9, 9), CSize(1, 1)) << "extents are fixed outside MM_ANISOTROPIC";
}

TEST(DCMappingTest, IsotropicNarrowsTheViewportExtentThatWouldStretchMore) {
  const struct {
    CSize windowExt, viewportExt, adjusted;
  } cases[] = {
      {{10, 10}, {20, 50}, {20, 20}},
      {{10, 10}, {50, -20}, {20, -20}},   // the sign of a flipped axis stays
      {{-10, 10}, {-40, 20}, {-20, 20}},
      {{300, 200}, {600, 400}, {600, 400}},  // already one scale
      {{1000, 1000}, {850, 1100}, {850, 850}},
  };
  // The scale of an axis is its viewport extent over its window extent. In the first case 20/10
  // and 50/10 are 2 and 5, so y is cut to 20. In the third, -40/-10 and 20/10 are 4 and 2, so x is
  // cut to 20 and keeps its minus sign.
  for (const auto& c : cases) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), MM_TEXT);
    dc.SetWindowExt(c.windowExt.cx, c.windowExt.cy);
    dc.SetViewportExt(c.viewportExt.cx, c.viewportExt.cy);
    EXPECT_EQ(dc.GetViewportExt(), c.adjusted) << c.viewportExt.cx << " x " << c.viewportExt.cy;
    EXPECT_EQ(dc.GetWindowExt(), c.windowExt);
  }
}

TEST(DCMappingTest, ThreeDFrameAndOpaqueExtTextOut) {
  MemoryCanvas canvas(40, 40);
  CDC& dc = canvas.dc;
  dc.Draw3dRect(CRect(5, 5, 15, 15), kPrintRed, kPrintBlue);
  EXPECT_EQ(dc.GetPixel(5, 5), kPrintRed);
  EXPECT_EQ(dc.GetPixel(5, 13), kPrintRed);
  // The top right corner belongs to the right edge and so has the second colour.
  EXPECT_EQ(dc.GetPixel(14, 5), kPrintBlue);
  EXPECT_EQ(dc.GetPixel(14, 14), kPrintBlue);
  EXPECT_EQ(dc.GetPixel(10, 10), kPrintWhite) << "the inside is left alone";
  EXPECT_EQ(dc.GetPixel(15, 15), kPrintWhite) << "right and bottom are exclusive";
  dc.SetBkColor(kPrintBlue);
  const CRect box(20, 20, 38, 38);
  // The text is empty, so all that shows is the opaque fill of the box with the background colour.
  EXPECT_TRUE(dc.ExtTextOut(20, 20, ETO_OPAQUE | ETO_CLIPPED, &box, ""));
  EXPECT_EQ(dc.GetPixel(37, 37), kPrintBlue);
  EXPECT_EQ(dc.GetPixel(38, 38), kPrintWhite);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 40);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 40);
  EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);
}

TEST(PrintDCTest, PrinterWritesEveryPageToThePdfInTheOrientationAsked) {
  QTemporaryDir dir;
  for (int orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
    PrinterDefaults defaults;
    defaults.orientation = orientation;
    defaults.outputFile = dir.filePath(QString("out%1.pdf").arg(orientation)).toStdString();
    CPrintDC dc;
    ASSERT_TRUE(dc.CreatePrinterDC(defaults));
    EXPECT_EQ(dc.GetOrientation(), orientation);
    const int h = dc.GetDeviceCaps(HORZRES);
    const int v = dc.GetDeviceCaps(VERTRES);
    // The page must be wider than high for landscape and not for portrait, so an orientation that
    // is stored but not applied fails here.
    EXPECT_EQ(orientation == DMORIENT_LANDSCAPE, h > v) << h << " x " << v;
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), kPrinterResolution);
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);
    ASSERT_GT(dc.StartDoc("test"), 0);
    for (int page = 0; page < 3; ++page) {
      ASSERT_GT(dc.StartPage(), 0);
      // The mapping is set again on each page, because a page starts in MM_TEXT. Ten device units
      // per logical unit put the square at 100, 100 with a side of 200.
      dc.SetMapMode(MM_ANISOTROPIC);
      dc.SetWindowExt(100, 100);
      dc.SetViewportExt(1000, 1000);
      dc.FillSolidRect(10, 10, 20, 20, kPrintRed);
      dc.TextOut(10, 40, "page");
      ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    // The file is read after EndDoc, when the document is finished. A missing or unreadable file
    // gives -1 and fails here as well.
    EXPECT_EQ(PdfPageCount(defaults.outputFile), 3);
  }
  PrinterDefaults grey;
  grey.outputFile = dir.filePath("grey.pdf").toStdString();
  grey.color = false;
  CPrintDC dc;
  ASSERT_TRUE(dc.CreatePrinterDC(grey));
  // A printer without colour reports 2 colours, where the default ones above report -1.
  EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), 2);
}

TEST(PrintDCTest, PreviewDrawsPagesAtScreenResolutionWithThePrintersCapabilities) {
  PrinterDefaults defaults;
  CPrintDC printer;
  QTemporaryDir dir;
  // This printer never starts a document; it is made for its capabilities, which the preview has
  // to match.
  defaults.outputFile = dir.filePath("unused.pdf").toStdString();
  ASSERT_TRUE(printer.CreatePrinterDC(defaults));
  CPrintDC dc;
  ASSERT_TRUE(dc.CreatePreviewDC(defaults, 96));
  EXPECT_TRUE(dc.IsPreview());
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(HORZRES));
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), printer.GetDeviceCaps(VERTRES));
  const CSize size = dc.GetPreviewPageSize();
  // The page width is scaled from the printer's resolution to 96 pixels per inch, with one pixel
  // allowed for rounding.
  EXPECT_NEAR(size.cx, printer.GetDeviceCaps(HORZRES) * 96 / kPrinterResolution, 1);
  ASSERT_GT(dc.StartDoc("preview"), 0);
  for (int page = 0; page < 2; ++page) {
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT) << "every page starts in the default mapping";
    // One inch square, one inch from the corner, on the second page only.
    if (page == 1) {
      dc.SetMapMode(MM_ANISOTROPIC);
      dc.SetWindowExt(1, 1);
      dc.SetViewportExt(6, 6);
      // Six device units per logical unit make a square of 600 units at 600, 600. With that inch
      // drawn as 96 preview pixels, it covers 96 to 191, which is why 100 and 190 are red below
      // while 94 and 195 stay white.
      dc.FillSolidRect(100, 100, 100, 100, kPrintRed);
    }
    dc.EndPage();
  }
  dc.EndDoc();
  ASSERT_EQ(dc.GetPreviewPageCount(), 2);
  CBitmap first;
  CBitmap second;
  ASSERT_TRUE(dc.GetPreviewPage(0, &first));
  ASSERT_TRUE(dc.GetPreviewPage(1, &second));
  // Pages count from 0, so 2 is past the end. The failed call must leave the bitmap as it was,
  // because its size and pixels are read below as those of page 1.
  EXPECT_FALSE(dc.GetPreviewPage(2, &second));
  EXPECT_EQ(second.GetSize(), size);
  CDC reader;
  reader.CreateCompatibleDC(nullptr);
  reader.SelectObject(&second);
  EXPECT_EQ(reader.GetPixel(100, 100), kPrintRed);
  EXPECT_EQ(reader.GetPixel(190, 190), kPrintRed);
  EXPECT_EQ(reader.GetPixel(94, 100), kPrintWhite);
  EXPECT_EQ(reader.GetPixel(195, 195), kPrintWhite);
  // Nothing was drawn on the first page, so the same spot must be white there: each page keeps a
  // picture of its own.
  reader.SelectObject(&first);
  EXPECT_EQ(reader.GetPixel(100, 100), kPrintWhite);
}

}  // namespace
