#pragma once
// One of the plug-in's two logs ("KV" transport, "TS" requests) in the install folder's Log: leveled lines
// with a time stamp. Every line passes through MaskLogSecrets first, so passwords, signatures and
// certificate fields never reach the file; a line or its block (an answer) longer than 64 KB is cut after
// masking, and the line says how long it was.

#include <cstdio>
#include <mutex>
#include <string>

// Replaces the values of the form fields u4, t1 and ca0 to ca6 (plain or URL-encoded), of the certificate
// elements CA0 to CA6, of password attributes and of the bank-account and cookie attributes of answers by "***".
std::string MaskLogSecrets(const std::string& line);

// In the plug-in's namespace: the stand-ins' log is a CKVLog too, and a program that links both must see two
// classes, not one name with two layouts.
namespace ts {

class CKVLog {
 public:
  CKVLog() = default;
  ~CKVLog();
  CKVLog(const CKVLog&) = delete;
  CKVLog& operator=(const CKVLog&) = delete;

  // Opens (creates) Log file <folder>/<name>_<brokerCode>_<yyyymmdd>.log. daily: one file per day, else
  // <name>_<brokerCode>.log. Every line is flushed as it is written: none may wait in a buffer.
  bool storage(const std::string& folder, const std::string& name, const std::string& brokerCode, bool daily);
  void Write(int level, const std::string& line);
  void Write(int level, const std::string& line, const std::string& block);
  std::string Path() const;

 private:
  mutable std::mutex m_lock;
  std::string m_path;
  // The file stays open from storage on (every request writes lines), not opened again for each line.
  std::FILE* m_file = nullptr;
};

}  // namespace ts
