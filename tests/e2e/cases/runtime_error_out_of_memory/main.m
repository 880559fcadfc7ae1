% A matrix too large for memory ends the program with M's error.
disp(1)
x = zeros(1e6, 1e6);
disp(size(x))
