// printer::document_printer: a print job of printable documents. It keeps
// the job's settings (title, header kind, colour or black and white, line
// width and scale step of the drawings, logo, order of the page headers) and
// the documents in order, and hands them to a print device, which paints the
// pages: the system's printer, a PDF file, or a recording device in tests.
#pragma once

#include "Main/orders/order.h"
#include "util/refcount_ptr.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class QImage;

namespace printer {

class document;

// The dealer's data as the page header prints it.
struct dealer_data
{
    std::string code, name, address, postcode, city, telephone, fax;
};

// What a job tells of its way while it runs, and how it hears that the user
// stopped it: the parts of its documents (text lines, tables, drawings) are
// its steps; between two tiles of a drawing it only lets the program go on.
class job_progress
{
public:
    virtual ~job_progress();
    // The job has that many steps; before the first.
    virtual void start(int steps) = 0;
    // One more step is done; false: the job is to stop.
    virtual bool step() = 0;
    // Inside a step (a drawing's tile painted); false: the job is to stop.
    virtual bool keep_going() = 0;
};

// Thrown through a job that its progress stopped; the job is aborted (a PDF
// file it began is removed), and nothing is wrong.
class print_cancelled : public std::runtime_error
{
public:
    print_cancelled();
};

// What a device needs to paint the documents of a job.
struct print_settings
{
    std::string title = "ZEL2 Document";
    int header_kind = 0; // 0 order header, 1 proposal header, any other: neither
    bool black_and_white = false;
    int line_width = 1;
    int scale_step = 25;
    const QImage* logo = nullptr; // owned by the collection
    admin::order order;
    double printed_at = 0.0; // OLE date-time of the job
    dealer_data dealer;
    // The design's, printed in the footer.
    int charge_percentage = 0;
    int price_region = 0;
    // The footer's first text: the program and the collection with their versions.
    std::string product_line;
    // The dealer label of the full header carries the dealer code.
    bool show_dealer_code = false;
    // The text of a translation key; null leaves keys as they are.
    std::function<std::string(const std::string&)> translate;
    // The language the dates are written in (admin::ole_date_text).
    std::string language;
    // Told of every part printed (not owned; null: none).
    job_progress* progress = nullptr;
};

class print_device
{
public:
    virtual ~print_device();
    // Starts a job; a device that cannot print throws.
    virtual void begin_job(const print_settings& settings) = 0;
    virtual void print_document(const document& d, const print_settings& settings) = 0;
    virtual void end_job() = 0;
    // Called instead of end_job when painting failed; nothing by default.
    virtual void abort_job();
    // The drawings of the last job printed without their geometry (their
    // off-screen painting failed) and why; none by default.
    virtual int failed_drawings() const;
    virtual std::string drawing_failure() const;
};

class document_printer
{
public:
    // Title "ZEL2 Document", header kind 0 (order), colour, no printer.
    document_printer();
    ~document_printer();
    document_printer(const document_printer&) = delete;
    document_printer& operator=(const document_printer&) = delete;

    // Not owned.
    void set_printer(print_device* device) { m_device = device; }
    void set_title(std::string title) { m_settings.title = std::move(title); }
    void set_header_kind(int kind) { m_settings.header_kind = kind; }
    void set_black_and_white(bool on) { m_settings.black_and_white = on; }
    void set_line_width(int width) { m_settings.line_width = width; }
    void set_scale_step(int step) { m_settings.scale_step = step; }
    void set_logo(const QImage* logo) { m_settings.logo = logo; }
    void set_order(const admin::order& o) { m_settings.order = o; }
    // Not owned; null: none.
    void set_progress(job_progress* progress) { m_settings.progress = progress; }
    // The page header's dealer, the footer's texts and the translations.
    print_settings& settings() { return m_settings; }
    // Appends the document when the pointer holds one with parts.
    void add_document(const refcount_ptr<document>& d);

    const print_settings& get_settings() const { return m_settings; }
    const std::vector<refcount_ptr<document>>& get_documents() const { return m_documents; }

    // With at least one document: records the time, begins the job titled with
    // the title, prints every document in order, ends the job and answers
    // true. Nothing without documents (false). Throws when there is no
    // printer or the device fails, and print_cancelled when the progress
    // stopped the job (a started job is aborted first).
    bool print();

private:
    print_device* m_device = nullptr;
    print_settings m_settings;
    std::vector<refcount_ptr<document>> m_documents;
};

} // namespace printer
