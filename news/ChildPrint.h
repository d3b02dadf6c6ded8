#pragma once
// Printing the news windows' children: a child draws itself with the printing context's origin moved to the
// child's place in its window at the printing scale, and the origin goes back after it.

#include <functional>

class CDC;
class CWnd;

void PrintChildAtPlace(const CWnd& window, const CWnd& child, CDC& dc, int scale, const std::function<void()>& print);
