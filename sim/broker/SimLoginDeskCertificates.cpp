// The certificate records a login of the simulated broker answers for one of its users, which a test gives it.
#include <mutex>
#include <utility>

#include "sim/broker/SimLoginDesk.h"

bool CSimLoginDesk::SetCertificates(const std::string& loginId, std::vector<SimLoginCA> certificates) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (SimLoginUser& user : m_users) {
    if (user.loginId != loginId) continue;
    user.certificates = std::move(certificates);
    return true;
  }
  return false;
}
