// Test classes of the object model: a part (sized object) that records its
// hooks, a shelf derived from it, a sloped board; a fixture that files them
// in the object factory, empties the colour repositories and captures the
// debug log.
#pragma once

#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/version_record.h"
#include "modelbase/xml/tag.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zeltest {

// Every hook call in order, shared by the test objects.
inline std::vector<std::string>& hook_log()
{
    static std::vector<std::string> log;
    return log;
}

inline std::string text(const vector3<int>& v)
{
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

class test_part : public zel::sized_object
{
public:
    explicit test_part(zel::translation_repository* repository = nullptr) : sized_object(repository)
    {
        set_id("test_part");
    }
    test_part(const test_part& other) = default;

    object* do_clone() const override { return new test_part(*this); }
    std::string class_id() const override { return "test_part"; }
    void set_exact_id_for_test(const std::string& id) { set_exact_id(id); }
    bool accept(zel::visitor& v, bool go_up) override
    {
        return zel::visit_as<test_part>(*this, v) || (go_up && sized_object::accept(v, go_up));
    }

    bool adapt_position(vector3<int>& p, int step) override
    {
        hook_log().push_back("adapt_position " + text(p) + " step " + std::to_string(step));
        if (refuse_positions) {
            return false;
        }
        if (fixed_y >= 0) {
            p.y = fixed_y;
        }
        return true;
    }
    void before_set_position(const vector3<int>& p) override
    {
        hook_log().push_back("before_set_position " + text(p));
    }
    void on_set_position(const vector3<int>& o, const vector3<int>& n) override
    {
        hook_log().push_back("on_set_position " + text(o) + " -> " + text(n));
    }
    void on_set_rotation(double o, double n) override
    {
        hook_log().push_back("on_set_rotation " + std::to_string(int(o)) + " -> " + std::to_string(int(n)));
    }
    bool adapt_size(vector3<int>& s) override
    {
        hook_log().push_back("adapt_size " + text(s));
        if (max_width > 0 && s.x > max_width) {
            s.x = max_width;
        }
        return s.y >= 0;
    }
    void before_set_size(const vector3<int>& s) override
    {
        hook_log().push_back("before_set_size " + text(s));
    }
    void on_set_size(const vector3<int>& o, const vector3<int>& n) override
    {
        hook_log().push_back("on_set_size " + text(o) + " -> " + text(n) + " stored " + text(get_size()));
    }
    bool adapt_color(refcount_ptr<zel::object_color>& c) override
    {
        hook_log().push_back("adapt_color " + c->get_id());
        if (refused_colors.count(c->get_id())) {
            return false;
        }
        if (replacement) {
            c = replacement;
        }
        return true;
    }
    void on_set_color(const refcount_ptr<zel::object_color>& o,
                      const refcount_ptr<zel::object_color>& n) override
    {
        hook_log().push_back("on_set_color " + (o ? o->get_id() : std::string("none")) + " -> " +
                             (n ? n->get_id() : std::string("none")));
    }
    void on_set_flag(const std::string& name, bool removed) override
    {
        hook_log().push_back("on_set_flag " + name + (removed ? " removed" : " set"));
    }
    void on_set_parent(object* o, object* n) override
    {
        hook_log().push_back("on_set_parent " + (o ? o->get_id() : std::string("none")) + " -> " +
                             (n ? n->get_id() : std::string("none")));
    }
    void on_xml_read(const zel::version& application, const zel::version& collection) override
    {
        sized_object::on_xml_read(application, collection);
        hook_log().push_back("on_xml_read " + get_id() + (is_reading_from_xml() ? " reading" : " done") +
                             " collection " + collection.str());
    }
    void on_message(const refcount_ptr<zel::object_message>& m, const std::string& channel) override
    {
        messages.push_back(channel + " " + m->get_msg_id());
        last_message = m;
    }
    void do_write_to_xml(xml::tag& element) const override
    {
        sized_object::do_write_to_xml(element);
        zel::add_value(element, "payload", payload);
    }
    void do_read_from_xml(const xml::tag& element, const zel::version& a, const zel::version& c) override
    {
        sized_object::do_read_from_xml(element, a, c);
        payload = element.get_subtag("payload") ? element.get_subtag("payload")->get_value_as_int() : 0;
    }

    int payload = 0;
    int fixed_y = -1;
    int max_width = 0;
    bool refuse_positions = false;
    std::set<std::string> refused_colors;
    refcount_ptr<zel::object_color> replacement;
    std::vector<std::string> messages;
    refcount_ptr<zel::object_message> last_message;
};

class test_shelf : public test_part
{
public:
    explicit test_shelf(zel::translation_repository* repository = nullptr) : test_part(repository)
    {
        set_id("test_shelf");
    }
    object* do_clone() const override { return new test_shelf(*this); }
    std::string class_id() const override { return "test_shelf"; }
    bool accept(zel::visitor& v, bool go_up) override
    {
        return zel::visit_as<test_shelf>(*this, v) || (go_up && test_part::accept(v, go_up));
    }
};

class test_board : public zel::sloped_object
{
public:
    explicit test_board(zel::translation_repository* repository = nullptr) : sloped_object(repository)
    {
        set_id("test_board");
    }
    object* do_clone() const override { return new test_board(*this); }
    std::string class_id() const override { return "test_board"; }
};

inline refcount_ptr<zel::object_color> make_color(const std::string& id, unsigned r = 10, unsigned g = 20,
                                                  unsigned b = 30)
{
    return refcount_ptr<zel::object_color>(
        new zel::object_color(id, nullptr, r, g, b, 255, 0.25, 8.0f, 19, "C" + id));
}

class object_model_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::clear_color_repositories();
        auto& factory = zel::get_object_factory();
        factory["test_part"] = [] { return new test_part(); };
        factory["test_shelf"] = [] { return new test_shelf(); };
        factory["test_board"] = [] { return new test_board(); };
        // An alternative key of the shelf class.
        factory["test_shelf_old"] = [] { return new test_shelf(); };
        hook_log().clear();
        ::get_debug().set_stream(&m_log);
    }
    void TearDown() override
    {
        ::get_debug().set_stream(nullptr);
        zel::clear_color_repositories();
        hook_log().clear();
    }

    std::string log() const { return m_log.str(); }

    std::ostringstream m_log;
};

} // namespace zeltest
