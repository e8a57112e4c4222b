// Hooks for unattended runs of the program, set by environment variables:
// ZEL2_QUIT_AFTER_MS closes the main window that many milliseconds after the
// message loop starts (an orderly close), and ZEL2_SCREENSHOT names a PNG file
// that receives a picture of the main window just before, with the page of
// ZEL2_SCREENSHOT_PAGE (an index of the main tabs) brought forward when it is
// set; the captions of the catalogue pages and their category tabs are logged
// then. ZEL2_MENU_WALK names a folder: the menu walk (menu_walk.h) clicks
// every menu item, keeps a picture of each step there and ends the program
// with File > Exit.
#pragma once

class TfMain;

void install_test_hooks(TfMain& window);
