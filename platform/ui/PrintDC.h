#pragma once
// CPrintDC: the printer's drawing context. Printing goes to the system's printer, or to a PDF file when the
// printer defaults name one (tests and "print to file"); a preview DC answers the printer's capabilities while
// drawing each page into a picture at screen resolution, as the print preview shows it.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DC.h"
#include "platform/ui/Size.h"

class CBitmap;
struct PrintDCImpl;

// The device mode's orientation.
constexpr int DMORIENT_PORTRAIT = 1;
constexpr int DMORIENT_LANDSCAPE = 2;

// The printer's resolution we ask for: dots per inch of the device units print layouts count in.
constexpr int kPrinterResolution = 600;

// The application's printer defaults: what a print dialog starts from and where it prints.
struct PrinterDefaults {
  int orientation = DMORIENT_PORTRAIT;
  // A PDF file the printer writes; empty: the system's default printer.
  std::string outputFile;
  // Colour (the printer's NUMCOLORS -1) or grey (2).
  bool color = true;
};

// The program's printer defaults (user-interface thread only).
PrinterDefaults& AppPrinterDefaults();

class CPrintDC : public CDC {
 public:
  CPrintDC();
  ~CPrintDC() override;

  // The printer's DC for the defaults; FALSE when no printer can be had.
  BOOL CreatePrinterDC(const PrinterDefaults& defaults);
  // A preview DC for the defaults' printer: pages are drawn at screenDpi (printer units scaled down).
  BOOL CreatePreviewDC(const PrinterDefaults& defaults, int screenDpi);
  BOOL IsPreview() const;
  int GetOrientation() const;

  // A print job: StartDoc, then StartPage/EndPage per page, EndDoc (or AbortDoc). Positive when done, <= 0 on
  // failure, as Windows answers.
  int StartDoc(const std::string& documentName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  // Preview: the pages drawn so far, each a picture of the page at screen resolution.
  int GetPreviewPageCount() const;
  // The picture of page index (0-based) copied into bitmap; FALSE outside the pages drawn.
  BOOL GetPreviewPage(int index, CBitmap* bitmap) const;
  // The page's size in pixels at the screen resolution the preview was made for.
  CSize GetPreviewPageSize() const;

 private:
  std::unique_ptr<PrintDCImpl> m_print;
};
