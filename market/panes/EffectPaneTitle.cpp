// The performance pane's title line: the main symbol's name (with its trading-status icon and alert mark), the
// newest bar's date and time, its close against the bar before, the change with its triangle, the percent and the
// two volumes, left to right until the first item that does not fit.
#include <cmath>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/QuoteStatusCaption.h"
#include "controls/StockValueFormat.h"
#include "data/PriceText.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "ta/compare/EffectModeData.h"

namespace {

// The character whose height sizes the status icon and the alert mark.
constexpr const char* kTallGlyph = "\xe5\x9c\x8b";
constexpr UINT kTitleTextFormat = DT_SINGLELINE | DT_VCENTER;
// DT_NOPREFIX matters for the name: without it DrawText takes an ampersand as the mark for
// underlining the next letter, so a name such as "A&B" would lose a character.
constexpr UINT kTitleNameFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// Stands in for an unknown date, close, change or percent. The volumes fall back to "0" instead.
constexpr const char* kMissingText = "--";
// The exchange whose prices drop their trailing zeros.
constexpr int kTrimZerosExchange = 12;
// Trading states in which the last trade's volume is not shown.
constexpr int kStatusNoTrade1 = 52;
constexpr int kStatusNoTrade2 = 53;
// The symbol types of the close's units, of the text volume and of volumes coloured by the last two ticks.
constexpr int kEmergingType = 12;
// Types 1 and 12 get the currency unit and the types in the next function the points unit. A type
// in neither set, such as 0 when there is no key, shows its close without a unit.
bool IsCurrencyUnitType(int type) { return type == 1 || type == kEmergingType; }
bool IsPointUnitType(int type) { return type == 2 || type == 3 || type == 4 || type == 6 || type == 13 || type == 14; }
// Overlaps the points set only in 2, 3 and 4, so the two lists cannot be merged: 6, 13 and 14 have
// a unit but no tick colouring, while 11, 15 and 17 have the colouring but no points unit.
bool IsTickColouredType(int type) {
  return type == 2 || type == 3 || type == 4 || type == 11 || type == 15 || type == 17;
}

// What one title line draws with: the DC, the fonts, the colours, the symbol's number format and the cursor.
struct TitleLine {
  // The pointers are borrowed for one DrawTitle call. The DC and a font must be set before the
  // first Width call, which uses them unchecked.
  CDC* dc = nullptr;
  CFont* words = nullptr;
  CFont* digits = nullptr;
  const CColorSet* colors = nullptr;
  CRect rect;
  // The cursor, where the next piece starts. The methods here are const and leave it alone, so the
  // caller moves it after drawing.
  int x = 0;
  int gap = 0;
  // Scales widths in the Fits test only; drawn positions and cursor steps stay unscaled.
  double factor = 1.0;
  int decimals = 0;
  double scale = 1.0;
  bool trimZeros = false;

  // An empty text returns 0 before the DC is touched. Otherwise the font is selected just for the
  // measurement and put back, so calls can be made in any order.
  int Width(CFont* font, const std::string& text) const {
    if (text.empty()) return 0;
    CFont* old = dc->SelectObject(font);
    const int width = dc->GetTextExtent(text).cx;
    dc->SelectObject(old);
    return width;
  }
  // Measures from the cursor, not from the left edge. With the factor at 1, rect.right at 500 and
  // x at 420, a width of 80 fits and 81 does not.
  bool Fits(int width) const { return width * factor <= rect.right - x; }
  // Draws a text at the cursor in a font and colour; the cursor stays.
  void Text(CFont* font, const std::string& text, COLORREF color, UINT format = kTitleTextFormat) const {
    // The previous font is restored but the text colour stays changed; DrawTitle puts that back at
    // its end.
    CFont* old = dc->SelectObject(font);
    dc->SetTextColor(color);
    CRect at(x, rect.top, rect.right, rect.bottom);
    dc->DrawText(text, at, format);
    dc->SelectObject(old);
  }
  // Prices are held scaled up, so the division comes first: 12345 with scale 100 and two decimals
  // gives "123.45".
  std::string Price(double value) const {
    std::string text = StrFormat("%.*f", decimals, value / scale);
    if (trimZeros) TrimPriceZeros(text);
    return text;
  }
};

}  // namespace

// Called by DrawTitle when the mark has no room or the frame is in bare full screen, and by
// OnDestroy while the window handle still exists.
void CEffectPaneWnd::ReleaseAlertMark() { m_alertMark.Release(GetIZRSymbolAlertMgr(), GetSafeHwnd()); }

// Draws for the screen and, with m_printing set, for the printer. From the date on, each item is
// measured whole with its label before a piece of it is drawn, and the first one that does not fit
// ends the line. Besides the pixels it leaves m_drawnItems, m_nameRect and m_statusIconRect, which
// the mouse, menu and tip code reads back in part.
void CEffectPaneWnd::DrawTitle(CDC* dc, COLORREF textColor) {
  // Cleared ahead of the early returns, so a pass that cannot draw leaves no items of an earlier
  // one.
  m_drawnItems.clear();
  CEffectModeData* data = GetEffectModeData();
  const CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || data == nullptr || colors == nullptr) return;
  const CFontRef wordRef = data->GetLargerFontRef(kEffectTitleWordFont);
  const CFontRef digitRef = data->GetLargerFontRef(kEffectTitleDigitFont);
  if (wordRef == nullptr || digitRef == nullptr) return;
  TitleLine line;
  line.dc = dc;
  line.words = &wordRef->GetFont();
  line.digits = &digitRef->GetFont();
  line.colors = colors;
  line.rect = m_titleRect;
  line.x = m_titleRect.left;
  // One digit's width is the spacing unit of the line: whole between items, half between a label
  // and its value.
  line.gap = line.Width(line.digits, "9");
  LOGFONT digitFace;
  line.digits->GetLogFont(&digitFace);
  // The first byte of the face name decides whether the print factor applies. A name starting with
  // an ASCII letter, or an empty one, keeps 1.0, and so does every screen pass.
  const char first = digitFace.lfFaceName.empty() ? 'A' : digitFace.lfFaceName.front();
  const bool latin = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  line.factor = m_printing && !latin ? kEffectPrintWidthFactor : 1.0;
  // Without a main key the defaults stay: no decimals, scale 1 and no trimming.
  if (m_mainKey != nullptr) {
    const CStockAttr& attr = m_mainKey->GetAttr();
    attr.FindSpread(1, &line.decimals);
    // A decimal point of 2 gives the scale 100.
    line.scale = std::pow(10.0, attr.GetDecimalPt());
    line.trimZeros = attr.GetExchID() == kTrimZerosExchange;
  }
  // From here on the DC is altered, so every exit has to go through finish, which puts the mode
  // and colour back.
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->GetTextColor();
  const CEffectTitleBars::Quote& quote = m_titleBars.GetQuote();
  const auto record = [this](int item, const std::string& text, COLORREF color, COLORREF back = CLR_INVALID,
                             int triangle = 0) { m_drawnItems.push_back({item, text, color, back, triangle}); };
  // Draws the label and leaves the cursor half a gap after it, where the value starts. The caller
  // must have checked the fit already.
  const auto labelled = [&](const std::string& label, int valueWidth) {
    line.Text(line.words, label, colors->GetColor(CLR_TEXT));
    line.x += line.gap / 2 + line.Width(line.words, label);
    (void)valueWidth;
  };

  // ---- 2: the symbol's name, its status icon and its alert mark ----
  std::string symbol;
  data->GetSymbolID(symbol);
  // The key's own ID wins; the mode data's symbol serves while there is no key, so the name can
  // still be drawn.
  const std::string id = m_mainKey != nullptr ? m_mainKey->GetSymbolID() : symbol;
  const std::string name = GetSymbolDisplayName(id, std::string(), data->GetShowSymbolID(), FALSE);
  COLORREF nameColor = GetSymbolColor(id, colors);
  const int tall = line.Width(line.words, kTallGlyph) > 0 ? [&] {
    CFont* old = dc->SelectObject(line.words);
    const int h = dc->GetTextExtent(kTallGlyph).cy;
    dc->SelectObject(old);
    return h;
  }() : 0;
  // Emptied on each pass, since the tip tests the mouse against this rectangle and would otherwise
  // answer over an icon that is gone.
  m_statusIconRect.SetRectEmpty();
  // IsStatusIconShown answers FALSE for a null key, which is why the key is read below without a
  // test of its own.
  if (IsStatusIconShown(m_mainKey)) {
    // The icon is a square centred in the title's height: with a tall of 16 and a title 21 high it
    // is 17 wide and starts 2 below the top.
    const int side = tall + 1;
    m_statusIconRect = CRect(line.x, m_titleRect.top + (m_titleRect.Height() - side) / 2, line.x + side,
                             m_titleRect.top + (m_titleRect.Height() - side) / 2 + side);
    std::string caption;
    COLORREF iconText = 0, iconFill = 0;
    if (GetQuoteStatusCaptionColors(static_cast<char>(m_mainKey->GetField(kFieldStatus)),
                                    static_cast<char>(m_mainKey->GetField(kFieldPhase)), caption, iconText, iconFill,
                                    colors) &&
        !caption.empty()) {
      LOGFONT lf;
      // A negative height asks Windows for a character height rather than a cell height. The floor
      // of 1 keeps it from reaching 0, which would mean the default size.
      lf.lfHeight = -std::max(1, data->GetFontSize() - kEffectStatusFontShrink);
      lf.lfFaceName = data->GetTextFontFace();
      CFont iconFont;
      iconFont.CreateFontIndirect(&lf);
      CDrawFunc::DrawContinuousTradeICON(dc, m_statusIconRect, caption, iconText, iconFill, &iconFont);
    }
    // Moves on even when no caption was found, so the name's place depends only on
    // IsStatusIconShown. The icon takes tall + 1, which leaves 3 pixels before the name.
    line.x += tall + 4;
  }
  const int nameWidth = line.Width(line.words, name);
  if (m_mainKey != nullptr) {
    const int status = m_mainKey->GetField(kFieldStatus);
    // The fields hold character codes, hence the quoted digits; -1 means no background.
    const int statusBack = status == '3' ? CLR_STATUS3_BACK : status == '2' ? CLR_STATUS2_BACK : -1;
    if (statusBack >= 0) {
      CFont* old = dc->SelectObject(line.words);
      const CSize extent = dc->GetTextExtent(name);
      dc->SelectObject(old);
      const int top = m_titleRect.top + (m_titleRect.Height() - extent.cy) / 2;
      // Has to come before the name, which is drawn transparently on top of it.
      dc->FillSolidRect(CRect(line.x, top, line.x + extent.cx, top + extent.cy), colors->GetColor(statusBack));
      // A name in the colour of its own background would vanish, so it switches to the plain
      // symbol text colour. The recorded colour and the hover underline follow the switch.
      if (nameColor == colors->GetColor(statusBack) || (statusBack == CLR_STATUS3_BACK && IsStatus51Color(nameColor, colors)))
        nameColor = GetSymbolTextColor(id, colors);
    }
  }
  // The name gets no Fits test: DrawText clips it at the title's right edge, and if it uses up the
  // line the date no longer fits and ends it.
  line.Text(line.words, name, nameColor, kTitleNameFormat);
  record(kEffectItemName, name, nameColor);
  // The area for hover, click and the symbol menu; it reaches one gap past the text.
  m_nameRect = CRect(line.x, m_titleRect.top, line.x + nameWidth + line.gap, m_titleRect.bottom);
  if (m_hover) {
    const int y = m_titleRect.top + (m_titleRect.Height() + tall) / 2;
    dc->FillSolidRect(CRect(line.x, y, line.x + nameWidth, y + 1), nameColor);
  }
  const int s = tall - 1;
  line.x += s / 3 + nameWidth;
  IZRSymbolAlertMgr* alerts = m_mainKey != nullptr ? GetIZRSymbolAlertMgr() : nullptr;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (alerts != nullptr && frame != nullptr) {
    // Fixed before the cursor moves on, so the step below does not shift the mark.
    const CRect mark(line.x, m_titleRect.top + (m_titleRect.Height() - s) / 2, line.x + s,
                     m_titleRect.top + (m_titleRect.Height() - s) / 2 + s);
    if (mark.right > m_titleRect.right || frame->IsBareFullScreen()) {
      ReleaseAlertMark();
    } else if (FrameHasAlertInspector(this)) {
      // Space is taken only when the mark is really shown; otherwise the date moves up towards the
      // name.
      line.x += line.gap + s / 2;
      m_alertMark.Show(*alerts, GetSafeHwnd(), dc, id, mark);
    }
  }

  const auto finish = [&] {
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldMode);
  };

  // ---- 47: the bar's date and time ----
  std::string date = kMissingText;
  const time_t barDate = quote.barDate.GetTime();
  // The bar time counts seconds from midnight: 34230 gives 09:30:30. A time of 0 leaves the date
  // alone, and a date without a positive time value leaves "--".
  if (quote.barTime > 0 && barDate > 0)
    date = StrFormat("%04d/%02d/%02d %02d:%02d:%02d", quote.barDate.GetYear(), quote.barDate.GetMonth(),
                     quote.barDate.GetDay(), quote.barTime / 3600, quote.barTime / 60 % 60, quote.barTime % 60);
  else if (barDate > 0)
    date = StrFormat("%04d/%02d/%02d", quote.barDate.GetYear(), quote.barDate.GetMonth(), quote.barDate.GetDay());
  int width = line.Width(line.digits, date);
  if (!line.Fits(width)) return finish();
  line.Text(line.digits, date, textColor);
  record(kEffectItemDate, date, textColor);
  line.x += width + line.gap;

  // ---- 48: the close ----
  const std::string closeLabel = LoadString(IDS_EFFECT_TITLE_CLOSE);
  // The close also depends on the change: if that is unknown, the close shows "--" as well, and
  // its unit is left out.
  const bool hasClose = std::isfinite(quote.close) && quote.close >= -2147483648.0 && quote.close <= 2147483647.0 &&
                        quote.change != CEffectTitleBars::kUnknownChange;
  const std::string close = hasClose ? line.Price(quote.close) : std::string(kMissingText);
  const int type = m_mainKey != nullptr ? m_mainKey->GetAttr().GetSymbolType() : 0;
  const std::string unit = IsCurrencyUnitType(type) ? LoadString(IDS_EFFECT_UNIT_CURRENCY)
                           : IsPointUnitType(type)  ? LoadString(IDS_EFFECT_UNIT_POINTS)
                                                    : std::string();
  const int closeWidth = line.Width(line.digits, close);
  const int unitWidth = hasClose ? line.Width(line.words, unit) : 0;
  if (!line.Fits(line.gap + closeWidth + line.Width(line.words, closeLabel) + unitWidth)) return finish();
  labelled(closeLabel, closeWidth);
  {
    const int f = GetFreqTypeFor(m_mainKey);
    // Limit colours need a frequency that passes one of these tests. With another one, a close at
    // the limit is merely coloured against the reference.
    const bool daily = CFrequencyUtility::IsTick(f) || CFrequencyUtility::IsMin(f) || CFrequencyUtility::IsDAdjustD(f);
    const int value = static_cast<int>(quote.close);
    COLORREF back = colors->GetColor(CLR_BACKGROUND);
    COLORREF color = colors->GetColor(CLR_TEXT);
    // The limits are tested before the reference, since a close at the upper limit normally lies
    // above the reference too and would get the ordinary up colour.
    if (hasClose && daily && value == quote.limitUp) {
      back = colors->GetColor(CLR_LIMIT_UP_BACK);
      color = colors->GetColor(CLR_LIMIT_UP);
    } else if (hasClose && daily && value == quote.limitDown) {
      back = colors->GetColor(CLR_LIMIT_DOWN_BACK);
      color = colors->GetColor(CLR_LIMIT_DOWN);
    } else if (hasClose && quote.reference >= 1) {
      // A reference below 1 counts as absent and leaves the text colour. With 5000 as reference,
      // 5050 is up, 4950 is down and 5000 stays neutral.
      color = colors->GetColor(value > quote.reference ? CLR_UP : value < quote.reference ? CLR_DOWN : CLR_TEXT);
    }
    CFont* old = dc->SelectObject(line.digits);
    const CSize extent = dc->GetTextExtent(close);
    const int top = m_titleRect.top + (m_titleRect.Height() - extent.cy) / 2;
    dc->FillSolidRect(CRect(line.x, top, line.x + extent.cx, top + extent.cy), back);
    dc->SelectObject(old);
    line.Text(line.digits, close, color);
    record(kEffectItemClose, close, color, back);
  }
  line.x += line.gap / 2 + closeWidth;
  if (!unit.empty() && hasClose) line.Text(line.words, unit, colors->GetColor(CLR_TEXT));
  line.x += line.gap + unitWidth;

  // ---- 78: the change with its triangle ----
  const std::string changeLabel = LoadString(IDS_EFFECT_TITLE_CHANGE);
  const bool knownChange = quote.change != CEffectTitleBars::kUnknownChange;
  // The sign is dropped because the triangle and colour carry it: -150 at scale 100 with two
  // decimals reads "1.50" beside a down triangle.
  const std::string change = knownChange ? line.Price(std::abs(static_cast<double>(quote.change))) : kMissingText;
  // 0 is no triangle, 1 up and 2 down; the same code goes into the recorded item.
  const int direction = !knownChange || quote.change == 0 ? 0 : quote.change > 0 ? 1 : 2;
  const int triangle = data->GetFontSize() > 0 ? data->GetFontSize() + kEffectTriangleExtra : kEffectTriangleDefault;
  const int changeWidth = line.Width(line.digits, change);
  const int changeLabelWidth = line.Width(line.words, changeLabel);
  // The triangle's width counts only when one is drawn, so an unchanged price can still fit where
  // a moved one does not.
  if (!line.Fits(direction != 0 ? changeWidth + triangle + line.gap + changeLabelWidth
                                : line.gap + changeWidth + changeLabelWidth))
    return finish();
  labelled(changeLabel, changeWidth);
  {
    const COLORREF color = colors->GetColor(direction == 1 ? CLR_UP : direction == 2 ? CLR_DOWN : kEffectColorUnchanged);
    if (direction != 0) {
      const int top = m_titleRect.top + (m_titleRect.Height() - triangle) / 2;
      CDrawFunc::DrawTriangle(dc, CRect(line.x, top, line.x + triangle, top + triangle), direction == 1, color);
      line.x += triangle;
    }
    line.Text(line.digits, change, color);
    record(kEffectItemChange, change, color, CLR_INVALID, direction);
  }
  line.x += line.gap + changeWidth;

  // ---- 79: the percent ----
  const std::string percentLabel = LoadString(IDS_EFFECT_TITLE_PERCENT);
  const bool knownPercent = quote.percent != CEffectTitleBars::kUnknownPercent;
  // The percent is held in hundredths: 125 gives "+1.25%" and -50 gives "-0.50%". The plus is
  // added by hand, as the format writes only the minus.
  const std::string percent = !knownPercent       ? std::string(kMissingText)
                              : quote.percent > 0 ? StrFormat("+%.2f%%", quote.percent / 100)
                                                  : StrFormat("%.2f%%", quote.percent / 100);
  const int percentWidth = line.Width(line.digits, percent);
  if (!line.Fits(line.gap + percentWidth + line.Width(line.words, percentLabel))) return finish();
  labelled(percentLabel, percentWidth);
  {
    const COLORREF color = colors->GetColor(!knownPercent ? CLR_DOWN : quote.percent > 0 ? CLR_UP
                                                            : quote.percent < 0 ? CLR_DOWN
                                                                                : kEffectColorUnchanged);
    line.Text(line.digits, percent, color);
    record(kEffectItemPercent, percent, color);
  }
  line.x += line.gap + percentWidth;

  // ---- 51 and 52: the volumes ----
  if (m_mainKey == nullptr) return finish();
  // The item number serves three uses: offset of the label's string ID, field number of the key
  // and ID of the recorded item. Renumbering one means renumbering all. The total appears only if
  // the trade volume fitted.
  for (int item : {kEffectItemTradeVolume, kEffectItemTotalVolume}) {
    const std::string label = LoadString(IDS_EFFECT_TITLE_VOLUME_BASE + static_cast<UINT>(item));
    std::string text;
    if (type == kEmergingType) {
      m_mainKey->GetFieldString(item, text, 0);
    } else {
      const int status = m_mainKey->GetField(kFieldStatus);
      // In the two states without a trade the quote's statusVolume replaces the key's field; the
      // total volume is not affected.
      const int value = item == kEffectItemTradeVolume && (status == kStatusNoTrade1 || status == kStatusNoTrade2)
                            ? quote.statusVolume
                            : m_mainKey->GetField(item);
      // A missing or negative volume shows as "0" and never reaches the formatter.
      if (value == kMissingInt || value < 0)
        text = "0";
      else
        FormatStockField(m_mainKey, text, value, item, nullptr, FALSE);
      if (text.empty()) text = "0";
    }
    std::string typeLabel;
    GetSymbolTypeLabel(&m_mainKey->GetAttr(), typeLabel);
    const int valueWidth = line.Width(line.digits, text);
    const int typeWidth = line.Width(line.words, typeLabel);
    if (!line.Fits(typeWidth + valueWidth + line.gap + line.Width(line.words, label))) return finish();
    labelled(label, valueWidth);
    COLORREF color = colors->GetColor(CLR_TEXT);
    if (item == kEffectItemTradeVolume) {
      if (IsTickColouredType(type)) {
        const int n = m_mainKey->GetTickCurrentIndex(CFrequencyUtility::kTick);
        // Two ticks are needed to compare; n - 1 is the newest. With fewer, the volume keeps the
        // text colour.
        if (n >= 2) {
          const int newer = m_mainKey->GetTickField(CFrequencyUtility::kTick, n - 1, kFieldLast);
          const int older = m_mainKey->GetTickField(CFrequencyUtility::kTick, n - 2, kFieldLast);
          color = colors->GetColor(newer > older ? CLR_UP : newer < older ? CLR_DOWN : CLR_TEXT);
        }
      } else {
        std::string side;
        m_mainKey->GetFieldString(kTickFieldSide, side, 0);
        // Side "1" takes the down colour and "2" the up colour; another or empty side stays
        // neutral.
        color = colors->GetColor(side == "1" ? CLR_DOWN : side == "2" ? CLR_UP : CLR_TEXT);
      }
    }
    line.Text(line.digits, text, color);
    record(item, text, color);
    line.x += line.gap / 2 + valueWidth;
    line.Text(line.words, typeLabel, colors->GetColor(CLR_TEXT));
    line.x += line.gap + typeWidth;
  }
  finish();
}
