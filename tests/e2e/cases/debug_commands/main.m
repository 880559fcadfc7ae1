% Debugging commands left in a program: they change nothing in its run.
function main()
  dbstop if error
  total = 0;
  for k = 1:4
    total = total + k^2;
  end
  dbclear all
  dbstop('if', 'error');
  printf('total %d\n', total);
  dbclear('all');
end
