// Stream text into a memo.
#include "Main/dialogs/tmemo_streambuf.h"

#include <QPlainTextEdit>

tmemo_streambuf::tmemo_streambuf(QPlainTextEdit* memo) : m_memo(memo)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

tmemo_streambuf::~tmemo_streambuf()
{
    flush_to_memo();
}

void tmemo_streambuf::flush_to_memo()
{
    const auto count = static_cast<int>(pptr() - pbase());
    if (count > 0 && m_memo) {
        m_memo->setPlainText(m_memo->toPlainText() + QString::fromUtf8(pbase(), count));
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

tmemo_streambuf::int_type tmemo_streambuf::overflow(int_type c)
{
    flush_to_memo();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int tmemo_streambuf::sync()
{
    flush_to_memo();
    return 0;
}
