#pragma once
// Splitting and testing of short texts (settings values, typed names, menu texts). Texts are UTF-8; a byte of
// 0x80 or above belongs to a multi-byte character.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Empties the list, then adds each piece that ends at a separator (empty pieces only when skipEmpty is clear)
// and the rest after the last separator when it is not empty.
void SplitString(const std::string& text, std::vector<std::string>& out, char separator, BOOL skipEmpty);
void SplitToVector(const std::string& text, std::vector<std::string>& out, char separator, BOOL skipEmpty);
void SplitStringKeepEmpty(const std::string& text, std::vector<std::string>& out, char separator);
// The same pieces read as decimal numbers (a piece that is no number gives 0).
void SplitToUIntArray(const std::string& text, std::vector<unsigned>& out, char separator, BOOL skipEmpty);
// From where the key starts to the next end character (or the end of the text), with every occurrence of the
// key taken out. FALSE when either text is empty or the key is absent; out is then left alone.
BOOL ExtractParam(const std::string& text, const std::string& key, char end, std::string& out);
// Whether the text begins with the prefix, ignoring the case of Latin letters.
BOOL StartsWithNoCase(const std::string& prefix, const std::string& text);
// A bare file name: not empty, under 260 bytes, without / \ < > : " | and without '.'.
BOOL IsValidFileName(const std::string& name);
// FALSE when any byte belongs to a multi-byte character or is ASCII punctuation or white space.
BOOL IsPlainAsciiText(const std::string& text);
// Doubles every '&' so a menu shows it instead of underlining the next character.
std::string EscapeAmpersands(const std::string& text);
