#pragma once
// Gives the trade view containers what they ask of the program above the trade library: the frame manager, the
// trade servers' workers and the active service's main user id.

void LinkTradeContainers();
