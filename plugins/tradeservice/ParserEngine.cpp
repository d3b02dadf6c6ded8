#include "plugins/tradeservice/ParserEngine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>

#include "plugins/tradeservice/ResultCache.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace {
void TableExtent(const ParseField* table, int& maxField, int& maxValue) {
  maxField = -1;
  maxValue = -1;
  for (const ParseField* p = table; p && p->name && *p->name; ++p) {
    if (p->field > maxField) maxField = p->field;
    if (p->field < 0 && p->value > maxValue) maxValue = p->value;
  }
}

void StoreAt(TSTextList& list, int n, const char* value) {
  if (n < 0) return;
  if (static_cast<size_t>(n) >= list.size()) list.resize(static_cast<size_t>(n) + 1);
  std::string& text = list[static_cast<size_t>(n)];
  if (value && *value) {
    text.assign(value);
  } else {
    text.clear();
  }
}

const char* ReadAt(const TSTextList& list, int n) {
  if (n < 0 || static_cast<size_t>(n) >= list.size()) return "";
  return list[static_cast<size_t>(n)].c_str();
}

// Every text of the list emptied, its room kept for the next row.
void ClearTexts(TSTextList& list, int last) {
  list.resize(static_cast<size_t>(last + 1));
  for (std::string& text : list) text.clear();
}

// Calls f for each child element of node with that name, in document order (what the XPath of the name
// selects, without compiling one for every row).
template <typename F>
void ForEachChildElement(pugi::xml_node node, const char* name, F&& f) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0) f(child);
  }
}

}  // namespace

uint32_t CAttributeIndex::Hash(const char* name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) h = (h ^ *p) * 16777619u;
  return h;
}

void CAttributeIndex::Load(pugi::xml_node element) {
  m_element = element;
  m_overflow = false;
  if (++m_stamp == 0) {  // the stamps wrapped: forget every slot once
    for (Slot& slot : m_slots) slot.stamp = 0;
    m_stamp = 1;
  }
  size_t count = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    if (++count > kMostIndexed) {
      m_overflow = true;
      return;
    }
    const uint32_t hash = Hash(a.name());
    for (size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
      Slot& slot = m_slots[i];
      if (slot.stamp != m_stamp) {
        slot = {m_stamp, hash, a};
        break;
      }
      if (slot.hash == hash && std::strcmp(slot.attr.name(), a.name()) == 0) break;  // a later duplicate
    }
  }
}

pugi::xml_attribute CAttributeIndex::Find(const char* name, uint32_t hash) const {
  if (m_overflow) return m_element.attribute(name);
  for (size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
    const Slot& slot = m_slots[i];
    if (slot.stamp != m_stamp) return pugi::xml_attribute();
    if (slot.hash == hash && std::strcmp(slot.attr.name(), name) == 0) return slot.attr;
  }
}

CParserEngine::CParserEngine(int xml) : m_xml(xml) {}

const std::vector<uint32_t>& CParserEngine::TableHashes(const ParseField* table, int slot) {
  if (m_hashedTables[slot] != table) {
    m_hashedTables[slot] = table;
    m_tableHashes[slot].clear();
    for (const ParseField* p = table; p->name && *p->name; ++p) m_tableHashes[slot].push_back(CAttributeIndex::Hash(p->name));
  }
  return m_tableHashes[slot];
}

void CParserEngine::AppendPiece(std::string& out, int n, std::string_view value) {
  // The piece is appended whole: a long value is kept in the records text, never silently dropped.
  char head[16] = {'F'};
  char* end = std::to_chars(head + 1, head + sizeof head - 2, n).ptr;
  *end++ = '=';
  *end++ = '\'';
  out.append(head, static_cast<size_t>(end - head));
  AppendXmlEscaped(out, value);
  out.append("' ", 2);
}

void CParserEngine::SetSort(ISortCallback* callback, int on, int direction) {
  m_sort = callback;
  m_sortOn = on;
  m_sortDirection = direction;
}

void CParserEngine::SetField(int n, const char* value) {
  StoreAt(m_rowFields, n, value);
  // Written from the stored text, whose length is known (the value is not measured twice).
  if (m_xml && n >= 0) AppendPiece(m_records, n, m_rowFields[static_cast<size_t>(n)]);
}

const char* CParserEngine::GetField(int n) const { return ReadAt(m_rowFields, n); }
const char* CParserEngine::GetValue(int n) const { return ReadAt(m_rowValues, n); }

void CParserEngine::SetDetailField(int n, const char* value) {
  StoreAt(m_detailFields, n, value);
  // Outside a detail there is no detail text to write into: the piece is dropped.
  if (m_xml && n >= 0 && m_inDetail) AppendPiece(m_records, n, m_detailFields[static_cast<size_t>(n)]);
}

const char* CParserEngine::GetDetailField(int n) const { return ReadAt(m_detailFields, n); }
const char* CParserEngine::GetDetailValue(int n) const { return ReadAt(m_detailValues, n); }

void CParserEngine::Log(int level, const char* format, ...) {
  char line[ts::kFormatPieceLimit + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  theApp().TransportLog().Write(level, line);
}

void CParserEngine::CopyFields(TSTextList& out) const { out.insert(out.end(), m_rowFields.begin(), m_rowFields.end()); }

int CParserEngine::ParseResult(pugi::xml_node node, const ParseField* rows, IParserCallback* hooks, int mode,
                               const ParseField* details) {
  if (!node || !rows) return 0;
  pugi::xml_node data = XmlSelectNode(node, "/Result/Data");
  if (!data) return 1;
  return ParseRows(data, rows, hooks, 0, mode, details);
}

bool CParserEngine::OverBudget() {
  if (!m_fmt) return false;
  if (TSResultData* data = m_fmt->GetResultData()) {
    for (; m_typedCounted < data->rows.size(); ++m_typedCounted) {
      if (data->rows[m_typedCounted]) m_typedBytes += data->rows[m_typedCounted]->Footprint();
    }
  }
  return m_records.size() + m_typedBytes > m_fmt->ResultBudget();
}

void CParserEngine::ResetRowLists() {
  // Cleared for every row, so no row inherits a field or value of the row before it.
  ClearTexts(m_rowValues, m_maxValue);
  ClearTexts(m_rowFields, m_maxField);
}

int CParserEngine::ParseRows(pugi::xml_node data, const ParseField* rows, IParserCallback* hooks, int context,
                             int mode, const ParseField* details) {
  if (!data || !rows) return 0;
  TableExtent(rows, m_maxField, m_maxValue);
  std::vector<pugi::xml_node> list;
  ForEachChildElement(data, "Row", [&](pugi::xml_node row) { list.push_back(row); });
  if (list.empty()) return 1;
  if (m_sortOn && m_sort) SortNodes(list, 0, static_cast<int>(list.size()) - 1, &context);
  ResetRowLists();
  if (m_xml) {
    m_records.clear();
    // Room for a records text about the answer's size at once, instead of growing through every size below.
    if (m_fmt) m_records.reserve(std::min(m_fmt->AnswerSize(), m_fmt->ResultBudget()));
  }
  if (TSResultData* data = m_fmt ? m_fmt->GetResultData() : nullptr) m_typedCounted = m_typedStart = data->rows.size();
  m_typedBytes = 0;
  switch (mode) {
    case kParseRecords: return WriteRecords(list, rows, hooks, context, details);
    case kParseSummary: return WriteSummary(list, rows, hooks);
    default: return 1;
  }
}

int CParserEngine::WriteRecords(const std::vector<pugi::xml_node>& rows, const ParseField* table,
                                IParserCallback* hooks, int context, const ParseField* details) {
  try {
    if (m_xml) m_records += "<Records>";
    for (size_t i = 0; i < rows.size(); ++i) {
      pugi::xml_node element = rows[i];
      if (element.type() != pugi::node_element) continue;
      ResetRowLists();
      m_noDetails = 1;
      // The row is written in place; a row its hooks refuse is taken back out.
      const size_t start = m_records.size();
      if (m_xml) m_records += "<Record ";
      if (ParseRow(element, context, static_cast<int>(i), table, hooks, details)) {
        if (m_xml) m_records += m_noDetails ? " />" : "</Record>";
      } else if (m_xml) {
        m_records.resize(start);
      }
      if (OverBudget()) {
        // Out of proportion to the answer: nothing of it is kept, and the request fails as unreadable.
        m_records = std::string();
        if (TSResultData* data = m_fmt->GetResultData()) data->rows.resize(m_typedStart);
        return 0;
      }
    }
    if (m_xml) m_records += "</Records>";
  } catch (const std::exception&) {
    return 0;
  }
  return 1;
}

int CParserEngine::WriteSummary(const std::vector<pugi::xml_node>& rows, const ParseField* table,
                                IParserCallback* hooks) {
  if (rows.size() != 1) return 1;
  const size_t start = m_records.size();
  try {
    if (m_xml) m_records += "<Summary ";
    if (ParseRow(rows[0], 0, 0, table, hooks, nullptr)) {
      if (m_xml) m_records += " />";
      return 1;
    }
  } catch (const std::exception&) {
  }
  if (m_xml) m_records.resize(start);
  return 0;
}

int CParserEngine::ReadAttributes(pugi::xml_node element, const ParseField* table, bool detail, int context,
                                  int rowIndex, int detailIndex, IParserCallback* hooks) {
  const std::vector<uint32_t>& hashes = TableHashes(table, detail ? 1 : 0);
  m_attributes.Load(element);
  size_t k = 0;
  for (const ParseField* p = table; p->name && *p->name; ++p, ++k) {
    pugi::xml_attribute attr = m_attributes.Find(p->name, hashes[k]);
    if (!attr && !p->optional && hooks) {
      int go = detail ? hooks->OnDetailMissing(element, p->name, context, rowIndex, detailIndex, this)
                      : hooks->OnRowMissing(element, p->name, context, rowIndex, this);
      if (!go) return 0;
    }
    const char* text = attr ? attr.value() : "";
    if (p->field >= 0) {
      if (detail) {
        SetDetailField(p->field, text);
      } else {
        SetField(p->field, text);
      }
    } else if (p->value >= 0) {
      StoreAt(detail ? m_detailValues : m_rowValues, p->value, text);
    }
  }
  return 1;
}

int CParserEngine::ParseRow(pugi::xml_node element, int context, int rowIndex, const ParseField* rows,
                            IParserCallback* hooks, const ParseField* details) {
  if (hooks && !hooks->OnRowBegin(element, context, rowIndex, this)) return 0;
  if (!ReadAttributes(element, rows, false, context, rowIndex, 0, hooks)) return 0;
  if (hooks && !hooks->OnRowEnd(element, context, rowIndex, this)) return 0;
  if (details) return ParseDetails(element, context, rowIndex, details, hooks);
  return 1;
}

int CParserEngine::ParseDetails(pugi::xml_node row, int context, int rowIndex, const ParseField* details,
                                IParserCallback* hooks) {
  if (!row || !details) return 0;
  int maxField = -1;
  int maxValue = -1;
  TableExtent(details, maxField, maxValue);
  bool first = true;
  int j = 0;
  // The Subrow elements of every Detail element, in document order.
  ForEachChildElement(row, "Detail", [&](pugi::xml_node group) {
    ForEachChildElement(group, "Subrow", [&](pugi::xml_node element) {
      const int detailIndex = j++;
      // The detail is written in place at the end of the records text (after the row's " >" when it is the
      // first); a detail that is refused or cannot be read is taken back out, the row and its other details stay.
      const size_t start = m_records.size();
      try {
        ClearTexts(m_detailValues, maxValue);
        ClearTexts(m_detailFields, maxField);
        if (m_xml) m_records += first ? " ><Detail " : "<Detail ";
        m_inDetail = true;
        const int kept = ParseDetail(element, context, rowIndex, detailIndex, details, hooks);
        m_inDetail = false;
        if (kept && m_xml) {
          first = false;
          m_records += " />";
          m_noDetails = 0;
        } else if (m_xml) {
          m_records.resize(start);
        }
      } catch (const std::exception&) {
        m_inDetail = false;
        if (m_xml) m_records.resize(start);
      }
    });
  });
  return 1;
}

int CParserEngine::ParseDetail(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                               const ParseField* details, IParserCallback* hooks) {
  if (hooks && !hooks->OnDetailBegin(element, context, rowIndex, detailIndex, this)) return 0;
  if (!ReadAttributes(element, details, true, context, rowIndex, detailIndex, hooks)) return 0;
  if (hooks && !hooks->OnDetailEnd(element, context, rowIndex, detailIndex, this)) return 0;
  return 1;
}

void CParserEngine::SortNodes(std::vector<pugi::xml_node>& list, int low, int high, const int* context) {
  if (m_sortDirection != 1 && m_sortDirection != -1) return;
  while (low < high) {
    pugi::xml_node pivot = list[static_cast<size_t>(low)];
    int i = low;
    int j = high + 1;
    for (;;) {
      if (m_sortDirection == 1) {
        do { ++i; } while (i < high && m_sort->Compare(context, list[static_cast<size_t>(i)], pivot) < 0);
        do { --j; } while (j > low && m_sort->Compare(context, list[static_cast<size_t>(j)], pivot) > 0);
      } else {
        do { ++i; } while (i < high && m_sort->Compare(context, list[static_cast<size_t>(i)], pivot) > 0);
        do { --j; } while (j > low && m_sort->Compare(context, list[static_cast<size_t>(j)], pivot) < 0);
      }
      if (i >= j) break;
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    list[static_cast<size_t>(low)] = list[static_cast<size_t>(j)];
    list[static_cast<size_t>(j)] = pivot;
    SortNodes(list, low, j - 1, context);
    low = j + 1;
  }
}
