#pragma once
// Header and footer texts drawn over every page of a printed PDF document, numbered page by page: "&p" in a
// text stands for the page's number, "&P" for the number of pages. The document is printed once; the texts of
// all pages are drawn into one overlay document (Qt's PDF writer) that is laid over the pages (libqpdf).

#include <string>

// Whether a header or footer text holds a page code.
bool HasPageCodes(const std::string& text);
// The text with every page code replaced, in one pass (a filled-in number is never read as a code again).
std::string FillPageCodes(const std::string& text, int page, int count);
// The document with the header centred at the top and the footer at the bottom of each page, marginMm from the
// page's edge; empty when the document does not read.
std::string OverlayPageTexts(const std::string& pdf, const std::string& header, const std::string& footer,
                             double marginMm);
// The pages of a PDF document; 0 when it does not read.
int PdfPageCount(const std::string& pdf);
