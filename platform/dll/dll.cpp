// dlopen, dlsym and dlclose behind the dll wrapper, with the loader's fixed
// failure texts and throw-site values.
#include "platform/dll/dll.h"

#include <dlfcn.h>
#include <utility>

namespace platform {

namespace {

// Throw-site values of the loader (source file named as in the system's logs).
constexpr const char* loader_file = "Common\\collection\\collection";
constexpr int load_line = 23;
constexpr int proc_line = 38;

std::string last_loader_error()
{
    const char* text = dlerror();
    return text ? std::string(text) : std::string();
}

} // namespace

dll_error::dll_error(std::string function, std::string file, int line, std::string message,
                     std::string system_message)
    : zel_msg_exception(std::move(function), std::move(file), line, std::move(message)),
      m_system_message(std::move(system_message))
{
}

dll_error::~dll_error() = default;

dll::dll(std::string file_name) : m_file_name(std::move(file_name))
{
    // An empty name would hand back the program itself.
    if (m_file_name.empty()) {
        throw dll_error("dll::dll", loader_file, load_line, "Could not load dll", "empty library file name");
    }
    dlerror();
    m_handle = dlopen(m_file_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        throw dll_error("dll::dll", loader_file, load_line, "Could not load dll", last_loader_error());
    }
}

dll::~dll()
{
    free();
}

dll::dll(dll&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_file_name(std::move(other.m_file_name))
{
}

dll& dll::operator=(dll&& other) noexcept
{
    if (this != &other) {
        free();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_file_name = std::move(other.m_file_name);
    }
    return *this;
}

void dll::free() noexcept
{
    if (m_handle) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

void* dll::symbol_address(const std::string& entry_name) const
{
    // A null handle would make dlsym search the whole process.
    if (!m_handle) {
        throw dll_error("dll::get_proc_address<FunctionPtr>", loader_file, proc_line, "Function not found in dll",
                        "library " + m_file_name + " is not loaded");
    }
    dlerror();
    void* address = dlsym(m_handle, entry_name.c_str());
    std::string error = last_loader_error();
    if (!address || !error.empty()) {
        throw dll_error("dll::get_proc_address<FunctionPtr>", loader_file, proc_line, "Function not found in dll",
                        error.empty() ? entry_name + " has no address" : error);
    }
    return address;
}

bool dll::is_mapped(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
        dlerror();
        return false;
    }
    dlclose(handle);
    return true;
}

} // namespace platform
