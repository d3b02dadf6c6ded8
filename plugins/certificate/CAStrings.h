#pragma once
// The certificate plug-in's own string table (Traditional Chinese): every text it keeps as an error that is
// not a fixed literal of its own code.

#include <string>

// The text of a string id; empty for an id the table lacks.
std::string LoadCAString(int id);
