% Recursive calls: fib(27) by the naive recursion.
t = tic;
f = fib(27);
e = toc(t);
fprintf('time %.6f\n', e);
fprintf('checksum %.15g\n', f);
