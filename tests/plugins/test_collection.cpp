// A catalogue plug-in for the tests: three subcollections, a collection
// interface with a few extensions, and counters of its entry points that the
// tests read. Built in variants (see CMakeLists.txt): complete, without
// _get_collection_id, with a throwing _init_zellib, with a throwing _get_version.
#include "Common/collection/col_interface.h"
#include "Common/collection/entry_points.h"
#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "modelbase/p_interface.h"
#include "modelbase/printer/document.h"
#include "modelbase/printer/drawings_section.h"
#include "util/zel_exception.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A failure type that only this library defines.
class test_plugin_error : public zel_msg_exception
{
public:
    using zel_msg_exception::zel_msg_exception;
    // The class has internal linkage through the unnamed namespace, so code outside this library
    // can catch it only as one of its bases, such as zel_msg_exception.
    ~test_plugin_error() override;
};

// This code lives in the library, which must therefore stay loaded until a thrown
// test_plugin_error has been destroyed.
test_plugin_error::~test_plugin_error() = default;

class test_newloadsave : public ext_collection_newloadsave
{
public:
    std::string get_default_extension() override { return "zeltest"; }
};

class test_startup : public ext_collection_startup
{
public:
    bool start_in_front_view() override { return true; }
    bool use_perspective_projection() override { return false; }
    // Must be one of the names that create_collection uses as keys.
    std::string get_startup_subcollection() override { return "SUBCOL_2_DOORS"; }
};

class test_cmdline : public ext_collection_cmdline
{
public:
    // A pair named "fail" throws the system's failure with its value as message.
    bool handle_arguments(std::vector<std::pair<std::string, std::string>> arguments) override
    {
        // Pairs are taken in order and the first "fail" ends the loop by throwing. Other names are
        // ignored, so an empty list also gives true.
        for (const auto& [name, value] : arguments) {
            if (name == "fail") {
                ZEL_THROW_MSG(value);
            }
        }
        return true;
    }
};

class test_subcollection : public subcollection
{
public:
    using subcollection::subcollection;
    void init_gui() override { ++gui_inits; }
    int gui_inits = 0;
};

class test_interface : public col_interface
{
public:
    // The map is taken over but the extensions are not owned: they must live as long as this
    // object.
    explicit test_interface(std::map<std::string, interface_extension*> extensions) : m_extensions(std::move(extensions))
    {
    }

    refcount_ptr<printer::document> build_order_document(const std::string&) override { return {}; }
    std::vector<refcount_ptr<printer::drawings_section>> get_drawing_sections() override { return {}; }
    bool build_context_menu(QMenu*, zel::object*, const vector3<double>&) override { return false; }
    QImage* get_logo() override { return nullptr; }
    QImage* get_splash() override { return nullptr; }
    int get_charge_percentage() override { return m_charge; }
    int get_price_region_id() override { return 3; }
    void set_charge_percentage(int percentage, bool) override { m_charge = percentage; }
    std::string get_text(const std::string&) override { return {}; }
    std::string get_help_file() override { return {}; }
    interface_extension* get_extension(std::string name) override
    {
        // find adds nothing for an unknown name, whereas operator[] would leave a null entry that
        // get_extensions then hands out.
        auto found = m_extensions.find(name);
        return found == m_extensions.end() ? nullptr : found->second;
    }
    std::map<std::string, interface_extension*> get_extensions() override { return m_extensions; }
    bool is_language_supported(const std::string& language) override
    {
        return language == "English" || language == "Dutch";
    }

private:
    std::map<std::string, interface_extension*> m_extensions;
    int m_charge = 0;
};

// Everything one initialisation creates. The extensions stand before interface because it stores
// their addresses: they are built before it and destroyed after it.
struct test_collection
{
    test_newloadsave newloadsave;
    test_startup startup;
    test_cmdline cmdline;
    // "ext_collection_ui" hands out an object of another kind: narrowing it must fail.
    test_interface interface{{
        {zel::extension_names::newloadsave, &newloadsave},
        {zel::extension_names::startup, &startup},
        {zel::extension_names::cmdline, &cmdline},
        {zel::extension_names::ui, &newloadsave},
    }};
    subcollection_map subcollections;
    // Plain pointers without a reference of their own; they stay valid because subcollections
    // holds a counted reference to each object.
    std::vector<test_subcollection*> created; // in creation order
};

// Null before a successful _init_zellib and after _free_zellib; the entry points that use it test
// for that.
std::unique_ptr<test_collection> the_collection;
zel::p_interface* the_host = nullptr;
std::string the_name = "Test collection";
std::string the_language;
int init_count = 0;
int free_count = 0;

// Fills a local object and installs it last, so an exception on the way leaves the_collection as
// it was. A second call replaces the earlier collection.
void create_collection()
{
    auto made = std::make_unique<test_collection>();
    // Created out of name order; the map orders them.
    for (const char* name : {"SUBCOL_3_TURNING_DOORS", "SUBCOL_1_INTERIORS", "SUBCOL_2_DOORS"}) {
        auto* sub = new test_subcollection(name, nullptr);
        sub->register_category(refcount_ptr<parts_category>(new parts_category("cat1", "UITAB_FIRST", 1, nullptr, 2)));
        made->created.push_back(sub);
        made->subcollections[name] = refcount_ptr<subcollection>(sub);
    }
    the_collection = std::move(made);
}

} // namespace

// The count and the host are set before anything can throw, so a failed start is counted too and
// leaves the_host set. In the throwing variant create_collection is never reached and
// the_collection stays null.
ZEL_COLLECTION_EXPORT void _init_zellib(zel::p_interface* host)
{
    ++init_count;
    the_host = host;
#ifdef ZEL_TEST_COLLECTION_THROWING_INIT
    // ZEL_TEST_INIT_FAILURE: 1 zel_msg_exception, 2 an exception type of this
    // library, else a standard-library exception.
    const char* kind = std::getenv("ZEL_TEST_INIT_FAILURE");
    // An unset variable gives 0, and so does text that does not start with a number; both end in
    // the default case.
    switch (kind ? std::atoi(kind) : 0) {
    case 1:
        throw zel_msg_exception("_init_zellib", "tests/plugins/test_collection", 1, "catalogue rules unreadable");
    case 2:
        throw test_plugin_error("_init_zellib", "tests/plugins/test_collection", 2, "plug-in's own failure");
    default:
        throw std::runtime_error("catalogue database missing");
    }
#endif
    create_collection();
}

// Pointers from _get_map and _get_collection_interface are dead after this. The name, the language
// and the counters stay. Calling it without a collection only raises the count and clears the
// host.
ZEL_COLLECTION_EXPORT void _free_zellib()
{
    ++free_count;
    the_collection.reset();
    the_host = nullptr;
}

ZEL_COLLECTION_EXPORT const char* _get_name()
{
    // Points into the_name, so it holds only until zel_test_set_name changes that string.
    return the_name.c_str();
}

ZEL_COLLECTION_EXPORT void _get_version(std::string* version)
{
#ifdef ZEL_TEST_COLLECTION_THROWING_VERSION
    (void)version;
    // Thrown before anything is written, so the caller's string keeps its old value.
    throw std::runtime_error("no version block");
#else
    *version = "1.2.3.4";
#endif
}

#ifndef ZEL_TEST_COLLECTION_NO_ID
ZEL_COLLECTION_EXPORT void _get_collection_id(std::string* id)
{
    *id = "009001";
}
#endif

ZEL_COLLECTION_EXPORT const subcollection_map* _get_map()
{
    return the_collection ? &the_collection->subcollections : nullptr;
}

ZEL_COLLECTION_EXPORT void _init_language(const std::string& language)
{
    // Kept even without a collection. Subcollections made by a later _init_zellib are not
    // relabelled until this is called again.
    the_language = language;
    if (the_collection) {
        for (auto& [name, sub] : the_collection->subcollections) {
            sub->relabel();
        }
    }
}

ZEL_COLLECTION_EXPORT void _init_gui()
{
    if (the_collection) {
        // Runs in the order of the map, and each call adds one to gui_inits of every
        // subcollection.
        for (auto& [name, sub] : the_collection->subcollections) {
            sub->init_gui();
        }
    }
}

ZEL_COLLECTION_EXPORT col_interface* _get_collection_interface()
{
    // The address of a member of the_collection: the caller must not delete it.
    return the_collection ? &the_collection->interface : nullptr;
}

// What the tests read and set.
ZEL_COLLECTION_EXPORT int zel_test_init_count()
{
    return init_count;
}

ZEL_COLLECTION_EXPORT int zel_test_free_count()
{
    return free_count;
}

ZEL_COLLECTION_EXPORT zel::p_interface* zel_test_host()
{
    return the_host;
}

ZEL_COLLECTION_EXPORT void zel_test_set_name(const char* name)
{
    // Copies the text, so the caller's buffer may go afterwards. The new name outlasts
    // _free_zellib.
    the_name = name;
}

ZEL_COLLECTION_EXPORT const char* zel_test_language()
{
    return the_language.c_str();
}

// How often each subcollection ran its GUI set-up, in creation order, as digits.
ZEL_COLLECTION_EXPORT const char* zel_test_gui_inits()
{
    // Static, so the returned pointer outlives the call; the next call overwrites the text. After
    // one _init_gui it reads "111", after two "222", and without a collection it is empty.
    static std::string digits;
    digits.clear();
    if (the_collection) {
        for (const test_subcollection* sub : the_collection->created) {
            digits += std::to_string(sub->gui_inits);
        }
    }
    return digits.c_str();
}
