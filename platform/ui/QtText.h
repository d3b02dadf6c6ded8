#pragma once
// The window layer's text bridge: the program's UTF-8 text as Qt's text.

#include <string>

#include <QString>

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
