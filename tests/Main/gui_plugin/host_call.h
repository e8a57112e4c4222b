// One call of the host interface made by the test plug-in on the test's behalf:
// `zel_gui_test_host_call(name, call)` runs the operation of that name through
// the host the plug-in was given, with the inputs of `call`, and leaves what
// the host answered in it. False without a host or for an unknown name.
#pragma once

#include "modelbase/version_record.h"

#include <string>
#include <vector>

class mouse_handler;

namespace zel {
class object;
}

struct host_call
{
    // In.
    mouse_handler* tool = nullptr;
    int x = 0;
    int y = 0;
    int number = 0;
    bool flag = false;
    std::string text;
    std::string file;
    // Out.
    const void* pointer = nullptr;
    std::string answer;
    int count = -1;
    zel::version answered_version;
    std::vector<zel::object*> objects;
};

using host_call_fn = bool (*)(const std::string& name, host_call& call);
