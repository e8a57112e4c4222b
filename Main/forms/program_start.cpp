#include "Main/forms/program_start.h"

void start_program(program_start_steps& steps, bool minimised)
{
    steps.create_window();
    steps.first_show();
    if (!steps.terminating()) {
        steps.show_on_screen(minimised);
        steps.when_sized([&steps] {
            if (!steps.terminating()) {
                steps.first_layout();
            }
        });
    }
    // Before the start-up actions: what they ask the user (a file that is
    // not there) is answered by a test's script like any later dialog.
    steps.install_hooks();
    if (!steps.terminating() && !steps.start_failed()) {
        steps.startup_actions();
        if (steps.quit_requested()) {
            steps.terminate();
        }
    }
    steps.message_loop();
}
