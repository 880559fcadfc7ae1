% Integer and single variables keep their classes through save and load,
% also from files that Octave wrote in its text format and as MAT-files.
a = int8([-5 100 127]);
b = uint16(65535);
c = single([0.1 0.2]);
d = int32(magic(3));
save('vars.mat', 'a', 'b', 'c', 'd');
clear a b c d
load('vars.mat');
a
b
c
d
printf('%s %s %s %s\n', class(a), class(b), class(c), class(d));
s = load('vars.mat');
class(s.d)
delete('vars.mat');
t = load('octave_text.txt')
u = load('octave_v6.mat')
