// The copy and type identifier of the Caravo segment.
#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/caravo_parts.h"
#include "catalogue/doors/door_lookups.h"
#include "modelbase/objects/xml_values.h"

namespace zel::doors {

namespace caravo {

object* caravo_segment::do_clone() const
{
    return new caravo_segment(*this);
}

std::string caravo_segment::class_id() const
{
    return qrv_caravo_segment;
}

} // namespace caravo

} // namespace zel::doors
