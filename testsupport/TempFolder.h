#pragma once
// A fresh folder of one test under the system's temporary folder, removed with everything in it when the test
// ends, pass or fail: the one temporary folder of every test program. A test process that dies before its
// folders go (a crash, an abort, a kill at its time-out) has them removed as it ends.

#include <string>
#include <string_view>

class TempFolder {
 public:
  // The folder is made by mkdtemp as <temporary folder>/<prefix>-XXXXXX (unique, only this user may enter it), so
  // tests running at once never share one. A test that cannot have its folder cannot run: it stops the program.
  explicit TempFolder(std::string_view prefix = "vk");
  // Folders a test made read-only are made writable again first, so the removal takes all of it.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Leaves the folder and what is in it on the disk when this goes (a person looks at what a failed test left).
  void Keep();

  // Writes a file under the folder (making its parent folders) and returns its full path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
  bool keep_ = false;
};

// A whole file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Writes a whole file (making its parent folders), replacing what it held; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& content);
