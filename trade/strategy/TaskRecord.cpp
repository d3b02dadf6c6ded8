/*
 * A destroyed row releases the order it holds, if any.
 */
#include "trade/strategy/TaskRecord.h"

#include "ext/trade/ZROrder.h"

CTaskRecord::~CTaskRecord() {
  if (m_pOrder != nullptr) m_pOrder->Release();
}
