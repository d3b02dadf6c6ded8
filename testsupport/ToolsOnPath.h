#pragma once
// Stand-ins for system tools (ping, a route tracer) at the head of a test's PATH: each is a small shell script
// the test writes, so the program's own start of the tool runs a real process whose arguments a test can read.

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "testsupport/TempFolder.h"

class ToolsOnPath {
 public:
  // withSystem: the system's folders follow the test's; otherwise only the test's tools are found.
  explicit ToolsOnPath(bool withSystem = true) : folder_("vk-tools") {
    const char* old = ::getenv("PATH");
    hadPath_ = old != nullptr;
    if (hadPath_) oldPath_ = old;
    folder_.Write("bin/.keep", "");
    const std::string path = withSystem ? folder_ / "bin" + ":/usr/bin:/bin" : folder_ / "bin";
    ::setenv("PATH", path.c_str(), 1);
  }
  ~ToolsOnPath() {
    if (hadPath_)
      ::setenv("PATH", oldPath_.c_str(), 1);
    else
      ::unsetenv("PATH");
  }
  ToolsOnPath(const ToolsOnPath&) = delete;
  ToolsOnPath& operator=(const ToolsOnPath&) = delete;

  // A tool named name running the shell text body; its full path.
  std::string Add(const std::string& name, const std::string& body) {
    const std::string script = folder_.Write("bin/" + name, "#!/bin/sh\n" + body);
    ::chmod(script.c_str(), 0700);
    return script;
  }
  // A file beside the tools, for what a tool writes down.
  std::string operator/(const std::string& name) const { return folder_ / name; }

 private:
  TempFolder folder_;
  bool hadPath_ = false;
  std::string oldPath_;
};
