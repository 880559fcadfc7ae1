function [a, b] = deal_pair(v)
  a = v;
  b = -v;
end
