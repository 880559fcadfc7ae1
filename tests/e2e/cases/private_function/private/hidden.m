function y = hidden(x)
y = x * 10;
