#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "util/DownloadConstants.h"
#include "util/DownloadContext.h"
#include "util/HttpDownload.h"
#include "util/HttpDownloadThread.h"
#include "util/tests/LoopbackFileServer.h"

namespace {

using File = CLoopbackFileServer::File;
constexpr std::time_t kModifiedTime = 1709634030;  // Tue, 05 Mar 2024 10:20:30 GMT
constexpr int kNone = -1;

std::string Pattern(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 7 + i / 251) % 251);
  return body;
}

const std::string kBody = Pattern(30000);

// The record as an earlier, partial run left it (the caller keeps it between runs; the file starts with it).
DownloadContext StoredRecord(std::uint32_t count) {
  DownloadContext record;
  InitDownloadContext(&record);
  record.count = count;
  record.total = static_cast<std::uint32_t>(kBody.size());
  std::strcpy(record.serverTime, "20240305102030");
  record.state = kContextPartial;
  return record;
}

void SetTime(const std::string& path, std::time_t t) {
  const struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::time_t TimeOf(const std::string& path) {
  FileStatus status;
  return GetFileStatus(path, &status) ? status.lastWriteTime : 0;
}

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const FileFindData& found : FindFiles(folder, "*.*")) names.push_back(found.name);
  return names;
}

enum class Dest { Body, Old, None };

TEST(HttpDownloadTest, ResumeCurrencyAndFailures) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  File whole{kBody, kModifiedTime};
  File noRanges = whole;
  noRanges.ignoreRange = true;
  File refused = whole;
  refused.status = 416;
  File cutShort{kBody.substr(0, 1000), kModifiedTime};
  cutShort.announce = kBody.size();
  const std::time_t quoteTime = CTime(2024, 3, 5, 10, 20, 30).GetTime();  // local time, as the backup names it
  const struct Row {
    const char* name;
    File file;
    int tempBody;        // kNone: no temporary file; else how many bytes follow its record (if any)
    bool tempJunk;       // those bytes are not the body's
    bool context;
    int destSize;        // kNone: no destination; else a destination of other bytes
    std::time_t destTime;
    bool backup;
    int result;
    const char* range;   // the Range header the server saw ("-": none)
    Dest dest;
    int tempLeft;        // kNone: no temporary file afterwards; else its size
    std::uint32_t state;
  } rows[] = {
      {"fresh", whole, kNone, false, false, kNone, 0, false, 0, "-", Dest::Body, kNone, 0},
      {"fresh with a record", whole, kNone, false, true, kNone, 0, false, 0, "-", Dest::Body, kNone, kContextComplete},
      {"resume from 1000", whole, 1000, false, false, kNone, 0, false, 0, "bytes=1000-", Dest::Body, kNone, 0},
      {"resume from 424 after the record", whole, 424, false, true, kNone, 0, false, 0, "bytes=424-", Dest::Body,
       kNone, kContextComplete},
      {"200 to a range starts over", noRanges, 1000, true, false, kNone, 0, false, 0, "bytes=1000-", Dest::Body, kNone,
       0},
      {"200 to a range starts over with a new record", noRanges, 424, true, true, kNone, 0, false, 0, "bytes=424-",
       Dest::Body, kNone, kContextComplete},
      {"416 drops the temporary file", refused, 1000, false, false, kNone, 0, false, -2, "bytes=1000-", Dest::None,
       kNone, 0},
      {"no Last-Modified", File{kBody, 0}, kNone, false, false, kNone, 0, false, -2, "-", Dest::None, kNone, 0},
      {"Content-Length 0", File{"", kModifiedTime}, kNone, false, false, kNone, 0, false, -2, "-", Dest::None, 0, 0},
      {"server closes early", cutShort, kNone, false, true, kNone, 0, false, -2, "-", Dest::None,
       static_cast<int>(kDownloadContextSize) + 1000, kContextPartial},
      {"1 second newer is current", whole, kNone, false, true, static_cast<int>(kBody.size()), kModifiedTime + 1, false,
       0, "-", Dest::Old, kNone, kContextComplete},
      {"1 second older is current", whole, kNone, false, false, static_cast<int>(kBody.size()), kModifiedTime - 1, false,
       0, "-", Dest::Old, kNone, 0},
      {"3 seconds off downloads", whole, kNone, false, false, static_cast<int>(kBody.size()), kModifiedTime + 3, false,
       0, "-", Dest::Body, kNone, 0},
      {"another size downloads", whole, kNone, false, false, 5, kModifiedTime, false, 0, "-", Dest::Body, kNone, 0},
      {"404", File{"gone", kModifiedTime, 404}, kNone, false, false, kNone, 0, false, -2, "-", Dest::None, kNone, 0},
      {"500", File{"down", kModifiedTime, 500}, 1000, false, false, kNone, 0, false, -2, "bytes=1000-", Dest::None, 1000,
       0},
      {"backup of the replaced file", whole, kNone, false, false, 7, quoteTime, true, 0, "-", Dest::Body, kNone, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder dir;
    server.Put("/Quote.dll", row.file);
    const std::string dest = dir / "Quote.dll";
    const std::string temp = dest + ".wn!";
    DownloadContext context;
    InitDownloadContext(&context);
    if (row.tempBody != kNone) {
      const std::string bytes = row.tempJunk ? std::string(static_cast<size_t>(row.tempBody), 'j')
                                             : kBody.substr(0, static_cast<size_t>(row.tempBody));
      if (row.context) context = StoredRecord(static_cast<std::uint32_t>(row.tempBody));
      const std::string record(reinterpret_cast<const char*>(&context), sizeof(context));
      dir.Write("Quote.dll.wn!", (row.context ? record : std::string()) + bytes);
    }
    const std::string old(row.destSize == kNone ? 0 : static_cast<size_t>(row.destSize), 'o');
    if (row.destSize != kNone) {
      dir.Write("Quote.dll", old);
      SetTime(dest, row.destTime);
    }
    CHttpDownload download;
    const std::string backups = dir / "backup";
    if (row.backup) {
      dir.Write("backup/Quote20200101000000.dll", "older");
      dir.Write("backup/QuoteOld.dll", "older");
      dir.Write("backup/Other.dll", "keep");
      ASSERT_TRUE(download.SetBackupFolder(backups));
    }
    std::strcpy(context.version, "1.2.3");
    if (row.context) download.SetContext(&context);
    download.OpenSession();

    EXPECT_EQ(download.Download("  " + server.Url("/Quote.dll") + " ", dest), row.result);
    const CLoopbackFileServer::Seen seen = server.Requests().back();
    EXPECT_EQ(seen.Header("Range"), row.range);
    EXPECT_EQ(seen.Header("Pragma"), "no-cache");
    EXPECT_EQ(seen.Header("Cache-Control"), "no-cache");
    switch (row.dest) {
      case Dest::Body:
        EXPECT_TRUE(ReadWholeFile(dest) == kBody);
        EXPECT_EQ(TimeOf(dest), kModifiedTime) << "stamped with the server's time";
        break;
      case Dest::Old:
        EXPECT_EQ(ReadWholeFile(dest), old);
        break;
      case Dest::None:
        EXPECT_FALSE(PathExists(dest));
        break;
    }
    FileStatus left;
    EXPECT_EQ(GetFileStatus(temp, &left) ? static_cast<int>(left.size) : kNone, row.tempLeft);
    if (row.context) {
      EXPECT_TRUE(IsDownloadContext(context));
      EXPECT_EQ(context.state, row.state);
      EXPECT_STREQ(context.version, "1.2.3") << "the caller's fields stay";
      if (row.state == kContextComplete) {
        EXPECT_STREQ(context.path, dest.c_str());
        EXPECT_EQ(context.count, kBody.size());
        EXPECT_EQ(context.total, kBody.size());
        EXPECT_STREQ(context.serverTime, "20240305102030");
      }
    }
    if (row.backup) {
      EXPECT_EQ(Listing(backups), (std::vector<std::string>{"Other.dll", "Quote20240305102030.dll"}));
      EXPECT_EQ(ReadWholeFile(backups + "/Quote20240305102030.dll"), old);
    }
  }
}

// The record is a file format: a download cut short leaves its bytes where readers expect them.
TEST(HttpDownloadTest, RecordOnDiskIsByteExact) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  File cutShort{kBody.substr(0, 1000), kModifiedTime};
  cutShort.announce = 4000;
  server.Put("/f.bin", cutShort);
  TempFolder dir;
  DownloadContext context;
  InitDownloadContext(&context);
  std::strcpy(context.code1, "AB");
  CHttpDownload download;
  download.SetContext(&context);
  download.OpenSession();
  ASSERT_EQ(download.Download(server.Url("/f.bin"), dir / "f.bin"), -2);
  const std::string file = ReadWholeFile(dir / "f.bin.wn!");
  ASSERT_EQ(file.size(), 576u + 1000u);
  std::string expected(576, '\0');
  const std::uint32_t count = 1000, total = 4000;
  std::memcpy(&expected[0], &count, 4);  // the count is rewritten after the transfer
  std::memcpy(&expected[4], &total, 4);
  std::memcpy(&expected[8], "20240305102030", 14);
  std::memcpy(&expected[36], "AB", 2);
  std::memcpy(&expected[564], "PELLAMY!", 8);
  EXPECT_TRUE(file.substr(0, 576) == expected);
  EXPECT_TRUE(file.substr(576) == kBody.substr(0, 1000));
  // The next attempt continues after the record.
  server.Put("/f.bin", File{kBody.substr(0, 4000), kModifiedTime});
  ASSERT_EQ(download.Download(server.Url("/f.bin"), dir / "f.bin"), 0);
  EXPECT_EQ(server.Requests().back().Header("Range"), "bytes=1000-");
  EXPECT_TRUE(ReadWholeFile(dir / "f.bin") == kBody.substr(0, 4000));
}

TEST(HttpDownloadTest, Settings) {
  const struct {
    int rate;
    int result;
    int interval;
  } rates[] = {{10240, 7, 7}, {5120, 15, 15}, {0, -1, 15}, {1, 80000, 80000}, {-3, -1, 80000}, {100000000, 0, 0}};
  CHttpDownload download;
  EXPECT_EQ(download.GetPacingInterval(), 7);
  for (const auto& row : rates) {
    EXPECT_EQ(download.SetRate(row.rate), row.result) << row.rate;
    EXPECT_EQ(download.GetPacingInterval(), row.interval) << row.rate;
  }
  TempFolder dir;
  dir.Write("plain", "x");
  EXPECT_FALSE(download.SetBackupFolder(""));
  EXPECT_FALSE(download.SetBackupFolder(dir / "plain/sub"));
  EXPECT_TRUE(download.SetBackupFolder(dir / "made/here"));
  EXPECT_TRUE(FolderExists(dir / "made/here"));
  CWnd window;
  ASSERT_TRUE(window.CreateHidden("DownloadOwner"));
  download.SetNotifyWindow(window.GetSafeHwnd());
  EXPECT_EQ(download.GetNotifyWindow(), window.GetSafeHwnd());
  const HWND gone = window.GetSafeHwnd();
  window.DestroyWindow();
  download.SetNotifyWindow(gone);
  EXPECT_EQ(download.GetNotifyWindow(), nullptr);
  // Bad arguments never reach the network.
  download.OpenSession();
  EXPECT_EQ(download.Download("   ", dir / "x"), -1);
  EXPECT_EQ(download.Download("ftp://h.example/x", dir / "x"), -1);
  EXPECT_EQ(download.Download("http://h.example/x", " "), -1);
}

// A window that keeps every progress message, in order.
class ProgressLog : public CWnd {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> seen;
  bool flushed = false;
  static constexpr UINT kFlush = WM_USER + 1;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DOWNLOAD_PROGRESS) {
      seen.emplace_back(wParam, lParam);
      return 0;
    }
    if (message == kFlush) {
      flushed = true;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // Handles everything posted so far (messages to one window keep their order).
  void Flush() {
    flushed = false;
    PostMessage(kFlush);
    ASSERT_TRUE(SpinUntil([this] { return flushed; }));
  }
  bool Saw(WPARAM what) const {
    for (const auto& [w, l] : seen) {
      if (w == what) return true;
    }
    return false;
  }
};

TEST(HttpDownloadTest, ThreadReportsProgressThenTheResult) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  server.Put("/ok.bin", File{kBody, kModifiedTime});
  const struct {
    const char* path;
    WPARAM last;
    bool progress;
  } rows[] = {{"/ok.bin", kDownloadNotifyDone, true}, {"/missing.bin", kDownloadNotifyFailed, false}};
  for (const auto& row : rows) {
    TempFolder dir;
    ProgressLog log;
    ASSERT_TRUE(log.CreateHidden("DownloadOwner"));
    CHttpDownloadThread download;
    ASSERT_TRUE(download.SetParam(server.Url(row.path), dir / "out.bin"));
    download.SetNotifyWindow(log.GetSafeHwnd());
    download.OpenSession();
    ASSERT_TRUE(download.Start());
    ASSERT_TRUE(SpinUntil([&] { return log.Saw(row.last); }, 20000)) << row.path;
    ASSERT_FALSE(log.seen.empty());
    EXPECT_EQ(log.seen.back().second, reinterpret_cast<LPARAM>(&download.GetParamDestination()));
    if (row.progress) {
      ASSERT_GE(log.seen.size(), 5u);
      EXPECT_EQ(log.seen[0], std::make_pair(kDownloadNotifyServerTime, static_cast<LPARAM>(kModifiedTime)));
      EXPECT_EQ(log.seen[1], std::make_pair(kDownloadNotifyTotal, static_cast<LPARAM>(kBody.size())));
      EXPECT_EQ(log.seen[2], std::make_pair(kDownloadNotifyPosition, static_cast<LPARAM>(0)));
      EXPECT_EQ(log.seen[log.seen.size() - 2],
                std::make_pair(kDownloadNotifyPosition, static_cast<LPARAM>(kBody.size())));
      EXPECT_TRUE(ReadWholeFile(dir / "out.bin") == kBody);
    } else {
      EXPECT_EQ(log.seen.size(), 1u);
    }
  }
  CHttpDownloadThread idle;
  EXPECT_FALSE(idle.Start());
  EXPECT_FALSE(idle.SetParam("", "x"));
  EXPECT_FALSE(idle.IsRunning());
}

TEST(HttpDownloadTest, StoppedThreadKeepsTheTemporaryFileAndSaysNothing) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  File held{Pattern(100000), kModifiedTime};
  held.holdAfter = 20000;
  server.Put("/big.bin", held);
  TempFolder dir;
  dir.Write("big.bin", "previous");
  ProgressLog log;
  ASSERT_TRUE(log.CreateHidden("DownloadOwner"));
  CHttpDownloadThread download;
  ASSERT_TRUE(download.SetParam(server.Url("/big.bin"), dir / "big.bin"));
  download.SetNotifyWindow(log.GetSafeHwnd());
  download.OpenSession();
  ASSERT_TRUE(download.Start());
  EXPECT_TRUE(download.IsRunning());
  // The server holds the body after its first 20000 bytes: stop once they are in.
  ASSERT_TRUE(SpinUntil([&] {
    return !log.seen.empty() && log.seen.back().first == kDownloadNotifyPosition && log.seen.back().second == 20000;
  }, 20000));
  download.Stop();
  EXPECT_FALSE(download.IsRunning());
  download.CloseSession();
  log.Flush();
  EXPECT_FALSE(log.Saw(kDownloadNotifyDone));
  EXPECT_FALSE(log.Saw(kDownloadNotifyFailed));
  EXPECT_EQ(ReadWholeFile(dir / "big.bin"), "previous");
  EXPECT_TRUE(ReadWholeFile(dir / "big.bin.wn!") == held.body.substr(0, 20000));
  server.Release();
}

}  // namespace
