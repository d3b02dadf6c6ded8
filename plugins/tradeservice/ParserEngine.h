#pragma once
// The parser engine: walks the Row elements under /Result/Data of an answer into numbered output fields
// (F0, F1 ...) and raw values by a field table, calls the request's hooks, optionally sorts the rows, and builds
// the records XML that goes into the result document.

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "plugins/tradeservice/AttributeShapes.h"
#include "plugins/interface/ITSObj.h"
#include "plugins/interface/TextCopy.h"
#include "plugins/tradeservice/MemBuffer.h"
#include "plugins/tradeservice/RecordsText.h"

class CTarvFmt;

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
  std::string GetRecordsXml() const { return m_records.Str(); }
  // The records text, handed over whole (the engine's own is then empty): no copy of a large document.
  std::string TakeRecordsXml();
  // The records text handed to the document with the room kept in front of it for the document's head.
  void GiveRecordsTo(CTarvFmt* fmt);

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
  // One numbered list of texts (row values, row fields, detail values or detail fields). A text the table read
  // is a view of the answer document (no copy is made); a text a hook set is a copy the list holds. The length
  // is what the hooks see: the table's extent, raised by a hook's text beyond it.
  class CTexts {
   public:
    // Length last + 1, every text empty; the copies are let go, their room kept for the next row.
    void Reset(int last);
    // A view as text n (n not negative, text not null).
    void SetView(int n, const char* text) {
      if (n >= m_count) Reach(n);
      m_texts[static_cast<size_t>(n)] = text;
    }
    // A copy of the text of that length as text n (n not negative). Every copy gets a new place, so a text the
    // hook passed from this list (its own or another's) stays readable.
    void SetCopy(int n, const char* text, size_t length) {
      if (n >= m_count) Reach(n);
      if (length == 0) {
        m_texts[static_cast<size_t>(n)] = "";
        return;
      }
      char* copy = CopyRoom(length + 1);
      CopyTextBytes(copy, text, length);
      copy[length] = '\0';
      m_texts[static_cast<size_t>(n)] = copy;
    }
    const char* Get(int n) const { return n < 0 || n >= m_count ? "" : m_texts[static_cast<size_t>(n)]; }
    int Count() const { return m_count; }

   private:
    // Raises the length to n + 1, the texts added empty.
    void Reach(int n);
    // Room for a copy of bytes (its NUL included) that stays in place until the next Reset.
    char* CopyRoom(size_t bytes) {
      if (bytes > m_roomLeft) return NewCopyRoom(bytes);
      char* room = m_room;
      m_room += bytes;
      m_roomLeft -= bytes;
      return room;
    }
    char* NewCopyRoom(size_t bytes);

    std::vector<const char*> m_texts;
    int m_count = 0;
    // The copies, one after another in blocks kept from row to row (a row's hooks set a few dozen short texts);
    // a text longer than a block is held on its own.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_nextBlock = 0;     // the block to fill when this one is full
    char* m_room = nullptr;     // the free part of the block being filled
    size_t m_roomLeft = 0;
    std::vector<std::unique_ptr<char[]>> m_longCopies;
  };

  // Writes the rows of the list, or without one the Row elements of data in the answer's order.
  int WriteRecords(const std::vector<pugi::xml_node>* list, pugi::xml_node data, const ParseField* table,
                   IParserCallback* hooks, int context, const ParseField* details);
  // The first Row element from node on (node itself included), null when there is none.
  static pugi::xml_node NextRow(pugi::xml_node node);
  // Gives the records text room for rows in all, reckoned from the written rows from begin on.
  void ReserveForRows(size_t written, size_t begin, size_t rows);
  // The rows an answer read as it stands holds in all, reckoned from the read ones before next (0: unknown).
  size_t RowsReckoned(pugi::xml_node first, pugi::xml_node next, size_t read) const;
  int WriteSummary(const std::vector<pugi::xml_node>& rows, const ParseField* table, IParserCallback* hooks);
  int ParseRow(pugi::xml_node element, int context, int rowIndex, const ParseField* rows, IParserCallback* hooks,
               const ParseField* details);
  int ParseDetails(pugi::xml_node row, int context, int rowIndex, const ParseField* details,
                   IParserCallback* hooks);
  int ParseDetail(pugi::xml_node element, int context, int rowIndex, int detailIndex, const ParseField* details,
                  IParserCallback* hooks);
  void SortNodes(std::vector<pugi::xml_node>& list, const int* context);
  void ResetRowLists();
  // True once the records text and the typed rows made so far pass the formatter's result budget.
  bool OverBudget();
  // Reads the table's attributes of one element into the value and field lists (fields also into the records).
  int ReadAttributes(pugi::xml_node element, const ParseField* table, bool detail, int context, int rowIndex,
                     int detailIndex, IParserCallback* hooks);

  CTexts m_rowValues;
  CTexts m_rowFields;
  CTexts m_detailValues;
  CTexts m_detailFields;
  int m_xml;
  CRecordsText m_records;  // the current row is written at its end
  bool m_inDetail = false;  // a detail is being read: its fields are written at the end of the records text
  CTarvFmt* m_fmt = nullptr;
  int m_noDetails = 1;
  int m_sortOn = 0;
  int m_sortDirection = -1;
  ISortCallback* m_sort = nullptr;
  int m_maxField = -1;
  int m_maxValue = -1;
  const ParseField* m_detailTable = nullptr;  // the table the detail extent below was taken from
  int m_maxDetailField = -1;
  int m_maxDetailValue = -1;
  CAttributeShapes m_rowShapes;
  CAttributeShapes m_detailShapes;
  size_t m_typedBytes = 0;    // footprint of the typed rows counted so far
  size_t m_typedCounted = 0;  // how many of the caller's typed rows that covers
  size_t m_typedStart = 0;    // the caller's typed rows before this answer
};
