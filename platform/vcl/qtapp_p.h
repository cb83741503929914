#pragma once
// Text needs a toolkit application object (fonts); tests and tools that
// draw text before any window exists get one made on first use.

// Makes a QApplication when none exists yet. A program that makes its own
// must do so before drawing any text.
void EnsureQtApplication();
