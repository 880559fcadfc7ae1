#
# ZORVEX makefile for GNU C++ : Target Unix
#

all: prog

prog.cxx: /home/user/prog.m
	/opt/zorvex/zorvex /home/user/prog.m prog.cxx -mat2cpp -nologo 
prog.o: prog.cxx
	gcc -c -I/opt/zorvex/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o prog.o prog.cxx

helper.cxx: /home/user/lib/helper.m
	/opt/zorvex/zorvex /home/user/lib/helper.m helper.cxx -mat2cpp -nologo 
helper.o: helper.cxx
	gcc -c -I/opt/zorvex/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o helper.o helper.cxx

scr.cxx: /home/user/scr.m
	/opt/zorvex/zorvex /home/user/scr.m scr.cxx -mat2cpp -nologo 
g_prog.o: g_prog.cxx
	gcc -c -I/opt/zorvex/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o g_prog.o g_prog.cxx

prog: prog.o helper.o g_prog.o 
	gcc -L/opt/zorvex/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o prog prog.o helper.o g_prog.o  -s -lzrlib0 -lstdc++ -lpcre2-8 -llapack -lblas -lfftw3 -lm

