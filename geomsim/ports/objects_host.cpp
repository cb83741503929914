/*
 * Gives the hook for old expression texts its do-nothing default.
 */
#include "geomsim/ports/objects_host.h"

namespace geomsim {

void ObjectsHost::upgrade_old_expression_text(Base_Transfer&) {}

}  // namespace geomsim
