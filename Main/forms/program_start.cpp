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
    if (!steps.terminating() && !steps.start_failed()) {
        steps.startup_actions();
        if (steps.quit_requested()) {
            steps.terminate();
        }
    }
    steps.install_hooks();
    steps.message_loop();
}
