// printer::paper_document_painter: the print device of a document_printer job
// on a QPrinter (a system printer or a PDF file). It lays every document out
// on paper pages with the paper margins, a header block at the top of every
// page (the order, dealer and client data in full on the first page of a job
// and of a document that asks for it, small after; or the document's own
// header), a footer at the bottom (the program and collection line, the job's
// date and time, the charge percentage and price region, the document's extra
// footer text and the page number) and the collection's logo, in its
// proportions, with a full header.
//
// The pages are painted on a page record and written to the printer by a
// worker thread (page_replayer), page after page, while the next page is laid
// out and its drawings painted: the printer's engine compresses the pictures
// on the thread that paints. The job's end waits for the last page.
//
// A PDF file is written under a temporary name in its folder and takes its
// name only when the job ends and the file is checked whole (the painter's
// end succeeded, the file ends as a PDF does and is flushed to the disk), so
// a failed job (a full disk) leaves no file under the name and an existing
// one as it was. As a design's save does, a PDF file that is read-only is
// refused, one that exists keeps its permissions, and a symbolic link stays.
#pragma once

#include "Main/printing/document_printer.h"
#include "Main/printing/page_record.h"
#include "Main/printing/paged_document_painter.h"

#include <QFont>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class pending_file;
}

class QPrinter;

namespace printer {

class document_header;
class pdf_pictures;

// Makes the printer write the PDF file: A4, the whole page, as the print dialog's "PDF file" entry prints.
void use_pdf_file(QPrinter& printer, const std::string& file);
// What the user is told of a job that failed for the reason a painter gave:
// for a PDF file the reason alone (it names the file and what is wrong with
// it), for a printer the printer's failure (`printer_failed`, translated)
// before it.
std::string print_failure_text(const QPrinter& printer, const std::string& printer_failed,
                               const std::string& reason);

class paper_document_painter : public paged_document_painter, public print_device
{
public:
    // Not owned; may be set later.
    explicit paper_document_painter(QPrinter* printer = nullptr);
    ~paper_document_painter() override;

    void set_printer(QPrinter* printer) { m_printer = printer; }
    QPrinter* get_printer() const { return m_printer; }

    // Starts the printer's document; throws std::runtime_error when there is no
    // printer or it cannot start (a PDF file whose folder is missing or cannot
    // be written, or a read-only PDF file).
    void begin_job(const print_settings& settings) override;
    void print_document(const document& d, const print_settings& settings) override;
    // Ends the printer's document; a PDF file then takes its name. Throws
    // std::runtime_error naming the file when the painter's end failed or the
    // file was not written whole (an existing file of the name stays).
    void end_job() override;
    // Ends the document and removes what was written of a PDF file.
    void abort_job() override;
    int failed_drawings() const override { return drawing_failures(); }
    std::string drawing_failure() const override { return first_drawing_failure(); }

    void new_page() override;

    // The footer's second text: date, time, charge percentage, price region (and the extra text).
    std::string footer_text() const;

    // Off: a job to a PDF file gives its 32-bit pictures to the printer's
    // engine to compress, as a job to a printer does (tests). On by default.
    void set_hand_over_pictures(bool on) { m_hand_over_pictures = on; }
    // The pictures the last job to a PDF file put into its file itself (tests).
    int pictures_put_into_file() const { return m_pictures_put; }

private:
    std::string translate(const std::string& key) const;
    void drop_pdf_pictures();
    void paint_header();
    void paint_custom_header(const document_header& header);
    void paint_full_header();
    void paint_small_header();
    void paint_footer();
    void paint_logo();
    void text_at(int x, int y, const std::string& text);
    int text_width(const std::string& text) const;
    void set_header_bold(bool bold);
    void discard_output();
    // Ends the record's painter, drops the pages not yet written and ends the printer's painter.
    void stop_pages();
    // Keeps the page back and hands the pages laid out before it to the
    // worker, their drawings' pictures filled, while more than held_pages
    // wait: meanwhile the rasteriser finishes their drawings.
    void post_page(record::commands page);
    static constexpr std::size_t held_pages = 3;

    QPrinter* m_printer;
    QPainter m_pages;                        // on the printer, used by the replayer's worker during a job
    std::unique_ptr<page_record> m_record;   // the page being laid out
    std::unique_ptr<page_replayer> m_replayer;
    // Pages laid out, their pictures perhaps not yet filled, each with the
    // count of pictures laid up to its end (offscreen_drawing_painter); the first laid out first.
    std::deque<std::pair<record::commands, std::uint64_t>> m_held_pages;
    QPainter m_painter;                      // on the record
    print_settings m_settings;
    QFont m_header_font;
    QFont m_footer_font;
    bool m_job_open = false;
    bool m_full_header = true;
    bool m_first_document = true;
    bool m_logo_wanted = false;
    std::string m_target;    // the PDF file's name
    std::string m_temporary; // where it is written until the job ends
    std::unique_ptr<platform::pending_file> m_pending; // the temporary file, renamed over the target at the end
    std::unique_ptr<pdf_pictures> m_pdf_pictures;      // a PDF file's 32-bit pictures, compressed on a pool
    bool m_hand_over_pictures = true;
    int m_pictures_put = 0;
};

} // namespace printer
