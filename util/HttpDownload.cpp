#include "util/HttpDownload.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"
#include "platform/ui/Wnd.h"
#include "util/CurlRequest.h"
#include "util/HttpText.h"

namespace {

constexpr long kStatusPartial = 206;
constexpr long kStatusServerError = 500;
constexpr long kStatusClientError = 400;
constexpr const char* kTimeTextFormat = "%Y%m%d%H%M%S";

void CopyTextZeroFilled(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

void StampServerTime(DownloadContext& context, std::time_t serverTime) {
  CopyTextZeroFilled(context.serverTime, sizeof(context.serverTime), CTime(serverTime).FormatGmt(kTimeTextFormat));
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Copies the body out of a temporary file that starts with a context record, through a sibling file renamed
// over the destination, so the destination is never half written.
bool CopyWithoutHeader(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const std::string part = to + kDownloadTempSuffix + "~";
  const int out = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = out >= 0 && ::lseek(in, static_cast<off_t>(kDownloadContextSize), SEEK_SET) >= 0;
  std::vector<char> block(ok ? kDownloadCopyBlock : 0);
  while (ok) {
    const ssize_t got = ::read(in, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    ok = WriteAll(out, block.data(), static_cast<size_t>(got));
  }
  if (out >= 0 && ok) ok = ::fsync(out) == 0;
  ::close(in);
  if (out >= 0 && ::close(out) != 0) ok = false;
  if (ok) ok = ::rename(part.c_str(), to.c_str()) == 0;
  if (!ok) ::unlink(part.c_str());
  return ok;
}

}  // namespace

struct CHttpDownload::Run {
  CHttpDownload* self = nullptr;
  CURL* easy = nullptr;
  std::string headerBlock;
  bool rangeAsked = false;
  bool startOver = false;      // the temporary file is emptied before writing
  std::uint32_t resumeOffset = 0;
  bool decided = false;        // a final response's headers were read
  bool proceed = false;        // its body goes to the temporary file
  int result = kDownloadOk;    // the result when the headers ended the download
  std::time_t serverTime = 0;
  int fd = -1;
  bool writeFailed = false;
  bool stopped = false;
  std::uint64_t passStart = 0;
  std::uint64_t totalSleep = 0;
};

int CHttpDownload::SetRate(int rate) {
  if (rate <= 0) return -1;
  const int interval = static_cast<int>(kRateMsPerBlockFactor / (static_cast<std::int64_t>(rate) * kRateBitsPerKilobit));
  m_pacingMs = interval;
  return interval;
}

BOOL CHttpDownload::SetBackupFolder(const std::string& folder) {
  if (folder.empty()) return FALSE;
  if (!FolderExists(folder) && !CreateFolderTree(folder)) return FALSE;
  m_backupFolder = folder;
  if (m_backupFolder.back() != '/') m_backupFolder += '/';
  return TRUE;
}

void CHttpDownload::SetNotifyWindow(HWND window) { m_notifyWindow = ::IsWindow(window) ? window : nullptr; }

void CHttpDownload::Post(WPARAM what, LPARAM value) const {
  if (m_notifyWindow != nullptr) ::PostMessage(m_notifyWindow, WM_DOWNLOAD_PROGRESS, what, value);
}

size_t CHttpDownload::OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto& run = *static_cast<Run*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) run.headerBlock.clear();
  run.headerBlock.append(line);
  if (line != "\r\n" && line != "\n") return size * count;
  long status = 0;
  curl_easy_getinfo(run.easy, CURLINFO_RESPONSE_CODE, &status);
  std::vector<std::string> pairs;
  SplitResponseHeaders(run.headerBlock, pairs);
  // An interim answer, or a redirect libcurl follows, is not the response yet.
  if (status < 200 || (status >= 300 && status < 400 && !HeaderValue(pairs, "Location").empty())) {
    return size * count;
  }
  return run.self->OnResponse(run, status) ? size * count : 0;
}

size_t CHttpDownload::OnBodyData(char* data, size_t size, size_t count, void* user) {
  auto& run = *static_cast<Run*>(user);
  return run.self->OnBlock(run, data, size * count) ? size * count : 0;
}

int CHttpDownload::Download(const std::string& url, const std::string& destination) {
  const std::uint64_t started = GetTickCount64();
  m_url = TrimWhitespace(url);
  if (m_url.empty()) return kDownloadLocalError;
  std::string cracked = m_url;
  std::string host, path;
  int port = 0;
  if (CrackUrl(cracked, host, path, port) != kUrlHttp) return kDownloadLocalError;
  m_destination = TrimWhitespace(destination);
  if (m_destination.empty()) return kDownloadLocalError;
  m_tempPath = m_destination + kDownloadTempSuffix;
  m_bytesRead = m_position = m_total = m_contentLength = 0;
  m_append = FALSE;
  if (!IsSessionOpen()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload::Download without an open session");
    return kDownloadNetError;
  }

  CCurlRequest request;
  if (!request.SetAddress(cracked, port, CaFile())) return kDownloadNetError;
  Run run;
  run.self = this;
  run.easy = request.Easy();
  curl_easy_setopt(run.easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
  curl_easy_setopt(run.easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(run.easy, CURLOPT_BUFFERSIZE, static_cast<long>(kDownloadBlockSize));
  request.AddHeader("Pragma", "no-cache");
  request.AddHeader("Cache-Control", "no-cache");

  // Resume from what the temporary file holds after its record.
  FileStatus temp;
  if (GetFileStatus(m_tempPath, &temp) && !temp.isFolder && temp.size > 0) {
    const std::uint64_t header = m_context != nullptr ? kDownloadContextSize : 0;
    if (temp.size < header || temp.size - header > UINT32_MAX) {
      run.startOver = true;  // no record, or more than the counters hold: nothing to continue from
    } else {
      run.resumeOffset = static_cast<std::uint32_t>(temp.size - header);
      run.rangeAsked = true;
      m_position = run.resumeOffset;
      request.AddHeader("Range", StrFormat("bytes=%u-", run.resumeOffset));
    }
  }
  curl_easy_setopt(run.easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
  curl_easy_setopt(run.easy, CURLOPT_HEADERDATA, &run);
  curl_easy_setopt(run.easy, CURLOPT_WRITEFUNCTION, OnBodyData);
  curl_easy_setopt(run.easy, CURLOPT_WRITEDATA, &run);

  const CURLcode code = request.Perform(Wake(), [this] { return IsSessionOpen() && !IsStopRequested(); });

  int result = kDownloadOk;
  if (!run.decided) {
    if (!IsStopRequested()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload::Download %s: %s", UrlForLog(m_url).c_str(),
                curl_easy_strerror(code));
      result = kDownloadNetError;
    }
  } else if (!run.proceed) {
    result = run.result;
  } else {
    if (run.writeFailed) {
      result = kDownloadLocalError;
    } else if (run.stopped || IsStopRequested()) {
      run.stopped = true;
    } else if (code != CURLE_OK || m_bytesRead == 0 || m_bytesRead < m_contentLength) {
      // The first read brought nothing, or the server closed before the announced length.
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload::Download %s ended at %u of %u bytes: %s",
                UrlForLog(m_url).c_str(), m_bytesRead, m_contentLength, curl_easy_strerror(code));
      result = kDownloadNetError;
    }
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "File download total sleep : %d", static_cast<int>(run.totalSleep));
    if (m_context != nullptr) {
      m_context->count = m_position;
      if (m_context->count != 0) m_context->state = kContextPartial;
      if (::pwrite(run.fd, &m_context->count, sizeof(m_context->count), 0) !=
          static_cast<ssize_t>(sizeof(m_context->count))) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload cannot update the record of %s", m_tempPath.c_str());
      }
    }
    ::close(run.fd);
    if (!run.stopped && result == kDownloadOk) Commit(run.serverTime);
  }
  KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "File Download %llu ms",
            static_cast<unsigned long long>(GetTickCount64() - started));
  return result;
}

bool CHttpDownload::OnResponse(Run& run, long status) {
  run.decided = true;
  run.result = kDownloadNetError;
  if (status >= kStatusServerError || status <= 0) return false;
  if (status >= kStatusClientError) {
    // A range the server refuses starts the next attempt from the beginning.
    if (run.rangeAsked) RemoveFile(m_tempPath);
    return false;
  }
  std::vector<std::string> pairs;
  SplitResponseHeaders(run.headerBlock, pairs);
  const std::string length = HeaderValue(pairs, "Content-Length");
  const std::string modified = HeaderValue(pairs, "Last-Modified");
  if (modified.empty() || !ParseContentLength(length, &m_contentLength)) return false;
  run.serverTime = ParseLastModified(modified, std::time(nullptr));

  if (!run.rangeAsked) {
    m_total = m_contentLength;
  } else if (status == kStatusPartial) {
    if (static_cast<std::uint64_t>(run.resumeOffset) + m_contentLength > UINT32_MAX) return false;
    m_total = run.resumeOffset + m_contentLength;
    m_append = TRUE;
  } else {
    // The whole file came instead of the rest: start the temporary file over.
    m_append = FALSE;
    m_position = 0;
    m_total = m_contentLength;
    run.startOver = true;
  }

  FileStatus current;
  if (GetFileStatus(m_destination, &current) && !current.isFolder && current.size == m_total &&
      std::abs(static_cast<long long>(current.lastWriteTime - run.serverTime)) <= kCurrentFileSlackSeconds) {
    if (m_context != nullptr) {
      m_context->count = m_total;
      m_context->total = m_total;
      StampServerTime(*m_context, run.serverTime);
      CopyTextZeroFilled(m_context->path, sizeof(m_context->path), m_destination);
      m_context->state = kContextComplete;
    }
    run.result = kDownloadOk;
    return false;
  }

  run.result = kDownloadLocalError;
  run.fd = ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (run.fd < 0) return false;
  // One writer at a time: another download of the same destination keeps the file.
  struct stat st {};
  if (::flock(run.fd, LOCK_EX | LOCK_NB) != 0 || (run.startOver && ::ftruncate(run.fd, 0) != 0) ||
      ::fstat(run.fd, &st) != 0) {
    ::close(run.fd);
    run.fd = -1;
    return false;
  }
  if (st.st_size == 0 && m_context != nullptr) {
    m_context->total = m_total;
    StampServerTime(*m_context, run.serverTime);
    if (!WriteAll(run.fd, reinterpret_cast<const char*>(m_context), kDownloadContextSize)) {
      ::close(run.fd);
      run.fd = -1;
      return false;
    }
  }
  if (m_append && ::lseek(run.fd, 0, SEEK_END) < 0) {
    ::close(run.fd);
    run.fd = -1;
    return false;
  }
  Post(kDownloadNotifyServerTime, static_cast<LPARAM>(static_cast<std::uint32_t>(run.serverTime)));
  Post(kDownloadNotifyTotal, static_cast<LPARAM>(m_total));
  Post(kDownloadNotifyPosition, static_cast<LPARAM>(m_position));
  run.result = kDownloadOk;
  run.proceed = true;
  run.passStart = GetTickCount64();
  return true;
}

bool CHttpDownload::OnBlock(Run& run, const char* data, size_t size) {
  if (!run.proceed) return false;
  if (!WriteAll(run.fd, data, size)) {
    run.writeFailed = true;
    return false;
  }
  m_bytesRead += static_cast<std::uint32_t>(size);
  m_position += static_cast<std::uint32_t>(size);
  Post(kDownloadNotifyPosition, static_cast<LPARAM>(m_position));
  if (IsStopRequested()) {
    run.stopped = true;
    return false;
  }
  const std::uint64_t elapsed = GetTickCount64() - run.passStart;
  const int interval = m_pacingMs.load();
  if (interval > 0 && elapsed < static_cast<std::uint64_t>(interval)) {
    run.totalSleep += Wake().Pause(static_cast<DWORD>(interval - static_cast<int>(elapsed)),
                                   [this] { return IsStopRequested() || !IsSessionOpen(); });
  }
  run.passStart = GetTickCount64();
  return true;
}

void CHttpDownload::Commit(std::time_t serverTime) {
  if (!m_backupFolder.empty()) Backup();
  // The new file replaces the old one in a single rename, so the destination is never missing or half there.
  if (m_context == nullptr) {
    if (::rename(m_tempPath.c_str(), m_destination.c_str()) != 0) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload cannot move %s into place", m_tempPath.c_str());
      return;
    }
  } else {
    if (!CopyWithoutHeader(m_tempPath, m_destination)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload cannot copy %s into place", m_tempPath.c_str());
      return;
    }
    RemoveFile(m_tempPath);
    CopyTextZeroFilled(m_context->path, sizeof(m_context->path), m_destination);
    m_context->state = kContextComplete;
  }
  const struct timespec times[2] = {{0, UTIME_NOW}, {serverTime, 0}};
  if (::utimensat(AT_FDCWD, m_destination.c_str(), times, 0) != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload cannot stamp %s", m_destination.c_str());
  }
}

void CHttpDownload::Backup() {
  FileStatus old;
  if (!GetFileStatus(m_destination, &old) || old.isFolder) return;
  // Make it writable (Windows' "normal" attributes) without taking anything else away.
  struct stat mode {};
  if (::stat(m_destination.c_str(), &mode) == 0) ::chmod(m_destination.c_str(), (mode.st_mode & 07777) | S_IWUSR);
  const size_t slash = m_destination.rfind('/');
  const std::string name = slash == std::string::npos ? m_destination : m_destination.substr(slash + 1);
  const std::string stamp = CTime(old.lastWriteTime).Format(kTimeTextFormat);
  const size_t dot = name.rfind('.');
  std::string backupName, pattern;
  if (dot != std::string::npos) {
    backupName = name.substr(0, dot) + stamp + name.substr(dot);
    pattern = name.substr(0, dot) + "*" + name.substr(dot);
  } else {
    backupName = name + stamp;
    pattern = name + "*.*";
  }
  // A name holding wildcards of its own would widen the pattern to other files: such names only add a backup.
  if (name.find_first_of("*?") == std::string::npos) {
    for (const FileFindData& found : FindFiles(m_backupFolder, pattern)) {
      if (!found.status.isFolder) RemoveFile(m_backupFolder + found.name);
    }
  }
  std::error_code error;
  std::filesystem::copy_file(m_destination, m_backupFolder + backupName,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHttpDownload cannot back up %s: %s", m_destination.c_str(),
              error.message().c_str());
  }
}
