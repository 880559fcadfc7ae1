% A matrix larger than any address space ends the program with M's error
% (also where the system would promise any amount of memory).
disp(1)
x = zeros(1e8, 1e8);
disp(size(x))
