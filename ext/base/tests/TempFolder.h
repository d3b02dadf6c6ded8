#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything in it afterwards.

#include <string>

class CTempFolder {
 public:
  CTempFolder();
  ~CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Reads a whole file (empty when it cannot be read).
std::string ReadWholeFile(const std::string& path);
// The build tree's ready-to-run folder (the tests run under CTest, which sets VK_BINARY_DIR).
std::string DistFolder();
// The source tree's root.
std::string SourceFolder();
