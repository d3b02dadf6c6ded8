#pragma once
// The securities pages driven as the trade library drives them: the module loaded from its install folder,
// the simulated broker on loopback, trade requests prepared by the plug-in, posted on the test's own channel
// and finished by the plug-in; queries posted by the plug-in itself.

#include <string>
#include <vector>

#include "plugins/tradeservice/tests/TestSupport.h"

class StockFixture {
 public:
  StockFixture();
  bool Start(const std::string& pwdLevel = "1", int mask = 0x1);
  ITSObj* Obj() const { return m_loader.Obj(); }
  CSimBroker& Sim() { return m_sim; }
  PluginLoader& Loader() { return m_loader; }

  // Prepare, post on the test's own channel, finish. Returns the finish outcome (or the prepare outcome when
  // that failed); doc is the result document in UTF-8.
  int Trade(int market, int command, const TSParamSets& sets, std::string& doc, TSResultData* data = nullptr,
            const TSAccountList* accounts = nullptr);
  // A query through RequestAll.
  int Query(int market, int command, const TSParamSets& sets, std::string& doc, TSResultData* data = nullptr,
            const TSAccountList* accounts = nullptr, const TSTextList* cert = nullptr);
  // Prepare a trade request with the caller's cache, then finish it with a canned answer as if it had come back
  // on the caller's channel. Returns the finish outcome, or -1 when preparing failed (doc then holds its result).
  int PrepareAndFinish(int market, int command, const TSParamSets& sets, const std::string& answer, std::string& doc,
                       TSResultData* data);
  // FinishRequest of a canned answer text, as if it had come back on the caller's channel.
  int Finish(int market, int command, const std::string& answer, std::string& doc, TSResultData* data);

  static std::vector<std::string> Records(const std::string& doc);
  // The Record elements with their Detail children, one string each.
  static std::vector<std::string> RecordBlocks(const std::string& doc);
  static std::string Attr(const std::string& record, int n);  // "<none>" when absent

  TSAccountList accounts;
  TSTextList certificate;

 private:
  CSimBroker m_sim;
  PluginLoader m_loader;
};
