#include "ext/trade/DealMgr.h"

#include <memory>

namespace {

std::unique_ptr<CDealMgr>& TheDealMgr() {
  static std::unique_ptr<CDealMgr> mgr;
  return mgr;
}

}  // namespace

CDealMgr* DealMgr() { return TheDealMgr().get(); }

CDealMgr* StartDealMgr() {
  if (!TheDealMgr()) TheDealMgr() = std::make_unique<CDealMgr>();
  return TheDealMgr().get();
}

void StopDealMgr() { TheDealMgr().reset(); }
