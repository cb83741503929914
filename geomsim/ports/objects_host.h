#pragma once
// What the object model asks of the main window while it reads records:
// rewriting the expression texts of documents of the older version. The
// default does nothing; the main window installs its own into the world's
// ports at start-up.

namespace geomsim {

class Base_Transfer;

class ObjectsHost {
public:
  virtual ~ObjectsHost() = default;
  // Called by read_record after the object's own lines were read.
  virtual void upgrade_old_expression_text(Base_Transfer& object);
};

}  // namespace geomsim
