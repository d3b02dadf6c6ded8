#pragma once
// CQuoteDraw: the owner-drawn grid whose cells show quote fields: each cell is one field of one symbol, drawn by
// the shared quote-cell drawing in the grid's colour set. Grids that list symbols with their quotes (the tick
// grid among them) derive from it and only decide which field and symbol a cell shows.

#include <string>
#include <vector>

#include "config/FontRef.h"
#include "controls/Grid.h"
#include "controls/QuoteCell.h"

class CDC;
class CStockKey;
class IQuoteDataBuf;

class CQuoteDraw : public CGrid {
 public:
  CQuoteDraw() = default;
  ~CQuoteDraw() override = default;

 protected:
  // Draws a field of a symbol into the text rectangle of a cell (full: the whole cell) with the grid's colour
  // set: the key's quote, or the buffer's row when a buffer is given; list holds the rows' symbols. text brings
  // a prepared text for the fields that take one and returns the text drawn; the width drawn is returned.
  int DrawQuoteFieldCell(CDC& dc, int field, int row, const CStockKey* key, const std::vector<std::string>* list,
                         const CRect& text, const CFontRef& font, const CRect& full, std::string& cellText,
                         const IQuoteDataBuf* buffer, const QuoteCellOptions& options = QuoteCellOptions());
};
