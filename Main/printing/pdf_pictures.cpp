// The 32-bit pictures of a PDF print job, compressed on a pool and put into the file.
#include "Main/printing/pdf_pictures.h"

#include <QFile>
#include <QThread>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <numeric>
#include <optional>
#include <utility>

namespace printer {

namespace {

// Room for the two eight-byte numbers of mark_of. A picture whose one-bit form is smaller than
// this cannot carry a mark.
constexpr int mark_bytes = 16;

// The job's mark, then the picture's number, eight bytes each (lowest first).
std::array<unsigned char, mark_bytes> mark_of(std::uint64_t job, std::uint64_t number)
{
    std::array<unsigned char, mark_bytes> out{};
    for (int i = 0; i < 8; ++i) {
        // Each shift brings the next higher byte down. Number 258 gives the bytes 2 and 1, then
        // zeros; write_into puts it together again in the same order.
        out[static_cast<std::size_t>(i)] = static_cast<unsigned char>(job >> (8 * i));
        out[static_cast<std::size_t>(8 + i)] = static_cast<unsigned char>(number >> (8 * i));
    }
    return out;
}

// The bytes of a one-bit picture as the engine writes them: each row's
// (width + 7) / 8 bytes, one row after the other.
qsizetype packed_size(int width, int height)
{
    // A width of 17 needs 3 bytes a row. The cast comes before the multiplication, so the product
    // is not formed in int.
    return static_cast<qsizetype>((width + 7) / 8) * height;
}

// The whole number at `at`, after any blanks and line ends.
std::optional<long long> number_at(const QByteArray& text, qsizetype at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    long long value = 0;
    const qsizetype first = at;
    // Stopping after fifteen digits keeps the value well inside a long long, whatever the file
    // holds.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < 15) {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (at == first) {
        return std::nullopt;
    }
    return value;
}

// The whole number after the dictionary's key (a key at the start of a line, as the engine writes them).
std::optional<long long> number_after(const QByteArray& dictionary, const char* key)
{
    // The line end before the key and the blank after it keep a longer key that merely starts the
    // same way from matching.
    const QByteArray wanted = QByteArray("\n") + key + ' ';
    const qsizetype at = dictionary.indexOf(wanted);
    if (at < 0) {
        return std::nullopt;
    }
    return number_at(dictionary, at + wanted.size());
}

bool has_line(const QByteArray& dictionary, const char* line)
{
    // The line must match from end to end, so "/BitsPerComponent 1" is not found in a line with
    // 16. The last line of a dictionary matches too, because the text is cut just before its
    // closing brackets.
    return dictionary.contains(QByteArray("\n") + line + '\n');
}

// One line of the cross-reference table: 'n' is an object in use at the offset, 'f' a free one.
struct xref_entry
{
    long long offset = 0;
    int generation = 0;
    char kind = 'f';
};

// The bytes of one object, from begin up to but not including end.
struct object_span
{
    int number = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

} // namespace

pdf_pictures::pdf_pictures() : m_mark(QRandomGenerator::global()->generate64())
{
    // Beside the rasteriser's threads and the page worker: a few.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
}

// Tasks not yet started are dropped and running ones waited for, because they lock m_mutex and
// must not outlive this object.
pdf_pictures::~pdf_pictures()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QByteArray pdf_pictures::compressed_rgb(const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    // Three bytes a pixel with no padding between rows; the fourth byte of each source pixel is
    // left out.
    QByteArray rgb(static_cast<qsizetype>(w) * h * 3, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(rgb.data());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            *out++ = static_cast<unsigned char>(qRed(row[x]));
            *out++ = static_cast<unsigned char>(qGreen(row[x]));
            *out++ = static_cast<unsigned char>(qBlue(row[x]));
        }
    }
    // qCompress puts the length before zlib's stream: the stream alone is the image's.
    const QByteArray packed = qCompress(rgb);
    // An empty result means the compression failed, and write_into reports it when it finds the
    // entry's stream empty.
    return packed.size() > 4 ? packed.mid(4) : QByteArray();
}

QImage pdf_pictures::stand_in(const QImage& picture)
{
    // A null image is returned for a picture that cannot be handed over. One of 8 by 8 pixels has
    // 8 packed bytes, too few for the mark, while 32 by 4 has exactly 16.
    if (picture.isNull() || picture.format() != QImage::Format_RGB32 ||
        packed_size(picture.width(), picture.height()) < mark_bytes) {
        return {};
    }
    QImage mark(picture.size(), QImage::Format_Mono);
    if (mark.isNull()) {
        return {};
    }
    mark.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // A new QImage holds undefined bytes, so the part after the mark is cleared.
    mark.fill(0);
    const int row_bytes = (picture.width() + 7) / 8;
    // The number is the list's size before the entry is added, which is the index the entry gets.
    const auto bytes = mark_of(m_mark, m_entries.size());
    for (int i = 0; i < mark_bytes; ++i) {
        // The mark runs on over row ends in the packed order, without the padding QImage keeps in
        // its rows. With 5 bytes a row, mark byte 7 lands in row 1 at byte 2.
        mark.scanLine(i / row_bytes)[i % row_bytes] = bytes[static_cast<std::size_t>(i)];
    }
    auto e = std::make_shared<entry>();
    e->width = picture.width();
    e->height = picture.height();
    m_entries.push_back(e);
    // The task holds its own reference to the entry and its own QImage, so both last until it has
    // run. The size was stored before the start, and the lock is held just for storing the result,
    // not during the compression.
    m_pool.start([this, e, picture] {
        // No memory for the bytes: the picture stays not done, which write_into tells.
        QByteArray stream;
        try {
            stream = compressed_rgb(picture);
        } catch (const std::bad_alloc&) {
            return;
        }
        const std::lock_guard lock(m_mutex);
        e->stream = std::move(stream);
        e->done = true;
    });
    return mark;
}

std::string pdf_pictures::write_into(const std::string& file)
{
    m_replaced = 0;
    if (m_entries.empty()) {
        return {};
    }
    // After this no task changes an entry, so the results are read below without the lock.
    m_pool.waitForDone();
    // Failures are returned as text; an empty string means success.
    const auto failed = [&](const std::string& why) {
        return "The drawings could not be put into the PDF file " + file + ": " + why;
    };
    QFile in(QString::fromStdString(file));
    if (!in.open(QIODevice::ReadOnly)) {
        return failed("it cannot be read");
    }
    const QByteArray pdf = in.readAll();
    in.close();

    // The cross-reference table: "xref", "0 N", N entries, then the trailer up to "startxref".
    const qsizetype start_at = pdf.lastIndexOf("startxref");
    if (start_at < 0) {
        return failed("it has no cross-reference table");
    }
    // Nine is the length of "startxref"; the number after it is the table's byte offset in the
    // file.
    const std::optional<long long> xref_at = number_at(pdf, start_at + 9);
    if (!xref_at || *xref_at <= 0 || *xref_at >= start_at || pdf.mid(*xref_at, 5) != "xref\n") {
        return failed("its cross-reference table is not where the file says");
    }
    qsizetype cursor = static_cast<qsizetype>(*xref_at) + 5;
    // At the end of the file the line comes back empty, and the scans below then refuse it.
    const auto next_line = [&]() {
        const qsizetype end = pdf.indexOf('\n', cursor);
        if (end < 0) {
            return QByteArray();
        }
        QByteArray line = pdf.mid(cursor, end - cursor);
        cursor = end + 1;
        return line;
    };
    int first = -1;
    int count = -1;
    // Just a table of one section starting at object 0 is handled, so an entry's index is its
    // object number. The upper limit bounds the memory taken for a damaged count.
    if (std::sscanf(next_line().constData(), "%d %d", &first, &count) != 2 || first != 0 || count <= 0 ||
        count > 10000000) {
        return failed("its cross-reference table is not of one section from object 0");
    }
    std::vector<xref_entry> entries(static_cast<std::size_t>(count));
    for (xref_entry& x : entries) {
        const QByteArray line = next_line();
        if (std::sscanf(line.constData(), "%lld %d %c", &x.offset, &x.generation, &x.kind) != 3 ||
            (x.kind != 'n' && x.kind != 'f') || x.offset < 0 || x.offset >= *xref_at) {
            return failed("an entry of its cross-reference table cannot be read");
        }
    }
    // The trailer is copied unchanged into the new file. It stays right because no object is
    // added, removed or renumbered.
    const QByteArray trailer = pdf.mid(cursor, start_at - cursor);
    if (!trailer.startsWith("trailer")) {
        return failed("its trailer is not after the cross-reference table");
    }

    // The objects in the order they lie in the file, each up to the next one (or the table).
    std::vector<object_span> spans;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].kind == 'n' && entries[k].offset > 0) {
            spans.push_back({static_cast<int>(k), static_cast<qsizetype>(entries[k].offset), 0});
        }
    }
    // The table goes by object number, but an object's end is known from the next one in the file,
    // so the spans are sorted by offset.
    std::sort(spans.begin(), spans.end(), [](const object_span& a, const object_span& b) { return a.begin < b.begin; });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        spans[i].end = i + 1 < spans.size() ? spans[i + 1].begin : static_cast<qsizetype>(*xref_at);
    }
    // Returns a pointer into spans, as the replacements below hold too; spans must not change
    // after this point.
    const auto span_of = [&](long long number) -> const object_span* {
        const auto it = std::find_if(spans.begin(), spans.end(), [&](const object_span& s) { return s.number == number; });
        return it == spans.end() ? nullptr : &*it;
    };
    const auto head_of = [](int number) { return QByteArray::number(number) + " 0 obj\n"; };

    // The stand-ins' objects and what replaces them.
    std::vector<std::pair<const object_span*, QByteArray>> replacements;
    std::vector<bool> found(m_entries.size(), false);
    for (const object_span& s : spans) {
        const QByteArray head = head_of(s.number);
        if (pdf.mid(s.begin, head.size()) != head) {
            return failed("object " + std::to_string(s.number) + " is not where its table entry says");
        }
        const qsizetype stream_at = pdf.indexOf(">>\nstream\n", s.begin);
        // The search may run on into a later object. A hit at or after this object's end means
        // that this one has no stream.
        if (stream_at < 0 || stream_at >= s.end) {
            continue; // no stream
        }
        const QByteArray dictionary = pdf.mid(s.begin + head.size(), stream_at - s.begin - head.size());
        if (!has_line(dictionary, "/Subtype /Image") || !has_line(dictionary, "/BitsPerComponent 1") ||
            !has_line(dictionary, "/ColorSpace /DeviceGray") || !has_line(dictionary, "/Filter /FlateDecode") ||
            dictionary.contains("Mask")) {
            continue;
        }
        const std::optional<long long> width = number_after(dictionary, "/Width");
        const std::optional<long long> height = number_after(dictionary, "/Height");
        const std::optional<long long> length_object = number_after(dictionary, "/Length");
        if (!width || !height || !length_object || *width <= 0 || *height <= 0 || *width > 1000000 ||
            *height > 1000000) {
            continue;
        }
        // The engine writes the stream's length as an object of its own ("/Length 12 0 R").
        long long length = -1;
        if (dictionary.contains("/Length " + QByteArray::number(*length_object) + " 0 R")) {
            const object_span* l = span_of(*length_object);
            // The number after the key names an object here, so the length is read from that
            // object's body. If it cannot be found, the length stays -1 and the image is passed
            // over.
            if (l && pdf.mid(l->begin, head_of(l->number).size()) == head_of(l->number)) {
                length = number_at(pdf, l->begin + head_of(l->number).size()).value_or(-1);
            }
        } else {
            length = *length_object;
        }
        // Ten is the length of the closing brackets, the word "stream" and their two line ends.
        const qsizetype data_at = stream_at + 10;
        if (length < 0 || data_at + length > s.end) {
            continue;
        }
        const int w = static_cast<int>(*width);
        const int h = static_cast<int>(*height);
        const qsizetype expected = packed_size(w, h);
        // qUncompress expects the unpacked size in four bytes, highest first, before zlib's data.
        // A size of 300 gives 0, 0, 1, 44.
        QByteArray packed(4, '\0');
        packed[0] = static_cast<char>(expected >> 24);
        packed[1] = static_cast<char>(expected >> 16);
        packed[2] = static_cast<char>(expected >> 8);
        packed[3] = static_cast<char>(expected);
        packed += pdf.mid(data_at, static_cast<qsizetype>(length));
        const QByteArray bits = qUncompress(packed);
        // Data that cannot be unpacked comes back empty and is passed over here as well.
        if (bits.size() < mark_bytes) {
            continue;
        }
        const auto job = mark_of(m_mark, 0);
        // The first eight bytes are compared, which hold the job's mark; the picture's number
        // follows them.
        if (!std::equal(job.begin(), job.begin() + 8, reinterpret_cast<const unsigned char*>(bits.constData()))) {
            continue; // a picture of one bit a pixel of its own
        }
        std::uint64_t number = 0;
        for (int i = 0; i < 8; ++i) {
            number |= std::uint64_t(static_cast<unsigned char>(bits[8 + i])) << (8 * i);
        }
        if (number >= m_entries.size()) {
            return failed("a drawing's stand-in has no picture");
        }
        const entry& e = *m_entries[static_cast<std::size_t>(number)];
        // The page places the image by its object, so the replacement must have the pixel size
        // that was laid out.
        if (e.width != w || e.height != h) {
            return failed("a drawing's stand-in is not of its picture's size");
        }
        if (!e.done || e.stream.isEmpty()) {
            return failed("a drawing's picture could not be compressed (is memory short?)");
        }
        QByteArray object = head_of(s.number);
        object += "<<\n/Type /XObject\n/Subtype /Image\n/Width " + QByteArray::number(w) + "\n/Height " +
                  QByteArray::number(h) + "\n/BitsPerComponent 8\n/ColorSpace /DeviceRGB\n/Length " +
                  QByteArray::number(e.stream.size()) + "\n/Filter /FlateDecode\n>>\nstream\n";
        object += e.stream;
        object += "\nendstream\nendobj\n";
        replacements.emplace_back(&s, std::move(object));
        found[static_cast<std::size_t>(number)] = true;
    }
    // Every stand-in was laid on a page: one the engine wrote otherwise would stay in the file.
    if (const auto missing = std::count(found.begin(), found.end(), false); missing > 0) {
        return failed(std::to_string(missing) + " of its " + std::to_string(found.size()) +
                      " drawings' stand-ins were not found in it");
    }

    // The file anew: the objects in their order, the stand-ins replaced, the table of the new places.
    QByteArray out;
    out.reserve(pdf.size() + std::accumulate(replacements.begin(), replacements.end(), qsizetype(0),
                                             [](qsizetype sum, const auto& r) { return sum + r.second.size(); }));
    // Everything before the first object, such as the file's header, is kept as it is.
    out += pdf.left(spans.empty() ? static_cast<qsizetype>(*xref_at) : spans.front().begin);
    std::vector<long long> placed(entries.size(), 0);
    std::size_t next = 0;
    for (const object_span& s : spans) {
        placed[static_cast<std::size_t>(s.number)] = out.size();
        // The replacements were collected in the order of the spans, so one index moving forward
        // is enough to match them.
        if (next < replacements.size() && replacements[next].first == &s) {
            out += replacements[next].second;
            ++next;
        } else {
            out += pdf.mid(s.begin, s.end - s.begin);
        }
    }
    const qsizetype table_at = out.size();
    out += "xref\n0 " + QByteArray::number(count) + "\n";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        char line[32];
        // Objects in use get their new offsets. A free entry's number is not a place in the file
        // and is kept.
        const long long offset = entries[k].kind == 'n' && entries[k].offset > 0 ? placed[k] : entries[k].offset;
        // The PDF format wants exactly 20 bytes an entry: ten digits, five digits and the kind,
        // with the blanks and the line end.
        std::snprintf(line, sizeof line, "%010lld %05d %c \n", offset, entries[k].generation, entries[k].kind);
        out += line;
    }
    out += trailer;
    out += "startxref\n" + QByteArray::number(table_at) + "\n%%EOF\n";

    QFile written(QString::fromStdString(file));
    // The file is overwritten in place, so a failure here can leave it cut short; end_job then
    // discards it.
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) || written.write(out) != out.size() ||
        !written.flush()) {
        return failed("it cannot be written (is the disk full?)");
    }
    written.close();
    // Set once the file is written, so after a failure the count stays 0.
    m_replaced = static_cast<int>(replacements.size());
    return {};
}

} // namespace printer
