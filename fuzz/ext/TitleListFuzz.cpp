// The column-title list file from arbitrary bytes, loaded into a fresh title manager and read back through every
// accessor the quote tables use.
#include <cstdint>
#include <memory>
#include <string>

#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"

namespace {

void ReadTitle(const CKVTitle& title) {
  KVTitleField field;
  for (int column = 0; column < title.GetCount(); ++column) title.GetTitleField(column, &field);
  std::string text;
  title.GetFieldText(field.fields[0], text);
  (void)title.GetFieldList();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CKVTitleMgr mgr;
  if (!mgr.LoadText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  for (int index = 0; index < mgr.GetCount(); ++index) {
    CKVTitle* raw = nullptr;
    if (!mgr.GetTitle(index, &raw)) continue;
    std::unique_ptr<CKVTitle> title(raw);
    ReadTitle(*title);
    CKVTitle* byId = nullptr;
    if (mgr.GetTitle(title->GetID(), &byId, 0)) std::unique_ptr<CKVTitle>(byId).reset();
  }
  if (std::unique_ptr<CKVTitle> title{mgr.GetDefault()}) ReadTitle(*title);
  for (int k = 0; k < mgr.GetFieldCount(); ++k) {
    std::string name;
    mgr.GetFieldName(mgr.GetFieldID(k), name);
  }
  const auto groups = mgr.GetFieldGroupNames();
  for (int g = 0; g < static_cast<int>(groups.size()); ++g) (void)mgr.GetFieldGroupContent(g);
  // The first set's field list as the column menu edits it, taken back as the set's columns.
  CKVTitle* first = nullptr;
  if (mgr.GetTitle(0, &first)) {
    std::unique_ptr<CKVTitle> title(first);
    mgr.ChangeTitleField(title->GetID(), title->GetColumnFieldList());
  }
  return 0;
}
