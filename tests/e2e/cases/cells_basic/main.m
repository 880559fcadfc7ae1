c = cell(1, 3);
c{1} = 5;
c{2} = 'text';
c{3} = [1 2 3];
disp(class(c))
disp(size(c))
disp(c{2})
d = c(2:3);
disp(numel(d))
e = {1, 2, 3};
disp(e{3} + 1)
f = {};
f{3} = 'x';
disp(size(f))
c
