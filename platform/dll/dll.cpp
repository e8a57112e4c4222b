// dlopen, dlsym and dlclose behind the dll wrapper, with the loader's fixed
// failure texts and throw-site values.
#include "platform/dll/dll.h"

#include <dlfcn.h>
#include <mutex>
#include <system_error>
#include <thread>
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

// The library being loaded ahead, and the worker's hold on it.
struct loaded_ahead
{
    std::mutex lock;
    std::string file_name;
    std::thread worker;
    void* handle = nullptr;
    // An end of the program that did not drop it still waits for the worker.
    ~loaded_ahead()
    {
        if (worker.joinable()) {
            worker.join();
        }
    }
};

loaded_ahead& ahead()
{
    static loaded_ahead one;
    return one;
}

// With ahead().lock held: waits for the worker; answers its hold (null when it could not load the library).
void* join_worker(loaded_ahead& a)
{
    if (a.worker.joinable()) {
        a.worker.join();
    }
    a.file_name.clear();
    return std::exchange(a.handle, nullptr);
}

// The worker's hold on `file_name` released once a dll of that file has
// loaded it; answers whether the worker had loaded it.
bool release_loaded_ahead(const std::string& file_name)
{
    loaded_ahead& a = ahead();
    const std::lock_guard<std::mutex> held(a.lock);
    if (a.file_name.empty() || a.file_name != file_name) {
        return false;
    }
    void* handle = join_worker(a);
    if (!handle) {
        return false;
    }
    dlclose(handle);
    return true;
}

} // namespace

void dll::load_ahead(const std::string& file_name)
{
    drop_loaded_ahead();
    if (file_name.empty()) {
        return;
    }
    loaded_ahead& a = ahead();
    const std::lock_guard<std::mutex> held(a.lock);
    a.file_name = file_name;
    try {
        a.worker = std::thread([&a, file = file_name] {
            void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                dlerror(); // the dll made later tells the loader's text
            }
            a.handle = handle; // read only after the join
        });
    } catch (const std::system_error&) {
        a.file_name.clear(); // no thread: loaded when the dll is made
    }
}

void dll::drop_loaded_ahead() noexcept
{
    loaded_ahead& a = ahead();
    const std::lock_guard<std::mutex> held(a.lock);
    if (void* handle = join_worker(a)) {
        dlclose(handle);
    }
}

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
        const std::string error = last_loader_error();
        release_loaded_ahead(m_file_name);
        throw dll_error("dll::dll", loader_file, load_line, "Could not load dll", error);
    }
    m_loaded_ahead = release_loaded_ahead(m_file_name);
}

dll::~dll()
{
    free();
}

dll::dll(dll&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_file_name(std::move(other.m_file_name)),
      m_loaded_ahead(other.m_loaded_ahead)
{
}

dll& dll::operator=(dll&& other) noexcept
{
    if (this != &other) {
        free();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_file_name = std::move(other.m_file_name);
        m_loaded_ahead = other.m_loaded_ahead;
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
