#include "plugins/tradeservice/TarvFmt.h"

#include <cstdlib>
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
// Field pieces are appended whole, however long: a long value is kept, never silently dropped.
void AppendFields(CMemBuffer& out, const TSTextList& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    out.Append(StrFormat(" F%d='", static_cast<int>(i)));
    out.Append(XmlEscaped(fields[i]));
    out.Append("' ");
  }
}
}  // namespace

void CTarvFmt::Write(CMemBuffer& out) const {
  if (m_code == ts::kCodeFollowUp) {
    // The echo's values come from the server (a cookie): escaped, so they cannot break the document.
    int cmd = m_echo.size() > 0 ? std::atoi(m_echo[0].c_str()) : 0;
    int sub = m_echo.size() > 1 ? std::atoi(m_echo[1].c_str()) : 0;
    out.Append(StrFormat("<Request Cmd='%d' SubCmd= '%d'>\r\n", cmd, sub));
    out.Append(StrFormat("\t<ParametersArray Count='%d'>\r\n", 1));
    int count = m_echo.size() > 2 ? static_cast<int>(m_echo.size()) - 2 : 0;
    out.Append(StrFormat("\t\t<Parameters Count='%d'>\r\n", count));
    for (int k = 0; k < count; ++k) {
      out.Append(StrFormat("\t\t\t<P%d>", k));
      out.Append(XmlEscaped(m_echo[static_cast<size_t>(k) + 2]));
      out.Append(StrFormat("</P%d>\r\n", k));
    }
    out.Append("\t\t</Parameters>\r\n");
    out.Append("\t</ParametersArray>\r\n");
    out.Append("</Request>\r\n");
    return;
  }
  out.Append("<?xml version='1.0' encoding='big5' ?>\r\n");
  out.Append(StrFormat("<Result Code='%d'>\r\n", m_code));
  if (m_code != ts::kCodeOk) {
    out.Append("\t<Error>\r\n");
    out.Append("\t\t<ErrCode>" + m_errCode + "</ErrCode>\r\n");
    out.Append("\t\t<Desc>" + m_desc + "</Desc>\r\n");
    out.Append(StrFormat("\t\t<ClientError>%d</ClientError>\r\n", m_clientError));
    out.Append("\t</Error>\r\n");
  }
  out.Append("\t<Data>\r\n");
  // The server's time text is escaped too, so no answer text can break the document.
  out.Append("\t\t<ServerTime>" + XmlEscaped(m_serverTime) + "</ServerTime>\r\n");
  if (!m_infoXml.empty()) out.Append(m_infoXml);
  if (!m_summaryXml.empty()) {
    out.Append(m_summaryXml);
  } else if (!m_summary.empty()) {
    out.Append("\t\t<Summary  ");
    AppendFields(out, m_summary);
    out.Append(" />\r\n");
  }
  if (!m_recordsXml.empty()) {
    out.Append(m_recordsXml);
  } else if (!m_records.empty()) {
    out.Append("\t\t<Records>\r\n");
    for (const TSTextList& record : m_records) {
      out.Append("\t\t\t<Record  ");
      AppendFields(out, record);
      out.Append(" />\r\n");
    }
    out.Append("\t\t</Records>\r\n");
  }
  if (!m_blocks.empty()) {
    out.Append("<OrderBlocks>\r\n");
    for (const COrderBlock& block : m_blocks) {
      if (block.records.empty()) continue;
      out.Append("<OrderBlock id='" + XmlEscaped(block.id) + "' mk='" + XmlEscaped(block.mk) + "'>\r\n");
      for (const TSTextList& record : block.records) {
        out.Append("<Record ");
        AppendFields(out, record);
        out.Append(" />\r\n");
      }
      out.Append("</OrderBlock>\r\n");
    }
    out.Append("</OrderBlocks>\r\n");
  }
  out.Append("\t</Data>\r\n");
  out.Append("</Result>");
}

std::string CTarvFmt::WriteBig5() const {
  CMemBuffer buffer(ts::kBufferStep, ts::kBufferStep);
  Write(buffer);
  return FromUtf8(buffer.Str(), CodePage::Big5, Unmappable::XmlReference);
}
