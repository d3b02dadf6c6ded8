#pragma once
// The text side of the files that keep the user's page lists (page numbers, play lists): the bytes under an XML
// header in the code page it names, and the rewrite of folder paths in such a file when the user's folder moves.

#include <string>

#include "config/XmlText.h"
#include "platform/core/WinTypes.h"

// The text with every whole occurrence of the folder path from replaced by to. Whole: the path is not part of a
// longer name at either end (/a/User is not in /b/a/User, nor in /a/UserPane.htm); a separator, a quote, a
// bracket or a line's end borders it. A from that ends with a separator needs nothing after it.
std::string ReplaceFolderText(const std::string& text, const std::string& from, const std::string& to);

// Whether the path lies inside the folder (whole folder names: /a/User holds /a/User/x, not /a/UserPane.htm).
BOOL IsInFolder(const std::string& path, const std::string& folder);
// The path's place under fromFolder, taken under toFolder (/a/x/p with /a/x and /b gives /b/p); empty when the
// path does not lie inside fromFolder.
std::string RebasePath(const std::string& path, const std::string& fromFolder, const std::string& toFolder);
// The path moved from oldFolder to newFolder when it lies inside oldFolder and not already inside newFolder;
// else empty.
std::string MoveIntoFolder(const std::string& path, const std::string& oldFolder, const std::string& newFolder);

// Reads the file line by line (the last line also without a line break), trims each line at both ends and
// replaces every whole occurrence of oldText by newText (ReplaceFolderText); then makes the file writable and replaces it whole with the
// lines joined by line feeds (with finalBreak each line ends with one). Nothing when a text is empty or the file
// cannot be read (FALSE); a file that cannot be written gives the message box "Can not write to <path>" and
// stays as it was (FALSE).
BOOL RewriteFileFolders(const std::string& path, const std::string& oldText, const std::string& newText, BOOL finalBreak);
