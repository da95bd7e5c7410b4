// Starting a program that outlives the call: found on PATH, own session, never through a shell.
#pragma once

#include <string>
#include <vector>

// The executable file that PATH gives for name, or empty when there is none.
std::string FindOnPath(const std::string& name);

// Starts program with argv (argv[0] included) in a new session and returns without waiting;
// the child is adopted by StartedChildren() under name (a literal), the name the user knows
// it by. Returns 0 or the errno value of the failure.
int StartDetached(const char* name, const std::string& program, const std::vector<std::string>& argv);
