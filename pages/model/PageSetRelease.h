#pragma once
// Freeing the pages of a page set, in order, with the blocks of the pages after the one being freed fetched
// ahead: a set of thousands of pages lies far outside the caches, and each page is a chain of blocks (its
// frames, their pane lists, the panes, their settings) that freeing reads one after another.

#include <memory>
#include <vector>

class CPageData;

void ReleasePages(std::vector<std::unique_ptr<CPageData>>& pages);
