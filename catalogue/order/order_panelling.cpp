// The panelling section of the ORDER document.
#include "catalogue/order/order_panelling.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/model/find_in_object_space.h"
#include "catalogue/order/dr_document_builder.h"
#include "catalogue/order/interior_lines.h"
#include "catalogue/order/order_tables.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>

namespace printer {

namespace {

struct board_key
{
    bool no_descriptor;
    std::string name;
    bool not_object;
    std::uintptr_t address; // only for holders that are no object
    std::string colour_id;
    int rank;
    int object_number;

    bool operator<(const board_key& o) const
    {
        return std::tie(no_descriptor, name, not_object, address, colour_id, rank, object_number) <
               std::tie(o.no_descriptor, o.name, o.not_object, o.address, o.colour_id, o.rank, o.object_number);
    }
};

board_key key_of(const has_board_info* board)
{
    board_key key{};
    const board_info* descriptor = board->get_board_info();
    key.no_descriptor = descriptor == nullptr;
    if (descriptor) {
        key.name = descriptor->get_name();
    }
    const auto* o = dynamic_cast<const zel::object*>(board);
    if (!o) {
        key.not_object = true;
        key.address = reinterpret_cast<std::uintptr_t>(board);
        return key;
    }
    if (const refcount_ptr<zel::object_color> colour = o->get_color()) {
        key.colour_id = colour->get_id();
    }
    key.rank = board_kind_rank(o);
    key.object_number = o->get_object_number();
    return key;
}

refcount_ptr<zel::object_color> colour_of(const has_board_info* board)
{
    const auto* o = dynamic_cast<const zel::object*>(board);
    return o ? o->get_color() : refcount_ptr<zel::object_color>();
}

template <class T> void append_boards(std::vector<has_board_info*>& boards, const zel::object_space* space)
{
    for (T* board : zel::find_in_object_space<T>(space, false)) {
        boards.push_back(board);
    }
}

} // namespace

int board_kind_rank(const zel::object* o)
{
    if (dynamic_cast<const zel::end_side*>(o)) {
        return 1;
    }
    if (dynamic_cast<const zel::fitting_panel*>(o)) {
        return 2;
    }
    if (dynamic_cast<const zel::roof*>(o)) {
        return 3;
    }
    return 4;
}

bool board_order_less(const has_board_info* a, const has_board_info* b)
{
    return key_of(a) < key_of(b);
}

void sort_panelling_boards(std::vector<has_board_info*>& boards)
{
    std::vector<std::pair<board_key, has_board_info*>> keyed;
    keyed.reserve(boards.size());
    for (has_board_info* board : boards) {
        keyed.emplace_back(key_of(board), board);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < boards.size(); ++i) {
        boards[i] = keyed[i].second;
    }
}

std::vector<has_board_info*> collect_panelling_boards(const zel::object_space* space)
{
    std::vector<has_board_info*> boards;
    append_boards<zel::end_side>(boards, space);
    append_boards<zel::fitting_panel>(boards, space);
    append_boards<zel::roof>(boards, space);
    append_boards<zel::floor_panel>(boards, space);
    return boards;
}

void add_panelling_section(dr_document_builder& builder, const refcount_ptr<document>& d)
{
    const zel::object_space* space = design_space();
    if (!space) {
        return;
    }
    builder.current_letter_code.clear();
    const std::vector<has_board_info*> found = collect_panelling_boards(space);
    // No board: no section (no empty sections).
    if (found.empty()) {
        return;
    }
    dr_document_builder::add_section_title(d, catalogue_translations["GT_PANELING"]);
    std::vector<has_board_info*> boards = found;
    sort_panelling_boards(boards);
    refcount_ptr<article_entry_tree_builder> tree = make_section_tree();
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // A dashed line where the material or the colour object changes.
        if (i > 0 && (boards[i]->get_board_info() != boards[i - 1]->get_board_info() ||
                      colour_of(boards[i]) != colour_of(boards[i - 1]))) {
            refcount_ptr<article_entry> separator(new article_entry);
            separator->set_description("----");
            separator->set_flags(article_entry::flag_never_merge | article_entry::flag_no_price |
                                 article_entry::flag_no_quantity);
            tree->add_entry(separator);
        }
        add_board_lines(builder, boards[i], tree);
    }
    // The remarks of every board, floor panels too: a remark is linked to the
    // outermost object the user clicked, and a floor panel stands on its own.
    for (has_board_info* board : found) {
        const auto* o = dynamic_cast<const zel::object*>(board);
        if (o && builder.count_remarks_of_object(o) > 0) {
            builder.add_remarks_of_object(o, *tree);
        }
    }
    dr_document_builder::add_section_spacing(d);
    builder.write_section_table(tree, d);
    refcount_ptr<color_reference_table> colours(new color_reference_table);
    add_color_rows(*colours, tree->get_color_references());
    d->add_part(as_part(colours));
    dr_document_builder::add_section_spacing(d);
}

} // namespace printer
