function y = three_in(a, b, c)
y = a + b + c;
