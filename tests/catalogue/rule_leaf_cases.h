// Table checks of article-rule leaves: a leaf made by property name through
// the leaf factory, as the rule loader makes it, evaluated on each object of
// a table of cases; with the objects that no leaf reads and colours
// registered for one test.
#pragma once

#include "catalogue/base/quorvane_object.h"
#include "model/model_stubs.h"
#include "modelbase/article/booltree_factory.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rule_leaf_cases {

// The leaf the loader makes for a leaf row.
inline refcount_ptr<zel::article::booltree_leaf> make_leaf(const std::string& property, const std::string& value,
                                                           int op, bool negate)
{
    refcount_ptr<zel::article::booltree_leaf> leaf(zel::article::get_booltree_factory().create(property));
    if (leaf) {
        leaf->set_compare_value(value);
        leaf->set_property(property);
        leaf->set_operator(static_cast<zel::article::property_operator>(op));
        leaf->set_negate(negate);
    }
    return leaf;
}

struct leaf_case
{
    const char* name;
    const zel::evaluatable* object;
    const char* property;
    const char* value;
    int op;
    bool negate;
    bool expected;
};

inline void check(const std::vector<leaf_case>& cases)
{
    for (const leaf_case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.name);
        refcount_ptr<zel::article::booltree_leaf> leaf = make_leaf(c.property, c.value, c.op, c.negate);
        ASSERT_TRUE(leaf);
        EXPECT_EQ(leaf->evaluate(*c.object), c.expected);
    }
}

// An evaluated object of no class that any leaf reads.
class stranger : public zel::evaluatable
{
};

// A sized catalogue object that no leaf reads by its class.
class plain_part : public model_stubs::object_stub<zel::quorvane_object>
{
public:
    plain_part() : object_stub(nullptr) {}
};

// Colours and their colour groups, registered for one test.
struct registered_colours
{
    std::vector<refcount_ptr<zel::object_color>> colours;
    std::vector<refcount_ptr<zel::color_group>> groups;

    // Drawn in (r, g, b), (1, 2, 3) unless told.
    refcount_ptr<zel::object_color> add(const std::string& id, const std::vector<std::string>& group_ids,
                                        unsigned r = 1, unsigned g = 2, unsigned b = 3)
    {
        refcount_ptr<zel::object_color> c{new zel::object_color(id, nullptr, r, g, b, 255, 0, 0, 0, "")};
        zel::get_color_repos().insert(c);
        colours.push_back(c);
        for (const std::string& g : group_ids) {
            refcount_ptr<zel::color_group> group = zel::find_color_group(g);
            if (!group) {
                group = refcount_ptr<zel::color_group>(new zel::color_group(g));
                zel::get_color_group_repos().emplace(g, group);
                groups.push_back(group);
            }
            group->add_color(c, 1);
        }
        return c;
    }
    registered_colours() = default;
    registered_colours(const registered_colours&) = delete;
    registered_colours& operator=(const registered_colours&) = delete;
    ~registered_colours()
    {
        for (const auto& g : groups) {
            zel::get_color_group_repos().erase(g->get_id());
        }
        for (const auto& c : colours) {
            zel::get_color_repos().erase(c->get_id());
        }
    }
};

} // namespace rule_leaf_cases
