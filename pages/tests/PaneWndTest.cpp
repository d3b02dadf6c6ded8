// The pane base on real offscreen windows: its menu and commands, printing at an offset, the settings
// pattern run through kvDoModal, the send-price record, the hand-offs to the page window and the picture
// dialog of the save-as-picture command.
#include <gtest/gtest.h>
