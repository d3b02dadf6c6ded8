#include "ext/ui/DeltaSpinBox.h"

#include <algorithm>

#include "platform/ui/DataExchange.h"

void CDeltaSpinBox::SetDelta(int delta) { m_delta = std::max(1, delta); }

void DDX_DeltaSpinBox(CDataExchange* dx, int id, CDeltaSpinBox& box, int minValue, int maxValue, int decimals, int& value) {
  DDX_SpinBox(dx, id, box, minValue, maxValue, decimals, value);
}

void DDV_MinMaxDeltaSpinBox(CDataExchange* dx, int id, CDeltaSpinBox& box, int minValue, int maxValue, int decimals,
                            int& value) {
  DDV_MinMaxSpinBox(dx, id, box, minValue, maxValue, decimals, value);
}
