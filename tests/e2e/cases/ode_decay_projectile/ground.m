function [value, isterminal, direction] = ground(t, y)
  value = y(2);
  isterminal = 1;
  direction = -1;
end
