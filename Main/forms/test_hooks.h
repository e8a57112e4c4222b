// Hooks for unattended runs of the program, set by environment variables:
// ZEL2_QUIT_AFTER_MS closes the main window that many milliseconds after the
// message loop starts (an orderly close), and ZEL2_SCREENSHOT names a PNG file
// that receives a picture of the main window just before, with the page of
// ZEL2_SCREENSHOT_PAGE (an index of the main tabs) brought forward when it is
// set; the captions of the catalogue pages and their category tabs are logged
// then. ZEL2_MENU_WALK names a folder: the menu walk (menu_walk.h) clicks
// every menu item, keeps a picture of each step there and ends the program
// with File > Exit. ZEL2_TEST_CLOCK ("2026-03-14T10:30:00") fixes the local
// time that order dates and printed pages take.
//
// ZEL2_TEST_SCRIPT plays synthetic user input through the event loop, as a
// user would give it: steps separated by ';', each run once the program has
// settled after the one before (settle_watch.h: what the step set off is
// done, the X server's answers are in), also while a dialog is open. What
// the program does on a worker thread or after a delay is waited for with
// await or a log line. ZEL2_TEST_SCRIPT_TIMES names a folder where each run
// writes <process id>.tsv, a line per step: when it ran, how long the
// program took to settle before it, and the pictures the OpenGL views drew
// and the windows' compositions since the line before (paint_watch.h). At
// the script's end the log has those counts by view and window
// ("Test hook: views drawn: render_panel 12; compositions: TfMain 40").
//   wait <ms>            waits until the program has settled, as before any step
//                        (the milliseconds of older scripts are not waited)
//   await <class>        waits (up to 20 s) until the modal window is of that Qt
//                        class, e.g. QMessageBox, or has that object name;
//                        "none": until no modal window is open; "layout":
//                        until the main window's first layout has run;
//                        "orders": until the orders database's opening
//                        after the first frame waits no more;
//                        "shown <name>": until the widget of that name is shown
//   click <name>[/<name>...]  mouse press and release in the middle of the
//                        widget with that object name (within the ones before)
//   trigger <name>       runs the action with that object name, as its menu item does
//   type <text>          key presses of the text to the widget with the focus
//   key <name>           one key: Return, Escape, Tab, Down, Y, N or SelectAll (Ctrl+A) (to the focus)
//   menu <name>          clicks the title of that menu on the menu bar
//   menukey <name>       opens that menu with Alt and its title's mnemonic letter
//   item <name>          clicks the item of that action in the open menu (of
//                        that submenu: it opens the submenu); the open menu's
//                        own item of that name first. A menu step after a
//                        right-click (rclickin, rclickat; waits and closemenu between) that
//                        finds no open menu once the program has settled makes
//                        the right-click again, four times at most ("Test hook:
//                        right-click again for <name>"); after menukey, the
//                        letter is pressed again after 4 s without the menu
//   itemkey <name>       moves to that action's item in the open menu with the
//                        Down key and runs it with Return
//   moveto <name> <x> <y>   moves the mouse to that point of the widget
//   clickat <name> <x> <y>  moves there, then presses and releases the left button
//   rclickat <name> <x> <y>  the same with the right button (a context menu)
//   movein <type>#<n> <fx> <fy> <fz>  moves the mouse over the point (fx, fy, fz)
//                        times the size of the n-th object of that class in the
//                        main view (the objects counted by their world origin,
//                        left to right, then bottom to top, then back to front)
//   clickin, rclickin    the same, then a click of the left or right button there
//   movetimes <n> <dx> <dy> <type>#<i> <fx> <fy> <fz>  n moves of the mouse in the
//                        main view, in turn onto that point of the part and dx, dy
//                        pixels from it, each handed to the view and its repaint
//                        done before the next; logs the time they took and the
//                        view's handling of them ("Test hook: movetimes: <n> moves
//                        in <us> us, handled in <us> us"); the next step waits
//                        for the last move
//   repainttimes <n> <name>  n repaints of the named widget, each asked for and
//                        done before the next; logs the time they took and the
//                        program's CPU time ("Test hook: repainttimes: <n> repaints
//                        of <name> in <us> us, <us> us of CPU")
//   count <type>         logs how many objects of that class the design holds
//                        ("Test hook: count <type>: <n>"); "count *" every class
//                        with its count ("Test hook: count *: <class>=<n> ...")
//   paints               logs the pictures the OpenGL views drew and the windows'
//                        compositions since the last paints step or the start
//                        ("Test hook: paints: render_panel 2; compositions: TfMain 3",
//                        "none" for either when there was none)
//   note <text>          only logs the step, a mark in the log
//   keep                 remembers the objects of the design
//   restore              runs Edit > Undo (four times at most) until the design's
//                        objects are those "keep" remembered ("Test hook: restore: <n> undone")
//   enabled <name>       logs whether that widget takes clicks and its tool tip
//                        ("Test hook: enabled <name>: yes | <tip>")
//   clickonprogress <bar> <percent> <name>  once the progress bar of that name
//                        shows at least that value (below its end), a click on
//                        the widget is posted ("Test hook: progress <bar> at <v>:
//                        click <name>"); the script goes on at once
//   closemenu            presses Escape in the open menu; nothing when none is open
//   clearstatus          empties the first panel of the status bar
//   shownbuttons <name> [direct]  logs the tool buttons under that widget (with
//                        "direct" its own children only) that are shown
//                        ("Test hook: shown buttons <name>: <names>")
//   productbuttons <name>  logs each shown product button ("sb...") under that widget
//                        ("Test hook: product button <name>: picture yes|no, tip <tip>"), then
//                        "Test hook: product buttons of <name> listed"
//   popup                logs the entries of the open menu ("Test hook: popup: <name>=<text> | ...",
//                        a submenu's name after ">")
//   choose <name> <text> clicks the item of that text in the combo box or list
//                        ("#<n>": a list's n-th item, from 0)
//   checkitem <list> <n> clicks the check box of the list's n-th item (from 0)
//   showtab <name>       clicks the tabs that bring the widget forward, outermost first
//   picture <name> <file>  saves a PNG picture of the widget ("modal": the modal window)
//   pixel <name> <x> <y>   logs the colour of that pixel of the widget as drawn now
//                        ("Test hook: pixel <name> <x> <y>: r,g,b")
//   pixelin <type>#<n> <fx> <fy> <fz>   logs the colour the main view shows at
//                        that point of the part ("Test hook: pixel in ...: r,g,b")
//   feedback             logs the feedback panel: shown or hidden, its place and
//                        size in the main view, whether its text shows whole, the text
//   design               logs every top-level object of the design ("Test hook: design: ...")
//   extras               logs every extra orderable object of the design with its
//                        article code ("Test hook: extra: <name> article <code>")
//   tab <tabs> <index>   clicks the tab with that index of the page control with that name
//   clickwall <wall id>  moves the mouse over the middle of that wall in the main
//                        view, as the view shows it now, and clicks there
//   camera3d             logs the open 3D window's viewpoint, horizontal and vertical
//                        angle and field of view ("Test hook: camera3d: at x,y,z
//                        heading <degrees> elevation <degrees> view <degrees>")
//   raytraceshow <ms>    sets the least time between two showings of the open 3D
//                        window's running ray trace: its picture, gauge and time
//                        (the window's own: 40 ms; 0: after every row), so that
//                        a step waiting on the gauge meets it on any machine
//                        ("Test hook: raytraceshow: every <ms> ms")
//   wheel <name> <x> <y> <delta>  turns the mouse wheel at that point of the widget
//                        (120 a notch; positive: away from the user)
//   clipped <name>       logs the shown widgets under that widget ("modal": the
//                        modal window) that reach out of an ancestor, or whose
//                        label or button text needs more room than it has, and
//                        the shown items of lists, trees and tables whose text the
//                        view cuts ("Test hook: clipped <name>: none |
//                        <name>(<class>) <name>(<class>)[<item text>] ...")
//   sideways <name>      logs the shown lists, trees and tables under that widget
//                        ("modal": the modal window) that scroll sideways, their
//                        items wider than the view ("Test hook: sideways <name>:
//                        none | <name>(<class>) ...")
//   wallsinview          logs how many walls the design has, the main view's size
//                        and the corners of walls outside it ("Test hook: walls in
//                        view: <n> walls, view WxH, outside: none | <wall>@x,y ...")
//   dragwall <wall id> <dx> <dy>  presses on the middle of that wall in the main
//                        view and drags it by dx, dy pixels, then lets go
//   dragat <name> <x> <y> <dx> <dy>  presses at that point of the widget and
//                        drags by dx, dy pixels, then lets go
//   parts <type>         logs every object of that type in the design, nested
//                        ones too ("Test hook: part: <type> at height <y> size <x,y,z> colour <id>")
//   owners <type>        logs every object of that type in the design with the
//                        objects it stands in, nearest first
//                        ("Test hook: owners: <type> <id> in <type> <id> ...")
//   nested <type>        logs every object of that type that stands in another
//                        one ("Test hook: nested: <type> in <parent type> colour <id>
//                        article <code> at <x,y,z> size <x,y,z>", then " error <n> <key>")
//   keys <type> <k>,<k>  logs every object of that type in the design with its
//                        display name and the values of those keys of its design
//                        entry ("Test hook: keys: <type> at <x,y,z> "<name>" <k>=<v> ...")
//   under <x> <y>        logs the objects under that point of the main view,
//                        front first, and the one a drag there takes
//                        ("Test hook: under <x> <y>: <types>; drags <type>")
//   edits                logs every wall-length edit's wall and text
//   frontmeasures        logs every label of the front view's measures and the box
//                        its text takes in the main view ("Test hook: front measures
//                        (<W>x<H>, ruler <R>): <label> <x>,<y> <w>x<h>; ..."); none in the plan
//   shot <file>          saves a picture of the open dialog (else the main window)
//                        as <file>.png in the folder ZEL2_TEST_ARTIFACTS
//   screen <file>        saves what the screen shows of the main window (as the
//                        X server holds it, not painted anew) as <file>.png in
//                        the folder ZEL2_TEST_ARTIFACTS, once the start's splash
//                        has gone (it covers the window for its first seconds;
//                        screenof too)
//   native               logs the widgets of the main window that have a native
//                        window of their own ("none" when none has)
//   texts <file>         writes every text the main window and the open dialog
//                        show (title, labels, buttons, tabs, menus, tool tips,
//                        the items of a choice), a line "<object name>
//                        <what><tab><text>" each, to <file> in ZEL2_TEST_ARTIFACTS;
//                        "texts <file> <name>": those of that window only
//   room                 logs the view mode, whether Undo and Redo are on, every
//                        wall's length ("+n": the objects in it) and the title
//   state                logs the shown view and the checked mouse-tool actions
//   cursor               logs the name of the cursor the main view was last given
//                        ("Test hook: cursor: <name>")
//   window [<name>]      logs the frame of the open dialog (else the main window;
//                        with a name the window of that widget) on the screen and
//                        whether it fits the screen's free area ("Test hook: window
//                        <name>: x,y WxH fits | does not fit WxH"; a maximised
//                        window counts as it lies: a window manager fits its
//                        frame to the free area)
//   unmaximise           the main window back from maximised (showNormal)
//   geometry <name>      logs whether that widget is shown and its edges in
//                        the main window ("left L right R top T bottom B")
//   screenshot <file>    saves a picture of the main window as PNG
//   dialog               logs the open dialog's title and text ("Test hook: dialog ...")
//   close                closes the main window (an orderly close)
// A point of a part in brackets, "[<type>#<n> <fx> <fy> <fz>]" (as movein
// takes it), stands in any step for the pixel "<x> <y>" of the main view where
// that point shows when the step runs ("dragat render_panel [qrv_ceiling_rail#0
// 0.5 0.5 1] 0 15"); one without its part stays and is logged ("Test hook: no
// part or point in ...").
// Every step is logged ("Test hook: <step>", its part points as pixels); the script's end too.
#pragma once

class TfMain;

void install_test_hooks(TfMain& window);
// The pictures of unattended runs are written by save_test_picture
// (test_pictures.h).
// Fixes the clock of ZEL2_TEST_CLOCK; before the design and its order are made.
void install_test_clock();
