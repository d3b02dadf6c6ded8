#pragma once
// The request manager: makes the form body (encrypted with "M1" when encryption applies), posts it to the
// page's URL, gunzips and decrypts the answer, and turns every transport failure into error code 8200 with its
// message. It also prepares bodies for the caller's own channel and decodes the answers that came back on it.

#include <cstddef>
#include <string>
#include <vector>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ReqItem.h"

class CHttpSession;

// Transport failure kinds.
enum TransportFailure {
  kFailNone = 0,
  kFailNoStatus = 1,
  kFailHttpStatus = 2,
  kFailBody = 3,
  kFailGzip = 4,
  kFailDecrypt = 5,
  kFailSession = 6,
  kFailTooLarge = 7,  // the answer, or what it inflates to, passes the answer limit: an unreadable answer
};

class CReqMgr {
 public:
  CReqMgr(int httpEncrypt, int channelEncrypt, const std::string& method, const std::string& caFile);
  virtual ~CReqMgr() = default;

  // The most bytes an answer may have, as received and as inflated.
  void SetAnswerLimit(size_t limit) { m_answerLimit = limit; }
  void SetProxy(const std::string& server, const std::string& bypass, const std::string& user,
                const std::string& password);
  bool Send(CReqItem& item);
  bool PrepareBody(CReqItem& item, TSTextList& headers, std::vector<char>& body, int& length);
  bool DecodeAnswer(CReqItem& item, const TSTextList& headers);
  // Gunzips the bytes when the headers say gzip, within the answer limit; the failure kind, or kFailNone with
  // plain pointing at the bytes to decrypt (into out, or the input itself).
  int Inflate(const TSTextList& headers, const unsigned char* bytes, size_t length, std::vector<unsigned char>& out,
              const unsigned char*& plain, size_t& plainLength);
  void SetTransportError(CReqItem& item, int kind, const CHttpSession* session);

  bool BuildBody(TSTextList& headers, const std::string& params, std::vector<char>& body, int canEncrypt,
                 int channel);
  bool EncryptBody(TSTextList& headers, const std::string& plain, std::vector<char>& body);
  bool DecryptAnswer(const TSTextList& headers, const char* bytes, size_t length, std::string& text);
  bool DecryptWithKeyHeader(const TSTextList& headers, const char* bytes, size_t length, std::string& text);
  static std::string FindHeader(const TSTextList& headers, const std::string& name);
  static bool IsGzipAnswer(const TSTextList& headers);
  int IsEncryptionOn(int channel) const { return channel ? m_channelEncrypt : m_httpEncrypt; }
  const std::string& Method() const { return m_method; }

 private:
  int Post(CHttpSession& session, CReqItem& item);

  std::string m_proxy;
  std::string m_bypass;
  std::string m_proxyUser;
  std::string m_proxyPassword;  // stored, never used nor logged
  int m_acceptGzip = 1;
  int m_httpEncrypt;
  int m_channelEncrypt;
  std::string m_method;
  std::string m_caFile;
  size_t m_answerLimit;
};
