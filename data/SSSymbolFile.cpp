#include "data/SSSymbolFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <locale.h>
#include <stdexcept>

#include "ext/base/KvcUtil.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr char kFieldSeparator = ':';
constexpr char kRecordSeparator = '|';
constexpr char kPointSeparator = ';';
constexpr char kValueSeparator = '#';
constexpr char kTextStyleSeparator = '?';
constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
// The values of one point: two integers, the price and a third integer.
constexpr size_t kPointValues = 4;

// Builds a text of items with a separator between each two; a grouped builder puts the outer separator
// before every fourth item after the first (the start of each next point) and the inner one elsewhere.
class DelimitedText {
 public:
  explicit DelimitedText(char separator) : m_outer(separator), m_inner(separator) {}
  DelimitedText(char outer, char inner) : m_outer(outer), m_inner(inner), m_grouped(true) {}

  DelimitedText& Add(int value) { return Add(std::string_view(std::to_string(value))); }
  // As "%f" writes it, whatever the process's locale: six decimals, a point.
  DelimitedText& Add(double value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return Add(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
  }
  DelimitedText& Add(std::string_view item) {
    if (m_count > 0) m_text += m_grouped && m_count % kPointValues == 0 ? m_outer : m_inner;
    ++m_count;
    m_text += item;
    return *this;
  }
  const std::string& Text() const { return m_text; }

 private:
  char m_outer;
  char m_inner;
  bool m_grouped = false;
  size_t m_count = 0;
  std::string m_text;
};

// The Windows C library's integer readers, whose long is 32 bits: leading blanks, a sign, the digits up to the
// first other character, the nearest limit when the number does not fit, 0 for no number at all.
int ReadInt(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// atof in the C locale, so a decimal point reads the same under any user locale.
double ReadDouble(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, cLocale);
}

// A double cut to an integer as the x86 conversion does: toward zero, and INT_MIN for what no int can hold.
int TruncateToInt(double value) {
  if (!(value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
  return static_cast<int>(value);
}

void ReadPoint(const std::string& text, ToolPoint& point) {
  const std::vector<std::string> values = SplitSkipEmpty(text, kValueSeparator);
  if (values.size() != kPointValues && values.size() != kPointValues - 1) return;
  point.nDate = ReadInt(values[0]);
  point.nTimeKey = ReadInt(values[1]);
  point.dPrice = ReadDouble(values[2]);
  if (values.size() == kPointValues) {
    point.nBarIndex = TruncateToInt(ReadDouble(values[3]));
  } else {
    // A point written without its bar index: -1 for a placed point (a date and a price), else 0.
    point.nBarIndex = point.dPrice != 0.0 && point.nDate != 0 ? -1 : 0;
  }
}

using PieceReader = std::function<void(const std::string&)>;

// Hands the pieces to their readers in order, as far as there are pieces; the number of pieces read.
size_t ReadInOrder(const std::vector<std::string>& pieces, std::initializer_list<PieceReader> readers) {
  size_t read = 0;
  for (const PieceReader& reader : readers) {
    if (read == pieces.size()) break;
    reader(pieces[read++]);
  }
  return read;
}

// The seventh field: the comment tool's text style or another tool's line style, every part of it present.
void ReadStyle(const std::string& text, ToolData& data) {
  size_t expected = 0;
  size_t read = 0;
  if (data.nType == kToolTypeComment) {
    ToolTextStyle& style = data.text;
    const std::initializer_list<PieceReader> readers = {
        [&](const std::string& p) { style.nFlags = ReadInt(p); },
        [&](const std::string& p) { style.nAlign = ReadInt(p); },
        [&](const std::string& p) { style.crText = static_cast<COLORREF>(ReadInt(p)); },
        [&](const std::string& p) { CKvcUtil::Base64Dec(p, style.strText); },
        [&](const std::string& p) { style.nSize = ReadInt(p); }};
    expected = readers.size();
    read = ReadInOrder(SplitSkipEmpty(text, kTextStyleSeparator), readers);
  } else {
    ToolLineStyle& style = data.line;
    const std::initializer_list<PieceReader> readers = {
        [&](const std::string& p) { style.nStyle = ReadInt(p); },
        [&](const std::string& p) { style.nWidth = ReadInt(p); },
        [&](const std::string& p) { style.crFill = static_cast<COLORREF>(ReadInt(p)); },
        [&](const std::string& p) { style.crLine = static_cast<COLORREF>(ReadInt(p)); }};
    expected = readers.size();
    read = ReadInOrder(SplitSkipEmpty(text, kValueSeparator), readers);
  }
  if (read < expected) throw std::invalid_argument("the style field of a tool record is cut short");
}

std::string SectionHead(const std::string& key) { return kSectionOpen + key + kSectionClose; }

}  // namespace

std::string CSSSymbolFile::FormatToolRecord(const std::string& /*key*/, const ToolData& data) {
  DelimitedText points(kPointSeparator, kValueSeparator);
  for (const ToolPoint& point : data.points)
    points.Add(point.nDate).Add(point.nTimeKey).Add(point.dPrice).Add(point.nBarIndex);

  // Colours are written as the signed 32-bit numbers they are stored as (the default -1 as "-1").
  std::string style;
  if (data.nType == kToolTypeComment) {
    style = DelimitedText(kTextStyleSeparator)
                .Add(data.text.nFlags)
                .Add(data.text.nAlign)
                .Add(static_cast<int>(data.text.crText))
                .Add(std::string_view(CKvcUtil::Base64Enc(data.text.strText)))
                .Add(data.text.nSize)
                .Text();
  } else {
    style = DelimitedText(kValueSeparator)
                .Add(data.line.nStyle)
                .Add(data.line.nWidth)
                .Add(static_cast<int>(data.line.crFill))
                .Add(static_cast<int>(data.line.crLine))
                .Text();
  }
  return DelimitedText(kFieldSeparator)
      .Add(data.nType)
      .Add(std::string_view(data.strAreaKey))
      .Add(data.nFreq)
      .Add(data.bNormKey ? 1 : 0)
      .Add(std::string_view(points.Text()))
      .Add(data.nSpare)
      .Add(std::string_view(style))
      .Text();
}

void CSSSymbolFile::ParseToolRecord(const std::string& /*key*/, const std::string& record, ToolData& data) {
  ReadInOrder(SplitSkipEmpty(record, kFieldSeparator),
              {[&](const std::string& p) { data.nType = ReadInt(p); },
               [&](const std::string& p) { data.strAreaKey = p; },
               [&](const std::string& p) { data.nFreq = ReadInt(p); },
               [&](const std::string& p) { data.bNormKey = ReadInt(p) != 0; },
               [&](const std::string& p) {
                 const std::vector<std::string> points = SplitSkipEmpty(p, kPointSeparator);
                 for (size_t k = 0; k < points.size() && k < data.points.size(); ++k)
                   ReadPoint(points[k], data.points[k]);
               },
               [&](const std::string& p) { data.nSpare = ReadInt(p); },
               [&](const std::string& p) { ReadStyle(p, data); }});
}

bool CSSSymbolFile::CanHoldAreaKey(const std::string& areaKey) {
  const char marks[] = {kFieldSeparator, kRecordSeparator, kSectionOpen, '\0'};
  return !areaKey.empty() && areaKey.find_first_of(marks) == std::string::npos;
}

std::string CSSSymbolFile::JoinToolRecords(const std::string& key, const std::vector<ToolData>& list) {
  DelimitedText records(kRecordSeparator);
  for (const ToolData& data : list) {
    const std::string record = FormatToolRecord(key, data);
    if (!record.empty()) records.Add(std::string_view(record));
  }
  return records.Text();
}

void CSSSymbolFile::ParseToolSection(const std::string& key, const std::string& text, std::vector<ToolData>& list) {
  // The head with its brackets: the key alone may also occur inside another key or in a record.
  const std::string head = SectionHead(key);
  const size_t at = text.find(head);
  if (at == std::string::npos) return;
  const size_t start = at + head.size();
  const size_t end = text.find(kSectionOpen, start);
  const std::string records = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  for (const std::string& record : SplitSkipEmpty(records, kRecordSeparator)) {
    ToolData data;
    ParseToolRecord(key, record, data);
    list.push_back(std::move(data));
  }
}

std::string CSSSymbolFile::MergeToolSection(const std::string& key, const std::string& text,
                                            const std::string& records) {
  const std::string head = SectionHead(key);
  const std::string section = records.empty() ? std::string() : head + records;
  if (text.empty()) return section;
  const size_t at = text.find(head);
  if (at == std::string::npos) return text + section;
  const size_t next = text.find(kSectionOpen, at + head.size());
  return text.substr(0, at) + section + (next == std::string::npos ? std::string() : text.substr(next));
}
