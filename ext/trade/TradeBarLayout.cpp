/*
 * Computes the order form's geometry from one table of fields and writes it into a dialog
 * template. The same table gives the bar's width, so a field added or widened there moves the
 * controls after it and enlarges the bar together. Heights are not derived this way: the bar's
 * height is a separate constant that the rows must fit.
 */
#include "ext/trade/TradeBarLayout.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/TradeBarConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr int kBarMargin = 4;
constexpr int kBarGap = 6;
constexpr int kBarCaptionHeight = 16;
constexpr int kBarFieldHeight = 24;
constexpr int kBarQuoteHeight = 18;
constexpr int kBarMarketWidth = 64;
constexpr int kBarAnswerWidth = 220;

// The fields of the dialog in the order an order is read, with their captions and widths.
struct BarField {
  DlgItemTemplate::Kind kind;
  int id;
  const char* caption;
  int width;
};
// Row order sets both the position from left to right and the caption ids, which count up from
// kTradeBarLabelBase: the account's caption is 7630, the condition's 7636.
constexpr BarField kBarFields[] = {
    {DlgItemTemplate::Kind::ComboBox, kTradeBarAccountId, kTradeBarTextAccount, 150},
    {DlgItemTemplate::Kind::ComboBox, kTradeBarSideId, kTradeBarTextSide, 64},
    {DlgItemTemplate::Kind::Edit, kTradeBarSymbolId, kTradeBarTextSymbol, 96},
    {DlgItemTemplate::Kind::ComboBox, kTradeBarPriceKindId, kTradeBarTextPriceKind, 64},
    {DlgItemTemplate::Kind::Edit, kTradeBarPriceId, kTradeBarTextPrice, 72},
    {DlgItemTemplate::Kind::Edit, kTradeBarQuantityId, kTradeBarTextQuantity, 64},
    {DlgItemTemplate::Kind::ComboBox, kTradeBarConditionId, kTradeBarTextCondition, 64},
};
constexpr int kBarSendWidth = 56;

// From the left edge to the send button's right edge.
int EntryFieldsWidth() {
  // With the present table: 4 + 64 + 6 = 74, then 574 of fields and seven gaps of 6 make 690, and
  // the button brings it to 746.
  int width = kBarMargin + kBarMarketWidth + kBarGap;
  for (const BarField& field : kBarFields) width += field.width + kBarGap;
  return width + kBarSendWidth;
}

int FieldsWidth() { return EntryFieldsWidth() + kBarGap + kBarAnswerWidth + kBarMargin; }

}  // namespace

const char* CTradeBarLayout::MarketText(int dealType) {
  switch (dealType) {
    case kDealTypeFutures: return kTradeBarTextFutures;
    case kDealTypeOption: return kTradeBarTextOption;
    case kDealTypeOptionPair: return kTradeBarTextOptionPair;
    case kDealTypeHongKong: return kTradeBarTextHongKong;
    case kDealTypeEmerging: return kTradeBarTextEmerging;
    case kDealTypeFuturesCombo: return kTradeBarTextFuturesPair;
    // Stock has no case of its own, so an unknown deal type also shows the stock text.
    default: return kTradeBarTextStock;
  }
}

void CTradeBarLayout::BuildTemplate(CDialogTemplate& tpl, int dealType) const {
  const CSize size = GetBarSize();
  tpl.Style(WS_CHILD | WS_VISIBLE).Size(size.cx, size.cy);
  const int captionTop = kBarMargin / 2;
  const int fieldTop = captionTop + kBarCaptionHeight;
  // x is the running left edge; each control advances it by its width plus one gap, the same sum
  // EntryFieldsWidth makes, so the two must change together.
  int x = kBarMargin;
  tpl.Static(kTradeBarMarketId, MarketText(dealType), CRect(x, fieldTop, x + kBarMarketWidth, fieldTop + kBarFieldHeight));
  x += kBarMarketWidth + kBarGap;
  int label = kTradeBarLabelBase;
  for (const BarField& field : kBarFields) {
    tpl.Static(label++, field.caption, CRect(x, captionTop, x + field.width, captionTop + kBarCaptionHeight));
    const CRect rect(x, fieldTop, x + field.width, fieldTop + kBarFieldHeight);
    if (field.kind == DlgItemTemplate::Kind::ComboBox)
      tpl.ComboBox(field.id, rect, CBS_DROPDOWNLIST);
    else
      tpl.Edit(field.id, rect, ES_AUTOHSCROLL);
    x += field.width + kBarGap;
  }
  tpl.Button(kTradeBarSendId, kTradeBarTextSend, CRect(x, fieldTop, x + kBarSendWidth, fieldTop + kBarFieldHeight));
  x += kBarSendWidth + kBarGap;
  tpl.Static(kTradeBarAnswerId, std::string(), CRect(x, fieldTop, x + kBarAnswerWidth, fieldTop + kBarFieldHeight));
  // Captions start at 2, fields at 18 and the quote line at 44; it ends at 62, inside the bar's
  // height of 66.
  const int quoteTop = fieldTop + kBarFieldHeight + kBarMargin / 2;
  tpl.Static(kTradeBarQuoteId, std::string(),
             CRect(kBarMargin, quoteTop, size.cx - kBarMargin, quoteTop + kBarQuoteHeight));
}

CSize CTradeBarLayout::GetBarSize() const {
  const int width = FieldsWidth();
  // The fields now need 976, so the minimum of 760 takes effect only if the table shrinks.
  return CSize(width < kTradeBarMinWidth ? kTradeBarMinWidth : width, kTradeBarHeight);
}

// Leaves out the answer text: 746 plus the right margin gives 750.
int CTradeBarLayout::GetEntryWidth() const { return EntryFieldsWidth() + kBarMargin; }

void RegisterTradeBarClasses() { REGISTER_RUNTIME_CLASS(CTradeBarLayout); }
