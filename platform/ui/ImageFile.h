#pragma once

#include <QImage>

#include <string>

// Writes a picture as every saved file is written: encoded in memory, then replaced in one step, so a reader
// never sees half a picture and a failed write keeps the old file. The format comes from the file's extension
// when none is given; an unknown one fails.
bool SaveImageFile(const QImage& image, const std::string& path, const char* format = nullptr);
