// The sort keys a quote table keeps between sorts: read again exactly when the store changed them.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "quote/QuoteSortKeys.h"

namespace {

// A second field beside the last price, to show that a change in one field leaves the keys of the
// other alone and that switching fields reads anew.
constexpr int kKeysVolume = 49;

// Four listed symbols (the last one unpriced) under a heading; the reader takes a row's value of the field
// straight from the store, as a key would, and counts what it read.
class QuoteSortKeysTest : public ::testing::Test {
 protected:
  // The store is static and shared by all tests, so it is emptied before and after each one.
  void SetUp() override {
    CQuoteStore::Clear();
    AddSymbols();
    for (int entry = 0; entry < 4; ++entry) {
      QuoteRow row;
      row.entry = entry;
      row.position = entry + 1;
      row.name = ids[static_cast<size_t>(entry)];
      rows.push_back(row);
    }
    QuoteRow heading;
    heading.entry = kSubTitleEntryBase;
    heading.position = 0;
    heading.name = "Heading";
    // The heading goes in front, so a row's index is its entry plus one: rows[2] is the symbol
    // ids[1].
    rows.insert(rows.begin(), heading);
  }
  void TearDown() override { CQuoteStore::Clear(); }
  void AddSymbols() {
    for (const std::string& id : ids)
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), CStockAttr(id, 1, 1));
    // Only the first three symbols get values. The fourth is listed without any, which makes it
    // the row that has nothing to keep.
    for (int i = 0; i < 3; ++i) {
      CQuoteStore::SetField(ids[static_cast<size_t>(i)], kFieldLast, 100 + i, std::to_string(100 + i));
      CQuoteStore::SetField(ids[static_cast<size_t>(i)], kKeysVolume, 5, "5");
    }
  }
  // A row's value as the store holds it now; the store's id when it holds one.
  std::string Read(QuoteRow& row, int field) {
    // The keys are set to no value first, so a heading or a failed read cannot leave an older key
    // in the row.
    row.sortKey = kNoSortValue;
    row.textKey = "--";
    // Headings return before the count, so `reads` covers symbol rows only.
    if (!row.IsSymbol()) return std::string();
    ++reads;
    QuoteValue value;
    const std::string& id = ids[static_cast<size_t>(row.entry)];
    // An empty id tells the caller that no value was found. The row is then not kept and is read
    // again at the next sort.
    if (!CQuoteStore::GetQuoteField(id, field, value)) return std::string();
    row.sortKey = value.number;
    row.textKey = value.text;
    // The added space makes an id that matches none in the list, which stands for a value found
    // under another id.
    return readUnderOtherId ? id + " " : id;
  }
  // withValues: a kept row that changed takes the value the store hands over (counted in `taken`).
  int Fill(int field, int entries = 4, bool withValues = false) {
    reads = 0;
    taken = 0;
    // Left empty, this makes Fill read a changed row again through the reader. When set, the
    // changed value is handed over here instead.
    CQuoteSortKeys::KeyOfValue keyOfValue;
    if (withValues)
      keyOfValue = [this](QuoteRow& row, const QuoteValue& value) {
        ++taken;
        row.sortKey = value.number;
        row.textKey = value.text;
      };
    keys.Fill(
        rows, field, entries, [this](int entry) { return ids[static_cast<size_t>(entry)]; },
        [this, field](QuoteRow& row, const std::string& id) {
          if (row.IsSymbol()) { EXPECT_EQ(id, ids[static_cast<size_t>(row.entry)]) << "the row's id as listed"; }
          return Read(row, field);
        },
        keyOfValue);
    // The count kept by the class covers both ways of renewing a key, read or taken.
    EXPECT_EQ(keys.GetLastReadCount(), reads + taken);
    // The check below calls Read too and raises the counter, so the number from the sort itself is
    // put aside and restored afterwards.
    const int filled = reads;
    // Whatever was kept, the keys are the ones a fresh read gives.
    std::vector<QuoteRow> fresh = rows;
    for (QuoteRow& row : fresh) Read(row, field);
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].sortKey, fresh[r].sortKey) << rows[r].name;
      EXPECT_EQ(rows[r].textKey, fresh[r].textKey) << rows[r].name;
    }
    reads = filled;
    return keys.GetLastReadCount();
  }

  std::vector<std::string> ids = {"2330.TW", "2317.TW", "2454.TW", "2412.TW"};
  std::vector<QuoteRow> rows;
  CQuoteSortKeys keys;
  int reads = 0;
  int taken = 0;
  bool readUnderOtherId = false;
};

// The steps build on each other: the keys and the store carry over, so their order matters.
TEST_F(QuoteSortKeysTest, ARowIsReadAgainOnlyWhenTheStoreChangedItsValue) {
  struct Step {
    const char* what;
    std::function<void()> change;
    int field;
    int reads;  // the unpriced symbol is read at every sort
  };
  // A moved price costs two reads, the changed row and the unpriced one. Writing the same value
  // again counts as no change. Once the fourth symbol has a price it is read one last time, and
  // the next sort needs no read at all.
  const Step kSteps[] = {
      {"the first sort reads every symbol row", [] {}, kFieldLast, 4},
      {"nothing changed", [] {}, kFieldLast, 1},
      {"one price moved",
       [this] { CQuoteStore::SetField(ids[1], kFieldLast, 90, "90"); }, kFieldLast, 2},
      {"the same price written again",
       [this] { CQuoteStore::SetField(ids[1], kFieldLast, 90, "90"); }, kFieldLast, 1},
      {"another field moved",
       [this] { CQuoteStore::SetField(ids[0], kKeysVolume, 6, "6"); }, kFieldLast, 1},
      {"the unpriced symbol got a price",
       [this] { CQuoteStore::SetField(ids[3], kFieldLast, 120, "120"); }, kFieldLast, 1},
      {"and is kept from then on", [] {}, kFieldLast, 0},
      {"a sort by another field", [] {}, kKeysVolume, 4},
      {"the rows were built again", [this] { keys.Reset(); }, kKeysVolume, 4},
      {"the store started again",
       [this] {
         // The same symbols come back, but keys from before the clear do not count any more, so
         // all four are read.
         CQuoteStore::Clear();
         AddSymbols();
       },
       kKeysVolume, 4},
      {"values read under another id than the list's are never kept",
       [this] {
         // Without the reset, the three rows kept by the step before would still be valid and only
         // one would be read.
         readUnderOtherId = true;
         keys.Reset();
       },
       kKeysVolume, 4},
      {"and read at every sort", [] {}, kKeysVolume, 4},
  };
  for (const Step& step : kSteps) {
    step.change();
    EXPECT_EQ(Fill(step.field), step.reads) << step.what;
    EXPECT_EQ(rows.front().sortKey, kNoSortValue) << "a heading has no value";
  }
}

TEST_F(QuoteSortKeysTest, AKeptRowWhoseValueChangedTakesTheStoresNewValueWithoutARead) {
  QuoteRow hidden;
  struct Step {
    const char* what;
    std::function<void()> change;
    int reads;
    int taken;
  };
  // Reads and takes are counted apart. In the third step the unpriced row is the one read and the
  // moved row the one taken. A row written twice is taken once, with 60 and not 80, which Fill
  // checks against the store.
  const Step kSteps[] = {
      {"the first sort reads every symbol row", [] {}, 4, 0},
      {"nothing changed: the unpriced symbol alone is read", [] {}, 1, 0},
      {"one price moved", [this] { CQuoteStore::SetField(ids[1], kFieldLast, 90, "90"); }, 1, 1},
      {"two moved, one twice: the newest value",
       [this] {
         CQuoteStore::SetField(ids[0], kFieldLast, 80, "80");
         CQuoteStore::SetField(ids[2], kFieldLast, 70, "70");
         CQuoteStore::SetField(ids[0], kFieldLast, 60, "60");
       },
       1, 2},
      {"the unpriced symbol got a price: it was read, not kept",
       [this] { CQuoteStore::SetField(ids[3], kFieldLast, 120, "120"); }, 1, 0},
      {"a row no longer shown changes", [this, &hidden] {
         // This removes the row of ids[1] and then changes its value. The list still has 4
         // entries, so the other rows stay kept and nothing is read. The change is not lost: the
         // row's old key is no longer used when it is shown again.
         hidden = rows[2];
         rows.erase(rows.begin() + 2);
         CQuoteStore::SetField(ids[1], kFieldLast, 95, "95");
       },
       0, 0},
      {"shown again, it is read", [this, &hidden] { rows.insert(rows.begin() + 2, hidden); }, 1, 0},
      {"values read under another id than the list's are never taken",
       [this] {
         readUnderOtherId = true;
         keys.Reset();
         // Nothing was kept after the reset, so the new value has no row to go to and all four are
         // read.
         CQuoteStore::SetField(ids[0], kFieldLast, 61, "61");
       },
       4, 0},
      {"and read at every sort", [this] { CQuoteStore::SetField(ids[0], kFieldLast, 62, "62"); }, 4, 0},
  };
  for (const Step& step : kSteps) {
    step.change();
    Fill(kFieldLast, 4, true);
    EXPECT_EQ(reads, step.reads) << step.what;
    EXPECT_EQ(taken, step.taken) << step.what;
  }
}

TEST_F(QuoteSortKeysTest, AListOfAnotherLengthIsReadWhole) {
  EXPECT_EQ(Fill(kFieldLast), 4);
  EXPECT_EQ(Fill(kFieldLast), 1);
  // This drops the unpriced symbol. The shorter list is read whole although no value changed, and
  // the sort after it needs no read, since each remaining row has a value.
  rows.pop_back();
  EXPECT_EQ(Fill(kFieldLast, 3), 3);
  EXPECT_EQ(Fill(kFieldLast, 3), 0);
}

}  // namespace
