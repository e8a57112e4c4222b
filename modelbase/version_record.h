// zel::version: a version of the program or a collection: four numbers read
// from its version text (missing parts are 0, so "1.22.4" is "1.22.4.0") and
// three texts: name, file and an identifier. Versions order by their numbers.
#pragma once

#include <array>
#include <compare>
#include <string>

namespace xml {
class tag;
}

namespace zel {

class version
{
public:
    version();
    // Reads up to four dot-separated numbers; reading stops at the first part
    // that is not a number, and the parts from there on are 0.
    explicit version(const std::string& text, std::string name = {}, std::string file = {}, std::string id = {});

    int get_number(int index) const;
    const std::string& get_name() const { return m_name; }
    const std::string& get_id() const { return m_id; }

    // "major.minor.release.build".
    std::string str() const;
    // The file the version belongs to.
    const std::string& filename() const { return m_file; }

    // Fills the given element with the children "number", "name", "file", "id".
    void write_to_xml(xml::tag& element) const;
    // Reads what write_to_xml wrote; missing children give 0 and empty texts.
    void read_from_xml(const xml::tag& element);

    friend bool operator==(const version& a, const version& b) { return a.m_numbers == b.m_numbers; }
    friend std::strong_ordering operator<=>(const version& a, const version& b) { return a.m_numbers <=> b.m_numbers; }

private:
    std::array<int, 4> m_numbers{};
    std::string m_name;
    std::string m_file;
    std::string m_id;
};

} // namespace zel
