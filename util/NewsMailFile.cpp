#include "util/NewsMailFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "util/KvNewsMapi.h"
#include "util/KvNewsMapiMessage.h"
#include "util/ProgramTempFolder.h"

namespace {

constexpr char kNamePattern[] = "news-XXXXXX.htm";
constexpr int kSuffixLength = 4;  // ".htm"

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

CNewsMailFile::~CNewsMailFile() { Remove(); }

void CNewsMailFile::Remove() {
  if (!m_name.empty()) ::unlink(GetPath().c_str());
  m_folder.clear();
  m_name.clear();
}

bool CNewsMailFile::Write(const std::string& page, const std::string& folder) {
  Remove();
  const std::string own = folder.empty() ? PageDownloadFolder() : folder;
  if (!MakeOwnTempFolder(own, "CNewsMailFile")) return false;
  std::string path = own + "/" + kNamePattern;
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  // mkstemps makes the file with mode 0600 under a name no other run picks.
  const int fd = ::mkstemps(name.data(), kSuffixLength);
  if (fd < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsMailFile: no file in %s: %s", own.c_str(), std::strerror(errno));
    return false;
  }
  path.assign(name.data());
  const bool written = WriteAll(fd, page);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsMailFile: %s cannot be written", path.c_str());
    ::unlink(path.c_str());
    return false;
  }
  m_folder = own + "/";
  m_name = path.substr(m_folder.size());
  return true;
}

bool MailNewsStory(KvNewsMapi& mail, CNewsMailFile& file, const std::string& subject, const std::string& page) {
  if (!file.Write(page)) return false;
  KvNewsMapiMessage message;
  message.SetText(subject, "<html><body>" + page + "</body></html>");
  message.SetAttachment(file.GetFolder(), file.GetFileName());
  ULONG session = 0;
  mail.Logon(nullptr, &session);
  const ULONG sent = mail.SendMail(session, nullptr, message);
  mail.Logoff(session, nullptr);
  if (sent == KvNewsMapi::kSuccess) return true;
  file.Remove();
  return false;
}
