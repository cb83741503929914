#pragma once
// The kind texts the hidden-object manager and the construction viewer show
// for an object: by its type code and its "type" property, through the
// translator. An empty text means the viewer leaves the object out.
#include "platform/vcl/ansistring.h"

namespace geomsim {

class Base_Transfer;

// The hidden-object manager's kind text ("自由点", "垂线", "画圆", ...).
AnsiString hidden_kind_text(Base_Transfer& o);
// The construction viewer's step text ("画点", "作中点", "定义表达式变量", ...).
AnsiString step_text(Base_Transfer& o);

}  // namespace geomsim
