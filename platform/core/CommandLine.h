#pragma once
// Splitting a command line into words the way a shell-less program reads it: blanks and tabs separate words,
// double quotes group blanks into one word and are dropped, and "" is an empty word.

#include <string>
#include <vector>

std::vector<std::string> SplitCommandLineWords(const std::string& line);
