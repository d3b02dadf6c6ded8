#include "plugins/tradeservice/ParserEngine.h"

#include <cstdio>
#include <exception>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"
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
  list[static_cast<size_t>(n)] = value ? value : "";
}

const char* ReadAt(const TSTextList& list, int n) {
  if (n < 0 || static_cast<size_t>(n) >= list.size()) return "";
  return list[static_cast<size_t>(n)].c_str();
}

void AppendPiece(CMemBuffer& buffer, int n, const char* value) {
  // The piece is appended whole: a long value is kept in the records text, never silently dropped.
  buffer.Append(StrFormat("F%d='", n));
  buffer.Append(XmlEscaped(value ? value : ""));
  buffer.Append("' ");
}
}  // namespace

CParserEngine::CParserEngine(int xml)
    : m_xml(xml), m_records(ts::kBufferStep, ts::kBufferStep), m_record(ts::kBufferStep, ts::kBufferStep),
      m_detail(ts::kBufferStep, ts::kBufferStep) {}

void CParserEngine::SetSort(ISortCallback* callback, int on, int direction) {
  m_sort = callback;
  m_sortOn = on;
  m_sortDirection = direction;
}

void CParserEngine::SetField(int n, const char* value) {
  StoreAt(m_rowFields, n, value);
  if (m_xml && n >= 0) AppendPiece(m_record, n, value);
}

const char* CParserEngine::GetField(int n) const { return ReadAt(m_rowFields, n); }
const char* CParserEngine::GetValue(int n) const { return ReadAt(m_rowValues, n); }

void CParserEngine::SetDetailField(int n, const char* value) {
  StoreAt(m_detailFields, n, value);
  if (m_xml && n >= 0) AppendPiece(m_detail, n, value);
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

void CParserEngine::ResetRowLists() {
  // Cleared for every row, so no row inherits a field or value of the row before it.
  m_rowValues.assign(static_cast<size_t>(m_maxValue + 1), std::string());
  m_rowFields.assign(static_cast<size_t>(m_maxField + 1), std::string());
}

int CParserEngine::ParseRows(pugi::xml_node data, const ParseField* rows, IParserCallback* hooks, int context,
                             int mode, const ParseField* details) {
  if (!data || !rows) return 0;
  TableExtent(rows, m_maxField, m_maxValue);
  std::vector<pugi::xml_node> list;
  for (const pugi::xpath_node& n : XmlSelectNodes(data, "Row")) list.push_back(n.node());
  if (list.empty()) return 1;
  if (m_sortOn && m_sort) SortNodes(list, 0, static_cast<int>(list.size()) - 1, &context);
  ResetRowLists();
  if (m_xml) m_records.Reset();
  switch (mode) {
    case kParseRecords: return WriteRecords(list, rows, hooks, context, details);
    case kParseSummary: return WriteSummary(list, rows, hooks);
    default: return 1;
  }
}

int CParserEngine::WriteRecords(const std::vector<pugi::xml_node>& rows, const ParseField* table,
                                IParserCallback* hooks, int context, const ParseField* details) {
  try {
    if (m_xml) m_records.Append("<Records>");
    for (size_t i = 0; i < rows.size(); ++i) {
      if (m_xml) m_record.Reset();
      pugi::xml_node element = rows[i];
      if (element.type() != pugi::node_element) continue;
      ResetRowLists();
      m_noDetails = 1;
      if (m_xml) m_record.Append("<Record ");
      if (ParseRow(element, context, static_cast<int>(i), table, hooks, details) && m_xml) {
        m_record.Append(m_noDetails ? " />" : "</Record>");
        m_records.Append(m_record.Str());
      }
    }
    if (m_xml) m_records.Append("</Records>");
  } catch (const std::exception&) {
    return 0;
  }
  return 1;
}

int CParserEngine::WriteSummary(const std::vector<pugi::xml_node>& rows, const ParseField* table,
                                IParserCallback* hooks) {
  if (rows.size() != 1) return 1;
  try {
    if (m_xml) {
      m_record.Reset();
      m_record.Append("<Summary ");
    }
    if (!ParseRow(rows[0], 0, 0, table, hooks, nullptr)) return 0;
    if (m_xml) {
      m_record.Append(" />");
      m_records.Append(m_record.Str());
    }
  } catch (const std::exception&) {
    return 0;
  }
  return 1;
}

int CParserEngine::ParseRow(pugi::xml_node element, int context, int rowIndex, const ParseField* rows,
                            IParserCallback* hooks, const ParseField* details) {
  if (hooks && !hooks->OnRowBegin(element, context, rowIndex, this)) return 0;
  for (const ParseField* p = rows; p->name && *p->name; ++p) {
    std::string text;
    bool present = XmlGetAttrText(element, p->name, text);
    if (!present && !p->optional && hooks && !hooks->OnRowMissing(element, p->name, context, rowIndex, this)) {
      return 0;
    }
    if (p->field < 0) {
      if (p->value >= 0) StoreAt(m_rowValues, p->value, text.c_str());
    } else {
      SetField(p->field, text.c_str());
    }
  }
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
  pugi::xpath_node_set nodes = XmlSelectNodes(row, "Detail/Subrow");
  bool first = true;
  for (size_t j = 0; j < nodes.size(); ++j) {
    try {
      m_detailValues.assign(static_cast<size_t>(maxValue + 1), std::string());
      m_detailFields.assign(static_cast<size_t>(maxField + 1), std::string());
      if (m_xml) m_detail.Reset();
      pugi::xml_node element = nodes[j].node();
      if (m_xml) m_detail.Append("<Detail ");
      if (ParseDetail(element, context, rowIndex, static_cast<int>(j), details, hooks) && m_xml) {
        if (first) {
          m_record.Append(" >");
          first = false;
        }
        m_detail.Append(" />");
        m_noDetails = 0;
        m_record.Append(m_detail.Str());
      }
    } catch (const std::exception&) {
      // A detail that cannot be read is skipped; the row and its other details stay.
    }
  }
  return 1;
}

int CParserEngine::ParseDetail(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                               const ParseField* details, IParserCallback* hooks) {
  if (hooks && !hooks->OnDetailBegin(element, context, rowIndex, detailIndex, this)) return 0;
  for (const ParseField* p = details; p->name && *p->name; ++p) {
    std::string text;
    bool present = XmlGetAttrText(element, p->name, text);
    if (!present && !p->optional && hooks &&
        !hooks->OnDetailMissing(element, p->name, context, rowIndex, detailIndex, this)) {
      return 0;
    }
    if (p->field < 0) {
      if (p->value >= 0) StoreAt(m_detailValues, p->value, text.c_str());
    } else {
      SetDetailField(p->field, text.c_str());
    }
  }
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
