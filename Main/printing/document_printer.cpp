// The print job: settings, documents in order, and the run on a device.
#include "Main/printing/document_printer.h"

#include "modelbase/printer/document.h"

#include <stdexcept>

namespace printer {

job_progress::~job_progress() = default;

print_cancelled::print_cancelled() : std::runtime_error("The print was cancelled") {}

print_device::~print_device() = default;

void print_device::abort_job() {}

int print_device::failed_drawings() const
{
    return 0;
}

std::string print_device::drawing_failure() const
{
    return {};
}

document_printer::document_printer() = default;

document_printer::~document_printer() = default;

void document_printer::add_document(const refcount_ptr<document>& d)
{
    // A document without parts prints no page (the order of an empty design).
    if (d && d->part_count() > 0) {
        m_documents.push_back(d);
    }
}

bool document_printer::print()
{
    if (m_documents.empty()) {
        return false;
    }
    if (!m_device) {
        throw std::runtime_error("No printer available for \"" + m_settings.title + "\"");
    }
    m_settings.printed_at = admin::ole_date_now();
    if (m_settings.progress) {
        int steps = 0;
        for (const refcount_ptr<document>& d : m_documents) {
            steps += d->part_count();
        }
        m_settings.progress->start(steps);
    }
    m_device->begin_job(m_settings);
    try {
        for (const refcount_ptr<document>& d : m_documents) {
            m_device->print_document(*d, m_settings);
        }
    } catch (...) {
        m_device->abort_job();
        throw;
    }
    m_device->end_job();
    return true;
}

} // namespace printer
