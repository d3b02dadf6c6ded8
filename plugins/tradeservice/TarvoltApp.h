#pragma once
// The module's application object: the one encryption engine of the process with its open flag, the
// deployment secrets read at Init, and the plug-in's two logs.

#include <mutex>
#include <string>

#include "plugins/tradeservice/EncryptEngine.h"
#include "plugins/tradeservice/KVLog.h"
#include "plugins/tradeservice/TSSecrets.h"

class ZIvTarvoltApp {
 public:
  // Opens the engine on first use; false when that failed (the next call tries again).
  bool EnsureEncryptEngine();
  // The engine while it is open, else null: callers treat null as encryption being unavailable.
  ts::CEncryptEngine* GetEncryptEngine();

  void SetSecrets(const TSSecrets& secrets);
  bool HasSecrets() const;
  std::string FieldKey() const;
  std::string SignSalt() const;

  ts::CKVLog& TransportLog() { return m_kvLog; }  // "KV"
  ts::CKVLog& RequestLog() { return m_tsLog; }    // "TS"

 private:
  ts::CEncryptEngine m_engine;
  bool m_engineOpen = false;
  mutable std::mutex m_lock;
  TSSecrets m_secrets;
  bool m_hasSecrets = false;
  ts::CKVLog m_kvLog;
  ts::CKVLog m_tsLog;
};

ZIvTarvoltApp& theApp();
