% Persistent state: a call counter and a memoised Fibonacci.
for k = 1:4
  c = next_ticket();
  printf('ticket %d\n', c);
end
n = next_ticket()
printf('fib(10) = %d\n', memo_fib(10));
printf('fib(30) = %d\n', memo_fib(30));
printf('fib(5) = %d\n', memo_fib(5));
printf('table filled up to %d\n', memo_fib(0));
show_seen_values(3);
show_seen_values(4);
printf('exist outside: %d\n', exist('seen_values'));
seen_values = 'caller''s own';
show_seen_values(5);
disp(seen_values)
