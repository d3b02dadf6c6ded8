/*
 * Configures the symbol grid for the futures related to the pane's symbol: the field of each
 * column, the order in which columns give way, and the database item that supplies the rows. The
 * base class does the listing and calls back here for the name column's cap and for the notice
 * shown when HasRelatedFutures is false.
 */
#include "market/panes/TickRelatedFuture.h"

#include <algorithm>
#include <iterator>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickModeData.h"

namespace {

// The item of kind 50 that names the related futures; its last text is the query.
constexpr const char* kFuturesItem = "1";
// The notice: background colour 20, text colour 21, string 40379.
constexpr int kColorBack = 20;
constexpr int kColorText = 21;
constexpr UINT IDS_NO_RELATED_FUTURES = 40379;
constexpr UINT IDS_FIRST_TITLE = 40361;
// The name column's widest: six CJK characters and the selection mark.
constexpr int kNameMaxChars = 6;
constexpr const char* kNameMark = ">>";
constexpr const char* kCJKSample = "國";
constexpr int kTextFont = 0;

}  // namespace

const int CTickRelatedFuture::kColumnFields[kColumns] = {kFieldSymbolID, kFieldName, kFieldLast, kFieldBid,
                                                         kFieldAsk, kFieldChange, kFieldChangeRatio,
                                                         kFieldTotalVolume, kFieldBidSize, kFieldAskSize,
                                                         kFieldOpenInterest, kFieldOpenInterestChange};
// The entries are column positions, dropped from left to right: the symbol ID (0) goes first, the
// open interest change (11) next and the last price (2) at the end. Position 1 is absent, which
// keeps the name.
const int CTickRelatedFuture::kDropOrder[kColumns - 1] = {0, 11, 10, 6, 5, 8, 9, 7, 3, 4, 2};

CTickRelatedFuture::CTickRelatedFuture()
    : CTickSymbolGridWnd({kKind, std::vector<int>(std::begin(kColumnFields), std::end(kColumnFields)),
                          std::vector<int>(std::begin(kDropOrder), std::end(kDropOrder)), IDS_FIRST_TITLE,
                          kRelatedItems, kFuturesItem}) {}

std::vector<int> CTickRelatedFuture::FitWidths(std::vector<int> wanted, int width) {
  // The drop order holds positions up to 11, so a list of another length is returned untouched.
  if (wanted.size() != static_cast<size_t>(kColumns)) return wanted;
  return CTickSymbolGridWnd::FitWidths(std::move(wanted), width,
                                       std::vector<int>(std::begin(kDropOrder), std::end(kDropOrder)));
}

BOOL CTickRelatedFuture::HasRelatedFutures() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr && !key->GetExtAttrField(kRelatedAttr, "V1").empty() ? TRUE : FALSE;
}

// Caps the name column alone. With a sample 16 pixels wide and a mark of 14, the cap is 6 * 16 +
// 14 = 110.
int CTickRelatedFuture::CapColumnWidth(int field, int width) {
  if (field != kFieldName) return width;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int cjk = GetTextWidth(&dc, kTextFont, kCJKSample, FALSE);
  return std::min(width, kNameMaxChars * cjk + GetTextWidth(&dc, kTextFont, kNameMark, FALSE));
}

void CTickRelatedFuture::DrawNoList(CDC* dc, const CRect& rect) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (dc == nullptr || colours == nullptr) return;
  dc->FillSolidRect(rect, colours->GetColor(kColorBack));
  CFontRef font = data != nullptr ? data->GetFontRef(kTextFont) : nullptr;
  // Without settings or a font the filled background stays and the text is left out.
  if (!font) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kColorText));
  CRect text = rect;
  dc->DrawText(LoadString(IDS_NO_RELATED_FUTURES), &text, DT_CENTER);
  dc->SelectObject(old);
}
