// A printable document: parts in print order, page and header settings, and
// named numbers that the program reads back (the document's variables).
#pragma once

#include "modelbase/printer/header.h"
#include "modelbase/printer/part.h"
#include "util/refcount_ptr.h"

#include <map>
#include <string>
#include <vector>

namespace printer {

class document
{
public:
    document();
    ~document();
    document(const document&) = delete;
    document& operator=(const document&) = delete;

    // Parts print in the order added; an empty pointer is ignored.
    void add_part(refcount_ptr<part> p);
    int part_count() const { return static_cast<int>(m_parts.size()); }
    refcount_ptr<part> get_part(int index) const;

    bool starts_new_page() const { return m_starts_new_page; }
    void set_starts_new_page(bool starts) { m_starts_new_page = starts; }
    const std::string& get_document_name() const { return m_name; }
    void set_document_name(std::string name) { m_name = std::move(name); }

    bool use_custom_header() const { return m_use_custom_header; }
    void set_use_custom_header(bool use) { m_use_custom_header = use; }
    // Header of the first page, and of the pages after it.
    void set_custom_header_full(refcount_ptr<document_header> header) { m_header_full = std::move(header); }
    const refcount_ptr<document_header>& get_custom_header_full() const { return m_header_full; }
    void set_custom_header_small(refcount_ptr<document_header> header) { m_header_small = std::move(header); }
    const refcount_ptr<document_header>& get_custom_header_small() const { return m_header_small; }
    // The first page of this document gets the full header again.
    bool get_reset_to_full_header() const { return m_reset_to_full_header; }
    void set_reset_to_full_header(bool reset) { m_reset_to_full_header = reset; }
    const std::string& get_extra_footer_text() const { return m_extra_footer; }
    void set_extra_footer_text(std::string text) { m_extra_footer = std::move(text); }

    // Adding a name again replaces its value.
    void add_double_var(const std::string& name, double value) { m_double_vars[name] = value; }
    bool get_double_var(const std::string& name, double& value) const;
    // Takes over every setting of the other document (name, page and header
    // settings, footer text, variables), but none of its parts.
    void copy_vars(const document& other);

private:
    std::vector<refcount_ptr<part>> m_parts;
    bool m_starts_new_page = true;
    std::string m_name;
    bool m_use_custom_header = false;
    refcount_ptr<document_header> m_header_full;
    refcount_ptr<document_header> m_header_small;
    bool m_reset_to_full_header = false;
    std::string m_extra_footer;
    std::map<std::string, double> m_double_vars;
};

} // namespace printer
