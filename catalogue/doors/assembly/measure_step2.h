// The second step of the measuring wizard of a new door system, one class
// for the 21 lines and mounting kinds that have one: zel::doors::measure_step2
// is the step, zel::doors::step2_frame its frame (the wizard's page), and
// each line's step class (system_measure_steps.h) is this step configured by
// its row of the member table (step2_members). On the frame the user chooses
// the floor rail of a rolling system and the door profile and divides the
// measured height between blende and door frame; every choice goes at once
// into the system builder (floor-rail type, flag 0, parameter 3, end
// records) and into the profile kind of the builder's door factory. The
// Dornik and Rundvik steps join a new system to the door systems at its
// ends: they take the neighbours' profile kind and floor rail, lock the
// choice, and stay invalid while two neighbours disagree.
//
// The step asks its frame through step2_page; the frame
// (catalogue/frames/step2_frame.h) implements it, and the frames install the
// maker of their frame at the plug-in's start (set_step2_page_maker).
//
// Lengths and heights are tenths of a millimetre.
#pragma once

#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/assembly/system_measure_step.h"

#include <functional>
#include <string>
#include <vector>

namespace zel::doors {

class doors_info;

// One profile choice of a frame: a speed button and a radio button that
// mirror each other.
struct step2_profile
{
    int kind;
    const char* speed_button;
    const char* radio_button;
    bool shown;
    // Clicks run the profile handler (an unbound pair only follows set_profile_kind).
    bool bound;
    const char* hint_key;
    // The speed button's hint adds " (" end of life ")".
    bool end_of_life;
};

// How a step loads the builder's values into its frame.
enum class step2_load
{
    // The builder's rail into the frame, the frame's back, then the profile kind.
    rail_first,
    // The frame's rail into the builder first, then the profile kind, then the builder's rail.
    frame_first,
    // The neighbours' profile kind and rail (after rail_first without blende where set).
    neighbours,
};

// The row of one line and mounting kind.
struct step2_member
{
    const char* descriptor;
    const char* frame_name;
    // Floor-rail buttons (rolling); the hanging frames have none.
    bool rolling;
    const char* std_rail;
    const char* inlaid_rail;
    const char* carpet_rail;
    bool inlaid_shown;
    bool carpet_shown;
    // set_floor_rail selects the inlaid pair for its name.
    bool inlaid_by_name;
    // Tarvel rolling: the names with the double-sided profile.
    const char* std_double_rail;
    const char* inlaid_double_rail;
    // Always given, whatever the buttons show (hanging members, Vantor rolling).
    const char* fixed_rail;
    // Tarvel hanging: given with the double-sided profile.
    const char* fixed_double_rail;
    // Dalent: the standard rail of one track.
    const char* single_track_rail;
    bool rail_hints;
    std::vector<step2_profile> profiles;
    // get_profile_kind with no profile checked.
    int none_kind;
    // The choice set_profile_kind runs for a kind no choice stands for.
    int fallback_choice;
    // The wall sub-frames follow the builder's ends for this kind; 0 never.
    int single_kind;
    // The double-sided kind of the hidden box; 0 without the box.
    int double_kind;
    // The profile handlers also report the floor rail (it depends on the box).
    bool rail_follows_profile;
    step2_load load;
    // Neighbour steps: order A without the blende comes first.
    bool loads_rail_first_too;
    // The kind set by the reset; -1 none.
    int reset_kind;
    bool left_wall_hidden;
    bool right_wall_hidden;
    bool shows_desired_width;
    bool has_shape;
    // The controls that a neighbour locks: profiles, and floor rails too.
    bool lock_rails;
};

// The 21 rows.
const std::vector<step2_member>& step2_members();
// The row of the frame name; throws std::out_of_range for another name.
const step2_member& step2_member_of(const std::string& frame_name);

// What a neighbouring door system at one end brings: its floor-rail name
// and the profile kind of its first door (by the line's descriptor).
struct step2_neighbour
{
    bool present = false;
    std::string rail;
    // False when the door group has no doors or the profile is another line's.
    bool has_kind = false;
    int kind = 0;
};

// The neighbour at an end record: none unless the record is of kind 1 and
// its system has an inner system, a frame and a floor rail.
step2_neighbour find_step2_neighbour(const wall_space_end& end, const doors_info* info);

// What the neighbours decide: the kind and the rail to select (when set)
// and whether the step stays valid.
struct step2_adoption
{
    bool sets_kind = false;
    int kind = 0;
    bool sets_rail = false;
    std::string rail;
    bool valid = true;
    bool locked = false;
};
step2_adoption adopt_step2_neighbours(const step2_neighbour& left, const step2_neighbour& right,
                                      int factory_kind, const std::string& builder_rail);

// The blende a step forces over uneven heights: needed is max - min, or max
// - h when the left end's neighbour has a door frame h lower than min;
// above 200 a smaller blende is raised to it. Answers the blende and the
// frame height to build (the height shown).
struct step2_heights
{
    int blende;
    int frame_height;
    bool raised;
};
step2_heights fit_step2_blende(int max_height, int min_height, int neighbour_frame_height, int blende,
                               int frame_height);

// What a step asks of its frame, the wizard's page: the frame shows and
// takes the choices, and reports each change the user makes through the
// closures. Deleted (by the step or by the page that holds it), it tells
// on_gone.
class step2_page
{
public:
    step2_page() = default;
    step2_page(const step2_page&) = delete;
    step2_page& operator=(const step2_page&) = delete;
    virtual ~step2_page();

    // The widget the wizard shows.
    virtual QWidget* widget() = 0;
    virtual void translate() = 0;
    virtual void set_builder(system_builder2* builder) = 0;
    virtual std::string get_floor_rail() const = 0;
    virtual void set_floor_rail(const std::string& name) = 0;
    virtual void set_profile_kind(int kind) = 0;
    // Disables the choices a neighbour fixes, or enables them again.
    virtual void set_choices_locked(bool locked) = 0;
    // The blende sub-frame: stores total and blende and shows them; with
    // notify, on_blende_changed follows.
    virtual void set_blende_heights(int total, int blende, bool notify) = 0;

    // (page, profile kind) and (page, floor-rail name).
    std::function<void(step2_page&, int)> on_profile_kind_changed;
    std::function<void(step2_page&, const std::string&)> on_floor_rail_changed;
    // (blende, frame height).
    std::function<void(int, int)> on_blende_changed;
    // (end, the end's wall record).
    std::function<void(int, const wall_snap_params&)> on_wall_attachment_changed;
    std::function<void()> on_gone;
};

// Makes the frame of a step: the line's row and its display name.
using step2_page_maker = std::function<step2_page*(const step2_member& member, const std::string& line_name)>;
// Installs the maker of the steps' frames (the frames install theirs at the
// plug-in's start, catalogue/frames/step2_frame.h; an empty maker takes it
// away) and answers the one before. Without a maker a step has no frame.
step2_page_maker set_step2_page_maker(step2_page_maker maker);

class measure_step2 : public system_measure_step
{
public:
    measure_step2(const doors_info* info, const step2_member& member);
    ~measure_step2() override;

    void refresh_captions() override;
    void load_from_system() override;
    bool validate() override;
    void reset_to_defaults() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;

    const doors_info* get_doors_info() const { return m_info; }
    const step2_member& member() const { return m_member; }
    step2_page* frame() const { return m_frame; }

    // ---- Handlers put on the frame ----
    void profile_kind_changed(step2_page& frame, int kind);
    void floor_rail_changed(step2_page& frame, const std::string& name);
    void blende_changed(int blende, int frame_height);
    void wall_attachment_changed(int end, const wall_snap_params& point);

private:
    void load_rail_first();
    void load_frame_first();
    void load_neighbours();
    void load_blende();

    const doors_info* m_info;
    const step2_member& m_member;
    // Null once freed, also when its page deleted it.
    step2_page* m_frame = nullptr;
    // Neighbour steps: cleared by a disagreement or an empty rail until the frame goes.
    bool m_step_valid = true;
};

} // namespace zel::doors
