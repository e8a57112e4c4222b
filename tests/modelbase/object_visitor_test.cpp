// Visitor dispatch through accept(visitor, go_up) with and without mix-ins.
#include "object_fixtures.h"

#include "modelbase/objects/placebox.h"

namespace modelbase_object_visitor_test {

using zeltest::test_part;
using zeltest::test_shelf;

// Records which visit ran.
struct part_visitor : zel::visitor, zel::base_visitor<test_part>
{
    // The string names the overload that ran, so a test can tell a visit for the object's own
    // class from one for a base class.
    void visit(test_part&) override { seen.push_back("part"); }
    std::vector<std::string> seen;
};

struct shelf_visitor : zel::visitor, zel::base_visitor<test_shelf>
{
    void visit(test_shelf&) override { seen.push_back("shelf"); }
    std::vector<std::string> seen;
};

struct sized_visitor : zel::visitor, zel::base_visitor<zel::sized_object>
{
    void visit(zel::sized_object&) override { seen.push_back("sized"); }
    std::vector<std::string> seen;
};

struct object_and_shelf_visitor : zel::visitor, zel::base_visitor<zel::object>, zel::base_visitor<test_shelf>
{
    void visit(zel::object&) override { seen.push_back("object"); }
    void visit(test_shelf&) override { seen.push_back("shelf"); }
    std::vector<std::string> seen;
};

struct none_visitor : zel::visitor
{
    std::vector<std::string> seen;
};

struct dispatch_case
{
    const char* name;
    bool shelf; // visit a test_shelf (else a test_part)
    bool go_up;
    bool accepted;
    const char* seen; // the visit that ran, "" for none
};

// Each call makes its own visitor and objects, so seen holds just what this one accept recorded.
// For the case "part visitor, shelf, up", a part_visitor goes to a test_shelf with go_up true,
// accept must return true and seen must be exactly {"part"}.
template <class V> void check(const dispatch_case& c)
{
    V v;
    test_part part;
    test_shelf shelf;
    // The cast makes the whole expression a zel::object&, so both kinds of target go through the
    // same accept call on the base class.
    zel::object& target = c.shelf ? static_cast<zel::object&>(shelf) : part;
    EXPECT_EQ(target.accept(v, c.go_up), c.accepted) << c.name;
    // The expected size is 0 or 1, so a second visit for the same accept fails here even if the
    // first one was right.
    EXPECT_EQ(v.seen.size(), std::string(c.seen).empty() ? 0u : 1u) << c.name;
    // EXPECT_EQ does not stop the function, and front() on an empty vector is undefined, so the
    // name is compared only when a visit ran.
    if (!v.seen.empty()) {
        EXPECT_EQ(v.seen.front(), c.seen) << c.name;
    }
}

TEST(ObjectVisitor, DispatchByMixInAndGoUp)
{
    // For the shelf only go_up differs between the last two cases: with it the base class visit is
    // found, without it accept returns false and nothing runs.
    const dispatch_case part_cases[] = {
        {"part visitor, part, up", false, true, true, "part"},
        {"part visitor, part, no up", false, false, true, "part"},
        {"part visitor, shelf, up: base class visit", true, true, true, "part"},
        {"part visitor, shelf, no up", true, false, false, ""},
    };
    for (const auto& c : part_cases) {
        check<part_visitor>(c);
    }
    const dispatch_case shelf_cases[] = {
        {"shelf visitor, shelf, up", true, true, true, "shelf"},
        {"shelf visitor, part, up: no mix-in on the way", false, true, false, ""},
    };
    for (const auto& c : shelf_cases) {
        check<shelf_visitor>(c);
    }
    const dispatch_case sized_cases[] = {
        {"sized visitor, shelf, up: two levels up", true, true, true, "sized"},
        {"sized visitor, shelf, no up", true, false, false, ""},
    };
    for (const auto& c : sized_cases) {
        check<sized_visitor>(c);
    }
    // The shelf case passes go_up true although the visitor also takes zel::object: the result
    // "shelf" alone shows that the search ends at the first class that matches.
    const dispatch_case mixed_cases[] = {
        {"object+shelf visitor, shelf: own class first", true, true, true, "shelf"},
        {"object+shelf visitor, part, up: reaches zel::object", false, true, true, "object"},
        {"object+shelf visitor, part, no up", false, false, false, ""},
    };
    for (const auto& c : mixed_cases) {
        check<object_and_shelf_visitor>(c);
    }
    const dispatch_case none_cases[] = {
        {"no mix-in, up: false at the root", true, true, false, ""},
        {"no mix-in, no up", false, false, false, ""},
    };
    for (const auto& c : none_cases) {
        check<none_visitor>(c);
    }
}

// The renderer sets place boxes aside with a visitor of its own and go_up false.
struct placebox_visitor : zel::visitor, zel::base_visitor<zel::placebox>
{
    void visit(zel::placebox&) override { ++count; }
    int count = 0;
};

// A refused accept must leave count alone: one box taken and two refusals for the part give 1. The
// part is refused with go_up true as well, so zel::placebox is not among the classes it climbs
// through.
TEST(ObjectVisitor, PlaceBoxIsTakenBySetAsideVisitorOnly)
{
    placebox_visitor v;
    zel::placebox box(nullptr);
    test_part part;
    EXPECT_TRUE(box.accept(v, false));
    EXPECT_FALSE(part.accept(v, false));
    EXPECT_FALSE(part.accept(v, true));
    EXPECT_EQ(v.count, 1);
}

} // namespace modelbase_object_visitor_test
