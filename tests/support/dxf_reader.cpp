/*
 * Fills a dxf_drawing in two independent ways, so the results can be set side by side. read_dxf
 * splits the whole text into pairs with read_dxf_groups, then walks them while remembering the
 * current section, block and entity. read_dxf_with_ezdxf builds the same maps from the lines a
 * Python script prints. Trouble with the file goes into the error text, which a caller checks
 * before using the rest.
 */
#include "support/dxf_reader.h"

#include "support/command_output.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace zeltest {

namespace {

std::string without_line_end(std::string line)
{
    // getline cuts at '\n' alone, so a "\r\n" file leaves the '\r' on the line.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::vector<dxf_group> read_dxf_groups(const std::string& text, std::string& error)
{
    std::vector<dxf_group> groups;
    std::istringstream in(text);
    std::string code_line;
    int line_number = 0;
    while (std::getline(in, code_line)) {
        ++line_number;
        const std::string code_text = trimmed(without_line_end(code_line));
        std::size_t used = 0;
        int code = 0;
        try {
            code = std::stoi(code_text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi stops at the first character that is no digit: "10x" gives 10 with used 2 of 3
        // characters and is refused. An empty text needs its own test, since used and size are
        // then both 0.
        if (code_text.empty() || used != code_text.size()) {
            error = "line " + std::to_string(line_number) + ": no group code: \"" + code_text + "\"";
            return {};
        }
        std::string value;
        if (!std::getline(in, value)) {
            error = "line " + std::to_string(line_number) + ": group code " + code_text + " without its value";
            return {};
        }
        ++line_number;
        groups.push_back({code, without_line_end(value)});
    }
    return groups;
}

dxf_drawing read_dxf(const std::filesystem::path& file)
{
    dxf_drawing drawing;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        drawing.error = "cannot read " + file.string();
        return drawing;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<dxf_group> groups = read_dxf_groups(text, drawing.error);
    if (!drawing.error.empty()) {
        return drawing;
    }
    // A file cut off between two pairs still parses as pairs; the missing end marker gives it
    // away.
    if (groups.empty() || groups.back().code != 0 || groups.back().value != "EOF") {
        drawing.error = "no EOF at the end";
        return drawing;
    }
    std::string section;
    std::string block;   // the block being read in the BLOCKS section
    std::string entity;  // the type of the entity whose groups follow
    bool named = false;  // the section's name (the 2 after SECTION) has been read
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const dxf_group& g = groups[i];
        // A code 0 opens an entity or marker, and the pairs up to the next 0 belong to it.
        if (g.code == 0) {
            entity = g.value;
            if (g.value == "SECTION") {
                section.clear();
                named = false;
            } else if (g.value == "ENDSEC") {
                section.clear();
            } else if (g.value == "BLOCK") {
                block.clear();
            } else if (g.value == "ENDBLK") {
                block.clear();
            } else if (section == "BLOCKS" && !block.empty() && g.value != "EOF") {
                ++drawing.blocks[block][g.value];
            } else if (section == "ENTITIES" && g.value == "INSERT") {
                // The name comes in a later pair, so an empty one holds the place; an INSERT
                // without a name stays in the list as empty.
                drawing.inserts.emplace_back();
            }
            continue;
        }
        // Header variables can carry code 2 as well, and entity is still SECTION there; named
        // keeps them from being taken for section names.
        if (entity == "SECTION" && g.code == 2 && !named) {
            section = g.value;
            named = true;
            drawing.sections.push_back(section);
        } else if (section == "BLOCKS" && entity == "BLOCK" && g.code == 2) {
            block = g.value;
            // Creates the entry, so that a block without entities is listed too.
            drawing.blocks[block];
        } else if (section == "ENTITIES" && entity == "INSERT" && g.code == 2 && drawing.inserts.back().empty()) {
            drawing.inserts.back() = g.value;
        }
    }
    // ENDSEC empties the name, so one left here belongs to a section still open at the end. What
    // was gathered stays in the drawing.
    if (!section.empty()) {
        drawing.error = "the section " + section + " has no ENDSEC";
    }
    return drawing;
}

dxf_drawing read_dxf_with_ezdxf(const std::filesystem::path& file)
{
    dxf_drawing drawing;
    const std::string facts = command_output("/usr/bin/python3 '" ZEL_TEST_SUPPORT_DIR "/ezdxf_facts.py' '" +
                                             file.string() + "' 2>&1");
    std::istringstream lines(facts);
    bool audited = false;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "error") {
            // Cuts off the word "error" but keeps the space after it.
            drawing.error = "ezdxf cannot read " + file.string() + ":" + line.substr(5);
        } else if (kind == "audit") {
            // A bare "audit" line leaves the -1, which is reported like a failed audit.
            int errors = -1;
            words >> errors;
            audited = true;
            if (errors != 0) {
                drawing.error = "ezdxf's audit of " + file.string() + " found " + std::to_string(errors) + " errors";
            }
        } else if (kind == "insert") {
            std::string name;
            words >> name;
            drawing.inserts.push_back(name);
        } else if (kind == "block") {
            std::string name;
            words >> name;
            drawing.blocks[name];
        } else if (kind == "entity") {
            std::string block;
            std::string type;
            words >> block >> type;
            ++drawing.blocks[block][type];
        } else if (!line.empty()) {
            // Python's own messages arrive here through 2>&1. Each such line replaces the error
            // before it, so of a traceback the last line remains, the one naming the exception.
            drawing.error = "ezdxf said: " + line;
        }
    }
    // Without an audit line the script did not finish its work, even if it printed nothing wrong.
    if (!audited && drawing.error.empty()) {
        drawing.error = "ezdxf gave no answer for " + file.string() + ": " + facts;
    }
    return drawing;
}

} // namespace zeltest
