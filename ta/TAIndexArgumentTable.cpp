/*
 * Supplies the parameter record of an indicator from two sources: the caller's table of stored
 * records first, then a constant table of built-in rows. Reading always normalizes a stored record
 * to a fixed number of parameters and of 0 or 1 flags, while storing keeps the flags as given. No
 * state is held here; the stored records belong to the caller, and results are written into the
 * caller's object.
 */
#include "ta/TAIndexArgumentTable.h"

#include <array>
#include <cstddef>

#include "controls/StockValueFormat.h"
#include "ta/TAConstants.h"

namespace {

// One built-in record. The text is a plain pointer to a literal, which lets the whole table be
// constexpr.
struct DefaultParamRow {
  int id;
  std::array<int32_t, 4> params;
  const char* text;
  int infoTable;  // the information table whose first entry is the text; 0 for a fixed text
  // Copied whole into m_lineFlags, so a built-in record comes out with four flags, like its four
  // parameters.
  std::array<int32_t, 4> flags;
};

// The moving-average periods the MA lines and the MA channel start from.
constexpr std::array<int32_t, 9> kDefaultPeriods = {5, 10, 20, 30, 60, 240, 300, 360, 10};

constexpr std::array<int32_t, 4> kNoFlags = {0, 0, 0, 0};
// Used by the rows 3001 to 3008: the first two flags are on, the other two off.
constexpr std::array<int32_t, 4> kMALineFlags = {1, 1, 0, 0};

// Searched from the top by id, so the order of the rows carries no meaning, but a second row with
// the same id would never be reached. An id missing here, such as 3009, has no built-in record.
// Row 3010 takes its first parameter from the last period and so reads 10, 3, 3, 1.
constexpr DefaultParamRow kDefaultParamRows[] = {
    {3001, {kDefaultPeriods[0], 0, 0, 0}, "", 0, kMALineFlags},
    {3002, {kDefaultPeriods[1], 0, 0, 0}, "", 0, kMALineFlags},
    {3003, {kDefaultPeriods[2], 0, 0, 0}, "", 0, kMALineFlags},
    {3004, {kDefaultPeriods[3], 0, 0, 0}, "", 0, kMALineFlags},
    {3005, {kDefaultPeriods[4], 0, 0, 0}, "", 0, kMALineFlags},
    {3006, {kDefaultPeriods[5], 0, 0, 0}, "", 0, kMALineFlags},
    {3007, {kDefaultPeriods[6], 0, 0, 0}, "", 0, kMALineFlags},
    {3008, {kDefaultPeriods[7], 0, 0, 0}, "", 0, kMALineFlags},
    {3010, {kDefaultPeriods[8], 3, 3, 1}, "", 0, kNoFlags},
    {3011, {20, 200, 200, 1}, "", 0, kNoFlags},
    {3012, {2, 2, 2, 0}, "", 0, kNoFlags},
    {3014, {9, 26, 52, 0}, "", 0, kNoFlags},
    {3015, {10, 0, 0, 0}, "", 0, kNoFlags},
    {3016, {5, 0, 0, 0}, "", 0, kNoFlags},
    {3017, {0, 0, 0, 0}, "", 0, kNoFlags},
    {1001, {6, 12, 0, 0}, "", 0, kNoFlags},
    {1002, {9, 3, 3, 0}, "", 0, kNoFlags},
    {1003, {9, 3, 0, 0}, "", 0, kNoFlags},
    {1004, {12, 26, 9, 0}, "", 0, kNoFlags},
    {1005, {26, 0, 0, 0}, "", 0, kNoFlags},
    {1006, {26, 0, 0, 0}, "", 0, kNoFlags},
    {1007, {5, 10, 20, 0}, "", 0, kNoFlags},
    {1008, {3, 6, 0, 0}, "", 0, kNoFlags},
    {1009, {5, 10, 0, 0}, "", 0, kNoFlags},
    {1010, {10, 0, 0, 0}, "", 0, kNoFlags},
    {1011, {10, 0, 0, 0}, "", 0, kNoFlags},
    {1012, {14, 28, 42, 0}, "", 0, kNoFlags},
    {1013, {14, 0, 0, 0}, "", 0, kNoFlags},
    {1014, {14, 0, 0, 0}, "", 0, kNoFlags},
    {1015, {12, 24, 0, 0}, "", 0, kNoFlags},
    {1016, {14, 28, 42, 0}, "", 0, kNoFlags},
    {1020, {3, 0, 0, 0}, "", 0, kNoFlags},
    {1021, {14, 0, 0, 0}, "", 0, kNoFlags},
    {1022, {10, 0, 0, 0}, "", 0, kNoFlags},
    {1023, {9, 25, 0, 0}, "", 0, kNoFlags},
    {1024, {10, 0, 0, 0}, "", 0, kNoFlags},
    {1025, {12, 12, 0, 0}, "", 0, kNoFlags},
    {1026, {9, 15, 0, 0}, "", 0, kNoFlags},
    {1027, {42, 0, 0, 0}, "", 0, kNoFlags},
    {1029, {10, 10, 0, 0}, "", 0, kNoFlags},
    {1030, {9, 0, 0, 0}, "", 0, kNoFlags},
    {1031, {3, 0, 0, 0}, "", 0, kNoFlags},
    {1032, {9, 0, 0, 0}, "", 0, kNoFlags},
    {1033, {20, 200, 200, 3}, "", 0, kNoFlags},
    {2001, {5, 10, 20, 60}, "", 0, kNoFlags},
    {2005, {26, 0, 0, 0}, "", 0, kNoFlags},
    {2010, {14, 0, 0, 0}, "", 0, kNoFlags},
    {2011, {6, 0, 0, 0}, "", 0, kNoFlags},
    {2016, {12, 0, 0, 0}, "", 0, kNoFlags},
    {2017, {10, 0, 0, 0}, "", 0, kNoFlags},
    {37, {1, 0, 0, 0}, "TSE.TW", 0, kNoFlags},
    {38, {0, 0, 0, 0}, "", ta::kInfoTableFinIndex, kNoFlags},
    {39, {0, 0, 0, 0}, "", ta::kInfoTableCommodities, kNoFlags},
    {40, {0, 0, 0, 0}, "", ta::kInfoTableFutures, kNoFlags},
    {46, {0, 0, 0, 0}, "", ta::kInfoTableRawMaterial, kNoFlags},
    {24, {10, 0, 0, 0}, "", 0, kNoFlags},
    {25, {10, 0, 0, 0}, "", 0, kNoFlags},
    {105, {10, 0, 0, 0}, "", 0, kNoFlags},
    {107, {10, 0, 0, 0}, "", 0, kNoFlags},
};

// Their rows exist but are never used: these indicators take their defaults from the bar frequency.
bool HasFrequencyDefaults(int id) { return id == 1002 || id == 1004 || id == 1030 || id == 2001; }

// Lets a record with a short list be read as if padded with zeros: index 2 of {5, 10} gives 0.
int32_t EntryOr0(const std::vector<int32_t>& values, size_t index) { return index < values.size() ? values[index] : 0; }

}  // namespace

// Writes every field of the result except m_symbolType, which keeps what the caller had in it.
bool GetDefaultIndicatorParams(int id, CTAIndexArgument& out) {
  if (HasFrequencyDefaults(id)) return false;
  for (const DefaultParamRow& row : kDefaultParamRows) {
    if (row.id != id) continue;
    out.m_id = id;
    out.m_params.assign(row.params.begin(), row.params.end());
    out.m_text = row.infoTable != 0 ? GetFirstInfoName(row.infoTable) : std::string(row.text);
    // Set explicitly because the caller may pass an object that still holds an earlier indicator's
    // value.
    out.m_labelShow = 0;
    out.m_lineFlags.assign(row.flags.begin(), row.flags.end());
    return true;
  }
  return false;
}

// The stored record is looked up first, so id 1002 succeeds once a record is stored for it,
// although the built-in lookup refuses that id. The symbol type of the stored record is not handed
// over. The output object must not be the table's own record, because its lists are cleared before
// the record's are read.
bool GetIndicatorParams(const CTAIndexArgumentTable& table, int id, CTAIndexArgument& out) {
  const auto it = table.find(id);
  if (it == table.end()) return GetDefaultIndicatorParams(id, out);
  const CTAIndexArgument& record = it->second;
  out.m_id = id;
  out.m_params.clear();
  // A record with the parameters {5, 10} comes out as 5, 10, 0, 0.
  for (size_t i = 0; i < ta::kIndicatorParamCount; ++i) out.m_params.push_back(EntryOr0(record.m_params, i));
  out.m_text = record.m_text;
  out.m_labelShow = record.m_labelShow;
  // Flags {2, 0} come out as 1, 0, 0, 0: another non-zero value becomes 1 and absent flags become
  // 0.
  out.m_lineFlags.clear();
  for (size_t i = 0; i < ta::kIndicatorParamCount; ++i)
    out.m_lineFlags.push_back(EntryOr0(record.m_lineFlags, i) != 0 ? 1 : 0);
  return true;
}

void SetIndicatorParams(CTAIndexArgumentTable& table, int id, int p1, int p2, int p3, int p4, const std::string& text,
                        int labelShow, const std::vector<int32_t>& lineFlags) {
  // The symbol type is stored as 0, since a record is kept per indicator id alone.
  CTAIndexArgument record(id, 0, text, {p1, p2, p3, p4}, lineFlags);
  record.m_labelShow = labelShow;
  // The index operator creates the entry when the id is new; otherwise the old record is
  // overwritten, symbol type included.
  table[id] = std::move(record);
}
