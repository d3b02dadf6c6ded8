// The page directory's fixed records from arbitrary bytes: the input is cut into 72-byte group records (a group
// and its sub-groups) and 94-byte symbol records, none of them zero-terminated unless the bytes say so. The
// directory is built over them as the text page view builds it, its names read with bounded copies and a
// symbol looked for depth first.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "ext/marketdata/HQFixPages.h"
#include "platform/core/CodePage.h"
#include "web/TeleViewWnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const size_t groupCount = std::min<size_t>(data[0] % 8, (size - 2) / sizeof(HQSubGroup));
  const size_t groupBytes = groupCount * sizeof(HQSubGroup);
  const size_t symbolCount = (size - 2 - groupBytes) / sizeof(SymbolInfo);
  TeleGroup top;
  top.subRecords = std::make_unique<HQSubGroup[]>(std::max<size_t>(groupCount, 1));
  std::memcpy(top.subRecords.get(), data + 2, groupBytes);
  for (size_t i = 0; i < groupCount; ++i) {
    auto child = std::make_unique<TeleGroup>();
    child->record = &top.subRecords[i];
    top.children.push_back(std::move(child));
  }
  // The symbols go to the child the second byte picks (or to the top group without children).
  TeleGroup* owner = top.children.empty() ? &top : top.children[data[1] % top.children.size()].get();
  owner->symbols = std::make_unique<SymbolInfo[]>(std::max<size_t>(symbolCount, 1));
  std::memcpy(owner->symbols.get(), data + 2 + groupBytes, symbolCount * sizeof(SymbolInfo));
  owner->symbolCount = static_cast<int>(symbolCount);
  std::string names;
  for (const auto& child : top.children) {
    names += ToUtf8(TeleGroup::FieldText(child->record->name, sizeof child->record->name), CodePage::Big5);
  }
  for (size_t i = 0; i < symbolCount; ++i) {
    const std::string id = TeleGroup::FieldText(owner->symbols[i].id, sizeof owner->symbols[i].id);
    if (id.size() > sizeof owner->symbols[i].id || !top.FindSymbol(id)) std::abort();
  }
  top.FindSymbol(names);
  return 0;
}
