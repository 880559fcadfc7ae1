s.name = 'box';
s.size = [2 3];
s.inner.flag = true;
s
t.v = 1;
t
