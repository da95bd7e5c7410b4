// Starting a program that outlives the call: found on PATH, own session, never through a shell.
#pragma once

#include <string>
#include <vector>

// The executable file that PATH gives for name, or empty when there is none. An unset PATH
// means the system's default search path; an empty one finds nothing.
std::string FindOnPath(const std::string& name);

// Starts program with argv (argv[0] included) in a new session and returns without waiting;
// the child is adopted by StartedChildren() under name (a literal), the name the user knows
// it by. Returns 0 or the errno value of the failure.
int StartDetached(const char* name, const std::string& program, const std::vector<std::string>& argv);

// Starts program with argv as above but hands it to init at once, through a middle child that
// exits and is collected here: for a program whose end nobody asks about. Returns 0 or the errno
// value of the failure to start the middle child; the program's own start is not reported.
int StartOrphaned(const std::string& program, const std::vector<std::string>& argv);
