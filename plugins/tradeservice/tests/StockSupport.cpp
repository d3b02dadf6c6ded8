/*
 * Drives the plug-in for the securities tests, either over HTTP to the simulator or with canned
 * answers. Start must succeed before the other calls, since it launches the simulator and
 * initialises the module with its address. Trade, PrepareAndFinish and Finish hand one
 * TSRequestData to the plug-in, which first carries the request and then the reply. The static
 * helpers pick records and attributes out of the resulting text with regular expressions.
 */
#include "plugins/tradeservice/tests/StockSupport.h"

#include <httplib.h>

#include <chrono>
#include <regex>

// The account matches the one Start registers with the simulator.
StockFixture::StockFixture() : m_sim(TestSecretsPath()) {
  accounts = OneAccount("A001", "pw");
  certificate = {"CERT-0", "CN=Wang Da Ming", "c2", "SIG-3", "c4", "c5", "c6"};
}

bool StockFixture::Start(const std::string& pwdLevel, int mask) {
  if (!m_sim.Start()) return false;
  m_sim.AddAccount("A001", "pw");
  // The simulator has to be running by now, because its base URL goes into the Init text.
  if (Obj()->Init(InitText(m_sim.BaseUrl(), {{"StockPwdLevel", pwdLevel}, {"SocketEncrypt", "0"}}).c_str()) != 1) {
    return false;
  }
  Obj()->SetServiceMask(mask);
  return true;
}

// A null acc falls back to the fixture's own accounts. When the post gets no reply the result is
// -1 and doc keeps its former content.
int StockFixture::Trade(int market, int command, const TSParamSets& sets, std::string& doc, TSResultData* data,
                        const TSAccountList* acc) {
  TSRequestData request;
  std::string result;
  int outcome = Obj()->PrepareRequest(market, command, acc ? acc : &accounts, &certificate, &sets, nullptr, &request,
                                      &result, data);
  if (outcome != 1) {
    doc = DocText(result);
    return outcome;
  }
  httplib::Client client("127.0.0.1", m_sim.Port());
  // Leaves a compressed body as it arrived, so the plug-in receives the raw bytes along with the
  // reply headers that describe them.
  client.set_decompress(false);
  httplib::Headers headers;
  // Headers lie flat as name, value, name, value. The i + 1 bound drops a name without a value:
  // five strings give two headers.
  for (size_t i = 0; i + 1 < request.headers.size(); i += 2) headers.emplace(request.headers[i], request.headers[i + 1]);
  auto start = std::chrono::steady_clock::now();
  auto res = client.Post(("/" + request.apiName + ".aspx").c_str(), headers,
                         std::string(request.bytes.begin(), request.bytes.end()), "application/x-www-form-urlencoded");
  if (!res) return -1;
  request.duration = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  // The same object now carries the reply, so the request's headers must go before the reply's are
  // added.
  request.headers.clear();
  for (const auto& [name, value] : res->headers) {
    request.headers.push_back(name);
    request.headers.push_back(value);
  }
  request.bytes.assign(res->body.begin(), res->body.end());
  request.length = static_cast<int>(res->body.size());
  outcome = Obj()->FinishRequest(market, command, &request, &result, data);
  doc = DocText(result);
  return outcome;
}

int StockFixture::Query(int market, int command, const TSParamSets& sets, std::string& doc, TSResultData* data,
                        const TSAccountList* acc, const TSTextList* cert) {
  std::string result;
  int outcome = Obj()->RequestAll(market, command, acc ? acc : &accounts, cert ? cert : &certificate, &sets, nullptr,
                                  &result, data);
  doc = DocText(result);
  return outcome;
}

// Only bytes and length are replaced by the answer; the rest of the request stays as prepared.
int StockFixture::PrepareAndFinish(int market, int command, const TSParamSets& sets, const std::string& answer,
                                   std::string& doc, TSResultData* data) {
  TSRequestData request;
  std::string result;
  if (Obj()->PrepareRequest(market, command, &accounts, &certificate, &sets, nullptr, &request, &result, data) != 1) {
    doc = DocText(result);
    return -1;
  }
  request.bytes.assign(answer.begin(), answer.end());
  request.length = static_cast<int>(answer.size());
  int outcome = Obj()->FinishRequest(market, command, &request, &result, data);
  doc = DocText(result);
  return outcome;
}

int StockFixture::Finish(int market, int command, const std::string& answer, std::string& doc, TSResultData* data) {
  TSRequestData request;
  request.apiName = "canned";
  request.bytes.assign(answer.begin(), answer.end());
  request.length = static_cast<int>(answer.size());
  std::string result;
  int outcome = Obj()->FinishRequest(market, command, &request, &result, data);
  doc = DocText(result);
  return outcome;
}

// Yields the attribute text of each Record tag. The pattern stops at / or >, so a tag whose values
// hold either character is not listed.
std::vector<std::string> StockFixture::Records(const std::string& doc) {
  std::vector<std::string> out;
  std::regex re("<Record ([^/>]*)(/>|>)");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1].str());
  }
  return out;
}

// The dot does not cross a line break, so a Record with children is found only if it stands on one
// line.
std::vector<std::string> StockFixture::RecordBlocks(const std::string& doc) {
  std::vector<std::string> out;
  std::regex re("<Record ([^>]*?)( />|>(.*?)</Record>)");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back(it->str());
  }
  return out;
}

std::string StockFixture::Attr(const std::string& record, int n) {
  std::smatch m;
  if (!std::regex_search(record, m, std::regex("(^|[ <])F" + std::to_string(n) + "='([^']*)'"))) return "<none>";
  return m[2].str();
}
