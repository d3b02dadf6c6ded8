#include "ext/marketdata/HQFixPages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "platform/core/CodePage.h"
#include "sim/market/SimTextPages.h"

static_assert(kHqExtAttrFixPage == kSimExtAttrTextPage);

using namespace hqlib;

namespace {

// The group of the directory at a path of names ("" the top level; "top" its first level; "top/sub" below).
const SimTextGroup* FindGroup(const std::vector<SimTextGroup>& groups, const std::string& name) {
  for (const SimTextGroup& group : groups) {
    if (group.name == name) return &group;
    if (const SimTextGroup* found = FindGroup(group.subGroups, name)) return found;
  }
  return nullptr;
}

template <class T>
BOOL HandOutRecords(const std::vector<T>& items, T** records, int* count) {
  if (records != nullptr) *records = nullptr;
  if (count != nullptr) *count = 0;
  if (records == nullptr || count == nullptr || items.empty()) return FALSE;
  *records = new T[items.size()];
  std::copy(items.begin(), items.end(), *records);
  *count = static_cast<int>(items.size());
  return TRUE;
}

// Copies text into a fixed field, cut so that a zero byte always ends it.
void CopyBounded(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

BOOL HQGetSubGroup(int exchange, const std::string& group, HQSubGroup** records, int* count) {
  const std::vector<SimTextGroup> directory = SimTextPageDirectory(Lib().Universe(), exchange);
  const std::vector<SimTextGroup>* level = &directory;
  if (!group.empty()) {
    const SimTextGroup* parent = FindGroup(directory, ToUtf8(group, CodePage::Big5));
    level = parent != nullptr ? &parent->subGroups : nullptr;
  }
  std::vector<HQSubGroup> out;
  if (level != nullptr)
    for (const SimTextGroup& g : *level) {
      HQSubGroup r{};
      r.exchange = static_cast<std::uint16_t>(exchange);
      CopyBounded(r.name, sizeof r.name,
                  FromUtf8(CutToCodePageBytes(g.name, CodePage::Big5, sizeof r.name - 1), CodePage::Big5));
      r.hasSubGroups = g.subGroups.empty() ? 0 : 1;
      out.push_back(r);
    }
  return HandOutRecords(out, records, count);
}

BOOL HQGetGroupSymbol(int exchange, const std::string& group, SymbolInfo** records, int* count, int /*flag*/) {
  const std::vector<SimTextGroup> directory = SimTextPageDirectory(Lib().Universe(), exchange);
  const SimTextGroup* found = FindGroup(directory, ToUtf8(group, CodePage::Big5));
  std::vector<SymbolInfo> out;
  if (found != nullptr)
    for (const std::string& id : found->symbols) {
      const SimSymbol* s = Lib().Universe().Find(id);
      if (s == nullptr) continue;
      SymbolInfo info{};
      info.exchange = static_cast<std::uint16_t>(s->exchange);
      CopyBounded(info.id, sizeof info.id, s->id);
      CopyBounded(info.id2, sizeof info.id2, s->code);
      CopyBounded(info.name, sizeof info.name,
                  FromUtf8(CutToCodePageBytes(s->name, CodePage::Big5, sizeof info.name - 1), CodePage::Big5));
      out.push_back(info);
    }
  return HandOutRecords(out, records, count);
}

BOOL HQAddFixPage(int pageId) {
  if (Lib().AddFixPage(pageId)) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HQAddFixPage: no page %d", pageId);
  return FALSE;
}

BOOL HQRemoveFixPage(int pageId) { return Lib().RemoveFixPage(pageId) ? TRUE : FALSE; }

BOOL HQGetFixPageAttr(int pageId, int* kind, int* length) {
  if (SimTextPageSymbol(Lib().Universe(), pageId) == nullptr) return FALSE;
  if (kind != nullptr) *kind = kSimTextPageKind;
  if (length != nullptr) *length = kSimTextPageLength;
  return TRUE;
}

int HQReadFixPage(int pageId, int position, int length, char* out) {
  const SimSymbol* s = SimTextPageSymbol(Lib().Universe(), pageId);
  if (s == nullptr) return -1;
  if (out == nullptr || position < 0 || length <= 0 || position >= kSimTextPageLength) return 0;
  const std::string page = Lib().WithMarket([s](CSimMarket& m) { return SimTextPageText(m, *s); });
  const int copied = std::min(length, static_cast<int>(page.size()) - position);
  std::memcpy(out, page.data() + position, static_cast<size_t>(copied));
  return copied;
}

bool CHQLibrary::AddFixPage(int pageId) {
  const SimSymbol* s = SimTextPageSymbol(universe_, pageId);
  if (s == nullptr) return false;
  std::string text;
  {
    std::lock_guard<std::mutex> lock(marketMutex_);
    text = SimTextPageText(*market_, *s);
  }
  std::lock_guard<std::mutex> lock(stateMutex_);
  FixPage& page = fixPages_[pageId];
  if (page.adds++ == 0) page.told = std::move(text);
  return true;
}

bool CHQLibrary::RemoveFixPage(int pageId) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = fixPages_.find(pageId);
  if (it == fixPages_.end()) return false;
  if (--it->second.adds == 0) fixPages_.erase(it);
  return true;
}

void CHQLibrary::PostFixPages(const SimSymbol& symbol) {
  const int pageId = SimTextPageId(symbol);
  if (pageId == 0) return;
  std::string fields;
  {
    std::lock_guard<std::mutex> state(stateMutex_);
    auto it = fixPages_.find(pageId);
    if (it == fixPages_.end()) return;
    std::string now = SimTextPageText(*market_, symbol);
    for (const SimTextField& f : SimTextPageChanges(it->second.told, now)) {
      if (!fields.empty()) fields += ';';
      fields += std::to_string(f.position) + "," + std::to_string(f.length);
    }
    if (fields.empty()) return;
    it->second.told = std::move(now);
  }
  char payload[HQ_NOTIFY_SIZE] = {};
  std::memcpy(payload, symbol.id.data(), std::min(symbol.id.size(), static_cast<size_t>(HQ_OFS_FIX_PAGE_ID - 1)));
  const std::uint16_t id = static_cast<std::uint16_t>(pageId);
  std::memcpy(payload + HQ_OFS_FIX_PAGE_ID, &id, sizeof id);
  // Pairs that do not fit leave the text empty: the reader then reads the whole page.
  const size_t room = sizeof payload - HQ_OFS_FIX_PAGE_FIELDS - 1;
  if (fields.size() <= room) std::memcpy(payload + HQ_OFS_FIX_PAGE_FIELDS, fields.data(), fields.size());
  Post(HQ_NOTIFY_FIX_PAGE, payload, sizeof payload);
}
