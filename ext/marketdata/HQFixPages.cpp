/*
 * Serves the group directory of the text pages and the fixed pages themselves, and tells which
 * parts of a page changed. Adding a page stores its current bytes as the state last told;
 * PostFixPages later compares the page with that state, posts the changed record ranges and moves
 * the state forward. A reader then fetches those ranges with HQReadFixPage, which works from the
 * live market and not from the stored state. The table of added pages and the set of information
 * kinds asked for are both guarded by stateMutex_.
 */
#include "ext/marketdata/HQFixPages.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "platform/core/CodePage.h"
#include "sim/market/SimCellPages.h"
#include "sim/market/SimTextPages.h"
#include "sim/market/SimUniverse.h"

// The library and the simulated market each have a constant for this attribute kind; the build
// stops if the two numbers drift apart.
static_assert(kHqExtAttrFixPage == kSimExtAttrTextPage);

using namespace hqlib;

namespace {

// The group of the directory at a path of names ("" the top level; "top" its first level; "top/sub" below).
const SimTextGroup* FindGroup(const std::vector<SimTextGroup>& groups, const std::string& name) {
  // Depth first: a group is tested before its sub-groups, and those before its next sibling, so
  // the first match in that order wins if a name occurs twice. The result points into groups,
  // which must outlive it.
  for (const SimTextGroup& group : groups) {
    if (group.name == name) return &group;
    if (const SimTextGroup* found = FindGroup(group.subGroups, name)) return found;
  }
  return nullptr;
}

// Hands the items over as a new[] array that the caller must release with delete[]. No items means
// FALSE with null and 0, never an array of length zero.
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
  // size must be at least 1, since size - 1 would wrap at 0. The cut counts bytes and could split
  // a two-byte character, so callers shorten Big5 names beforehand.
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// A page the service serves: a Hong Kong security's text page or a Taiwan stock's cell page.
struct ServedPage {
  // Null means that no page has the requested id; the other fields then hold just their defaults.
  const SimSymbol* symbol = nullptr;
  // Chooses between the two page builders and, in Changes, between the two ways of comparing.
  bool cells = false;
  int kind = 0;
  // In bytes, for both sorts of page; divided by recordLength it gives the number of records.
  int length = 0;
  // Stays 1 for a text page, which makes each byte a record, so positions and lengths in its text
  // serve directly as record numbers and counts.
  int recordLength = 1;

  std::string Bytes(const CSimMarket& market) const {
    return cells ? SimCellPageRecords(market, *symbol) : SimTextPageText(market, *symbol);
  }
  // The changed records as (first record, count) pairs.
  std::vector<std::pair<int, int>> Changes(const std::string& before, const std::string& after) const {
    // before and after must both come from Bytes of this same page, as the comparison depends on
    // its layout.
    if (cells) return SimCellPageChanges(before, after);
    std::vector<std::pair<int, int>> out;
    for (const SimTextField& f : SimTextPageChanges(before, after)) out.emplace_back(f.position, f.length);
    return out;
  }
};

// Text pages are looked up first, so an id known to both lookups would be served as a text page.
ServedPage FindServedPage(const CSimUniverse& universe, int pageId) {
  ServedPage page;
  if (const SimSymbol* s = SimTextPageSymbol(universe, pageId)) {
    page.symbol = s;
    page.kind = kSimTextPageKind;
    page.length = kSimTextPageLength;
  } else if (const SimSymbol* c = SimCellPageSymbol(universe, pageId)) {
    page.symbol = c;
    page.cells = true;
    page.kind = kSimCellPageKind;
    page.length = kSimCellCount * kSimCellRecordLength;
    page.recordLength = kSimCellRecordLength;
  }
  return page;
}

}  // namespace

BOOL HQGetSubGroup(int exchange, const std::string& group, HQSubGroup** records, int* count) {
  const std::vector<SimTextGroup> directory = SimTextPageDirectory(Lib().Universe(), exchange);
  // level points into directory or is null for an unknown group; directory therefore has to stay
  // alive until the loop is done. An unknown group ends as FALSE with no records.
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
      // The name is cut by its Big5 byte count before conversion, so CopyBounded has nothing left
      // to cut and cannot split a character.
      CopyBounded(r.name, sizeof r.name,
                  FromUtf8(CutToCodePageBytes(g.name, CodePage::Big5, sizeof r.name - 1), CodePage::Big5));
      r.hasSubGroups = g.subGroups.empty() ? 0 : 1;
      out.push_back(r);
    }
  return HandOutRecords(out, records, count);
}

BOOL HQGetGroupSymbol(int exchange, const std::string& group, SymbolInfo** records, int* count, int /*flag*/) {
  // Callers pass group names in Big5 while the directory is searched in UTF-8, hence the
  // conversion. Symbols listed by the found group itself are returned; those of its sub-groups are
  // not gathered.
  const std::vector<SimTextGroup> directory = SimTextPageDirectory(Lib().Universe(), exchange);
  const SimTextGroup* found = FindGroup(directory, ToUtf8(group, CodePage::Big5));
  std::vector<SymbolInfo> out;
  if (found != nullptr)
    for (const std::string& id : found->symbols) {
      const SimSymbol* s = Lib().Universe().Find(id);
      // An id the universe does not know is left out, so the count can be lower than the group's
      // list.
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

// Each successful call counts once and needs its own HQRemoveFixPage.
BOOL HQAddFixPage(int pageId) {
  if (Lib().AddFixPage(pageId)) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HQAddFixPage: no page %d", pageId);
  return FALSE;
}

BOOL HQRemoveFixPage(int pageId) { return Lib().RemoveFixPage(pageId) ? TRUE : FALSE; }

// Works for any served page, added or not. Each output may be null, and none is written when the
// page is unknown.
BOOL HQGetFixPageAttr(int pageId, int* kind, int* length, int* recordLength) {
  const ServedPage page = FindServedPage(Lib().Universe(), pageId);
  if (page.symbol == nullptr) return FALSE;
  if (kind != nullptr) *kind = page.kind;
  if (length != nullptr) *length = page.length;
  if (recordLength != nullptr) *recordLength = page.recordLength;
  return TRUE;
}

// start and count are in records, but the result is in bytes: -1 for an unknown page, 0 for a
// request that selects nothing. out needs room for count records.
int HQReadFixPage(int pageId, int start, int count, char* out) {
  const ServedPage page = FindServedPage(Lib().Universe(), pageId);
  if (page.symbol == nullptr) return -1;
  const int records = page.length / page.recordLength;
  if (out == nullptr || start < 0 || count <= 0 || start >= records) return 0;
  const std::string bytes = Lib().WithMarket([&page](CSimMarket& m) { return page.Bytes(m); });
  // A request running past the end is shortened. With 10 records of 4 bytes, start 8 and count 5
  // leave 2 records, so 8 bytes are copied from offset 32.
  const int copied = std::min(count, records - start) * page.recordLength;
  std::memcpy(out, bytes.data() + static_cast<size_t>(start) * page.recordLength, static_cast<size_t>(copied));
  return copied;
}

bool CHQLibrary::AddFixPage(int pageId) {
  const ServedPage served = FindServedPage(universe_, pageId);
  if (served.symbol == nullptr) return false;
  std::string text;
  {
    std::lock_guard<std::mutex> lock(marketMutex_);
    text = served.Bytes(*market_);
  }
  std::lock_guard<std::mutex> lock(stateMutex_);
  FixPage& page = fixPages_[pageId];
  // Only the first add sets the compared state. If the page went from A to B before a second add,
  // replacing A would lose that change for the first reader; keeping it lets the next PostFixPage
  // report it.
  if (page.adds++ == 0) page.told = std::move(text);
  return true;
}

// Called by the row form of HQGetInfoData; the buffer form checks the note through InfoTextAsked
// before it gives out the text.
void CHQLibrary::NoteInfoTextAsked(int kind) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  infoTextsAsked_.insert(kind);
}

bool CHQLibrary::InfoTextAsked(int kind) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return infoTextsAsked_.count(kind) != 0;
}

bool CHQLibrary::RemoveFixPage(int pageId) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = fixPages_.find(pageId);
  if (it == fixPages_.end()) return false;
  // After two adds the first removal leaves the page active and the second erases it with its
  // stored state, so a later add starts from fresh bytes.
  if (--it->second.adds == 0) fixPages_.erase(it);
  return true;
}

void CHQLibrary::PostFixPages(const SimSymbol& symbol) {
  // A page id of 0 stands for no page of that sort, so a symbol may post for either page, both or
  // neither.
  for (const int pageId : {SimTextPageId(symbol), SimCellPageId(symbol)})
    if (pageId != 0) PostFixPage(symbol, pageId);
}

// Posts nothing if the page has not been added or has not changed since it was last told.
void CHQLibrary::PostFixPage(const SimSymbol& symbol, int pageId) {
  const ServedPage served = FindServedPage(universe_, pageId);
  std::string fields;
  {
    std::lock_guard<std::mutex> state(stateMutex_);
    auto it = fixPages_.find(pageId);
    if (it == fixPages_.end() || served.symbol == nullptr) return;
    std::string now = served.Bytes(*market_);
    for (const auto& [first, size] : served.Changes(it->second.told, now)) {
      // Pairs are joined as text: records 3 to 4 and record 10 give "3,2;10,1".
      if (!fields.empty()) fields += ';';
      fields += std::to_string(first) + "," + std::to_string(size);
    }
    if (fields.empty()) return;
    // The next comparison starts from what is announced now, so a change is not reported twice.
    // The block ends here to release stateMutex_ before Post runs.
    it->second.told = std::move(now);
  }
  char payload[HQ_NOTIFY_SIZE] = {};
  // At most one byte less than the field is copied, so the zeroed payload always ends the symbol
  // id.
  std::memcpy(payload, symbol.id.data(), std::min(symbol.id.size(), static_cast<size_t>(HQ_OFS_FIX_PAGE_ID - 1)));
  // The payload carries the page id in 16 bits, so page ids have to fit that range.
  const std::uint16_t id = static_cast<std::uint16_t>(pageId);
  std::memcpy(payload + HQ_OFS_FIX_PAGE_ID, &id, sizeof id);
  // Pairs that do not fit leave the text empty: the reader then reads the whole page.
  const size_t room = sizeof payload - HQ_OFS_FIX_PAGE_FIELDS - 1;
  // room keeps one zero byte after the text. The stored state has moved on even if the pairs are
  // dropped, so they are not sent again later.
  if (fields.size() <= room) std::memcpy(payload + HQ_OFS_FIX_PAGE_FIELDS, fields.data(), fields.size());
  Post(HQ_NOTIFY_FIX_PAGE, payload, sizeof payload);
}
