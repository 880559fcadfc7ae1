// Header dependencies for the makefile: the files that a C++ file includes with
// quotes, followed through the files they include in turn.
#pragma once
#include <string>
#include <vector>

// Appends to `found`, once each and in the order first met, the files that `file`
// includes as "name" and, in turn, the files those include. A name is looked for
// beside the including file, then in each of `dirs` ("" is the current directory),
// as the compiler looks for it; a name found nowhere (the header of an include
// guarded by __has_include) is passed over.
void quoted_includes(const std::string& file, const std::vector<std::string>& dirs,
                     std::vector<std::string>& found);
