/*
 * Draws one quote cell through the shared tick-cell routine, handing it the grid itself and the
 * grid's colour set, and turns the width reported through a pointer into the return value.
 */
#include "controls/QuoteDraw.h"

#include "platform/ui/DC.h"

int CQuoteDraw::DrawQuoteFieldCell(CDC& dc, int field, int row, const CStockKey* key,
                                   const std::vector<std::string>* list, const CRect& text, const CFontRef& font,
                                   const CRect& full, std::string& cellText, const IQuoteDataBuf* buffer,
                                   const QuoteCellOptions& options) {
  int drawn = 0;
  DrawTickQuoteCell(this, &dc, GetColorSet(), field, row, key, list, text, font, full, cellText, buffer, &drawn,
                    options);
  return drawn;
}
