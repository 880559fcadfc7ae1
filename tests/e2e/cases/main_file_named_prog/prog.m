function prog
fprintf('%d\n', addone(41));
