#
# ZORVEX makefile for GNU C++ : Target Unix
#

all: prog

# The compiler, its flags, the libraries and zorvex's root directory: each can
# be set on make's command line or in the environment (make CXX="ccache g++").
ifeq ($(origin CXX),default)
CXX = gcc
endif
CXXFLAGS ?= -O2 -std=c++17 -fno-tree-pta -L./ -I./
LDFLAGS ?= -s
LDLIBS ?= -lzrlib0 -lstdc++ -lpcre2-8 -lumfpack -lcholmod -llapack -lblas -lfftw3 -lpng -lz -lm
ZORVEX3 ?= zroot
# zorvex, when the translation rule runs it, finds its root through ZORVEX3.
export ZORVEX3
# The runtime library's headers.
ZORLIB_H = $(ZORVEX3)/zorlib.h $(ZORVEX3)/core/matrix.h $(ZORVEX3)/base/mvalue.h

prog.cxx prog.r prog.h: /home/user/prog.m
prog.o: prog.cxx prog.h helper.h scr.cxx scr.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o prog.o prog.cxx

helper.cxx helper.r helper.h helper__sub.h: /home/user/lib/helper.m
helper.o: helper.cxx helper.h helper__sub.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o helper.o helper.cxx

scr.cxx scr.r scr.h: /home/user/scr.m
g_prog.cxx: /home/user/prog.m
g_prog.o: g_prog.cxx prog.h $(ZORLIB_H) $(ZORVEX3)/zorvex.ini
	$(CXX) -c -I$(ZORVEX3)/ $(CXXFLAGS) -o g_prog.o g_prog.cxx

prog: prog.o helper.o g_prog.o 
	$(CXX) -L$(ZORVEX3)/ $(CXXFLAGS) -o prog prog.o helper.o g_prog.o  $(LDFLAGS) $(LDLIBS)

# Translation: zorvex translates the M-files that changed and writes this
# makefile anew; make reads the new one before it builds anything.
ifneq ($(MAKECMDGOALS),clean)
prog.mak: /home/user/prog.m /home/user/lib/helper.m /home/user/scr.m prog.cxx prog.r helper.cxx helper.r scr.cxx scr.r g_prog.cxx $(ZORVEX3)/zorvex.ini
	$(ZORVEX3)/zorvex /home/user/prog.m -make -nologo -dt:float
endif

clean:
	rm -f prog prog.o helper.o g_prog.o prog.rsp
	rm -f prog.cxx prog.r prog.h helper.cxx helper.r helper.h helper__sub.h scr.cxx scr.r scr.h g_prog.cxx

.PHONY: all clean
