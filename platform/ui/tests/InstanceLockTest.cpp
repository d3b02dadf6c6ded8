// The single-instance lock and the channel from a later instance to the first one, with real processes: the
// test process is the first instance, the helper executable the later one.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "platform/core/WinError.h"
#include "platform/ui/InstanceFrame.h"
#include "platform/ui/InstanceLock.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr UINT kOpenMessage = WM_USER + 900;

// The frame manager's stand-in: records WM_COPYDATA texts and program messages.
class FrameMgrWnd : public RecordingWnd {
 public:
  std::vector<std::string> copies;
  std::vector<std::thread::id> copyThreads;

 protected:
  BOOL OnCopyData(CWnd*, COPYDATASTRUCT* data) override {
    copies.emplace_back(static_cast<const char*>(data->lpData), data->cbData);
    copyThreads.push_back(std::this_thread::get_id());
    return 4242;
  }
};

struct HelperRun {
  int exitCode = -1;
  std::string out;
};

// Runs the helper while this process's loop serves the channel.
HelperRun RunHelper(const QStringList& args, std::function<void(QProcess&)> prepare = {},
                    const QString& program = VK_UI_HELPER) {
  QProcess helper;
  if (prepare) prepare(helper);
  helper.start(program, args);
  HelperRun run;
  if (!helper.waitForStarted(5000)) return run;
  SpinUntil([&] { return helper.state() == QProcess::NotRunning; }, 20000);
  helper.waitForFinished(1000);
  run.exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -2;
  run.out = helper.readAllStandardOutput().toStdString();
  return run;
}

mode_t ModeOf(const std::string& path) {
  struct stat st = {};
  return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    ::chmod(runtime_.path().toLocal8Bit().constData(), 0700);
    oldXdg_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    name_ = "E24078EE-475B-4031-B3AF-52DACD68BE42TST" + std::to_string(counter_++);
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", oldXdg_); }

  QTemporaryDir runtime_;
  QByteArray oldXdg_;
  std::string name_;
  static inline int counter_ = 0;
};

TEST_F(InstanceLockTest, FirstInstanceDeliversLaterInstancesRequestsAsRealMessages) {
  AllowRemotePostMessage(kOpenMessage);
  std::unique_ptr<CInstanceLock> lock(CreateMutexA(nullptr, FALSE, name_));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_TRUE(lock->IsOwner());
  FrameMgrWnd frame;
  ASSERT_TRUE(frame.CreateHidden("VESKAFrameMgrTST"));

  struct Row {
    QStringList args;
    int exitCode;
    std::string output;          // a line the helper must print
    std::vector<UINT> posted;    // program messages the frame must have got
    std::vector<std::string> copies;
  };
  const QString name = QString::fromStdString(name_);
  const std::vector<Row> rows = {
      {{"open", name, "VESKAFrameMgrTST"}, 0, "lasterror=183", {kOpenMessage}, {}},
      {{"copydata", name, "VESKAFrameMgrTST", "ShellCmd:x,k,2330,"}, 0, "result=4242", {}, {"ShellCmd:x,k,2330,"}},
      {{"copydata", name, "VESKAFrameMgrTST", "reloadOvai,abc"}, 0, "result=4242", {}, {"reloadOvai,abc"}},
      // Only the allowed message crosses as a posted message.
      {{"post", name, "VESKAFrameMgrTST", QString::number(WM_USER + 1)}, 4, "found=1", {}, {}},
      {{"post", name, "VESKAFrameMgrTST", QString::number(WM_CLOSE)}, 4, "found=1", {}, {}},
      // No window of that class in the first instance.
      {{"open", name, "VESKAFrameMgrOTHER"}, 3, "found=0", {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.join(' ').toStdString());
    const size_t before = frame.Log().size();
    frame.copies.clear();
    frame.copyThreads.clear();
    const HelperRun run = RunHelper(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.out;
    EXPECT_NE(run.out.find(row.output), std::string::npos) << run.out;
    SpinUntil([&] { return frame.Log().size() >= before + row.posted.size(); }, 2000);
    std::vector<UINT> posted;
    for (size_t i = before; i < frame.Log().size(); ++i) posted.push_back(frame.Log()[i].msg);
    EXPECT_EQ(posted, row.posted);
    EXPECT_EQ(frame.copies, row.copies);
    for (auto id : frame.copyThreads) EXPECT_EQ(id, std::this_thread::get_id());
  }
  EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
}

TEST_F(InstanceLockTest, SecondLockOfTheSameNameReportsAlreadyExists) {
  std::unique_ptr<CInstanceLock> first(CreateMutexA(nullptr, FALSE, name_));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  std::unique_ptr<CInstanceLock> second(CreateMutexA(nullptr, FALSE, name_));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_FALSE(second->IsOwner());
  EXPECT_TRUE(second->HeldElsewhere());
  std::unique_ptr<CInstanceLock> other(CreateMutexA(nullptr, FALSE, name_ + "X"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  // Socket and lock live in the private runtime folder.
  EXPECT_EQ(QFileInfo(QString::fromStdString(first->SocketPath())).absolutePath(), QDir(runtime_.path()).absolutePath());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(first->SocketPath())));
}

TEST_F(InstanceLockTest, ALockLeftByAProcessThatEndedIsTakenOver) {
  const HelperRun run = RunHelper({"acquire", QString::fromStdString(name_)});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("lasterror=0"), std::string::npos) << run.out;
  // The helper ended without releasing its lock (the handle is never closed): the lock is stale now.
  std::unique_ptr<CInstanceLock> lock(CreateMutexA(nullptr, FALSE, name_));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_TRUE(lock->IsOwner());
}

TEST_F(InstanceLockTest, WithoutAPrivateRuntimeFolderAPrivateFallbackIsMade) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", tmp.path().toLocal8Bit());
  const std::string fallback = tmp.path().toStdString() + "/veskavelt-" + std::to_string(getuid());
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"unset", [] { qunsetenv("XDG_RUNTIME_DIR"); }},
      {"open to others", [&] {
         ::chmod(runtime_.path().toLocal8Bit().constData(), 0755);
         qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_EQ(CInstanceLock::RuntimeFolder(), fallback);
    EXPECT_EQ(ModeOf(fallback), 0700u);
  }
  // A fallback folder that someone opened up is refused rather than used.
  ::chmod(fallback.c_str(), 0777);
  EXPECT_EQ(CInstanceLock::RuntimeFolder(), "");
  std::unique_ptr<CInstanceLock> lock(CreateMutexA(nullptr, FALSE, name_));
  EXPECT_EQ(lock, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // The program then runs as the first instance, without lock or channel.
  CInstanceLock direct(name_);
  EXPECT_TRUE(direct.Acquire());
  EXPECT_FALSE(direct.IsOwner());
  EXPECT_FALSE(direct.HeldElsewhere());
  ::chmod(fallback.c_str(), 0700);
  qputenv("TMPDIR", oldTmp);
}

// Another user can neither reach the channel nor see the first instance (needs root to become another user).
TEST_F(InstanceLockTest, AnotherUserReachesNothing) {
  std::unique_ptr<CInstanceLock> lock(CreateMutexA(nullptr, FALSE, name_));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(ModeOf(runtime_.path().toStdString()), 0700u);
  FrameMgrWnd frame;
  ASSERT_TRUE(frame.CreateHidden("VESKAFrameMgrTST"));
  if (getuid() != 0) return;  // the folder check above is what an unprivileged run can show
  QTemporaryDir otherTmp;
  ::chmod(otherTmp.path().toLocal8Bit().constData(), 0777);
  auto asNobody = [&](QProcess& p) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", otherTmp.path());
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    });
  };
  // The other user runs its own copy of the helper: the build tree may lie in a folder only we can open.
  const QString helperCopy = otherTmp.path() + "/helper";
  ASSERT_TRUE(QFile::copy(VK_UI_HELPER, helperCopy));
  ::chmod(helperCopy.toLocal8Bit().constData(), 0755);
  const HelperRun raw = RunHelper({"raw", QString::fromStdString(lock->SocketPath())}, asNobody, helperCopy);
  ASSERT_EQ(raw.exitCode, 0) << raw.out;
  EXPECT_NE(raw.out.find("connected=0"), std::string::npos) << raw.out;
  const HelperRun open = RunHelper({"open", QString::fromStdString(name_), "VESKAFrameMgrTST"}, asNobody, helperCopy);
  EXPECT_EQ(open.out.find("lasterror=183"), std::string::npos) << open.out;
  EXPECT_NE(open.exitCode, 0);
  SpinFor(50);
  EXPECT_TRUE(frame.Log().empty());
  EXPECT_TRUE(frame.copies.empty());
}

// A later instance's request that arrives while the main thread waits for the service thread is handled only
// after the wait; the later instance stays blocked until then.
TEST_F(InstanceLockTest, RequestsArrivingDuringTheWaitAreHandledAfterIt) {
  std::unique_ptr<CInstanceLock> lock(CreateMutexA(nullptr, FALSE, name_));
  ASSERT_NE(lock, nullptr);
  FrameMgrWnd frame;
  ASSERT_TRUE(frame.CreateHidden("VESKAFrameMgrTST"));
  QProcess helper;
  helper.start(VK_UI_HELPER, {"copydata", QString::fromStdString(name_), "VESKAFrameMgrTST", "2330"});
  ASSERT_TRUE(helper.waitForStarted(5000));
  EXPECT_FALSE(WaitHandlingSends([] { return false; }, 1500));
  EXPECT_TRUE(frame.copies.empty());
  EXPECT_NE(helper.state(), QProcess::NotRunning);  // still blocked in its SendMessage
  ASSERT_TRUE(SpinUntil([&] { return helper.state() == QProcess::NotRunning; }, 10000));
  EXPECT_EQ(frame.copies, std::vector<std::string>{"2330"});
  EXPECT_NE(helper.readAllStandardOutput().toStdString().find("result=4242"), std::string::npos);
}

// The bytes of the channel: each kind of request comes back as it went, and a body cut short, with bytes left
// over, of an unknown kind or a text longer than the body is refused; a head beyond the bound announces nothing.
TEST(InstanceFrame, RequestsRoundTripAndBrokenBodiesAreRefused) {
  InstanceRequest find;
  find.windowClass = "VeskaFrameMgr";
  find.hasTitle = true;
  find.title = "標題";
  InstanceRequest post;
  post.kind = InstanceRequest::kPost;
  post.window = 0x0123456789ABCDEFull;
  post.message = kOpenMessage;
  post.wParam = ~0ull;
  post.lParam = 7;
  InstanceRequest copy;
  copy.kind = InstanceRequest::kCopyData;
  copy.window = 42;
  copy.dwData = 1;
  copy.data = std::string("ShellCmd:a\0b", 12);
  for (const InstanceRequest& request : {find, post, copy}) {
    const std::string frame = EncodeInstanceFrame(request);
    ASSERT_EQ(InstanceFrameLength(frame.data()), frame.size() - kInstanceFrameHeadBytes);
    const std::string body = frame.substr(kInstanceFrameHeadBytes);
    InstanceRequest decoded;
    ASSERT_TRUE(DecodeInstanceRequest(body, &decoded)) << int(request.kind);
    EXPECT_EQ(decoded, request);
    for (size_t cut = 0; cut < body.size(); ++cut)
      EXPECT_FALSE(DecodeInstanceRequest(body.substr(0, cut), &decoded)) << int(request.kind) << " cut at " << cut;
    EXPECT_FALSE(DecodeInstanceRequest(body + "x", &decoded)) << int(request.kind);
  }
  InstanceRequest decoded;
  EXPECT_FALSE(DecodeInstanceRequest(std::string("\x04", 1), &decoded));
  EXPECT_FALSE(DecodeInstanceRequest(std::string("\x03\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF", 21), &decoded));
  EXPECT_EQ(InstanceFrameLength("\x00\x10\x00\x00"), kInstanceMaxFrameBytes);
  EXPECT_EQ(InstanceFrameLength("\x00\x10\x00\x01"), 0u);
  EXPECT_EQ(InstanceFrameLength("\xFF\xFF\xFF\xFF"), 0u);
}

}  // namespace
