#include "Main/forms/program_start.h"

void start_program(program_start_steps& steps, bool minimised)
{
    steps.create_window();
    const bool drawable = steps.terminating() || steps.views_can_draw();
    if (drawable) {
        steps.first_show();
    }
    if (drawable && !steps.terminating()) {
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
    if (!drawable) {
        steps.tell_views_cannot_draw();
        steps.terminate();
    } else if (!steps.terminating() && !steps.start_failed()) {
        steps.startup_actions();
        if (steps.quit_requested()) {
            steps.terminate();
        }
    }
    steps.message_loop();
}
