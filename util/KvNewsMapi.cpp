#include "util/KvNewsMapi.h"

#include <unistd.h>

#include <cstdlib>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "util/KvNewsMapiMessage.h"
#include "util/WebLinks.h"

namespace {

constexpr ULONG kSession = 1;

// The program's path in one of PATH's folders; empty when none holds it as an executable file.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::string();
  std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    // An empty entry or a relative one would look in whatever folder the program runs in: never.
    if (!folder.empty() && folder[0] == '/') {
      const std::string candidate = folder + "/" + name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::string();
}

// A subject is one line: a line break or other control character becomes a blank.
std::string OneLine(const std::string& text) {
  std::string line = text;
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return line;
}

}  // namespace

KvNewsMapi::KvNewsMapi() = default;

KvNewsMapi::~KvNewsMapi() = default;

ULONG KvNewsMapi::Load() {
  m_program = FindOnPath(kProgramName);
  if (m_program.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "KvNewsMapi: no %s on PATH, news mail is not handed on", kProgramName);
    return kNoLibrary;
  }
  return kSuccess;
}

ULONG KvNewsMapi::Unload() {
  m_program.clear();
  return kSuccess;
}

ULONG KvNewsMapi::Logon(HWND, ULONG* session) {
  if (!IsLoaded()) return kFailure;
  if (session != nullptr) *session = kSession;
  return kSuccess;
}

ULONG KvNewsMapi::Logoff(ULONG, HWND) { return IsLoaded() ? kSuccess : kFailure; }

std::vector<std::string> KvNewsMapi::BuildArguments(const std::string& program, const KvNewsMapiMessage& message) {
  std::vector<std::string> args{program, "--utf8"};
  const std::string subject = OneLine(message.GetSubject());
  if (!subject.empty()) {
    args.push_back("--subject");
    args.push_back(subject);
  }
  if (message.GetFileCount() > 0 && !message.GetAttachmentPath().empty()) {
    args.push_back("--attach");
    args.push_back(message.GetAttachmentPath());
  }
  return args;
}

ULONG KvNewsMapi::SendMail(ULONG, HWND, const KvNewsMapiMessage& message) {
  if (!IsLoaded()) return kFailure;
  if (!SpawnProgram(BuildArguments(m_program, message))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KvNewsMapi: %s cannot be started", m_program.c_str());
    return kFailure;
  }
  return kSuccess;
}
