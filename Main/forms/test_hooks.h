// Hooks for unattended runs of the program, set by environment variables:
// ZEL2_QUIT_AFTER_MS closes the main window that many milliseconds after the
// message loop starts (an orderly close), and ZEL2_SCREENSHOT names a PNG file
// that receives a picture of the main window just before, with the page of
// ZEL2_SCREENSHOT_PAGE (an index of the main tabs) brought forward when it is
// set; the captions of the catalogue pages and their category tabs are logged
// then. ZEL2_MENU_WALK names a folder: the menu walk (menu_walk.h) clicks
// every menu item, keeps a picture of each step there and ends the program
// with File > Exit.
//
// ZEL2_TEST_SCRIPT plays synthetic user input through the event loop, as a
// user would give it: steps separated by ';', each run after the one before
// (and after that step's own wait), also while a dialog is open:
//   wait <ms>            waits before the next step (100 ms otherwise)
//   await <class>        waits (up to 20 s) until the modal window is of that Qt
//                        class, e.g. QMessageBox; "none": until no modal window is open
//   click <name>[/<name>...]  mouse press and release in the middle of the
//                        widget with that object name (within the ones before)
//   trigger <name>       runs the action with that object name, as its menu item does
//   type <text>          key presses of the text to the widget with the focus
//   key <name>           one key: Return, Escape, Tab, Y or N (to the focus)
//   menu <name>          clicks the title of that menu on the menu bar
//   menukey <name>       opens that menu with Alt and its title's mnemonic letter
//   item <name>          clicks the item of that action in the open menu
//   itemkey <name>       moves to that action's item in the open menu with the
//                        Down key and runs it with Return
//   moveto <name> <x> <y>   moves the mouse to that point of the widget
//   clickat <name> <x> <y>  moves there, then presses and releases the left button
//   showtab <name>       clicks the tabs that bring the widget forward, outermost first
//   shot <name> <file>   saves a PNG picture of the widget
//   design               logs every top-level object of the design ("Test hook: design: ...")
//   state                logs the shown view and the checked mouse-tool actions
//   dialog               logs the open dialog's title and text ("Test hook: dialog ...")
//   close                closes the main window (an orderly close)
// Every step is logged ("Test hook: <step>"); the script's end too.
#pragma once

class TfMain;

void install_test_hooks(TfMain& window);
