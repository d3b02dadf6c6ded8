#pragma once
// A stand-in for the desktop's mail hand-off ("xdg-email") on a test's PATH: it records the arguments it was
// started with, and a copy and the mode of the file it was asked to attach, as the mail program reads it then.

#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"

class RecordingMailer {
 public:
  // installed: a recording xdg-email heads PATH; otherwise PATH names only an empty folder, so none is found.
  explicit RecordingMailer(bool installed = true) : folder_("vk-mailer") {
    const char* old = ::getenv("PATH");
    hadPath_ = old != nullptr;
    if (hadPath_) oldPath_ = old;
    const std::string out = folder_ / "mail";
    folder_.Write("bin/.keep", "");
    if (installed) {
      const std::string script = folder_.Write(
          "bin/xdg-email",
          "#!/bin/sh\n"
          "out='" + out + "'\n"
          ": > \"$out.part\"\n"
          "prev=''\n"
          "for a in \"$@\"; do\n"
          "  printf '%s\\n' \"$a\" >> \"$out.part\"\n"
          "  if [ \"$prev\" = --attach ]; then cat \"$a\" > \"$out.attached\"; stat -c %a \"$a\" > \"$out.mode\"; fi\n"
          "  prev=\"$a\"\n"
          "done\n"
          "mv \"$out.part\" \"$out.args\"\n");
      ::chmod(script.c_str(), 0700);
    }
    const std::string path = installed ? folder_ / "bin" + ":/usr/bin:/bin" : folder_ / "bin";
    ::setenv("PATH", path.c_str(), 1);
  }
  ~RecordingMailer() {
    if (hadPath_)
      ::setenv("PATH", oldPath_.c_str(), 1);
    else
      ::unsetenv("PATH");
  }
  RecordingMailer(const RecordingMailer&) = delete;
  RecordingMailer& operator=(const RecordingMailer&) = delete;

  // The arguments of the next hand-off (after the program's own name), waited for; empty when none came. The record is
  // taken, so a later call waits for the next hand-off.
  std::vector<std::string> TakeArguments(int timeoutMs = 10000) {
    const std::string args = folder_ / "mail.args";
    struct stat info {};
    if (!SpinUntil([&] { return ::stat(args.c_str(), &info) == 0; }, timeoutMs)) return {};
    std::vector<std::string> lines;
    std::string text = ReadWholeFile(args);
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      start = end == std::string::npos ? text.size() : end + 1;
    }
    attached_ = ReadWholeFile(folder_ / "mail.attached");
    mode_ = ReadWholeFile(folder_ / "mail.mode");
    ::unlink(args.c_str());
    ::unlink((folder_ / "mail.attached").c_str());
    ::unlink((folder_ / "mail.mode").c_str());
    return lines;
  }
  // What the attached file held and its mode in octal ("600\n"), when the last hand-off taken read it.
  const std::string& Attached() const { return attached_; }
  const std::string& AttachedMode() const { return mode_; }

 private:
  TempFolder folder_;
  bool hadPath_ = false;
  std::string oldPath_;
  std::string attached_;
  std::string mode_;
};
