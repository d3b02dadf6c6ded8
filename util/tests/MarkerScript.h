#pragma once
// A program for the tests that start downloaded files: a shell script that writes how many arguments it got
// (after its own path when asked) and each on its own line to a marker file (whole, by a rename), so a test
// sees that and how it ran.

#include <string>

// withPath: the first line is the path the script was started from ($0).
inline std::string MarkerScript(const std::string& marker, bool withPath = false) {
  const std::string path = withPath ? "echo \"$0\"; " : "";
  return "#!/bin/sh\n{ " + path + "echo \"$#\"; for a; do printf '%s\\n' \"$a\"; done; } > '" + marker + ".part' && mv '" + marker +
         ".part' '" + marker + "'\n";
}
