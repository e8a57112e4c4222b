// The failures of the system's own code: where it was thrown, and for
// zel_msg_exception an English message.
#pragma once

#include <exception>
#include <string>

class zel_exception : public std::exception
{
public:
    zel_exception(std::string function, std::string file, int line);
    ~zel_exception() override;

    const char* what() const noexcept override;

    const std::string& function() const { return m_function; }
    const std::string& file() const { return m_file; }
    int line() const { return m_line; }

private:
    std::string m_function;
    std::string m_file;
    int m_line;
};

class zel_msg_exception : public zel_exception
{
public:
    zel_msg_exception(std::string function, std::string file, int line, std::string message);
    ~zel_msg_exception() override;

    const char* what() const noexcept override;
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// Throws a zel_msg_exception naming the current function, file and line.
#define ZEL_THROW_MSG(message) throw zel_msg_exception(__func__, __FILE__, __LINE__, (message))
