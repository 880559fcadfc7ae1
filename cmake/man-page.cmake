# Writes the manual page zorvex.1 from the usage text that `zorvex --help`
# prints, so that the switches it lists are always those of the program.
# Run as: cmake -DZORVEX=path/to/zorvex -DVERSION=x -DOUT=zorvex.1 -P man-page.cmake
execute_process(COMMAND ${ZORVEX} --help -nologo OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${ZORVEX} --help failed: ${rc}")
endif()

# roff gives "\" and a leading "." or "'" their own meaning.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Every usage line " -switch<tabs>what it does" becomes one tagged paragraph.
set(options "")
string(REPLACE "\n" ";" lines "${usage}")
foreach(line IN LISTS lines)
  if(line MATCHES "^ (-[^\t ]*)[\t ]+(.*)$")
    roff_text(sw "${CMAKE_MATCH_1}")
    roff_text(what "${CMAKE_MATCH_2}")
    string(APPEND options ".TP\n.B ${sw}\n${what}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "no switches in the usage text of ${ZORVEX}")
endif()

file(WRITE ${OUT} ".TH ZORVEX 1 \"\" \"zorvex ${VERSION}\" \"User Commands\"
.SH NAME
zorvex \\- translate M programs to C++ and build them
.SH SYNOPSIS
.B zorvex
.I mainfilename
[\\fIswitches\\fR]
.SH DESCRIPTION
.B zorvex
translates a program written in the M language (the matrix language of MATLAB)
into C++ and builds it into a stand\\-alone program. It finds every function and
script that the main M\\-file calls on its search path, translates each into C++
that links against the runtime matrix library zorlib, and compiles and links the
result, or writes a makefile. Generated files are written into the current
directory.
.PP
Switches begin with \\- or /; a switch may be given by any word that begins with
its name. An argument that begins with / and names an existing file, or that
ends in .m, is the main file.
.SH OPTIONS
${options}.SH FILES
The root directory is the directory of the zorvex program (an installed
\\fBzorvex\\fR is a link to the program in \\fIlib/zorvex\\fR). It holds:
.TP
.I zorvex.ini
the compiler configuration
.TP
.I zorvex.dt
the matrix data types
.TP
.I zorvex.rsv
reserved words and the runtime library's functions
.TP
.I mpath
the M search path, one directory a line
.TP
.IR zorlib.h ,\\ libzrlib0.a ,\\ libzrlib1.a
the runtime library zorlib (also described by \\fBpkg\\-config zorlib\\fR)
.SH ENVIRONMENT
.TP
.B ZORVEX3
another root directory
.TP
.B MPATH
an additional search path file (as \\fB\\-mpath:\\fIfile\\fR)
.SH EXIT STATUS
0 when the program was translated and built (or only translated, or a makefile
written), 1 after any error: a translation error (reported with the file, the
line and its text), a file of the root directory that is missing or garbled, or
a compiler or linker that failed.
.SH EXAMPLE
.nf
zorvex main.m && ./main
zorvex main.m \\-make && make \\-f main.mak
.fi
")
