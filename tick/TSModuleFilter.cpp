/*
 * Decides which trade ticks a list shows. ApplyFilterText, SetClassFilter and RestoreParamText
 * only set the conditions; Rebuild then sorts the key's tick indices into a shown and a routed
 * list, and FindRowPartner looks a shown row up in the routed one. The lists hold indices, not
 * ticks, so Rebuild must run again after a condition or the ticks change.
 */
#include "tick/TSModuleFilter.h"

#include <climits>

#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

// A whole number of a page's text: an optional sign and digits, nothing else; saturates instead of overflowing.
bool ParseNumber(const std::string& text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) return false;
  long long result = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    result = result * 10 + (text[i] - '0');
    // Clamping after each digit keeps the next multiplication within long long, however many
    // digits follow.
    if (result > INT_MAX) result = INT_MAX;
  }
  value = static_cast<int>(negative ? -result : result);
  return true;
}

// A number of a list piece read leniently (a piece that is no number counts as 0), as the page's lists are.
int LenientNumber(const std::string& text) {
  int value = 0;
  return ParseNumber(text, value) ? value : 0;
}

// Whether two ticks are records of one id; a record without an id pairs with none.
bool SameRecord(const CStockKey& key, int a, int b) {
  const int id = key.GetTickField(CTSModuleFilter::kTradeSeries, a, CTSModuleFilter::kFieldRecordId);
  return id != kMissingInt && key.GetTickField(CTSModuleFilter::kTradeSeries, b, CTSModuleFilter::kFieldRecordId) == id;
}

}  // namespace

bool CTSModuleFilter::ApplyFilterText(const std::string& text) {
  if (text.empty()) return false;
  const std::vector<std::string> parts = SplitAllOrNone(text, '-');
  if (parts.empty()) return true;
  // For example "0,10,90-1,3-1,0" sets the range 10 to 90, the kind mask 2 + 8 = 10, the status
  // mode 1 and the class 1. The first number of the range part is not used.
  const std::vector<std::string> range = SplitAllOrNone(parts[0], ',');
  if (range.size() < 3) return true;
  m_rangeLow = LenientNumber(range[1]);
  m_rangeHigh = LenientNumber(range[2]);
  if (parts.size() < 2) return true;
  // Starts from no kinds, so a second part without a number from 1 to 5 hides every tick of the
  // cheque-rate family. Kind 0 cannot be switched on here, only by the default mask or
  // RestoreParamText.
  m_kindMask = 0;
  for (const std::string& piece : SplitAllOrNone(parts[1], ',')) {
    const int kind = LenientNumber(piece);
    if (kind >= kFirstFilterKind && kind <= kLastFilterKind) m_kindMask |= 1 << kind;
  }
  if (parts.size() < 3) return true;
  const std::string& modes = parts[2];
  const size_t comma = modes.rfind(',');
  const std::string last = comma == std::string::npos ? modes : modes.substr(comma + 1);
  int value = 0;
  m_statusMode = ParseNumber(last, value) && value == 0 ? 1 : 0;
  int classValue = 0;
  // Several numbers before the last comma, as in "1,2,0", do not parse as one number and so give
  // class 0, which passes all.
  SetClassFilter(comma != std::string::npos && ParseNumber(modes.substr(0, comma), classValue) ? classValue : 0);
  return true;
}

bool CTSModuleFilter::SetClassFilter(int value) {
  const bool valid = value >= 0 && value <= kMaxClass;
  m_classFilter = valid ? value : 0;
  return valid;
}

std::string CTSModuleFilter::GetParamText() const { return StrFormat("%d&%d", m_kindMask, m_classFilter); }

bool CTSModuleFilter::RestoreParamText(const std::string& text) {
  const size_t amp = text.find('&');
  if (amp == std::string::npos) return false;
  // "10&1" restores kinds 1 and 3 and class 1. Bits beyond kind 5 are cut off; the range and the
  // status mode are not part of this text and stay as they are.
  m_kindMask = LenientNumber(text.substr(0, amp)) & kAllKinds;
  SetClassFilter(LenientNumber(text.substr(amp + 1)));
  return true;
}

void CTSModuleFilter::Rebuild(const CStockKey* key, int symbolType) {
  m_shown.clear();
  m_routed.clear();
  if (key == nullptr) return;
  const int count = key->GetTickCurrentIndex(kTradeSeries);
  std::vector<int> waiting;
  for (int i = 0; i < count; ++i) {
    auto field = [&](int f) { return key->GetTickField(kTradeSeries, i, f); };
    if (symbolType == kFamilySymbolType) {
      const int kind = field(kFieldKind);
      // The bounds are tested before the shift, which is undefined for a negative or too large
      // count.
      if (kind < 0 || kind > 5 || (m_kindMask & (1 << kind)) == 0) continue;
      if (m_classFilter != 0 && field(kFieldClass) != m_classFilter) continue;
    }
    const int ranged = field(kFieldRanged);
    if (ranged == kMissingInt || ranged < m_rangeLow || ranged > m_rangeHigh) continue;
    const int status = field(kFieldStatus);
    // Mode 0 shows status 0 and routes every other status; the other mode routes only status 2 and
    // lets the rest wait, since a matching routed record may come later in the ticks.
    if (m_statusMode == 0) {
      (status == 0 ? m_shown : m_routed).push_back(i);
    } else {
      (status == kStatusRouted ? m_routed : waiting).push_back(i);
    }
  }
  // In the second mode a waiting record shows once for each routed record of its id.
  for (int entry : waiting) {
    // A waiting record with two routed partners is listed twice, and one with none is not shown at
    // all.
    for (int routed : m_routed) {
      if (SameRecord(*key, entry, routed)) m_shown.push_back(entry);
    }
  }
}

void CTSModuleFilter::FindRowPartner(const CStockKey* key, int entry, int& status, int& partner) const {
  partner = -1;
  status = key == nullptr ? kMissingInt : key->GetTickField(kTradeSeries, entry, kFieldStatus);
  if (key == nullptr) return;
  // The first match wins, so repeated rows of one record all get the same partner. Without a match
  // the entry keeps its own status and partner -1.
  for (int routed : m_routed) {
    if (SameRecord(*key, entry, routed)) {
      status = key->GetTickField(kTradeSeries, routed, kFieldStatus);
      partner = routed;
      return;
    }
  }
}

int CTSModuleFilter::RowBackColour(int status, int position) {
  switch (status) {
    case 0:
      return position % 2 == 0 ? kColourStatus0Even : kColourStatus0Odd;
    case 1:
      return kColourStatus1;
    case kStatusRouted:
      return kColourStatus2;
    default:
      return kColourOtherStatus;
  }
}
