#include "plugins/tradeservice/TarvoltApp.h"

ZIvTarvoltApp& theApp() {
  static ZIvTarvoltApp app;
  return app;
}

bool ZIvTarvoltApp::EnsureEncryptEngine() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_engineOpen) return true;
  m_engineOpen = m_engine.Open() == kEncOk;
  return m_engineOpen;
}

ts::CEncryptEngine* ZIvTarvoltApp::GetEncryptEngine() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_engineOpen && m_hasSecrets ? &m_engine : nullptr;
}

void ZIvTarvoltApp::SetSecrets(const TSSecrets& secrets) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_secrets = secrets;
  m_hasSecrets = true;
  m_engine.SetPassPhraseLines(secrets.lines);
}

bool ZIvTarvoltApp::HasSecrets() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_hasSecrets;
}

std::string ZIvTarvoltApp::FieldKey() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_secrets.fieldKey;
}

std::string ZIvTarvoltApp::SignSalt() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_secrets.signSalt;
}
