// Reading a whole XML document into a tag tree through pugixml. The text is
// brought to UTF-8 first (ISO-8859-1 when declared so), then parsed; errors
// are reported with line and column.
#include "modelbase/text_codec.h"
#include "modelbase/xml/tag.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

namespace xml {

namespace {

// Deeper trees are refused: no file of the system nests this far, and the
// destructor and the writer recurse.
constexpr int max_depth = 1000;

struct position
{
    int line = 1;
    int column = 1;
    long offset = 0;
};

position position_in(std::string_view utf8, std::size_t byte_offset)
{
    position p;
    byte_offset = std::min(byte_offset, utf8.size());
    for (std::size_t i = 0; i < byte_offset; ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) {
            continue;
        }
        ++p.offset;
        if (c == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

[[noreturn]] void fail_at(std::string_view utf8, std::size_t byte_offset, const std::string& what)
{
    position p = position_in(utf8, byte_offset);
    throw EXML("XML error at line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " + what,
               p.line, p.column, p.offset);
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The encoding named in the declaration, lower case; empty when none is given.
std::string declared_encoding(std::string_view text)
{
    if (!text.starts_with("<?xml")) {
        return {};
    }
    auto end = text.find("?>");
    std::string_view decl = text.substr(0, end);
    auto at = decl.find("encoding");
    if (at == std::string_view::npos) {
        return {};
    }
    auto quote = decl.find_first_of("\"'", at);
    if (quote == std::string_view::npos) {
        return {};
    }
    auto close = decl.find(decl[quote], quote + 1);
    if (close == std::string_view::npos) {
        return {};
    }
    return lower(std::string(decl.substr(quote + 1, close - quote - 1)));
}

bool is_latin1_name(const std::string& encoding)
{
    return encoding == "iso-8859-1" || encoding == "iso8859-1" || encoding == "latin1" || encoding == "latin-1" ||
           encoding == "l1" || encoding == "iso_8859-1";
}

// The document as UTF-8.
std::string to_utf8(std::string_view text)
{
    if (text.size() >= 2 && ((text[0] == '\xFE' && text[1] == '\xFF') || (text[0] == '\xFF' && text[1] == '\xFE'))) {
        throw EXML("XML error: UTF-16 and UTF-32 documents are not supported", 1, 1, 0);
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::string encoding = declared_encoding(text);
    if (is_latin1_name(encoding)) {
        return zel::latin1_to_utf8(text);
    }
    if (!encoding.empty() && encoding != "utf-8" && encoding != "utf8" && encoding != "us-ascii" &&
        encoding != "ascii") {
        throw EXML("XML error: unsupported encoding \"" + encoding + "\"", 1, 1, 0);
    }
    std::size_t bad = zel::find_invalid_utf8(text);
    if (bad != std::string_view::npos) {
        if (encoding.empty()) {
            // Undeclared and not UTF-8: an old 8-bit file.
            return zel::latin1_to_utf8(text);
        }
        fail_at(text, bad, "byte sequence that is not UTF-8");
    }
    return std::string(text);
}

bool is_text(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool only_whitespace(const char* text)
{
    for (; *text; ++text) {
        if (!std::isspace(static_cast<unsigned char>(*text))) {
            return false;
        }
    }
    return true;
}

// The document's one root element; anything else outside it is an error.
// The document was parsed where it lay (pugixml writes into the text): a
// message counts its lines in the text as it was, brought to UTF-8 again.
pugi::xml_node root_of(const pugi::xml_document& document, const std::string& text)
{
    pugi::xml_node root;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element) {
            if (root) {
                // offset_debug points at the name, after the '<'.
                fail_at(to_utf8(text), static_cast<std::size_t>(node.offset_debug() - 1),
                        std::string("second root element <") + node.name() + ">");
            }
            root = node;
        } else if (is_text(node) && !only_whitespace(node.value())) {
            fail_at(to_utf8(text), static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0)),
                    "text outside the root element");
        }
    }
    if (!root) {
        const std::string utf8 = to_utf8(text);
        fail_at(utf8, utf8.size(), "no root element");
    }
    return root;
}

void take_element(tag& target, const pugi::xml_node& element)
{
    target.set_name(element.name());
    // Most elements hold one text or none: it is taken as it stands, with
    // no copy between; several are joined.
    const char* single = nullptr;
    std::string joined;
    bool several = false;
    for (pugi::xml_node node : element.children()) {
        if (!is_text(node)) {
            continue;
        }
        if (!single) {
            single = node.value();
        } else {
            if (!several) {
                joined = single;
                several = true;
            }
            joined += node.value();
        }
    }
    if (several) {
        target.set_value(joined);
    } else {
        target.set_value(single ? single : "");
    }
}

// Whether offset starts a complete name in "</name>".
bool is_closing_tag_name(std::string_view text, std::size_t offset)
{
    if (offset < 2 || text.substr(offset - 2, 2) != "</") {
        return false;
    }
    std::size_t end = text.find_first_of("> \t\r\n", offset);
    return end != std::string_view::npos && end > offset && text.find('>', end) != std::string_view::npos;
}

} // namespace

void tag::parse(const std::string& text, int flags)
{
    std::string utf8 = to_utf8(text);

    unsigned options = pugi::parse_default | pugi::parse_fragment;
    options |= (flags & ignore_whitespace_between_elements) ? pugi::parse_ws_pcdata_single : pugi::parse_ws_pcdata;

    // Parsed where it lies: the UTF-8 text is this parse's own copy, and a
    // second one for pugixml would cost as much again (for a large design,
    // fresh pages of memory). It is made again for an error's message.
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer_inplace(utf8.data(), utf8.size(), options, pugi::encoding_utf8);
    if (!result) {
        const std::string pristine = to_utf8(text);
        auto offset = static_cast<std::size_t>(result.offset);
        // pugixml reports a document that ends inside an open element as a
        // mismatch near its last tag; say what happened, at the end of the text.
        if (result.status == pugi::status_end_element_mismatch && !is_closing_tag_name(pristine, offset) &&
            pristine.find('<', offset + 1) == std::string::npos) {
            fail_at(pristine, pristine.size(), "unexpected end of text, an element is not closed");
        }
        fail_at(pristine, offset, result.description());
    }
    pugi::xml_node root = root_of(document, text);

    // Build the new tree aside, then take it over, so a failure leaves this tag as it was.
    // The elements are taken in the order of the text (each before its
    // children, its children before its next sibling), so that the tags of
    // one element and its children lie together in memory, in the order the
    // readers walk them.
    // The tree's tags are made in a pool of blocks, which this tag keeps:
    // deleted with it, the tags are destroyed and their blocks freed
    // together, not one small block at a time.
    auto made = std::make_unique<pool>();
    tag built;
    take_element(built, root);
    struct waiting
    {
        pugi::xml_node node;
        tag* parent;
        int depth;
    };
    std::vector<waiting> pending;
    // The parent's list of children is made once, of their number.
    const auto push_children = [&pending](const pugi::xml_node& node, tag* parent, int depth) {
        std::size_t elements = 0;
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element) {
                pending.push_back({child, parent, depth});
                ++elements;
            }
        }
        parent->m_children.reserve(parent->m_children.size() + elements);
    };
    push_children(root, &built, 1);
    while (!pending.empty()) {
        const waiting next = pending.back();
        pending.pop_back();
        if (next.depth >= max_depth) {
            fail_at(to_utf8(text), static_cast<std::size_t>(next.node.offset_debug()), "elements nested too deeply");
        }
        tag* copy = made->make();
        next.parent->add_subtag(copy);
        take_element(*copy, next.node);
        push_children(next.node, copy, next.depth + 1);
    }

    clear_children();
    m_name = std::move(built.m_name);
    m_value = std::move(built.m_value);
    m_children = std::move(built.m_children);
    built.m_children.clear();
    m_pool = std::move(made);
}

} // namespace xml
