// printer::pdf_pictures: the 32-bit pictures of a print job to a PDF file,
// compressed on threads of their own while the job lays its pages out.
// Qt's PDF engine compresses every picture it is given on the thread that
// paints the pages, three bytes a pixel: a colour print of many drawings
// waited for that one thread. Here each such picture goes to the page as a
// stand-in of its size and one bit a pixel (a twenty-fourth of the bytes),
// marked as the job's, while the picture itself is compressed on a pool;
// once the engine has written the file, each stand-in's image object is
// replaced by the picture's own (8 bits a component, RGB, compressed as the
// engine compresses its images), so that the file holds the very image
// objects the engine would have written, and the pages show the same pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QThreadPool>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace printer {

class pdf_pictures
{
public:
    pdf_pictures();
    // Drops the compressions not begun and waits for those under way.
    ~pdf_pictures();
    pdf_pictures(const pdf_pictures&) = delete;
    pdf_pictures& operator=(const pdf_pictures&) = delete;

    // The stand-in to lay in the picture's place (its size, one bit a pixel,
    // marked); the picture is compressed on the pool from now on. A null
    // image for a picture that is not 32-bit RGB or too small to carry the
    // mark (16 bytes of bits): the caller lays the picture itself.
    QImage stand_in(const QImage& picture);
    // Pictures handed over so far.
    std::size_t count() const { return m_entries.size(); }

    // Puts the pictures into the finished PDF file in place of their
    // stand-ins' image objects (and its cross-reference table anew): empty
    // when done (or nothing was handed over), else why not, naming the file.
    // A stand-in of this job left in the file, or a file the engine did not
    // write as expected, is such a failure: the file is not to be kept.
    std::string write_into(const std::string& file);
    // Image objects replaced by the last write_into (tests).
    int replaced() const { return m_replaced; }

    // The stream of a picture's image object as the engine writes it: its
    // rows' red, green and blue bytes, compressed by zlib (tests).
    static QByteArray compressed_rgb(const QImage& picture);

private:
    struct entry
    {
        int width = 0;
        int height = 0;
        QByteArray stream; // filled on the pool
        bool done = false;
    };

    std::uint64_t m_mark;
    std::vector<std::shared_ptr<entry>> m_entries;
    std::mutex m_mutex; // guards the entries' streams while the pool fills them
    QThreadPool m_pool;
    int m_replaced = 0;
};

} // namespace printer
