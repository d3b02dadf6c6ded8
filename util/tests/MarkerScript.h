#pragma once
// A program for the tests that start downloaded files: a shell script that writes how many arguments it got
// and each on its own line to a marker file (whole, by a rename), so a test sees that and how it ran.

#include <string>

inline std::string MarkerScript(const std::string& marker) {
  return "#!/bin/sh\n{ echo \"$#\"; for a; do printf '%s\\n' \"$a\"; done; } > '" + marker + ".part' && mv '" + marker + ".part' '" +
         marker + "'\n";
}
