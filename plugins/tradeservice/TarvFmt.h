#pragma once
// The result document of one request call: result code, error texts, server time and the answer's rows (or
// the echo of a follow-up request), written at the end as the Big5 XML text the trade-service proxy reads.
// It also mirrors its code and texts into the caller's typed TSResultData.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/interface/ITSObj.h"

class CMemBuffer;

struct COrderBlock {
  std::string id;
  std::string mk;
  std::vector<TSTextList> records;
};

class CTarvFmt {
 public:
  CTarvFmt() = default;
  virtual ~CTarvFmt() = default;

  void Reset();
  void SetCode(int code, int clientError);
  void SetErrCode(const std::string& text);
  void SetErrCode(int code);
  void SetDesc(const std::string& text);
  void SetServerTime(const std::string& text);
  void SetRequestEcho(int code, const TSTextList& list);
  void AddRecord(const TSTextList& fields);
  void SetSummary(const TSTextList& fields);
  // The prepared XML pieces are taken over (moved in): a large records text is never copied. The records text
  // may begin with front bytes of room that are not part of it (see HeadBytes).
  void SetInfoXml(std::string xml) { m_infoXml = std::move(xml); }
  void SetRecordsXml(std::string xml, size_t front = 0) {
    m_recordsXml = std::move(xml);
    m_recordsFront = front < m_recordsXml.size() ? front : m_recordsXml.size();
  }
  void SetSummaryXml(std::string xml) { m_summaryXml = std::move(xml); }
  void SetResultData(TSResultData* data) { m_resultData = data; }
  // The size of the answer the document is made from; the rows read from it may take at most a fixed multiple
  // of it (0: no answer told, no limit).
  void SetAnswerSize(size_t bytes) { m_answerSize = bytes; }
  size_t AnswerSize() const { return m_answerSize; }
  size_t ResultBudget() const;
  TSResultData* GetResultData() const { return m_resultData; }
  int GetCode() const { return m_code; }
  int GetClientError() const { return m_clientError; }
  std::string GetErrCode() const { return m_errCode; }
  std::string GetDesc() const { return m_desc; }
  int GetOutcome() const;
  void AddOrderBlock(const std::string& id, const std::string& mk);
  std::vector<TSTextList>& GetLastBlockRecords();
  int AddResultBlock();
  TSResultBlock* GetResultBlock(int index);
  int GetBlockIndex() const { return m_blockIndex; }
  void SetBlockIndex(int index) { m_blockIndex = index; }

  // Appends the document, in UTF-8, to the buffer.
  void Write(CMemBuffer& out) const;
  // The whole document in its Big5 wire form (characters Big5 lacks as XML numeric references).
  std::string WriteBig5() const;
  // The same document, written once at the end of a request: a large records text is turned into Big5 where it
  // lies and becomes the document, instead of being copied into a second one; the records text is used up.
  std::string TakeBig5();
  // The length in Big5 of the document's head before its records as it stands: a records text written with
  // this much room in front takes the head there when it becomes the document.
  size_t HeadBytes() const;

 private:
  // Writes the document piece by piece through put (a callable taking std::string_view of UTF-8).
  template <typename Put>
  void WriteTo(Put&& put) const;
  // The parts of a result document before and after its records.
  template <typename Put>
  void WriteHeadTo(Put&& put, std::string& scratch) const;
  template <typename Put>
  void WriteTailTo(Put&& put, std::string& scratch) const;
  std::string_view RecordsText() const { return std::string_view(m_recordsXml).substr(m_recordsFront); }

  int m_code = 0;
  std::string m_errCode;   // stored escaped
  std::string m_desc;      // stored escaped
  std::string m_serverTime;
  int m_clientError = 0;
  TSTextList m_summary;
  std::vector<TSTextList> m_records;
  TSTextList m_echo;
  std::string m_infoXml;
  std::string m_recordsXml;
  size_t m_recordsFront = 0;
  std::string m_summaryXml;
  TSResultData* m_resultData = nullptr;
  int m_blockIndex = -1;
  std::vector<COrderBlock> m_blocks;
  size_t m_answerSize = 0;
};
