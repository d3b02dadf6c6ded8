#pragma once
// Wiping secrets (passwords, keys) from memory before it is freed or reused, in a way the optimiser keeps.

#include <cstddef>
#include <string>

void WipeBytes(void* data, std::size_t size);
// Overwrites the text's characters and empties it.
void WipeString(std::string& text);
