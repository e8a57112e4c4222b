// Command-line database build: zel_dbbuild <manifest> <database file>.
#include "platform/db/database_builder.h"

#include <exception>
#include <iostream>

// Hands both arguments to build_database_from_manifest and turns the outcome into an exit status:
// 0 when it returns, 1 for a std::exception, 2 for a wrong argument count.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zel_dbbuild <manifest> <database file>\n";
        return 2;
    }
    try {
        platform::db::build_database_from_manifest(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "zel_dbbuild: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
