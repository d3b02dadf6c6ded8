#pragma once
// Pages saved by earlier builds keep each figure in an older record form: a head of six fields joined by ';'
// (type, area index, flag, line colour with its pen as "colour,style,width" when not the plain pen, fill colour,
// area key) before the figure's own record. ReadSeamToolRecord reads that form, so no saved figure is lost: the
// figure's record, with the head's type, area key and flag, and its colours and pen taken into the line style.

#include <string>

#include "data/ToolData.h"

// FALSE (out untouched) for a text that is not of that form.
bool ReadSeamToolRecord(const std::string& text, ToolData& out);
