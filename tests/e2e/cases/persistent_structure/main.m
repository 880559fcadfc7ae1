a = running_total(1);
a = running_total(2);
disp(a)
