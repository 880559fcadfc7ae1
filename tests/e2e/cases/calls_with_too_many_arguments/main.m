function main
  disp(f(1, 2))
  try
    disp(f(1, 2, 3))
  catch e
    disp(e.message)
  end
  try
    [a, b] = f(1, 2);
  catch e
    disp(e.message)
  end
end
function y = f(a, b)
  y = a + b;
end
