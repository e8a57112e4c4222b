// A fixture that starts the application object on a temporary writable root,
// with the shipped data of the source tree and a collections folder of its own.
#pragma once

#include "Main/app/app_locations.h"
#include "Main/app/cls_global.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/scripted_user_interaction_gtest.h"
#include "shell_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

struct application : ::testing::Test
{
    shell_home home;
    platform::ui::scripted_user_interaction ui{platform::ui::gtest_failure_handler()};
    platform::ui::scoped_user_interaction installed{ui};
    app_locations where = with_own_collections();

    app_locations with_own_collections() const
    {
        app_locations l = app_locations::from_environment();
        l.collections_folder = home.collections();
        return l;
    }

    // The application object for a command line (without the program path).
    std::unique_ptr<cls_global> make(std::vector<std::string> arguments = {}) const
    {
        std::vector<std::string> command_line{std::string("/opt/zel2/bin/ZEL2")};
        command_line.insert(command_line.end(), arguments.begin(), arguments.end());
        return std::make_unique<cls_global>(where, command_line);
    }

    fs::path settings_file() const { return home.root() / "ZEL2.ini"; }
    std::string setting(const std::string& section, const std::string& key) const
    {
        return platform::ini_file(settings_file()).read_string(section, key, "<none>");
    }
    void preset(const std::string& text) const
    {
        fs::create_directories(home.root());
        zeltest::write_file(settings_file(), text);
    }
    std::vector<std::string> debug_log() const { return log_file_lines(home.root() / "logs" / "debug.log"); }
};

} // namespace shelltest
