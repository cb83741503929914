#pragma once
// Small system calls: the beep, a pause of the calling thread, processes.

// Sounds the system beep (frequency and duration are not used).
void Beep(unsigned frequency = 0, unsigned duration = 0);
void MessageBeep(unsigned type);
// Suspends the user-interface thread; the message queue waits meanwhile.
void Sleep(unsigned milliseconds);
// This program's process id, and whether a process of that id runs.
unsigned GetCurrentProcessId();
bool ProcessRunning(unsigned pid);
