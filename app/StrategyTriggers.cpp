#include "app/StrategyTriggers.h"

#include <cstring>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"

namespace {

// Where the pull server's address starts in the block.
constexpr size_t kDataServerTextOffset = 387;
static_assert(offsetof(KVS_HQSINFO, rtServerPull) == kDataServerTextOffset);

}  // namespace

CStrategyTriggers& CStrategyTriggers::GetInstance() {
  static CStrategyTriggers triggers;
  return triggers;
}

std::string CStrategyTriggers::GetDataServerText() const {
  char block[KVS_HQSINFO_SIZE] = {};
  if (!KVSGetHQSInfo(block)) return std::string();
  const char* text = block + kDataServerTextOffset;
  return std::string(text, strnlen(text, sizeof(block) - kDataServerTextOffset));
}
