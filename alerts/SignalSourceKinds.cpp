#include "alerts/SignalSourceKinds.h"

#include <algorithm>

#include "alerts/SignalConstants.h"
#include "ext/marketdata/HQConstants.h"

using namespace signalpane;

namespace {

// The markets whose sources the groups hold, in the order the groups are filled.
constexpr int kGroupMarkets[] = {HQ_EXCH_TW, HQ_EXCH_HK, HQ_EXCH_SH};

}  // namespace

CSignalSourceKinds::CSignalSourceKinds(const CKVSymbolListMgr* lists) {
  if (lists != nullptr) m_groups.resize(static_cast<size_t>(std::max(0, lists->GetGroupCount(kGroupSignal))));
}

void CSignalSourceKinds::Load(const CKVSymbolListMgr* lists) {
  for (auto& group : m_groups) group.clear();
  if (lists == nullptr) return;
  const size_t count = std::min(m_groups.size(), std::size(kGroupMarkets));
  for (size_t g = 0; g < count; ++g) lists->GetBaseAttrs(kGroupMarkets[g], kBaseAttrAlerts, m_groups[g], 0);
}

int CSignalSourceKinds::GetKind(const std::string& sourceId) const {
  int kind = -1;
  for (const auto& group : m_groups) {
    const auto found = std::find_if(group.begin(), group.end(),
                                    [&sourceId](const AlertBaseAttr& record) { return record.id == sourceId; });
    if (found != group.end()) kind = found->mark;
  }
  return kind;
}

int CSignalSourceKinds::GetColor(const std::string& sourceId) const {
  const int kind = GetKind(sourceId);
  return kind == 0 ? kClrUp : kind == 1 ? kClrDown : kClrEven;
}
