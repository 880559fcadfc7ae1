% A variable replaced by a part of itself: the first element of a cell,
% a field of a structure, an element of a struct array.
x = {[1 2 3], 'tail'};
x = x{1};
disp(x)
c = {{'inner', 5}, 2};
c = c{1};
disp(c{1}); disp(c{2})
s.data = [4 5 6];
s.name = 'probe';
s = s.data;
disp(s)
t = struct('v', {10, 20, 30});
t = t(2);
disp(t.v)
q = {struct('a', {1, 2})};
q = q{1}(2);
disp(q.a)
