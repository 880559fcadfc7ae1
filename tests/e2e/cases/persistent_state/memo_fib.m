function f = memo_fib(n)
  % memo_fib(0) tells how many values are stored
  persistent table
  if n == 0
    f = numel(table);
    return
  end
  if numel(table) >= n && table(n) > 0
    f = table(n);
    return
  end
  if n <= 2
    f = 1;
  else
    f = memo_fib(n - 1) + memo_fib(n - 2);
  end
  table(n) = f;
end
