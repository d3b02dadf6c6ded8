#pragma once
// Filling one cell of a quote table: the field's text and colour for a symbol, its decoration (limit highlights,
// change triangles, trend arrows, bars, status marks and backgrounds) and the text fitted into the cell.

#include <functional>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "controls/QuoteCellSource.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CColorSet;
class CDC;
class CStockAttr;
class CStockKey;
class CWnd;

// Resource string whose text in a cell suppresses the flagged-field style.
constexpr UINT IDS_CELL_NO_FLAG = 40700;

// The switches of one cell.
struct QuoteCellOptions {
  BOOL triangle = TRUE;
  BOOL statusMark = TRUE;
  int* rulesSwitch = nullptr;
  BOOL nameSpacing = FALSE;
  int flaggedStyle = 0;
  int colorOverride = -1;
  BOOL secondaryStatusMark = FALSE;
  // Where a cell drawn from its key (no buffer given) finds its change mark: a grid that reads plain quote fields
  // from the keys keeps their marks in a buffer all the same.
  const IQuoteDataBuf* marks = nullptr;
};

// The exchange states behind the status marks (end of day, delayed, closed, in trading time), handed down by the
// market-data layer; without a source no state mark applies and every status counts as trading.
struct ExchangeStates {
  std::function<BOOL(int exchId, int field714)> isEOD;
  std::function<BOOL(int exchId, int field714)> isDelay;
  std::function<BOOL(int exchId, int field714)> isTWClose;
  std::function<BOOL(int status)> isInTradingTime;
};
void SetExchangeStates(const ExchangeStates& states);

int GetQuoteCellText(CWnd* grid, CDC* dc, const CStockKey* key, const IQuoteDataBuf* buffer,
                     const IQuoteSymbolList* list, const CFontRef& font, int row, int field, std::string& text,
                     COLORREF& colour, int& value, const CColorSet* colorSet, int* rulesSwitch);
int GetTickQuoteCellText(CWnd* grid, CDC* dc, const CStockKey* key, const IQuoteDataBuf* buffer,
                         const std::vector<std::string>* list, const CFontRef& font, int row, int field,
                         std::string& text, COLORREF& colour, int& value, const CColorSet* colorSet, int* rulesSwitch);

void DrawQuoteCell(CWnd* grid, CDC* dc, const CColorSet* colorSet, int field, int row, const CStockKey* key,
                   const IQuoteSymbolList* list, const CRect& cell, const CFontRef& font, const CRect& full,
                   std::string& text, const IQuoteDataBuf* buffer, int* width, const QuoteCellOptions& options);
void DrawTickQuoteCell(CWnd* grid, CDC* dc, const CColorSet* colorSet, int field, int row, const CStockKey* key,
                       const std::vector<std::string>* list, const CRect& cell, const CFontRef& font,
                       const CRect& full, std::string& text, const IQuoteDataBuf* buffer, int* width,
                       const QuoteCellOptions& options);

// The up or down triangle of a change cell (fields 78 and 269) right of where its text goes, in the text's
// colour, none for a missing or zero change; returns the room left for the text (the whole cell when the cell
// is too narrow for a triangle).
CRect DrawChangeTriangle(CDC* dc, const CRect& rc, const std::string& text, int value, COLORREF colour,
                         bool* drawn);
// The colour a changed cell is filled with (the setting's filled mark).
constexpr int CLR_CELL_HIGHLIGHT = 35;
void FillCellBackground(CDC* dc, const CColorSet* colorSet, const CRect& rect);
void DrawRatioBar(CDC* dc, const CRect& rect, int leftShare, COLORREF leftColour, int rightShare,
                  COLORREF rightColour, COLORREF frameColour, BOOL keepBackground);
void DrawSymbolName(CDC* dc, const CStockAttr* attr, const CRect& rect, const std::string& text, UINT alignment,
                    BOOL spacing);
std::string DrawTrendMarks(CDC* dc, const CFontRef& font, const CRect& rect, const std::string& marks, COLORREF flat,
                           COLORREF rise, COLORREF fall);
void DrawRangeBar(CDC* dc, const IQuoteDataBuf* buffer, const CRect& rect, COLORREF rise, COLORREF fall, int value,
                  COLORREF background);
void DrawScaleBar(CDC* dc, const IQuoteDataBuf* buffer, const CRect& rect, COLORREF colour, int value);
// The mark a price carries: the exchange's state (end of day "e", delayed "d", closed "c"), else its status (a
// trial match "*", a closing "s", an alert "!", the secondary marks "*" and "#" when asked), else the move
// against field 82 (arrow 1 up, -1 down, 2 unchanged); none when nothing applies.
struct PriceStatusMark {
  std::string text;
  COLORREF colour = 0;
  int arrow = 0;
  bool Any() const { return !text.empty() || arrow != 0; }
};
PriceStatusMark ChoosePriceStatusMark(const CColorSet* colorSet, int status, int field48, int field82,
                                      COLORREF textColour, COLORREF rise, COLORREF fall, int exchId, int field714,
                                      BOOL secondary);
CRect DrawQuoteStatusMark(CDC* dc, const CFontRef& font, const CColorSet* colorSet, const CRect& rect, int status,
                          int field48, int field82, COLORREF textColour, COLORREF rise, COLORREF fall, int exchId,
                          int field714, BOOL secondary);
// ">>" when the window has a main frame that is not in bare full screen.
std::string GetMoreColumnsMark(CWnd* window);
void GetExtAttrV1List(const CStockKey* key, std::vector<std::string>& list);
