// The measuring wizard's steps until the wizard is built: for the second
// step of every line, no frame. Descriptors hold their steps from the start,
// so the steps exist; nothing shows them yet.
//
// This file is the archive of the door model's stand-ins, linked by the
// plug-in and the tests alike; the step that builds the wizard deletes it.
#include "catalogue/doors/system_measure_steps.h"

namespace zel::doors {

// A second step without frame.
#define DOORS_STEP_WITHOUT_FRAME(step)                                                                      \
    step::~step() = default;                                                                                \
    QWidget* step::get_frame()                                                                              \
    {                                                                                                       \
        return nullptr;                                                                                     \
    }                                                                                                       \
    QWidget* step::peek_frame()                                                                             \
    {                                                                                                       \
        return nullptr;                                                                                     \
    }                                                                                                       \
    void step::free_frame() {}

DOORS_STEP_WITHOUT_FRAME(rundvik_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(rundvik_h_measure_step2)
DOORS_STEP_WITHOUT_FRAME(dalentstd_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(ostrel_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(ostrel_h_measure_step2)
DOORS_STEP_WITHOUT_FRAME(lumo_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(lumoplus_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(lumoplus_h_measure_step2)
DOORS_STEP_WITHOUT_FRAME(quellin_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(quellin_h_measure_step2)
DOORS_STEP_WITHOUT_FRAME(dornik_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(vantor_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(vantor_h_measure_step2)
DOORS_STEP_WITHOUT_FRAME(tarvel_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(tarvel_h_measure_step2)
DOORS_STEP_WITHOUT_FRAME(tarvel_b_frameless_measure_step2)
DOORS_STEP_WITHOUT_FRAME(tarvel_h_frameless_measure_step2)
DOORS_STEP_WITHOUT_FRAME(teskel_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(arlen_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(caravo_b_measure_step2)
DOORS_STEP_WITHOUT_FRAME(selvi_b_measure_step2)

#undef DOORS_STEP_WITHOUT_FRAME

} // namespace zel::doors
