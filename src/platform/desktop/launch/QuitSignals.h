#pragma once

namespace ember {

/// From now on SIGINT, SIGTERM and SIGHUP only ask the program to quit, so that it can save. They break off a read.
void CatchQuitSignals();
bool QuitWasSignalled();

}  // namespace ember
