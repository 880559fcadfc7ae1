function u = union(a, b)
% Concatenates without sorting or removing repeats.
u = [a b];
