// The five bed lines: Tovan, Kestrin, Ulmora, Fenn and Mirel. Each is a
// stepped bed with its own step table, its line's bed_info and a frame of
// boxes (posts, rails, panels, plinths), Fenn's on square or round legs, and
// one or two mattresses built as bevelled-box meshes. The beds subsystem
// owns these classes and their operation names. Defined in bed_lines.cpp.
//
// A bed's frame: x across the width from the left side (0) to the right (w),
// y up from the floor, z from the back (0, the headboard side against the
// wall) to the foot (d). Lengths are tenths of a millimetre.
#pragma once

#include "catalogue/beds/stepped_bed.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/cylinder.h"
#include "graphics/primitives/mesh.h"

#include <array>
#include <string>

namespace zel {

// The lines' step tables, one shared instance each (see the line's table
// function below), made with the first bed of the line.
struct tovan_step_info : step_info
{
    tovan_step_info();
};
struct kestrin_step_info : step_info
{
    kestrin_step_info();
};
struct ulmora_step_info : step_info
{
    ulmora_step_info();
};
struct fenn_step_info : step_info
{
    fenn_step_info();
};
struct mirel_step_info : step_info
{
    mirel_step_info();
};

// Empties the mesh, then adds 32 vertices and 60 triangles of a box a (x) by
// b (y) by c (z) whose edges are bevelled by d along x, e along y and f along
// z; the box stands on y = 0 from (0, 0, 0).
void build_bevelled_box_mesh(primitives::mesh& mesh, int a, int b, int c, int d, int e, int f);
// The hexagon p1 .. p6 closed by the triangles (p1, p6, p2), (p6, p3, p2),
// (p6, p5, p3), (p5, p4, p3).
void add_hexagon_fan(primitives::mesh& mesh, unsigned p1, unsigned p2, unsigned p3, unsigned p4, unsigned p5,
                     unsigned p6);

// What the five lines share: the mattresses, the colour of the frame boxes,
// the width and depth types (the mattress size) and the publication order.
class bed_line : public stepped_bed
{
public:
    bed_line(translation_repository* repository, const step_info* table);

    // The new colour on the frame boxes; the mattresses (and Fenn's legs) keep theirs.
    void on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color) override;
    // A design sets the colour without telling: the frame takes the colour read.
    void on_xml_read(const version& application, const version& collection) override;
    void do_publish(unsigned flags) override;
    // The line's frame, then the mattresses.
    void recalc_primitives() override;
    // The width (depth) less the two frame boards: the mattress size.
    int get_width_type() const override;
    int get_depth_type() const override;

    const primitives::mesh& get_mattress(int index) const { return m_mattresses[static_cast<std::size_t>(index)]; }
    // One mattress below a width of 12000, two side by side from it.
    int get_mattress_count() const { return get_width() < 12000 ? 1 : 2; }

protected:
    // The boxes of the frame that take the bed's colour, in publication order.
    virtual std::vector<primitives::box*> frame_boxes() = 0;
    // The primitives published before the frame boxes (Fenn's legs); none here.
    virtual std::vector<primitives::basic_object*> legs_to_publish() { return {}; }
    // Sizes and places the line's frame boxes (and legs).
    virtual void build_frame() = 0;
    // The end of a line's constructor, once its primitives exist: the
    // line's descriptor, the smallest headboard height of the line (the
    // frame is built), the line's default colour, the height free in
    // precise placing, grey mattresses.
    void start_line(const char* line_id);

private:
    void build_mattresses();

    std::array<primitives::mesh, 2> m_mattresses;
};

// A box of the frame: its size and the position of its lowest corner.
void set_frame_box(primitives::box& box, const vector3<int>& size, const vector3<int>& position);

class tovan_bed : public bed_line
{
public:
    explicit tovan_bed(translation_repository* repository);
    tovan_bed(const tovan_bed& other);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "H2" at 4190, "H2,5" at 5150.
    std::string get_height_code() const override;

    // Foot posts, head posts, side rails, foot rail, headboard: left before right.
    const std::array<primitives::box, 8>& get_boxes() const { return m_boxes; }

protected:
    std::vector<primitives::box*> frame_boxes() override;
    void build_frame() override;

private:
    std::array<primitives::box, 8> m_boxes;
};

class kestrin_bed : public bed_line
{
public:
    explicit kestrin_bed(translation_repository* repository);
    kestrin_bed(const kestrin_bed& other);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_height_code() const override;

    // Side rails (left, right), foot panel, headboard.
    const std::array<primitives::box, 4>& get_boxes() const { return m_boxes; }

protected:
    std::vector<primitives::box*> frame_boxes() override;
    void build_frame() override;

private:
    std::array<primitives::box, 4> m_boxes;
};

class ulmora_bed : public bed_line
{
public:
    explicit ulmora_bed(translation_repository* repository);
    ulmora_bed(const ulmora_bed& other);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "H2,5" at 5150 only.
    std::string get_height_code() const override;

    // Foot rail, front plinth, headboard, back plinth, left rail, left
    // plinth, right rail, right plinth.
    const std::array<primitives::box, 8>& get_boxes() const { return m_boxes; }

protected:
    std::vector<primitives::box*> frame_boxes() override;
    void build_frame() override;

private:
    std::array<primitives::box, 8> m_boxes;
};

class fenn_bed : public bed_line
{
public:
    explicit fenn_bed(translation_repository* repository);
    fenn_bed(const fenn_bed& other);

    object* do_clone() const override;
    // After the bed part, "leg_type"; a missing tag gives 0, a value other
    // than 0 or 1 is logged and gives 0.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "ODN_LEG_TYPE: " and the leg-type text, in place of the headboard text.
    std::string get_extra_text() const override;
    // The Fenn line's headboard is not measured: 1.
    int is_without_headboard() const override;

    // The translation of "ODN_SQUARE_LEGS" (0), "ODN_ROUND_LEGS" (1), else "--".
    virtual std::string get_leg_type_text() const;

    int get_leg_type() const { return m_leg_type; }
    // Stores 0 (square legs) or 1 (round legs); any other value leaves the
    // leg type as it is. The bed shows it at its next publication.
    void set_leg_type(int type);

    // Front left, front right, back left, back right.
    const std::array<primitives::box, 4>& get_square_legs() const { return m_square_legs; }
    const std::array<primitives::cylinder, 4>& get_round_legs() const { return m_round_legs; }
    // Left, right, foot, head.
    const std::array<primitives::box, 4>& get_rails() const { return m_rails; }

protected:
    std::vector<primitives::box*> frame_boxes() override;
    std::vector<primitives::basic_object*> legs_to_publish() override;
    void build_frame() override;

private:
    std::array<primitives::box, 4> m_square_legs;
    std::array<primitives::cylinder, 4> m_round_legs;
    std::array<primitives::box, 4> m_rails;
    int m_leg_type = 0;
};

class mirel_bed : public bed_line
{
public:
    explicit mirel_bed(translation_repository* repository);
    mirel_bed(const mirel_bed& other);

    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_height_code() const override;

    // Front posts, back posts, left side, right side rail, foot panel, head panel.
    const std::array<primitives::box, 8>& get_boxes() const { return m_boxes; }

protected:
    std::vector<primitives::box*> frame_boxes() override;
    void build_frame() override;

private:
    std::array<primitives::box, 8> m_boxes;
};

} // namespace zel
