#pragma once
// The platform's exception classes. Every error the layer raises derives
// from Exception and carries a message in GBK.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  std::string Message() const { return what(); }
};

// Text that is not a number of the asked kind.
class EConvertError : public Exception {
  using Exception::Exception;
};
// An index outside a string or a list.
class ERangeError : public Exception {
  using Exception::Exception;
};
// A file that cannot be opened, read or written.
class EFOpenError : public Exception {
  using Exception::Exception;
};
// A file that cannot be created (or replaced).
class EFCreateError : public EFOpenError {
  using EFOpenError::EFOpenError;
};
class EReadError : public Exception {
  using Exception::Exception;
};
class EWriteError : public Exception {
  using Exception::Exception;
};
// A picture file that is missing, truncated or not a picture.
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};
