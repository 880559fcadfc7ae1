fprintf('%d %s\n', 5, 'five');
fprintf('%5.2f|%-6d|%e\n', pi, 42, 12345.678);
fprintf('%g %g\n', [1 2 3]);
fprintf('\n');
fprintf('%d\n', 2.5);
s = sprintf('%03d-', [7 8 9]);
disp(s)
disp(sprintf('%x %o %c', 255, 8, 65))
disp(num2str(pi))
disp(num2str(7))
disp(num2str([1 2 3]))
disp(num2str(3.14159, 8))
disp(mat2str([1.5 2; -3 4]))
disp(int2str(2.7))
