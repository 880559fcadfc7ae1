// The open files by id, shared by the builtins that read and write them.
#pragma once
#include <cstdio>
#include <string>

#include "zorlib.h"

namespace zl {

// The id of an open file: 0, 1 and 2 are standard input, output and error,
// 3 and up the files fopen opened; who names the function in the error.
int fid_of(const Mat& fid, const char* who);
// The C stream that a reading or positioning builtin uses: standard input
// for 0, the file for the ids of fopen.
std::FILE* stream_of(const Mat& fid, const char* who);
// The rest of a stream's text from where it stands.
std::string read_rest(std::FILE* f);

}  // namespace zl
