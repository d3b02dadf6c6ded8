#pragma once
// The parser engine: walks the Row elements under /Result/Data of an answer into numbered output fields
// (F0, F1 ...) and raw values by a field table, calls the request's hooks, optionally sorts the rows, and builds
// the records XML that goes into the result document.

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "plugins/tradeservice/ITSObj.h"
#include "plugins/tradeservice/MemBuffer.h"

class CTarvFmt;

// The attributes of one element by name, for the many look-ups a field table makes on it: filled in one pass
// over the element, then each name found in constant time. The first attribute of a name is the one found,
// as a search from the start finds it.
class CAttributeIndex {
 public:
  static uint32_t Hash(const char* name);
  void Load(pugi::xml_node element);
  pugi::xml_attribute Find(const char* name, uint32_t hash) const;

 private:
  static constexpr size_t kSlots = 128;      // a power of two, twice the attributes indexed
  static constexpr size_t kMostIndexed = 64;  // an element with more is searched the slow way
  struct Slot {
    uint32_t stamp = 0;
    uint32_t hash = 0;
    pugi::xml_attribute attr;
  };
  Slot m_slots[kSlots];
  uint32_t m_stamp = 0;
  bool m_overflow = false;
  pugi::xml_node m_element;
};

// One entry of a field table; a table ends with an entry whose name is empty.
struct ParseField {
  const char* name;
  int optional;  // 1: may be missing; 0: a missing attribute calls the missing hook
  int field;     // output field number, negative when the attribute is not an output field
  int value;     // raw value index when field is negative; negative: read and dropped
};

// Parse modes.
constexpr int kParseNothing = 0;
constexpr int kParseRecords = 1;
constexpr int kParseSummary = 2;

class IParserContext {
 public:
  virtual void SetField(int n, const char* value) = 0;
  virtual const char* GetField(int n) const = 0;
  virtual const char* GetValue(int n) const = 0;
  virtual void SetDetailField(int n, const char* value) = 0;
  virtual const char* GetDetailField(int n) const = 0;
  virtual const char* GetDetailValue(int n) const = 0;
  virtual void Log(int level, const char* format, ...) __attribute__((format(printf, 3, 4))) = 0;
  virtual CTarvFmt* GetFormatter() const = 0;
  virtual void CopyFields(TSTextList& out) const = 0;

 protected:
  ~IParserContext() = default;
};

class IParserCallback {
 public:
  virtual int OnRowBegin(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) = 0;
  virtual int OnRowMissing(pugi::xml_node element, const char* name, int context, int rowIndex,
                           IParserContext* engine) = 0;
  virtual int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) = 0;
  virtual int OnDetailBegin(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                            IParserContext* engine) = 0;
  virtual int OnDetailMissing(pugi::xml_node element, const char* name, int context, int rowIndex,
                              int detailIndex, IParserContext* engine) = 0;
  virtual int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                          IParserContext* engine) = 0;

 protected:
  ~IParserCallback() = default;
};

class ISortCallback {
 public:
  virtual int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) = 0;

 protected:
  ~ISortCallback() = default;
};

class CParserEngine : public IParserContext {
 public:
  explicit CParserEngine(int xml);
  virtual ~CParserEngine() = default;

  void SetFormatter(CTarvFmt* fmt) { m_fmt = fmt; }
  void SetSort(ISortCallback* callback, int on, int direction);
  int ParseResult(pugi::xml_node node, const ParseField* rows, IParserCallback* hooks, int mode,
                  const ParseField* details);
  int ParseRows(pugi::xml_node data, const ParseField* rows, IParserCallback* hooks, int context, int mode,
                const ParseField* details);
  std::string GetRecordsXml() const { return m_records; }
  // The records text, handed over whole (the engine's own is then empty): no copy of a large document.
  std::string TakeRecordsXml() { return std::move(m_records); }

  void SetField(int n, const char* value) override;
  const char* GetField(int n) const override;
  const char* GetValue(int n) const override;
  void SetDetailField(int n, const char* value) override;
  const char* GetDetailField(int n) const override;
  const char* GetDetailValue(int n) const override;
  void Log(int level, const char* format, ...) override __attribute__((format(printf, 3, 4)));
  CTarvFmt* GetFormatter() const override { return m_fmt; }
  void CopyFields(TSTextList& out) const override;

 private:
  void AppendPiece(std::string& out, int n, std::string_view value);
  int WriteRecords(const std::vector<pugi::xml_node>& rows, const ParseField* table, IParserCallback* hooks,
                   int context, const ParseField* details);
  int WriteSummary(const std::vector<pugi::xml_node>& rows, const ParseField* table, IParserCallback* hooks);
  int ParseRow(pugi::xml_node element, int context, int rowIndex, const ParseField* rows, IParserCallback* hooks,
               const ParseField* details);
  int ParseDetails(pugi::xml_node row, int context, int rowIndex, const ParseField* details,
                   IParserCallback* hooks);
  int ParseDetail(pugi::xml_node element, int context, int rowIndex, int detailIndex, const ParseField* details,
                  IParserCallback* hooks);
  void SortNodes(std::vector<pugi::xml_node>& list, int low, int high, const int* context);
  void ResetRowLists();
  // True once the records text and the typed rows made so far pass the formatter's result budget.
  bool OverBudget();
  // Reads the table's attributes of one element into the value and field lists (fields also into out).
  int ReadAttributes(pugi::xml_node element, const ParseField* table, bool detail, int context, int rowIndex,
                     int detailIndex, IParserCallback* hooks);
  // The name hashes of a table's entries, made once per table (slot 0 for the rows' table, 1 for the details').
  const std::vector<uint32_t>& TableHashes(const ParseField* table, int slot);

  TSTextList m_rowValues;
  TSTextList m_rowFields;
  TSTextList m_detailValues;
  TSTextList m_detailFields;
  int m_xml;
  std::string m_records;  // the records text; the current row is written at its end
  bool m_inDetail = false;  // a detail is being read: its fields are written at the end of the records text
  CTarvFmt* m_fmt = nullptr;
  int m_noDetails = 1;
  int m_sortOn = 0;
  int m_sortDirection = -1;
  ISortCallback* m_sort = nullptr;
  int m_maxField = -1;
  int m_maxValue = -1;
  CAttributeIndex m_attributes;
  size_t m_typedBytes = 0;    // footprint of the typed rows counted so far
  size_t m_typedCounted = 0;  // how many of the caller's typed rows that covers
  size_t m_typedStart = 0;    // the caller's typed rows before this answer
  const ParseField* m_hashedTables[2] = {nullptr, nullptr};
  std::vector<uint32_t> m_tableHashes[2];
};
