/*
 * Converts between communication records and the XML text of a day file, without touching the
 * disk. Parsing is strict about the root element but lenient about single records: a bad kind or
 * time is replaced by its unset value and the record stays. Appending parses the existing text,
 * adds one element and writes the whole document out again.
 */
#include "app/CommLogFile.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include <pugixml.hpp>

#include "platform/core/Time.h"

namespace {

constexpr char kRootName[] = "CommLog";
constexpr char kLogName[] = "Log";
constexpr char kKindAttr[] = "CommLogType";
constexpr char kTimeAttr[] = "Time";
constexpr char kTextAttr[] = "Desc";
// "YYYY-MM-DD HH:MM:SS"
constexpr size_t kTimeTextLength = 19;

// Well-formed XML with another root name is refused too, so a foreign file is not extended.
bool LoadDay(pugi::xml_document& doc, const std::string& text) {
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  return result && doc.document_element().name() == std::string(kRootName);
}

// Digits at [pos, pos + count) as a number; false when one is not a digit.
bool ReadDigits(const std::string& text, size_t pos, size_t count, int* value) {
  // The caller must have checked that the text reaches pos + count. The value is written only when
  // every digit was good.
  int number = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    number = number * 10 + (text[i] - '0');
  }
  *value = number;
  return true;
}

// The kind as written: an unsigned 32-bit decimal number, read back into the signed kind it came from.
int ReadKind(const pugi::xml_attribute& attr) {
  // A kind of -1 is stored as 4294967295 and comes back as -1 through the unsigned cast. A
  // missing, empty, signed or too large number gives kCommLogKindUnset.
  if (attr.empty()) return kCommLogKindUnset;
  const char* text = attr.value();
  if (*text == '\0') return kCommLogKindUnset;
  std::uint64_t number = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return kCommLogKindUnset;
    number = number * 10 + static_cast<std::uint64_t>(*p - '0');
    // Checking after each digit keeps the 64-bit number from overflowing, however long the text
    // is.
    if (number > 0xFFFFFFFFu) return kCommLogKindUnset;
  }
  return static_cast<int>(static_cast<std::uint32_t>(number));
}

}  // namespace

std::string CommLogDayFileName(int kind, int date) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%08d.xml", kind == 1 ? "CommActRpt" : "CommRT", date);
  return name;
}

// Month 3 and day 5 add 305 to the year times 10000, so these numbers sort in calendar order.
int CommLogDateOf(std::int64_t time) {
  const CTime t(static_cast<std::time_t>(time));
  return t.GetYear() * 10000 + t.GetMonth() * 100 + t.GetDay();
}

std::string FormatCommLogTime(std::int64_t time) {
  return CTime(static_cast<std::time_t>(time)).Format("%Y-%m-%d %H:%M:%S");
}

bool ParseCommLogTime(const std::string& text, std::int64_t* time) {
  // The length is tested first, which makes the fixed positions below valid.
  if (text.size() != kTimeTextLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, &year) || !ReadDigits(text, 5, 2, &month) || !ReadDigits(text, 8, 2, &day) ||
      !ReadDigits(text, 11, 2, &hour) || !ReadDigits(text, 14, 2, &minute) || !ReadDigits(text, 17, 2, &second))
    return false;
  // Hour 24 and second 60 are refused here, before CTime could carry them into the next day or
  // minute.
  if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
    return false;
  const CTime value(year, month, day, hour, minute, second);
  // A day past the month's end (31 April) moves into the next month; the file never holds one.
  if (value.GetTime() == static_cast<std::time_t>(-1) || value.GetDay() != day || value.GetMonth() != month)
    return false;
  *time = static_cast<std::int64_t>(value.GetTime());
  return true;
}

bool ParseCommLogDay(const std::string& text, std::vector<CommLogRecord>* records) {
  records->clear();
  pugi::xml_document doc;
  if (!LoadDay(doc, text)) return false;
  for (pugi::xml_node log = doc.document_element().child(kLogName); log; log = log.next_sibling(kLogName)) {
    CommLogRecord record;
    record.kind = ReadKind(log.attribute(kKindAttr));
    // An unreadable time does not cost the record; it stays in the list with time 0.
    if (!ParseCommLogTime(log.attribute(kTimeAttr).value(), &record.time)) record.time = 0;
    record.text = log.attribute(kTextAttr).value();
    records->push_back(std::move(record));
  }
  return true;
}

bool AppendCommLogRecord(const std::string& existing, const CommLogRecord& record, std::string* out) {
  pugi::xml_document doc;
  // Only empty text creates the root. Text that fails to load returns false with out unchanged.
  if (existing.empty()) {
    doc.append_child(kRootName);
  } else if (!LoadDay(doc, existing)) {
    return false;
  }
  pugi::xml_node log = doc.document_element().append_child(kLogName);
  // Written unsigned because ReadKind accepts digits only; a minus sign would read back as unset.
  log.append_attribute(kKindAttr) = static_cast<unsigned int>(static_cast<std::uint32_t>(record.kind));
  log.append_attribute(kTimeAttr) = FormatCommLogTime(record.time).c_str();
  log.append_attribute(kTextAttr) = record.text.c_str();
  // Saved with the plain declaration the XML default (UTF-8) goes with, however the file was declared before.
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  *out = text.str();
  return true;
}
