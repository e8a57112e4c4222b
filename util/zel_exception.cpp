/*
 * Keeps the throw location, plus a message in the derived class, moving the by-value strings into
 * members.
 */
#include "util/zel_exception.h"

zel_exception::zel_exception(std::string function, std::string file, int line)
    : m_function(std::move(function)), m_file(std::move(file)), m_line(line)
{
}

zel_exception::~zel_exception() = default;

const char* zel_exception::what() const noexcept
{
    return "Unspecified error";
}

zel_msg_exception::zel_msg_exception(std::string function, std::string file, int line, std::string message)
    : zel_exception(std::move(function), std::move(file), line), m_message(std::move(message))
{
}

zel_msg_exception::~zel_msg_exception() = default;

const char* zel_msg_exception::what() const noexcept
{
    // The pointer belongs to m_message and is valid only while this exception object lives.
    return m_message.c_str();
}
