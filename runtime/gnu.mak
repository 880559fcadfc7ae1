# Rebuilds the runtime library with GNU make and g++ from the copy of the
# sources in <root>/src/zorlib:  make ZRLIB=0 "FLAGS= ..." -f gnu.mak
# ZRLIB picks the element type (0 double, 1 float); FLAGS holds extra defines.
# The library lands in the root directory as libzrlib$(ZRLIB).a. With
# -D_ZORVEX_MT=1 in FLAGS (zorvex -build:mt) it is the multithreaded library, and
# zorlib_mt.h in the root directory tells generated code so; a build without it
# removes that header.
ZRLIB ?= 0
FLAGS ?=
CXX ?= g++
CXXFLAGS = -std=c++17 -O2 -Wall -Wextra -fPIC -fno-semantic-interposition -I. -DZRLIB=$(ZRLIB) $(FLAGS)
MT = $(findstring _ZORVEX_MT=1,$(FLAGS))
ifneq ($(MT),)
CXXFLAGS += -pthread
endif
MT_HEADER = ../../zorlib_mt.h
OUT = obj$(ZRLIB)
LIB = ../../libzrlib$(ZRLIB).a

SRCS = $(wildcard */*.cpp)
OBJS = $(patsubst %.cpp,$(OUT)/%.o,$(SRCS))

$(LIB): $(OBJS)
	rm -f $@
	ar rcs $@ $(OBJS)
ifneq ($(MT),)
	printf '%s\n' '// The root library is multithreaded (zorvex -build:mt).' '#define _ZORVEX_MT 1' > $(MT_HEADER)
else
	rm -f $(MT_HEADER)
endif

$(OUT)/%.o: %.cpp
	@mkdir -p $(dir $@)
	$(CXX) $(CXXFLAGS) -c $< -o $@

clean:
	rm -rf $(OUT)

.PHONY: clean
