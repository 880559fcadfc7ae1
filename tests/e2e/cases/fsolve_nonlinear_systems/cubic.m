function y = cubic(x)
  y = x^3 - 2*x - 5;
end
