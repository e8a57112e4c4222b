// The Sennet interior, its plates and base, its module, shelf and side.
#include "catalogue/lines/sennet/sennet_line.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/lines/common/line_scheme.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/wall_placing.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <climits>

namespace zel {

namespace {

interior_sennet_adapt_position_visitor sennet_adapt_position;
module_sennet_resize_visitor sennet_module_resize;

std::string sennet_translated(const object& o, const char* key)
{
    translation_repository* repository = o.get_repository();
    return repository ? repository->get_string(key) : std::string(key);
}

// The line's name, a blank and the translated key.
std::string sennet_line_text(const interior_object& o, const char* key)
{
    return o.get_interior_info_name() + " " + sennet_translated(o, key);
}

int sennet_board(const interior_info* policy, const object* part)
{
    return policy ? policy->get_default_thickness(part, nullptr) : 380;
}

int sennet_allowance(const interior_info* policy, const object* interior)
{
    return policy ? policy->get_height_allowance(interior) : 0;
}

// Sets the colour on every part of the bookshelf while the interior carries
// the guard flag.
void spread_sennet_color(object* interior, const refcount_ptr<object_color>& color)
{
    interior->set_flag(FLAG_COLORING_ALL);
    interior->set_color(color);
    for (shelf_sennet* s : find_descendants<shelf_sennet>(interior)) {
        s->set_color(color);
    }
    const std::vector<object*> children(interior->get_child_objects().begin(), interior->get_child_objects().end());
    for (object* child : children) {
        child->set_color(color);
    }
    interior->remove_flag(FLAG_COLORING_ALL);
}

// A colour change of a part goes over the bookshelf it belongs to.
void spread_from_part(const object& part, const refcount_ptr<object_color>& color)
{
    interior_sennet* interior = find_sennet_interior(&part);
    if (interior && !interior->get_flag(FLAG_COLORING_ALL)) {
        color_sennet_interior(interior, color);
    }
}

// One maximal run of adjacent modules with one top.
struct sennet_run
{
    int x0 = 0;
    int x1 = 0;
    int top = 0;
};

std::vector<sennet_run> sennet_runs(const interior_sennet& interior, int side)
{
    std::vector<walled_module*> modules;
    for (module* m : interior.get_modules()) {
        if (auto* w = dynamic_cast<walled_module*>(m)) {
            modules.push_back(w);
        }
    }
    auto top_of = [](const walled_module* m) { return m->get_height() + m->get_position().y; };
    std::vector<sennet_run> runs;
    int previous_top = -1;
    for (std::size_t j = 0; j < modules.size(); ++j) {
        sennet_run run;
        run.top = top_of(modules[j]);
        run.x0 = modules[j]->get_position().x;
        run.x1 = run.x0 + modules[j]->get_internal_width();
        if (previous_top < run.top) {
            run.x0 -= side;
        }
        int next_top = run.top;
        while (j + 1 < modules.size()) {
            next_top = top_of(modules[j + 1]);
            if (next_top != run.top) {
                break;
            }
            ++j;
            run.x1 = modules[j]->get_position().x + modules[j]->get_internal_width();
        }
        if (next_top <= run.top) {
            run.x1 += side;
        }
        runs.push_back(run);
        previous_top = run.top;
    }
    return runs;
}

} // namespace

const interior_info* sennet_line_policy()
{
    return find_interior_info("Interior_Sennet");
}

// ---- Free functions ----

interior_sennet* find_sennet_interior(const object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* interior = dynamic_cast<interior_sennet*>(p)) {
            return interior;
        }
    }
    return nullptr;
}

void color_sennet_interior(object* interior, const refcount_ptr<object_color>& color)
{
    if (!interior || !color || interior->get_flag(FLAG_COLORING_ALL)) {
        return;
    }
    const refcount_ptr<object_color> own = interior->get_color();
    if (own && own->get_id() == color->get_id()) {
        return;
    }
    spread_sennet_color(interior, color);
}

// ---- interior_sennet ----

interior_sennet::interior_sennet(translation_repository* repository) : stepped_interior(repository)
{
    set_id("interior_sennet");
    take_line_policy(*this, sennet_line_policy());
}

object* interior_sennet::do_clone() const
{
    return new interior_sennet(*this);
}

std::string interior_sennet::class_id() const
{
    return qrv_interior_sennet;
}

void interior_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    stepped_interior::on_set_color(old_color, new_color);
    // The interior holds the colour already: it spreads without the
    // same-colour test of color_sennet_interior.
    if (new_color && !get_flag(FLAG_COLORING_ALL) && !is_reading_from_xml()) {
        spread_sennet_color(this, new_color);
    }
}

bool interior_sennet::accept_object(object* o)
{
    if (dynamic_cast<module_sennet*>(o) || dynamic_cast<module_side*>(o) || dynamic_cast<sennet_plate*>(o)) {
        return true;
    }
    return stepped_interior::accept_object(o);
}

bool interior_sennet::delete_child(object* child)
{
    if (dynamic_cast<bottom_plate_sennet*>(child) || dynamic_cast<base_sennet*>(child)) {
        return false;
    }
    if (dynamic_cast<top_plate_sennet*>(child)) {
        return child->get_flag(FLAG_DELETION_AUTHORIZED) && interior_object::delete_child(child);
    }
    const bool sennet_side = dynamic_cast<module_side_sennet*>(child) != nullptr;
    const bool deleted = stepped_interior::delete_child(child);
    if (sennet_side) {
        set_size(get_size());
    }
    return deleted;
}

void interior_sennet::calc_env_dependencies()
{
    if (get_flag(FLAG_TOP_RECALC)) {
        update_top_plates();
    }
    // Else it stayed and was saved: a design read and saved again changed.
    remove_flag("FLAG_REPOSITION_AFTER_LOAD");
    // A bookshelf whose top reaches above the ceiling over its footprint (a
    // ceiling lowered after it was placed, or a slope) says so, as a run does.
    reset_error_state();
    if (const object_space* space = get_object_space()) {
        const int top = get_position().y + get_height();
        if (lowest_ceiling_over(*space, *this, get_size(), top) < top) {
            set_error_state(1);
            set_error_msg_id("ERR_OBJECT_TOO_HIGH");
        }
    }
}

void interior_sennet::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    stepped_interior::on_set_size(old_size, new_size);
    for (base_sennet* b : find_descendants<base_sennet>(this)) {
        b->set_size(new_size);
    }
    for (bottom_plate_sennet* b : find_descendants<bottom_plate_sennet>(this)) {
        b->set_size(new_size);
    }
    update_top_plates();
}

object* interior_sennet::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = stepped_interior::place(position, size);
    if (!placed) {
        return nullptr; // a refused row gets no plates
    }
    for (sennet_plate* plate : {static_cast<sennet_plate*>(new bottom_plate_sennet(get_repository())),
                                static_cast<sennet_plate*>(new base_sennet(get_repository()))}) {
        if (!add_object(plate)) {
            delete plate;
            continue;
        }
        plate->set_size(get_size());
        plate->set_position(vector3<int>(0, 0, 0));
        plate->set_color(get_color());
    }
    update_top_plates();
    return placed;
}

std::string interior_sennet::get_qtx_article_code() const
{
    const interior_info* policy = get_interior_info();
    if (policy && !policy->has_article_code()) {
        return {};
    }
    return "W002";
}

void interior_sennet::on_modules_changed()
{
    resolve_overlaps<interior_sennet_resolve_overlap_visitor>(*this);
}

adapt_interior_position_visitor* interior_sennet::get_adapt_position_visitor()
{
    return &sennet_adapt_position;
}

module* interior_sennet::create_module(int)
{
    auto* m = new module_sennet(get_repository());
    m->set_depth(get_depth());
    m->set_height(get_height() - sennet_allowance(get_interior_info(), this));
    m->set_color(get_color());
    return m;
}

module_side* interior_sennet::create_module_side()
{
    return new module_side_sennet(get_repository());
}

void interior_sennet::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    stepped_interior::do_read_from_xml(element, application, collection);
    keep_line_policy(*this, sennet_line_policy());
}

module* interior_sennet::add_module()
{
    return append_module<module_sennet>(*this);
}

void interior_sennet::update_top_plates()
{
    const interior_info* policy = get_interior_info();
    const int side = policy ? policy->get_side_thickness() : 380;
    const int board = sennet_board(policy, this);
    std::vector<top_plate_sennet*> plates = find_descendants<top_plate_sennet>(this);
    plates.erase(std::remove_if(plates.begin(), plates.end(),
                                [](const top_plate_sennet* p) { return p->get_flag(FLAG_DELETION_AUTHORIZED); }),
                 plates.end());
    const std::vector<sennet_run> runs = sennet_runs(*this, side);

    // A plate that covers a run already (same start and top) stays on it;
    // the others are reused in order for the remaining runs.
    std::vector<top_plate_sennet*> chosen(runs.size(), nullptr);
    std::vector<bool> taken(plates.size(), false);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (std::size_t p = 0; p < plates.size(); ++p) {
            const vector3<int> at = plates[p]->get_position();
            if (!taken[p] && at.x == runs[r].x0 && at.y == runs[r].top) {
                chosen[r] = plates[p];
                taken[p] = true;
                break;
            }
        }
    }
    std::size_t next_free = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        bool reused = chosen[r] != nullptr;
        if (!chosen[r]) {
            while (next_free < plates.size() && taken[next_free]) {
                ++next_free;
            }
            if (next_free < plates.size()) {
                chosen[r] = plates[next_free];
                taken[next_free] = true;
                reused = true;
            } else {
                auto* plate = new top_plate_sennet(get_repository());
                if (!add_object(plate)) {
                    delete plate;
                    continue;
                }
                plate->set_color(get_color());
                chosen[r] = plate;
            }
        }
        top_plate_sennet* plate = chosen[r];
        const vector3<int> size(runs[r].x1 - runs[r].x0, board, get_depth());
        const vector3<int> position(runs[r].x0, runs[r].top, 0);
        if (reused && (plate->get_position() != position || plate->get_size() != size)) {
            plate->remove_glass_top_panels();
        }
        plate->set_size(size);
        plate->set_position(position);
    }
    for (std::size_t p = 0; p < plates.size(); ++p) {
        if (!taken[p]) {
            plates[p]->set_flag(FLAG_DELETION_AUTHORIZED);
            plates[p]->mark_for_delete(true);
        }
    }
    remove_flag(FLAG_TOP_RECALC);
}

int interior_sennet::count_compartments() const
{
    int n = 0;
    for (module* m : get_modules()) {
        if (const auto* s = dynamic_cast<const module_sennet*>(m)) {
            n += s->count_compartments();
        }
    }
    return n;
}

bool interior_sennet::has_back_facing_parts() const
{
    for (module* m : get_modules()) {
        const auto* s = dynamic_cast<const module_sennet*>(m);
        if (s && s->has_back_facing_part()) {
            return true;
        }
    }
    return false;
}

// ---- Plates and base ----

sennet_plate::sennet_plate(translation_repository* repository) : line_board(repository) {}

void sennet_plate::spread_color(const refcount_ptr<object_color>& color)
{
    if (!is_reading_from_xml()) {
        spread_from_part(*this, color);
    }
}

std::string sennet_plate::get_display_name() const
{
    return sennet_line_text(*this, display_key());
}

bottom_plate_sennet::bottom_plate_sennet(translation_repository* repository) : sennet_plate(repository)
{
    set_id("bottom_plate_sennet");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
}

bool bottom_plate_sennet::adapt_position(vector3<int>& position, int)
{
    position = vector3<int>(0, 380, 0);
    return true;
}

object* bottom_plate_sennet::do_clone() const
{
    return new bottom_plate_sennet(*this);
}

std::string bottom_plate_sennet::class_id() const
{
    return qrv_bottom_plate_sennet;
}

bool bottom_plate_sennet::adapt_size(vector3<int>& size)
{
    const auto* interior = dynamic_cast<const interior_sennet*>(get_parent());
    if (!interior) {
        size.y = 380;
        return true;
    }
    size = vector3<int>(interior->get_width(), sennet_board(interior->get_interior_info(), this), interior->get_depth());
    return true;
}

top_plate_sennet::top_plate_sennet(translation_repository* repository) : sennet_plate(repository)
{
    set_id("top_plate_sennet");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
}

object* top_plate_sennet::do_clone() const
{
    return new top_plate_sennet(*this);
}

std::string top_plate_sennet::class_id() const
{
    return qrv_top_plate_sennet;
}

bool top_plate_sennet::accept_object(object* o)
{
    return dynamic_cast<glass_top_panel_sennet*>(o) != nullptr;
}

void top_plate_sennet::remove_glass_top_panels()
{
    std::vector<glass_top_panel_sennet*> panels;
    for (glass_top_panel_sennet* panel : find_descendants<glass_top_panel_sennet>(this)) {
        if (panel->get_parent() == this) {
            panels.push_back(panel);
        }
    }
    delete_collected(*this, panels, [this](object&, object& panel) { delete_child(&panel); });
}

base_sennet::base_sennet(translation_repository* repository) : sennet_plate(repository)
{
    set_id("base_sennet");
    set_size(vector3<int>(5000, 250, 3600));
    set_move_axes(vector3b(false, false, false));
    set_resize_axes(vector3b(true, false, true));
}

bool base_sennet::adapt_position(vector3<int>& position, int)
{
    position = vector3<int>(100, 0, 100);
    return true;
}

object* base_sennet::do_clone() const
{
    return new base_sennet(*this);
}

std::string base_sennet::class_id() const
{
    return qrv_base_sennet;
}

bool base_sennet::adapt_size(vector3<int>& size)
{
    const auto* interior = dynamic_cast<const interior_sennet*>(get_parent());
    if (!interior) {
        size.y = 380;
        return true;
    }
    size = vector3<int>(interior->get_width() - 200, sennet_board(interior->get_interior_info(), this),
                        interior->get_depth() - 200);
    return true;
}

// ---- module_sennet ----

module_sennet::module_sennet(translation_repository* repository) : line_module_parts(repository)
{
    set_id("sennet_Module");
    set_interior_info(sennet_line_policy());
    set_width(4620);
    set_height(23490);
    set_depth(4740);
    take_line_policy(*this, get_interior_info());
}

void module_sennet::calc_env_dependencies()
{
    remove_flag("FLAG_RECALC_SHELF_DEPTHS");
}

object* module_sennet::do_clone() const
{
    return new module_sennet(*this);
}

std::string module_sennet::class_id() const
{
    return qrv_module_sennet;
}

bool module_sennet::accept_object(object* o)
{
    return dynamic_cast<shelf_sennet*>(o) || dynamic_cast<backpanel_sennet*>(o) ||
           dynamic_cast<glass_panel_sennet*>(o) || dynamic_cast<glass_door_sennet*>(o);
}

vector3<int> module_sennet::get_inner_origin(int) const
{
    const interior_info* policy = get_interior_info();
    return vector3<int>(policy ? policy->get_side_thickness() : 380, 0, 0);
}

module_resize_visitor* module_sennet::get_resize_visitor()
{
    sennet_module_resize.set_module(this);
    return &sennet_module_resize;
}

void module_sennet::on_set_position(const vector3<int>& old_position, const vector3<int>& new_position)
{
    interior_object::on_set_position(old_position, new_position);
    if (old_position == new_position) {
        return;
    }
    vector3<int> size = get_size();
    const auto* holder = dynamic_cast<const sized_object*>(get_parent());
    if (!is_manual_height() && holder) {
        size.y = holder->get_height() - sennet_allowance(get_interior_info(), holder);
    } else {
        // The top stays where it was.
        size.y = old_position.y + size.y - new_position.y;
    }
    set_size(size);
    if (auto* interior = dynamic_cast<interior_sennet*>(get_parent())) {
        interior->set_flag(FLAG_TOP_RECALC);
    }
}

void module_sennet::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    set_internal_width(new_size.x);
    module::on_set_size(old_size, new_size);
    if (auto* interior = dynamic_cast<interior_sennet*>(get_parent())) {
        interior->set_flag(FLAG_TOP_RECALC);
    }
    if (old_size.y != new_size.y && dynamic_cast<walled_interior*>(get_parent()) && !is_reading_from_xml()) {
        complete_filling();
    }
}

bool module_sennet::do_add_object(object* child, bool& handled)
{
    handled = false;
    if (dynamic_cast<backpanel*>(child) && get_parent()) {
        if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
            run->update_heights();
        }
        if (module_side* left = get_left_side()) {
            left->set_backpanel_right(true);
        }
        if (module_side* right = get_right_side()) {
            right->set_backpanel_left(true);
        }
    }
    return true;
}

bool module_sennet::delete_child(object* child)
{
    if (child && child == static_cast<object*>(static_cast<interior_object*>(get_back_panel())) && walled_module::delete_child(child)) {
        if (auto* run = dynamic_cast<walled_interior*>(get_parent())) {
            run->update_heights();
        }
        if (module_side* left = get_left_side()) {
            left->set_backpanel_right(false);
        }
        if (module_side* right = get_right_side()) {
            right->set_backpanel_left(false);
        }
        return true;
    }
    return walled_module::delete_child(child);
}

int module_sennet::adapt_to_parent_interior(const vector3<int>& size)
{
    const auto* interior = dynamic_cast<const zel::interior*>(get_parent());
    const object_space* space = get_object_space();
    if (!space || !interior) {
        return size.y;
    }
    const interior_info* policy = get_interior_info();
    const int allowance = policy ? sennet_allowance(policy, interior) : 0;
    const int y0 = interior->get_position().y;
    const int h = std::min(size.y + allowance, interior->get_height()) + y0;
    const int origin = get_inner_origin(0).x;
    const vector3<int> corners[] = {
        {-origin, 0, 0}, {-origin, 0, size.z}, {origin + size.x, 0, 0}, {origin + size.x, 0, size.z}};
    // The lowest limit of all four corners: under a slope on one face the
    // module stays below the ceiling on that face too.
    int limit = INT_MAX;
    for (const vector3<int>& corner : corners) {
        const vector3<int> world = local_to_world(corner);
        limit = std::min(limit, space->limit_height_at(world.x, world.z, h));
    }
    int result = limit - y0;
    if (policy) {
        result -= allowance;
        int snapped = result;
        if (result < interior->get_height() && policy->adapts_side_positions() &&
            policy->snap_module_position(result, snapped, 0, result, this, interior)) {
            result = snapped;
        }
    }
    return result;
}

shelf* module_sennet::create_shelf()
{
    auto* s = new shelf_sennet(get_repository());
    vector3<int> size = s->get_size();
    size.z = get_depth();
    s->set_size(size);
    return s;
}

void module_sennet::fill(int room_height, bool with_back_panel)
{
    build_default_filling(room_height, with_back_panel, false);
}

namespace {

// The shelves of the default filling: a clone of the template at each
// multiple of the pitch up to the module's height, unless one stands there.
void add_sennet_shelves(module_sennet& m, const std::vector<int>& existing_levels)
{
    const interior_info* policy = m.get_interior_info();
    shelf* prototype = m.create_shelf();
    prototype->set_interior_info(policy);
    prototype->set_shelf_type(1);
    const int w = m.get_internal_width();
    prototype->set_size(vector3<int>(w, 0, m.get_part_depth(vector3<int>(w / 2, m.get_height() / 2, m.get_depth() / 2))));
    const int pitch = policy ? policy->get_raster_start_height(0) : 4180;
    const int base = policy ? policy->get_base_height() : 0;
    const int board = prototype->get_height();
    for (int n = 1; pitch > 0 && m.get_height() >= n * pitch; ++n) {
        const int y = n * pitch + base - board;
        if (std::find(existing_levels.begin(), existing_levels.end(), y) != existing_levels.end()) {
            continue;
        }
        auto* s = static_cast<shelf*>(prototype->clone());
        s->set_position(vector3<int>(0, y, m.get_backpanel_space()));
        if (!m.add_object(s)) {
            delete s;
        }
    }
    delete prototype;
}

} // namespace

void module_sennet::build_default_filling(int, bool, bool)
{
    // A deletion may take other parts with it.
    const std::vector<object*> children(get_child_objects().begin(), get_child_objects().end());
    delete_collected(*this, children, [this](object&, object& child) { walled_module::delete_child(&child); });
    add_sennet_shelves(*this, {});
}

void module_sennet::complete_filling()
{
    std::vector<int> levels;
    for (const shelf_sennet* s : find_descendants<shelf_sennet>(this)) {
        levels.push_back(s->get_position().y);
    }
    add_sennet_shelves(*this, levels);
}

void module_sennet::clear_filling()
{
    if (!get_interior_info()) {
        return;
    }
    std::vector<std::string> ids;
    for (const object* child : get_child_objects()) {
        if (!dynamic_cast<const shelf_sennet*>(child)) {
            ids.push_back(child->get_id());
        }
    }
    for (const std::string& id : ids) {
        if (object* child = get_child_object(id)) {
            delete_child(child);
        }
    }
}

shelf* module_sennet::find_shelf_near(bool above, const vector3<int>& point) const
{
    shelf* best = nullptr;
    for (object* child : get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        if (!s) {
            continue;
        }
        const vector3<int> at = s->get_position();
        if (point.x < at.x || point.x > at.x + s->get_width()) {
            continue;
        }
        if (above ? at.y < point.y : at.y > point.y) {
            continue;
        }
        if (!best || (above ? at.y < best->get_position().y : at.y > best->get_position().y)) {
            best = s;
        }
    }
    return best;
}

int module_sennet::count_compartments() const
{
    return static_cast<int>(find_descendants_const<shelf_sennet>(this).size()) + 1;
}

bool module_sennet::has_back_facing_part() const
{
    for (const object* child : get_child_objects()) {
        if (child->get_rotation() == 180.0) {
            return true;
        }
    }
    return false;
}

// ---- module_sennet_resize_visitor ----

void module_sennet_resize_visitor::visit(shelf_sennet& part)
{
    const vector3<int> size = get_new_size();
    if (part.get_position().y + part.get_height() > size.y) {
        part.mark_for_delete(true);
        return;
    }
    part.set_size(vector3<int>(size.x, part.get_height(), size.z - part.get_position().z));
}

// ---- shelf_sennet ----

shelf_sennet::shelf_sennet(translation_repository* repository) : shelf(repository)
{
    set_id("shelf_sennet");
    set_size(vector3<int>(5000, 250, 4000));
    shelf::set_shelf_type(0);
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
}

object* shelf_sennet::do_clone() const
{
    return new shelf_sennet(*this);
}

std::string shelf_sennet::class_id() const
{
    return qrv_shelf_sennet;
}

std::string shelf_sennet::get_article_code() const
{
    return has_article_code() ? object::get_article_code() : std::string();
}

std::string module_side_sennet::get_article_code() const
{
    return has_article_code() ? object::get_article_code() : std::string();
}

void shelf_sennet::set_shelf_type(int)
{
    shelf::set_shelf_type(0);
}

void shelf_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                const refcount_ptr<object_color>& new_color)
{
    shelf::on_set_color(old_color, new_color);
    if (!is_reading_from_xml()) {
        spread_from_part(*this, new_color);
    }
}

// ---- module_side_sennet ----

module_side_sennet::module_side_sennet(translation_repository* repository) : module_side(repository)
{
    set_id("module_side_sennet");
}

object* module_side_sennet::do_clone() const
{
    return new module_side_sennet(*this);
}

std::string module_side_sennet::class_id() const
{
    return qrv_module_side_sennet;
}

void module_side_sennet::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    module_side::on_set_color(old_color, new_color);
    if (!is_reading_from_xml()) {
        spread_from_part(*this, new_color);
    }
}

std::pair<bool, bool> module_side_sennet::get_notch_faces() const
{
    bool back = false;
    bool front = false;
    for (walled_module* m : {get_left_module(), get_right_module()}) {
        for (const backpanel_sennet* panel : find_descendants<backpanel_sennet>(m)) {
            (panel->get_rotation() == 0.0 ? back : front) = true;
        }
    }
    return {back, front};
}

std::string module_side_sennet::get_display_name() const
{
    const auto [back, front] = get_notch_faces();
    std::string notches;
    if (back) {
        notches = sennet_translated(*this, "GT_BACK");
    }
    if (back && front) {
        notches += ", ";
    }
    if (front) {
        notches += sennet_translated(*this, "GT_FRONT");
    }
    if (!back && !front) {
        notches = sennet_translated(*this, "PRN_JUST_SHELVES");
    }
    return sennet_line_text(*this, "ODN_MODULE_SIDE") + " (" + sennet_translated(*this, "UICM_NOTCHED") + ": " +
           notches + ")";
}

} // namespace zel
