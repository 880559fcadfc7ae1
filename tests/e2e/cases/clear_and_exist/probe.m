function probe(n)
% An argument is a variable of the function while it runs.
disp(exist('n'))
disp(n)
