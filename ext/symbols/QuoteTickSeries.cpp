#include "ext/symbols/QuoteTickSeries.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <string_view>
#include <utility>

namespace {

constexpr int kMissingNumber = static_cast<int>(0x80000000u);
// The mark of a tick with fields kept whole beside its record.
constexpr std::uint32_t kWholeMark = 1u << CQuoteTickSeries::kMaxColumns;

std::string DecimalText(int number) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}

// The feed gives some fields a text that only spells their number (the trade side): a mark stands for it.
bool IsDecimalText(const QuoteValue& value) { return value.text == DecimalText(value.number); }

// A value its tick's record can hold: a number, and at most the mark that its text spells it.
bool IsRecorded(const QuoteValue& value) { return value.hasText ? IsDecimalText(value) : value.text.empty(); }

}  // namespace

struct CQuoteTickSeries::Block {
  struct Marks {
    std::uint32_t present = 0;      // the columns the tick has, and kWholeMark
    std::uint32_t decimalText = 0;  // the columns whose text is their number's decimal form
    std::uint32_t whole = 0;        // with kWholeMark: where in `whole` the tick's fields kept whole lie
  };

  std::vector<int> columns;          // field numbers
  std::vector<std::int32_t> values;  // a row of columns.size() values per tick
  std::vector<Marks> marks;          // one per tick
  std::vector<QuoteFields> whole;    // the fields kept whole, in the order of their rows
  // A copy of a series holds the block and may read it on another thread: from then on its storage never moves
  // and its rows never change; only rows behind them are added, in the room the storage has. The first copy of
  // a series another thread reads is made under the lock its writer holds (the quote store's), so the mark is
  // set before any reader exists. (A count of the block's holders would not do: seeing it fall to one orders
  // nothing after the last reader's reads.)
  mutable std::atomic<bool> exposed{false};

  int Rows() const { return static_cast<int>(marks.size()); }
  bool IsExposed() const { return exposed.load(std::memory_order_relaxed); }
  void Expose() const {
    if (!IsExposed()) exposed.store(true, std::memory_order_relaxed);
  }

  int ColumnOf(int field) const {
    const auto it = std::find(columns.begin(), columns.end(), field);
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
  }

  // A new column at the end: the rows held so far get the missing value there.
  int AddColumn(int field) {
    const size_t stride = columns.size();
    std::vector<std::int32_t> wider;
    wider.reserve(values.capacity() / std::max<size_t>(stride, 1) * (stride + 1));
    for (size_t row = 0; row < marks.size(); ++row) {
      wider.insert(wider.end(), values.begin() + static_cast<std::ptrdiff_t>(row * stride),
                   values.begin() + static_cast<std::ptrdiff_t>((row + 1) * stride));
      wider.push_back(kMissingNumber);
    }
    values = std::move(wider);
    columns.push_back(field);
    return static_cast<int>(stride);
  }

  // How many entries of `whole` the first `rows` rows use.
  size_t WholeBefore(int rows) const {
    for (int row = rows - 1; row >= 0; --row)
      if (marks[static_cast<size_t>(row)].present & kWholeMark) return marks[static_cast<size_t>(row)].whole + 1;
    return 0;
  }

  // Whether `tick` goes in without a new column and without storage that moves: rows a copy reads stay put.
  bool TakesInPlace(const QuoteFields& tick) const {
    bool needsWhole = false;
    for (const auto& [field, value] : tick) {
      if (!IsRecorded(value) || ColumnOf(field) >= 0) {
        needsWhole = needsWhole || !IsRecorded(value);
        continue;
      }
      if (static_cast<int>(columns.size()) < CQuoteTickSeries::kMaxColumns) return false;
      needsWhole = true;
    }
    return values.size() + columns.size() <= values.capacity() && marks.size() < marks.capacity() &&
           (!needsWhole || whole.size() < whole.capacity());
  }

  // The first `rows` rows dropped from a block no copy reads.
  void Trim(int rows) {
    values.resize(static_cast<size_t>(rows) * columns.size());
    marks.resize(static_cast<size_t>(rows));
    whole.resize(WholeBefore(rows));
  }

  // A block of the first `rows` rows with room for `spareRows` more.
  static std::shared_ptr<Block> Copy(const Block& from, int rows, int spareRows) {
    auto block = std::make_shared<Block>();
    block->columns = from.columns;
    const size_t stride = from.columns.size();
    const size_t wholeCount = from.WholeBefore(rows);
    block->values.reserve(static_cast<size_t>(rows + spareRows) * stride);
    block->values.assign(from.values.begin(), from.values.begin() + static_cast<std::ptrdiff_t>(rows * stride));
    block->marks.reserve(static_cast<size_t>(rows + spareRows));
    block->marks.assign(from.marks.begin(), from.marks.begin() + rows);
    // Room for fields kept whole as often as the rows so far had them, at least one.
    block->whole.reserve(wholeCount + std::max<size_t>(1, wholeCount * static_cast<size_t>(spareRows) /
                                                             static_cast<size_t>(std::max(rows, 1))));
    block->whole.assign(from.whole.begin(), from.whole.begin() + static_cast<std::ptrdiff_t>(wholeCount));
    return block;
  }
};

CQuoteTickSeries::CQuoteTickSeries(const CQuoteTickSeries& other)
    : blocks_(other.blocks_), count_(other.count_), fillsLast_(false) {
  for (const auto& block : blocks_) block->Expose();
}

CQuoteTickSeries& CQuoteTickSeries::operator=(const CQuoteTickSeries& other) {
  if (this == &other) return *this;
  blocks_ = other.blocks_;
  for (const auto& block : blocks_) block->Expose();
  count_ = other.count_;
  fillsLast_ = false;
  return *this;
}

CQuoteTickSeries::CQuoteTickSeries(CQuoteTickSeries&& other) noexcept
    : blocks_(std::move(other.blocks_)), count_(std::exchange(other.count_, 0)),
      fillsLast_(std::exchange(other.fillsLast_, true)) {
  other.blocks_.clear();
}

CQuoteTickSeries& CQuoteTickSeries::operator=(CQuoteTickSeries&& other) noexcept {
  if (this == &other) return *this;
  blocks_ = std::move(other.blocks_);
  other.blocks_.clear();
  count_ = std::exchange(other.count_, 0);
  fillsLast_ = std::exchange(other.fillsLast_, true);
  return *this;
}

void CQuoteTickSeries::clear() {
  blocks_.clear();
  count_ = 0;
  fillsLast_ = true;
}

int CQuoteTickSeries::LastRows() const {
  return blocks_.empty() ? 0 : count_ - (static_cast<int>(blocks_.size()) - 1) * kBlockTicks;
}

CQuoteTickSeries::Block& CQuoteTickSeries::OwnLast(int spareRows) {
  std::shared_ptr<Block>& last = blocks_.back();
  const int rows = LastRows();
  if (last->IsExposed())
    last = Block::Copy(*last, rows, spareRows);
  else if (last->Rows() > rows)
    last->Trim(rows);
  fillsLast_ = true;
  return *last;
}

CQuoteTickSeries::Block& CQuoteTickSeries::WritableLast(const QuoteFields& tick) {
  const int rows = LastRows();
  if (!blocks_.empty() && rows < kBlockTicks) {
    Block& last = *blocks_.back();
    const bool inPlace = fillsLast_ && last.Rows() == rows && (!last.IsExposed() || last.TakesInPlace(tick));
    // Storage that grows in steps of its own size: a busy series copies its block a few times, not per tick.
    return inPlace ? last : OwnLast(std::min(kBlockTicks - rows, std::max(rows, 16)));
  }
  auto block = std::make_shared<Block>();
  if (!blocks_.empty()) {
    // A full block takes no more ticks: its spare room goes (unless a copy reads it), and a series busy enough
    // to fill one fills the next in the same columns, so that one is made to size at once.
    Block& full = *blocks_.back();
    if (!full.IsExposed()) {
      full.values.shrink_to_fit();
      full.marks.shrink_to_fit();
    }
    block->columns = full.columns;
    block->values.reserve(static_cast<size_t>(kBlockTicks) * block->columns.size());
    block->marks.reserve(kBlockTicks);
  }
  blocks_.push_back(std::move(block));
  fillsLast_ = true;
  return *blocks_.back();
}

void CQuoteTickSeries::push_back(const QuoteFields& tick) {
  Block& block = WritableLast(tick);
  QuoteFields whole;
  // A tick fills at most one value per column: the list of them needs no allocation of its own.
  std::array<std::pair<int, const QuoteValue*>, kMaxColumns> placed;
  size_t placedCount = 0;
  for (const auto& [field, value] : tick) {
    const bool recorded = IsRecorded(value);
    int column = recorded ? block.ColumnOf(field) : -1;
    if (recorded && column < 0 && static_cast<int>(block.columns.size()) < kMaxColumns)
      column = block.AddColumn(field);
    if (column < 0)
      whole.emplace(field, value);
    else
      placed[placedCount++] = {column, &value};
  }
  Block::Marks marks;
  const size_t start = block.values.size();
  block.values.resize(start + block.columns.size(), kMissingNumber);
  for (size_t i = 0; i < placedCount; ++i) {
    const auto& [column, value] = placed[i];
    block.values[start + static_cast<size_t>(column)] = value->number;
    marks.present |= 1u << column;
    if (value->hasText) marks.decimalText |= 1u << column;
  }
  if (!whole.empty()) {
    marks.present |= kWholeMark;
    marks.whole = static_cast<std::uint32_t>(block.whole.size());
    block.whole.push_back(std::move(whole));
  }
  block.marks.push_back(marks);
  ++count_;
}

void CQuoteTickSeries::Truncate(int count) {
  if (count >= count_) return;
  if (count <= 0) {
    clear();
    return;
  }
  blocks_.resize(static_cast<size_t>((count + kBlockTicks - 1) / kBlockTicks));
  const int rows = count - (static_cast<int>(blocks_.size()) - 1) * kBlockTicks;
  count_ = count;
  if (blocks_.back()->Rows() > rows) OwnLast(0);
}

const CQuoteTickSeries::Block* CQuoteTickSeries::Locate(int index, int& row) const {
  if (index < 0 || index >= count_) return nullptr;
  row = index % kBlockTicks;
  return blocks_[static_cast<size_t>(index / kBlockTicks)].get();
}

CQuoteTickSeries::Place CQuoteTickSeries::Find(int index, int field) const {
  Place place;
  int row = 0;
  const Block* block = Locate(index, row);
  if (block == nullptr) return place;
  const Block::Marks marks = block->marks[static_cast<size_t>(row)];
  if (marks.present & kWholeMark) {
    const QuoteFields& whole = block->whole[marks.whole];
    const auto it = whole.find(field);
    if (it != whole.end()) {
      place.whole = &it->second;
      return place;
    }
  }
  const int column = block->ColumnOf(field);
  if (column < 0 || !(marks.present & (1u << column))) return place;
  place.value = &block->values[static_cast<size_t>(row) * block->columns.size() + static_cast<size_t>(column)];
  place.decimalText = (marks.decimalText & (1u << column)) != 0;
  return place;
}

bool CQuoteTickSeries::Get(int index, int field, QuoteValue& value) const {
  const Place place = Find(index, field);
  if (place.whole != nullptr) {
    value = *place.whole;
    return true;
  }
  if (place.value == nullptr) return false;
  value.number = *place.value;
  value.hasText = place.decimalText;
  value.text = value.hasText ? DecimalText(value.number) : std::string();
  return true;
}

int CQuoteTickSeries::Number(int index, int field) const {
  const Place place = Find(index, field);
  if (place.whole != nullptr) return place.whole->number;
  return place.value != nullptr ? *place.value : kMissingNumber;
}

QuoteFields CQuoteTickSeries::Fields(int index) const {
  QuoteFields fields;
  int row = 0;
  const Block* block = Locate(index, row);
  if (block == nullptr) return fields;
  const Block::Marks marks = block->marks[static_cast<size_t>(row)];
  for (size_t column = 0; column < block->columns.size(); ++column) {
    if (!(marks.present & (1u << column))) continue;
    QuoteValue& value = fields[block->columns[column]];
    value.number = block->values[static_cast<size_t>(row) * block->columns.size() + column];
    value.hasText = (marks.decimalText & (1u << column)) != 0;
    if (value.hasText) value.text = DecimalText(value.number);
  }
  if (marks.present & kWholeMark)
    for (const auto& [field, value] : block->whole[marks.whole]) fields[field] = value;
  return fields;
}

int CQuoteTickSeries::DropOldest(int limit) {
  size_t blocks = 0;
  while (count_ - static_cast<int>(blocks) * kBlockTicks > std::max(limit, 0) && blocks + 1 < blocks_.size())
    ++blocks;
  blocks_.erase(blocks_.begin(), blocks_.begin() + static_cast<std::ptrdiff_t>(blocks));
  const int dropped = static_cast<int>(blocks) * kBlockTicks;
  count_ -= dropped;
  return dropped;
}
