% the main program runs a script that defines a helper
values = [2 3 5];
helpers
printf('%d\n', total);
