#include "pages/model/PageListStore.h"

#include <atomic>

namespace {
std::atomic<IPageListStore*> g_store{nullptr};
}  // namespace

void SetPageListStore(IPageListStore* store) { g_store = store; }
IPageListStore* GetPageListStore() { return g_store; }
