#pragma once
// The references of the start-up benchmark, beside RunBareToolkitWindow
// (application.h): the toolkit's window alone, no form.

// The empty window showing one line of Chinese text, so that the toolkit
// loads its fonts as every laboratory's window, which shows text, must.
// Reports its first paint under LAB_FIRST_PAINT; returns the loop's exit code.
int RunBareToolkitWindowWithText(int argc, char** argv);
