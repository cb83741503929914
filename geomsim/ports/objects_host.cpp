#include "geomsim/ports/objects_host.h"

namespace geomsim {

void ObjectsHost::upgrade_old_expression_text(Base_Transfer&) {}

namespace {
ObjectsHost default_host;
ObjectsHost* installed = nullptr;
}  // namespace

ObjectsHost& objects_host() { return installed ? *installed : default_host; }

void set_objects_host(ObjectsHost* host) { installed = host; }

}  // namespace geomsim
