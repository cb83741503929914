#pragma once
// What the expression engine asks of the main window: the kind of the
// locale's decimal separator. The default reads the platform's separator;
// the main window installs its own into the world's ports at start-up.

namespace geomsim {

class LocalePort {
public:
  virtual ~LocalePort() = default;
  // 1 when the decimal separator is ".", 2 when it is ",", 0 otherwise.
  virtual int decimal_separator_kind() const;
};

}  // namespace geomsim
