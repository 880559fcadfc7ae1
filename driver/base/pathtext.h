// Path and text routines shared by the driver, the project and the configuration.
// Each works in place on a caller's buffer; the caller provides the room.
#pragma once
#include <fstream>
#include <istream>

// Appends "/" unless the path already ends in "/" or "\\" (also to an empty path).
void Addslash(char* path);
// Splits a path at its last "/" or "\\": dir gets the part up to and including
// the separator (empty when there is none), name the rest. Either may be null.
void NAMESPLI(const char* path, char* dir, char* name);
// First position holding no white space / first position holding white space or the end.
char* skip_blanks(char* p);
char* skip_word(char* p);
const char* skip_blanks(const char* p);
const char* skip_word(const char* p);
// Replaces every `from` by `to` in place, restarting at the beginning after each
// replacement; does nothing when `to` itself contains `from`.
void strrep(char* text, const char* from, const char* to);
void str_lower(char* text);
void str_upper(char* text);

// Open an existing file as text / create or truncate one; failure is fatal.
void open_read(std::ifstream& f, const char* path);
void open_write(std::ofstream& f, const char* path);
bool file_exists(const char* path);
// The first line of every data file of the root directory must be exactly "3.00".
void version_check(std::istream& f, const char* path);
