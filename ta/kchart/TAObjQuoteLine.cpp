// The chart object's quote line above the main chart: the symbol and frequency, the shown bar's date, open,
// high, low and close, its volume and its change against the bar before. Items of lower priority are left out
// whole when the line is short (KQuoteLineFit); the order on screen stays fixed.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KQuoteLineFit.h"
#include "ta/kchart/TAObj.h"

namespace {

// Labels of the items, the close's tick-chart label, the units and the date texts.
constexpr UINT kIdsOpen = 41051;
constexpr UINT kIdsHigh = 41052;
constexpr UINT kIdsLow = 41053;
constexpr UINT kIdsClose = 41054;
constexpr UINT kIdsTickClose = 39001;
constexpr UINT kIdsUnitPrice = 41055;
constexpr UINT kIdsUnitPoint = 41056;
constexpr UINT kIdsVolume = 41058;
constexpr UINT kIdsMinuteTime = 41200;
constexpr UINT kIdsTickTime = 41201;
constexpr UINT kIdsNoDate = 41203;
constexpr UINT kIdsYearMonth = 41204;
constexpr UINT kIdsYear = 41205;
constexpr UINT kIdsDate = 43760;
// Values compared with the status field: the special and warning ones colour the background of the
// name, the halted and warning ones pick the mark after the close.
constexpr int kStateHalted = 49;
constexpr int kStateWarning = 50;
constexpr int kStateSpecial = 51;
// Colours of the line.
constexpr int kClrLineLabel = 21;
constexpr int kClrPriceBack = 20;
constexpr int kClrRise = 28;
constexpr int kClrFall = 29;
constexpr int kClrUpperBack = 31;
constexpr int kClrLowerBack = 33;
constexpr int kClrUpperText = 347;
constexpr int kClrLowerText = 348;
constexpr int kClrWarningBack = 468;
constexpr int kClrWarningMark = 470;
constexpr int kClrSpecialBack = 471;
constexpr int kClrEndOfDay = 546;
constexpr int kClrClosed = 547;
// Font kinds: the labels in the text face, the values in the digit face.
constexpr int kLabelFontKind = 0;
constexpr int kValueFontKind = 1;
// A face that does not begin with a Latin letter needs a tenth more room.
constexpr double kWideFaceFactor = 1.1;
// The click box of the name: 16 pixels, or 34 with the wide box.
constexpr int kNameBox = 16;
constexpr int kWideNameBox = 34;
constexpr UINT kTitleTextFormat = DT_SINGLELINE | DT_VCENTER;
// DT_NOPREFIX keeps an ampersand in a name visible, since DrawText would otherwise take it as an
// underline prefix. DT_NOCLIP lets the name draw past its box.
constexpr UINT kNameTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
constexpr int kUnitPriceTypes[] = {1, 12};
// Symbol types whose close is followed by the point unit. A type in neither list gets an empty
// unit, which takes no width.
constexpr int kUnitPointTypes[] = {2, 3, 4, 6, 13, 14};
constexpr int kStockType = 1;
constexpr int kEmergingType = 12;


bool IsOneOf(int value, const int* first, const int* last) { return std::find(first, last, value) != last; }

// The later of the second and third records (by trading date, then time).
int ShownRecord(const KBar* bars) {
  // A record without a trading date is compared by its calendar date.
  const auto day = [](const KBar& b) { return b.tradingDate >= 1 ? b.tradingDate : b.date; };
  const KBar& b = bars[1];
  const KBar& c = bars[2];
  // The third record wins only when it is strictly later, so a full tie, or a third record dated 0
  // beside a dated second one, gives index 1. The result is 1 or 2, never 0, so the record before
  // it exists as well.
  return day(c) > day(b) || (day(c) == day(b) && c.time > b.time) ? 2 : 1;
}

}  // namespace

// Everything one drawing of the line reads.
struct CTAObj::TitleLine {
  // A reference, so a TitleLine must not outlive the draw call that received the arguments.
  const KTitleLineArgs& args;
  // Either font may be null; text is then measured and drawn in the font already selected in the
  // DC.
  CFont* labelFont;
  CFont* valueFont;
  int a;  // the width of "9" in the value font
  // Multiplies the needed width in the fit test only; positions on the line advance by the plain
  // width.
  double factor;
  double maxVolume;
  int lotSize;
  int frequency;
  const KBar* shown;  // null without bars
  // The record directly in front of the shown one in the same array, which the change and percent
  // are computed against.
  const KBar* before;
};

// Selects the font just for the measurement and puts the previous one back, so the DC looks
// untouched to the caller.
int CTAObj::TitleTextWidth(CDC* dc, CFont* font, const std::string& text) {
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const int width = dc->GetTextExtent(text).cx;
  if (old != nullptr) dc->SelectObject(old);
  return width;
}

int CTAObj::TitleTextHeight(CDC* dc, CFont* font, const std::string& text) {
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const int height = dc->GetTextExtent(text).cy;
  if (old != nullptr) dc->SelectObject(old);
  return height;
}

// Draws from x to the right edge of the line and returns the full text width, even when the box
// clips the text. Colour and font are restored, but the background mode is the caller's:
// transparent for the line as a whole, opaque while a price is drawn.
int CTAObj::DrawTitleText(CDC* dc, CFont* font, const std::string& text, int x, const CRect& line, COLORREF colour,
                          UINT format) {
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const COLORREF oldColour = dc->SetTextColor(colour);
  CRect box(x, line.top, line.right, line.bottom);
  dc->DrawText(text, box, format);
  const int width = dc->GetTextExtent(text).cx;
  dc->SetTextColor(oldColour);
  if (old != nullptr) dc->SelectObject(old);
  return width;
}

void CTAObj::DrawTitleLine(const KTitleLineArgs& args) { DrawTitleItems(args, m_maxVolume, m_lotSize); }

// Runs two passes through the same DrawTitleItem code: a measuring pass, in which
// ChooseQuoteLineItems picks the item codes, and a drawing pass over the chosen codes. Any change
// to an item's layout must keep the width it measures in step with the width it draws.
void CTAObj::DrawTitleItems(const KTitleLineArgs& args, double maxVolume, int lotSize) {
  // Cleared before the early return, so a line that can't be drawn leaves no rectangles from the
  // previous drawing behind.
  m_titleLineItems.clear();
  if (args.dc == nullptr || args.key == nullptr || args.line.IsRectEmpty() || m_modeData == nullptr) return;
  // The two references stay in scope for the whole drawing because the font pointers below point
  // into what they hold.
  CFontRef labelRef = m_modeData->GetLargerFontRef(kLabelFontKind);
  CFontRef valueRef = m_modeData->GetLargerFontRef(kValueFontKind);
  CFont* labelFont = labelRef ? &labelRef->GetFont() : nullptr;
  CFont* valueFont = valueRef ? &valueRef->GetFont() : nullptr;
  LOGFONT face{};
  // The cast to unsigned char matters: a face name in a multi-byte encoding can start with a byte
  // that is negative as a plain char, which isalpha must not be given. A missing font or an empty
  // name counts as not Latin and so gets the wider factor.
  const bool latin = valueFont != nullptr && valueFont->GetLogFont(&face) && !face.lfFaceName.empty() &&
                     std::isalpha(static_cast<unsigned char>(face.lfFaceName[0])) != 0;
  const int frequency = GetChartFrequency();
  const bool tick = CFrequencyUtility::IsTick(frequency);
  // ShownRecord reads the second and third records, so a non-null bars pointer must lead to at
  // least three of them.
  const int shownIndex = args.bars != nullptr ? ShownRecord(args.bars) : -1;
  const TitleLine line{args,
                       labelFont,
                       valueFont,
                       TitleTextWidth(args.dc, valueFont, "9"),
                       latin ? 1.0 : kWideFaceFactor,
                       maxVolume,
                       lotSize,
                       frequency,
                       shownIndex >= 0 ? &args.bars[shownIndex] : nullptr,
                       shownIndex >= 1 ? &args.bars[shownIndex - 1] : nullptr};
  const int oldMode = args.dc->SetBkMode(TRANSPARENT);
  // The callback only measures: it moves the x it is given past the item and reports whether the
  // item fits, without drawing anything.
  const std::vector<int> shown = ChooseQuoteLineItems(tick, args.line.left, [&](int code, int& x) {
    bool fits = true;
    DrawTitleItem(line, code, true, x, fits);
    return fits;
  });
  int x = args.line.left;
  for (int code : shown) {
    // Set to true before every item, because the item functions only ever set it to false.
    bool fits = true;
    const int from = x;
    DrawTitleItem(line, code, false, x, fits);
    // An item that no longer fits ends the line; it and the items after it get no rectangle.
    if (!fits) break;
    // The rectangle runs from the item's start to the start of the next one, so it includes the
    // gap after the item, and it has the full height of the line.
    m_titleLineItems.emplace_back(code, CRect(from, args.line.top, x, args.line.bottom));
  }
  args.dc->SetBkMode(oldMode);
}

// Shared contract of the item functions: x comes in as the item's left edge and leaves as the next
// item's; with measureOnly set nothing is drawn. An unknown code reports that it doesn't fit.
void CTAObj::DrawTitleItem(const TitleLine& line, int code, bool measureOnly, int& x, bool& fits) {
  switch (code) {
    case kQuoteItemSymbol:
      DrawTitleSymbol(line, measureOnly, x, fits);
      return;
    case kQuoteItemDate:
      DrawTitleDate(line, measureOnly, x, fits);
      return;
    case kQuoteItemOpen:
    case kQuoteItemHigh:
    case kQuoteItemLow:
    case kQuoteItemClose:
      DrawTitlePriceItem(line, code, measureOnly, x, fits);
      return;
    case kQuoteItemVolume:
      DrawTitleVolume(line, measureOnly, x, fits);
      return;
    case kQuoteItemChange:
      DrawTitleChange(line, measureOnly, x, fits);
      return;
    default:
      fits = false;
  }
}

// Compares the widened need with the room left. With a factor of 1.1 an item of 100 pixels needs
// 110: it fits when 120 remain and is refused when 105 remain, although its plain width would go
// in.
bool CTAObj::TitleFits(const TitleLine& line, double needed, int x) const {
  return needed * line.factor <= line.args.line.right - x;
}

// Lays out two parts, the name with its click box and then the frequency text, each with its own
// fit test. Both must fit for the item to count as fitting.
void CTAObj::DrawTitleSymbol(const TitleLine& line, bool measureOnly, int& x, bool& fits) {
  const KTitleLineArgs& args = line.args;
  CDC* dc = args.dc;
  const std::string& id = args.key->GetSymbolID();
  CKChartModeData* kchartData = GetKChartModeData();
  const BOOL withId = kchartData != nullptr ? kchartData->GetShowSymbolID() : FALSE;
  const std::string name = GetSymbolDisplayName(id, GetSymbolExchange(id), withId, FALSE);
  const int nameWidth = TitleTextWidth(dc, line.labelFont, name);
  const int box = args.wideBox ? kWideNameBox : kNameBox;
  if (!TitleFits(line, nameWidth + line.a + box, x)) {
    fits = false;
    return;
  }
  // Without nameAsLink the name isn't drawn here, yet its width is still tested and reserved
  // below.
  if (!measureOnly && args.nameAsLink) {
    if (m_colorSet == nullptr) return;
    COLORREF nameColour = m_colorSet->GetDefaultSymbolColor(id);
    const int state = args.key->GetField(kFieldStatus);
    const CRect nameRect(x, args.line.top, x + nameWidth, args.line.bottom);
    if (state == kStateSpecial || state == kStateWarning) {
      const COLORREF back = GetColor(state == kStateSpecial ? kClrSpecialBack : kClrWarningBack);
      dc->FillSolidRect(nameRect, back);
      // A name in the same colour as its new background would vanish, so it falls back to the
      // label colour.
      if (nameColour == back) nameColour = GetColor(kClrLineLabel);
    }
    DrawTitleText(dc, line.labelFont, name, x, args.line, nameColour, kNameTextFormat);
    // The height comes from one fixed sample character instead of the name, so the box below has
    // the same size for every symbol.
    const int h = TitleTextHeight(dc, line.labelFont, "國");
    m_titleSymbol = id;
    // A square of h - 2 pixels just right of the name. With x = 10, a name 50 wide and h = 16 it
    // spans 62 to 76 across and 4 to 18 below the top of the line. It and the symbol are set only
    // when a linked name is really drawn; measuring leaves both alone.
    m_titleNameRect = CRect(x + nameWidth + 2, args.line.top + 4, x + nameWidth + h, args.line.top + h + 2);
    if (args.underline) dc->FillSolidRect(x, args.line.bottom - 1, nameWidth, 1, nameColour);
  }
  x += nameWidth + line.a + box;
  // Where the name isn't drawn here, the frequency text starts at least one digit width right of
  // the second rectangle's left edge, however short the name is.
  if (!args.nameAsLink) x = std::max(x, line.a + args.second.left);
  const std::string frequencyText = CFrequencyUtility::GetKChartString(GetChartFrequency());
  const int frequencyWidth = TitleTextWidth(dc, line.labelFont, frequencyText);
  if (!TitleFits(line, line.a + frequencyWidth, x)) {
    fits = false;
    return;
  }
  if (!measureOnly) DrawTitleText(dc, line.labelFont, frequencyText, x, args.line, args.colour, kTitleTextFormat);
  x += line.a + frequencyWidth;
}

// Writes the shown bar's date in the detail its frequency calls for, from the year alone up to
// day, hour, minute and second.
void CTAObj::DrawTitleDate(const TitleLine& line, bool measureOnly, int& x, bool& fits) {
  const int f = line.frequency;
  std::string text;
  const KBar* bar = line.shown;
  const int date = bar != nullptr ? (bar->tradingDate >= 1 ? bar->tradingDate : bar->date) : 0;
  // No bar also gives date 0 and ends here, so the other branch can read the bar's time without a
  // null test.
  if (date <= 0) {
    text = LoadString(kIdsNoDate);
  } else {
    // Splits a YYYYMMDD number: 20240315 gives 2024, 3 and 15.
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    // Splits an HHMMSS number: 93005 gives 9, 30 and 5. The parts go to the resource text without
    // leading zeros.
    const int hour = bar->time / 10000, minute = bar->time / 100 % 100, second = bar->time % 100;
    // Tested before the quarter-to-year group, so that a yearly bar shows no month.
    if (CFrequencyUtility::IsYear(f)) {
      text = FormatResource(LoadString(kIdsYear), {std::to_string(year)});
    } else if (CFrequencyUtility::IsQHY(f)) {
      text = FormatResource(LoadString(kIdsYearMonth), {std::to_string(year), std::to_string(month)});
    } else if (CFrequencyUtility::IsDWM(f) || CFrequencyUtility::IsAdjustDWM(f)) {
      text = FormatResource(LoadString(kIdsDate), {std::to_string(year), std::to_string(month), std::to_string(day)});
    } else if (CFrequencyUtility::IsMin(f)) {
      text = FormatResource(LoadString(kIdsMinuteTime), {std::to_string(day), std::to_string(hour), std::to_string(minute)});
    } else {
      text = FormatResource(LoadString(kIdsTickTime), {std::to_string(day), std::to_string(hour), std::to_string(minute), std::to_string(second)});
    }
  }
  const int width = TitleTextWidth(line.args.dc, line.valueFont, text);
  if (!TitleFits(line, line.a + width, x)) {
    fits = false;
    return;
  }
  if (!measureOnly) DrawTitleText(line.args.dc, line.valueFont, text, x, line.args.line, line.args.colour,
                                  kTitleTextFormat);
  x += line.a + width;
}

// The divisor comes from the symbol's decimal places, the digits shown from the price step found
// for this value, so the two can differ: 100500 with 3 decimal places and 1 digit becomes "100.5".
std::string CTAObj::TitlePriceText(const CStockAttr& attr, int value) {
  if (!IsValidFieldValue(value, attr.GetSymbolType(), attr.GetSubType())) return "--";
  int digits = 0;
  attr.FindSpread(value, &digits);
  return StrFormat("%.*f", digits, value / std::pow(10.0, attr.GetDecimalPt()));
}

// Open, high and low are a label and a price. The close may also have a phase arrow before the
// price, and a market state mark and a unit after it.
void CTAObj::DrawTitlePriceItem(const TitleLine& line, int code, bool measureOnly, int& x, bool& fits) {
  const KTitleLineArgs& args = line.args;
  CDC* dc = args.dc;
  const CStockAttr& attr = args.key->GetAttr();
  const bool close = code == kQuoteItemClose;
  const bool tick = CFrequencyUtility::IsTick(GetChartFrequency());
  const UINT labelId = code == kQuoteItemOpen   ? kIdsOpen
                       : code == kQuoteItemHigh ? kIdsHigh
                       : code == kQuoteItemLow  ? kIdsLow
                       : tick                   ? kIdsTickClose
                                                : kIdsClose;
  // Without a bar the missing value goes through the same validity test and formatting as a real
  // price.
  int value = kMissingValue;
  if (line.shown != nullptr) {
    value = code == kQuoteItemOpen ? line.shown->open
            : code == kQuoteItemHigh ? line.shown->high
            : code == kQuoteItemLow  ? line.shown->low
                                     : line.shown->close;
  }
  const bool valid = IsValidFieldValue(value, attr.GetSymbolType(), attr.GetSubType());
  const std::string label = LoadString(labelId);
  const std::string text = TitlePriceText(attr, value);
  const int type = attr.GetSymbolType();
  const std::string unit = IsOneOf(type, std::begin(kUnitPriceTypes), std::end(kUnitPriceTypes))
                               ? LoadString(kIdsUnitPrice)
                           : IsOneOf(type, std::begin(kUnitPointTypes), std::end(kUnitPointTypes))
                               ? LoadString(kIdsUnitPoint)
                               : std::string();
  const int labelWidth = TitleTextWidth(dc, line.labelFont, label);
  const int valueWidth = TitleTextWidth(dc, line.valueFont, text);
  const int unitWidth = TitleTextWidth(dc, line.labelFont, unit);
  // The halves are integer divisions: with a = 9 the close adds 4 * 3 + 18 = 30 pixels to its
  // texts, the other prices 4 + 9 = 13. For the close this equals the drawn steps when there is no
  // phase arrow and the mark is one digit wide.
  const double needed = close ? labelWidth + valueWidth + line.a / 2 * 3 + line.a * 2 + unitWidth
                              : labelWidth + valueWidth + line.a / 2 + line.a;
  if (!TitleFits(line, needed, x)) {
    fits = false;
    return;
  }
  // Measuring stops here and advances by the reserved total; the drawing pass adds up its own
  // steps instead.
  if (measureOnly) {
    x += static_cast<int>(needed);
    return;
  }
  DrawTitleText(dc, line.labelFont, label, x, args.line, GetColor(kClrLineLabel), kTitleTextFormat);
  x += line.a / 2 + labelWidth;
  // Only a valid close of a symbol of the stock type gets the arrow, and only while one more digit
  // width is left before the right edge.
  if (close && valid && type == kStockType && x + line.a <= args.line.right) {
    const int trend = args.key->GetField(kFieldPhase);
    // The field holds a character code, so it is compared with '1' and '2', not with the numbers 1
    // and 2.
    if (trend == '1' || trend == '2') {
      CDrawFunc::DrawArrow(dc, CRect(x, args.line.top, x + line.a, args.line.bottom), trend == '2',
                           GetColor(trend == '2' ? kClrRise : kClrFall));
      x += line.a;
    }
  }
  DrawTitlePrice(line, value, text, x);
  x += valueWidth;
  if (!close) {
    x += line.a;
    return;
  }
  // An invalid close ends right after its "--": no mark, no unit and no closing gap.
  if (!valid) return;
  x += line.a / 2;
  // Moves x past the mark and returns the mark's colour, which the unit then takes, so the two
  // read as one sign.
  const COLORREF markColour = DrawMarketStateMark(line, x);
  x += line.a / 2;
  DrawTitleText(dc, line.labelFont, unit, x, args.line, markColour, kTitleTextFormat);
  x += line.a + unitWidth;
}

void CTAObj::DrawTitlePrice(const TitleLine& line, int value, const std::string& text, int x) {
  CDC* dc = line.args.dc;
  const int f = line.frequency;
  // Otherwise the limits and the reference below stay 0, which turns off every coloured case and
  // leaves the price in the label colour.
  const bool intraday = m_rtConverted != 0 && !CFrequencyUtility::IsDWM(f) && !CFrequencyUtility::IsAdjustDWM(f) &&
                        !CFrequencyUtility::IsQHY(f);
  const int upper = intraday ? line.args.key->GetField(kFieldLimitUp) : 0;
  const int lower = intraday ? line.args.key->GetField(kFieldLimitDown) : 0;
  const int reference = intraday ? line.args.key->GetField(kFieldReference) : 0;
  int textColour = kClrLineLabel, backColour = kClrPriceBack;
  const bool limitsShown = CFrequencyUtility::IsTick(GetChartFrequency()) || CFrequencyUtility::IsMin(f) ||
                           CFrequencyUtility::IsDAdjustD(f);
  // The limits are tested before the reference, since a price at its upper limit is normally above
  // the reference too and would end up as a plain rise. With reference 100 and upper limit 110, a
  // value of 110 gets the limit colours, 105 the rise colour and 100 the label colour.
  if (value != 0 && limitsShown && upper > 0 && value == upper) {
    textColour = kClrUpperText;
    backColour = kClrUpperBack;
  } else if (value != 0 && limitsShown && lower > 0 && value == lower) {
    textColour = kClrLowerText;
    backColour = kClrLowerBack;
  } else if (value != 0 && reference >= 1) {
    textColour = value > reference ? kClrRise : value < reference ? kClrFall : kClrLineLabel;
  }
  // The background colour shows only in opaque mode. The old mode must come back afterwards, as
  // the rest of the line is drawn transparent.
  const int oldMode = dc->SetBkMode(OPAQUE);
  const COLORREF oldBack = dc->SetBkColor(GetColor(backColour));
  DrawTitleText(dc, line.valueFont, text, x, line.args.line, GetColor(textColour), kTitleTextFormat);
  dc->SetBkColor(oldBack);
  dc->SetBkMode(oldMode);
}

// Draws exactly one mark, the first that applies: the two trading-time marks, then halted, then
// warning, and only then the comparison of closes. Reordering the tests changes which mark wins
// when several apply.
COLORREF CTAObj::DrawMarketStateMark(const TitleLine& line, int& x) {
  const KTitleLineArgs& args = line.args;
  CDC* dc = args.dc;
  const int exchange = args.key->GetAttr().GetExchID();
  const int status = args.key->GetField(kFieldExchAuth);
  const int state = args.key->GetField(kFieldStatus);
  const bool trading = CExchAuthUtil::IsInTradingTime(state) != FALSE;
  // Draws one text but moves x by the width of another, so a narrow sign such as "!" takes the
  // room of an "s", and "e" and "c" that of their capitals.
  const auto mark = [&](const char* text, const char* room, int colour) {
    DrawTitleText(dc, line.labelFont, text, x, args.line, GetColor(colour), kTitleTextFormat);
    x += TitleTextWidth(dc, line.labelFont, room);
    return GetColor(colour);
  };
  if (trading && CExchAuthUtil::IsEOD(exchange, status)) return mark("e", "E", kClrEndOfDay);
  if (trading && CExchAuthUtil::IsTWClose(exchange, status)) return mark("c", "C", kClrClosed);
  if (state == kStateHalted) return mark("s", "s", kClrLineLabel);
  if (state == kStateWarning) return mark("!", "s", kClrWarningMark);
  // The null test has to come first, because the closes are read right after it and again below.
  if (args.bars == nullptr || args.bars[2].close == args.bars[1].close) return mark("=", "=", kClrLineLabel);
  const bool up = args.bars[2].close > args.bars[1].close;
  const COLORREF colour = GetColor(up ? kClrRise : kClrFall);
  CDrawFunc::DrawArrow(dc, CRect(x, args.line.top, x + line.a, args.line.bottom), up ? TRUE : FALSE, colour);
  x += line.a;
  return colour;
}

// Draws label, number and unit with half a digit width between them. Without a bar the number is
// "--" and the unit is empty.
void CTAObj::DrawTitleVolume(const TitleLine& line, bool measureOnly, int& x, bool& fits) {
  const KTitleLineArgs& args = line.args;
  CDC* dc = args.dc;
  const CStockAttr& attr = args.key->GetAttr();
  const std::string label = LoadString(kIdsVolume);
  std::string value = "--", unit;
  if (line.shown != nullptr) {
    // The same larger volume goes to the number's format and to the unit label, so that both are
    // chosen on one scale; a shown volume above the known maximum raises it.
    const double larger = std::max(line.shown->volume, line.maxVolume);
    value.clear();
    // A lot size of 0 or less is passed on as 1.
    FormatVolumeFor(&attr, line.shown->volume, larger, std::max(line.lotSize, 1), value);
    // Replaces the text just formatted for symbols of this type; the unit label is still looked up
    // below.
    if (attr.GetSymbolType() == kEmergingType) value = attr.GetEMGStockFormat(kTickFieldVolume, line.shown->volume);
    GetAmountUnitLabel(&attr, larger, unit);
  }
  const int labelWidth = TitleTextWidth(dc, line.labelFont, label);
  const int valueWidth = TitleTextWidth(dc, line.valueFont, value);
  const int unitWidth = TitleTextWidth(dc, line.labelFont, unit);
  if (!TitleFits(line, labelWidth + line.a / 2 + valueWidth + line.a / 2 + unitWidth, x)) {
    fits = false;
    return;
  }
  if (!measureOnly) {
    DrawTitleText(dc, line.labelFont, label, x, args.line, GetColor(kClrLineLabel), kTitleTextFormat);
    DrawTitleText(dc, line.valueFont, value, x + labelWidth + line.a / 2, args.line, GetColor(kClrLineLabel),
                  kTitleTextFormat);
    DrawTitleText(dc, line.labelFont, unit, x + labelWidth + line.a / 2 + valueWidth + line.a / 2, args.line,
                  GetColor(kClrLineLabel), kTitleTextFormat);
  }
  // Adds a closing digit width that the fit test leaves out. With label 20, number 40, unit 10 and
  // a = 8 the item needs 78 pixels but moves x by 86, so as the last item it may leave x beyond
  // the right edge.
  x += labelWidth + line.a / 2 + valueWidth + line.a / 2 + unitWidth + line.a;
}

// Both texts stay "--" unless there is a shown bar and one before it.
void CTAObj::FormatTitleChange(const CStockAttr& attr, const KBar* shown, const KBar* before, std::string& change,
                               std::string& percent) {
  change = percent = "--";
  if (shown == nullptr || before == nullptr) return;
  // An earlier record lacking either date is taken as no bar to compare with: the difference and
  // the percent are then 0 instead of being measured from an empty record.
  const bool dated = before->date > 0 && before->tradingDate > 0;
  const int diff = dated ? shown->close - before->close : 0;
  // Only the plus sign is added by hand; a negative number brings its own minus.
  change = (diff > 0 ? "+" : "") + attr.GetPriceString(diff);
  // The percent in single precision, as the quote line always showed it; its sign by the value rounded to the
  // symbol's decimals.
  const float ratio = dated && before->close != 0
                          ? static_cast<float>(diff) * 100.0F / static_cast<float>(before->close)
                          : 0.0F;
  // Closes of 10050 after 10000 give a ratio of 0.5, scaled to 50 with 2 decimals, hence
  // "(+0.50%)". A ratio of 0.004 rounds to 0 and shows as "(0.00%)" without a plus.
  const double scaled = std::round(static_cast<double>(ratio) * std::pow(10.0, attr.GetDecimalPt()));
  percent = "(" + std::string(scaled > 0 ? "+" : "") + StrFormat("%.2f", static_cast<double>(ratio)) + "%)";
}

void CTAObj::DrawTitleChange(const TitleLine& line, bool measureOnly, int& x, bool& fits) {
  std::string change, percent;
  FormatTitleChange(line.args.key->GetAttr(), line.shown, line.before, change, percent);
  CDC* dc = line.args.dc;
  const int changeWidth = TitleTextWidth(dc, line.valueFont, change);
  const int percentWidth = TitleTextWidth(dc, line.valueFont, percent);
  // Two half gaps, one between the texts and one after them. Unlike the volume's test this one
  // includes the closing gap, so x advances by exactly the tested width.
  if (!TitleFits(line, changeWidth + line.a / 2 * 2 + percentWidth, x)) {
    fits = false;
    return;
  }
  if (!measureOnly) {
    DrawTitleText(dc, line.valueFont, change, x, line.args.line, GetColor(kClrLineLabel), kTitleTextFormat);
    DrawTitleText(dc, line.valueFont, percent, x + changeWidth + line.a / 2, line.args.line,
                  GetColor(kClrLineLabel), kTitleTextFormat);
  }
  x += changeWidth + line.a / 2 * 2 + percentWidth;
}
