/*
 * Turns the quote of one symbol into a row of display cells, each with a text, a value,
 * attributes, a phase and a status. FillItems and FillQuoteItems build the row anew, while
 * UpdateItems makes a fresh cell per column and stores it only when it differs enough from the one
 * held. FillQuoteItems and UpdateItems send the warrant calculation fields to CalcWarrantField and
 * the others to FormatField. They place cells by the column map of the CQuoteDataBuf, so a row
 * must be filled for a buffer before it can be updated from it.
 */
#include "data/QuoteDataArray.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <stdexcept>

#include "config/ValueTests.h"
#include "controls/QuoteCell.h"
#include "controls/StockValueFormat.h"
#include "controls/ValueFormat.h"
#include "data/DataConstants.h"
#include "data/FieldTextMap.h"
#include "data/PriceText.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteFieldRules.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"

namespace {

// Resource texts of the call/put field and of the trading-halt mark.
constexpr UINT kStrCall = 59286;
constexpr UINT kStrPut = 59287;
constexpr UINT kStrUnderlyingU = 59371;
constexpr UINT kStrUnderlyingB = 59372;
constexpr UINT kStrHalted = 40055;

bool OneOf(int value, std::initializer_list<int> set) {
  for (int v : set)
    if (v == value) return true;
  return false;
}

// Both ends count, so the ranges below name their first and last field.
bool Between(int value, int low, int high) { return value >= low && value <= high; }

// While a simulated match runs, time, last price, volumes, side and changes are read from other
// fields, found by their character codes. Only the field that is read changes: the callers go on
// formatting and storing under the field that was asked for.
int Mapped(int field, bool sim) {
  if (!sim) return field;
  switch (field) {
    case kTickFieldTime: return GetFieldByCode('/');
    case kFieldLast: return GetFieldByCode('0');
    case kTickFieldVolume: return GetFieldByCode('3');
    case kFieldTotalVolume: return GetFieldByCode('4');
    case kTickFieldSide: return GetFieldByCode('5');
    case kFieldChange: return GetFieldByCode('N');
    case kFieldChangeRatio: return GetFieldByCode('O');
    default: return field;
  }
}

// Multiplies the number in the text and cuts it toward zero: "12.5" with n = 100 gives 1250. A
// product outside the int range becomes kQuoteMissing, since converting such a double to int is
// undefined; INT_MIN itself is treated the same way.
int Scaled(const std::string& text, int n) {
  const double v = std::trunc(std::atof(text.c_str()) * n);
  if (v < INT_MIN + 1.0 || v > INT_MAX) return kQuoteMissing;
  return static_cast<int>(v);
}

// Compares spellings, not numbers: "0.00" does not count as zero here, so a caller that divides
// must test the number too.
bool EmptyOrZero(const std::string& text) { return text.empty() || text == "0" || text == "--"; }

int DigitsAfterDot(const std::string& text) {
  const size_t dot = text.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

}  // namespace

// An index outside the row throws, since a reference has no null to give back.
CQuoteDataItem& CQuoteDataArray::GetItem(int n) {
  if (n < 0 || n >= static_cast<int>(m_items.size())) throw std::out_of_range("CQuoteDataArray::GetItem");
  return m_items[n];
}

// Gives a copy, which later updates of the row do not reach. FALSE leaves out as it was: the
// buffer has no column for the field, or the row is shorter than the buffer's columns.
BOOL CQuoteDataArray::GetFieldItem(const CQuoteDataBuf& buffer, int field, CQuoteDataItem& out) const {
  const int column = buffer.GetColumn(field);
  if (column < 0 || column >= static_cast<int>(m_items.size())) return FALSE;
  out = m_items[column];
  return TRUE;
}

// Stores the key's extended attributes but not the key. A null key leaves the earlier list
// standing.
void CQuoteDataArray::SetStockKey(const CStockKey* key) {
  if (key == nullptr) return;
  m_attrList.clear();
  GetExtAttrV1List(key, m_attrList);
}

// Resets text and value only; attributes, phase and status of the cells stay.
void CQuoteDataArray::BlankDynamicFields() {
  for (CQuoteDataItem& item : m_items) {
    if (!IsDynamicQuoteField(item.GetValue2())) continue;
    item.SetText("--");
    item.SetValue(kQuoteMissing);
  }
}

BOOL CQuoteDataArray::HasExchRight(const CStockKey* key) {
  if (key == nullptr || g_pStockMgr == nullptr) return FALSE;
  // The key's own symbol ID goes first, and the ID of its attributes stands in when that is empty.
  const std::string id = key->GetSymbolID().empty() ? key->GetAttr().GetID() : key->GetSymbolID();
  if (id.empty()) return FALSE;
  // Starts at 0, so the answer is FALSE unless the lookup writes something else.
  int out = 0;
  g_pStockMgr->IsAuthorizedSymbol(id, &out);
  return out != 0;
}

// Works in the numbered steps below: a branch on f picks text and value, later steps may replace
// the text or add attributes, and the last one stores the result. Steps 3 and 5 change the text
// alone, so a cell showing "--" can still hold a value. Attributes are added to the item without
// clearing old ones; the callers here pass new cells.
void CQuoteDataArray::FormatField(const CStockKey* key, const CStockKey* underlying, const CStockKey* related,
                                  int f, CQuoteDataItem& item, std::int64_t flashTime) {
  // 1. A blank cell: no key, or a key without a quote today for a dynamic field.
  if (key == nullptr || (key->GetField(kFieldQuoteTime) == 0 && IsDynamicQuoteField(f))) {
    // This early return skips the later steps, so a blank cell gets no attributes and no flash
    // time.
    item.SetValue(-1);
    item.SetField(f);
    item.SetText("--");
    item.SetPhase(-1);
    item.SetStatus(-1);
    return;
  }
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  const int sub = attr.GetSubType();
  const bool sim = IsSimMatchQuote(key) != FALSE;
  // For these symbols several size and count fields arrive as decimal texts, which are multiplied
  // by the denominator n and formatted from the product.
  const bool converted = (type == 16 && attr.GetExchID() == 12) || type == 12;
  const int n = GetPriceDenominator(key);
  const std::string id = key->GetSymbolID().empty() ? attr.GetID() : key->GetSymbolID();
  std::string text;
  // Branches that make only a text leave this alone, and the cell is then stored with a missing
  // value.
  int value = kQuoteMissing;
  auto read = [&](int field, int mode) { value = key->GetFieldString(field, text, mode); };
  // A missing value keeps the text that read delivered; any other replaces it with the formatted
  // number.
  auto stockText = [&](int v, int field) {
    if (v == kQuoteMissing) return;
    text.clear();
    FormatStockField(key, text, v, field, nullptr, FALSE);
  };
  // Formats under the outer field f; x only names the field whose current value goes along as a
  // parameter.
  auto valueText = [&](int v, int x, int multiplier) {
    std::string out;
    FormatStockValue(id, type, sub, out, v, f, key->GetField(x), multiplier, nullptr, FALSE);
    return out;
  };

  // 2. Text and value by field.
  if (OneOf(f, {kFieldPriceBase, kTickFieldVolume, kFieldTotalVolume, kFieldSimVolume, kFieldSimTotalVolume})) {
    // Type 12 keeps the text as read, with neither the simulated match mapping nor reformatting.
    if (type == 12) {
      read(f, 0);
    } else {
      read(Mapped(f, sim), 0);
      stockText(value, f);
    }
  } else if (OneOf(f, {kBATableFieldOuterVolume, kBATableFieldInnerVolume, kTickFieldTradedTotal,
                       kTickFieldTradeCount}) ||
             Between(f, kTickFieldBidOrderVolume, kTickFieldAskOrders) ||
             Between(f, kFieldBidOrderCount, kFieldOuterInnerRatio)) {
    read(Mapped(f, sim), 0);
    stockText(value, f);
  } else if (Between(f, kFieldBookBidVolume, kFieldBookBidVolumeLast) ||
             Between(f, kFieldBookAskVolume, kFieldBookAskVolumeLast)) {
    read(f, 0);
    if (value != kQuoteMissing) {
      // The value is scaled before the text is made from it: "1.5" with n = 1000 gives 1500. A
      // converted symbol without a denominator keeps both as read.
      if (converted && n != kQuoteMissing) {
        value = Scaled(text, n);
        text = valueText(value, kFieldPriceBase, n);
      } else if (!converted) {
        stockText(value, f);
      }
    }
  } else if (f == kFieldBid || f == kFieldAsk) {
    read(f, 0);
    // The cell carries the derived price of its own side beside the quoted one.
    item.SetAttr(f, key->GetField(f == kFieldBid ? kFieldDerivedBidPrice : kFieldDerivedAskPrice));
  } else if (OneOf(f, {kTickFieldBasis, kFieldTurnoverRate, kFieldUnderlyingRatio, kFieldChainExerciseRatio})) {
    key->GetDoubleFieldString(f, text);
    // The number is in the text alone; the value is merely the text's length, so it must not be
    // read as a quantity.
    value = static_cast<int>(text.size());
  } else if (f == kFieldRisingStocks || f == kFieldFallingStocks) {
    read(f, 0);
    if (value != kQuoteMissing) {
      // Unlike the book volumes, a converted symbol gets only a new text here and the value stays
      // as read. Of the others, only types 2 to 4 and 16 are reformatted.
      if (converted && n != kQuoteMissing)
        text = valueText(Scaled(text, n), kFieldPriceBase, n);
      else if (!converted && (Between(type, 2, 4) || type == 16))
        stockText(value, f);
    }
  } else if (f == kFieldChange) {
    read(sim ? kFieldSimChange : kFieldChange, 1);
  } else if (f == kFieldChangeRatio) {
    read(sim ? kFieldSimChangeRatio : kFieldChangeRatio, 2);
  } else if (f == kFieldOuterShare) {
    const int f47 = key->GetField(kTickFieldTime);
    // Read only once the symbol has a time above 0, and not for type 18 or for type 15 with a
    // subtype other than 1. Otherwise the cell stays empty.
    if ((type != 15 || sub == 1) && type != 18 && f47 != kQuoteMissing && f47 > 0) read(kFieldOuterShare, 0);
  } else if (f == kFieldCurrency) {
    if (HasExchRight(key)) text = attr.GetCurrency();
  } else if (Between(f, kFieldPreviousPrice, kFieldPreviousPricesLast)) {
    text = "--";
    // A symbol of type 6, subtype 1 keeps the dashes while it has no last price.
    if (!(type == 6 && sub == 1 && key->GetField(kFieldLast) == kQuoteMissing)) read(f, 0);
  } else if (f == kFieldBidSize || f == kFieldAskSize) {
    read(f, 0);
    // The jump skips the sum attribute below, but the cell still passes through steps 3 to 7.
    if (value == kQuoteMissing) goto finish;
    if (!converted) {
      stockText(value, f);
    } else {
      if (n == kQuoteMissing) goto finish;
      const int scaled = Scaled(text, n);
      text = valueText(scaled, kFieldPriceBase, n);
      if (f == kFieldBidSize) value = scaled;  // the ask size shows the scaled price but keeps its value
    }
    const bool bid = f == kFieldBidSize;
    const int a = key->GetField(bid ? kFieldDerivedBidQty : kFieldDerivedAskQty);
    const int b = key->GetField(bid ? kFieldDerivedBidPrice : kFieldDerivedAskPrice);
    // A missing component leaves the sum missing.
    const int sum = a == kQuoteMissing || b == kQuoteMissing ? kQuoteMissing : a + b;
    const std::string& subExch = attr.GetSubExchange();
    // A missing sum is stored only for type 15 outside the sub-exchanges H and S; elsewhere the
    // attribute is then not set at all.
    if (sum != kQuoteMissing || (type == 15 && subExch != "H" && subExch != "S"))
      item.SetAttr(bid ? kFieldDerivedBidTotal : kFieldDerivedAskTotal, sum);
  } else if (OneOf(f, {kOptTheoretical, kOptImpliedVol, kOptIntrinsic, kOptTimeValue})) {
    // Type 9 takes the option calculation and the other types the warrant one. As above, the value
    // becomes the text's length.
    if (type == 9)
      key->GetOptFieldString(f, underlying, {}, text, 0, true);
    else
      key->GetWarrantFieldString(f, underlying, {}, text, 0, true);
    value = static_cast<int>(text.size());
  } else if (f == kFieldExchRightValue || f == kFieldEarnings) {
    if (HasExchRight(key)) {
      read(f, 0);
    } else {
      text = "--";
    }
  } else if (f == kFieldExchRightText || f == kFieldExchRightText2) {
    if (HasExchRight(key)) {
      read(f, 0);
      // Only the text is wanted, so the number that read returned is dropped. Without the right
      // the cell stays empty, where the branch above shows dashes.
      value = kQuoteMissing;
    }
  } else if (IsWarrantCalcField(f) && f != kFieldUnderlyingRatio && f != kFieldChainExerciseRatio) {
    // Made by CalcWarrantField.
  } else if (f == kFieldStockValue) {
    text = "--";
    const double d = key->GetStockValue();
    if (d != kMissingDoubleValue) {
      // Types for which the key shows this field as a volume get a whole number in the volume
      // format; the rest get an amount with a unit name. The value stays missing in both cases.
      if (CStockKey::IsShowStockValueFieldAsVol(type)) {
        text.clear();
        FormatStockField(key, text, static_cast<int>(d), kFieldTotalVolume, nullptr, FALSE);
      } else {
        FormatUnitNameValue(d, text, TRUE);
      }
    }
  } else if (f == kFieldSectorShare || f == kFieldScaleBar) {
    const double d = key->GetDoubleFieldString(f, text);
    // The value holds the shown number in ten-thousandths, so "0.25" gives 2500.
    if (d != kMissingDoubleValue) value = static_cast<int>(std::atof(text.c_str()) * 10000);
  } else if (f == kFieldRangeBar) {
    // The bar is fed by the change ratio but stored under its own field.
    read(sim ? kFieldSimChangeRatio : kFieldChangeRatio, 0);
  } else if (f == kFieldSelfReferencedPrice) {
    read(kFieldSelfReferencedPrice, 0);
    if (value != kQuoteMissing) {
      // A symbol that is not converted, or has no denominator, is formatted with its trade unit as
      // the multiplier and keeps its value.
      if (converted && n != kQuoteMissing) {
        value = Scaled(text, n);
        text = valueText(value, kFieldSelfReferencedPrice, n);
      } else {
        text = valueText(value, kFieldSelfReferencedPrice, key->GetField(kFieldTradeUnit));
      }
    }
  } else if (f == kFieldSignedReading) {
    read(kFieldSignedReading, 0);
  } else if (f == kFieldTradingUnit) {
    key->GetFieldString(kFieldTradingUnit, text, 0);
    value = std::atoi(text.c_str());
    // atoi gives 0 for a text without a number, so an empty or non-positive unit falls back to the
    // other field, which replaces text and value.
    if (value <= 0) read(kFieldEmergingDenominator, 0);
  } else if (Between(f, kFieldDividendYield, kFieldMemberFigure6)) {
    read(f, 2);
  } else if (f == kFieldCallPut) {
    std::string mark;
    key->GetFieldString(kFieldCallPut, mark, 0);
    if (mark == "C")
      text = LoadString(kStrCall);
    else if (mark == "P")
      text = LoadString(kStrPut);
    else if (mark == "U")
      text = LoadString(kStrUnderlyingU);
    else if (mark == "B")
      text = LoadString(kStrUnderlyingB);
    else
      text = "--";
  } else if (f == kFieldUnderlying) {
    key->GetFieldString(kFieldUnderlying, text, 0);
    if (!text.empty()) text = GetSymbolDisplayName(text, std::string(), TRUE, FALSE);
  } else if (OneOf(f, {kFieldUnitValue, kFieldUnitValue2, kFieldUnitValue3})) {
    read(f, 0);
    // Dashes mean no value and must not reach atof, which would turn them into 0.
    if (text != "--") {
      const double d = std::atof(text.c_str());
      text.clear();
      FormatUnitValue(d, text, 1);
    }
  } else if (f == kFieldServerSpot) {
    // Type 1, subtype 8 takes the spot from the related key when there is one. The value drops the
    // decimals that the text keeps, and a missing spot shows "0" instead of dashes.
    const CStockKey* source = type == 1 && sub == 8 && related != nullptr ? related : key;
    std::string raw;
    const double d = source->GetDoubleFieldString(kFieldServerSpot, raw);
    value = d == kMissingDoubleValue ? kQuoteMissing : static_cast<int>(d);
    text = d == kMissingDoubleValue ? "0" : StrFormat("%.2f", std::atof(raw.c_str()));
  } else if (f == kFieldServerBasisPercent || f == kFieldRelatedSpread) {
    if (type == 1 && sub == 8) {
      text = "--";
    } else if (type == 1 && sub == 1) {
      // Own price and the spot's: the related key's last price, else the server's spot text.
      int own = key->GetField(kFieldLast);
      int spot = kQuoteMissing;
      std::string spotText;
      if (related != nullptr) {
        spot = related->GetField(kFieldLast);
        spotText = attr.GetPriceString(spot);
      } else {
        // Without a related key the reference price is set against the spot, not the last price.
        // The spot text becomes an integer by its own decimals: "17250.5" has one, which gives
        // 172505.
        own = key->GetField(kFieldReference);
        key->GetDoubleFieldString(kFieldServerSpot, spotText);
        if (!EmptyOrZero(spotText))
          spot = static_cast<int>(std::atof(spotText.c_str()) * std::pow(10.0, DigitsAfterDot(spotText)));
      }
      text = "--";
      // Also keeps a spot of 0 out of the divisions below.
      if (own != kQuoteMissing && spot != kQuoteMissing && spot != 0) {
        const int diff = CStockAttr::CalcPriceDiff(own, spot);
        if (f == kFieldServerBasisPercent) {
          value = CStockAttr::CalcPriceRatio(diff, spot);
          // Both operands are price texts with their decimals applied, so the scale drops out:
          // "1.50" over "200.00" gives "0.750".
          text = StrFormat("%.3f", 100 * std::atof(attr.GetPriceString(diff).c_str()) / std::atof(spotText.c_str()));
        } else {
          value = diff;
          // The larger number of decimals of the two symbols scales the difference: -125 with 2
          // decimals shows as "-1.25".
          const int decimals = std::max(attr.GetDecimalPt(), related ? related->GetAttr().GetDecimalPt() : 0);
          const int precision = decimals;
          FormatScaledPrice(value, 10, decimals, precision, text);
        }
      }
    } else if (f == kFieldServerBasisPercent) {
      std::string raw;
      const double d = key->GetDoubleFieldString(kFieldServerBasisPercent, raw);
      value = d == kMissingDoubleValue ? kQuoteMissing : static_cast<int>(d);
      text = d == kMissingDoubleValue ? "0" : StrFormat("%.3f", std::atof(raw.c_str()));
    } else {
      std::string own, spot;
      key->GetFieldString(kFieldReference, own, 0);
      key->GetDoubleFieldString(kFieldServerSpot, spot);
      text = "--";
      // For other symbols the spread is taken from the texts: "17300" less "17250.5" is 49.5,
      // shown as "49.50" and stored as 4950, because the text has two decimals.
      if (!EmptyOrZero(own) && !EmptyOrZero(spot)) {
        const double diff = std::atof(own.c_str()) - std::atof(spot.c_str());
        text = StrFormat("%.2f", diff);
        value = static_cast<int>(diff * std::pow(10.0, DigitsAfterDot(text)));
      }
    }
  } else if (f == kFieldHaltMark) {
    text = key->GetField(kFieldStatus) == 51 ? LoadString(kStrHalted) : "--";
  } else if (f == kFieldRelatedPrice) {
    text = "--";
    if (type == 1 && (sub == 1 || sub == 6 || sub == 8)) {
      // Subtype 8 shows its own last price, subtypes 1 and 6 that of the related symbol. The
      // decimals are this symbol's in either case.
      const CStockKey* source = sub == 8 ? key : related;
      if (source != nullptr) {
        value = source->GetField(kFieldLast);
        if (value != kQuoteMissing && value != 0) text = attr.GetPriceString(value);
      }
    }
  } else {
    // Fields without a rule of their own show the text as read, from the mapped field during a
    // simulated match.
    read(Mapped(f, sim), 0);
  }

finish:
  // 3. A name that is empty shows the symbol ID.
  if (f == kFieldName && text.empty()) key->GetFieldString(kFieldSymbolID, text, 0);
  // 4. The direction of the last volume against the last price, or the trade's side.
  if (f == kTickFieldVolume) {
    if (Between(type, 2, 4) || type == 11 || type == 15) {
      const int a = key->GetField(kFieldPreviousPrice);
      const int b = key->GetField(kFieldLast);
      const bool countA = a != kQuoteMissing && a > 0;
      const bool countB = b != kQuoteMissing && b > 0;
      // 1 means the last price is above the previous one, 2 below, 3 equal or not comparable: from
      // 100 to 101 gives 1. A missing or non-positive price on either side also gives 3.
      item.SetAttr(kTickFieldVolume, countA && countB ? (a < b ? 1 : a == b ? 3 : 2) : 3);
    } else {
      item.SetAttr(kTickFieldSide, key->GetField(kTickFieldSide));
    }
  }
  // 5. Exchange 7's restricted symbols show no real-time prices without the right: the book's levels from the
  // second bid and ask price on, volumes included, and the volumes and prices below.
  if ((Between(f, kFieldBookBidPrice + 1, kFieldBookBidVolumeLast) ||
       Between(f, kFieldBookAskPrice + 1, kFieldBookAskVolumeLast) ||
       OneOf(f, {kTickFieldVolume, kFieldRisingStocks, kFieldFallingStocks, kFieldBidSize, kFieldAskSize,
                 kFieldSelfReferencedPrice, kFieldRealtimeValue, kFieldRealtimeValue2})) &&
      type == 16 && attr.GetExchID() == 7 && OneOf(sub, {2, 201, 203, 204, 205}) && !HasRealtimeExchRight7())
    text = "--";
  // 6. Price fields carry the reference and limit prices for their colours.
  if (Between(f, kFieldReference, kFieldLimitDown) || Between(f, kFieldBookBidPrice, kFieldBookBidPriceLast) ||
      Between(f, kFieldBookAskPrice, kFieldBookAskPriceLast) || Between(f, kFieldLast, kFieldAsk) ||
      Between(f, kFieldPreviousPrice, kFieldPreviousPricesLast) || Between(f, kFieldOddLotBid, kFieldOddLotLast) ||
      OneOf(f, {kFieldChainPrice, kFieldAverage, kFieldTextPrice, kBoardFieldEllipsized, kFieldDerivedBidPrice,
                kFieldDerivedAskPrice, kQuoteFieldKBar})) {
    // The last price goes along for comparison, except in its own cell and the K-bar cell.
    if (f != kFieldLast && f != kQuoteFieldKBar) item.SetAttr(kFieldLast, key->GetField(kFieldLast));
    item.SetAttr(kFieldLimitUp, key->GetField(kFieldLimitUp));
    item.SetAttr(kFieldLimitDown, key->GetField(kFieldLimitDown));
  }
  // 7. Store.
  item.SetValue(value);
  item.SetField(f);
  item.SetText(text);
  // A new cell starts unflagged; UpdateItems raises the flag when it replaces a stored one.
  item.SetFlag(0);
  item.SetExtra(flashTime);
  item.SetPhase(key->GetField(kFieldPhase));
  const int status = key->GetField(kFieldStatus);
  // Outside a simulated match status 54 is stored as 48, so UpdateItems sees no status change when
  // a quote moves between the two.
  item.SetStatus(status == 54 && !sim ? 48 : status);
}

// Leaves the item alone for a field outside the warrant set. The inner value is worked out here
// from spot and strike, the two ratios come from the key, and the rest goes to
// GetWarrantFieldValue together with the inputs.
void CQuoteDataArray::CalcWarrantField(const CStockKey* key, const CStockKey* underlying, int f,
                                       CQuoteDataItem& item, std::int64_t flashTime,
                                       const std::vector<double>& inputs) {
  if (!IsWarrantCalcField(f)) return;
  std::string text = "--";
  int value = kQuoteMissing;
  if (f == kQuoteFieldInnerValue) {
    std::string v1, mark;
    // The key's extended attribute text is the related-symbols kind (12); kind 102 is never reported, so
    // it counts as empty.
    if (key != nullptr && underlying != nullptr) {
      key->GetFieldString(kFieldCallPut, mark, 0);
      std::string s;
      // The comma expression fills s first and then passes it on. Without a last price above 0,
      // the next line turns to the underlying's reference price.
      double spot = std::atof((underlying->GetFieldString(kFieldLast, s, 0), s).c_str());
      if (!(spot > 0)) spot = std::atof((underlying->GetFieldString(kFieldReference, s, 0), s).c_str());
      std::string k;
      key->GetFieldString(kFieldStrike, k, 0);
      const double strike = std::atof(k.c_str());
      if (spot > 0 && strike > 0) {
        const bool call = mark == "C" || mark == "c";
        // The distance to the strike in percent of the strike: spot 55 and strike 50 give "10.00"
        // for a call and "-10.00" otherwise. A mark other than C or c counts as a put, an empty
        // one included.
        text = StrFormat("%.2f", (call ? spot - strike : strike - spot) * 100 / strike);
        value = static_cast<int>(text.size());
      }
    }
  } else if (f == kFieldUnderlyingRatio || f == kFieldChainExerciseRatio) {
    const double d = key ? key->GetDoubleFieldString(f, text) : kMissingDoubleValue;
    // The value is rounded to the nearest whole number, while the text keeps its decimals.
    value = d == kMissingDoubleValue ? kQuoteMissing : static_cast<int>(std::llround(d));
  } else {
    value = GetWarrantFieldValue(key, underlying, f, text, inputs);
  }
  item.SetValue(value);
  item.SetText(text);
  item.SetFlag(0);
  item.SetExtra(flashTime);
  item.SetField(f);
  // The fields in this range take phase and status from the underlying, the others from the key.
  // When that symbol is null, the item's phase and status are left unchanged.
  const CStockKey* codes = Between(f, kCalcDaysLeft, kFieldUnderlyingChangeRatio) ? underlying : key;
  if (codes != nullptr) {
    item.SetPhase(codes->GetField(kFieldPhase));
    item.SetStatus(codes->GetField(kFieldStatus));
  }
}

void CQuoteDataArray::FillItems(const CStockKey* key, const std::vector<int>& fields, int columnCount) {
  // The cells follow the order of the list, not a column map. The row is at least as long as the
  // list, so the loop stays inside it, and surplus columns remain default cells.
  m_items.assign(std::max<int>(columnCount, static_cast<int>(fields.size())), CQuoteDataItem());
  for (size_t i = 0; i < fields.size(); ++i) FormatField(key, nullptr, nullptr, fields[i], m_items[i], 0);
}

void CQuoteDataArray::FillQuoteItems(const CQuoteDataBuf& buffer, const CStockKey* key, const CStockKey* underlying,
                                     const CStockKey* related, const std::vector<double>& inputs,
                                     std::map<int, std::string>* textMap, bool visible) {
  // Drops the old cells with their flags. A mapped column indexes the new row directly and so must
  // lie below GetColumnCount.
  m_items.assign(buffer.GetColumnCount(), CQuoteDataItem());
  for (const auto& [field, column] : buffer.GetColumnMap()) {
    CQuoteDataItem& item = m_items[column];
    if (IsWarrantCalcField(field))
      CalcWarrantField(key, underlying, field, item, 0, inputs);
    else
      FormatField(key, underlying, related, field, item, 0);
    if (visible && textMap != nullptr) {
      auto it = textMap->find(field);
      // Keeps the longest text per field, measured in bytes, over the calls that share the map;
      // between equal lengths the earlier one stays.
      if (it == textMap->end() || it->second.size() < item.GetText().size()) (*textMap)[field] = item.GetText();
    }
  }
}

// Returns 1 when at least one cell was replaced and 0 otherwise, not a count. A filter of 1 or
// more limits the pass to that field; a smaller one lets all fields through.
int CQuoteDataArray::UpdateItems(const CQuoteDataBuf& buffer, const CStockKey* key, const CStockKey* underlying,
                                 const CStockKey* related, const std::vector<double>& inputs, CFieldTextMap* textMap,
                                 BOOL force, int filter, std::int64_t flashTime) {
  int changed = 0;
  for (const auto& [field, column] : buffer.GetColumnMap()) {
    if (filter >= 1 && field != filter) continue;
    // A column beyond the row has no stored cell to compare with and waits for the next fill.
    if (column >= static_cast<int>(m_items.size())) continue;
    CQuoteDataItem fresh;
    if (IsWarrantCalcField(field))
      CalcWarrantField(key, underlying, field, fresh, flashTime, inputs);
    else
      FormatField(key, underlying, related, field, fresh, flashTime);
    CQuoteDataItem& stored = m_items[column];
    const bool statusChanged = fresh.GetStatus() != stored.GetStatus();
    // Equal content alone does not keep the stored cell. force renews the last price, and the text
    // price of type 17. A new status renews the last price and the status-sensitive fields, a
    // phase change the phase-sensitive ones, and differing attributes any field, because colours
    // can change while the text stays.
    const bool keep = fresh.IsSame(stored) && !(field == kFieldLast && force) &&
                      !(field == kFieldTextPrice && force && key != nullptr && key->GetAttr().GetSymbolType() == 17) &&
                      !(field == kFieldLast && statusChanged) && !(IsStatusSensitiveField(field) && statusChanged) &&
                      !IsPhaseSensitiveField(field, fresh.GetPhase(), stored.GetPhase()) && stored.AttrsEqual(fresh);
    if (keep) continue;
    // A cell that turns empty or to dashes does not flash; for the rest the field decides.
    fresh.SetHighlight(fresh.GetText().empty() || fresh.GetText() == "--" ? 0 : IsFlashQuoteField(field));
    // Set on the fresh cell, since the assignment below carries flag and highlight into the row.
    fresh.SetFlag(1);
    if (textMap != nullptr) {
      std::string known;
      textMap->Lookup(field, known);
      // The map only grows: a longer text replaces the known one and marks the map as changed, a
      // shorter one leaves it alone.
      if (known.size() < fresh.GetText().size()) {
        textMap->SetText(field, fresh.GetText());
        textMap->SetChanged(1);
      }
    }
    stored = fresh;
    changed = 1;
  }
  return changed;
}
