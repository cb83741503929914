#pragma once
// The face a font name stands for on this system, for the canvas's text and
// the controls' alike: a name this system lacks (the documents' and forms'
// "MS Sans Serif", "宋体", "Arial") is the CJK font, so that texts keep the same
// metrics whatever the name, and a Chinese text needs no second face.
#include <QString>

#include "platform/vcl/ansistring.h"

QString FontFamilyOnThisSystem(const AnsiString& name);
