function r = fib(n)
% Naive recursive Fibonacci number, argument and result declared scalar.
%#scalar n r
if n < 2
  r = n;
else
  r = fib(n - 1) + fib(n - 2);
end
