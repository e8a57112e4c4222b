// The new and old Vardun 19 mm frames: their lines.
#include "catalogue/frames/vardun19_frame.h"

#include <initializer_list>

namespace {

// Shared by every instance of a frame class, alive for the whole run.
const board_info* new19_chosen_board = nullptr;
// The line below takes this variable's address and precise_measure_mode() reads it, so a value
// written through the line's pointer shows up there too. It starts at 1, where the old form starts
// at 2.
int new19_precise_measure_mode = 1;
const board_info* old19_chosen_board = nullptr;
// A variable apart from the new form's, so that changing the mode of one form leaves the other's
// alone.
int old19_precise_measure_mode = 2;

// The controls both 19 mm forms show, and those of one form.
std::vector<const char*> shown_with(std::initializer_list<const char*> own)
{
    // These are object names, so a renamed button must be renamed here as well. The list keeps
    // plain pointers, which is fine for string literals as they live for the whole run; text from
    // a temporary string would not.
    std::vector<const char*> shown = {"sbEndSide",
                                      "sbFittingPanelTop",
                                      "sbExtendedRoof",
                                      "sbInteriorFittingPanel",
                                      "sbFloorPanel",
                                      "sbInteriorBackwallPrecise",
                                      "sbInteriorPrecise",
                                      "sbCabSide",
                                      "sbInternalSideUnderShelf",
                                      "sbInternalSideBetweenShelves",
                                      "sbCabBackWall",
                                      "sbPlinth",
                                      "sbShelf",
                                      "sbConstructionShelf",
                                      "sbGlassShelf",
                                      "sbGlassShelfTop",
                                      "sbShoeShelf",
                                      "sbDrawerBox",
                                      "sbSep",
                                      "sbVariableSizeSingleDrawer",
                                      "sbVariableSizeDoubleDrawer",
                                      "sbVariableSizeDrawerBlende",
                                      "sbLift",
                                      "sbHanger",
                                      "sbExtensibleHanger",
                                      "sbPantsRackExtensible",
                                      "sbTieRackServetto",
                                      "sbExtensibleTierack",
                                      "sbShelfPantsRack",
                                      "sbWallHooks",
                                      "sbTurnablePin",
                                      "sbSectionBox",
                                      "sbSectionBoxHorizontal2",
                                      "sbSectionBoxVertical",
                                      "sbSeperation2",
                                      "sbRod",
                                      "sbShelfLight",
                                      "sbSeparation"};
    // The form's own names follow the shared ones. Nothing filters duplicates, so a name belongs
    // either in the list above or in the caller's, not in both.
    shown.insert(shown.end(), own.begin(), own.end());
    return shown;
}

// The line is built at the first call and then kept, so the reference handed to the base
// constructor stays valid for each later instance of the frame.
const rundvik_frame_line& new_vardun19_line()
{
    // The values are matched to the fields by position alone. Neighbouring true and false values
    // could change places without a compile error, so a field added to the struct must be added at
    // the same place here.
    static const rundvik_frame_line line{
        "qrvpravik19",
        false,
        "UITAB_VERLICHTING",
        {{"UICG_INTERIOR_DECOR", "INTERIOR_NEW_19MM_ALL"}, {"ODN_ROD_LACQUERED", "LACQUERED_ROD_COLORS_STD"}},
        {{"UICG_INTERIOR_DECOR", "INTERIOR_NEW_19MM_ALL"},
         {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}},
        {{"UICG_INTERIOR_DECOR", "INTERIOR_NEW_19MM_ALL"}},
        &new19_chosen_board,
        &new19_precise_measure_mode,
        true,
        vardun_parts::pravik19,
        1,
        "rundvik",
        "board_interiornew19mm",
        shown_with({"sbDrawerSubModule", "sbShoeRackNew", "sbFillingShelves", "sbFillingHighHang",
                    "sbFillingDoubleHang", "sbFillingShelvesHang"}),
        false,
        false,
        true,
        true,
        {},
    };
    return line;
}

// Against the new line, this one has a null tab key, a 12 mm colour group, the Rundvik back wall
// groups and three extra buttons where the new form has six.
const rundvik_frame_line& old_vardun19_line()
{
    static const rundvik_frame_line line{
        "qrvvardun19",
        false,
        nullptr,
        {{"UICG_INTERIOR_DECOR", "INTERIOR_19MM_MELAMINE_AB"},
         {"UICG_INTERIOR_DECOR_12MM", "MELAMINE_12MM"},
         {"ODN_ROD_LACQUERED", "LACQUERED_ROD_COLORS"}},
        {{"UICG_INTERIOR_DECOR", "INTERIOR_19MM_MELAMINE_AB"},
         {"ODN_DRAWER_PAN", "INTERIOR_19MM_DRAWERPAN_COLORS"}},
        rundvik_backwall_groups(),
        &old19_chosen_board,
        &old19_precise_measure_mode,
        true,
        vardun_parts::vardun19,
        2,
        "rundvik",
        "board_interior19mm",
        shown_with({"sbGlassInset", "sbLightSet", "sbShelfLedstrip"}),
        false,
        false,
        false,
        true,
        {},
    };
    return line;
}

} // namespace

// What sets this form apart from its base travels in the line; the constructor adds nothing of its
// own.
TfrCatInteriorNewVardun19mm::TfrCatInteriorNewVardun19mm(const char* name, QWidget* parent)
    : TfrCatRundvik(name, parent, new_vardun19_line())
{
}

TfrCatInteriorNewVardun19mm::~TfrCatInteriorNewVardun19mm() = default;

const board_info* TfrCatInteriorNewVardun19mm::chosen_board()
{
    // The variable's address is passed on, the same one the line carries, and not the board it
    // holds at the moment.
    return shared_board(&new19_chosen_board);
}

int TfrCatInteriorNewVardun19mm::precise_measure_mode()
{
    // Reads the shared variable at each call, so callers should ask again and not keep the answer.
    return new19_precise_measure_mode;
}

TfrCatInterior19mm::TfrCatInterior19mm(const char* name, QWidget* parent)
    : TfrCatRundvik(name, parent, old_vardun19_line())
{
}

TfrCatInterior19mm::~TfrCatInterior19mm() = default;

const board_info* TfrCatInterior19mm::chosen_board()
{
    // Works on the old form's own variable; a board chosen in the new form does not appear here.
    return shared_board(&old19_chosen_board);
}

int TfrCatInterior19mm::precise_measure_mode()
{
    return old19_precise_measure_mode;
}
