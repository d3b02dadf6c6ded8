/*
 * Gives a test a folder with a unique name that exists as long as its FrameTempDir object, and
 * writes and reads whole files as raw bytes. WriteBytes creates the folders on the way to a file
 * and replaces its earlier content.
 */
#pragma once
// Helpers of the frame tests: a temporary folder removed at the end, and small file writers.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class FrameTempDir {
 public:
  FrameTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vkframeXXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~FrameTempDir() {
    // With an error code remove_all reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  FrameTempDir(const FrameTempDir&) = delete;
  FrameTempDir& operator=(const FrameTempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
