#pragma once
// Small text builders of the controls: an HTML page from its parts, replacing texts, menu-safe ampersands.

#include <string>

void MakeHtmlPage(const std::string& head, const std::string& body, std::string& out);
// Replaces every occurrence; the number of replacements.
int ReplaceText(std::string& text, const std::string& oldText, const std::string& newText);
// Every "&" doubled, for menu item texts.
std::string DoubleAmpersands(const std::string& text);
