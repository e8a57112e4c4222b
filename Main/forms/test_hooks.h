// Hooks for unattended runs of the program, set by environment variables:
// ZEL2_QUIT_AFTER_MS closes the main window that many milliseconds after the
// message loop starts (an orderly close), and ZEL2_SCREENSHOT names a PNG file
// that receives a picture of the main window just before, with the page of
// ZEL2_SCREENSHOT_PAGE (an index of the main tabs) brought forward when it is
// set; the captions of the catalogue pages and their category tabs are logged
// then.
#pragma once

class TfMain;

void install_test_hooks(TfMain& window);
