// One loaded shared library: load by path, look exported functions up by name,
// unload when freed or destroyed.
#pragma once

#include "util/zel_exception.h"

#include <string>

namespace platform {

// A failure of the loader. message() is the fixed English text of the throw
// site; system_message() holds the loader's own explanation (dlerror).
class dll_error : public zel_msg_exception
{
public:
    dll_error(std::string function, std::string file, int line, std::string message, std::string system_message);
    ~dll_error() override;

    const std::string& system_message() const { return m_system_message; }

private:
    std::string m_system_message;
};

class dll
{
public:
    // Loads the library now (all symbols resolved); throws dll_error
    // "Could not load dll" when it cannot be loaded. The name is kept unchanged.
    explicit dll(std::string file_name);
    ~dll();

    dll(const dll&) = delete;
    dll& operator=(const dll&) = delete;
    dll(dll&& other) noexcept;
    dll& operator=(dll&& other) noexcept;

    // The exported function `entry_name`, typed as FunctionPtr; throws dll_error
    // "Function not found in dll" when the library has no such export or has
    // been freed.
    template <typename FunctionPtr>
    FunctionPtr get_proc_address(const std::string& entry_name) const
    {
        return reinterpret_cast<FunctionPtr>(symbol_address(entry_name));
    }

    // Unloads the library; a failure of the release is ignored. Safe to repeat.
    void free() noexcept;

    bool is_loaded() const { return m_handle != nullptr; }
    const std::string& get_file_name() const { return m_file_name; }

    // Whether the library at `path` is currently mapped into the process
    // (asked without loading it).
    static bool is_mapped(const std::string& path);

    // Starts loading the library on a worker thread (its relocations and
    // static initialisers), so that a dll of the same file made later finds
    // it loaded. The worker's hold goes as soon as such a dll has loaded it,
    // or at drop_loaded_ahead(). Nothing is told here: a library that cannot
    // be loaded fails when the dll is made, as without it. One library at a
    // time: a second call drops the first one's hold.
    static void load_ahead(const std::string& file_name);
    // Waits for the worker and releases its hold on the library.
    static void drop_loaded_ahead() noexcept;
    // Whether the library was loaded ahead when this dll was made.
    bool was_loaded_ahead() const { return m_loaded_ahead; }

private:
    void* symbol_address(const std::string& entry_name) const;

    void* m_handle = nullptr;
    std::string m_file_name;
    bool m_loaded_ahead = false;
};

} // namespace platform
