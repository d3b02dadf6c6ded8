#pragma once
// The stored text of a drawing-tool record split without reading it: its head (type, area, flag, colours and
// area key, with the separator after them) and its points, the part only the tool of its type reads. Windows
// whose figures live in the points (the K charts keep their whole figure there) rewrite the points and keep the
// head as it stands.

#include <string>

// FALSE (outputs untouched) for a text that is not a record.
bool SplitToolRecordText(const std::string& text, std::string& head, std::string& points);
