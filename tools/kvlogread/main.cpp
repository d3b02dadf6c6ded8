// kvlogread: prints the lines of the terminal's log files, plain or encrypted with the installation's key.
// Usage: kvlogread [--key-folder DIR] FILE...

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ext/base/KVLog.h"

int main(int argc, char** argv) {
  std::string keyFolder;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--key-folder") == 0 && i + 1 < argc) {
      keyFolder = argv[++i];
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: kvlogread [--key-folder DIR] FILE...\n");
      return 0;
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: kvlogread [--key-folder DIR] FILE...\n");
    return 2;
  }
  int status = 0;
  for (const auto& file : files) {
    std::vector<std::string> lines;
    std::string error;
    BOOL ok = KVLogReadFile(file, keyFolder, lines, error);
    for (const auto& line : lines) std::printf("%s\n", line.c_str());
    if (!ok) {
      std::fprintf(stderr, "kvlogread: %s: %s\n", file.c_str(), error.c_str());
      status = 1;
    } else if (!error.empty()) {
      std::fprintf(stderr, "kvlogread: %s: %s\n", file.c_str(), error.c_str());
    }
  }
  return status;
}
