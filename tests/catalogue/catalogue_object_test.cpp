// The catalogue object base: how visitors reach catalogue objects, the names
// objects carry until their class names them, the sizes article rules
// classify, the empty QTX answers and the placing tool's turn towards the viewer.
#include "catalogue/base/placing_rotation.h"
#include "catalogue/base/qtx_feature.h"
#include "catalogue/base/quorvane_object.h"
#include "catalogue/base/quorvane_sloped_object.h"
#include "modelbase/objects/visitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>

namespace catalogue_catalogue_object_test {

// A concrete catalogue object that names itself.
class cabinet : public zel::quorvane_object
{
public:
    // Setting the id replaces the name given by the base class, which is what the naming test
    // compares with unnamed_part. The repository may be null, and the tests here leave it so.
    explicit cabinet(zel::translation_repository* repository = nullptr) : quorvane_object(repository)
    {
        set_id("cabinet");
    }
    object* do_clone() const override { return new cabinet(*this); }
    std::string class_id() const override { return "test_cabinet"; }
};

// A catalogue object whose class names nothing.
class unnamed_part : public zel::quorvane_object
{
public:
    unnamed_part() : quorvane_object(nullptr) {}
    object* do_clone() const override { return new unnamed_part(*this); }
    std::string class_id() const override { return "test_unnamed_part"; }
};

// A class with its own visitor mix-in, passing on to the catalogue base.
class shelf : public zel::quorvane_object
{
public:
    shelf() : quorvane_object(nullptr) {}
    object* do_clone() const override { return new shelf(*this); }
    std::string class_id() const override { return "test_shelf"; }
    bool accept(zel::visitor& v, bool go_up) override
    {
        // The order decides which visit runs: the shelf's own comes first, and the short circuit
        // stops there once it is accepted. The base is asked only when go_up is true, so a visitor
        // for base classes alone gets false without it.
        return zel::visit_as<shelf>(*this, v) || (go_up && quorvane_object::accept(v, go_up));
    }
};

// An open bookcase: parts placed into it face the viewer.
class bookcase : public zel::quorvane_object
{
public:
    bookcase() : quorvane_object(nullptr) {}
    object* do_clone() const override { return new bookcase(*this); }
    std::string class_id() const override { return "test_bookcase"; }
    bool turns_placed_objects_to_viewer() const override { return true; }
};

// A board whose measured width leaves out two edges of 220.
class trimmed_board : public zel::quorvane_object
{
public:
    trimmed_board() : quorvane_object(nullptr) {}
    object* do_clone() const override { return new trimmed_board(*this); }
    std::string class_id() const override { return "test_trimmed_board"; }
    // Lowers the measure that is read, not the one that is stored: after a width of 6000 is set,
    // get_width gives 6000 - 440 = 5560.
    int get_width() const override { return quorvane_object::get_width() - 440; }
};

// The sloped counterpart of unnamed_part. It sets no id either, so the sloped base's name remains,
// and it serves as the target for visits that must not arrive as quorvane_object.
class ceiling_part : public zel::quorvane_sloped_object
{
public:
    ceiling_part() : quorvane_sloped_object(nullptr) {}
    object* do_clone() const override { return new ceiling_part(*this); }
    std::string class_id() const override { return "test_ceiling_part"; }
};

// An object of the model that is no catalogue object.
class room_box : public zel::sized_object
{
public:
    room_box() : sized_object(nullptr) {}
    object* do_clone() const override { return new room_box(*this); }
    std::string class_id() const override { return "test_room_box"; }
};

// Visitors that record, in order, as which class each visit ran.
template <class T> const char* class_name();
// The primary template is declared without a body, so recording a visit for a class that has no
// specialization here fails at link time instead of giving a wrong name.
template <> const char* class_name<zel::object>()
{
    return "object";
}
template <> const char* class_name<zel::sized_object>()
{
    return "sized_object";
}
template <> const char* class_name<zel::sloped_object>()
{
    return "sloped_object";
}
template <> const char* class_name<zel::quorvane_object>()
{
    return "quorvane_object";
}
template <> const char* class_name<zel::quorvane_sloped_object>()
{
    return "quorvane_sloped_object";
}
template <> const char* class_name<shelf>()
{
    return "shelf";
}

// Holds the one list that all the visit slots of a visitor write to, so the order of visits across
// classes is kept. It is also the common type the test handles visitors by.
struct recording_visitor : zel::visitor
{
    std::vector<std::string> seen;
};

// One visit slot for class T. It keeps a reference to the recorder and not a list of its own, so
// the recorder must outlive it; in visitor_of both are parts of the same object.
template <class T> struct records : zel::base_visitor<T>
{
    explicit records(recording_visitor& r) : recorder(r) {}
    void visit(T&) override { recorder.seen.push_back(class_name<T>()); }
    recording_visitor& recorder;
};

// Combines the recorder with one slot for each listed class. The recorder is the first base and so
// is constructed before the slots bind to it. A copy would keep its references to the original's
// list, so these visitors are made in place. With no classes listed it is a visitor that accepts
// nothing.
template <class... T> struct visitor_of : recording_visitor, records<T>...
{
    visitor_of() : records<T>(static_cast<recording_visitor&>(*this))... {}
};

// Hides the class list behind one return type, so that rows with different visitors fit into the
// same table.
template <class... T> std::unique_ptr<recording_visitor> make_visitor()
{
    return std::make_unique<visitor_of<T...>>();
}

// Chooses which of the three objects built for each row is visited: a cabinet, a shelf or a
// ceiling_part.
enum class target_kind
{
    catalogue,
    derived,
    sloped
};

// One visit and its outcome. The visitor is held as a function and not as an object, so its record
// starts empty when the row runs.
struct accept_case
{
    const char* name;
    target_kind target;
    std::function<std::unique_ptr<recording_visitor>()> visitor;
    bool go_up;
    bool accepted;
    const char* seen; // the one visit that ran, "" for none
};

TEST(CatalogueObject, VisitorsReachCatalogueObjectsAsTheirBase)
{
    using zel::object, zel::sized_object, zel::sloped_object, zel::quorvane_object,
        zel::quorvane_sloped_object;
    // For example, "derived reaches the base" visits a shelf with a quorvane_object visitor: there
    // is no shelf slot, go_up is true, so the base is asked and runs the visit. The sloped rows
    // show that passing on skips sloped_object but still reaches sized_object.
    const accept_case cases[] = {
        {"catalogue visitor", target_kind::catalogue, make_visitor<quorvane_object>, true, true,
         "quorvane_object"},
        {"catalogue before sized", target_kind::catalogue, make_visitor<quorvane_object, sized_object>, true,
         true, "quorvane_object"},
        {"no class, not passed on", target_kind::catalogue, make_visitor<>, false, false, ""},
        {"no class, passed on", target_kind::catalogue, make_visitor<>, true, false, ""},
        {"sized only, not passed on", target_kind::catalogue, make_visitor<sized_object>, false, false, ""},
        {"sized only, passed on", target_kind::catalogue, make_visitor<sized_object>, true, true,
         "sized_object"},
        {"object only, passed on", target_kind::catalogue, make_visitor<object>, true, true, "object"},
        {"the sloped base is another class", target_kind::catalogue, make_visitor<quorvane_sloped_object>,
         true, false, ""},
        {"own class first", target_kind::derived, make_visitor<shelf, quorvane_object>, true, true, "shelf"},
        {"derived reaches the base", target_kind::derived, make_visitor<quorvane_object>, true, true,
         "quorvane_object"},
        {"derived, base not asked without passing on", target_kind::derived, make_visitor<quorvane_object>,
         false, false, ""},
        {"sloped catalogue visitor", target_kind::sloped, make_visitor<quorvane_sloped_object, sized_object>,
         true, true, "quorvane_sloped_object"},
        {"sloped passes on past the sloped object", target_kind::sloped, make_visitor<sloped_object>, true,
         false, ""},
        {"sloped passes on to the sized object", target_kind::sloped, make_visitor<sized_object>, true, true,
         "sized_object"},
        {"sloped is no quorvane_object", target_kind::sloped, make_visitor<quorvane_object>, true, false, ""},
        {"sloped, not passed on", target_kind::sloped, make_visitor<sized_object>, false, false, ""},
    };
    for (const accept_case& c : cases) {
        cabinet plain;
        shelf derived;
        ceiling_part sloped;
        // The casts give the three branches of the conditional one common type; pointers to
        // unrelated derived classes have none.
        zel::object* target = c.target == target_kind::catalogue ? static_cast<zel::object*>(&plain)
                              : c.target == target_kind::derived ? static_cast<zel::object*>(&derived)
                                                                 : static_cast<zel::object*>(&sloped);
        auto v = c.visitor();
        EXPECT_EQ(target->accept(*v, c.go_up), c.accepted) << c.name;
        // An empty name has to become an empty list; a list holding one empty string would not
        // equal the record of a visitor that never ran.
        const std::vector<std::string> expected =
            std::string(c.seen).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.seen};
        EXPECT_EQ(v->seen, expected) << c.name;
    }
}

TEST(CatalogueObject, ObjectsAreNamedByTheBaseUntilTheirClassNamesThem)
{
    unnamed_part unnamed;
    cabinet named;
    ceiling_part sloped;
    EXPECT_EQ(unnamed.get_base_id(), "quorvane_object");
    // Just the beginning is compared, because the base adds a further part after the underscore.
    EXPECT_EQ(unnamed.get_id().rfind("quorvane_object_", 0), 0u) << unnamed.get_id();
    EXPECT_EQ(named.get_base_id(), "cabinet");
    EXPECT_EQ(sloped.get_base_id(), "quorvane_sloped_object");
}

TEST(CatalogueObject, ArticleRulesClassifyTheRealMeasures)
{
    cabinet c;
    // The three values are width, height and depth in this order, as the checks below show.
    c.set_size({6000, 20000, 5800});
    EXPECT_EQ(c.get_width(), 6000);
    EXPECT_EQ(c.get_width_type(), 6000);
    EXPECT_EQ(c.get_height_type(), 20000);
    EXPECT_EQ(c.get_depth_type(), 5800);
    // Set once more after the types were read, to show that the type follows the present width and
    // is not kept from the first call.
    c.set_width(4500);
    EXPECT_EQ(c.get_width(), 4500);
    EXPECT_EQ(c.get_width_type(), 4500);

    // The type follows what the class measures.
    trimmed_board board;
    board.set_size({6000, 190, 5000});
    // The type goes through the overridden get_width: 6000 - 440 = 5560, not the 6000 that was
    // set.
    EXPECT_EQ(board.get_width_type(), 5560);

    ceiling_part sloped;
    sloped.set_size({3000, 400, 1000});
    EXPECT_EQ(sloped.get_width_type(), 3000);
}

TEST(CatalogueObject, WithoutOverridesThereIsNoQtxCodeNorFeature)
{
    cabinet c;
    ceiling_part sloped;
    // Both objects are looked at through the interface, since a braced list needs one element
    // type. The pointers refer to the locals above and own nothing.
    for (const zel::has_qtx_article_code* coded : {static_cast<const zel::has_qtx_article_code*>(&c),
                                                   static_cast<const zel::has_qtx_article_code*>(&sloped)}) {
        EXPECT_EQ(coded->get_qtx_article_code(), "");
        // A null parameter pointer is valid input and gives the same empty answer as the default
        // parameters below.
        EXPECT_TRUE(coded->get_qtx_features(refcount_ptr<zel::qtx_features_params>()).empty());
        EXPECT_TRUE(
            coded->get_qtx_features(refcount_ptr<zel::qtx_features_params>(new zel::qtx_features_params))
                .empty());
    }
    // The order document finds the interface from the model's object.
    zel::object* listed = &c;
    // A cast across the hierarchy, from the model's object to an interface that zel::object does
    // not have. It is settled at run time and gives null for room_box, which lacks the interface.
    EXPECT_NE(dynamic_cast<zel::has_qtx_article_code*>(listed), nullptr);
    room_box box;
    listed = &box;
    EXPECT_EQ(dynamic_cast<zel::has_qtx_article_code*>(listed), nullptr);
}

TEST(CatalogueObject, ListingHookLeavesThePartsListed)
{
    // The base hook changes no part's listing: a listed part stays listed,
    // an unlisted one unlisted, and both stay children.
    cabinet c;
    auto* listed = new cabinet;
    auto* unlisted = new cabinet;
    unlisted->set_listed(false);
    c.add_child_object(listed);
    c.add_child_object(unlisted);
    // Makes sure that adding the children left both flags as they were, so the checks after the
    // update speak of update_listed_parts alone.
    ASSERT_TRUE(listed->is_listed());
    ASSERT_FALSE(unlisted->is_listed());
    EXPECT_FALSE(c.turns_placed_objects_to_viewer());
    c.update_listed_parts();
    EXPECT_TRUE(listed->is_listed());
    EXPECT_FALSE(unlisted->is_listed());
    EXPECT_EQ(c.get_child_objects().size(), 2u);
}

// The ray through the cursor for a viewer in the plan direction of the facing
// angle (degrees; 0 is in front, +z), looking down by `down`.
vector3<double> ray_from_viewer_at(double facing, double down = 0.3)
{
    const double r = facing * std::numbers::pi / 180.0;
    // The ray runs from the viewer to the object and so points against the viewer's direction,
    // hence the minus signs. For 90 degrees it is (-1, -down, 0), a viewer on the right at +x. The
    // downward part does not alter the angle in the plan.
    return vector3<double>(-std::sin(r), -down, -std::cos(r));
}

// Says what lies under the cursor. In the last kind the bookcase itself is unturned, and the
// rotation comes from the room it stands in.
enum class hovered_kind
{
    nothing,
    room_object,
    plain_catalogue,
    bookcase,
    bookcase_in_turned_room
};

// One placing and its expected turn in degrees. No value means that the part is not turned, which
// is different from a turn of 0. The hovered rotation is applied to the free-standing bookcase
// alone.
struct rotation_case
{
    const char* name;
    hovered_kind hovered;
    double hovered_rotation;
    vector3<double> ray;
    std::optional<int> expected;
};

TEST(PlacingRotation, OnlyObjectsThatAskForItTurnPartsTowardsTheViewer)
{
    // The result is the viewer's angle less the rotations of the object and its parents. With the
    // viewer behind and the object at -170 this is 180 + 170 = 350, brought into range as -10.
    // Halves go up on both sides of zero: 0.5 gives 1 and -0.5 gives 0. A ray straight down has no
    // direction in the plan, and since atan2 still returns an angle for zeros, depending on their
    // signs, both forms are tried.
    const rotation_case cases[] = {
        {"nothing under the cursor", hovered_kind::nothing, 0, ray_from_viewer_at(40), std::nullopt},
        {"a room object", hovered_kind::room_object, 0, ray_from_viewer_at(40), std::nullopt},
        {"a plain catalogue object", hovered_kind::plain_catalogue, 0, ray_from_viewer_at(40), std::nullopt},
        {"viewer in front", hovered_kind::bookcase, 0, {0, 0, -1}, 0},
        {"viewer in front, looking down", hovered_kind::bookcase, 0, {0, -0.9, -0.1}, 0},
        {"viewer on the left", hovered_kind::bookcase, 0, {1, 0, 0}, -90},
        {"viewer on the right", hovered_kind::bookcase, 0, {-1, -0.5, 0}, 90},
        {"viewer behind", hovered_kind::bookcase, 0, {0, 0, 1}, 180},
        {"less the object's rotation", hovered_kind::bookcase, 30, {0, 0, -1}, -30},
        {"brought into range", hovered_kind::bookcase, -170, {0, 0, 1}, -10},
        {"less the room's rotation too", hovered_kind::bookcase_in_turned_room, 0, {0, 0, -1}, -90},
        {"rounded to the nearer degree", hovered_kind::bookcase, 0, ray_from_viewer_at(12.6), 13},
        {"rounded down to the nearer degree", hovered_kind::bookcase, 0, ray_from_viewer_at(-12.4), -12},
        {"a half rounds up", hovered_kind::bookcase, -0.5, {0, 0, -1}, 1},
        {"a negative half rounds up", hovered_kind::bookcase, 0.5, {0, 0, -1}, 0},
        {"view straight down", hovered_kind::bookcase, 0, {0, -1, 0}, std::nullopt},
        {"view straight down, signed zeros", hovered_kind::bookcase, 0, {-0.0, -1, 0.0}, std::nullopt},
    };
    for (const rotation_case& c : cases) {
        // Built anew for each row, so no rotation or child carries over, and alive until the end
        // of the round, because hovered points into them.
        room_box box;
        cabinet plain;
        bookcase shelf_unit;
        room_box turned_room;
        turned_room.set_rotation(90);
        const zel::object* hovered = nullptr;
        switch (c.hovered) {
        case hovered_kind::nothing:
            break;
        case hovered_kind::room_object:
            hovered = &box;
            break;
        case hovered_kind::plain_catalogue:
            hovered = &plain;
            break;
        case hovered_kind::bookcase:
            hovered = &shelf_unit;
            break;
        case hovered_kind::bookcase_in_turned_room: {
            auto* inside = new bookcase;
            // Being a child of the turned room is what brings the room's 90 degrees into the
            // result: 0 - 0 - 90 = -90.
            turned_room.add_child_object(inside);
            hovered = inside;
            break;
        }
        }
        if (c.hovered == hovered_kind::bookcase) {
            shelf_unit.set_rotation(c.hovered_rotation);
        }
        // Compares optionals: an expected nullopt equals nothing but nullopt, so a returned 0
        // would fail the rows that expect no turn.
        EXPECT_EQ(zel::rotation_towards_viewer(hovered, c.ray), c.expected) << c.name;
    }
}

} // namespace catalogue_catalogue_object_test
