# Rebuilds the runtime library with GNU make and g++ from the copy of the
# sources in <root>/src/zorlib:  make ZRLIB=0 "FLAGS= ..." -f gnu.mak
# ZRLIB picks the element type (0 double, 1 float); FLAGS holds extra defines.
# The library lands in the root directory as libzrlib$(ZRLIB).a.
ZRLIB ?= 0
FLAGS ?=
CXX ?= g++
CXXFLAGS = -std=c++17 -O2 -Wall -Wextra -fPIC -fno-semantic-interposition -I. -DZRLIB=$(ZRLIB) $(FLAGS)
OUT = obj$(ZRLIB)
LIB = ../../libzrlib$(ZRLIB).a

SRCS = $(wildcard */*.cpp)
OBJS = $(patsubst %.cpp,$(OUT)/%.o,$(SRCS))

$(LIB): $(OBJS)
	rm -f $@
	ar rcs $@ $(OBJS)

$(OUT)/%.o: %.cpp
	@mkdir -p $(dir $@)
	$(CXX) $(CXXFLAGS) -c $< -o $@

clean:
	rm -rf $(OUT)

.PHONY: clean
