s.a = 1;
s.b.c = 'deep';
s.b.d = [1 2 3];
disp(s.a)
disp(s.b.c)
disp(s.b.d(2))
s.a = s.a + 10;
s
p.x = 3;
p.y = 4;
disp(sqrt(p.x ^ 2 + p.y ^ 2))
