#include "util/SignedProgram.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include <openssl/pem.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "util/DownloadConstants.h"
#include "util/HttpFetcher.h"
#include "util/HttpText.h"
#include "util/OpenSslHolders.h"

extern char** environ;

namespace {

constexpr DWORD kSignatureFetchTimeoutMs = 30000;
constexpr int kHttpOk = 200;

BOOL Refuse(std::string* reason, const std::string& why) {
  const std::string text = OpenSslFailure(why);
  if (reason != nullptr) *reason = text;
  return FALSE;
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A folder no one but this user can change: ours (or the system's), a real folder, and either writable by its
// owner alone or sticky, so that no one else can rename or replace what we made in it.
bool IsSafeParent(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || ::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0;
}

// A folder made for one start: ours, a real folder, mode 0700, in a safe parent.
bool IsPrivateFolder(const std::string& folder) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return (st.st_mode & 07777) == S_IRWXU && IsSafeParent(ParentOf(folder));
}

// Copies a regular file of at most maxBytes (0: any size) to a new file `to` (never an existing one, never
// through a link) with the given mode.
bool CopyInto(const std::string& from, const std::string& to, mode_t mode, size_t maxBytes = 0) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  bool ok = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) &&
            (maxBytes == 0 || static_cast<size_t>(st.st_size) <= maxBytes);
  const int out = ok ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode) : -1;
  ok = ok && out >= 0;
  char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      ok = errno == EINTR;
      continue;
    }
    for (ssize_t written = 0; ok && written < got;) {
      const ssize_t put = ::write(out, buffer + written, static_cast<size_t>(got - written));
      if (put < 0) {
        ok = errno == EINTR;
      } else {
        written += put;
      }
    }
  }
  if (out >= 0 && ::close(out) != 0) ok = false;
  ::close(in);
  return ok;
}

}  // namespace

std::string CSignedProgram::SignerFromIni(const std::string& iniPath) {
  const std::string named = GetPrivateProfileStringA(kUpdateSection, kUpdateSignerKey, std::string(), iniPath);
  if (named.empty() || named.front() == '/') return named;
  const size_t slash = iniPath.rfind('/');
  return ResolveWinPath(slash == std::string::npos ? std::string(".") : iniPath.substr(0, slash), named);
}

std::string CSignedProgram::DefaultSigner() { return SignerFromIni(CKvcUtil::GetModulePath(nullptr) + "/kv.ini"); }

std::string CSignedProgram::SignatureUrl(const std::string& fileUrl) {
  const size_t cut = fileUrl.find_first_of("?#");
  if (cut == std::string::npos) return fileUrl + kSignatureSuffix;
  return fileUrl.substr(0, cut) + kSignatureSuffix + fileUrl.substr(cut);
}

BOOL CSignedProgram::FetchSignature(const std::string& fileUrl, const std::string& filePath,
                                    const std::string& caFile) {
  const std::string target = SignaturePath(filePath);
  RemoveFile(target);  // a signature of an earlier file never stands in for this one's
  CHttpFetcher fetcher;
  fetcher.SetCaFile(caFile);
  fetcher.OpenSession();
  const int status = fetcher.Request(SignatureUrl(fileUrl), nullptr, 0, std::string(), std::string(),
                                     kSignatureFetchTimeoutMs);
  fetcher.CloseSession();
  const size_t length = static_cast<size_t>(fetcher.GetResponseLength());
  if (status != kHttpOk || length == 0 || length > kMaxSignatureBytes) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "No signature for %s (status %d, %zu bytes)",
              UrlForLog(fileUrl).c_str(), status, length);
    return FALSE;
  }
  return WriteFileAtomic(target, std::string(fetcher.GetResponseData(), length)) ? TRUE : FALSE;
}

BOOL CSignedProgram::Verify(const std::string& file, std::string* reason) const {
  ERR_clear_error();
  if (m_signer.empty()) return Refuse(reason, "no signer certificate is named");
  BioPtr certIn(BIO_new_file(m_signer.c_str(), "rb"));
  X509Ptr signer(certIn ? PEM_read_bio_X509(certIn.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!signer) return Refuse(reason, "cannot read the signer certificate " + m_signer);

  FileStatus status;
  const std::string signaturePath = SignaturePath(file);
  if (!GetFileStatus(signaturePath, &status) || status.isFolder || status.size > kMaxSignatureBytes) {
    return Refuse(reason, "no usable signature " + signaturePath);
  }
  BioPtr signatureIn(BIO_new_file(signaturePath.c_str(), "rb"));
  CmsPtr cms(signatureIn ? d2i_CMS_bio(signatureIn.get(), nullptr) : nullptr);
  if (!cms) return Refuse(reason, "the signature is no CMS signed data");
  BioPtr content(BIO_new_file(file.c_str(), "rb"));
  if (!content) return Refuse(reason, "cannot read " + file);

  // The configured certificate is the trust anchor itself, whether or not it is a root.
  X509StorePtr store(X509_STORE_new());
  X509StackPtr extra(sk_X509_new_null());
  if (!store || !extra || X509_STORE_add_cert(store.get(), signer.get()) != 1 ||
      sk_X509_push(extra.get(), signer.get()) <= 0) {
    return Refuse(reason, "cannot set up the check");
  }
  X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
  if (CMS_verify(cms.get(), extra.get(), store.get(), content.get(), nullptr, CMS_BINARY) != 1) {
    return Refuse(reason, "the signature does not verify");
  }
  return TRUE;
}

std::string CSignedProgram::CopyToPrivateFolder(const std::string& file, std::string* reason) {
  std::vector<std::string> bases;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') bases.push_back(runtime);
  std::error_code error;
  const std::string temp = std::filesystem::temp_directory_path(error).string();
  if (!error) bases.push_back(temp);
  std::string folder;
  for (const std::string& base : bases) {
    if (!IsSafeParent(base)) continue;
    std::string pattern = base + "/" + kPrivateRunPrefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) {  // made with mode 0700
      folder = pattern;
      break;
    }
  }
  if (folder.empty()) {
    if (reason != nullptr) *reason = "no private folder can be made to start " + file + " from";
    return std::string();
  }
  const size_t slash = file.rfind('/');
  const std::string copy = folder + "/" + (slash == std::string::npos ? file : file.substr(slash + 1));
  if (!CopyInto(file, copy, S_IRWXU)) {
    RemoveFolderTree(folder);
    if (reason != nullptr) *reason = "cannot copy " + file + " to a private folder";
    return std::string();
  }
  // A missing or oversized signature is no copy failure: the check of the copy then refuses it.
  CopyInto(SignaturePath(file), SignaturePath(copy), S_IRUSR | S_IWUSR, kMaxSignatureBytes);
  return copy;
}

pid_t CSignedProgram::Start(const std::string& file, const std::vector<std::string>& args,
                            std::string* reason) const {
  std::string why;
  const std::string copy = CopyToPrivateFolder(file, &why);
  const pid_t pid = copy.empty() ? -1 : StartPrivateCopy(copy, args, &why);
  if (pid > 0) return pid;
  if (copy.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s is not started: %s", file.c_str(), why.c_str());
  } else {
    RemoveFolderTree(ParentOf(copy));  // the refused copy goes with its folder
  }
  if (reason != nullptr) *reason = why;
  return -1;
}

pid_t CSignedProgram::StartPrivateCopy(const std::string& file, const std::vector<std::string>& args,
                                       std::string* reason) const {
  std::string why;
  if (!IsPrivateFolder(ParentOf(file))) {
    why = "the folder of " + file + " is not private";
  } else if (!Verify(file, &why)) {
    why = why.empty() ? "it fails the check" : why;
  }
  if (!why.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s is not started: %s", file.c_str(), why.c_str());
    if (reason != nullptr) *reason = why;
    return -1;
  }
  struct stat mode {};
  if (::stat(file.c_str(), &mode) != 0 || ::chmod(file.c_str(), (mode.st_mode & 07777) | S_IXUSR) != 0) {
    if (reason != nullptr) *reason = "cannot make " + file + " executable";
    return -1;
  }
  std::vector<std::string> words;
  words.push_back(file);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The child gets default signal handling, no blocked signals, ordinary scheduling and none of our files.
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_init(&actions);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  struct sched_param normal {};
  posix_spawnattr_setschedpolicy(&attr, SCHED_OTHER);
  posix_spawnattr_setschedparam(&attr, &normal);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSCHEDULER);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, file.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s cannot start (error %d)", file.c_str(), error);
    if (reason != nullptr) *reason = "cannot start " + file;
    return -1;
  }
  return pid;
}

int CSignedProgram::Wait(pid_t pid) {
  if (pid <= 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
