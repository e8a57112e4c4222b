// tmemo_streambuf: a stream buffer that appends what is written into it to the
// end of a memo's text, 256 characters at a time, on sync and when destroyed.
#pragma once

#include <QPointer>

#include <array>
#include <streambuf>

class QPlainTextEdit;

class tmemo_streambuf : public std::streambuf
{
public:
    explicit tmemo_streambuf(QPlainTextEdit* memo);
    ~tmemo_streambuf() override;
    tmemo_streambuf(const tmemo_streambuf&) = delete;
    tmemo_streambuf& operator=(const tmemo_streambuf&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void flush_to_memo();

    QPointer<QPlainTextEdit> m_memo;
    std::array<char, 256> m_buffer{};
};
