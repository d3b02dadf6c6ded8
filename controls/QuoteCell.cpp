/*
 * Turns one quote field of one grid row into text, a colour and a drawing. CellText settles text,
 * value and colour from the quote buffer or the stock key; DrawCell calls it first, then lays down
 * flags, marks, limit backgrounds and bars, and draws the text in whatever part of the cell is
 * left. The entry points for the two kinds of symbol list wrap their list in a row-to-id function
 * and share that code. The exchange callbacks are the only state kept between calls; they sit
 * behind a mutex and decide the letter marks beside a price.
 */
#include "controls/QuoteCell.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "controls/CellText.h"
#include "controls/StockValueFormat.h"
#include "controls/ValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"

namespace {

// Colour indices of the cell drawing besides the shared ones.
constexpr int CLR_FLAG_FRAME = 60;
constexpr int CLR_BAR_BACK = 302;
constexpr int CLR_MARK_ALERT = 470;
constexpr int CLR_MARK_SIM = 474;
constexpr int CLR_MARK_DELAY = 545;
constexpr int CLR_MARK_EOD = 546;
constexpr int CLR_MARK_CLOSED = 547;

// DT_NOPREFIX keeps an ampersand in a name from turning into an underline, and DT_VCENTER takes
// effect only together with DT_SINGLELINE.
constexpr UINT kDrawFlags = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

bool OneOf(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (s == v) return true;
  return false;
}

bool Between(int v, int low, int high) { return v >= low && v <= high; }

// Fields that hold a price comparable with the day's limits. Only these can get the limit
// background or a status mark in DrawCell.
bool IsLimitField(int field) {
  return Between(field, kFieldReference, kFieldLimitDown) ||
         Between(field, kFieldBookBidPrice, kFieldBookBidPriceLast) ||
         Between(field, kFieldBookAskPrice, kFieldBookAskPriceLast) || Between(field, kFieldLast, kFieldAsk) ||
         Between(field, kFieldPreviousPrice, kFieldPreviousPricesLast) ||
         OneOf(field, {kFieldChainPrice, kFieldAverage, kFieldTextPrice, kCalcDaysLeft, kFieldSimLast});
}

// Fields that name the symbol; DrawCell fills these with a status background for statuses 2, 3 and
// 7.
bool IsSymbolTextField(int field) {
  return OneOf(field, {kFieldSymbolID, kFieldName, kFieldSpecialTitle, kQuoteFieldNameAlt2, kQuoteFieldNameAlt3,
                       kQuoteFieldNameAlt4});
}

struct StatesHolder {
  std::mutex mutex;
  ExchangeStates states;
};

// A function-local static is built on first use, so the states can be set or read during static
// initialisation of other files, whatever the order.
StatesHolder& States() {
  static StatesHolder holder;
  return holder;
}

// Hands out a copy so that the callbacks run with the lock released. The mutex is not recursive: a
// callback that called SetExchangeStates under the lock would deadlock.
ExchangeStates CurrentStates() {
  std::lock_guard lock(States().mutex);
  return States().states;
}

// Measures with the font currently selected into the DC, so callers must select the cell's font
// before relying on the result.
int TextWidth(CDC* dc, const std::string& text) { return text.empty() ? 0 : dc->GetTextExtent(text).cx; }

// Without a key the status is empty; the comparisons below then match no status, and std::atoi
// makes it 0.
std::string StatusText(const CStockKey* key) {
  std::string status;
  if (key != nullptr) key->GetFieldString(kFieldStatus, status, 0);
  return status;
}

// The symbol's name through the stock manager's symbol table, or the id itself when it is unknown.
std::string DisplayName(const std::string& id) {
  std::string name;
  const CSymbolTableMgr* table = GetStockSymbolTable();
  if (table != nullptr && table->LookUpSymbolGetString(kSymLookUpName, id, "", name)) return name;
  return id;
}

using RowSymbol = std::function<BOOL(int row, std::string& id)>;

// Goes through the fields from special to general, and the first matching branch returns. The
// result is 1 on every path, so callers learn about absence from value (kMissingValue) or from the
// text "--". Some branches return without writing text, which then keeps what the caller passed
// in.
int CellText(CWnd* grid, const CStockKey* key, const IQuoteDataBuf* buffer, const RowSymbol& rowSymbol, int row,
             int field, std::string& text, COLORREF& colour, int& value, const CColorSet* colorSet, int* rulesSwitch) {
  colour = colorSet != nullptr ? colorSet->GetColor(CLR_TEXT) : 0;
  value = kMissingValue;
  // The buffer wins over the key when both are given. Later branches test buffer == nullptr for
  // the same reason: only text read from the key is formatted again here.
  auto fromSource = [&]() {
    if (buffer != nullptr) return buffer->GetFieldValue(row, field, text);
    if (key != nullptr) return key->GetFieldString(field, text, 0);
    text = "--";
    return kMissingValue;
  };
  // Captures value and text by reference, so it must be called after both are final; calling it
  // earlier would colour the cell by the missing value.
  auto byRule = [&]() { colour = GetFieldValueColor(grid, colorSet, key, field, value, rulesSwitch, text); };
  std::string rowId;
  // An empty function counts as no list. A row the list cannot name falls back to the key's own
  // id.
  const bool haveRow = rowSymbol && rowSymbol(row, rowId);
  const std::string symbol = haveRow ? rowId : key != nullptr ? key->GetAttr().GetID() : std::string();

  // Handled before the quote is checked, so a row shows its id and name even while it has no valid
  // quote or no key at all.
  if (field == 1 || field == 2) {
    if (haveRow) {
      text = field == 1 ? rowId : DisplayName(rowId);
    } else if (key != nullptr) {
      value = key->GetFieldString(field, text, 0);
    } else {
      text = "--";
    }
    // An id taken from the list keeps the plain text colour; the other cases are coloured by
    // symbol.
    if (!(field == 1 && haveRow)) colour = GetSymbolColor(symbol, colorSet);
    return 1;
  }
  // From here on the key is known to be non-null, and the branches below dereference it without
  // testing again.
  if (key == nullptr || !key->IsQuoteValid()) {
    text = "--";
    return 1;
  }
  const int type = key->GetAttr().GetSymbolType();
  if (field == kTickFieldAmount) return 1;
  if (OneOf(field, {kFieldSpecialTitle, kQuoteFieldNameAlt2, kQuoteFieldNameAlt3, kQuoteFieldNameAlt4})) {
    value = fromSource();
    colour = GetSymbolColor(symbol, colorSet);
    return 1;
  }
  if (field == kFieldStockValue) {
    if (buffer != nullptr) {
      value = buffer->GetFieldValue(row, field, text);
    } else if (key->GetStockValue() != kMissingDouble) {
      // For some symbol types the stock value is shown in the manner of a total volume, for the
      // others with a unit name.
      if (CStockKey::IsShowStockValueFieldAsVol(type))
        FormatStockField(key, text, key->GetStockValue(), kFieldTotalVolume, nullptr, FALSE);
      else
        FormatUnitNameValue(key->GetStockValue(), text, FALSE);
    } else {
      text = "--";
    }
    // The text is tested rather than the value, because the key path does not set value and leaves
    // it at kMissingValue.
    if (text != "--") byRule();
    return 1;
  }
  if (field == kFieldSelfReferencedPrice || field == kFieldSignedReading) {
    value = fromSource();
    if (buffer == nullptr && field == kFieldSelfReferencedPrice && value != kMissingValue)
      FormatStockValue(key->GetAttr().GetID(), type, key->GetAttr().GetSubType(), text, value,
                       kFieldSelfReferencedPrice, key->GetField(kFieldSelfReferencedPrice),
                       key->GetField(kFieldTradeUnit), nullptr, FALSE);
    if (value != kMissingValue) byRule();
    return 1;
  }
  if (Between(field, kFieldBookBidVolume, kFieldBookBidVolumeLast) ||
      Between(field, kFieldBookAskVolume, kFieldBookAskVolumeLast) || field == kFieldBidSize ||
      field == kFieldAskSize) {
    if (buffer != nullptr) {
      value = buffer->GetFieldValue(row, field, text);
    } else {
      // The best bid's and ask's sizes are read from the book's first level.
      value = key->GetField(field == kFieldBidSize   ? kFieldBookBidVolume
                            : field == kFieldAskSize ? kFieldBookAskVolume
                                                     : field);
      if (value != kMissingValue) FormatStockField(key, text, value, field, nullptr, FALSE);
    }
    if (value == kMissingValue) return 1;
    byRule();
    return 1;
  }
  if (field == kFieldRisingStocks || field == kFieldFallingStocks) {
    value = fromSource();
    if (value == kMissingValue) return 1;
    if (buffer == nullptr && OneOf(type, {2, 3, 4, 16})) FormatStockField(key, text, value, field, nullptr, FALSE);
    byRule();
    return 1;
  }
  if (OneOf(field, {kFieldChange, kFieldUnderlyingChange, kFieldChangeRatio, kFieldUnderlyingChangeRatio})) {
    // Read from the key even when a buffer is given. The last argument differs between the changes
    // (1) and the ratios (2); a missing ratio keeps the plain colour, while a change goes through
    // the rule in either case.
    value = key->GetFieldString(field, text, field == kFieldChange || field == kFieldUnderlyingChange ? 1 : 2);
    if ((field == kFieldChangeRatio || field == kFieldUnderlyingChangeRatio) && value == kMissingValue) return 1;
    byRule();
    return 1;
  }
  if (field == kFieldOuterShare) {
    if (buffer != nullptr)
      value = buffer->GetFieldValue(row, field, text);
    else if (type != 15 && key->GetField(kTickFieldTime) >= 1)
      value = key->GetFieldString(field, text, 0);
    // No rule colour here: DrawCell draws this field as a two-part bar from the value.
    return 1;
  }
  if (field == kFieldTextPrice || field == kBoardFieldEllipsized) {
    value = fromSource();
    // This field's placeholder can be "--/--" as well as "--", and neither is to be coloured.
    if (text != "--/--" && text != "--") byRule();
    return 1;
  }
  if (key->GetAttr().GetHeaderSize() < 0) return 1;
  value = fromSource();
  if (text == "--") return 1;
  const bool orderField =
      Between(field, kTickFieldBidOrderVolume, kTickFieldAskOrders) || field == kTickFieldTradedTotal;
  const bool outerInner = field == kBATableFieldOuterVolume || field == kBATableFieldInnerVolume;
  if (buffer == nullptr &&
      (orderField || outerInner || Between(field, kFieldBidOrderCount, kFieldOuterInnerRatio) ||
       OneOf(field, {kFieldPriceBase, kTickFieldVolume, kFieldTotalVolume, kFieldRisingStocks, kFieldFallingStocks,
                     kTickFieldTradeCount, kFieldStockValue})))
    FormatStockField(key, text, value, field, nullptr, FALSE);
  // These combinations show a placeholder although a value was read. Returning before the rule
  // keeps the placeholder in the plain text colour; value still holds the number.
  if ((orderField && type == 10) || (outerInner && type == 15 && key->GetAttr().GetSubType() != 1)) {
    text = "--";
    return 1;
  }
  byRule();
  return 1;
}

// The order matters: the text is settled first because later steps test it for "--"; backgrounds
// come before marks, and marks before the text, since each mark narrows rc for what follows.
// Nothing is drawn without a font, a DC and a colour set. When width is non-null it receives the
// room the content wants, with 2 pixels added.
void DrawCell(CWnd* grid, CDC* dc, const CColorSet* colorSet, int field, int row, const CStockKey* key,
              const RowSymbol& rowSymbol, const CRect& cell, const CFontRef& font, const CRect& full,
              std::string& text, const IQuoteDataBuf* buffer, int* width, const QuoteCellOptions& options,
              bool flaggedStyle) {
  if (!font || dc == nullptr || colorSet == nullptr) return;
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const int oldMode = dc->GetBkMode();
  const COLORREF oldBack = dc->GetBkColor();
  COLORREF colour = 0;
  int value = kMissingValue;
  CellText(grid, key, buffer, rowSymbol, row, field, text, colour, value, colorSet, options.rulesSwitch);
  if (options.colorOverride >= 0) colour = colorSet->GetColor(options.colorOverride);
  // The width of a digit, measured only by the cells that place something by it.
  int digitWidth = -1;
  // Measured once at most per cell, and only after the font has been selected above, so the result
  // is in the cell's own font.
  auto w8 = [&] {
    if (digitWidth < 0) digitWidth = TextWidth(dc, "8");
    return digitWidth;
  };

  // A row whose text comes from the key can still take its flags from options.marks; the text does
  // not switch to that buffer.
  const IQuoteDataBuf* marks = buffer != nullptr ? buffer : options.marks;
  if (flaggedStyle && key != nullptr && marks != nullptr && marks->GetFieldFlag(row, field) != 0 &&
      marks->GetFieldState(row, field) != 0) {
    const std::string noFlag = LoadString(IDS_CELL_NO_FLAG);
    // The empty test is needed because find() with an empty string succeeds in every text, which
    // would suppress the flag for all cells.
    if (noFlag.empty() || text.find(noFlag) == std::string::npos) {
      if (options.flaggedStyle == 0 && cell.Width() > w8())
        CDrawFunc::DrawChartBorder(dc, cell, colorSet->GetColor(CLR_FLAG_FRAME));
      if (options.flaggedStyle == 1) FillCellBackground(dc, colorSet, full);
      // Style 3 underlines: a strip one pixel high on the cell's last row, drawn only when more
      // than a digit's width remains inside it.
      if (options.flaggedStyle == 3 && cell.Width() - 2 > w8())
        dc->FillSolidRect(CRect(cell.left + 1, cell.bottom - 1, cell.right - 1, cell.bottom),
                          colorSet->GetColor(CLR_FLAG_FRAME));
    }
  }

  // rc is the room left for the text and shrinks as marks are drawn; cell keeps the full bounds
  // for the width calculation below.
  CRect rc = cell;
  bool triangleDrawn = false;
  const std::string status = StatusText(key);
  if (IsLimitField(field) && key != nullptr && value != kMissingValue && text != "--") {
    // A last price in status 3 or 6 gets neither mark nor limit background unless IsSimMatchQuote
    // accepts the key.
    const bool plain = field == kFieldLast && (status == "6" || status == "3") && !IsSimMatchQuote(key);
    if (!plain) {
      if (options.statusMark && (field == kFieldLast || field == kCalcDaysLeft ||
                                 (field == kFieldTextPrice && key->GetAttr().GetSymbolType() == 17))) {
        rc = DrawQuoteStatusMark(dc, font, colorSet, rc, std::atoi(status.c_str()), key->GetField(kFieldLast),
                                 key->GetField(kFieldPreviousPrice), colorSet->GetColor(CLR_TEXT),
                                 colorSet->GetColor(CLR_UP), colorSet->GetColor(CLR_DOWN), key->GetAttr().GetExchID(),
                                 key->GetField(kFieldExchAuth), options.secondaryStatusMark);
      }
      COLORREF upBack = colorSet->GetColor(CLR_LIMIT_UP_BACK), downBack = colorSet->GetColor(CLR_LIMIT_DOWN_BACK);
      // A field whose rule is the swapped one also swaps the two limit backgrounds, to agree with
      // its text colour.
      if (GetFieldColorRule(field, colorSet) == kFieldRuleFollowSwapped) std::swap(upBack, downBack);
      if (value == key->GetField(kFieldLimitUp) || value == key->GetField(kFieldLimitDown)) {
        // Opaque mode makes the later DrawText paint this colour behind the characters. If both
        // limits equal the value, the upper one decides. Mode and colour are put back at the end.
        dc->SetBkMode(OPAQUE);
        dc->SetBkColor(value == key->GetField(kFieldLimitUp) ? upBack : downBack);
      }
    }
  }
  if ((field == kFieldChange || field == kFieldUnderlyingChange) && key != nullptr && options.triangle)
    rc = DrawChangeTriangle(dc, rc, text, value, colour, &triangleDrawn);
  if (field == kFieldOuterShare) {
    int left = 0, right = 0;
    if (value != kMissingValue && text != "--") {
      text.clear();
      if (value != -1) {
        // Rounds to the nearest ten, then splits into whole percentages: 62345 gives g = 6235,
        // left = 62 and right = 3765 / 100 = 37. Both divisions cut off, so the two may add up to
        // 99. A value of -1 leaves both at 0, which draws the empty bar.
        const int g = (value + 5) / 10;
        left = g / 100;
        right = (10000 - g) / 100;
      }
    }
    DrawRatioBar(dc, rc, left, colorSet->GetColor(CLR_LIMIT_DOWN_BACK), right, colorSet->GetColor(CLR_UP),
                 colorSet->GetColor(CLR_BAR_BACK), FALSE);
  }
  if (field == kFieldTrendMarks || field == kFieldSecondTrendMarks) {
    // The letters are input for the drawing, not text to show; the function returns an empty
    // string so that they are not printed over the arrows.
    text = DrawTrendMarks(dc, font, rc, text, colorSet->GetColor(CLR_TEXT), colorSet->GetColor(CLR_UP),
                          colorSet->GetColor(CLR_DOWN));
  }
  if (field == kFieldRangeBar) {
    text.clear();
    if (key != nullptr && value != kMissingValue)
      DrawRangeBar(dc, buffer, rc, colorSet->GetColor(CLR_UP), colorSet->GetColor(CLR_DOWN), value,
                   colorSet->GetColor(CLR_BAR_BACK));
  }
  if (field == kFieldScaleBar) {
    text.clear();
    DrawScaleBar(dc, buffer, rc, colorSet->GetColor(CLR_UP), value);
  }

  if (width != nullptr) {
    int textWidth = TextWidth(dc, text);
    // Text fields are measured from the left edge, all others from the right, matching how they
    // are aligned.
    if (IsTextField(field)) {
      *width = std::min(cell.right, cell.left + textWidth) - cell.left + 2;
    } else {
      int right = rc.right;
      if (field == kFieldLast || field == kCalcDaysLeft || field == kFieldTextPrice) {
        right = cell.right + 1;
        textWidth += w8();
      }
      // Adds room for the triangle. With a text of 30, a digit of 6 and rc.right at 100, textWidth
      // becomes 43, left is 57 and the width is 45.
      if (field == kFieldChange || field == kFieldUnderlyingChange) textWidth += 2 * w8() + 1;
      if (field == kFieldChangeRatio || field == kFieldUnderlyingChangeRatio) textWidth += 1;
      const int left = std::max(cell.left, right - textWidth);
      *width = right - left + 2;
    }
  }

  dc->SetTextColor(colour);
  UINT align = DT_RIGHT;
  FitCellText(dc, font, text, &align, rc, field);
  if (IsSymbolTextField(field) && key != nullptr) {
    const int statusBack = status == "3" ? CLR_STATUS3_BACK : status == "2" ? CLR_STATUS2_BACK
                           : status == "7" ? CLR_STATUS7_BACK : -1;
    // Filled after the marks and before the text, over the room that is left in rc.
    if (statusBack >= 0) {
      const COLORREF back = colorSet->GetColor(statusBack);
      dc->FillSolidRect(rc, back);
      // A text whose colour equals the new background would vanish, so it takes the colour
      // GetSymbolTextColor gives. Status 7 has no such test.
      const bool clash = status == "3" ? colour == back || IsStatus51Color(colour, colorSet)
                         : status == "2" ? colour == back || IsStatus50Color(colour, colorSet) : false;
      if (clash) dc->SetTextColor(GetSymbolTextColor(text, colorSet));
    }
  }
  if (options.nameSpacing && field == 2) {
    DrawSymbolName(dc, key != nullptr ? &key->GetAttr() : nullptr, rc, text, align, TRUE);
  } else if (IsTextField(field)) {
    dc->DrawText(text, &rc, DT_LEFT | kDrawFlags);
  } else if (field == kFieldTextPrice || field == kBoardFieldEllipsized) {
    // Shortened here by the code's own routine, which is why the DrawText below omits
    // DT_END_ELLIPSIS.
    EllipsizeText(dc, font, text, rc);
    dc->DrawText(text, &rc, align | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
  } else if (!((field == kFieldChange || field == kFieldUnderlyingChange || field == kFieldAsk) && !triangleDrawn &&
                text.empty())) {
    dc->DrawText(text, &rc, align | kDrawFlags);
  }
  // The DC is shared by the whole grid, so an opaque mode or this cell's font left behind would
  // carry over into the next cell.
  dc->SetBkMode(oldMode);
  dc->SetBkColor(oldBack);
  dc->SelectObject(oldFont);
}

// The lambda keeps the bare pointer, so the list must outlive it; here it is used only within one
// call. A null list gives an empty function, which CellText treats as no list.
RowSymbol FromList(const IQuoteSymbolList* list) {
  if (list == nullptr) return nullptr;
  return [list](int row, std::string& id) { return list->GetSymbolIDBuf(row, id); };
}

RowSymbol FromTexts(const std::vector<std::string>* list) {
  if (list == nullptr) return nullptr;
  return [list](int row, std::string& id) {
    // A row outside the list reports FALSE instead of indexing, and CellText then uses the key's
    // id.
    if (row < 0 || row >= static_cast<int>(list->size())) return FALSE;
    GetListSymbol(id, *list, row, FALSE);
    return TRUE;
  };
}

}  // namespace

// Replaces the whole set at once. A mark being chosen meanwhile finishes with the copy it took;
// the next one sees the new callbacks.
void SetExchangeStates(const ExchangeStates& states) {
  std::lock_guard lock(States().mutex);
  States().states = states;
}

int GetQuoteCellText(CWnd* grid, CDC*, const CStockKey* key, const IQuoteDataBuf* buffer,
                     const IQuoteSymbolList* list, const CFontRef&, int row, int field, std::string& text,
                     COLORREF& colour, int& value, const CColorSet* colorSet, int* rulesSwitch) {
  return CellText(grid, key, buffer, FromList(list), row, field, text, colour, value, colorSet, rulesSwitch);
}

int GetTickQuoteCellText(CWnd* grid, CDC*, const CStockKey* key, const IQuoteDataBuf* buffer,
                         const std::vector<std::string>* list, const CFontRef&, int row, int field, std::string& text,
                         COLORREF& colour, int& value, const CColorSet* colorSet, int* rulesSwitch) {
  return CellText(grid, key, buffer, FromTexts(list), row, field, text, colour, value, colorSet, rulesSwitch);
}

void DrawQuoteCell(CWnd* grid, CDC* dc, const CColorSet* colorSet, int field, int row, const CStockKey* key,
                   const IQuoteSymbolList* list, const CRect& cell, const CFontRef& font, const CRect& full,
                   std::string& text, const IQuoteDataBuf* buffer, int* width, const QuoteCellOptions& options) {
  DrawCell(grid, dc, colorSet, field, row, key, FromList(list), cell, font, full, text, buffer, width, options, true);
}

void DrawTickQuoteCell(CWnd* grid, CDC* dc, const CColorSet* colorSet, int field, int row, const CStockKey* key,
                       const std::vector<std::string>* list, const CRect& cell, const CFontRef& font,
                       const CRect& full, std::string& text, const IQuoteDataBuf* buffer, int* width,
                       const QuoteCellOptions& options) {
  // The final false switches off the flag frame, fill and underline, whatever options.flaggedStyle
  // says.
  DrawCell(grid, dc, colorSet, field, row, key, FromTexts(list), cell, font, full, text, buffer, width, options,
           false);
}

// Places the triangle just left of the right-aligned text and returns the room to its right. With
// a cell from 0 to 100, a digit of 6 and a text of 24, the box runs from 100 - 10 - 24 = 66 to 66
// + 9 = 75, leaving 25 for the text.
CRect DrawChangeTriangle(CDC* dc, const CRect& rc, const std::string& text, int value, COLORREF colour,
                         bool* drawn) {
  if (drawn != nullptr) *drawn = false;
  if (dc == nullptr) return rc;
  const int digit = TextWidth(dc, "8");
  const int textWidth = TextWidth(dc, text);
  CRect box(0, rc.top + rc.Height() / 5, 0, rc.bottom - rc.Height() / 5);
  box.left = std::max(rc.left, rc.right - static_cast<int>(1.8 * digit) - textWidth);
  // A "--" gets a box of zero width, so no room is taken for a triangle that will not be drawn.
  box.right = text == "--" ? box.left : box.left + static_cast<int>(1.5 * digit);
  // A cell too narrow for the triangle and a digit keeps its whole width for the text.
  if (box.Width() + digit > rc.Width()) return rc;
  // A change of 0 draws no triangle but still gives up its room, so the text rectangle is the same
  // as for a non-zero change of equal width.
  if (value != kMissingValue && text != "--" && value != 0) {
    CDrawFunc::DrawTriangle(dc, box, value > 0, colour);
    if (drawn != nullptr) *drawn = true;
  }
  CRect rest = rc;
  rest.left = box.right;
  return rest;
}

void FillCellBackground(CDC* dc, const CColorSet* colorSet, const CRect& rect) {
  if (dc == nullptr || colorSet == nullptr || rect.IsRectEmpty()) return;
  dc->FillSolidRect(rect, colorSet->GetColor(CLR_CELL_HIGHLIGHT));
}

void DrawRatioBar(CDC* dc, const CRect& rect, int leftShare, COLORREF leftColour, int rightShare,
                  COLORREF rightColour, COLORREF frameColour, BOOL keepBackground) {
  if (dc == nullptr) return;
  const CRect bar(rect.left + 2, rect.top + 3, rect.right - 2, rect.bottom - 4);
  if (bar.IsRectEmpty() || bar.Width() < 1) return;
  // No shares at all means no data: the bar is one plain block, or nothing when the caller wants
  // its background kept.
  if (leftShare == 0 && rightShare == 0) {
    if (!keepBackground) dc->FillSolidRect(bar, frameColour);
    return;
  }
  const CRect parts(bar.left + 3, bar.top + 1, bar.right - 3, bar.bottom - 1);
  CDrawFunc::DrawChartBorder(dc, bar, frameColour);
  if (leftShare >= 100) {
    dc->FillSolidRect(parts, leftColour);
    return;
  }
  if (rightShare >= 100) {
    dc->FillSolidRect(parts, rightColour);
    return;
  }
  // The split is scaled on the outer bar but starts at the inner one, hence the clamps. With bar
  // 10 to 60 and parts 13 to 57, a share of 62 splits at 13 + 30 = 43; a share of 99 would give 61
  // and is held at 57.
  const int split = parts.left + (bar.Width() - 1) * leftShare / 100;
  dc->FillSolidRect(CRect(parts.left, parts.top, std::min(split, parts.right), parts.bottom), leftColour);
  dc->FillSolidRect(CRect(std::min(split, parts.right), parts.top, parts.right, parts.bottom), rightColour);
}

void DrawSymbolName(CDC* dc, const CStockAttr* attr, const CRect& rect, const std::string& text, UINT alignment,
                    BOOL spacing) {
  if (dc == nullptr) return;
  std::string name = text;
  const int type = attr != nullptr ? attr->GetSymbolType() : 0;
  if (spacing && OneOf(type, {1, 2, 3, 4, 11, 12}) && CodePageByteLength(name, CodePage::Big5) == 4) {
    // Two double-byte characters: a full-width space between them lines the name up with three-character names.
    const unsigned char lead = static_cast<unsigned char>(name[0]);
    // The string is UTF-8 although its length was judged in Big5, so the insertion point comes
    // from the lead byte: 0xE5 starts a three-byte character, and the space goes in after byte 3.
    // Cutting elsewhere would break the character.
    const size_t first = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    if (first < name.size()) name.insert(first, "\xE3\x80\x80");
  }
  CRect r = rect;
  dc->DrawText(name, &r, alignment | kDrawFlags);
}

std::string DrawTrendMarks(CDC* dc, const CFontRef& font, const CRect& rect, const std::string& marks, COLORREF flat,
                           COLORREF rise, COLORREF fall) {
  if (dc == nullptr || !font) return std::string();
  const int slot = TextWidth(dc, "s");
  if (slot <= 0) return std::string();
  // Room for 12 marks, flush right: with a slot of 5 in a cell ending at 100 the first mark starts
  // at 40. A narrower cell starts at its left edge and drops the marks that no longer fit.
  int x = std::max(rect.left, rect.right - 12 * slot);
  for (char c : marks) {
    if (x + slot > rect.right) break;
    const CRect box(x, rect.top + rect.Height() / 4, x + slot, rect.bottom - rect.Height() / 4);
    if (c == 'U') CDrawFunc::DrawArrow(dc, box, TRUE, rise);
    if (c == 'D') CDrawFunc::DrawArrow(dc, box, FALSE, fall);
    if (c == 'E') CDrawFunc::DrawEven(dc, box, flat);
    // Advances for every letter, so an unknown one leaves a gap and the later marks keep their
    // places.
    x += slot;
  }
  return std::string();
}

void DrawRangeBar(CDC* dc, const IQuoteDataBuf* buffer, const CRect& rect, COLORREF rise, COLORREF fall, int value,
                  COLORREF background) {
  if (dc == nullptr) return;
  CRect bar(rect.left + 2, rect.top + 4, rect.right - 2, rect.bottom - 5);
  if (bar.IsRectEmpty()) return;
  int low = 0, high = 0;
  if (buffer != nullptr) buffer->GetRangeBounds(low, high);
  // One scale for both signs, so rises and falls can be compared between rows. With bounds -300
  // and 500, m is 500: a value of 250 fills half the bar and -100 a fifth, both from the left
  // edge.
  const int m = std::max(std::abs(low), std::abs(high));
  dc->FillSolidRect(bar, background);
  // Without a buffer, or with both bounds 0, only the background shows; this also keeps m from
  // being a zero divisor below.
  if (m <= 0) return;
  CRect filled = bar;
  if (value > 0) {
    // The product is formed in 64 bits because width times a large value can exceed an int. The
    // min keeps the bar within its frame.
    filled.right = bar.left + static_cast<int>(static_cast<long long>(bar.Width()) * std::min(value, m) / m);
    dc->FillSolidRect(filled, rise);
  } else if (value <= 0 && low < 0) {
    filled.right = bar.left + static_cast<int>(static_cast<long long>(bar.Width()) * std::min(-value, m) / m);
    dc->FillSolidRect(filled, fall);
  }
  if (value < low) dc->DrawText("-", &filled, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  if (value > m) dc->DrawText("+", &filled, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
}

void DrawScaleBar(CDC* dc, const IQuoteDataBuf* buffer, const CRect& rect, COLORREF colour, int value) {
  if (dc == nullptr || value == 0 || value == kMissingValue) return;
  CRect bar(rect.left + 2, rect.top + 4, rect.right - 2, rect.bottom - 5);
  if (bar.Width() <= 0) return;
  int low = 0, high = 0;
  if (buffer != nullptr) buffer->GetScaleBounds(low, high);
  // The length is measured from zero, not from low: with a high of 200, a value of 50 fills a
  // quarter. A value outside the bounds leaves the bar at full length and gets a sign below. high
  // > 0 also guards the division.
  if (value >= low && value <= high && high > 0)
    bar.right = bar.left + static_cast<int>(static_cast<long long>(bar.Width()) * value / high);
  dc->FillSolidRect(bar, colour);
  if (value < low) dc->DrawText("-", &bar, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  if (value > high) dc->DrawText("+", &bar, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
}

// The first matching test wins, so the exchange states outrank the status marks, and an arrow
// appears only when no text mark applies. Without a colour set the mark stays at its default.
PriceStatusMark ChoosePriceStatusMark(const CColorSet* colorSet, int status, int field48, int field82,
                                      COLORREF textColour, COLORREF rise, COLORREF fall, int exchId, int field714,
                                      BOOL secondary) {
  PriceStatusMark mark;
  if (colorSet == nullptr) return mark;
  const ExchangeStates states = CurrentStates();
  // If no trading-time callback is set, every status counts as trading time; an unset state
  // callback, in contrast, counts as false.
  const bool trading = !states.isInTradingTime || states.isInTradingTime(status);
  auto state = [&](const std::function<BOOL(int, int)>& test) { return trading && test && test(exchId, field714); };
  mark.colour = textColour;
  if (state(states.isEOD)) {
    mark.text = "e";
    mark.colour = colorSet->GetColor(CLR_MARK_EOD);
  } else if (state(states.isDelay)) {
    mark.text = "d";
    mark.colour = colorSet->GetColor(CLR_MARK_DELAY);
  } else if (state(states.isTWClose)) {
    mark.text = "c";
    mark.colour = colorSet->GetColor(CLR_MARK_CLOSED);
  } else if (((status == 3 || status == 6) && g_pSysParam->GetShowSimQuote()) || status == 7) {
    mark.text = "*";
    mark.colour = colorSet->GetColor(CLR_MARK_SIM);
  } else if (status == 1) {
    mark.text = "s";
  } else if (status == 2) {
    mark.text = "!";
    mark.colour = colorSet->GetColor(CLR_MARK_ALERT);
  } else if ((status == 4 || status == 8) && secondary) {
    mark.text = "*";
    mark.colour = colorSet->GetColor(CLR_MARK_SIM);
  } else if ((status == 5 || status == 9) && secondary) {
    mark.text = "#";
    mark.colour = colorSet->GetColor(CLR_MARK_SIM);
  } else if (field82 > 0 && field82 != kMissingValue) {
    // Compares the last price (field48) with the previous one (field82): 105 after 103 gives 1, an
    // arrow up; equal prices give 2, the level sign; a lower one gives -1. Statuses 4, 5, 8 and 9
    // also come here when secondary is off.
    mark.arrow = field82 < field48 ? 1 : field82 == field48 ? 2 : -1;
    mark.colour = mark.arrow == 1 ? rise : mark.arrow == -1 ? fall : textColour;
  }
  return mark;
}

// Draws the chosen mark at the right edge and returns what is left of it for the price. With a
// cell from 0 to 60 and a mark 6 wide, the slot is 53 to 59 and the price keeps 0 to 53. If
// nothing is drawn the rectangle comes back unchanged.
CRect DrawQuoteStatusMark(CDC* dc, const CFontRef& font, const CColorSet* colorSet, const CRect& rect, int status,
                          int field48, int field82, COLORREF textColour, COLORREF rise, COLORREF fall, int exchId,
                          int field714, BOOL secondary) {
  if (dc == nullptr || !font || colorSet == nullptr) return rect;
  const PriceStatusMark chosen =
      ChoosePriceStatusMark(colorSet, status, field48, field82, textColour, rise, fall, exchId, field714, secondary);
  if (!chosen.Any()) return rect;
  const std::string& mark = chosen.text;
  const COLORREF colour = chosen.colour;
  const int arrow = chosen.arrow;
  const int slotWidth = TextWidth(dc, arrow != 0 ? "s" : mark);
  CRect slot(rect.right - 1 - slotWidth, rect.top, rect.right - 1, rect.bottom);
  // The price takes precedence: a mark that does not fit is dropped, not clipped.
  if (slot.left < rect.left || slotWidth <= 0) return rect;
  if (arrow != 0) {
    // The arrow's box is as high as a digit and centred, so it lines up with the price instead of
    // growing with the row.
    const int h = dc->GetTextExtent("8").cy;
    const CRect box(slot.left, rect.top + (rect.Height() - h) / 2, slot.right, rect.top + (rect.Height() + h) / 2);
    if (arrow == 2)
      CDrawFunc::DrawEven(dc, box, colour);
    else
      CDrawFunc::DrawArrow(dc, box, arrow == 1, colour);
  } else {
    const COLORREF old = dc->SetTextColor(colour);
    CRect r = slot;
    dc->DrawText(mark, &r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SetTextColor(old);
  }
  return CRect(rect.left, rect.top, slot.left, rect.bottom);
}

// The mark appears only for an owner frame in the normal state; any other state, like a null
// window, gives an empty string.
std::string GetMoreColumnsMark(CWnd* window) {
  if (window == nullptr) return std::string();
  return GetOwnerFrameState(window) == OwnerFrameState::kNormal ? ">>" : std::string();
}

// Appends to the caller's list without clearing it, and leaves it untouched when there is no key
// or the attribute reads "--".
void GetExtAttrV1List(const CStockKey* key, std::vector<std::string>& list) {
  if (key == nullptr) return;
  const std::string attr = CStockKey::ParseExtAttr(key->GetExtAttrField(), "V1");
  if (attr == "--") return;
  std::string joined;
  size_t start = 0;
  // When no comma is left, comma becomes attr.size() and start then passes the end, which stops
  // the loop. Empty pieces are skipped, so "A,,B" yields A and B.
  while (start <= attr.size()) {
    size_t comma = attr.find(',', start);
    if (comma == std::string::npos) comma = attr.size();
    const std::string entry = attr.substr(start, comma - start);
    if (!entry.empty() && joined.find(entry) == std::string::npos) {
      list.push_back(entry);
      joined += (joined.empty() ? "" : ",") + entry;
    }
    start = comma + 1;
  }
}
