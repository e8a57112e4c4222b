// The fakes and the fixture of the design-document tests.
#include "documents_support.h"

#include "Common/collection/extension_names.h"
#include "Main/app/interface_impl.h"
#include "Main/collection/collection_manager.h"
#include "modelbase/printer/lines.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/xml/tag.h"
#include "square_room.h"

#include <stdexcept>

namespace doctest {

// The throw comes before the tag is made, so a failed write leaves the element as it was. The
// subtag name must match the one read_collection_data looks up.
void recording_newloadsave::write_collection_data(xml::tag* element)
{
    if (throw_on_write) {
        throw std::runtime_error("collection data not written");
    }
    auto* child = new xml::tag("settings");
    child->set_value(data);
    element->add_subtag(child);
}

void recording_newloadsave::read_collection_data(const xml::tag* element, zel::version, zel::version)
{
    // Counted before anything can fail, so failed reads are included.
    ++reads;
    const xml::tag* child = element ? element->get_subtag("settings") : nullptr;
    // A null element or a missing subtag reads as empty text, which then replaces data instead of
    // leaving the old text in place.
    const std::string read = child ? child->get_value() : std::string();
    // Counts down per read: with 1, the first read throws and the next one succeeds.
    if (failing_reads > 0) {
        --failing_reads;
        // Half read: the plug-in has taken the new text when it fails.
        data = read;
        throw std::runtime_error("collection data unreadable");
    }
    data = read;
}

void recording_export::fill_export(xml::tag* root, std::string id, zel::object_space* space)
{
    filled.push_back(id);
    auto* child = new xml::tag("objects");
    // -1 marks a missing space, so it can be told apart from an empty one, which gives 0.
    child->set_value(space ? static_cast<int>(space->get_objects().size()) : -1);
    root->add_subtag(child);
}

fake_collection::fake_collection()
{
    // The map holds plain pointers to this object's own members, so they are valid only as long as
    // this object lives.
    extensions = {{zel::extension_names::newloadsave, &newloadsave},
                  {zel::extension_names::exporter, &exporter},
                  {zel::extension_names::cmdline, &cmdline}};
}

refcount_ptr<printer::document> fake_collection::build_order_document(const std::string& key)
{
    // Recorded before the throw and the lookups, so failed and unknown keys appear in built too.
    built.emplace_back(key, charge);
    if (key == throw_on_key) {
        throw std::runtime_error("document " + key + " not built");
    }
    // Comes before the key check, so even an unknown key gets the kept document; throw_on_key
    // still wins over it.
    if (kept_document) {
        return kept_document;
    }
    for (const std::string& known : known_keys) {
        if (known == key) {
            return named_document(key, text_of ? text_of(key) : std::string());
        }
    }
    return {};
}

interface_extension* fake_collection::get_extension(std::string name)
{
    // Uses find because operator[] would add a null entry for an unknown name.
    auto found = extensions.find(name);
    return found == extensions.end() ? nullptr : found->second;
}

void recording_printer::begin_job(const printer::print_settings& settings)
{
    // Throws before the job is recorded, so a refused job leaves no entry in jobs.
    if (fail) {
        throw std::runtime_error("printer out of paper");
    }
    jobs.push_back({settings.title, settings.header_kind, settings.black_and_white, {}, settings});
}

void recording_printer::print_document(const printer::document& d, const printer::print_settings&)
{
    // Belongs to the job begun last; begin_job must have succeeded before, as back() needs a
    // non-empty list.
    jobs.back().documents.push_back(d.get_document_name());
}

refcount_ptr<printer::document> named_document(const std::string& name, const std::string& text)
{
    refcount_ptr<printer::document> d(new printer::document());
    d->set_document_name(name);
    // Empty text counts as not given: the name "ORDER" alone yields the line "ORDER text".
    d->add_part(refcount_ptr<printer::part>(new printer::regular_line(text.empty() ? name + " text" : text)));
    return d;
}

// Members go in reverse order of declaration: the model before the application object it was built
// on, and both before the fakes handed to the model.
design_fixture::~design_fixture() = default;

void design_fixture::start(std::vector<std::string> arguments, bool with_plugin, bool fake_interface)
{
    // The plug-in is put on disk before the application object is made and initialised.
    if (with_plugin) {
        shelltest::install_collection(home.collections(), "test", "009001", "1.2.3.4");
    }
    global = make(std::move(arguments));
    model = std::make_unique<design_model>(*global);
    // A plain pointer: the fixture keeps ownership of the model.
    global->design = model.get();
    if (fake_interface) {
        model->set_collection_interface(&collection);
    }
    model->set_printer(&printer);
    model->set_page_image_writer(&pages);
    global->init();
    // Needs the manager, so it follows init; a host of another type is left without the recording
    // window.
    if (auto* host = dynamic_cast<zel::interface_impl*>(&global->manager->get_host())) {
        host->set_window(&window);
    }
    if (after_settings) {
        after_settings();
    }
    global->setup_document();
    // The tests read the English texts.
    global->set_language("English");
    global->post_init();
}

void design_fixture::build_design(int boxes)
{
    const room_template_plan plan = zeltest::square_room_plan();
    model->apply_room_plan(plan);
    for (int i = 0; i < boxes; ++i) {
        auto* box = new zel::box_obstacle(&global->translations);
        // Boxes step by 100 along x but are 500 wide, so neighbours overlap: with three boxes, x
        // is 1000, 1100 and 1200.
        box->set_position({1000 + 100 * i, 0, 2000});
        box->set_size({500, 2000, 600});
        model->get_object_space()->add_object(box);
    }
}

int design_fixture::object_count() const
{
    // Asks the model for its space on each call, so the count is right after a load as well.
    return static_cast<int>(model->get_object_space()->get_objects().size());
}

int design_fixture::wall_count() const
{
    return static_cast<int>(model->get_object_space()->get_walls().size());
}

std::vector<std::string> design_fixture::messages() const
{
    std::vector<std::string> texts;
    // Keeps the order of the calls and skips other kinds; an empty result means no message was
    // recorded.
    for (const platform::ui::recorded_call& call : ui.calls()) {
        if (call.kind == platform::ui::call_kind::message) {
            texts.push_back(call.text);
        }
    }
    return texts;
}

} // namespace doctest
