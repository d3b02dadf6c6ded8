#pragma once
// How two rows of the alert list compare under a header sort: by the text a field shows, as numbers for the
// price, volume and count fields (volumes' K and M spelled out), as texts in Big5 byte order for the others, the
// times of day preceded by their dates; a row whose field shows no value goes last in either direction.

#include <string>

#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"

struct AlertSortKey {
  bool valid = false;
  bool numeric = false;
  double number = 0;
  std::string text;  // Big5 bytes
};

// The field the sort reads for a sort field (none: the name).
int AlertSortField(int sortField);
// The key of a record under a field from the text the list shows for it.
AlertSortKey AlertSortKeyOf(const ZRSymbolAlertCenterDataItem& record, int field, const std::string& shown);
// Whether a goes before b: descending the greater first, else the smaller; a row without a value never before
// another, a row with one before one without.
bool AlertSortsBefore(const AlertSortKey& a, const AlertSortKey& b, bool descending);
