// The time-and-sales lists' shared cell rules.
#include "tick/TSCellRules.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"

namespace {

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an '&' in a text from
// turning into an underline.
constexpr UINT kTSCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
// One digit or one wide character plus dots: the least a cut-off text must still show.
// FitTextToCell measures these samples in the font selected at that moment.
constexpr const char* kTSNumericSample = "9...";
constexpr const char* kTSTitleSample = "國...";

// Zeroes the whole row first, so the slots past count hold 0 and not an earlier code. The copy is
// unchecked: a set may have at most kTSMaxColumns codes.
void SetColumnSet(int* set, int& count, std::initializer_list<int> codes) {
  std::fill(set, set + kTSMaxColumns, 0);
  std::copy(codes.begin(), codes.end(), set);
  count = static_cast<int>(codes.size());
}

// Types whose volume is coloured by the price move from the row before, not by the trade's side.
bool ColoursVolumeByMove(int symbolType) {
  // IsIndexLike's types plus 17; VolumeColor is the user.
  switch (symbolType) {
    case 2: case 3: case 4: case 11: case 15: case 17: return true;
    default: return false;
  }
}

}  // namespace

// The position of each set here is the number ColumnSetOf returns, so the two must change
// together. Set 5 is empty and no symbol type maps to it.
void CTSCellRules::FillColumnSets(int sets[kTSColumnSets][kTSMaxColumns], int counts[kTSColumnSets]) {
  SetColumnSet(sets[0], counts[0], {kTSCodeTime, kTSCodeBid, kTSCodeAsk, kTSCodePrice, kTSCodeVolume, kTSCodeQuantity});
  SetColumnSet(sets[1], counts[1], {kTSCodeTime, kTSCodePrice, kTSCodeVolume, kTSCodeQuantity});
  SetColumnSet(sets[2], counts[2], {kTSCodeTime, kTSCodePrice});
  SetColumnSet(sets[3], counts[3], {kTSCodeTime, kTSCodeBid, kTSCodeAsk, kTSCodeText});
  SetColumnSet(sets[4], counts[4], {kTSCodeTime, kTSCodeBid, kTSCodeAsk, kTSCodeVolume, kTSCodeQuantity});
  SetColumnSet(sets[5], counts[5], {});
}

// Types not listed, such as 5 or 32, take set 4, which has bid and ask but no price column. Type
// 26 takes the index-like types' set 1 although IsIndexLike is false for it, so its price column
// keeps the ordinary title.
int CTSCellRules::ColumnSetOf(int symbolType) {
  switch (symbolType) {
    case 1: case 6: case 9: case 12: case 13: case 16: case 18: case 27: return 0;
    case 2: case 3: case 4: case 11: case 15: case 26: return 1;
    case 7: case 10: case 14: case 19: return 2;
    case 17: return 3;
    default: return 4;
  }
}

BOOL CTSCellRules::IsIndexLike(int symbolType) {
  switch (symbolType) {
    case 2: case 3: case 4: case 11: case 15: return TRUE;
    default: return FALSE;
  }
}

std::string CTSCellRules::ColumnTitle(const CStockKey* key, int code) {
  switch (code) {
    case kTSCodeTime: return LoadString(kTSStrTime);
    case kTSCodePrice:
      return LoadString(key != nullptr && IsIndexLike(key->GetAttr().GetSymbolType()) ? kTSStrIndexPrice
                                                                                       : kTSStrPrice);
    case kTSCodeBid: return LoadString(kTSStrBid);
    case kTSCodeAsk: return LoadString(kTSStrAsk);
    case kTSCodeVolume: return LoadString(kTSStrVolume);
    case kTSCodeQuantity: return LoadString(kTSStrQuantity);
    case kTSCodeText: return LoadString(kTSStrText);
    default: return std::string();
  }
}

// hh:mm:ss of seconds of the day, as "%02d:%02d:%02d" writes them, without printf for the common case: every
// visible row's time is written on each paint and each measurement.
std::string CTSCellRules::DaySecondsText(int seconds) {
  // For example 34215 gives 34215 / 3600 = 9 hours, 570 % 60 = 30 minutes and 15 seconds:
  // "09:30:15". The seconds must not be negative, since the digits are made by adding to '0';
  // TickFieldText tests for that before it calls.
  const int hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  // From 360000 seconds on the hours need three digits, which the fixed array below has no room
  // for.
  if (hours > 99) return StrFormat("%02d:%02d:%02d", hours, minutes, rest);
  const char text[] = {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
                       static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10), ':',
                       static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
  return std::string(text, sizeof text);
}

int CTSCellRules::TickFieldText(const CStockKey* key, int frequency, int entry, int code, std::string& text,
                                int option) {
  text.clear();
  if (key == nullptr) return 0;
  // Entry -1 is note tick 0 and entry -3 note tick 2. Notes live in a series of their own, so the
  // frequency passed in is ignored for them.
  const int value =
      key->GetTickFieldString(entry < 0 ? kTSFreqNotes : frequency, entry < 0 ? -entry - 1 : entry, code, text);
  if (value == kMissingInt) return value;
  // The feed keeps a day of ticks as numbers; their display form is made here: times as hh:mm:ss, prices with
  // the symbol's decimals (option 3 keeps the decimals the price itself needs).
  if (code == kTSCodeTime && value >= 0) {
    text = DaySecondsText(value);
  } else if ((code == kTSCodePrice || code == kTSCodeBid || code == kTSCodeAsk) && value != kTSMarketPrice &&
             text == std::to_string(value)) {
    // Reached only when the text is the bare number; a text that arrived in any other form is
    // kept, and so is the market price's.
    text = key->GetAttr().GetPriceString(value);
    if (option == kTSPriceOptionNote) {
      // Drops trailing zeros, then the dot if nothing is left behind it: "8.500" becomes "8.5" and
      // "100.00" becomes "100". Looking for a dot and stopping once it is removed protects the
      // zeros of the whole part.
      while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool dot = text.back() == '.';
        text.pop_back();
        if (dot) break;
      }
    }
  }
  return value;
}

int CTSCellRules::TickFieldValue(const CStockKey& key, int frequency, int entry, int code) {
  // The same entry mapping as in TickFieldText, for callers that need only the number.
  return entry < 0 ? key.GetTickField(kTSFreqNotes, -entry - 1, code) : key.GetTickField(frequency, entry, code);
}

std::string CTSCellRules::NoteName(const CStockKey* key, int entry) {
  std::string name;
  if (key != nullptr && entry < 0) key->GetTickFieldString(kTSFreqNotes, -entry - 1, kTSFieldNoteName, name);
  return name;
}

int CTSCellRules::VolumeUnit(const CStockKey* key, int code, int entry) {
  if (key == nullptr) return 1;
  // Note ticks named D, M or P under sub type 2 have their volume counted in ones; other notes and
  // the main ticks go on to the symbol's trading unit.
  if (code == kTSCodeVolume && key->GetAttr().GetSubType() == 2 && entry < 0) {
    const std::string name = NoteName(key, entry);
    if (name == "D" || name == "M" || name == "P") return 1;
  }
  // A symbol without a trading unit counts its volumes one by one.
  const int unit = key->GetField(kFieldTradeUnit);
  return unit == kMissingInt || unit <= 0 ? 1 : unit;
}

int CTSCellRules::PriceFormatOption(const CStockKey* key, int code, int entry) {
  if (key == nullptr || code != kTSCodePrice || key->GetAttr().GetSubType() != 2 || entry >= 0) return 0;
  // Only the price of a "P" note under sub type 2 gets the option that makes TickFieldText strip
  // trailing zeros.
  return NoteName(key, entry) == "P" ? kTSPriceOptionNote : 0;
}

BOOL CTSCellRules::HasTickNotes(const CStockKey* key) {
  if (key == nullptr || key->GetAttr().GetSymbolType() != kTickHongKongSymbolType) return FALSE;
  const int sub = key->GetAttr().GetSubType();
  return sub == 2 || (sub >= 201 && sub <= 205) || (sub >= 301 && sub <= 304) ? TRUE : FALSE;
}

std::string CTSCellRules::VolumeDisplay(const CStockKey* key, int code, int value, const std::string& raw,
                                        int unit) {
  if (key == nullptr) return raw;
  // The type 12 test comes before the missing-value test, so such a symbol shows its raw text even
  // when the value is missing, where other types show an empty cell.
  const CStockAttr& attr = key->GetAttr();
  // A type-12 symbol's volume is shown as the library gives it.
  if (attr.GetSymbolType() == 12) return raw;
  if (value == kMissingInt) return std::string();
  std::string formatted;
  FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), formatted, value, code,
                   key->GetField(kFieldPriceBase), unit, nullptr, FALSE);
  return formatted;
}

bool LimitColours(const CStockKey& key, int price, int& back, int& text) {
  if (price == key.GetField(kFieldLimitUp)) {
    back = kTickLimitUpBackColor;
    text = kTickLimitUpTextColor;
    return true;
  }
  if (price == key.GetField(kFieldLimitDown)) {
    back = kTickLimitDownBackColor;
    text = kTickLimitDownTextColor;
    return true;
  }
  return false;
}

void CTSCellRules::PriceColors(const CStockKey* key, int value, int& text, int& back) {
  text = kTickValueEvenColor;
  back = kTSColorBack;
  // The limits are tested first: a price at a limit keeps the limit colours however it compares
  // with the reference. This is also the only case that changes the background.
  if (key == nullptr || LimitColours(*key, value, back, text)) return;
  const int reference = key->GetField(kFieldReference);
  // Without a usable reference there is no up or down, so the price stays in the even colour.
  if (reference == 0 || reference == kMissingInt || value == reference) return;
  text = value > reference ? kTickValueUpColor : kTickValueDownColor;
}

void CTSCellRules::PriceLook(const CStockKey* key, int value, std::string& text, int& textColor, int& backColor) {
  textColor = kTickValueEvenColor;
  backColor = kTSColorBack;
  // Tested before the colours so that a missing price is never compared with limit fields that may
  // be missing too.
  if (value == 0 || value == kMissingInt)
    text = LoadString(kTSStrMissing);
  else
    PriceColors(key, value, textColor, backColor);
}

int CTSCellRules::VolumeColor(const CStockKey& key, int frequency, int entry, int before, int symbolType) {
  // Here the colour needs the price of two rows, so before must be a valid entry; in the side case
  // below it is not read.
  if (ColoursVolumeByMove(symbolType)) {
    const int now = TickFieldValue(key, frequency, entry, kTSCodePrice);
    const int then = TickFieldValue(key, frequency, before, kTSCodePrice);
    return now > then ? kTickValueUpColor : now < then ? kTickValueDownColor : kTickValueEvenColor;
  }
  std::string side;
  TickFieldText(&key, frequency, entry, kTSCodeSide, side, 0);
  // Side "2" takes the up colour and "1" the down colour; any other text, the empty one included,
  // stays even.
  return side == "2" ? kTickValueUpColor : side == "1" ? kTickValueDownColor : kTickValueEvenColor;
}

BOOL CTSCellRules::FitTextToCell(CDC* dc, std::string& text, const CRect& cell, BOOL numeric) {
  if (text.empty()) return FALSE;
  const int width = dc->GetTextExtent(text).cx;
  if (width <= cell.Width()) return TRUE;
  const int sample = dc->GetTextExtent(numeric ? kTSNumericSample : kTSTitleSample).cx;
  // With a sample 30 wide, a text of 80 in a cell of 50 is kept and DrawText ends it with dots,
  // while a cell of 20 gets the replacement string. The minimum covers texts shorter than the
  // sample: one 18 wide in a cell of 16 is replaced as well.
  if (cell.Width() < std::min(sample, width)) {
    text = LoadString(kTSStrTooNarrow);
    return FALSE;
  }
  return TRUE;
}

void CTSCellRules::DrawCellText(CDC* dc, const CColorSet* colours, const std::string& text, const CRect& cell,
                                int textColor, int backColor, BOOL numeric) {
  if (colours == nullptr) return;
  // A copy, because FitTextToCell may overwrite the text.
  std::string shown = text;
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(colours->GetColor(backColor));
  dc->SetTextColor(colours->GetColor(textColor));
  // Opaque mode colours only the area behind the characters, so a special background needs the
  // whole cell filled.
  if (backColor != kTSColorBack) dc->FillSolidRect(cell, colours->GetColor(backColor));
  CRect place = cell;
  // FitTextToCell answers FALSE both for an empty text and for a replaced one; the second test
  // lets the replacement be drawn.
  if (FitTextToCell(dc, shown, cell, numeric) || !shown.empty()) dc->DrawText(shown, place, kTSCellFormat);
}

void CTSCellRules::DrawPriceWithSuffix(CDC* dc, const CColorSet* colours, const std::string& text,
                                       const std::string& suffix, const CRect& cell, int strip, int textColor,
                                       int backColor) {
  if (colours == nullptr) return;
  if (suffix.empty()) {
    DrawCellText(dc, colours, text, cell, textColor, backColor, TRUE);
    return;
  }
  // The joined text is measured with a space, so price and suffix share a cell only if a gap fits
  // between them.
  if (dc->GetTextExtent(text + " " + suffix).cx > cell.Width()) {
    DrawCellText(dc, colours, LoadString(kTSStrTooNarrow), cell, kTickValueEvenColor, kTSColorBack, TRUE);
    return;
  }
  CRect price = cell;
  // In a cell from 0 to 100 with strip 12 and a suffix 8 wide, the price ends at 88 and the suffix
  // gets 88 to 100. A suffix wider than the strip widens it.
  price.right -= std::max(strip, static_cast<int>(dc->GetTextExtent(suffix).cx));
  DrawCellText(dc, colours, text, price, textColor, backColor, TRUE);
  CRect note(price.right, cell.top, cell.right, cell.bottom);
  // DrawCellText left the price's colours in the DC; without this reset the suffix would take on a
  // limit price's look.
  dc->SetBkColor(colours->GetColor(kTSColorBack));
  dc->SetTextColor(colours->GetColor(kTSColorPlain));
  std::string shown = suffix;
  dc->DrawText(shown, note, kTSCellFormat);
}

CTSFontScope::CTSFontScope(CDC* dc, CFont* font) : m_dc(dc), m_font(font) {
  if (m_font != nullptr) m_old = m_dc->SelectObject(m_font);
}

// Tests the font, not m_old, so a scope made without a font leaves the DC untouched. The DC and
// the font must both outlive the scope.
CTSFontScope::~CTSFontScope() {
  if (m_font != nullptr) m_dc->SelectObject(m_old);
}
