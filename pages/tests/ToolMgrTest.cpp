// The drawing-tool manager and tool hosts.
#include <gtest/gtest.h>
