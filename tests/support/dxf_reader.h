// A reader of the DXF files the program writes: the group code and value
// pairs of an ASCII DXF file, and what the test asks of them (the sections,
// the blocks and the INSERT entities of the model space).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zeltest {

struct dxf_group
{
    int code;
    std::string value;
};

struct dxf_drawing
{
    // Why the file could not be read as group pairs; empty when it could.
    std::string error;
    std::vector<std::string> sections;
    // Each block's name with the count of its entities of each type.
    std::map<std::string, std::map<std::string, int>> blocks;
    // The block name of each INSERT of the ENTITIES section, in order.
    std::vector<std::string> inserts;
};

// The pairs of the text: a code line (an integer) then a value line each,
// "\r\n" or "\n" line ends; empty and `error` set at a code line that is no
// integer or a code without its value.
std::vector<dxf_group> read_dxf_groups(const std::string& text, std::string& error);

dxf_drawing read_dxf(const std::filesystem::path& file);

// The same facts as an independent reader sees them: ezdxf (Debian's
// python3-ezdxf, run with /usr/bin/python3) reads and audits the file;
// `error` names a file it cannot read or the count of its audit's errors.
// Block and insert names are as ezdxf gives them; sections are not listed.
dxf_drawing read_dxf_with_ezdxf(const std::filesystem::path& file);

} // namespace zeltest
