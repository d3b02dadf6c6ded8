#include "plugins/tradeservice/KVLog.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>

#include "platform/core/StrFormat.h"

std::string MaskLogSecrets(const std::string& line) {
  // Form fields: name=value up to the next field, bracket or blank.
  static const std::regex kField(R"(((?:^|[&?\[\s])(?:u4|t1|ca[0-6])=)[^&\]\s]*)", std::regex::icase);
  // Certificate elements of the mixed-market document, decoded or URL-encoded.
  static const std::regex kElement(R"((<CA[0-6]>)[^<]*(</CA[0-6]>))");
  static const std::regex kEncodedElement(R"((%3CCA[0-6]%3E).*?(%3C%2FCA[0-6]%3E))");
  // Password-like attributes or fields in answers and echoes.
  static const std::regex kPassword(R"(((?:password|passwd|pwd)\s*=\s*['"]?)[^'"&\s\]]*)", std::regex::icase);
  // Bank account numbers and session cookies that answers carry as attributes or fields.
  static const std::regex kAnswerSecret(
      R"(((?:^|[\s&?<\[])(?:BankAccount|BankAcct|Cookie|Set-Cookie)\s*[=:]\s*['"]?)[^'"&\s\]>]*)", std::regex::icase);
  std::string out = std::regex_replace(line, kField, "$1***");
  out = std::regex_replace(out, kAnswerSecret, "$1***");
  out = std::regex_replace(out, kElement, "$1***$2");
  out = std::regex_replace(out, kEncodedElement, "$1***$2");
  out = std::regex_replace(out, kPassword, "$1***");
  return out;
}

bool CKVLog::storage(const std::string& folder, const std::string& name, const std::string& brokerCode,
                     bool daily, bool flushEach) {
  std::lock_guard<std::mutex> guard(m_lock);
  ::mkdir(folder.c_str(), 0755);
  std::string file = name + "_" + brokerCode;
  if (daily) {
    std::time_t now = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&now, &tmv);
    file += StrFormat("_%04d%02d%02d", tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday);
  }
  m_path = folder + "/" + file + ".log";
  m_flushEach = flushEach;
  std::FILE* f = std::fopen(m_path.c_str(), "a");
  m_open = f != nullptr;
  if (f) std::fclose(f);
  return m_open;
}

std::string CKVLog::Path() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_path;
}

void CKVLog::Write(int level, const std::string& line) { Write(level, line, std::string()); }

void CKVLog::Write(int level, const std::string& line, const std::string& block) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_open) return;
  std::FILE* f = std::fopen(m_path.c_str(), "a");
  if (!f) return;
  auto now = std::chrono::system_clock::now();
  std::time_t secs = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tmv{};
  localtime_r(&secs, &tmv);
  std::string text = StrFormat("%02d:%02d:%02d.%03d [%d] ", tmv.tm_hour, tmv.tm_min, tmv.tm_sec, ms, level) +
                     MaskLogSecrets(line) + "\n";
  if (!block.empty()) text += MaskLogSecrets(block) + "\n";
  std::fwrite(text.data(), 1, text.size(), f);
  if (m_flushEach) std::fflush(f);
  std::fclose(f);
}
