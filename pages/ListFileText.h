#pragma once
// The text side of the files that keep the user's page lists (page numbers, play lists): the bytes under an XML
// header in the code page it names, and the rewrite of folder paths in such a file when the user's folder moves.

#include <string>

#include "platform/core/WinTypes.h"

// The UTF-8 text in the code page the header names (big5, gb2312/gbk); a character the code page lacks becomes
// an XML character reference. Any other header leaves the text as it is.
std::string EncodeAsDeclared(const std::string& header, const std::string& utf8);

// Reads the file line by line (the last line also without a line break), trims each line at both ends and
// replaces every occurrence of oldText by newText; then makes the file writable and replaces it whole with the
// lines joined by line feeds (with finalBreak each line ends with one). Nothing when a text is empty or the file
// cannot be read (FALSE); a file that cannot be written gives the message box "Can not write to <path>" and
// stays as it was (FALSE).
BOOL RewriteFileFolders(const std::string& path, const std::string& oldText, const std::string& newText, BOOL finalBreak);
