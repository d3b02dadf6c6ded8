// Bodies of chart-object operations that one part of the chart needs before the file that owns them exists;
// each is moved to its own file when that file is written.
#include "ta/kchart/TAObj.h"
