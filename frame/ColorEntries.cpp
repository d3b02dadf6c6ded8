/*
 * Converts between a stored colour list and named entries, where value c of entry k sits at k *
 * kColorValuesPerEntry + c. A list of the wrong length is treated in two ways: fields fill the
 * gaps, symbols drop the whole list.
 */
#include "frame/ColorEntries.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"

namespace {

// Field names are cut to this many Big5 bytes.
constexpr size_t kFieldNameMaxBytes = 32;

}  // namespace

std::vector<ColorEntry> FieldColorEntries(const CKVTitleMgr* titles, const std::string& stored) {
  std::vector<ColorEntry> entries;
  if (titles == nullptr) return entries;
  const std::vector<COLORREF> values = ParseColorList(stored);
  // The unique_ptr owns the title object and deletes it on return.
  std::unique_ptr<CKVTitle> captions(titles->GetDefault());
  for (int k = 0; k < titles->GetFieldCount(); ++k) {
    ColorEntry entry;
    const int field = titles->GetFieldID(k);
    std::string name;
    // A field without a caption is named by its number, so its row can still be told apart.
    if (captions == nullptr || !captions->GetFieldText(field, name) || name.empty()) name = StrFormat("%d", field);
    entry.name = CutToCodePageBytes(name, CodePage::Big5, kFieldNameMaxBytes);
    for (int c = 0; c < kColorValuesPerEntry; ++c) {
      // With six values per entry, value 3 of field 2 is at 15; a list of 14 ends before it and
      // gives kNoColor.
      const size_t at = static_cast<size_t>(k * kColorValuesPerEntry + c);
      entry.colors[static_cast<size_t>(c)] = at < values.size() ? values[at] : kNoColor;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<ColorEntry> SymbolColorEntries(const CInfoArray& categories, const std::string& stored) {
  std::vector<ColorEntry> entries;
  const std::vector<COLORREF> values = ParseColorList(stored);
  // Three categories need exactly 18 values; with 12, all three get the defaults, because position
  // alone ties a value to its category.
  const bool useStored = values.size() == categories.size() * kColorValuesPerEntry;
  for (size_t k = 0; k < categories.size(); ++k) {
    ColorEntry entry;
    entry.name = categories[k].size() > 1 ? categories[k][1] : std::string();
    for (size_t c = 0; c < static_cast<size_t>(kColorValuesPerEntry); ++c)
      entry.colors[c] = useStored ? values[k * kColorValuesPerEntry + c] : kSymbolColorDefaults[c];
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string FlattenColorEntries(const std::vector<ColorEntry>& entries) {
  // The leading count is of values, not entries: two entries start with 12.
  std::string text = StrFormat("%zu", entries.size() * kColorValuesPerEntry);
  for (const ColorEntry& entry : entries) {
    for (COLORREF color : entry.colors) text += StrFormat(",%u", static_cast<unsigned>(color));
  }
  return text;
}
