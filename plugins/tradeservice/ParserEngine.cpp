#include "plugins/tradeservice/ParserEngine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>

#include "plugins/interface/ResultCache.h"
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

// Calls f for each child element of node with that name, in document order (what the XPath of the name
// selects, without compiling one for every row).
template <typename F>
void ForEachChildElement(pugi::xml_node node, const char* name, F&& f) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && SameShortText(child.name(), name)) f(child);
  }
}

// Rows written before the records text is given room for all rows, and the share of that room added for rows
// that come out longer than the first ones (1/16).
constexpr size_t kRowsMeasured = 64;
constexpr size_t kRoomSlackDivisor = 16;
// Bytes of one block of the copies a list holds.
constexpr size_t kCopyBlock = 4096;
}  // namespace

void CParserEngine::CTexts::Reset(int last) {
  m_nextBlock = 0;
  m_room = nullptr;
  m_roomLeft = 0;
  m_longCopies.clear();
  // Every text past the length is empty already: only the ones of the row before are cleared, and a detail whose
  // hooks set texts past its table's extent finds them empty without clearing them one by one as they are set.
  // Four at a time: a list is a few dozen texts, cleared for every row and detail of a large answer.
  const char** texts = m_texts.data();
  const size_t count = static_cast<size_t>(m_count);
  size_t k = 0;
  for (; k + 4 <= count; k += 4) texts[k] = texts[k + 1] = texts[k + 2] = texts[k + 3] = "";
  for (; k < count; ++k) texts[k] = "";
  m_count = last + 1;  // 0 for a table without such texts (last is -1)
  if (m_texts.size() < static_cast<size_t>(m_count)) m_texts.resize(static_cast<size_t>(m_count), "");
}

void CParserEngine::CTexts::Reach(int n) {
  if (m_texts.size() <= static_cast<size_t>(n)) m_texts.resize(static_cast<size_t>(n) + 1, "");
  m_count = n + 1;
}

char* CParserEngine::CTexts::NewCopyRoom(size_t bytes) {
  if (bytes > kCopyBlock) return m_longCopies.emplace_back(new char[bytes]).get();
  if (m_nextBlock == m_blocks.size()) m_blocks.emplace_back(new char[kCopyBlock]);
  char* block = m_blocks[m_nextBlock++].get();
  m_room = block + bytes;
  m_roomLeft = kCopyBlock - bytes;
  return block;
}

CParserEngine::CParserEngine(int xml) : m_xml(xml) {}

void CParserEngine::SetField(int n, const char* value) {
  if (n < 0) return;
  const char* text = value ? value : "";
  // The piece is written first: it measures the value on the way, so the copy needs no second pass over it.
  const size_t length = m_xml ? m_records.AppendPiece(n, text) : std::strlen(text);
  m_rowFields.SetCopy(n, text, length);
}

void CParserEngine::SetDetailField(int n, const char* value) {
  if (n < 0) return;
  const char* text = value ? value : "";
  // Outside a detail there is no detail text to write into: the piece is dropped.
  const size_t length = m_xml && m_inDetail ? m_records.AppendPiece(n, text) : std::strlen(text);
  m_detailFields.SetCopy(n, text, length);
}

void CParserEngine::SetSort(ISortCallback* callback, int on, int direction) {
  m_sort = callback;
  m_sortOn = on;
  m_sortDirection = direction;
}

const char* CParserEngine::GetField(int n) const { return m_rowFields.Get(n); }
const char* CParserEngine::GetValue(int n) const { return m_rowValues.Get(n); }
const char* CParserEngine::GetDetailField(int n) const { return m_detailFields.Get(n); }
const char* CParserEngine::GetDetailValue(int n) const { return m_detailValues.Get(n); }

void CParserEngine::Log(int level, const char* format, ...) {
  char line[ts::kFormatPieceLimit + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  theApp().TransportLog().Write(level, line);
}

void CParserEngine::CopyFields(TSTextList& out) const {
  for (int n = 0; n < m_rowFields.Count(); ++n) out.emplace_back(m_rowFields.Get(n));
}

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
  return m_records.Size() + m_typedBytes > m_fmt->ResultBudget();
}

void CParserEngine::ResetRowLists() {
  // Cleared for every row, so no row inherits a field or value of the row before it.
  m_rowValues.Reset(m_maxValue);
  m_rowFields.Reset(m_maxField);
}

int CParserEngine::ParseRows(pugi::xml_node data, const ParseField* rows, IParserCallback* hooks, int context,
                             int mode, const ParseField* details) {
  if (!data || !rows) return 0;
  TableExtent(rows, m_maxField, m_maxValue);
  if (details != m_detailTable) {
    m_detailTable = details;
    TableExtent(details, m_maxDetailField, m_maxDetailValue);
  }
  // Rows in the answer's order are read as they stand; only a sort or a summary lists them first (a list of
  // thousands of rows is a pass over the whole document before the one that reads it).
  const bool listed = mode != kParseRecords || (m_sortOn && m_sort);
  std::vector<pugi::xml_node> list;
  if (listed) {
    ForEachChildElement(data, "Row", [&](pugi::xml_node row) { list.push_back(row); });
    if (list.empty()) return 1;
    if (m_sortOn && m_sort) SortNodes(list, &context);
  } else if (!NextRow(data.first_child())) {
    return 1;
  }
  ResetRowLists();
  if (m_xml) m_records.Clear();
  if (TSResultData* data = m_fmt ? m_fmt->GetResultData() : nullptr) {
    m_typedCounted = m_typedStart = data->rows.size();
    // A page's hook makes at most one typed row per row: room for them all at once.
    if (mode == kParseRecords && listed) data->rows.reserve(m_typedStart + list.size());
  }
  m_typedBytes = 0;
  switch (mode) {
    case kParseRecords: return WriteRecords(listed ? &list : nullptr, data, rows, hooks, context, details);
    case kParseSummary: return WriteSummary(list, rows, hooks);
    default: return 1;
  }
}

std::string CParserEngine::TakeRecordsXml() {
  const size_t front = m_records.Front();
  std::string text = m_records.Take();
  text.erase(0, front);
  return text;
}

void CParserEngine::GiveRecordsTo(CTarvFmt* fmt) {
  const size_t front = m_records.Front();
  fmt->SetRecordsXml(m_records.Take(), front);
}

pugi::xml_node CParserEngine::NextRow(pugi::xml_node node) {
  for (; node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element && SameShortText(node.name(), "Row")) return node;
  }
  return node;
}

void CParserEngine::ReserveForRows(size_t written, size_t begin, size_t rows) {
  // Room for the whole records text at once, reckoned from the rows written so far.
  const size_t perRow = (m_records.Size() - begin) / written + 1;
  size_t room = begin + perRow * rows + perRow * rows / kRoomSlackDivisor;
  if (m_fmt) room = std::min(room, m_fmt->ResultBudget());
  m_records.Reserve(room);
}

size_t CParserEngine::RowsReckoned(pugi::xml_node first, pugi::xml_node next, size_t read) const {
  // A parsed document's names lie in its text in the answer's order: the distance from the first row's name to
  // the next row's is what the rows read so far took of the answer.
  const uintptr_t from = reinterpret_cast<uintptr_t>(first.name());
  const uintptr_t to = reinterpret_cast<uintptr_t>(next.name());
  const size_t answer = m_fmt ? m_fmt->AnswerSize() : 0;
  if (to <= from || answer == 0) return 0;
  const size_t perRow = (to - from) / read + 1;
  const size_t rows = answer / perRow + 1;
  return rows + rows / kRoomSlackDivisor;
}

int CParserEngine::WriteRecords(const std::vector<pugi::xml_node>* list, pugi::xml_node data,
                                const ParseField* table, IParserCallback* hooks, int context,
                                const ParseField* details) {
  try {
    if (m_xml) {
      if (m_fmt) m_records.KeepFront(m_fmt->HeadBytes());
      m_records.Append("<Records>");
    }
    const size_t begin = m_records.Size();
    const pugi::xml_node first = list ? pugi::xml_node() : NextRow(data.first_child());
    pugi::xml_node element = first;
    for (size_t i = 0;; ++i) {
      if (list) {
        if (i == list->size()) break;
        element = (*list)[i];
      } else if (i > 0) {
        element = NextRow(element.next_sibling());
      }
      if (!element) break;
      if (i == kRowsMeasured) {
        if (list) {
          if (m_xml) ReserveForRows(i, begin, list->size());
        } else if (const size_t rows = RowsReckoned(first, element, i)) {
          // The rows of an answer read as it stands are not counted first: their number is reckoned from the
          // share of the answer the first ones took. The room is only an aid: without it the texts grow as
          // they are written.
          try {
            if (m_xml) ReserveForRows(i, begin, rows);
            if (TSResultData* typed = m_fmt->GetResultData()) {
              const size_t room = std::min(m_typedStart + rows, m_fmt->ResultBudget() / sizeof(typed->rows[0]));
              typed->rows.reserve(std::max(typed->rows.size(), room));
            }
          } catch (const std::exception&) {
            Log(ts::kLogNotice, "no room made at once for %zu rows; the result grows as it is read", rows);
          }
        }
      }
      if (element.type() != pugi::node_element) continue;
      ResetRowLists();
      m_noDetails = 1;
      // The row is written in place; a row its hooks refuse is taken back out.
      const size_t start = m_records.Size();
      if (m_xml) m_records.Append("<Record ");
      if (ParseRow(element, context, static_cast<int>(i), table, hooks, details)) {
        if (m_xml) m_records.Append(m_noDetails ? " />" : "</Record>");
      } else if (m_xml) {
        m_records.Truncate(start);
      }
      if (OverBudget()) {
        // Out of proportion to the answer: nothing of it is kept, and the request fails as unreadable.
        m_records.Release();
        if (TSResultData* data = m_fmt->GetResultData()) data->rows.resize(m_typedStart);
        return 0;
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
  const size_t start = m_records.Size();
  try {
    if (m_xml) m_records.Append("<Summary ");
    if (ParseRow(rows[0], 0, 0, table, hooks, nullptr)) {
      if (m_xml) m_records.Append(" />");
      return 1;
    }
  } catch (const std::exception&) {
  }
  if (m_xml) m_records.Truncate(start);
  return 0;
}

int CParserEngine::ReadAttributes(pugi::xml_node element, const ParseField* table, bool detail, int context,
                                  int rowIndex, int detailIndex, IParserCallback* hooks) {
  CAttributeShapes& shapes = detail ? m_detailShapes : m_rowShapes;
  shapes.SetTable(table);
  shapes.Read(element);
  CTexts& values = detail ? m_detailValues : m_rowValues;
  CTexts& fields = detail ? m_detailFields : m_rowFields;
  // A detail's pieces go to the records text only while a detail is open, as SetDetailField writes them.
  const bool writes = m_xml && (!detail || m_inDetail);
  // Read into locals once: the piece writer's call in the loop would have them read again for every entry.
  const size_t entries = shapes.Entries();
  const int* const positions = shapes.Positions();
  const char* const* const found = shapes.Values();
  for (size_t k = 0; k < entries; ++k) {
    const ParseField* p = table + k;
    const char* text = positions[k] < 0 ? nullptr : found[positions[k]];
    if (!text) {
      if (!p->optional && hooks) {
        int go = detail ? hooks->OnDetailMissing(element, p->name, context, rowIndex, detailIndex, this)
                        : hooks->OnRowMissing(element, p->name, context, rowIndex, this);
        if (!go) return 0;
      }
      text = "";
    }
    // The texts are views of the answer document, which outlives the engine: nothing is copied.
    if (p->field >= 0) {
      fields.SetView(p->field, text);
      if (writes) m_records.AppendPiece(p->field, text);
    } else if (p->value >= 0) {
      values.SetView(p->value, text);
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
  bool first = true;
  int j = 0;
  // The Subrow elements of every Detail element, in document order.
  ForEachChildElement(row, "Detail", [&](pugi::xml_node group) {
    ForEachChildElement(group, "Subrow", [&](pugi::xml_node element) {
      const int detailIndex = j++;
      // The detail is written in place at the end of the records text (after the row's " >" when it is the
      // first); a detail that is refused or cannot be read is taken back out, the row and its other details stay.
      const size_t start = m_records.Size();
      try {
        m_detailValues.Reset(m_maxDetailValue);
        m_detailFields.Reset(m_maxDetailField);
        if (m_xml) m_records.Append(first ? " ><Detail " : "<Detail ");
        m_inDetail = true;
        const int kept = ParseDetail(element, context, rowIndex, detailIndex, details, hooks);
        m_inDetail = false;
        if (kept && m_xml) {
          first = false;
          m_records.Append(" />");
          m_noDetails = 0;
        } else if (m_xml) {
          m_records.Truncate(start);
        }
      } catch (const std::exception&) {
        m_inDetail = false;
        if (m_xml) m_records.Truncate(start);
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

void CParserEngine::SortNodes(std::vector<pugi::xml_node>& list, const int* context) {
  if (m_sortDirection != 1 && m_sortDirection != -1) return;
  // A row goes before another when the callback orders it first in the direction asked; rows the callback
  // finds equal keep the answer's order ascending and go latest first descending (the later of two orders
  // made in the same second is the newer), so every input has one result.
  const bool ascending = m_sortDirection == 1;
  auto before = [&](pugi::xml_node a, pugi::xml_node b, bool aLater) {
    const int order = m_sort->Compare(context, a, b);
    if (order == 0) return !ascending && aLater;
    return ascending ? order < 0 : order > 0;
  };
  // A merge sort: n log n comparisons whatever order the rows come in (the broker sends them in time order,
  // which a quicksort with the first row as pivot takes n squared for), and every index checked, so a callback
  // that does not order consistently only mixes rows.
  const size_t n = list.size();
  std::vector<pugi::xml_node> merged(n);
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t low = 0; low < n; low += 2 * width) {
      const size_t middle = std::min(low + width, n);
      const size_t high = std::min(low + 2 * width, n);
      size_t i = low;
      size_t j = middle;
      size_t k = low;
      // The right run's rows came later in the answer than the left run's.
      while (i < middle && j < high) merged[k++] = before(list[j], list[i], true) ? list[j++] : list[i++];
      while (i < middle) merged[k++] = list[i++];
      while (j < high) merged[k++] = list[j++];
    }
    list.swap(merged);
  }
}
