// EXML: the XML error with its position.
#include "modelbase/xml/exml.h"

EXML::EXML(std::string message) : m_message(std::move(message)) {}

EXML::EXML(std::string message, int line, int column, long offset)
    : m_message(std::move(message)), m_line(line), m_column(column), m_offset(offset)
{
}

EXML::~EXML() = default;

const char* EXML::what() const noexcept
{
    return m_message.c_str();
}
