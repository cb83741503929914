#pragma once
// The programs' widget style: the system's own, but for the icons of the
// menu bar's and tool bars' extension buttons, read without asking every
// picture plug-in (the style's own reading loads them all to find the one for
// a PNG file: several milliseconds for the first menu bar, before any window
// has painted). Installed once the toolkit has started.
void InstallProgramStyle();
