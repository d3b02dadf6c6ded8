// The certificate records a login of the simulated broker answers for one of its users, which a test gives it,
// and the sign check of those certificates: each login gives every signer a new text to sign, and the check
// accepts only that text, signed by the certificate the broker holds for the signer, while the signer's login
// has not logged out.
#include <map>
#include <mutex>
#include <utility>

#include <openssl/rand.h>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimCmsCheck.h"
#include "sim/broker/SimLoginDesk.h"
#include "sim/broker/SimXml.h"

namespace {
using simxml::Element;

constexpr int kSignStringBytes = 16;
// What the trade-service plug-in posts: the signature, the certificate's serial number, the signer and the
// sign argument ("text|number").
constexpr const char* kSignatureField = "p0";
constexpr const char* kSerialField = "p1";
constexpr const char* kSignerField = "p2";
constexpr const char* kArgumentField = "p3";

std::string NewSignString() {
  unsigned char bytes[kSignStringBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return std::string();
  std::string out = "SC";
  for (unsigned char b : bytes) out += StrFormat("%02X", b);
  return out;
}
}  // namespace

bool CSimLoginDesk::SetCertificates(const std::string& loginId, std::vector<SimLoginCA> certificates) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (SimLoginUser& user : m_users) {
    if (user.loginId != loginId) continue;
    user.certificates = std::move(certificates);
    return true;
  }
  return false;
}

std::string CSimLoginDesk::CertificateFileOf(const std::string& signer) const {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const SimLoginUser& user : m_users)
    for (const SimLoginCA& ca : user.certificates)
      if (!signer.empty() && ca.signer == signer && !ca.certificateFile.empty()) return ca.certificateFile;
  return std::string();
}

std::string CSimLoginDesk::CertificateRecords(const SimLoginUser& user) {
  std::string out;
  // One text per signer and login, however many of the login's records name the signer.
  std::map<std::string, std::string> issued;
  for (const SimLoginCA& ca : user.certificates) {
    std::string signString;
    if (!ca.signer.empty()) {
      auto known = issued.find(ca.signer);
      signString = known != issued.end() ? known->second : NewSignString();
      issued[ca.signer] = signString;
      m_signStrings[ca.signer] = signString;
    }
    out += Element("CA", {{"Type", StrFormat("%d", ca.type)},
                          {"Require", StrFormat("%d", ca.require)},
                          {"Plugin", ca.plugin},
                          {"Param", ca.param},
                          {"Signer", ca.signer},
                          {"SignerKey", ca.signerKey},
                          {"Msg", ca.message},
                          {"InitSignString", signString},
                          {"SignMethod", StrFormat("%d", ca.signMethod)},
                          {"SignText", ca.signText},
                          {"SignNumber", StrFormat("%d", ca.signNumber)}});
  }
  return out;
}

std::string CSimLoginDesk::RefuseSignCheck(const std::string& code, const std::string& reason) {
  ++m_signChecksRefused;
  return Element("Error", {{"Code", code}, {"Msg", reason}});
}

std::string CSimLoginDesk::AnswerSignCheck(const std::vector<std::pair<std::string, std::string>>& form) {
  const std::string signer = simxml::Get(form, kSignerField);
  std::lock_guard<std::mutex> guard(m_lock);
  const SimLoginUser* owner = nullptr;
  const SimLoginCA* record = nullptr;
  for (const SimLoginUser& user : m_users) {
    for (const SimLoginCA& ca : user.certificates) {
      if (!signer.empty() && ca.signer == signer) {
        owner = &user;
        record = &ca;
      }
    }
  }
  if (record == nullptr) return RefuseSignCheck("E_CA_SIGNER", "查無此憑證");
  // The check belongs to a login: the signer's must be in session.
  if (m_loggedIn.count(owner->uid) == 0) return RefuseSignCheck("E_SESSION", "未登入");
  auto issued = m_signStrings.find(signer);
  if (issued == m_signStrings.end()) return RefuseSignCheck("E_CA_SIGN", "未取得簽章字串");
  const SimCmsVerdict verdict = VerifyCmsSignature(simxml::Get(form, kSignatureField), record->certificateFile);
  if (!verdict.ok) return RefuseSignCheck("E_CA_SIGN", "憑證簽章驗證失敗");
  if (verdict.content != issued->second) return RefuseSignCheck("E_CA_SIGN", "簽章內容不符");
  if (simxml::Get(form, kSerialField) != verdict.serialHex) return RefuseSignCheck("E_CA_SERIAL", "憑證序號不符");
  if (simxml::Get(form, kArgumentField) != StrFormat("%s|%d", record->signText.c_str(), record->signNumber)) {
    return RefuseSignCheck("E_CA_SIGN", "簽章參數不符");
  }
  // A signature counts once: the next check needs the next login's text.
  m_signStrings.erase(issued);
  ++m_signChecksAccepted;
  // Accepted without a word: the program's sign-check window then closes by itself.
  return Element("Data", {{"Flag", "1"}, {"Text", ""}});
}

int CSimLoginDesk::SignChecksAccepted() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_signChecksAccepted;
}

int CSimLoginDesk::SignChecksRefused() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_signChecksRefused;
}

std::string CSimLoginDesk::IssuedSignString(const std::string& signer) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto found = m_signStrings.find(signer);
  return found != m_signStrings.end() ? found->second : std::string();
}
