#pragma once
// The last-value tags a K-line chart puts on an area's value scale, one per line: tags whose values lie close
// together would cover each other's text, so they are stacked in the order of their values. Pure arithmetic; the
// chart object measures the tags and draws them where this puts them.

#include <climits>
#include <vector>

// The top a tag gets when the scale has no room left for it: it is not drawn.
constexpr int kValueTagNoRoom = INT_MIN;

// The tops of tags `height` pixels high that want the tops `wanted`, inside [top, bottom). Tags keep the order of
// their wanted tops (equal ones the order given): the highest keeps its place and each tag below moves down just
// out of the way of the one above it; tags pushed past the bottom move back up together. When the scale cannot
// hold them all, the last ones given get kValueTagNoRoom.
std::vector<int> StackValueTags(const std::vector<int>& wanted, int height, int top, int bottom);
