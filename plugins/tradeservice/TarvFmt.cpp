#include "plugins/tradeservice/TarvFmt.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <new>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/MemBuffer.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/XmlDoc.h"

void CTarvFmt::Reset() {
  m_code = 0;
  m_clientError = 0;
  m_errCode.clear();
  m_desc.clear();
  m_serverTime.clear();
  m_summary.clear();
  m_records.clear();
  m_blocks.clear();
}

void CTarvFmt::SetCode(int code, int clientError) {
  m_code = code;
  m_clientError = clientError;
  if (m_resultData) {
    m_resultData->code = StrFormat("%d", code);
    m_resultData->clientError = StrFormat("%d", clientError);
  }
}

void CTarvFmt::SetErrCode(const std::string& text) {
  XmlEscape(m_errCode, text);
  if (m_resultData) m_resultData->errCode = m_errCode;
}

void CTarvFmt::SetErrCode(int code) { SetErrCode(StrFormat("%d", code)); }

void CTarvFmt::SetDesc(const std::string& text) {
  XmlEscape(m_desc, text);
  if (m_resultData) m_resultData->desc = m_desc;
}

void CTarvFmt::SetServerTime(const std::string& text) {
  m_serverTime = text;
  if (m_resultData) m_resultData->serverTime = text;
}

void CTarvFmt::SetRequestEcho(int code, const TSTextList& list) {
  m_code = code;
  m_clientError = 0;
  if (m_resultData) {
    m_resultData->code = StrFormat("%d", code);
    m_resultData->clientError = "0";
  }
  m_echo = list;
}

void CTarvFmt::AddRecord(const TSTextList& fields) { m_records.push_back(fields); }

void CTarvFmt::SetSummary(const TSTextList& fields) { m_summary = fields; }

size_t CTarvFmt::ResultBudget() const {
  if (m_answerSize == 0) return static_cast<size_t>(-1);
  return m_answerSize * ts::kResultBytesPerAnswerByte + ts::kResultBudgetSlack;
}

int CTarvFmt::GetOutcome() const {
  if (m_code == ts::kCodeOk) return ts::kOutcomeOk;
  if (m_code == ts::kCodeFollowUp) return ts::kOutcomeFollowUp;
  return ts::kOutcomeFailed;
}

void CTarvFmt::AddOrderBlock(const std::string& id, const std::string& mk) { m_blocks.push_back({id, mk, {}}); }

std::vector<TSTextList>& CTarvFmt::GetLastBlockRecords() { return m_blocks.back().records; }

int CTarvFmt::AddResultBlock() {
  if (!m_resultData) return 0;
  try {
    m_resultData->blocks.emplace_back();
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

TSResultBlock* CTarvFmt::GetResultBlock(int index) {
  if (!m_resultData || m_resultData->blocks.empty()) return nullptr;
  if (index < 0 || static_cast<size_t>(index) >= m_resultData->blocks.size()) return &m_resultData->blocks.back();
  return &m_resultData->blocks[static_cast<size_t>(index)];
}

namespace {
// Records texts from this size on become the Big5 document where they lie (smaller ones are copied).
constexpr size_t kRecordsTakenOver = 64 * 1024;

// Field pieces are written whole, however long: a long value is kept, never silently dropped.
template <typename Put>
void PutFields(Put& put, const TSTextList& fields, std::string& scratch) {
  for (size_t i = 0; i < fields.size(); ++i) {
    char number[16];
    const auto made = std::to_chars(number, number + sizeof number, static_cast<int>(i));
    scratch.assign(" F");
    scratch.append(number, made.ptr);
    scratch += "='";
    AppendXmlEscaped(scratch, fields[i]);
    scratch += "' ";
    put(scratch);
  }
}

// Turns a UTF-8 text into its Big5 form where it lies: ASCII stays where it is, and each stretch of other bytes
// is converted and written back over itself, since Big5 is shorter than UTF-8 for every character it has. A
// stretch whose form is longer (a character Big5 lacks, written as an XML reference) ends the work in place: the
// rest is converted into a new text after what was done. A stretch ends at an ASCII byte, which no character
// contains, so the bytes are those of converting the whole text at once.
// The end of the run of ASCII bytes from `from`: eight bytes at a time, as a records text of megabytes is
// nearly all ASCII.
size_t AsciiRunEnd(std::string_view text, size_t from) {
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  size_t end = from;
  for (; end + sizeof(uint64_t) <= text.size(); end += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, text.data() + end, sizeof word);
    if (word & kHighBits) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end;
}

// The bytes before from are left as they are.
void ToBig5InPlace(std::string& text, size_t from) {
  auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  const std::string_view all(text);
  std::string converted;
  const CodePageSink collect = [&converted](std::string_view bytes) { converted.append(bytes); };
  size_t read = from;
  size_t write = from;
  while (read < all.size()) {
    size_t end = AsciiRunEnd(all, read);
    if (write != read) std::memmove(text.data() + write, text.data() + read, end - read);
    write += end - read;
    read = end;
    while (end < all.size() && !isAscii(all[end])) ++end;
    if (end == read) break;
    converted.clear();
    FromUtf8ToSink(all.substr(read, end - read), CodePage::Big5, Unmappable::XmlReference, collect);
    if (converted.size() > end - read) {
      std::string out(text, 0, write);
      out += converted;
      FromUtf8ToSink(all.substr(end), CodePage::Big5, Unmappable::XmlReference,
                     [&out](std::string_view bytes) { out.append(bytes); });
      text = std::move(out);
      return;
    }
    std::memcpy(text.data() + write, converted.data(), converted.size());
    write += converted.size();
    read = end;
  }
  text.resize(write);
}
}  // namespace

template <typename Put>
void CTarvFmt::WriteTo(Put&& put) const {
  std::string scratch;
  if (m_code == ts::kCodeFollowUp) {
    // The echo's values come from the server (a cookie): escaped, so they cannot break the document.
    auto line = [&](const char* format, int value) {
      char text[96];
      std::snprintf(text, sizeof text, format, value);
      put(text);
    };
    int cmd = m_echo.size() > 0 ? std::atoi(m_echo[0].c_str()) : 0;
    int sub = m_echo.size() > 1 ? std::atoi(m_echo[1].c_str()) : 0;
    put(StrFormat("<Request Cmd='%d' SubCmd= '%d'>\r\n", cmd, sub));
    line("\t<ParametersArray Count='%d'>\r\n", 1);
    int count = m_echo.size() > 2 ? static_cast<int>(m_echo.size()) - 2 : 0;
    line("\t\t<Parameters Count='%d'>\r\n", count);
    for (int k = 0; k < count; ++k) {
      line("\t\t\t<P%d>", k);
      put(XmlEscaped(m_echo[static_cast<size_t>(k) + 2]));
      line("</P%d>\r\n", k);
    }
    put("\t\t</Parameters>\r\n");
    put("\t</ParametersArray>\r\n");
    put("</Request>\r\n");
    return;
  }
  WriteHeadTo(put, scratch);
  if (!m_recordsXml.empty()) {
    put(RecordsText());
  } else if (!m_records.empty()) {
    put("\t\t<Records>\r\n");
    for (const TSTextList& record : m_records) {
      put("\t\t\t<Record  ");
      PutFields(put, record, scratch);
      put(" />\r\n");
    }
    put("\t\t</Records>\r\n");
  }
  WriteTailTo(put, scratch);
}

template <typename Put>
void CTarvFmt::WriteHeadTo(Put&& put, std::string& scratch) const {
  auto line = [&](const char* format, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    put(text);
  };
  put("<?xml version='1.0' encoding='big5' ?>\r\n");
  line("<Result Code='%d'>\r\n", m_code);
  if (m_code != ts::kCodeOk) {
    put("\t<Error>\r\n");
    put("\t\t<ErrCode>");
    put(m_errCode);
    put("</ErrCode>\r\n");
    put("\t\t<Desc>");
    put(m_desc);
    put("</Desc>\r\n");
    line("\t\t<ClientError>%d</ClientError>\r\n", m_clientError);
    put("\t</Error>\r\n");
  }
  put("\t<Data>\r\n");
  // The server's time text is escaped too, so no answer text can break the document.
  put("\t\t<ServerTime>");
  put(XmlEscaped(m_serverTime));
  put("</ServerTime>\r\n");
  if (!m_infoXml.empty()) put(m_infoXml);
  if (!m_summaryXml.empty()) {
    put(m_summaryXml);
  } else if (!m_summary.empty()) {
    put("\t\t<Summary  ");
    PutFields(put, m_summary, scratch);
    put(" />\r\n");
  }
}

template <typename Put>
void CTarvFmt::WriteTailTo(Put&& put, std::string& scratch) const {
  if (!m_blocks.empty()) {
    put("<OrderBlocks>\r\n");
    for (const COrderBlock& block : m_blocks) {
      if (block.records.empty()) continue;
      put("<OrderBlock id='");
      put(XmlEscaped(block.id));
      put("' mk='");
      put(XmlEscaped(block.mk));
      put("'>\r\n");
      for (const TSTextList& record : block.records) {
        put("<Record ");
        PutFields(put, record, scratch);
        put(" />\r\n");
      }
      put("</OrderBlock>\r\n");
    }
    put("</OrderBlocks>\r\n");
  }
  put("\t</Data>\r\n");
  put("</Result>");
}

void CTarvFmt::Write(CMemBuffer& out) const {
  WriteTo([&](std::string_view piece) { out.Append(piece); });
}

std::string CTarvFmt::WriteBig5() const {
  std::string out;
  out.reserve(m_recordsXml.size() + m_summaryXml.size() + m_infoXml.size() + ts::kBufferStep);
  // Each piece goes through the one streaming conversion straight into the document: its ASCII as it stands,
  // the rest converted where it lies (characters Big5 lacks as XML references), no converted copy per piece.
  const CodePageSink append = [&out](std::string_view bytes) { out.append(bytes); };
  WriteTo([&](std::string_view piece) { FromUtf8ToSink(piece, CodePage::Big5, Unmappable::XmlReference, append); });
  return out;
}

size_t CTarvFmt::HeadBytes() const {
  if (m_code == ts::kCodeFollowUp) return 0;
  size_t bytes = 0;
  std::string scratch;
  const CodePageSink count = [&bytes](std::string_view piece) { bytes += piece.size(); };
  WriteHeadTo([&](std::string_view piece) { FromUtf8ToSink(piece, CodePage::Big5, Unmappable::XmlReference, count); },
              scratch);
  return bytes;
}

std::string CTarvFmt::TakeBig5() {
  if (m_code == ts::kCodeFollowUp || RecordsText().size() < kRecordsTakenOver) return WriteBig5();
  std::string head;
  std::string tail;
  std::string scratch;
  const CodePageSink toHead = [&head](std::string_view bytes) { head.append(bytes); };
  const CodePageSink toTail = [&tail](std::string_view bytes) { tail.append(bytes); };
  WriteHeadTo([&](std::string_view piece) { FromUtf8ToSink(piece, CodePage::Big5, Unmappable::XmlReference, toHead); },
              scratch);
  WriteTailTo([&](std::string_view piece) { FromUtf8ToSink(piece, CodePage::Big5, Unmappable::XmlReference, toTail); },
              scratch);
  const size_t front = m_recordsFront;
  std::string document = std::move(m_recordsXml);
  m_recordsXml.clear();
  m_recordsFront = 0;
  ToBig5InPlace(document, front);
  // The head goes into the room left for it in front of the records; only a head that changed its length since
  // the room was made moves the records (once), and a records text made without room moves as before.
  if (head.size() > front) {
    document.reserve(document.size() + head.size() - front + tail.size());
    document.insert(0, head.size() - front, ' ');
  } else if (head.size() < front) {
    document.erase(0, front - head.size());
  }
  std::memcpy(document.data(), head.data(), head.size());
  document.reserve(document.size() + tail.size());
  document += tail;
  return document;
}
