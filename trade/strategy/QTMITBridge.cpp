#include "trade/strategy/QTMITBridge.h"

#include <memory>
#include <vector>

#include "ext/trade/ZROrder.h"
#include "trade/quicktrade/QTMITHooks.h"
#include "trade/strategy/MITHost.h"
#include "trade/strategy/MITTask.h"
#include "trade/strategy/RefTask.h"
#include "trade/strategy/TaskRecord.h"

namespace {

int AddTask(IMITHost* host, const std::string& id, IZROrder* order, int priceSteps, int direction) {
  if (order == nullptr) return 0;
  if (host == nullptr || id.empty()) {
    order->Release();
    return 0;
  }
  auto* task = new CMITTask;
  if (task->Init(id, order, priceSteps, direction) == 0) {
    task->Release();
    return 0;
  }
  auto* handle = new CRefTask;
  handle->SetTask(task);
  // The maker's reference while the host decides: the host takes its own when it keeps the task, and the
  // maker's release then leaves the task to it (or ends task and handle when the host refused it).
  handle->AddRef();
  const std::vector<CRefTask*> handles{handle};
  const int result = host->AddTasks(&handles);
  handle->Release();
  return result;
}

bool ReadRow(const IZRQTRecord* row, QTMITRow* out) {
  const auto* record = dynamic_cast<const CTaskRecord*>(row);
  if (record == nullptr || out == nullptr) return false;
  out->kind = record->m_nKind;
  out->account = record->m_strAccount;
  out->id = record->m_strID;
  out->product = record->m_strProduct;
  out->order = record->m_pOrder;
  return true;
}

}  // namespace

void RegisterQuickTradeMIT() {
  QTMITHooks hooks;
  hooks.addTask = &AddTask;
  hooks.readRow = &ReadRow;
  SetQTMITHooks(hooks);
}
