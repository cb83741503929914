#pragma once
// What the object model asks of the main window while it reads records:
// rewriting the expression texts of documents of the older version. The
// default does nothing; the main window installs its own at start-up.

namespace geomsim {

class Base_Transfer;

class ObjectsHost {
public:
  virtual ~ObjectsHost() = default;
  // Called by read_record after the object's own lines were read.
  virtual void upgrade_old_expression_text(Base_Transfer& object);
};

ObjectsHost& objects_host();
// nullptr restores the do-nothing default. The host is not owned.
void set_objects_host(ObjectsHost* host);

}  // namespace geomsim
