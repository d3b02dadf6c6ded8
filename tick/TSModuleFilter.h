#pragma once
// CTSModuleFilter: which ticks the cheque-rate time-and-sales list shows, without the window: the filter its
// detail page sets as text (the number range, the kinds, the class and the status mode), the parameter text the
// navigation history keeps ("kinds&class") and takes back, the shown list and the list of records whose status
// routed them away, each shown row's partner among those, and a row's background by its status.

#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"

class CStockKey;

class CTSModuleFilter {
 public:
  // The record fields of the cheque-rate family's ticks.
  static constexpr int kFieldRecordId = kDealFieldId;
  static constexpr int kFieldKind = kDealFieldKind;
  static constexpr int kFieldClass = kDealFieldClass;
  static constexpr int kFieldRanged = kDealFieldTerm;
  static constexpr int kFieldStatus = kDealFieldRecord;
  static constexpr int kFamilySymbolType = 32;
  static constexpr int kTradeSeries = 1;
  static constexpr int kAllKinds = 0x3F;  // bit n for kind n, kinds 0 to 5
  static constexpr int kFirstFilterKind = 1;
  static constexpr int kLastFilterKind = 5;
  static constexpr int kMaxClass = 2;
  static constexpr int kDefaultRangeLow = 1;
  static constexpr int kDefaultRangeHigh = 180;
  // The status that routes a record away in both modes.
  static constexpr int kStatusRouted = 2;
  // Row backgrounds by status (colour-set indexes): status 0 alternates by position.
  static constexpr int kColourStatus0Even = 385;
  static constexpr int kColourStatus0Odd = 384;
  static constexpr int kColourStatus1 = 379;
  static constexpr int kColourStatus2 = 380;
  static constexpr int kColourOtherStatus = 20;

  // Takes the detail page's filter text "A-B-C": A's second and third numbers the range, B's numbers 1 to 5 the
  // kinds, C's last piece the status mode (1 when it reads 0) and a single number before it the class. A text
  // that stops early keeps what its first parts set. FALSE for the empty text, which changes nothing.
  bool ApplyFilterText(const std::string& text);
  // 0 lets every class pass, 1 or 2 only that class; any other value sets 0 and gives FALSE.
  bool SetClassFilter(int value);
  // "kinds&class" for the navigation history, and back: a text without '&' changes nothing (FALSE).
  std::string GetParamText() const;
  bool RestoreParamText(const std::string& text);

  int GetRangeLow() const { return m_rangeLow; }
  int GetRangeHigh() const { return m_rangeHigh; }
  int GetKindMask() const { return m_kindMask; }
  int GetClassFilter() const { return m_classFilter; }
  int GetStatusMode() const { return m_statusMode; }

  // Rebuilds the shown list and the status list from the key's trade ticks (the kind and class test only for
  // the cheque-rate family); nothing without a key.
  void Rebuild(const CStockKey* key, int symbolType);
  const std::vector<int>& GetShown() const { return m_shown; }
  const std::vector<int>& GetRouted() const { return m_routed; }
  // A shown entry's status and partner: the first routed record of its id, when there is one, gives both.
  void FindRowPartner(const CStockKey* key, int entry, int& status, int& partner) const;
  static int RowBackColour(int status, int position);

 private:
  int m_classFilter = 0;
  int m_rangeLow = kDefaultRangeLow;
  int m_rangeHigh = kDefaultRangeHigh;
  int m_kindMask = kAllKinds;
  int m_statusMode = 0;
  std::vector<int> m_shown;
  std::vector<int> m_routed;
};
