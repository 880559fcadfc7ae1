#
# ZORVEX makefile for GNU C++ : Target Unix
#

all: main

main.cxx: main.m
	<root>/zorvex main.m main.cxx -mat2cpp -nologo 
main.o: main.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o main.o main.cxx

helper.cxx: helper.m
	<root>/zorvex helper.m helper.cxx -mat2cpp -nologo 
helper.o: helper.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o helper.o helper.cxx

other.cxx: other.m
	<root>/zorvex other.m other.cxx -mat2cpp -nologo 
other.o: other.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o other.o other.cxx

faraway.cxx: far/faraway.m
	<root>/zorvex far/faraway.m faraway.cxx -mat2cpp -nologo 
faraway.o: faraway.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o faraway.o faraway.cxx

secret.cxx: private/secret.m
	<root>/zorvex private/secret.m secret.cxx -mat2cpp -nologo 
secret.o: secret.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o secret.o secret.cxx

nargin.cxx: nargin.m
	<root>/zorvex nargin.m nargin.cxx -mat2cpp -nologo 
nargin.o: nargin.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o nargin.o nargin.cxx

feval.cxx: feval.m
	<root>/zorvex feval.m feval.cxx -mat2cpp -nologo 
feval.o: feval.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o feval.o feval.cxx

g_main.o: g_main.cxx
	gcc -c -I<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o g_main.o g_main.cxx

main: main.o helper.o other.o faraway.o secret.o nargin.o feval.o g_main.o 
	gcc -L<root>/ -O2 -std=c++17 -fno-tree-pta -L./ -I./ -o main main.o helper.o other.o faraway.o secret.o nargin.o feval.o g_main.o  -s -lzrlib0 -lstdc++ -lpcre2-8 -llapack -lblas -lfftw3 -lm

