#pragma once
// For fuzz targets whose parser reads a file: one folder of the process's own, made at the first use and removed
// at exit, and the input written to a file in it before each run, so no input leaves anything for the next.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <stdlib.h>

class FuzzFolder {
 public:
  static const std::filesystem::path& Path() {
    static FuzzFolder folder;
    return folder.path_;
  }

  // Replaces the file `name` of the folder with the input; the file's path.
  static std::filesystem::path Write(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::filesystem::path file = Path() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
  }

  // Removes the file `name` of the folder when it is there.
  static void Remove(const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(Path() / name, ec);
  }

 private:
  // In memory where the system offers it: the savers flush every file they write, which a disk makes slow.
  FuzzFolder() {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "vk_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

  std::filesystem::path path_;
};
