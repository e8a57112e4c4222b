// zel::collection_definition: one collection definition file (*.zcd) with its
// optional redirect file: where the plug-in and its pictures lie, and the
// collection's id, name and version.
#pragma once

#include "modelbase/version_record.h"

#include <filesystem>
#include <string>

namespace zel {

class collection_definition
{
public:
    collection_definition();

    // Fills the definition from `file`; false when there is no such file (the
    // definition is then unchanged). The plug-in, splash, icon and help paths
    // are resolved against the file's folder, or against the folder that
    // "<file>.redir" names. Throws zel_msg_exception naming the file when a
    // resolved path or the redirect folder lies outside `collections_folder`.
    bool read_from_file(const std::filesystem::path& file, const std::filesystem::path& collections_folder);

    const std::string& get_main_dll() const { return m_main_dll; }
    const std::string& get_collection_id() const { return m_collection_id; }
    const std::string& get_collection_name() const { return m_collection_name; }
    // As written in the file, not resolved.
    const std::string& get_data_dir() const { return m_collection_data_dir; }
    const std::string& get_splash_image() const { return m_splash_image; }
    const std::string& get_icon() const { return m_icon; }
    const version& get_version() const { return m_version; }

private:
    std::string m_main_dll;
    std::string m_collection_id;
    std::string m_collection_name;
    std::string m_collection_data_dir;
    std::string m_icon;
    std::string m_splash_image;
    std::string m_help_file;
    version m_version;
};

// Whether `path` lies inside `folder` once both are made absolute with every
// "..", "." and symbolic link resolved.
bool lies_inside(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace zel
