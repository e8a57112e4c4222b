// A headless start of the shell for the start-up benchmark: application object
// set-up up to an activated collection, then exit. Usage:
//   zel2_headless_start <collections folder> [program arguments...]
// Exit status 0 when a collection is active, 1 when none, 2 on a failure.
#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zel2_headless_start <collections folder> [arguments...]\n";
        return 2;
    }
    try {
        app_locations locations = app_locations::from_environment();
        locations.collections_folder = argv[1];
        std::vector<std::string> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        cls_global global(locations, arguments);
        global.init();
        if (global.startup_failed) {
            return 2;
        }
        global.setup_document();
        global.post_init();
        return global.active_collection ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
}
