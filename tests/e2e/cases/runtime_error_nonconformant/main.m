a = [1 2 3];
b = [1 2];
disp('start')
c = a + b;
