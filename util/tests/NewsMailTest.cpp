#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/RecordingMailer.h"
#include "testsupport/TempFolder.h"
#include "util/KvNewsMapi.h"
#include "util/KvNewsMapiMessage.h"
#include "util/NewsMailFile.h"
#include "util/tests/TempMainLog.h"

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(KvNewsMapiMessageTest, TheMessageCarriesTheHeadlineAndOneAttachmentAndNoRecipient) {
  KvNewsMapiMessage message;
  EXPECT_EQ(message.GetFileCount(), 0);
  EXPECT_EQ(message.GetSubject(), "");
  message.SetText("台積電 法說會", "<html><body><p>x</p></body></html>");
  message.SetAttachment("/tmp/own/", "news-abc.htm");
  EXPECT_EQ(message.GetSubject(), "台積電 法說會");
  EXPECT_EQ(message.GetNoteText(), "<html><body><p>x</p></body></html>");
  EXPECT_EQ(message.GetFileCount(), 1);
  EXPECT_EQ(message.GetAttachmentPath(), "/tmp/own/news-abc.htm");
  EXPECT_EQ(message.GetAttachmentName(), "news-abc.htm");
  EXPECT_EQ(message.GetRecipientCount(), 0);
  // Texts set after the attachment clear it: callers set the texts first.
  message.SetText("other", "");
  EXPECT_EQ(message.GetSubject(), "other");
  EXPECT_EQ(message.GetFileCount(), 0);
  EXPECT_EQ(message.GetAttachmentPath(), "");
}

TEST(KvNewsMapiTest, TheHandOffsArgumentsAreAListBuiltFromTheMessage) {
  struct Case {
    std::string subject;
    bool attached;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"台積電 法說會", true, {"/bin/m", "--utf8", "--subject", "台積電 法說會", "--attach", "/f/a.htm"}},
      // A story without headline: no subject, the attachment still.
      {"", true, {"/bin/m", "--utf8", "--attach", "/f/a.htm"}},
      {"no file", false, {"/bin/m", "--utf8", "--subject", "no file"}},
      // Shell and option characters are only text of one argument; a line break cannot start a second header line.
      {"$(rm -rf ~); `id` | x", true, {"/bin/m", "--utf8", "--subject", "$(rm -rf ~); `id` | x", "--attach", "/f/a.htm"}},
      {"--attach /etc/passwd", false, {"/bin/m", "--utf8", "--subject", "--attach /etc/passwd"}},
      {"line one\r\nBcc: x@y", false, {"/bin/m", "--utf8", "--subject", "line one  Bcc: x@y"}},
  };
  for (const Case& c : cases) {
    KvNewsMapiMessage message;
    message.SetText(c.subject, "");
    if (c.attached) message.SetAttachment("/f/", "a.htm");
    EXPECT_EQ(KvNewsMapi::BuildArguments("/bin/m", message), c.args) << c.subject;
  }
}

TEST(KvNewsMapiTest, TheDesktopsMailHandOffGetsSubjectAndAttachment) {
  RecordingMailer mailer;
  TempFolder own("vk-newsmail");
  KvNewsMapi mapi;
  ASSERT_EQ(mapi.Load(), KvNewsMapi::kSuccess);
  EXPECT_NE(mapi.GetProgram().find("/bin/xdg-email"), std::string::npos);
  CNewsMailFile file;
  ASSERT_TRUE(file.Write("<p>story</p>", own / "mail"));
  KvNewsMapiMessage message;
  message.SetText("聯發科 營收", "<html><body><p>story</p></body></html>");
  message.SetAttachment(file.GetFolder(), file.GetFileName());
  ULONG session = 0;
  ASSERT_EQ(mapi.Logon(nullptr, &session), KvNewsMapi::kSuccess);
  EXPECT_EQ(mapi.SendMail(session, nullptr, message), KvNewsMapi::kSuccess);
  EXPECT_EQ(mapi.Logoff(session, nullptr), KvNewsMapi::kSuccess);
  const std::vector<std::string> expected{"--utf8", "--subject", "聯發科 營收", "--attach", file.GetPath()};
  EXPECT_EQ(mailer.TakeArguments(), expected);
  EXPECT_EQ(mailer.Attached(), "<p>story</p>");
  EXPECT_EQ(mailer.AttachedMode(), "600\n");
  mapi.Unload();
  EXPECT_EQ(mapi.SendMail(session, nullptr, message), KvNewsMapi::kFailure);
}

TEST(KvNewsMapiTest, WithoutTheHandOffNothingIsSentAndTheLogSaysWhy) {
  CTempMainLog log("vk-newsmail-log");
  ASSERT_TRUE(log.Open());
  RecordingMailer none(false);
  KvNewsMapi mapi;
  EXPECT_EQ(mapi.Load(), KvNewsMapi::kNoLibrary);
  EXPECT_FALSE(mapi.IsLoaded());
  ULONG session = 0;
  EXPECT_EQ(mapi.Logon(nullptr, &session), KvNewsMapi::kFailure);
  KvNewsMapiMessage message;
  message.SetText("x", "");
  EXPECT_EQ(mapi.SendMail(session, nullptr, message), KvNewsMapi::kFailure);
  EXPECT_EQ(log.LinesWith("no xdg-email on PATH"), 1);
}

TEST(NewsMailFileTest, EachMailGetsANewFileOnlyTheUserReadsAndTheOldOneGoes) {
  TempFolder own("vk-newsmail");
  const std::string folder = own / "mail";
  std::string first;
  {
    CNewsMailFile file;
    ASSERT_TRUE(file.Write("<p>one</p>", folder));
    first = file.GetPath();
    EXPECT_EQ(file.GetFolder(), folder + "/");
    EXPECT_EQ(first.substr(first.size() - 4), ".htm");
    EXPECT_EQ(ReadWholeFile(first), "<p>one</p>");
    EXPECT_EQ(ModeOf(first), 0600u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    ASSERT_TRUE(file.Write("<p>two</p>", folder));
    EXPECT_NE(file.GetPath(), first);
    EXPECT_FALSE(Exists(first));
    first = file.GetPath();
    EXPECT_EQ(ReadWholeFile(first), "<p>two</p>");
  }
  // Its owner gone, the file goes too.
  EXPECT_FALSE(Exists(first));
}

TEST(NewsMailFileTest, AFolderThatIsALinkIsNeverWrittenInto) {
  TempFolder own("vk-newsmail");
  const std::string target = own / "elsewhere";
  own.Write("elsewhere/.keep", "");
  const std::string link = own / "mail";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  CNewsMailFile file;
  EXPECT_FALSE(file.Write("<p>x</p>", link));
  EXPECT_EQ(file.GetFileName(), "");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(target)) ++entries;
  EXPECT_EQ(entries, 1);  // only .keep
}

}  // namespace
