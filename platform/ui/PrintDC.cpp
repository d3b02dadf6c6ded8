/*
 * Directs CDC drawing either to a QPrinter or, for a preview, into one QImage per page.
 * CreatePrinterDC or CreatePreviewDC sets up the printer and its capabilities; StartDoc,
 * StartPage, EndPage and EndDoc then run the job in that order. One QPainter serves both ways: a
 * print job keeps it active across pages, a preview begins it anew for each. The base DC holds a
 * pointer to it between StartPage and EndPage.
 */
#include "platform/ui/PrintDC.h"

#include <cmath>
#include <vector>

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DCInternal.h"

struct PrintDCImpl {
  std::unique_ptr<QPrinter> printer;
  // Declared after printer so that it is destroyed first, as a QPainter must end before its device
  // goes. The images in pages go earlier still, so the destructor ends an open job through
  // AbortDoc.
  QPainter painter;
  bool preview = false;
  bool inDoc = false;
  int pagesStarted = 0;
  int orientation = DMORIENT_PORTRAIT;
  int screenDpi = 96;
  std::vector<QImage> pages;
};

PrinterDefaults& AppPrinterDefaults() {
  // One object shared by all callers; a change made through the reference lasts for the rest of
  // the run.
  static PrinterDefaults defaults;
  return defaults;
}

CPrintDC::CPrintDC() : m_print(std::make_unique<PrintDCImpl>()) {}

CPrintDC::~CPrintDC() {
  if (m_print->inDoc) AbortDoc();
}

namespace {
std::unique_ptr<QPrinter> MakePrinter(const PrinterDefaults& defaults) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!defaults.outputFile.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(defaults.outputFile));
  }
  printer->setResolution(kPrinterResolution);
  printer->setPageOrientation(defaults.orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  printer->setColorMode(defaults.color ? QPrinter::Color : QPrinter::GrayScale);
  // Null tells CreatePrinterDC to answer FALSE.
  if (!printer->isValid()) return nullptr;
  return printer;
}
}  // namespace

BOOL CPrintDC::CreatePrinterDC(const PrinterDefaults& defaults) {
  m_print->printer = MakePrinter(defaults);
  if (!m_print->printer) return FALSE;
  m_print->preview = false;
  m_print->orientation = defaults.orientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  DCImpl* d = Impl();
  // The size is read after MakePrinter has set orientation and resolution, so it fits the turned
  // page.
  d->capsHorzRes = m_print->printer->width();
  d->capsVertRes = m_print->printer->height();
  d->capsNumColors = defaults.color ? -1 : 2;
  d->capsLogPixels = m_print->printer->resolution();
  return TRUE;
}

BOOL CPrintDC::CreatePreviewDC(const PrinterDefaults& defaults, int screenDpi) {
  // A preview prints nowhere: the printer only lends its page and resolution.
  PrinterDefaults metrics = defaults;
  // Naming an output file makes MakePrinter choose the PDF format, so no system printer is needed.
  metrics.outputFile = "/dev/null";
  if (!CreatePrinterDC(metrics)) return FALSE;
  // Set after CreatePrinterDC, which resets it to false.
  m_print->preview = true;
  m_print->screenDpi = screenDpi > 0 ? screenDpi : 96;
  return TRUE;
}

BOOL CPrintDC::IsPreview() const { return m_print->preview ? TRUE : FALSE; }
int CPrintDC::GetOrientation() const { return m_print->orientation; }

int CPrintDC::StartDoc(const std::string& documentName) {
  if (!m_print->printer || m_print->inDoc) return 0;
  m_print->printer->setDocName(QString::fromStdString(documentName));
  // Nothing is opened on the printer yet; the first StartPage does that. Preview pages of an
  // earlier job are dropped here and not in EndDoc, so they stay readable after a job ends.
  m_print->inDoc = true;
  m_print->pagesStarted = 0;
  m_print->pages.clear();
  return 1;
}

CSize CPrintDC::GetPreviewPageSize() const {
  if (!m_print->printer) return CSize(0, 0);
  // At 600 dpi and a screenDpi of 96 the factor is 0.16, so a page 4800 units wide becomes 768
  // pixels.
  const double factor = static_cast<double>(m_print->screenDpi) / m_print->printer->resolution();
  return CSize(static_cast<int>(std::lround(m_print->printer->width() * factor)),
               static_cast<int>(std::lround(m_print->printer->height() * factor)));
}

int CPrintDC::StartPage() {
  if (!m_print->inDoc) return 0;
  DCImpl* d = Impl();
  QPainter& painter = m_print->painter;
  if (m_print->preview) {
    const CSize size = GetPreviewPageSize();
    QImage page(size.cx, size.cy, QImage::Format_RGB32);
    page.fill(Qt::white);
    m_print->pages.push_back(std::move(page));
    if (painter.isActive()) painter.end();
    if (!painter.begin(&m_print->pages.back())) return 0;
    const double factor = static_cast<double>(m_print->screenDpi) / m_print->printer->resolution();
    // Callers go on drawing in printer units; this scale shrinks them to the image's pixels.
    painter.setWorldTransform(QTransform::fromScale(factor, factor));
  } else if (m_print->pagesStarted == 0) {
    // Beginning the painter already opens the first page, so newPage is called from the second
    // page on.
    if (!painter.begin(m_print->printer.get())) return 0;
  } else if (!m_print->printer->newPage()) {
    return 0;
  }
  ++m_print->pagesStarted;
  d->painter = &painter;
  d->deviceDpi = 0;
  d->baseSet = false;
  // Each page starts in the default mapping, as a printer DC does after StartPage.
  d->mapMode = MM_TEXT;
  d->windowOrg = d->viewportOrg = QPoint();
  d->windowExt = d->viewportExt = QSize(1, 1);
  d->ApplyMapping();
  return 1;
}

int CPrintDC::EndPage() {
  if (!m_print->inDoc) return 0;
  // Ending the painter completes the image, which GetPreviewPage can then hand out. On a printer
  // it stays active, because ending it would finish the job.
  if (m_print->preview && m_print->painter.isActive()) m_print->painter.end();
  Impl()->painter = nullptr;
  return 1;
}

int CPrintDC::EndDoc() {
  if (!m_print->inDoc) return 0;
  m_print->inDoc = false;
  if (m_print->painter.isActive()) m_print->painter.end();
  Impl()->painter = nullptr;
  return 1;
}

int CPrintDC::AbortDoc() {
  if (!m_print->inDoc) return 0;
  m_print->inDoc = false;
  // The abort comes before painter.end(), which would otherwise complete the job.
  if (!m_print->preview && m_print->printer) m_print->printer->abort();
  if (m_print->painter.isActive()) m_print->painter.end();
  Impl()->painter = nullptr;
  return 1;
}

int CPrintDC::GetPreviewPageCount() const { return static_cast<int>(m_print->pages.size()); }

BOOL CPrintDC::GetPreviewPage(int index, CBitmap* bitmap) const {
  if (bitmap == nullptr || index < 0 || index >= GetPreviewPageCount()) return FALSE;
  // The last page is refused while it is still being painted.
  if (m_print->painter.isActive() && index == GetPreviewPageCount() - 1) return FALSE;
  bitmap->Impl()->image = m_print->pages[static_cast<size_t>(index)];
  return TRUE;
}
