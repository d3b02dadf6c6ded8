/*
 * Measures and paints the rows of the list and turns field numbers into text, raw value and
 * colour. OnDraw and DrawBackground both end in DrawInfo, which measures the two columns, places
 * the rows and hands the value cells to DrawValue. DrawValue takes the text and raw value from
 * GetFieldValue and starts from the colour ValueColour gives. The hot areas are rebuilt by
 * DrawInfo, so GetItemAt answers for the layout painted last. Quote values are read from the key
 * again at each paint.
 */
#include "tick/attr/PaneInfoWnd.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/CellText.h"
#include "controls/QuoteCell.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/ContextObjHandler.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Gdi.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TSCellRules.h"

namespace {

constexpr int kTextFace = 0, kDigitFace = 1;
constexpr int kMinGap = 5;
constexpr int kColorBack = 20, kColorEven = 27, kColorUp = 28, kColorDown = 29, kColorText = 91;
// Field 53's side of the last trade.
constexpr int kSideBid = 1, kSideAsk = 2;
// Prices drawn in the colour of their side of the reference, and the change fields signed by their own sign.
constexpr int kPriceFields[] = {kFieldOpen, kFieldHigh, kFieldLow, kFieldLast, kFieldBid, kFieldAsk, kFieldAverage};

// The labels of the listed fields.
constexpr UINT kStrIndexPrice = 39004, kStrPrice = 39001;
constexpr std::pair<int, UINT> kLabels[] = {{7, 40010},  {8, 40004},  {9, 40005},   {47, 39003},
                                            {51, 39005}, {52, 39006}, {77, 40006},  {78, 40001},
                                            {79, 40002}, {158, 40052}, {225, 40051}};

bool IsPrice(int field) { return std::find(std::begin(kPriceFields), std::end(kPriceFields), field) != std::end(kPriceFields); }

// Picks between the two price labels. The set holds 8 and 11 but not 15, so it is not
// interchangeable with benchboard::IsIndexLike.
bool IsIndexLikeType(int symbolType) {
  return symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 8 || symbolType == 11;
}

}  // namespace

std::string CPaneInfoWnd::GetLabel(int field) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  // Handled ahead of the table because this field's label depends on the symbol type.
  if (field == kFieldLast)
    return LoadString(IsIndexLikeType(key->GetAttr().GetSymbolType()) ? kStrIndexPrice : kStrPrice);
  for (const auto& [labelled, id] : kLabels)
    if (labelled == field) return LoadString(id);
  return std::string();
}

// The text is for showing and the returned value for choosing colours and marks, and the two need
// not agree: a time without trades shows "--" but still returns what the key gave. Without a key
// the text is empty and the value is kMissingInt.
int CPaneInfoWnd::GetFieldValue(int field, std::string& text) const {
  text.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return kMissingInt;
  std::string own;
  if (IsPrice(field)) {
    const int value = key->GetFieldString(field, own, 0);
    text = IsMissingOrZero(value) ? "--" : own;
    return value;
  }
  switch (field) {
    case kTickFieldTime: {
      const int value = key->GetFieldString(field, own, 0);
      // The time is shown once the key holds at least one trade tick.
      text = key->GetTickCurrentIndex(kTickFreqTrade) > 0 ? own : "--";
      return value;
    }
    case kTickFieldVolume:
    case kFieldTotalVolume:
    case kFieldStockValue: {
      const int value = key->GetField(field);
      text = "--";
      if (value != kMissingInt) FormatStockField(key, text, value, field, nullptr, FALSE);
      if (text.empty()) text = "--";
      // For kFieldStockValue the text is the whole result; the caller gets kMissingInt even when a
      // value was formatted.
      return field == kFieldStockValue ? kMissingInt : value;
    }
    case kFieldChange:
    case kFieldChangeRatio: {
      const int value = key->GetFieldString(field, own, field == kFieldChange ? 1 : 0);
      // A zero change passes as text here; DrawValue later turns it into "--" for kFieldChange,
      // while a zero ratio keeps its own text.
      text = value == kMissingInt ? "--" : own;
      return value;
    }
    default: {
      const int value = key->GetFieldString(field, own, 0);
      text = own;
      return value;
    }
  }
}

void CPaneInfoWnd::OnDataNotify(int type, const void* payload, int concerned) {
  if (concerned == 0) return;
  // Without a key a concerning notice repaints at once, which empties the list; with a key the
  // notice must also pass IsDepthNoticeChange.
  if (GetStockKey() == nullptr) {
    Invalidate();
    return;
  }
  if (IsDepthNoticeChange(type, payload)) Invalidate();
}

PaneChildItem CPaneInfoWnd::GetItemAt(CPoint point) const { return FindFieldArea(m_hotAreas, point); }

void CPaneInfoWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  PaintThroughHostDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    // The fill covers just the clip, but the rows are laid out from the full client area, so a
    // partial repaint puts them in the same places.
    target->FillSolidRect(clip, colours->GetColor(kColorBack));
    DrawInfo(target, client);
  });
}

void CPaneInfoWnd::DrawBackground(CDC* dc, int /*scale*/) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kColorBack));
  DrawInfo(dc, client);
}

void CPaneInfoWnd::DrawInfo(CDC* dc, CRect rect) {
  // Cleared ahead of the early returns, so a list that has lost its key or fonts no longer answers
  // clicks with old cells.
  m_hotAreas.clear();
  CTickModeData* settings = GetModeData();
  CColorSet* colours = GetColorSet();
  if (GetStockKey() == nullptr || settings == nullptr || colours == nullptr) return;
  CFontRef labels = settings->GetFontRef(kTextFace), digits = settings->GetFontRef(kDigitFace);
  if (!labels || !digits) return;
  const std::array<int, kRows> fields = Fields();
  m_labelWidth = m_valueWidth = 0;
  std::string text;
  // All rows are measured before the first is drawn, because the widest label and the widest value
  // set the columns for the whole list.
  for (int field : fields) {
    m_labelWidth = std::max(m_labelWidth, static_cast<int>(labels->CalcTextSizeCached(dc, GetLabel(field)).cx));
    GetFieldValue(field, text);
    m_valueWidth = std::max(m_valueWidth, static_cast<int>(digits->CalcTextSizeCached(dc, text).cx));
  }
  m_valueWidth += digits->CalcTextSizeCached(dc, "s").cx;
  if (OnLeft()) rect.right -= kInnerMargin;
  else rect.left += kInnerMargin;
  // With room to spare the gap pushes the value column to the right edge: width 200, label 60 and
  // value 80 give a gap of 60, so values start at 140. Otherwise the gap is 5 and the value column
  // gets what is left.
  const int gap = m_labelWidth + m_valueWidth + kMinGap < rect.Width() ? rect.Width() - m_labelWidth - m_valueWidth : kMinGap;
  const int h = std::max(GetFontHeight(dc, kTextFace, FALSE, TRUE), GetFontHeight(dc, kDigitFace, FALSE, TRUE));
  if (h <= 0) return;
  const int height = rect.Height();
  // Spare height is shared among the five gaps, up to one row height each. With h 16 and height
  // 126, 30 spare pixels give a spacing of 6.
  const int spacing = kRows * h < height ? std::min(h, (height - kRows * h) / (kRows - 1)) : 0;
  // 3 * h and 2.5 * spacing are half of six rows and five gaps, so they must change along with
  // kRows. For h 16, spacing 6 and height 126 the offset is 63 - 48 - 15 = 0. A block too tall
  // starts at the top and loses its lower rows.
  int top = std::max(static_cast<int>(rect.top),
                     static_cast<int>(height / 2.0 + rect.top - 3 * h - 2.5 * spacing));
  for (int field : fields) {
    // A row may pass the bottom by one pixel; from the first that passes it further, rows are
    // neither drawn nor kept as hot areas.
    if (top + h > rect.bottom + 1) break;
    const CRect label(rect.left, top, std::min(rect.left + m_labelWidth, static_cast<int>(rect.right)), top + h);
    const CRect value(rect.left + m_labelWidth + gap, top, rect.right, top + h);
    if (label.left <= rect.right) {
      CFont* old = dc->SelectObject(&labels->GetFont());
      dc->SetBkColor(colours->GetColor(kColorBack));
      dc->SetTextColor(colours->GetColor(kColorText));
      CRect box = label;
      dc->DrawText(GetLabel(field), &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      dc->SelectObject(old);
    }
    if (value.left <= rect.right) DrawValue(dc, value, rect, field);
    top += h + spacing;
  }
}

// Returns an index into the colour set, not a colour. DrawValue replaces the result for the ratio,
// stock value and price-earnings fields, and LimitColours may change it for prices.
int CPaneInfoWnd::ValueColour(int field, int value) const {
  const CStockKey* key = GetStockKey();
  if (IsPrice(field)) {
    if (IsMissingOrZero(value)) return kColorEven;
    const int reference = key->GetField(kFieldReference);
    return value > reference ? kColorUp : value < reference ? kColorDown : kColorEven;
  }
  switch (field) {
    case kFieldChange:
      return IsMissingOrZero(value) ? kColorEven : value > 0 ? kColorUp : kColorDown;
    case kTickFieldVolume: {
      if (IsIndexVolumeType(key->GetAttr().GetSymbolType())) {
        // An index's volume follows its last two trades.
        const int n = key->GetTickCurrentIndex(kTickFreqTrade);
        // Two trades are needed for a direction; until then the volume keeps the plain text
        // colour.
        if (n < 2) return kColorText;
        const int last = key->GetTickField(kTickFreqTrade, n - 1, kFieldLast);
        const int before = key->GetTickField(kTickFreqTrade, n - 2, kFieldLast);
        return last > before ? kColorUp : last < before ? kColorDown : kColorEven;
      }
      const int side = key->GetField(kTickFieldSide);
      // A trade on the bid side takes the down colour and one on the ask side the up colour;
      // another side value gives the even colour.
      return side == kSideBid ? kColorDown : side == kSideAsk ? kColorUp : kColorEven;
    }
    default:
      return kColorEven;
  }
}

// Relies on DrawInfo having checked the key, the mode data and the colour set, which are used here
// without a test.
void CPaneInfoWnd::DrawValue(CDC* dc, CRect cell, const CRect& area, int field) {
  // Stored before the cell is trimmed and before the returns below, so a cell left blank for lack
  // of room can still be clicked.
  m_hotAreas.push_back({cell, field});
  CColorSet* colours = GetColorSet();
  CStockKey* key = GetStockKey();
  CFontRef font = GetModeData()->GetFontRef(field == kBoardFieldText ? kTextFace : kDigitFace);
  if (!font) return;
  CContextObjHandler<CFont> selected(dc, &font->GetFont());
  cell.bottom += 1;
  cell.right = std::min(cell.right, area.right);
  std::string text;
  const int value = GetFieldValue(field, text);
  const COLORREF even = colours->GetColor(kColorEven), up = colours->GetColor(kColorUp);
  const COLORREF down = colours->GetColor(kColorDown);
  const COLORREF oldBack = dc->SetBkColor(colours->GetColor(kColorBack));
  const COLORREF oldText = dc->SetTextColor(colours->GetColor(kColorText));
  // Puts the DC's colours back on the early returns too, and also undoes the background set for a
  // limit price.
  struct Restore {
    CDC* dc;
    COLORREF back, text;
    ~Restore() {
      dc->SetBkColor(back);
      dc->SetTextColor(text);
    }
  } restore{dc, oldBack, oldText};
  // A price carries its state mark at the cell's right end, else the arrow of its move; the value ends there.
  if (field == kFieldLast && !IsMissingOrZero(value)) {
    std::string status;
    key->GetFieldString(kFieldStatus, status, 0);
    const int statusCode = std::atoi(status.c_str());
    const int previous = key->GetField(kFieldPreviousPrice);
    const int exch = key->GetAttr().GetExchID(), auth = key->GetField(kFieldExchAuth);
    // Asked separately with the arguments the drawing call gets, because an unchanged cell alone
    // does not tell "no arrow wanted" from "no room for it".
    const PriceStatusMark mark =
        ChoosePriceStatusMark(colours, statusCode, value, previous, even, up, down, exch, auth, TRUE);
    const CRect rest =
        DrawQuoteStatusMark(dc, font, colours, cell, statusCode, value, previous, even, up, down, exch, auth, TRUE);
    // An arrow that finds no room leaves the whole cell empty.
    if (mark.arrow != 0 && rest == cell) return;
    cell = rest;
  }
  int colour = ValueColour(field, value);
  int back = kColorBack;
  // The one place where back can leave kColorBack, which is what the fill further down tests.
  if (IsPrice(field) && !IsMissingOrZero(value)) LimitColours(*key, value, back, colour);
  COLORREF ink = colours->GetColor(colour);
  if (field == kFieldChangeRatio) ink = GetChangeColor(key, colours);
  if (field == kFieldStockValue || field == kFieldPriceEarnings)
    ink = GetFieldValueColor(this, colours, key, field, value, nullptr, text);
  if (field == kFieldChange) {
    if (IsMissingOrZero(value)) {
      text = "--";
    } else {
      // The triangle of the move sits left of the text; a cell without room for it and a digit stays empty.
      bool drawn = false;
      const CRect rest = DrawChangeTriangle(dc, cell, text, value, ink, &drawn);
      if (!drawn) return;
      cell = rest;
    }
  }
  UINT alignment = DT_RIGHT;
  // The alignment goes in by pointer, so DrawText below must use the variable and not DT_RIGHT.
  FitCellText(dc, font, text, &alignment, cell, field);
  if (back != kColorBack) {
    const int w = static_cast<int>(font->CalcTextSize(dc, text).cx);
    // The limit background hugs the text: in a cell from 100 to 180, text 50 wide fills 130 to
    // 180, and text 95 wide is held at 100.
    const CRect box(std::max(cell.left, cell.right - w), cell.top, cell.right, cell.bottom);
    dc->FillSolidRect(box, colours->GetColor(back));
    dc->SetBkColor(colours->GetColor(back));
  }
  dc->SetTextColor(ink);
  dc->DrawText(text, &cell, alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}
