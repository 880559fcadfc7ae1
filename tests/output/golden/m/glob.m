function r = glob(n)
global counter total
counter = counter + n;
s.name = 'abc';
s.size = n;
r = s.size + total;
