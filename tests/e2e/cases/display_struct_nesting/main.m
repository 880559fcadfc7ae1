c = {struct('a', 1), 5}
t.arr = struct('v', {1, 2});
t.none = struct('v', {});
t.m = [1 2; 3 4];
t.s = 'text';
t.e = [];
t.z = {};
t
u.inner.deep.deeper.x = 1;
u
disp(t)
w = struct('p', {{}})
q = struct('k', {[]})
