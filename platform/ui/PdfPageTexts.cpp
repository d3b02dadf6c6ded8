/*
 * Counts the pages of a PDF held in memory and stamps header and footer texts on them.
 * OverlayPageTexts reads the page sizes, has DrawOverlay print a second PDF with one page of texts
 * for each, then adds each overlay page to its partner as a form object and writes the result to
 * memory. Pages are matched by position, so both documents must have the same number. Exceptions
 * end inside the public functions, which answer with an empty string or 0.
 */
#include "platform/ui/PdfPageTexts.h"

#include <exception>
#include <memory>
#include <vector>

// This file holds libqpdf's buffers in std::shared_ptr only: the library's old PointerHolder, and its warning
// about the move away from it, are left out.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/ui/QtText.h"

namespace {

constexpr char kPageNumberCode[] = "&p";
constexpr char kPageCountCode[] = "&P";
constexpr size_t kPageCodeLength = 2;
// The overlay is drawn in points, the unit of the pages' boxes.
constexpr int kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;
constexpr int kPageTextPointSize = 9;

void ReadPdf(QPDF& document, const std::string& pdf, const char* name) {
  document.setSuppressWarnings(true);
  // The document reads from pdf's own bytes, so the string must outlive it. Unreadable data
  // throws, which the callers catch.
  document.processMemoryFile(name, pdf.data(), pdf.size());
}

// One overlay page per page size given, each with its texts; empty when the writer fails.
std::string DrawOverlay(const std::vector<QSizeF>& sizes, const std::string& header, const std::string& footer,
                        double marginMm) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::string();
  QPdfWriter writer(&buffer);
  writer.setResolution(kPointsPerInch);
  // Without margins the painter's origin is the page's corner, and the positions below can count
  // from the paper's edge.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  const int count = static_cast<int>(sizes.size());
  // The first page starts with painter.begin, so its size must be set before that. Sizes must not
  // be empty; the caller has checked it.
  writer.setPageSize(QPageSize(sizes[0], QPageSize::Point));
  QPainter painter;
  if (!painter.begin(&writer)) return std::string();
  QFont font = painter.font();
  font.setPointSize(kPageTextPointSize);
  painter.setFont(font);
  // 12.7 mm is half an inch, so 36 points.
  const double margin = marginMm / kMmPerInch * kPointsPerInch;
  const double line = painter.fontMetrics().height();
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      // The size applies to the page started next, so it is set before newPage.
      writer.setPageSize(QPageSize(sizes[i], QPageSize::Point));
      writer.newPage();
    }
    const QSizeF& size = sizes[i];
    painter.drawText(QRectF(0, margin, size.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     Q(FillPageCodes(header, i + 1, count)));
    // On a page 842 points high with a margin of 36 and a line of 11, the box runs from 795 to
    // 806, leaving 36 below.
    painter.drawText(QRectF(0, size.height() - margin - line, size.width(), line), Qt::AlignHCenter | Qt::AlignBottom,
                     Q(FillPageCodes(footer, i + 1, count)));
  }
  // Ending the painter completes the PDF; bytes is not a whole document before this.
  painter.end();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

bool HasPageCodes(const std::string& text) {
  return text.find(kPageNumberCode) != std::string::npos || text.find(kPageCountCode) != std::string::npos;
}

std::string FillPageCodes(const std::string& text, int page, int count) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Near the end compare looks only at what is left, so a lone final "&" matches no code and is
    // copied. On page 2 of 5, "&p/&P" gives "2/5"; the extra ++i skips the code's letter.
    if (text.compare(i, kPageCodeLength, kPageNumberCode) == 0) {
      out += std::to_string(page);
      ++i;
    } else if (text.compare(i, kPageCodeLength, kPageCountCode) == 0) {
      out += std::to_string(count);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

int PdfPageCount(const std::string& pdf) {
  try {
    QPDF document;
    ReadPdf(document, pdf, "print");
    return static_cast<int>(QPDFPageDocumentHelper(document).getAllPages().size());
  } catch (const std::exception&) {
    return 0;
  }
}

std::string OverlayPageTexts(const std::string& pdf, const std::string& header, const std::string& footer,
                             double marginMm) {
  try {
    QPDF document;
    ReadPdf(document, pdf, "print");
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
    if (pages.empty()) return std::string();
    std::vector<QSizeF> sizes;
    for (QPDFPageObjectHelper& page : pages) {
      const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
      // The box need not start at (0, 0), so the size is the difference of its corners.
      sizes.emplace_back(box.urx - box.llx, box.ury - box.lly);
    }
    const std::string overlayPdf = DrawOverlay(sizes, header, footer, marginMm);
    if (overlayPdf.empty()) return std::string();
    // Both overlay and overlayPdf must live until the writer is done, as qpdf may read the copied
    // streams' data only then.
    QPDF overlay;
    ReadPdf(overlay, overlayPdf, "overlay");
    std::vector<QPDFPageObjectHelper> texts = QPDFPageDocumentHelper(overlay).getAllPages();
    if (texts.size() != pages.size()) return std::string();
    for (size_t i = 0; i < pages.size(); ++i) {
      QPDFPageObjectHelper& page = pages[i];
      QPDFObjectHandle form = document.copyForeignObject(texts[i].getFormXObjectForPage());
      // Resources may be inherited or shared between pages; true gives this page its own copy, so
      // the name added below does not appear on the others.
      QPDFObjectHandle resources = page.getAttribute("/Resources", true);
      if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
      }
      if (!resources.getKey("/XObject").isDictionary()) resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
      int suffix = 0;
      // A name the page does not use yet, so none of its own objects is replaced.
      const std::string name = resources.getUniqueResourceName("/Fx", suffix);
      resources.getKey("/XObject").replaceKey(name, form);
      const std::string place =
          page.placeFormXObject(form, name, page.getMediaBox().getArrayAsRectangle(), true, true, false);
      // The page's own drawing is closed in its own graphics state, so the texts land where the overlay put them.
      page.addPageContents(QPDFObjectHandle::newStream(&document, "q\n"), true);
      // The first Q closes the q put in front of the page's content, and the second pair encloses
      // the texts. The line breaks keep these operators apart from the neighbouring content.
      page.addPageContents(QPDFObjectHandle::newStream(&document, "\nQ\nq\n" + place + "\nQ\n"), false);
    }
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
  } catch (const std::exception&) {
    return std::string();
  }
}
