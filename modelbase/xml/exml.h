// EXML: the error raised for malformed XML text or an XML value that does not
// fit what is asked of it. Parse errors carry their position in the text.
#pragma once

#include <exception>
#include <string>

class EXML : public std::exception
{
public:
    explicit EXML(std::string message);
    // line and column count from 1 (column in characters); offset in characters from 0.
    EXML(std::string message, int line, int column, long offset);
    ~EXML() override;

    const char* what() const noexcept override;
    const std::string& message() const { return m_message; }

    bool has_position() const { return m_line > 0; }
    int line() const { return m_line; }
    int column() const { return m_column; }
    long offset() const { return m_offset; }

private:
    std::string m_message;
    int m_line = 0;
    int m_column = 0;
    long m_offset = -1;
};
