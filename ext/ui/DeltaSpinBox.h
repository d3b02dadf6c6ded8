#pragma once
// CDeltaSpinBox: a number box whose arrows step by a set amount (a price threshold moving by 50, a volume by
// 500) instead of one; typing, the range and the data exchange are the number box's.

#include "platform/ui/KVSpinBox.h"

class CDataExchange;

class CDeltaSpinBox : public CKVSpinBox {
  DECLARE_DYNCREATE(CDeltaSpinBox, CKVSpinBox)
  // The step in the box's integer form (with two decimals, 5 steps by 0.05); below 1 it is 1.
  void SetDelta(int delta);
  int GetDelta() const { return m_delta; }

 protected:
  int GetArrowStep() const override { return m_delta; }

 private:
  int m_delta = 1;
};

// The exchange and check of a stepping box: the number box's own (DDX_SpinBox, DDV_MinMaxSpinBox).
void DDX_DeltaSpinBox(CDataExchange* dx, int id, CDeltaSpinBox& box, int minValue, int maxValue, int decimals, int& value);
void DDV_MinMaxDeltaSpinBox(CDataExchange* dx, int id, CDeltaSpinBox& box, int minValue, int maxValue, int decimals,
                            int& value);
