#pragma once
// The face a font name stands for on this system, for the canvas's text and
// the controls' alike: a name this system lacks (the documents' and forms'
// "MS Sans Serif", "宋体", "Arial") is the CJK font, so that texts keep the same
// metrics whatever the name, and a Chinese text needs no second face.
#include <QString>

#include "platform/vcl/ansistring.h"

QString FontFamilyOnThisSystem(const AnsiString& name);

// Whether the font configuration asks for the face it matches to this family
// to be drawn without hinting (as the CJK face's own settings do). The
// toolkit reads the configuration's hint style but not that setting, and
// would hint the face anyway.
bool FaceDrawnUnhinted(const QString& family);

// Looks up the face `name` stands for and whether it is drawn unhinted, from
// the font configuration alone, where the configuration knows the face (the
// name's or the CJK face): so that the lookups of the forms' font are done
// beside the toolkit's start. Before the toolkit starts, on a thread of its
// own, and only while no other thread looks up a face.
void LookUpFaceEarly(const AnsiString& name);
