#pragma once
// The services the object model asks of the document reader: the decimal
// separator recorded when the program started, and the rewriting of the
// expression texts of each object read, for documents of the older header
// and for a locale whose separator is ",".
#include "geomsim/ports/locale_port.h"
#include "geomsim/ports/objects_host.h"

namespace geomsim {

// The kind the platform's separator had when made (1 ".", 2 ",", 0 other).
class StartupLocale : public LocalePort {
public:
  StartupLocale();
  explicit StartupLocale(int kind) : kind_(kind) {}
  int decimal_separator_kind() const override { return kind_; }

private:
  int kind_;
};

class DocumentObjectsHost : public ObjectsHost {
public:
  explicit DocumentObjectsHost(const LocalePort& locale) : locale_(locale) {}
  // Only the texts that are expressions: a calculated variable's, a
  // formula label's, a function curve's and an other curve's five. While
  // the object's world reads an older document, ";" becomes ":" and ","
  // becomes ";". Then, under a "," locale, "." becomes ","; under a "."
  // locale the commas stay (they separate the arguments of matrix(2,2,...)).
  void upgrade_old_expression_text(Base_Transfer& object) override;

private:
  const LocalePort& locale_;
};

}  // namespace geomsim
