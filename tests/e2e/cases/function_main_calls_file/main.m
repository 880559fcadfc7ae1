function main
y = twice(21);
disp(y)
fprintf('%d\n', twice(2.5));
