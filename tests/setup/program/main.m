% Prints the first Fibonacci numbers and the golden ratio they approach.
f = fibs(12);
fprintf('%d ', f);
fprintf('\nratio %.6f\n', f(end) / f(end-1));
