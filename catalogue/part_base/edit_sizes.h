// zel::edit_sizes: the model behind every dialog that edits a row of sizes
// of the design (door widths, segment heights and widths; module widths,
// depths and heights): one util::bounded_size entry per edited object, the
// design object of each, the total the entries keep, and one highlight box
// that marks the selected entry's object in the views. A derived model reads
// its entries from the design and writes them back in apply, which runs
// after every accepted change. The interior editing owns this class and its
// operation names; what the door models use of it is built here, the
// dialogs and frames that show it are not (D-814).
#pragma once

#include "graphics/primitives/box.h"
#include "util/bounded_size.h"

#include <string>
#include <utility>
#include <vector>

namespace zel {

class object;

class edit_sizes
{
public:
    explicit edit_sizes(const std::string& item_name);
    edit_sizes(const edit_sizes&) = delete;
    edit_sizes& operator=(const edit_sizes&) = delete;

    // ---- Virtual operations, in slot order ----

    // Takes the highlight off every object.
    virtual ~edit_sizes();
    // Marks the entry's object in the views; -1 removes the mark.
    virtual void highlight_entry(int index) = 0;
    // Writes the entries into the design.
    virtual void apply() = 0;
    // The entry takes the size and the others absorb the difference; false,
    // with the old size back and the design unchanged, when they cannot.
    virtual bool set_entry_size(unsigned index, int size);
    virtual bool set_entry_alignment(unsigned index, int alignment);
    virtual bool distribute_equally();

    // ---- Non-virtual operations ----

    void add_entry(const util::bounded_size& entry, object* o);
    void set_total(int total) { m_total = total; }
    int get_total() const { return m_total; }
    void set_round_to_mm(bool value) { m_round_to_mm = value; }
    unsigned size() const { return static_cast<unsigned>(m_data.size()); }
    // The index must be below size().
    util::bounded_size& get_entry(unsigned index);
    object* get_object(unsigned index) const;
    std::string get_item_name() const { return m_item_name; }
    int get_selected() const { return m_selected; }
    void set_entry_fixed(unsigned index, bool fixed);
    // The sizes spread over the entries within their limits and applied.
    bool redistribute();
    // The sizes the entry can take while the others keep the total: its own
    // limits, narrowed by what the fixed entries hold and the free ones can
    // give or take (the least and the greatest, as a pair).
    std::pair<double, double> get_entry_range(unsigned index) const;
    // Empties the objects, then the entries.
    void clear();
    // The highlight box, while an object shows it.
    const primitives::box& get_highlight() const { return m_highlight; }
    // Set while the applied sizes collide with other objects: the box is red
    // and the dialogs keep their OK button off.
    int get_conflict() const { return m_conflict; }

    // Where the box sits on the highlighted object and how much larger it is:
    // both nothing, so the box is the object's own outline.
    static const vector3<int> highlight_offset;
    static const vector3<int> highlight_margin;

protected:
    // Selects the entry and puts the box, the object's size plus the margin
    // at the offset, into the list of the object's extra primitives.
    void show_highlight(int index, const vector3<int>& offset, const vector3<int>& margin);
    void clear_highlights();

    std::vector<util::bounded_size> m_data;
    int m_total = 0;
    std::string m_item_name;
    bool m_round_to_mm = false;
    std::vector<object*> m_objects;
    primitives::box m_highlight;
    int m_selected = -1;
    int m_conflict = 0;
};

} // namespace zel
