function main
  x = [1 2 3];
  y = x();
  disp(y)
  disp(pick(true, 4, 5))
end
function z = pick(b, x, y)
  if b
    z = x();
  else
    z = y();
  end
end
