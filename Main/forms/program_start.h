// The order in which the program brings up its main window and runs: the
// window's create step, its first show, its showing on the screen (minimised
// or maximised), the unattended-run hooks (so that they answer what the
// start-up actions ask), the start-up actions (the recovery of the last design
// or the command-line action) and the message loop; inside
// the loop, once the shown window has its size, its first layout. A window
// that is ending after its create or show step is not shown and runs no
// start-up action and no first layout; neither does a start that failed; a
// start-up action that asks to quit ends the window, and a window that is
// ending when its first layout is due skips it. A window whose OpenGL views
// cannot draw on the platform is neither shown nor started: once the hooks
// are in place (they answer the message in an unattended run), the user is
// told why and the window ends. The hooks and the message loop always run, so
// that an ending window still closes orderly.
#pragma once

#include <functional>

class program_start_steps
{
public:
    virtual ~program_start_steps() = default;

    virtual void create_window() = 0;
    // Whether the platform gives the window's OpenGL views their contexts
    // (asked of a created window that is not ending).
    virtual bool views_can_draw() const = 0;
    // Tells the user and the log that the views cannot draw; the run's status
    // becomes a failure.
    virtual void tell_views_cannot_draw() = 0;
    virtual void first_show() = 0;
    virtual bool terminating() const = 0;
    virtual void show_on_screen(bool minimised) = 0;
    // Runs `laid_out` once from the message loop, when the shown window has its size.
    virtual void when_sized(std::function<void()> laid_out) = 0;
    virtual void first_layout() = 0;
    virtual bool start_failed() const = 0;
    virtual void startup_actions() = 0;
    virtual bool quit_requested() const = 0;
    virtual void terminate() = 0;
    virtual void install_hooks() = 0;
    virtual void message_loop() = 0;
};

void start_program(program_start_steps& steps, bool minimised);
