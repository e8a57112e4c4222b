// The table of the line policies: every line's policy class, in the order the
// registry builds them (declared in catalogue/policies/interior_policies.h).
#include "catalogue/policies/interior_policies.h"

#include "catalogue/lines/beds/bed_lines_info.h"
#include "catalogue/lines/brekko/brekko_info.h"
#include "catalogue/lines/commodes/commode_info.h"
#include "catalogue/lines/gandor/gandor_info.h"
#include "catalogue/lines/interior_19mm/interior19mm_info.h"
#include "catalogue/lines/kalder/kalder_info.h"
#include "catalogue/lines/velmo/velmo_info.h"
#include "catalogue/policies/rundvik_info.h"

// The line policies in table order. A line joins with one entry,
// make_interior_policy<its class>, at its place in this order:
//  1 generic, 2 rundvik, 3 rundvik38, 4 rundvik2238, 5 rundvik3838,
//  6 dalent18, 7 qrvvardun19, 8 qrvpravik19, 9 qrvbrekko, 10 ostrel,
//  11 quellin, 12 vintra, 13 kalder, 14 kalder_19, 15 kalder_22,
//  16 kalder_38, 17 Interior_Sennet, 18 vintravar_22, 19 vintravar_38,
//  20 gandor_22, 21 gandor_38, 22 wall, 23 pellam, 24 pellam_commode,
//  25 dalent_island, 26 dalent_commode, 27 brantel, 28 velmo_up,
//  29 velmo_in, 30 torva_22, 31 torva_38, 32 tovan, 33 kestrin,
//  34 ulmora, 35 fenn, 36 mirel (D-57: 36 lines).
const std::vector<interior_policy_maker>& interior_policy_table()
{
    static const std::vector<interior_policy_maker> table = {
        make_interior_policy<interior_info>,           // 1
        make_interior_policy<rundvik_info>,            // 2
        make_interior_policy<rundvik38_info>,          // 3
        make_interior_policy<rundvik22_38_info>,       // 4
        make_interior_policy<rundvik38_38_info>,       // 5
        make_interior_policy<interiordalent18mm_info>, // 6
        make_interior_policy<interior19mm_info>,       // 7
        make_interior_policy<interiornew19mm_info>,    // 8
        make_interior_policy<brekko_info>,             // 9
        make_interior_policy<ostrel_info>,             // 10
        make_interior_policy<quellin_info>,            // 11
        make_interior_policy<vintra_info>,             // 12
        make_interior_policy<kalder_info>,             // 13
        make_interior_policy<kalder19_info>,           // 14
        make_interior_policy<kalder22_info>,           // 15
        make_interior_policy<kalder38_info>,           // 16
        make_interior_policy<interior_sennet_info>,    // 17
        make_interior_policy<vintravar22_info>,        // 18
        make_interior_policy<vintravar38_info>,        // 19
        make_interior_policy<gandor22_info>,           // 20
        make_interior_policy<gandor38_info>,           // 21
        make_interior_policy<wall_info>,               // 22
        make_interior_policy<pellam_info>,             // 23
        make_interior_policy<pellam_commode_info>,     // 24
        make_interior_policy<dalent_island_info>,      // 25
        make_interior_policy<dalent_commode_info>,     // 26
        make_interior_policy<brantel_info>,            // 27
        make_interior_policy<velmo_up_info>,           // 28
        make_interior_policy<velmo_in_info>,           // 29
        make_interior_policy<torva22_info>,            // 30
        make_interior_policy<torva38_info>,            // 31
        make_interior_policy<tovan_info>,              // 32
        make_interior_policy<kestrin_info>,            // 33
        make_interior_policy<ulmora_info>,             // 34
        make_interior_policy<fenn_info>,               // 35
        make_interior_policy<mirel_info>,              // 36
    };
    return table;
}
