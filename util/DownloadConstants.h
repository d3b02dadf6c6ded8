#pragma once
// Numbers of the HTTP fetcher, the resumable download and the download progress dialog.

#include <cstddef>
#include <cstdint>

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// Progress of a download, posted to its notify window; wParam says which (kDownloadNotify...).
constexpr UINT WM_DOWNLOAD_PROGRESS = WM_USER + 424;
constexpr WPARAM kDownloadNotifyServerTime = 1;  // lParam: the server's modification time, seconds since 1970 UTC
constexpr WPARAM kDownloadNotifyTotal = 2;       // lParam: the expected total size in bytes
constexpr WPARAM kDownloadNotifyPosition = 3;    // lParam: the bytes in the temporary file after its header
constexpr WPARAM kDownloadNotifyFailed = 4;      // lParam: const std::string* to the thread's destination path
constexpr WPARAM kDownloadNotifyDone = 5;        // lParam: the same pointer

// Results of CHttpDownload::Download.
constexpr int kDownloadOk = 0;
constexpr int kDownloadLocalError = -1;
constexpr int kDownloadNetError = -2;

// ReadHTML's error codes (it only ever raises the caller's code).
constexpr int kReadHtmlNoResponse = 1;
constexpr int kReadHtmlStatus = 2;
constexpr int kReadHtmlNoMemory = 3;

// CrackUrl's answers.
constexpr int kUrlHttp = 2;
constexpr int kUrlFtp = 1;
constexpr int kUrlOther = 0;
constexpr size_t kMaxUrlHostLength = 256;
constexpr size_t kMaxUrlPathLength = 2048;

// The transfer reads and paces in blocks of this many bytes.
constexpr size_t kDownloadBlockSize = 10240;
// Pacing: milliseconds per block are kRateMsPerBlockFactor / (rate in kilobits per second * 1024).
constexpr std::int64_t kRateMsPerBlockFactor = 81920000;
constexpr int kRateBitsPerKilobit = 1024;
constexpr int kDefaultPacingMs = 7;  // 10240 kilobits per second
// A destination whose time lies this close to the server's (and whose size matches) is current.
constexpr long kCurrentFileSlackSeconds = 2;
// The temporary file is the destination followed by this.
inline constexpr const char* kDownloadTempSuffix = ".wn!";
// The final copy out of a temporary file that carries a context header.
constexpr size_t kDownloadCopyBlock = 1048576;
// How long a stop waits for the download thread.
constexpr DWORD kDownloadStopWaitMs = 5000;
// Redirects a request follows at most.
constexpr long kMaxRedirects = 5;
// ReadHTML never logs more of an address than this.
constexpr size_t kLogUrlLimit = 1024;

// The download progress dialog: its template, controls and texts.
constexpr UINT IDD_DL_PROGRESS = 362;
constexpr int IDC_DL_PROGRESS_BAR = 1295;
constexpr int IDC_DL_PROGRESS_TEXT = 1151;
constexpr UINT IDS_DL_FAILED = 36073;
constexpr UINT IDS_DL_COMPLETED = 36074;
constexpr UINT IDS_DL_CAPTION = 362;
constexpr UINT IDS_DL_LABEL = 363;
constexpr UINT IDS_DL_CANCEL = 364;
// A program whose path holds this is an installer that takes the quiet switches below.
inline constexpr const char* kQuietInstallerMark = "Silverlight";
inline constexpr const char* kQuietInstallerArg1 = "/q";
inline constexpr const char* kQuietInstallerArg2 = "/doNotRequireDRMPrompt";

// kv.ini names the signer of downloaded programs here; a file's detached signature lies beside it.
inline constexpr const char* kUpdateSection = "Update";
inline constexpr const char* kUpdateSignerKey = "SignerCertificate";
inline constexpr const char* kSignatureSuffix = ".p7s";
// A signature file is small; anything larger is refused unread.
constexpr size_t kMaxSignatureBytes = 65536;
// The private folders downloaded programs are copied to, checked and started from: "<prefix>XXXXXX".
inline constexpr const char* kPrivateRunPrefix = "vkrun-";
