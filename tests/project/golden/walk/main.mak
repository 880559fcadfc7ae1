#
# ZORVEX makefile for GNU C++ : Target Unix
#

all: main

# The compiler, its flags, the libraries and zorvex's root directory: each can
# be set on make's command line or in the environment (make CXX="ccache g++").
ifeq ($(origin CXX),default)
CXX = gcc
endif
CXXFLAGS ?= -O2 -std=c++17 -fno-tree-pta -L./ -I./
LDFLAGS ?= -s
LDLIBS ?= -lzrlib0 -lstdc++ -lpcre2-8 -lumfpack -lcholmod -llapack -lblas -lfftw3 -lpng -lz -lm
ZORVEX3 ?= <root>
# zorvex, when the translation rule runs it, finds its root through ZORVEX3.
export ZORVEX3
# The runtime library's headers.
ZORLIB_H = <headers>

main.cxx main.r main.h: main.m
main.o: main.cxx feval.h nargin.h main.h helper.h other.h faraway.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o main.o main.cxx

setup.cxx setup.r setup.h: setup.m
helper.cxx helper.r helper.h helper__sub.h: helper.m
helper.o: helper.cxx helper.h helper__sub.h setup.h setup.cxx $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o helper.o helper.cxx

other.cxx other.r other.h: other.m
other.o: other.cxx other.h faraway.h setup.h secret.h setup.cxx $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o other.o other.cxx

faraway.cxx faraway.r faraway.h: far/faraway.m
faraway.o: faraway.cxx faraway.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o faraway.o faraway.cxx

secret.cxx secret.r secret.h: private/secret.m
secret.o: secret.cxx secret.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o secret.o secret.cxx

nargin.cxx nargin.r nargin.h: nargin.m
nargin.o: nargin.cxx nargin.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o nargin.o nargin.cxx

feval.cxx feval.r feval.h: feval.m
feval.o: feval.cxx feval.h helper.h faraway.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o feval.o feval.cxx

g_main.cxx: main.m
g_main.o: g_main.cxx main.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o g_main.o g_main.cxx

main: main.o helper.o other.o faraway.o secret.o nargin.o feval.o g_main.o 
	$(CXX) -L$(ZORVEX3)/ $(CXXFLAGS) -o main main.o helper.o other.o faraway.o secret.o nargin.o feval.o g_main.o  $(LDFLAGS) $(LDLIBS)

# Translation: zorvex translates the M-files that changed and writes this
# makefile anew; make reads the new one before it builds anything.
ifneq ($(MAKECMDGOALS),clean)
main.mak: main.m setup.m helper.m other.m far/faraway.m private/secret.m nargin.m feval.m main.cxx main.r setup.cxx setup.r helper.cxx helper.r other.cxx other.r faraway.cxx faraway.r secret.cxx secret.r nargin.cxx nargin.r feval.cxx feval.r g_main.cxx $(ZORVEX3)/zorvex.ini
	$(ZORVEX3)/zorvex main.m -make -nologo
endif

clean:
	rm -f main main.o helper.o other.o faraway.o secret.o nargin.o feval.o g_main.o main.rsp
	rm -f main.cxx main.r main.h setup.cxx setup.r setup.h helper.cxx helper.r helper.h helper__sub.h other.cxx other.r other.h faraway.cxx faraway.r faraway.h secret.cxx secret.r secret.h nargin.cxx nargin.r nargin.h feval.cxx feval.r feval.h g_main.cxx

.PHONY: all clean
