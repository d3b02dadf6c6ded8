#pragma once
// Shared pieces of the plug-in's tests: the test-only secrets, the engine of the
// in-process parts, and a loader that does what the trade library does with the module: load it by path from
// an install folder of its own, GetTSObject, Init with a TSInitData text pointing at the simulated broker.

#include <map>
#include <memory>
#include <string>

#include "plugins/interface/ITSObj.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

void WriteFile(const std::string& path, const std::string& text, int mode = 0644);
// Opens the in-process encryption engine with the test-only secrets (once per process).
void EnsureTestEngine();
// The test-only secrets file path in the source tree.
std::string TestSecretsPath();

// The module installed in <temp>/Plugin with its secrets, loaded fresh (its own globals) by path.
class PluginLoader {
 public:
  explicit PluginLoader(bool withSecrets = true);
  ITSObj* Obj() const { return m_obj; }
  GetTSObjectFn Export() const;
  const std::string& InstallFolder() const { return m_dir.Path(); }
  std::string LogText(const std::string& name) const;  // all of Log/<name>_*.log

 private:
  TempFolder m_dir{"vk-ts"};
  void* m_handle = nullptr;
  ITSObj* m_obj = nullptr;
};

// Two pages of memory, the second unreadable: a text placed to end at End() shows that a reader reads nothing
// past it (a read past it faults).
class PageEdge {
 public:
  PageEdge();
  ~PageEdge();
  PageEdge(const PageEdge&) = delete;
  PageEdge& operator=(const PageEdge&) = delete;
  bool Ready() const { return m_area != nullptr; }
  // The first byte that cannot be read; the page before it is writable.
  char* End() const { return m_area + m_page; }

 private:
  size_t m_page = 0;
  char* m_area = nullptr;
};

// TSInitData text with the broker as stock and Hong Kong server, plus extra key elements.
std::string InitText(const std::string& server, const std::map<std::string, std::string>& extra = {});

// Text of the Big5 result document in UTF-8.
std::string DocText(const std::string& big5);
// A one-account record list with account id and password.
TSAccountList OneAccount(const std::string& id, const std::string& password);
