#pragma once
// The trade report views make some controls at run time (the report controls, the selection button) in place
// of the plain controls of their dialog templates, where the layout of the query bar finds them by id.

#include <string>

#include "platform/ui/Rect.h"

class CDialog;

// Destroys the dialog's control of the id and gives its rectangle (the dialog's client coordinates) and its
// caption; false, with a log line, when the dialog lacks it or it cannot be destroyed.
bool TakePlaceholder(CDialog* dialog, int id, CRect* rect, std::string* caption = nullptr);
