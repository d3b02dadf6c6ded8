#pragma once
// Downloads one file to disk: resumes a partly downloaded temporary file with a byte range, skips the transfer
// when the destination is already current, paces the transfer to a configured rate, keeps one backup of the
// file it replaces and stamps the new file with the server's modification time. Runs on the caller's thread;
// CHttpDownloadThread runs it on a worker.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/core/WinTypes.h"
#include "util/DownloadConstants.h"
#include "util/DownloadContext.h"
#include "util/HttpFetcher.h"

class CHttpDownload : public CHttpFetcher {
 public:
  CHttpDownload() = default;
  virtual ~CHttpDownload() = default;

  // A stop asked for by a derived class: the transfer ends after its current block (FALSE here).
  virtual BOOL IsStopRequested() { return FALSE; }

  // rate in kilobits per second (1 kilobit = 1024 bits): the pacing becomes 81920000 / (rate * 1024)
  // milliseconds per 10240-byte block, which it returns; 0 returns -1 and changes nothing.
  int SetRate(int rate);
  int GetPacingInterval() const { return m_pacingMs.load(); }
  // The folder that keeps one backup per file name of each file a download replaces; FALSE for an empty name
  // or a folder that neither exists nor can be made.
  BOOL SetBackupFolder(const std::string& folder);
  // Progress goes to this window (WM_DOWNLOAD_PROGRESS); a handle that is no window means none.
  void SetNotifyWindow(HWND window);
  HWND GetNotifyWindow() const { return m_notifyWindow; }
  // The record kept as the temporary file's first 576 bytes; null for none. Not owned.
  void SetContext(DownloadContext* context) { m_context = context; }
  DownloadContext* GetContext() const { return m_context; }

  // kDownloadOk when downloaded, already current or stopped on request; kDownloadLocalError for bad arguments
  // or a local file failure; kDownloadNetError for a network or HTTP failure. The temporary file (destination
  // + ".wn!") outlives failures and stops, so the next call continues from its size.
  int Download(const std::string& url, const std::string& destination);

 protected:
  const std::string& Destination() const { return m_destination; }

 private:
  struct Run;
  // libcurl's header and body callbacks; user is the Run.
  static size_t OnHeaderLine(char* data, size_t size, size_t count, void* user);
  static size_t OnBodyData(char* data, size_t size, size_t count, void* user);
  // What the response's headers decide before any body arrives; false ends the transfer.
  bool OnResponse(Run& run, long status);
  bool OnBlock(Run& run, const char* data, size_t size);
  void Post(WPARAM what, LPARAM value) const;
  void Commit(std::time_t serverTime);
  void Backup();

  std::atomic<int> m_pacingMs{kDefaultPacingMs};
  std::string m_tempPath;
  std::string m_destination;
  std::string m_url;
  std::string m_backupFolder;
  std::uint32_t m_bytesRead = 0;
  std::uint32_t m_position = 0;
  std::uint32_t m_total = 0;
  std::uint32_t m_contentLength = 0;
  BOOL m_append = FALSE;
  HWND m_notifyWindow = nullptr;
  DownloadContext* m_context = nullptr;
};
