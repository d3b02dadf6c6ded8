// COptionPaneWnd: what the pane draws itself around its grids: the spot's quote line, the captions of the two
// sides and the strike strip with the at-the-money strike marked.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/QuoteCell.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/DrawFunc.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

using namespace option;

// DT_VCENTER takes effect in DrawText together with DT_SINGLELINE, and DT_NOPREFIX keeps an
// ampersand in a name from being read as an underline mark.
constexpr UINT kLineFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// The room between the change's triangle and its text.
constexpr int kTrianglePad = 2;
// A side's caption needs a part wider than this.
constexpr int kMinCaptionWidth = 32;
// A text is cut from at most this many bytes.
constexpr size_t kMaxCutBytes = 1023;
// The status title's weight.
constexpr int kBoldWeight = 700;
// A glyph's box lies this far inside its rectangle; its bars are this thick unless no more than the count below
// would fit.
constexpr int kGlyphInset = 3;
constexpr int kGlyphThickBar = 3;
// With bars of 3, a glyph up to 29 pixels long gives a count of 9 or less and is built from
// one-pixel bars instead.
constexpr int kGlyphMaxThinCount = 9;

// A part of the spot's line at x (after the gap unless joined), drawn only when it fits before the line's end
// and draw is set; the x after it.
int DrawSpotPart(CDC& dc, const COptionPaneWnd::SummaryPart& part, int x, const CRect& line, BOOL draw) {
  using Glyph = COptionPaneWnd::Glyph;
  // An x at or past the line's end comes back unchanged, so once one part runs over, the parts
  // after it are skipped too.
  if (!part.font || x >= line.right) return x;
  // The x handed in already holds the gap after the previous part. Taking it back sets a joined
  // part directly against it, as the arrow against the price; after a triangle kTrianglePad still
  // remains between the two.
  if (part.joined) x -= kSpotPartGap;
  CFont* old = dc.SelectObject(&part.font->GetFont());
  if (part.glyph == Glyph::None) {
    const int width = part.font->CalcTextSizeCached(&dc, part.text).cx;
    // A text too wide for the line is left out whole, not clipped, but x still moves on. Measuring
    // and drawing therefore walk through the same positions whatever draw says.
    if (draw && x + width <= line.right) {
      // DrawText clips to its rectangle, so one spare pixel on the right keeps the last
      // character's edge.
      CRect r(x, line.top, x + width + 1, line.bottom);
      dc.SetTextColor(part.colour);
      dc.DrawText(part.text, &r, kLineFlags | DT_LEFT);
    }
    dc.SelectObject(old);
    return x + width + kSpotPartGap;
  }
  // An arrow takes the width of a digit and the line's height; a triangle a square of the digits' height,
  // one pixel below the middle, and two pixels before the text that follows it.
  const bool arrow = part.glyph == Glyph::ArrowUp || part.glyph == Glyph::ArrowDown;
  const CSize digit = part.font->CalcTextSizeCached(&dc, "9");
  const int side = std::min(static_cast<int>(digit.cy), static_cast<int>(line.Height()));
  const CRect box = arrow ? CRect(x, line.top, x + digit.cx, line.bottom)
                          : CRect(x, line.top + (line.Height() - side) / 2 + 1, x + side,
                                  line.top + (line.Height() - side) / 2 + 1 + side);
  if (draw && box.right <= line.right) {
    const BOOL up = part.glyph == Glyph::ArrowUp || part.glyph == Glyph::TriangleUp;
    if (arrow)
      CDrawFunc::DrawArrow(&dc, box, up, part.colour);
    else
      CDrawFunc::DrawTriangle(&dc, box, up, part.colour);
  }
  dc.SelectObject(old);
  return box.right + (arrow ? kSpotPartGap : kTrianglePad + kSpotPartGap);
}

}  // namespace

// The colour set is fetched before anything is drawn, because the drawing methods below read
// m_pColorSet and return without drawing when it is null.
void COptionPaneWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || !IsReady()) return;
  if (m_pColorSet == nullptr) m_pColorSet = GetWndColorSet(this);
  if (m_pColorSet == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CRect clip;
  if (dc->GetClipBox(&clip) == NULLREGION && clip.IsRectEmpty()) return;
  // The whole pane is composed off screen and only what the paint asks for is copied, so repainting a hovered
  // cell or one summary line costs that rectangle alone.
  CDC* mem = GetMemDC(client.Width(), client.Height(), TRUE);
  // Without a separate memory surface the same sequence runs straight on the given DC, at the
  // price of repainting the whole client area.
  if (mem == nullptr || mem == dc) {
    dc->FillSolidRect(client, m_pColorSet->GetColor(kClrBackground));
    DrawSequence(*dc);
    return;
  }
  // The background goes down first over the full client area, since texts are drawn transparently
  // and the parts do not cover the whole pane.
  mem->FillSolidRect(client, m_pColorSet->GetColor(kClrBackground));
  DrawSequence(*mem);
  // Both surfaces share the client's coordinates, so the clip's corner serves as source and as
  // destination.
  dc->BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), mem, clip.left, clip.top, SRCCOPY);
}

// The order matters where parts overlap. The days line covers the bottom pixel row of the month
// header, so it follows the header band, and a single side's strike cells are filled over their
// full width, so the row buttons come last or they would be painted over. The transparent mode set
// here holds for the texts of the steps that follow.
void COptionPaneWnd::DrawSequence(CDC& dc) {
  dc.SetBkMode(TRANSPARENT);
  DrawPaneFrames(dc);
  DrawSpreadCaption(dc);
  DrawStatusTitle(dc);
  DrawSpotLine(dc);
  DrawHeaderBand(dc);
  DrawChainBody(dc);
  DrawRowArrowButtons(dc);
}

void COptionPaneWnd::DrawPaneFrames(CDC& dc) {
  CColorSet* colors = m_pColorSet;
  // The frames belong to the layout with the quote shown; the spread view goes without them.
  if (colors == nullptr || GetOptionModeData() == nullptr || GetOptionModeData()->GetShowQuote() == 0 ||
      m_nViewType == kViewSpread)
    return;
  const COLORREF text = colors->GetColor(kClrText);
  for (CRect rect : {m_rcGridFrame, m_rcLeftPane, m_rcMiddlePane, m_rcRightPane}) {
    if (rect.IsRectEmpty()) continue;
    // Growing by one pixel puts the frame just outside the pane. A pane spanning 10 to 50 gets its
    // lines at 9 and at 50, which its own half-open rectangle does not cover.
    rect.InflateRect(1, 1);
    dc.Draw3dRect(rect, text, text);
  }
}

void COptionPaneWnd::DrawStatusTitle(CDC& dc) {
  CColorSet* colors = m_pColorSet;
  COptionModeData* data = GetOptionModeData();
  CFontRef larger = data != nullptr ? data->GetLargerFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !larger || m_rcSpreadTitle.IsRectEmpty()) return;
  dc.FillSolidRect(m_rcSpreadTitle, colors->GetColor(kClrBackground));
  // The bold face is derived from the larger text font at each paint, so it follows that font's
  // face and size.
  LOGFONT lf{};
  larger->GetFont().GetLogFont(&lf);
  lf.lfWeight = kBoldWeight;
  CFont bold;
  // If the font cannot be created the title's area stays cleared and no text is drawn.
  if (!bold.CreateFontIndirect(&lf)) return;
  CFont* old = dc.SelectObject(&bold);
  dc.SetTextColor(colors->GetColor(kClrStatusTitle));
  CRect r = m_rcSpreadTitle;
  dc.DrawText(LoadString(IDS_OPTION_STATUS_TITLE), &r, kLineFlags | DT_LEFT);
  // The previous font must go back in before bold leaves scope, as GDI does not delete a font
  // properly while it is selected into a DC.
  dc.SelectObject(old);
}

// The spot's line: its name, its last price (the reference before the first trade) with its mark, its change
// and the change in per cent.
std::vector<COptionPaneWnd::SummaryPart> COptionPaneWnd::SpotLineParts() { return QuoteLineParts(SpotKey(), nullptr, TRUE); }

// Builds the parts that both measuring and drawing go through, so the two agree on the content.
// The name comes from nameKey and the figures from quoteKey, or from nameKey as well when quoteKey
// is null. The name has to stay the first part, because DrawQuoteLine underlines parts.front(). A
// null key, colour set or mode data gives an empty list.
std::vector<COptionPaneWnd::SummaryPart> COptionPaneWnd::QuoteLineParts(CStockKey* nameKey, CStockKey* quoteKey,
                                                                        BOOL showMarks) {
  std::vector<SummaryPart> parts;
  // The set is asked for here and not read from m_pColorSet, so that PlaceSummaryLines can measure
  // without depending on OnDraw having filled that member.
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  if (colors == nullptr || data == nullptr || nameKey == nullptr) return parts;
  CStockKey* spot = quoteKey != nullptr ? quoteKey : nameKey;
  CFontRef text = data->GetLargerFontRef(kTextFace);
  CFontRef digits = data->GetFontRef(kDigitFace);
  const COLORREF flat = colors->GetColor(kClrFlat), up = colors->GetColor(CLR_UP), down = colors->GetColor(CLR_DOWN);
  const std::string id = nameKey->GetAttr().GetID();
  std::string name;
  // The symbol's ID stands in for the name when there is no stock manager or the lookup leaves the
  // name empty.
  if (g_pStockMgr != nullptr) g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, id, std::string(), name);
  parts.push_back({text, name.empty() ? id : name, colors->GetColor(CLR_SYMBOL_NAME)});

  std::string last;
  // The call yields the price twice: as a number for the comparisons and, in last, as the text
  // that is shown.
  int price = spot->GetFieldString(kFieldLast, last, 0);
  // Before the index's first trade its reference price stands.
  if (price == kMissingInt || price == 0 || last.empty()) price = spot->GetFieldString(kFieldReference, last, 0);
  if (price == kMissingInt || price == 0 || last.empty()) {
    parts.push_back({text, kNoValueText, flat});
  } else {
    const int reference = spot->GetField(kFieldReference);
    // With a reference of 100, a price of 101 takes the up colour and 99 the down colour. A
    // missing reference gives the flat colour, and so does the reference price when it stands in
    // for the last price, since it is then compared with itself.
    const COLORREF tone = reference == kMissingInt || price == reference ? flat : price > reference ? up : down;
    parts.push_back({digits, last, tone});
    std::string status;
    spot->GetFieldString(kFieldStatus, status, 0);
    // The status was read as text; atoi turns an empty or non-numeric one into 0.
    const PriceStatusMark mark = ChoosePriceStatusMark(
        colors, std::atoi(status.c_str()), price, spot->GetField(kFieldPreviousPrice), colors->GetColor(kClrText), up,
        down, spot->GetAttr().GetExchID(), spot->GetField(kFieldExchAuth), showMarks);
    // The value 2 means an equals sign and must be tested before the sign of arrow, or it would
    // come out as an up arrow. Otherwise a positive value points up and a negative one down, and
    // the mark's text is used just when arrow is 0. Whichever is chosen is joined to the price.
    if (mark.arrow == 2)
      parts.push_back({digits, "=", colors->GetColor(kClrText), Glyph::None, TRUE});
    else if (mark.arrow != 0)
      parts.push_back({digits, std::string(), mark.colour, mark.arrow > 0 ? Glyph::ArrowUp : Glyph::ArrowDown, TRUE});
    else if (!mark.text.empty())
      parts.push_back({digits, mark.text, mark.colour, Glyph::None, TRUE});
  }

  std::string change;
  const int changeValue = spot->GetFieldString(kFieldChange, change, 0);
  // Stays flat when the change is missing or zero; the placeholder for a missing ratio takes its
  // colour from here.
  COLORREF changeTone = flat;
  if (changeValue == kMissingInt || change.empty()) {
    parts.push_back({text, kNoValueText, flat});
  } else if (changeValue == 0) {
    parts.push_back({digits, change, flat});
  } else {
    // The triangle is a part of its own and the text is joined to it. A plus is added to a
    // positive change whose text lacks one: "1.50" becomes "+1.50", while "+1.50" and negative
    // texts stay as they came.
    changeTone = changeValue > 0 ? up : down;
    parts.push_back({digits, std::string(), changeTone, changeValue > 0 ? Glyph::TriangleUp : Glyph::TriangleDown});
    parts.push_back({digits, (changeValue > 0 && change.front() != '+' ? "+" : "") + change, changeTone, Glyph::None, TRUE});
  }
  // A text of "1.25" is shown as "1.25%". It takes the change's colour, or the plain text colour
  // when the change is zero or missing.
  std::string ratio;
  const int ratioValue = spot->GetFieldString(kFieldChangeRatio, ratio, 0);
  if (ratioValue == kMissingInt || ratio.empty())
    parts.push_back({text, kNoValueText, changeTone});
  else
    // The feed's text may carry its per-cent sign already.
    parts.push_back({digits, ratio.back() == '%' ? ratio : ratio + "%", changeValue == kMissingInt || changeValue == 0 ? colors->GetColor(kClrText) : changeTone});
  return parts;
}

// Finds the right end by running the drawing walk with draw off, on a memory DC compatible with
// the screen, so it can be called outside a paint.
int COptionPaneWnd::SpotLineRight() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int x = m_rcSummary.left;
  for (const SummaryPart& part : SpotLineParts()) x = DrawSpotPart(dc, part, x, m_rcSummary, FALSE);
  // The measured x includes the gap after the last part, and it is held to the summary's right
  // edge.
  return std::min(x, static_cast<int>(m_rcSummary.right));
}

// Needs m_rcSummary, m_rcUnderlying and m_rcStrikes to be laid out already. The spot's bar is set
// first because the centring below starts from its right end.
void COptionPaneWnd::PlaceSummaryLines() {
  m_rcSpotBar = m_rcSummary;
  m_rcSpotBar.right = SpotLineRight();
  // Emptied before the early return, so that a view without an underlying keeps no bar from an
  // earlier layout; DrawUnderlyingLine draws nothing for an empty one.
  m_rcUnderlyingBar = CRect();
  CStockKey* key = UnderlyingNameKey();
  if (m_nViewType == kViewSpread || key == nullptr) return;
  CRect line = m_rcSummary;
  if (m_bShowArbitrage) {
    // Beside the reference-underlying selector, after it; without one past the strip.
    line.left = !m_rcUnderlying.IsRectEmpty() ? m_rcUnderlying.right + kUnderlyingLineGap
                                              : m_rcStrikes.right + kUnderlyingSelectorWidth + kUnderlyingLineGap;
  } else {
    // Centred in what the spot's line leaves.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    int width = 0;
    for (const SummaryPart& part : QuoteLineParts(key, UnderlyingQuoteKey(), FALSE))
      width = DrawSpotPart(dc, part, width, CRect(0, 0, m_rcSummary.Width(), 1), FALSE);
    // With the summary ending at 800, the spot's bar at 300 and a width of 200, the rest is 300
    // and the line starts at 450. When the rest is negative the line starts right at the end of
    // the spot's bar.
    const int rest = m_rcSummary.right - m_rcSpotBar.right - width;
    line.left = m_rcSpotBar.right + std::max(rest / 2, 0);
  }
  // A start at or past the summary's end leaves the bar empty, and with it the underlying's line
  // undrawn.
  if (line.left < m_rcSummary.right) m_rcUnderlyingBar = line;
}

CStockKey* COptionPaneWnd::UnderlyingNameKey() const {
  // While arbitrage is shown the month futures take the place of the underlying. An empty ID gives
  // null, which the callers read as no line at all.
  const std::string& id = m_bShowArbitrage ? m_strMonthFuturesID : m_strUnderlyingID;
  return id.empty() ? nullptr : m_keyPool.FindPoolStockKey(id);
}

CStockKey* COptionPaneWnd::UnderlyingQuoteKey() const {
  // The underlying shows its name with the quotes of the symbol it reads them from; the month futures its own.
  CStockKey* key = UnderlyingNameKey();
  // Null here is not a failure: QuoteLineParts then reads the figures from the name's own key. The
  // same holds for an empty read ID below.
  if (key == nullptr || m_bShowArbitrage) return nullptr;
  const std::string& read = key->GetAttr().GetReadID();
  return read.empty() ? nullptr : m_keyPool.FindPoolStockKey(read);
}

void COptionPaneWnd::DrawSpotLine(CDC& dc) {
  // DrawQuoteLine clears the rectangle it is given. Passing the spot's bar and not the whole
  // summary confines that clearing to the width PlaceSummaryLines measured.
  DrawQuoteLine(dc, m_rcSpotBar, SpotKey(), nullptr, TRUE);
  DrawUnderlyingLine(dc);
}

void COptionPaneWnd::DrawUnderlyingLine(CDC& dc) {
  if (m_rcUnderlyingBar.IsRectEmpty()) return;
  DrawQuoteLine(dc, m_rcUnderlyingBar, UnderlyingNameKey(), UnderlyingQuoteKey(), FALSE);
}

void COptionPaneWnd::DrawQuoteLine(CDC& dc, const CRect& line, CStockKey* nameKey, CStockKey* quoteKey,
                                   BOOL showMarks) {
  CColorSet* colors = m_pColorSet;
  COptionModeData* data = GetOptionModeData();
  // Both fonts are checked before the line is cleared, because DrawSpotPart passes over a part
  // without a font and the line would lose pieces.
  if (colors == nullptr || line.IsRectEmpty() || nameKey == nullptr || data == nullptr ||
      !data->GetLargerFontRef(kTextFace) || !data->GetFontRef(kDigitFace))
    return;
  dc.FillSolidRect(line, colors->GetColor(kClrBackground));
  const std::vector<SummaryPart> parts = QuoteLineParts(nameKey, quoteKey, showMarks);
  if (parts.empty()) return;
  int x = line.left;
  for (const SummaryPart& part : parts) x = DrawSpotPart(dc, part, x, line, TRUE);
  // The pointed name is underlined one pixel below its text, at most as wide as the spot's line.
  const CRect& link = line == m_rcSpotBar ? m_rcSpotLink : m_rcUnderlyingLink;
  const SummaryPart& name = parts.front();
  // m_bNameHot is shared by both lines; the link rectangle that is not empty tells which name gets
  // the underline.
  if (!m_bNameHot || link.IsRectEmpty() || !name.font) return;
  CFont* old = dc.SelectObject(&name.font->GetFont());
  const CSize size = name.font->CalcTextSizeCached(&dc, name.text);
  dc.SelectObject(old);
  const int y = line.top + (line.Height() + size.cy) / 2 + 1;
  const int width = std::min({static_cast<int>(size.cx), static_cast<int>(m_rcSpotBar.Width()),
                              static_cast<int>(line.right - line.left)});
  dc.FillSolidRect(line.left, std::min(y, static_cast<int>(line.bottom) - 1), width, 1, name.colour);
}

// ---- the header band --------------------------------------------------------------------------------------------

void COptionPaneWnd::DrawHeaderBand(CDC& dc) {
  CColorSet* colors = m_pColorSet;
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font || m_rcHeader.IsRectEmpty()) return;
  dc.FillSolidRect(m_rcMonthHeader, colors->GetColor(kClrBackground));
  dc.FillSolidRect(m_rcCallHeader, colors->GetColor(kClrStripHeader));
  dc.FillSolidRect(m_rcPutHeader, colors->GetColor(kClrStripHeader));
  // The font has to be selected before centred runs, since its measuring and EllipsizeText both go
  // by the font in the DC.
  CFont* old = dc.SelectObject(&font->GetFont());
  // The text is taken by value because it may be shortened, and it is measured again afterwards so
  // that the shortened text is what gets centred.
  const auto centred = [&dc](const CRect& part, std::string text) {
    if (part.IsRectEmpty() || text.empty()) return;
    if (dc.GetTextExtent(text).cx > part.Width()) text = EllipsizeText(dc, text, part.left, part.right);
    const CSize size = dc.GetTextExtent(text);
    dc.TextOut(part.left + (part.Width() - size.cx) / 2, part.top + (part.Height() - size.cy) / 2, text);
  };
  // The cell over the strip: its title unless the days left stand under it.
  const std::string title = m_nOptionType != kChainByMonth ? LoadString(IDS_OPTION_STRIKE_TITLE)
                            : m_bShowDaysLeft         ? std::string()
                                                      : LoadString(IDS_OPTION_MONTH_TITLE);
  dc.SetTextColor(colors->GetColor(kClrText));
  // With the days left shown the title is empty and centred returns at once; DrawDaysLine fills
  // the line below this cell.
  centred(m_rcMonthHeader, title);
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  // A side's caption gives way to its side switch, and to a part too narrow to say anything.
  const auto hidden = [](CKVCustomizeComboBox* box) {
    // The handle is tested before IsWindowVisible, which needs an existing window. A selector that
    // was not created thus counts as hidden and the caption is drawn.
    return box == nullptr || box->GetSafeHwnd() == nullptr || !box->IsWindowVisible();
  };
  if (hidden(m_callSideSelector.get()) && m_rcCallHeader.Width() > kMinCaptionWidth)
    centred(m_rcCallHeader, LoadString(IDS_OPTION_CALL) + LoadString(IDS_OPTION_CALL_CAPTION));
  if (hidden(m_putSideSelector.get()) && m_rcPutHeader.Width() > kMinCaptionWidth)
    centred(m_rcPutHeader, LoadString(IDS_OPTION_PUT) + LoadString(IDS_OPTION_PUT_CAPTION));
  dc.SelectObject(old);
}

// Drops a whole UTF-8 character, not a byte: "ab國" has five bytes and becomes "ab", as the last
// character takes three. A text longer than kMaxCutBytes is first cut to that limit and so loses
// more than one character.
std::string COptionPaneWnd::RemoveLastChar(const std::string& text) {
  const std::string copy(CutToUtf8Bytes(text, kMaxCutBytes));
  const std::vector<std::string> chars = SplitUtf8Characters(copy);
  if (chars.empty()) return std::string();
  return copy.substr(0, copy.size() - chars.back().size());
}

// Counts characters and not bytes, so "國9" gives 2 although it holds four bytes.
int COptionPaneWnd::CountChars(const std::string& text) {
  return static_cast<int>(SplitUtf8Characters(text).size());
}

// Expects a text already found too wide, as in DrawHeaderBand: the loop removes a character before
// it measures, so a text that fits would be shortened too.
std::string COptionPaneWnd::EllipsizeText(CDC& dc, const std::string& text, int left, int right) {
  const int room = right - left;
  const int dots = dc.GetTextExtent(kHeaderEllipsis).cx;
  // When the ellipsis alone fills the room it is returned by itself, even if it is wider than the
  // room.
  if (dots >= room) return kHeaderEllipsis;
  std::string cut = text;
  // With a room of 100 and an ellipsis of 12, characters go until the rest measures 88 or less. If
  // nothing is left, the ellipsis stands alone.
  do {
    cut = RemoveLastChar(cut);
  } while (!cut.empty() && dc.GetTextExtent(cut).cx + dots > room);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + kHeaderEllipsis;
}

// ---- the chain body: days line, side strips, strike strip ----------------------------------------------------------

void COptionPaneWnd::DrawChainBody(CDC& dc) {
  DrawDaysLine(dc);
  DrawSideStrips(dc);
  DrawStrikeStrip(dc);
}

void COptionPaneWnd::DrawDaysLine(CDC& dc) {
  CColorSet* colors = m_pColorSet;
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font || m_nOptionType != kChainByMonth || !m_bShowDaysLeft || m_rcMonthHeader.IsRectEmpty())
    return;
  // The line under the page selector, one pixel into it.
  CRect r = m_rcMonthHeader;
  // A month header from 0 to 24 puts this line at 24 to 48, and the next step moves its top to 23,
  // so the two leave no seam.
  r.OffsetRect(0, m_rcMonthHeader.Height());
  r.top = std::max(static_cast<int>(r.top) - 1, 0);
  dc.FillSolidRect(r, colors->GetColor(kClrStripHeader));
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  dc.DrawText(FormatResource(LoadString(IDS_OPTION_DAYS_LEFT), {std::to_string(m_nDaysLeft)}), &r,
              kLineFlags | DT_CENTER | DT_END_ELLIPSIS);
  dc.SelectObject(old);
}

void COptionPaneWnd::DrawSideStrips(CDC& dc) {
  CColorSet* colors = m_pColorSet;
  if (colors == nullptr || !m_page || m_nVisibleRows == 0 || !m_callGrid || !m_putGrid) return;
  // The rows from the page's top row to its end. A top row past the end makes this negative and
  // the loop does not run.
  const int below = static_cast<int>(m_page->calls.size()) - m_page->topRow;
  const int rows = std::min(m_callGrid->GetVisibleRowCount(), below);
  // Where the grids leave room (and in print) every other row shows beside the strip.
  const COLORREF even = colors->GetColor(kClrEvenRow);
  // The stripes go by the position on screen and not by the row in the page, so they stay in place
  // while the chain scrolls.
  for (int i = 0; i < rows; i += 2) {
    const int callTop = m_rcCallGrid.top + m_callGrid->GetHeaderHeight() + i * m_callGrid->GetRowHeight();
    const int putTop = m_rcPutGrid.top + m_putGrid->GetHeaderHeight() + i * m_putGrid->GetRowHeight();
    if (m_rcStrikes.left > m_rcHeader.left)
      dc.FillSolidRect(CRect(m_rcHeader.left, callTop, m_rcStrikes.left, callTop + m_callGrid->GetRowHeight()), even);
    if (m_rcHeader.right > m_rcStrikes.right)
      dc.FillSolidRect(CRect(m_rcStrikes.right, putTop, m_rcHeader.right, putTop + m_putGrid->GetRowHeight()), even);
  }
}

// Turns a visible row into its strip cell, using the header and row heights of the grid beside it
// so that both line up. With a strip top of 100, a header of 20 and rows of 18, row 2 spans 156 to
// 174.
CRect COptionPaneWnd::StripCell(int i) const {
  COptGrid* grid = m_nViewType == kViewPuts ? m_putGrid.get() : m_callGrid.get();
  if (grid == nullptr || m_rcStrikes.IsRectEmpty()) return CRect();
  const int top = m_rcStrikes.top + grid->GetHeaderHeight() + i * grid->GetRowHeight();
  const CRect cell(m_rcStrikes.left, top, m_rcStrikes.right, top + grid->GetRowHeight());
  // A row that would be cut by the strip's lower edge comes back empty, and the drawing loops stop
  // there.
  return cell.bottom > m_rcStrikes.bottom ? CRect() : cell;
}

void COptionPaneWnd::DrawStrikeStrip(CDC& dc) {
  // Cleared ahead of the checks, so an early return leaves no rectangles of an earlier paint
  // behind. The loop over the strikes then adds one entry per row it passes, which keeps the
  // position in the list equal to the visible row.
  m_arrStrikeRects.clear();
  CColorSet* colors = m_pColorSet;
  COptionModeData* data = GetOptionModeData();
  CFontRef digits = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  COptGrid* grid = m_nViewType == kViewPuts ? m_putGrid.get() : m_callGrid.get();
  if (colors == nullptr || !digits || !text || grid == nullptr || m_rcStrikes.IsRectEmpty() ||
      m_nViewType == kViewSpread)
    return;
  // Over the strip, beside the grids' headers, its title unless the days left stand there.
  CFont* old = nullptr;
  // This title is the counterpart of the one in DrawHeaderBand: a chain by month has the month
  // above and the strikes here, other chains the reverse.
  if (m_nOptionType != kChainByMonth || !m_bShowDaysLeft) {
    CRect title(m_rcStrikes.left, m_rcStrikes.top, m_rcStrikes.right, m_rcStrikes.top + grid->GetHeaderHeight());
    dc.FillSolidRect(title, colors->GetColor(kClrHeaderBack));
    dc.Draw3dRect(title, colors->GetColor(kClrHeaderLight), colors->GetColor(kClrHeaderDark));
    old = dc.SelectObject(&text->GetFont());
    dc.SetTextColor(colors->GetColor(kClrHeaderText));
    dc.DrawText(LoadString(m_nOptionType == kChainByMonth ? IDS_OPTION_STRIKE_TITLE : IDS_OPTION_MONTH_TITLE), &title,
                kLineFlags | DT_CENTER);
    dc.SelectObject(old);
  }
  if (!m_page || m_nVisibleRows == 0) return;
  // In the transposed layout the strip lists column titles from m_nFieldTop on instead of strikes,
  // and m_arrStrikeRects stays empty. The loop stops at the first arbitrage ID outside the chain
  // view, so it relies on those IDs standing after the ordinary ones.
  if (m_bTransposed) {
    old = dc.SelectObject(&text->GetFont());
    dc.SetTextColor(colors->GetColor(kClrText));
    for (int i = 0; i < m_nVisibleRows; ++i) {
      const size_t index = static_cast<size_t>(m_nFieldTop + i);
      // Only the chain view lists the arbitrage rows.
      if (index >= m_arrColumnIDs.size() || (m_arrColumnIDs[index] >= kFirstArbitrageId && m_nViewType != kViewChain))
        break;
      CRect cell = StripCell(i);
      if (cell.IsRectEmpty()) break;
      dc.FillSolidRect(cell, colors->GetColor(i % 2 == 0 ? kClrStripEven : kClrStripOdd));
      dc.DrawText(GetColumnTitle(m_arrColumnIDs[index]), &cell, kLineFlags | DT_CENTER);
    }
    dc.SelectObject(old);
    return;
  }
  // The chain view takes its labels from the calls; the puts supply them in their own view alone.
  const std::vector<OptionContract*>& rows = m_nViewType == kViewPuts ? m_page->puts : m_page->calls;
  const std::string money = GetAtTheMoneyStrike();
  // One full-width character plus the pad is kept free at both ends of the cell. It is measured in
  // the text font although the strikes are drawn in the digit font.
  const int margin = text->CalcTextSizeCached(&dc, "國").cx + kArrowButtonPad;
  old = dc.SelectObject(&digits->GetFont());
  for (int i = 0; i < m_nVisibleRows; ++i) {
    const int index = m_page->topRow + i;
    if (index < 0 || index >= static_cast<int>(m_page->calls.size())) break;
    const CRect cell = StripCell(i);
    if (cell.IsRectEmpty()) break;
    // The loop is bounded by the number of calls, so a shorter list of puts gives null here and
    // not a read past its end.
    const OptionContract* record = index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)] : nullptr;
    // A single side leaves the line of a missing or placeholder contract empty.
    if (record == nullptr || (m_nViewType != kViewChain && record->index < 0)) {
      // An empty rectangle holds this row's place, so the entries after it still match their rows.
      m_arrStrikeRects.push_back(CRect());
      continue;
    }
    CRect strike = cell;
    strike.DeflateRect(margin, 0);
    m_arrStrikeRects.push_back(strike);
    // The chain keeps the ends of the cell for the row buttons.
    CRect textRect = m_nViewType == kViewChain ? strike : cell;
    dc.FillSolidRect(textRect, colors->GetColor(i % 2 == 0 ? kClrStripEven : kClrStripOdd));
    const std::string label = m_nOptionType == kChainByMonth ? record->strike : COptionChain::ContractMonthLabel(*record);
    // The strikes are compared as text, so "100" and "100.0" would not match. An empty
    // at-the-money strike marks no row.
    const bool atTheMoney = m_nOptionType == kChainByMonth && !money.empty() && record->strike == money;
    dc.SetTextColor(colors->GetColor(atTheMoney ? kClrAtTheMoney : kClrText));
    dc.DrawText(label, &textRect, kLineFlags | DT_CENTER);
    // The pointed cell stands out, the pressed one sinks in.
    CRect frame;
    if (!m_bSplitDrag && m_bHotStrike && frame.IntersectRect(m_rcHotStrike, textRect)) {
      frame.DeflateRect(1, 1);
      dc.Draw3dRect(frame, colors->GetColor(kClrHeaderLight), colors->GetColor(kClrHeaderDark));
    }
    // Drawn after the hover frame, so for a cell that is both pointed at and pressed the sunken
    // edges are the ones left visible.
    if (m_bDownStrike && frame.IntersectRect(m_rcDownStrike, textRect)) {
      frame.DeflateRect(1, 1);
      dc.Draw3dRect(frame, colors->GetColor(kClrHeaderDark), colors->GetColor(kClrHeaderLight));
    }
  }
  dc.SelectObject(old);
}

// ---- the row buttons --------------------------------------------------------------------------------------------

void COptionPaneWnd::DrawRowArrowButtons(CDC& dc) {
  CColorSet* colors = m_pColorSet;
  if (colors == nullptr || m_nViewType == kViewSpread || !m_page || m_nVisibleRows == 0) return;
  const int below = static_cast<int>(m_page->calls.size()) - m_page->topRow;
  const COLORREF light = colors->GetColor(kClrHeaderLight), dark = colors->GetColor(kClrHeaderDark);
  const COLORREF ink = colors->GetColor(kClrText);
  // The call button points left in the chain view and right when the calls stand alone; the put
  // button points right in either case.
  const int callGlyph = m_nViewType == kViewCalls ? kGlyphRight : kGlyphLeft;
  for (int i = 0; i < m_nVisibleRows && i < below; ++i) {
    // A row beyond the list or with a negative code yields an empty rectangle, which the steps
    // below take as no button.
    const auto button = [i](const std::vector<ArrowButtonInfo>& list) {
      return static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)].code >= 0
                 ? list[static_cast<size_t>(i)].rect
                 : CRect();
    };
    const CRect call = button(m_arrCallArrows), put = button(m_arrPutArrows);
    const COLORREF back = colors->GetColor(i % 2 == 0 ? kClrStripEven : kClrStripOdd);
    if (!call.IsRectEmpty()) dc.FillSolidRect(call, back);
    if (!put.IsRectEmpty()) dc.FillSolidRect(put, back);
    // The pointed or pressed button: its part that meets the pointed rectangle, framed, with its glyph.
    const bool hotSide = m_hotArrow.side != 0;
    // A side other than 0 stands for the call button, 0 for the put button.
    const CRect& mine = hotSide ? call : put;
    CRect part;
    const bool meets = !m_hotArrow.rect.IsRectEmpty() && !mine.IsRectEmpty() && part.IntersectRect(mine, m_hotArrow.rect);
    const int glyph = hotSide ? callGlyph : kGlyphRight;
    const auto framed = [&](COLORREF topLeft, COLORREF bottomRight) {
      CRect frame = part;
      frame.DeflateRect(1, 1);
      dc.Draw3dRect(frame, topLeft, bottomRight);
      // Together with the frame's one pixel this makes an inset of 3, the same as in plain, so the
      // glyph does not shift when a whole button gains or loses its frame.
      frame.DeflateRect(2, 2);
      DrawArrowGlyph(dc, FitArrowGlyphRect(frame), glyph, ink);
    };
    const auto plain = [&](const CRect& rect, int kind) {
      if (rect.IsRectEmpty()) return;
      CRect r = rect;
      r.DeflateRect(3, 3);
      DrawArrowGlyph(dc, FitArrowGlyphRect(r), kind, ink);
    };
    // Pressed is tested before hovered, so a button that is both is drawn sunken.
    if (meets && m_bDownArrow) {
      framed(dark, light);
      continue;
    }
    if (meets && !m_bSplitDrag && m_bHotArrow) {
      framed(light, dark);
      // The framed branch has drawn one glyph of the row; in the chain view the opposite button
      // still needs its plain one.
      if (m_nViewType == kViewChain) plain(hotSide ? put : call, hotSide ? kGlyphRight : callGlyph);
      continue;
    }
    plain(call, callGlyph);
    plain(put, kGlyphRight);
  }
}

CRect COptionPaneWnd::FitArrowGlyphRect(const CRect& given) {
  if (given.IsRectEmpty()) return given;
  CRect r = given;
  // A rectangle of 20 by 16 shrinks to 14 by 10 and is then made odd, 15 by 11, which gives the
  // tip a middle line to end on.
  r.DeflateRect(kGlyphInset, kGlyphInset);
  if (r.Height() % 2 == 0) r.bottom += 1;
  if (r.Width() % 2 == 0) r.right += 1;
  // Each side is kept to at least half the other plus one, the length a glyph needs when it
  // narrows by one pixel at both ends per bar. A height of 21 thus asks for a width of 11.
  if (r.Width() < r.Height() / 2 + 1) r.right = r.left + 1 + r.Height() / 2;
  if (r.Height() < r.Width() / 2 + 1) r.bottom = r.top + 1 + r.Width() / 2;
  return r;
}

// Builds a solid triangle from bars, starting with the widest at the base and moving towards the
// tip. For a right glyph of 15 by 11 the thick count is 5, so it switches to one-pixel bars: 11 /
// 2 + 1 = 6 of them, with heights 11, 9, 7, 5, 3 and 1.
void COptionPaneWnd::DrawArrowGlyph(CDC& dc, const CRect& rect, int kind, COLORREF colour) {
  if (rect.IsRectEmpty()) return;
  const bool vertical = kind == kGlyphUp || kind == kGlyphDown;
  // Along the glyph's axis the bars stack; across it each is a step shorter at both ends than the one before.
  const int along = vertical ? rect.Height() : rect.Width();
  const int across = vertical ? rect.Width() : rect.Height();
  int bar = kGlyphThickBar;
  int count = along / kGlyphThickBar;
  if (count <= kGlyphMaxThinCount) {
    bar = 1;
    count = across / 2 + 1;
  }
  // The minimum of 1 makes the shape taper. In the 15 by 11 case the division is 10 / 12, which is
  // 0, and the bars would otherwise form a block.
  const int step = std::max((across - 1) / (2 * count), 1);
  CRect rest = rect;
  // rest is what remains towards the tip. It loses a bar's thickness and a step at both ends per
  // round, and the loop also stops early once it is used up.
  for (int k = 0; k < count && !rest.IsRectEmpty(); ++k) {
    CRect piece = rest;
    switch (kind) {
      case kGlyphUp:
        // The up and left glyphs start at the far edge, where their base lies, and work backwards.
        // The limit keeps the last bar inside what remains.
        piece.top = std::max(static_cast<int>(rest.bottom) - bar, static_cast<int>(rest.top));
        rest.bottom = piece.top;
        rest.DeflateRect(step, 0);
        break;
      case kGlyphDown:
        piece.bottom = std::min(static_cast<int>(rest.top) + bar, static_cast<int>(rest.bottom));
        rest.top = piece.bottom;
        rest.DeflateRect(step, 0);
        break;
      case kGlyphLeft:
        piece.left = std::max(static_cast<int>(rest.right) - bar, static_cast<int>(rest.left));
        rest.right = piece.left;
        rest.DeflateRect(0, step);
        break;
      // A kind other than up, down or left is drawn pointing right.
      default:
        piece.right = std::min(static_cast<int>(rest.left) + bar, static_cast<int>(rest.right));
        rest.left = piece.right;
        rest.DeflateRect(0, step);
        break;
    }
    if (!piece.IsRectEmpty()) dc.FillSolidRect(piece, colour);
  }
}
