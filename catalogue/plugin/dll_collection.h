// dll_collection: the base of a catalogue plug-in's collection object. It
// holds what the program asks of any catalogue: the host interface, the
// collection interface handed back, name and identifier, logo and splash
// picture, the help file, the subcollections (one tab page each) and the
// drawing sections printed drawings are grouped by, and re-labels them when the
// language changes.
#pragma once

#include "Common/collection/subcollection.h"
#include "util/refcount_ptr.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QImage;
class col_interface;
namespace printer {
class drawings_section;
}
namespace zel {
class p_interface;
}

class dll_collection
{
public:
    using section_map = std::map<std::string, refcount_ptr<printer::drawings_section>>;

    // The logo and splash pictures are read from the data folder, on the
    // thread that asks, when they are first asked for (the window's first
    // picture shows neither); a picture that cannot be read is logged then
    // ("collection logo not found: " or "collection splash not found: " and
    // the path, channel 1) and stays empty.
    dll_collection(zel::p_interface* host, col_interface* collection_interface, std::string collection_id,
                   std::string logo_file, std::string splash_file, std::string help_name,
                   std::filesystem::path data_folder);
    virtual ~dll_collection();
    dll_collection(const dll_collection&) = delete;
    dll_collection& operator=(const dll_collection&) = delete;

    // Called once after construction; nothing in the base.
    virtual void init();
    // Releases what must go before the plug-in is unloaded; the base frees the pictures.
    virtual void free();
    // The name's characters, an empty text before set_name; the pointer stays
    // valid while the name does not change.
    virtual const char* get_name();
    // Sets the catalogue translations' language, re-translates the drawing
    // sections and lets each subcollection relabel itself, in key order.
    virtual void init_language(const std::string& language);
    virtual col_interface* get_interface();

    // Valid from _init_zellib until the collection is destroyed.
    zel::p_interface* get_host() const { return host; }
    // Owned by the collection; never null until free.
    QImage* get_logo() const;
    QImage* get_splash() const;
    std::string get_collection_id() const { return collection_id; }
    void set_name(const std::string& new_name) { name = new_name; }

    subcollection_map* get_subcollections() { return &subcollections; }
    // Stores the subcollection under its name id, replacing an entry of that id.
    void add_subcollection(refcount_ptr<subcollection> added);
    void init_subcollection_guis();

    // A key already present keeps its section.
    void add_drawing_section(const std::string& key, refcount_ptr<printer::drawings_section> section);
    // In key order, sharing the sections.
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() const;
    // The section of that key, or an empty pointer.
    refcount_ptr<printer::drawings_section> find_drawing_section(const std::string& key) const;

    // The data folder, the help name and the suffix of the current language
    // ("NL", "EN", "DE", "FR", none for others), then ".html".
    std::string get_help_file() const;
    const std::filesystem::path& get_data_folder() const { return data_folder; }

    // The plug-in file's version, "major.minor.release.build".
    static std::string get_plugin_version();

protected:
    void free_pictures();
    // Paints the logo white over its whole size (nothing for an empty one).
    void blank_logo();
    // Loads the logo file again; a failure is logged as at the first read and
    // leaves the logo as it was. Before the first ask nothing is read: that
    // ask reads the file as it is then.
    void reload_logo();

private:
    // The first ask's read of the logo file.
    void read_waiting_logo() const;

    section_map drawing_sections;
    mutable std::unique_ptr<QImage> logo;
    mutable std::unique_ptr<QImage> splash;
    mutable bool logo_waits = true;
    mutable bool splash_waits = true;
    std::string name;
    subcollection_map subcollections;
    std::string collection_id;
    zel::p_interface* host;
    col_interface* collection_interface;
    std::string help_name;
    std::filesystem::path data_folder;
    std::string logo_file;
    std::string splash_file;
};
