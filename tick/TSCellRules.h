#pragma once
// CTSCellRules: the cell rules both time-and-sales lists share (the tick pane's list and the base of the module
// lists): the column sets by symbol type, the titles, a tick field's display form, volume units and texts, the
// colours of a price against the limits and the reference, and fitting a text into a cell. Each rule reads the
// key it is handed, so a list keeps only its numbers into the key's tick arrays.

#include <string>

#include "platform/ui/Rect.h"
#include "platform/core/WinTypes.h"
#include "tick/TickConstants.h"

class CColorSet;
class CDC;
class CFont;
class CStockKey;

// A price at one of the day's limits takes the limit's back and text colour indices (limit-up where the two limits
// are one price): true then, false and both left as they are otherwise. The lists' price colours and the pane's
// level and information windows all colour a limit price so.
bool LimitColours(const CStockKey& key, int price, int& back, int& text);

class CTSCellRules {
 public:
  // The six column sets of the lists and their counts.
  static void FillColumnSets(int sets[kTSColumnSets][kTSMaxColumns], int counts[kTSColumnSets]);
  // The set a symbol type takes.
  static int ColumnSetOf(int symbolType);
  // Whether a symbol of the type shows its price title as an index (types 2, 3, 4, 11, 15).
  static BOOL IsIndexLike(int symbolType);
  // The title of a column code; the price's depends on the key's symbol type.
  static std::string ColumnTitle(const CStockKey* key, int code);
  // A list entry's field text in its display form and its value: an entry of 0 or more is tick n of the
  // frequency, a negative one -1 - i note tick i. 0 and an empty text without a key.
  static int TickFieldText(const CStockKey* key, int frequency, int entry, int code, std::string& text, int option);
  static int TickFieldValue(const CStockKey& key, int frequency, int entry, int code);
  // The note name of a note entry, empty for a main tick or without a key.
  static std::string NoteName(const CStockKey* key, int entry);
  static int VolumeUnit(const CStockKey* key, int code, int entry);
  static int PriceFormatOption(const CStockKey* key, int code, int entry);
  // The tick pane's list's rule: true for symbol type 16 with sub type 2, 201 to 205 or 301 to 304.
  static BOOL HasTickNotes(const CStockKey* key);
  // The display text of a volume or quantity whose value and raw text were read, in the unit given.
  static std::string VolumeDisplay(const CStockKey* key, int code, int value, const std::string& raw, int unit);
  // The colours of a price (text index, background index): the limit colours at a limit, else up, down or even
  // against the reference.
  static void PriceColors(const CStockKey* key, int value, int& text, int& back);
  // A price cell's look: the missing text (string 39128) for 0 or the missing value, else the price's colours;
  // text keeps the price's text then.
  static void PriceLook(const CStockKey* key, int value, std::string& text, int& textColor, int& backColor);
  // The text colour of a volume: by the move from the row before for the index-like types, else by the side.
  static int VolumeColor(const CStockKey& key, int frequency, int entry, int before, int symbolType);
  // FALSE for an empty text; a text too wide even for "9..." ("國..." for titles) becomes string 39123 (FALSE).
  static BOOL FitTextToCell(CDC* dc, std::string& text, const CRect& cell, BOOL numeric);
  // Draws a fitted text right-aligned in the cell in the colours (indices of the set); a background other than
  // the list's own is filled first.
  static void DrawCellText(CDC* dc, const CColorSet* colours, const std::string& text, const CRect& cell,
                           int textColor, int backColor, BOOL numeric);
  // A price and its note suffix in one cell: the suffix in its own strip at the right (at least strip wide),
  // the price ending where the strip begins; string 39123 when the two do not fit together. Without a suffix
  // only the price.
  static void DrawPriceWithSuffix(CDC* dc, const CColorSet* colours, const std::string& text,
                                  const std::string& suffix, const CRect& cell, int strip, int textColor,
                                  int backColor);
  // hh:mm:ss of seconds of the day.
  static std::string DaySecondsText(int seconds);
};

// Selects a font into a DC for a scope (nothing without a font) and puts the one before back.
class CTSFontScope {
 public:
  CTSFontScope(CDC* dc, CFont* font);
  ~CTSFontScope();
  CTSFontScope(const CTSFontScope&) = delete;
  CTSFontScope& operator=(const CTSFontScope&) = delete;

 private:
  CDC* m_dc;
  CFont* m_font;
  CFont* m_old = nullptr;
};
